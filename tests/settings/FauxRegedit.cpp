// Stands for a registry editor planted in the current directory: leaves a mark when started.
#include <windows.h>

int main()
{
    HKEY cle;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\ABV\\FauxRegedit", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &cle, nullptr) == ERROR_SUCCESS) {
        const DWORD un = 1;
        RegSetValueExA(cle, "Lance", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&un), sizeof un);
        RegCloseKey(cle);
    }
    return 0;
}
