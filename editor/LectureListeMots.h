// Reading a bank's word list for the word-bank dialog: tells a list that is absent (a new
// bank) from one that exists but could not be read in full.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class EtatLectureListe {
    Lue,        // every word was read
    Absente,    // no such file
    Illisible,  // the file exists but does not open, or reading it failed
    TropLongue, // more lines than the dialog's list shows, or more than memory holds
    Abimee,     // its text reading would not give every byte back: a Ctrl-Z before the last
                // byte ends it early, a NUL cuts a line (a lone Ctrl-Z as last byte is the
                // old end-of-file mark and counts as read)
};

// Words of a list file, read as LireFichierListeMots reads them (text mode, a line ends at LF,
// a CR before it is dropped, a last line without line end is still a word). The words are
// empty unless the list was read in full; reading stops at the first line past maxMots. A list
// that another program holds without sharing its reading is waited for, half a second at most.
EtatLectureListe LireListeMots(const std::string& chemin, std::vector<std::string>& mots, size_t maxMots);
