// Registry-file import: the system's registry editor applies a file in silent mode.
#pragma once

#include <string>

// "regedit.exe -s " and the path, with a double quote added at each end that lacks one.
std::string CommandeRegedit(const std::string& chemin);

// Runs the registry editor of the Windows directory on the file and waits for it to end
// (at most DelaiRegeditMs). Answers true.
bool LancerRegedit(std::string chemin);

constexpr unsigned long DelaiRegeditMs = 60000;
