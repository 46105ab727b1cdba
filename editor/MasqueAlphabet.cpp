#include "editor/MasqueAlphabet.h"

#include "settings/Utilitaires.h"

CMasqueAlphabet::CMasqueAlphabet(const std::string& alphabet)
{
    for (char c : alphabet) {
        if (m_index.m_table.count(c))
            continue;
        m_alphabet.push_back(c);
        m_index.m_table[c] = static_cast<int32_t>(m_alphabet.size());
    }
    m_pBits.reset(new CEnsembleBits(static_cast<int32_t>(m_alphabet.size())));
}

bool CMasqueAlphabet::CocherLettre(char c)
{
    const auto it = m_index.m_table.find(c);
    if (it == m_index.m_table.end())
        return false;
    return m_pBits->ActiverBit(it->second);
}

bool CMasqueAlphabet::CocherMot(const std::string& mot)
{
    bool tout = true;
    for (char c : mot)
        if (!CocherLettre(c))
            tout = false;
    return tout;
}

void CMasqueAlphabet::Reinitialiser()
{
    m_pBits->Effacer();
}

bool CMasqueAlphabet::Ecrire(std::ostream& flux)
{
    EcrireChaineBinaire(flux, m_alphabet);
    m_pBits->EcrireAvecTaille(flux);
    return FluxSansErreur(flux);
}

bool CMasqueAlphabet::EcrireBits(std::ostream& flux)
{
    m_pBits->EcrireBits(flux);
    return FluxSansErreur(flux);
}

bool CMasqueAlphabet::Lire(std::istream& flux)
{
    m_alphabet = LireChaineBinaire(flux);
    m_pBits->LireAvecTaille(flux);
    return FluxSansErreur(flux);
}

bool CMasqueAlphabet::LireBits(std::istream& flux)
{
    m_pBits->LireBits(flux);
    return FluxSansErreur(flux);
}
