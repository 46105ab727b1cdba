#include "editor/ListeMots.h"

#include <new>

#include "editor/OrdreListeTriee.h"

bool CListeMots::Remplir(const std::vector<std::string>& mots, LCID locale)
{
    Vider();
    try {
        const std::vector<size_t> ordre = OrdreListeTriee(mots, locale);
        m_lignes.reserve(mots.size());
        for (const size_t i : ordre)
            m_lignes.emplace_back(mots[i].c_str());
        m_comptes.reserve(mots.size());
        for (const std::string& mot : mots)
            ++m_comptes[mot.c_str()];
    } catch (const std::bad_alloc&) {
        Vider();
        return false;
    }
    return true;
}

void CListeMots::Vider()
{
    std::unordered_map<std::string, int>().swap(m_comptes);
    std::vector<std::string>().swap(m_lignes);
    m_enOrdre = true;
}

void CListeMots::PerdreOrdre()
{
    m_enOrdre = false;
    std::vector<std::string>().swap(m_lignes);
}

void CListeMots::Inserer(int index, const std::string& ligne)
{
    if (index < 0)
        return;
    ++m_comptes[ligne];
    if (!m_enOrdre)
        return;
    try {
        if (static_cast<size_t>(index) > m_lignes.size())
            PerdreOrdre();
        else
            m_lignes.insert(m_lignes.begin() + index, ligne);
    } catch (const std::bad_alloc&) {
        PerdreOrdre();
    }
}

void CListeMots::Supprimer(const std::vector<int>& index, const std::vector<std::string>& lignes, int lignesRestantes)
{
    for (const std::string& ligne : lignes) {
        const auto it = m_comptes.find(ligne);
        if (it != m_comptes.end() && --it->second == 0)
            m_comptes.erase(it);
    }
    if (!m_enOrdre)
        return;
    // The indexes come in rising order: one pass closes the gaps.
    size_t garde = 0, prochain = 0;
    for (size_t k = 0; k < m_lignes.size(); ++k) {
        if (prochain < index.size() && static_cast<size_t>(index[prochain]) == k) {
            ++prochain;
            continue;
        }
        if (garde != k)
            m_lignes[garde] = std::move(m_lignes[k]);
        ++garde;
    }
    m_lignes.resize(garde);
    if (prochain != index.size() || m_lignes.size() != static_cast<size_t>(lignesRestantes))
        PerdreOrdre();
}

bool CListeMots::Contient(const std::string& ligne) const
{
    return m_comptes.count(ligne) != 0;
}

bool CListeMots::Ligne(int index, std::string& ligne) const
{
    if (!m_enOrdre || index < 0 || static_cast<size_t>(index) >= m_lignes.size())
        return false;
    ligne = m_lignes[static_cast<size_t>(index)];
    return true;
}

bool CListeMots::Suit(int n, const std::function<std::string(int)>& ligne) const
{
    if (!m_enOrdre || n < 0 || static_cast<size_t>(n) != m_lignes.size())
        return false;
    for (const int i : {0, n / 2, n - 1}) {
        if (i < 0 || i >= n)
            continue;
        if (ligne(i) != m_lignes[static_cast<size_t>(i)])
            return false;
    }
    return true;
}
