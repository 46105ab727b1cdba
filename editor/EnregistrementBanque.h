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
