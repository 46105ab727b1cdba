#include "editor/ListeEntiers.h"

#include <algorithm>

bool CListeEntiers::EcrireItem(std::ostream& flux, const int32_t& valeur)
{
    EcrireEntier32(flux, valeur);
    flux.flush();
    return FluxSansErreur(flux);
}

bool CListeEntiers::LireItem(std::istream& flux, int32_t& valeur)
{
    valeur = LireEntier32(flux);
    return FluxSansErreur(flux);
}

bool CListeEntiers::Contient(int32_t valeur) const
{
    return std::find(m_items.begin(), m_items.end(), valeur) != m_items.end();
}
