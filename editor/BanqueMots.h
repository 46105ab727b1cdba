// Files of a word bank, all on one base path: the word list, its alphabet and
// the letter-mask index of its words.
#pragma once

#include <string>
#include <vector>

// Extensions of a bank's files.
extern const char FichierListeMots[];     // ".dlm": text, one word per line, CR LF after each
extern const char FichierAlphabet[];      // ".dal": the alphabet as one ChaineBinaire
extern const char FichierIndexMasques[];  // ".dim": one mask of ceil(n / 8) bytes per word

// Every distinct byte of a word-list file read in text mode, LF excepted, in
// ascending signed order; "" when the file does not open or holds only line ends.
std::string ExtraireAlphabetFichier(const std::string& chemin);

// The alphabet of the bytes marked present (indexed by their unsigned value): each once, LF
// left out, in ascending signed order (0x80 ... 0xFF, then 0x00 ... 0x7F).
std::string AlphabetDesOctets(const bool (&presents)[256]);

// Word list in text mode, every word followed by a line end. Each of the three writers answers
// false when its file does not open or a write to it fails (full disk).
bool EcrireFichierListeMots(const std::string& chemin, const std::vector<std::string>& mots);

// Words of a list file: a line ends at LF, a CR before it is dropped, a last line
// without line end is still a word. False when the file does not open.
bool LireFichierListeMots(const std::string& chemin, std::vector<std::string>& mots);

// The alphabet as one ChaineBinaire.
bool EcrireFichierAlphabet(const std::string& chemin, const std::string& alphabet);

// One mask per word, in list order, against the alphabet.
bool EcrireFichierIndexMasques(const std::string& chemin, const std::string& alphabet,
                               const std::vector<std::string>& mots);
