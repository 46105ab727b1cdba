// Registry-file import: the system's registry editor applies a file in silent mode.
#pragma once

#include <string>

// "regedit.exe -s " and the path, with a double quote added at each end that lacks one.
std::string CommandeRegedit(const std::string& chemin);

// Runs the 32-bit registry editor on the file and waits for it to end (at most DelaiRegeditMs),
// answering the messages sent to the program's windows meanwhile. Answers true.
bool LancerRegedit(std::string chemin);

// Full path of the 32-bit registry editor: the one in the system's WOW64 folder when the
// system has one (64-bit Windows), else the one in the Windows folder; "" when neither is known.
std::string CheminRegedit();

// Answers the system's WOW64 folder, "" when the system has none.
using SourceRepertoireWow64 = std::string (*)();
// Installs the source of the WOW64 folder (for tests); null restores the system's. Returns the
// previous one.
SourceRepertoireWow64 FixerSourceRepertoireWow64(SourceRepertoireWow64 source);

constexpr unsigned long DelaiRegeditMs = 60000;
