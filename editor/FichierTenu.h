// A file that another program holds: the errors that say so, on opening it or reading it.
#pragma once

#include <windows.h>

// The file is held by another program that shares no reading of it, or has locked it: a hold
// that may end soon, unlike a file that is absent or cannot be read at all.
inline bool ErreurFichierTenu(DWORD erreur)
{
    return erreur == ERROR_SHARING_VIOLATION || erreur == ERROR_LOCK_VIOLATION;
}
