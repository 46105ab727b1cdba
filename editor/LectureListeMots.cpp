#include "editor/LectureListeMots.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <new>

#include "editor/FichierTenu.h"

namespace {

bool Absent(const std::string& chemin)
{
    if (GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD erreur = GetLastError();
    return erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND;
}

// A hold that ends within half a second (another copy of the editor making sure, while it saves,
// that no program holds the list; a backup or a scan passing over the file) is waited for.
const int EssaisFichierTenu = 10;
const DWORD AttenteFichierTenu = 50;  // ms between two tries

// Whether another program holds the file without sharing its reading, or has locked it; false
// when it opens now, or fails to open for another reason.
bool Tenu(const std::string& chemin)
{
    HANDLE h = CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return ErreurFichierTenu(GetLastError());
}

// Bytes read from the file at a time.
const size_t TailleBloc = 64 * 1024;

// A line as text mode gives it: a CR just before its LF is part of the line end, and the
// reader then drops one more CR.
void FinirLigne(std::string& ligne, bool finDeLigne)
{
    if (finDeLigne && !ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
}

}  // namespace

// One pass over the file's bytes, read as text mode would read them, so that what text mode
// would lose is seen on the way: a NUL anywhere, or a Ctrl-Z with any byte after it.
EtatLectureListe LireListeMots(const std::string& chemin, std::vector<std::string>& mots, size_t maxMots)
{
    mots.clear();
    std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
    for (int essai = 1; !fichier.is_open() && essai < EssaisFichierTenu; ++essai) {
        const bool tenu = Tenu(chemin);
        if (tenu)
            Sleep(AttenteFichierTenu);
        fichier.clear();
        fichier.open(chemin, std::ios::in | std::ios::binary);
        if (!tenu)
            break;
    }
    if (!fichier.is_open())
        return Absent(chemin) ? EtatLectureListe::Absente : EtatLectureListe::Illisible;
    EtatLectureListe etat = EtatLectureListe::Lue;
    try {
        std::vector<char> tampon(TailleBloc);
        std::string ligne;
        bool finMarquee = false;  // the last byte read was a Ctrl-Z
        for (;;) {
            fichier.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
            const size_t n = static_cast<size_t>(fichier.gcount());
            if (n == 0)
                break;
            const char* p = tampon.data();
            const char* fin = p + n;
            const char* z = static_cast<const char*>(std::memchr(p, '\x1A', n));
            if (finMarquee || std::memchr(p, '\0', n) || (z && z != fin - 1)) {
                etat = EtatLectureListe::Abimee;
                break;
            }
            // A lone Ctrl-Z as the file's last byte is the old end-of-file mark, not text.
            if (z) {
                finMarquee = true;
                fin = z;
            }
            while (p < fin) {
                const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fin - p)));
                if (!lf) {
                    ligne.append(p, fin);
                    break;
                }
                ligne.append(p, lf);
                p = lf + 1;
                if (mots.size() == maxMots) {
                    etat = EtatLectureListe::TropLongue;
                    break;
                }
                FinirLigne(ligne, true);
                mots.push_back(std::move(ligne));
                ligne.clear();
            }
            if (etat != EtatLectureListe::Lue)
                break;
        }
        if (etat == EtatLectureListe::Lue && fichier.bad())
            etat = EtatLectureListe::Illisible;
        // A last line without line end is still a word.
        if (etat == EtatLectureListe::Lue && !ligne.empty()) {
            if (mots.size() == maxMots) {
                etat = EtatLectureListe::TropLongue;
            } else {
                FinirLigne(ligne, false);
                mots.push_back(std::move(ligne));
            }
        }
    } catch (const std::bad_alloc&) {
        etat = EtatLectureListe::TropLongue;
    }
    if (etat != EtatLectureListe::Lue)
        std::vector<std::string>().swap(mots);
    return etat;
}
