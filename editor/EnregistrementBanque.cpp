#include "editor/EnregistrementBanque.h"

#include <windows.h>

#include <new>

#include "editor/BanqueMots.h"

namespace {

// Suffix of the files being written, beside the files they replace.
const char SuffixeTemporaire[] = ".tmp";
// Suffix of the old files while the new ones take their place.
const char SuffixeAncien[] = ".old";

void SupprimerFichier(const std::string& chemin)
{
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(chemin.c_str());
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
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExA(chemin.c_str(), GetFileExInfoStandard, &d))
        return false;
    return ((static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow) == attendue;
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

bool COperationsEnregistrement::Renommer(const std::string& ancien, const std::string& nouveau)
{
    return MoveFileExA(ancien.c_str(), nouveau.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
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
    std::string temporaires[3];
    for (int i = 0; i < 3; ++i) {
        temporaires[i] = finals[i] + SuffixeTemporaire;
        SupprimerFichier(temporaires[i]);
    }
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

    // The old files step aside, the new ones take their names, then the old ones go; whatever
    // fails on the way puts the old files back.
    std::string anciens[3];
    bool deplace[3] = {false, false, false}, place[3] = {false, false, false};
    auto retablir = [&](int i) {
        for (int j = 0; j < 3; ++j) {
            if (place[j])
                SupprimerFichier(finals[j]);
            if (deplace[j])
                MoveFileExA(anciens[j].c_str(), finals[j].c_str(), MOVEFILE_REPLACE_EXISTING);
        }
        return echec(i);
    };
    for (int i = 0; i < 3; ++i) {
        anciens[i] = finals[i] + SuffixeAncien;
        if (GetFileAttributesA(finals[i].c_str()) == INVALID_FILE_ATTRIBUTES)
            continue;
        SupprimerFichier(anciens[i]);
        if (!operations.Renommer(finals[i], anciens[i]))
            return retablir(i);
        deplace[i] = true;
    }
    for (int i = 0; i < 3; ++i) {
        if (!operations.Renommer(temporaires[i], finals[i]))
            return retablir(i);
        place[i] = true;
    }
    for (int i = 0; i < 3; ++i)
        if (deplace[i])
            SupprimerFichier(anciens[i]);
    return "";
}
