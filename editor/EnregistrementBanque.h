// Saving a word bank as its three files without ever leaving a bank destroyed or half-written:
// the new word list, alphabet and index are written beside the old files first, and the old
// files are replaced only once all three are complete (and put back if a replacement fails).
#pragma once

#include <string>
#include <vector>

// Writes base + ".dlm", ".dal" and ".dim" for the words, in list order. Answers "" when the bank
// was saved, else the path of the file that could not be created (the ".dlm" when the alphabet
// of the words comes out empty); the bank's files are then the ones it had before.
std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots);

// The disk operations of a save that can fail on their own: writing each new file, and the
// renames that set the old files aside and give the new ones their names. A save checks what
// each one did; a test replaces one to make it fall short or fail.
class COperationsEnregistrement {
public:
    virtual ~COperationsEnregistrement() = default;
    virtual bool EcrireListeMots(const std::string& chemin, const std::vector<std::string>& mots);
    virtual bool EcrireAlphabet(const std::string& chemin, const std::string& alphabet);
    virtual bool EcrireIndexMasques(const std::string& chemin, const std::string& alphabet,
                                    const std::vector<std::string>& mots);
    virtual bool Renommer(const std::string& ancien, const std::string& nouveau);
};

// The same save through the given operations.
std::string EnregistrerBanque(const std::string& base, const std::vector<std::string>& mots,
                              COperationsEnregistrement& operations);
