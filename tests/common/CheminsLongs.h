// Files whose full path is longer than the ANSI functions take: named, listed and removed in
// wide characters with the "\\?\" prefix.
#pragma once

#include <windows.h>

#include <set>
#include <string>

namespace chemins_longs {

inline std::wstring Etendu(const std::string& chemin)
{
    wchar_t t[1024] = L"";
    MultiByteToWideChar(CP_ACP, 0, chemin.c_str(), -1, t, sizeof t / sizeof t[0]);
    return L"\\\\?\\" + std::wstring(t);
}

// The names of the files of a folder (not . and ..), with their sizes.
inline std::set<std::pair<std::wstring, unsigned long long>> Contenu(const std::string& dossier)
{
    std::set<std::pair<std::wstring, unsigned long long>> noms;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW((Etendu(dossier) + L"\\*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE)
        return noms;
    do {
        const std::wstring nom = d.cFileName;
        if (nom != L"." && nom != L"..")
            noms.insert({nom, (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow});
    } while (FindNextFileW(h, &d));
    FindClose(h);
    return noms;
}

// Removes every file of the folder, whatever the length of its path.
inline void Vider(const std::string& dossier)
{
    for (const auto& f : Contenu(dossier)) {
        const std::wstring chemin = Etendu(dossier) + L"\\" + f.first;
        SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(chemin.c_str());
    }
}

// The name of a file in the folder such that the folder, a backslash, the name and the
// extension make a path of exactly that many characters.
inline std::string NomPourLongueur(const std::string& dossier, size_t longueur, const std::string& extension)
{
    return std::string(longueur - dossier.size() - 1 - extension.size(), 'n');
}

}  // namespace chemins_longs
