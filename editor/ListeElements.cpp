#include "editor/ListeElements.h"

bool CListeElements::EcrireItem(std::ostream& flux, const CElementCours& element)
{
    return element.Ecrire(flux);
}

bool CListeElements::LireItem(std::istream& flux, CElementCours& element)
{
    return element.Lire(flux);
}
