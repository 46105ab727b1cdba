#include "editor/SequenceElements.h"

#include <fstream>
#include <new>

CSequenceElements::CSequenceElements() : m_pListe(new CListeElements) {}

CSequenceElements::~CSequenceElements()
{
    delete m_pListe;
}

void CSequenceElements::Ajouter(const CElementCours& element)
{
    m_pListe->m_items.push_back(element);
}

bool CSequenceElements::InsererA(const CElementCours& element, int32_t index)
{
    if (index < 1 || index > Nombre() + 1)
        return false;
    m_pListe->m_items.insert(m_pListe->m_items.begin() + (index - 1), element);
    return true;
}

bool CSequenceElements::SupprimerA(int32_t index)
{
    if (index < 1 || index > Nombre())
        return false;
    m_pListe->m_items.erase(m_pListe->m_items.begin() + (index - 1));
    return true;
}

int32_t CSequenceElements::Nombre() const
{
    return static_cast<int32_t>(m_pListe->m_items.size());
}

CElementCours* CSequenceElements::CopieA(int32_t index) const
{
    if (index < 1 || index > Nombre())
        return nullptr;
    return new CElementCours(m_pListe->m_items[static_cast<size_t>(index - 1)]);
}

CElementCours* CSequenceElements::ElementA(int32_t index)
{
    if (index < 1 || index > Nombre())
        return nullptr;
    return &m_pListe->m_items[static_cast<size_t>(index - 1)];
}

bool CSequenceElements::ContientEgalCoche(const CElementCours& element) const
{
    for (const CElementCours& e : m_pListe->m_items)
        if (e.EstEgal(element) && e.RetourneDrapeau1())
            return true;
    return false;
}

bool CSequenceElements::Ecrire(std::ostream& flux)
{
    return m_pListe->Ecrire(flux);
}

bool CSequenceElements::Lire(std::istream& flux)
{
    return m_pListe->Lire(flux);
}

bool CSequenceElements::Sauvegarder(std::string chemin)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    return Ecrire(fichier);
}

bool CSequenceElements::Charger(std::string chemin)
{
    try {
        std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
        return Lire(fichier);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
