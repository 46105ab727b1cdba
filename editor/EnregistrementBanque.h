// Saving a word bank as its three files without ever leaving a bank destroyed or half-written:
// the new word list, alphabet and index are written beside the old files first, and the old
// files are replaced only once all three are complete, each in one step, so that a reader finds
// at any moment the old file or the new one, whole (and put back if a replacement fails).
#pragma once

#include <string>
#include <vector>

// Writes base + ".dlm", ".dal" and ".dim" for the words, in list order. Answers "" when the bank
// was saved, else the path of the file that could not be created (the ".dlm" when the alphabet
// of the words comes out empty, or when the names beside the files would pass MAX_PATH); the
// bank's files are then the ones it had before, and no other file is left beside them.
std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots);

// The disk operations of a save that can fail on their own: writing each new file, keeping each
// old one under a second name, and giving each new file its name. A save checks what each one
// did; a test replaces one to make it fall short or fail.
class COperationsEnregistrement {
public:
    virtual ~COperationsEnregistrement() = default;
    virtual bool EcrireListeMots(const std::string& chemin, const std::vector<std::string>& mots);
    virtual bool EcrireAlphabet(const std::string& chemin, const std::string& alphabet);
    virtual bool EcrireIndexMasques(const std::string& chemin, const std::string& alphabet,
                                    const std::vector<std::string>& mots);
    // A second name, that must not exist, for the file (a hard link).
    virtual bool Lier(const std::string& fichier, const std::string& lien);
    // A copy of the file under a name that must not exist.
    virtual bool Copier(const std::string& fichier, const std::string& copie);
    // Gives the new file the name of the file, replacing it in one step.
    virtual bool Remplacer(const std::string& nouveau, const std::string& fichier);
};

// The same save through the given operations.
std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots,
                              COperationsEnregistrement& operations);
