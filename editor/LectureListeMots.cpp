#include "editor/LectureListeMots.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <new>

namespace {

bool Absent(const std::string& chemin)
{
    if (GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD erreur = GetLastError();
    return erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND;
}

// What a text-mode reading of the file would lose: a NUL anywhere, or a Ctrl-Z with any byte
// after it. Answers false when the file cannot be read through.
bool ChercherDommage(const std::string& chemin, bool& abimee)
{
    abimee = false;
    std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
    if (!fichier.is_open())
        return false;
    std::vector<char> tampon(64 * 1024);
    bool ctrlZ = false;
    for (;;) {
        fichier.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
        const size_t n = static_cast<size_t>(fichier.gcount());
        if (n == 0)
            break;
        const char* debut = tampon.data();
        const void* z = std::memchr(debut, '\x1A', n);
        if (ctrlZ || std::memchr(debut, '\0', n) || (z && static_cast<const char*>(z) != debut + n - 1)) {
            abimee = true;
            return true;
        }
        ctrlZ = z != nullptr;
    }
    return !fichier.bad();
}

}  // namespace

EtatLectureListe LireListeMots(const std::string& chemin, std::vector<std::string>& mots, size_t maxMots)
{
    mots.clear();
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return Absent(chemin) ? EtatLectureListe::Absente : EtatLectureListe::Illisible;
    try {
        bool abimee = false;
        if (!ChercherDommage(chemin, abimee))
            return EtatLectureListe::Illisible;
        if (abimee)
            return EtatLectureListe::Abimee;
        std::string ligne;
        while (std::getline(fichier, ligne)) {
            if (mots.size() == maxMots) {
                mots.clear();
                return EtatLectureListe::TropLongue;
            }
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            mots.push_back(ligne);
        }
    } catch (const std::bad_alloc&) {
        std::vector<std::string>().swap(mots);
        return EtatLectureListe::TropLongue;
    }
    if (fichier.bad()) {
        mots.clear();
        return EtatLectureListe::Illisible;
    }
    return EtatLectureListe::Lue;
}
