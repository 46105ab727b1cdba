#include "editor/EnregistrementBanque.h"

#include <windows.h>

#include <new>

#include "editor/BanqueMots.h"

namespace {

// Suffix of the files being written, beside the files they replace.
const char SuffixeTemporaire[] = ".tmp";
// Suffix of the second name that keeps each old file until the new ones have all taken theirs.
const char SuffixeAncien[] = ".old";

void SupprimerFichier(const std::string& chemin)
{
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(chemin.c_str());
}

// A keeper left by a save that was cut off may still be a second name of the bank's file, whose
// attributes it shares: they are cleared only when it cannot be removed otherwise.
void SupprimerAncien(const std::string& chemin)
{
    if (!DeleteFileA(chemin.c_str()))
        SupprimerFichier(chemin);
}

// The size of a file; false when there is none.
bool TailleFichier(const std::string& chemin, unsigned long long& taille)
{
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExA(chemin.c_str(), GetFileExInfoStandard, &d))
        return false;
    taille = (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
    return true;
}

bool RemplacerEnUnTemps(const std::string& nouveau, const std::string& fichier)
{
    return MoveFileExA(nouveau.c_str(), fichier.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// An existing file that could not be replaced (read-only, or held open by another program).
bool RemplacementPossible(const std::string& chemin)
{
    const DWORD attributs = GetFileAttributesA(chemin.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES)
        return true;
    if (attributs & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
        return false;
    HANDLE h = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

// A file written in full has exactly the expected size: a short write (full disk) does not.
bool TailleExacte(const std::string& chemin, unsigned long long attendue)
{
    unsigned long long taille = 0;
    return TailleFichier(chemin, taille) && taille == attendue;
}

// The alphabet of the list file written from these words, as ExtraireAlphabetFichier reads it back
// (text mode): every byte of the words but LF, in ascending signed order. False when a word
// holds a Ctrl-Z, which ends that reading early: the file must then be read back.
bool AlphabetDesMots(const std::vector<std::string>& mots, std::string& alphabet)
{
    bool presente[256] = {};
    for (const std::string& mot : mots)
        for (const char c : mot)
            presente[static_cast<unsigned char>(c)] = true;
    if (presente[0x1A])
        return false;
    alphabet = AlphabetDesOctets(presente);
    return true;
}

}  // namespace

bool COperationsEnregistrement::EcrireListeMots(const std::string& chemin, const std::vector<std::string>& mots)
{
    return EcrireFichierListeMots(chemin, mots);
}

bool COperationsEnregistrement::EcrireAlphabet(const std::string& chemin, const std::string& alphabet)
{
    return EcrireFichierAlphabet(chemin, alphabet);
}

bool COperationsEnregistrement::EcrireIndexMasques(const std::string& chemin, const std::string& alphabet,
                                                   const std::vector<std::string>& mots)
{
    return EcrireFichierIndexMasques(chemin, alphabet, mots);
}

bool COperationsEnregistrement::Lier(const std::string& fichier, const std::string& lien)
{
    return CreateHardLinkA(lien.c_str(), fichier.c_str(), nullptr) != 0;
}

bool COperationsEnregistrement::Copier(const std::string& fichier, const std::string& copie)
{
    return CopyFileA(fichier.c_str(), copie.c_str(), TRUE) != 0;
}

bool COperationsEnregistrement::Remplacer(const std::string& nouveau, const std::string& fichier)
{
    return RemplacerEnUnTemps(nouveau, fichier);
}

std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots)
{
    COperationsEnregistrement operations;
    return EnregistrerBanque(base, mots, operations);
}

std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots,
                              COperationsEnregistrement& operations)
{
    const std::string finals[3] = {base + FichierListeMots, base + FichierAlphabet, base + FichierIndexMasques};
    std::string temporaires[3], anciens[3];
    for (int i = 0; i < 3; ++i) {
        temporaires[i] = finals[i] + SuffixeTemporaire;
        anciens[i] = finals[i] + SuffixeAncien;
    }
    // The file functions take names of at most MAX_PATH characters, but the file streams and
    // CreateHardLinkA make files under longer ones, which could then be neither checked, renamed
    // nor removed. A save that would use such a name does not start: nothing is written, and the
    // word list is reported.
    for (int i = 0; i < 3; ++i)
        if (temporaires[i].size() > MAX_PATH || anciens[i].size() > MAX_PATH)
            return finals[0];
    for (const std::string& t : temporaires)
        SupprimerFichier(t);
    auto echec = [&](int i) {
        for (const std::string& t : temporaires)
            SupprimerFichier(t);
        return finals[i];
    };

    // Memory that runs out while the new files are written leaves the old ones alone.
    int etape = 0;
    try {
        unsigned long long tailleListe = 0;
        for (const std::string& mot : mots)
            tailleListe += mot.size() + 2;  // CR LF after every word
        if (!operations.EcrireListeMots(temporaires[0], mots) || !TailleExacte(temporaires[0], tailleListe))
            return echec(0);
        std::string alphabet;
        if (!AlphabetDesMots(mots, alphabet))
            alphabet = ExtraireAlphabetFichier(temporaires[0]);
        if (alphabet.empty())
            return echec(0);
        etape = 1;
        if (!operations.EcrireAlphabet(temporaires[1], alphabet) || !TailleExacte(temporaires[1], 4 + alphabet.size()))
            return echec(1);
        etape = 2;
        const unsigned long long tailleMasque = (alphabet.size() + 7) / 8;
        if (!operations.EcrireIndexMasques(temporaires[2], alphabet, mots) ||
            !TailleExacte(temporaires[2], mots.size() * tailleMasque))
            return echec(2);
    } catch (const std::bad_alloc&) {
        return echec(etape);
    }

    for (int i = 0; i < 3; ++i)
        if (!RemplacementPossible(finals[i]))
            return echec(i);

    // Each old file keeps its name until the new one takes it in one step, so that a reader finds
    // at any moment the old file or the new one, whole. Before any is replaced, each old file is
    // kept under a second name (a hard link, or a copy where the disk has none); when a later
    // replacement fails, the ones already replaced are put back from it, again in one step. The
    // second names go once the save has ended, but the one of a file that could not be put back.
    bool garde[3] = {false, false, false}, remplace[3] = {false, false, false};
    auto retablir = [&](int i) {
        for (int j = 0; j < 3; ++j) {
            if (!remplace[j])
                continue;
            if (garde[j])
                RemplacerEnUnTemps(anciens[j], finals[j]);  // one that fails stays under its second name
            else
                SupprimerFichier(finals[j]);  // the bank had no such file
            garde[j] = false;
        }
        for (int j = 0; j < 3; ++j)
            if (garde[j])
                DeleteFileA(anciens[j].c_str());
        return echec(i);
    };
    for (int i = 0; i < 3; ++i) {
        unsigned long long taille = 0;
        if (!TailleFichier(finals[i], taille))
            continue;  // the bank has no such file yet
        SupprimerAncien(anciens[i]);
        if (!operations.Lier(finals[i], anciens[i]) &&
            !(operations.Copier(finals[i], anciens[i]) && TailleExacte(anciens[i], taille))) {
            SupprimerAncien(anciens[i]);  // a copy that fell short
            return retablir(i);
        }
        garde[i] = true;
    }
    for (int i = 0; i < 3; ++i) {
        if (!operations.Remplacer(temporaires[i], finals[i]))
            return retablir(i);
        remplace[i] = true;
    }
    for (int i = 0; i < 3; ++i)
        if (garde[i])
            DeleteFileA(anciens[i].c_str());
    return "";
}
