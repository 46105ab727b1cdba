// Output folders of the test tools.
#pragma once

#include <windows.h>

#include <string>

// The path of `nom` in the folder, written with the folder's own separator: a backslash when the
// folder holds one, else a slash (the Unix path that a shell gives under Wine).
inline std::string CheminDans(const std::string& dossier, const std::string& nom)
{
    if (dossier.empty())
        return nom;
    const char barre = dossier.find('\\') != std::string::npos ? '\\' : '/';
    const char fin = dossier.back();
    return fin == '/' || fin == '\\' ? dossier + nom : dossier + barre + nom;
}

// Creates the folder (not its parents); answers an empty text, or why it could not.
inline std::string CreerDossier(const std::string& chemin)
{
    const DWORD attributs = GetFileAttributesA(chemin.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "";
    if (CreateDirectoryA(chemin.c_str(), nullptr))
        return "";
    const DWORD erreur = GetLastError();
    if (erreur == ERROR_ALREADY_EXISTS || GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES)
        return "a file of that name is in the way";
    if (erreur == ERROR_PATH_NOT_FOUND)
        return "its parent folder does not exist";
    return "error " + std::to_string(erreur);
}
