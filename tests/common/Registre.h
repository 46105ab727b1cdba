// Registry fixtures shared by the test programs.
#pragma once

#include <windows.h>

#include <string>

namespace registre_essai {

// The product's key, below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
const char* const CheminProduit = "SOFTWARE\\ABV\\Dactylune Cadet\\3.0";

// Deletes a key and everything below it.
inline void SupprimerArbre(HKEY racine, const std::string& chemin)
{
    HKEY cle;
    if (RegOpenKeyExA(racine, chemin.c_str(), 0, KEY_ALL_ACCESS, &cle) != ERROR_SUCCESS)
        return;
    for (;;) {
        char nom[256];
        DWORD taille = sizeof nom;
        if (RegEnumKeyExA(cle, 0, nom, &taille, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        SupprimerArbre(racine, chemin + "\\" + nom);
    }
    RegCloseKey(cle);
    RegDeleteKeyA(racine, chemin.c_str());
}

// A text as a .reg file writes it: backslashes doubled.
inline std::string EchappeReg(const std::string& texte)
{
    std::string r;
    for (char c : texte) {
        if (c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

}  // namespace registre_essai
