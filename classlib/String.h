// CString: a byte string (code page 1252) that can load a string-table entry and format itself.
#pragma once

#include <windows.h>

#include <string>

class CString : public std::string {
public:
    using std::string::string;
    CString() = default;
    CString(const std::string& texte) : std::string(texte) {}

    // Text of the string-table entry of the resource module; false (and empty) when there is none.
    BOOL LoadString(UINT id);
    // printf-style formatting into this string.
    void Format(const char* format, ...);

    bool IsEmpty() const { return empty(); }
    int GetLength() const { return static_cast<int>(size()); }
    void Empty() { clear(); }
};
