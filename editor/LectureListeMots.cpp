#include "editor/LectureListeMots.h"

#include <windows.h>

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

}  // namespace

EtatLectureListe LireListeMots(const std::string& chemin, std::vector<std::string>& mots, size_t maxMots)
{
    mots.clear();
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return Absent(chemin) ? EtatLectureListe::Absente : EtatLectureListe::Illisible;
    try {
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
