/*
 * Fills a CString from a string-table entry or from printf-style arguments, leaving it empty when
 * that fails.
 */
#include "classlib/String.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "classlib/WinApp.h"

BOOL CString::LoadString(UINT id)
{
    char tampon[1024];
    const int n = ::LoadStringA(AfxGetResourceHandle(), id, tampon, sizeof tampon);
    if (n <= 0) {
        clear();
        return FALSE;
    }
    assign(tampon, static_cast<size_t>(n));
    return TRUE;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copie;
    // The measuring pass uses up the list it is given, so it works on a copy and args stays intact
    // for the real formatting.
    va_copy(copie, args);
    const int n = std::vsnprintf(nullptr, 0, format, copie);
    va_end(copie);
    if (n < 0) {
        clear();
    } else {
        // One byte more than the text, for the terminator vsnprintf writes.
        std::vector<char> tampon(static_cast<size_t>(n) + 1);
        std::vsnprintf(tampon.data(), tampon.size(), format, args);
        assign(tampon.data(), static_cast<size_t>(n));
    }
    va_end(args);
}
