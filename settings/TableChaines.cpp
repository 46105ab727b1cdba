#include "settings/TableChaines.h"

#include <windows.h>

CTableChaines::~CTableChaines() = default;

CTableChainesRessources::~CTableChainesRessources() = default;

std::string CTableChainesRessources::RetourneChaine(int identifiant) const
{
    char tampon[1024];
    const int longueur = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(identifiant),
                                     tampon, sizeof tampon);
    if (longueur <= 0)
        return "";
    return std::string(tampon);
}
