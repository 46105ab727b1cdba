#include "editor/SauvegardeListe.h"

#include <windows.h>

namespace {

// Suffix of the backup while it is being written.
const char SuffixeTemporaire[] = ".tmp";

COperationsSauvegarde g_operationsSysteme;
COperationsSauvegarde* g_operations = &g_operationsSysteme;

void SupprimerFichier(const std::string& chemin)
{
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(chemin.c_str());
}

// The size of a file (not a directory); false when there is none.
bool TailleFichier(const std::string& chemin, unsigned long long& taille)
{
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExA(chemin.c_str(), GetFileExInfoStandard, &d) ||
        (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    taille = (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
    return true;
}

}  // namespace

bool COperationsSauvegarde::Copier(const std::string& source, const std::string& cible)
{
    return CopyFileA(source.c_str(), cible.c_str(), TRUE) != 0;
}

bool COperationsSauvegarde::Renommer(const std::string& ancien, const std::string& nouveau)
{
    return MoveFileExA(ancien.c_str(), nouveau.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool CreerSauvegarde(const std::string& liste, const std::string& sauvegarde, COperationsSauvegarde& operations)
{
    if (GetFileAttributesA(sauvegarde.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    unsigned long long taille = 0;
    if (!TailleFichier(liste, taille))
        return false;
    const std::string temporaire = sauvegarde + SuffixeTemporaire;
    // The file functions take names of at most MAX_PATH characters, but CopyFileA makes a file
    // under a longer one, which could then be neither checked, renamed nor removed: a backup
    // whose temporary name would pass that length does not start, and none is made.
    if (temporaire.size() > MAX_PATH)
        return false;
    SupprimerFichier(temporaire);  // left by a copy that was cut off
    unsigned long long copie = 0;
    if (operations.Copier(liste, temporaire) && TailleFichier(temporaire, copie) && copie == taille &&
        operations.Renommer(temporaire, sauvegarde))
        return true;
    SupprimerFichier(temporaire);
    return false;
}

bool CreerSauvegarde(const std::string& liste, const std::string& sauvegarde)
{
    return CreerSauvegarde(liste, sauvegarde, *g_operations);
}

COperationsSauvegarde* FixerOperationsSauvegarde(COperationsSauvegarde* operations)
{
    COperationsSauvegarde* ancien = g_operations;
    g_operations = operations ? operations : &g_operationsSysteme;
    return ancien;
}
