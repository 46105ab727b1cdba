#include "editor/ElementCours.h"

#include "editor/LectureBinaire.h"
#include "settings/Utilitaires.h"

CElementCours::CElementCours()
    : m_type(0), m_entier1(0), m_entier2(0), m_objectif1(0), m_objectif2(0), m_drapeau1(0), m_drapeau2(0)
{
}

int32_t CElementCours::RetourneType() const { return m_type; }
int32_t CElementCours::RetourneEntier1() const { return m_entier1; }
int32_t CElementCours::RetourneEntier2() const { return m_entier2; }
std::string CElementCours::RetourneTexte() const { return m_texte; }
int32_t CElementCours::RetourneObjectif1() const { return m_objectif1; }
int32_t CElementCours::RetourneObjectif2() const { return m_objectif2; }
bool CElementCours::RetourneDrapeau1() const { return m_drapeau1 != 0; }
bool CElementCours::RetourneDrapeau2() const { return m_drapeau2 != 0; }

void CElementCours::FixerType(int32_t valeur) { m_type = valeur; }
void CElementCours::FixerEntier1(int32_t valeur) { m_entier1 = valeur; }
void CElementCours::FixerEntier2(int32_t valeur) { m_entier2 = valeur; }
void CElementCours::FixerTexte(const std::string& valeur) { m_texte = valeur; }
void CElementCours::FixerObjectif1(int32_t valeur) { m_objectif1 = valeur; }
void CElementCours::FixerObjectif2(int32_t valeur) { m_objectif2 = valeur; }
void CElementCours::FixerDrapeau1(uint8_t valeur) { m_drapeau1 = valeur; }
void CElementCours::FixerDrapeau2(uint8_t valeur) { m_drapeau2 = valeur; }

bool CElementCours::ObjectifAtteint(CEvaluateur& evaluateur) const
{
    if (RetourneObjectif1() == 0 || RetourneObjectif2() == 0)
        return true;
    // 32-bit product, wrapping like the stored values would.
    const int32_t produit = static_cast<int32_t>(static_cast<uint32_t>(evaluateur.RetourneFacteurObjectif2()) *
                                                 static_cast<uint32_t>(RetourneObjectif2()));
    const int32_t seuil = produit == 0 ? 0 : 60000 / produit;
    if (evaluateur.RetourneValeurObjectif1() < RetourneObjectif1())
        return false;
    return evaluateur.RetourneValeurObjectif2() >= seuil;
}

std::string CElementCours::TexteAvantBarre(int32_t type) const
{
    if (m_type != type)
        return std::string();
    const std::string::size_type barre = m_texte.find('|');
    if (barre == std::string::npos)
        return std::string();
    return m_texte.substr(0, barre);
}

std::string CElementCours::TexteApresBarre(int32_t type) const
{
    if (m_type != type)
        return std::string();
    const std::string::size_type barre = m_texte.find('|');
    if (barre == std::string::npos)
        return m_texte;
    return m_texte.substr(barre + 1);
}

std::string CElementCours::TexteApresBarreType2() const { return TexteApresBarre(2); }
std::string CElementCours::TexteAvantBarreType2() const { return TexteAvantBarre(2); }
std::string CElementCours::TexteApresBarreType4() const { return TexteApresBarre(4); }
std::string CElementCours::TexteAvantBarreType4() const { return TexteAvantBarre(4); }

std::string CElementCours::TexteType5() const
{
    return m_type == 5 ? m_texte : std::string();
}

bool CElementCours::Ecrire(std::ostream& flux) const
{
    flux.put(static_cast<char>(VersionEnregistrement));
    EcrireEntier32(flux, m_objectif1);
    EcrireEntier32(flux, m_objectif2);
    EcrireEntier32(flux, m_entier2);
    EcrireChaineBinaire(flux, m_texte);
    EcrireEntier32(flux, m_type);
    EcrireEntier32(flux, m_entier1);
    flux.put(static_cast<char>(m_drapeau1));
    flux.put(static_cast<char>(m_drapeau2));
    flux.flush();
    return FluxSansErreur(flux);
}

bool CElementCours::Lire(std::istream& flux)
{
    char octet = 0;
    flux.get(octet);
    const int version = static_cast<signed char>(octet);
    if (version >= 1) {
        LireChampEntier32(flux, m_objectif1);
        LireChampEntier32(flux, m_objectif2);
        LireChampEntier32(flux, m_entier2);
        m_texte = LireChaineBinaire(flux);
        LireChampEntier32(flux, m_type);
        LireChampEntier32(flux, m_entier1);
        LireChampOctet(flux, m_drapeau1);
        LireChampOctet(flux, m_drapeau2);
    }
    return FluxSansErreur(flux) && version <= VersionEnregistrement;
}

bool CElementCours::EstEgal(const CElementCours& autre) const
{
    if (RetourneType() != autre.RetourneType())
        return false;
    switch (RetourneType()) {
    case 0:
        return RetourneEntier2() == autre.RetourneEntier2();
    case 1:
    case 2:
        return RetourneTexte() == autre.RetourneTexte();
    case 3:
        return RetourneEntier1() == autre.RetourneEntier1();
    default:
        return false;
    }
}

bool CElementCours::EstDifferent(const CElementCours& autre) const
{
    return !EstEgal(autre);
}

bool CElementCours::RetourneVrai(int32_t) const { return true; }
bool CElementCours::RetourneFaux(int32_t) const { return false; }
