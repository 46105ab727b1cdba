// Stands for a registry editor planted where the import must not (or must) find one: leaves a
// mark and its command line when started. While the event "FauxRegeditFin" exists, it ends only
// once the event is set (at most 10 s), so that a test can act while the import waits for it; the
// event "FauxRegeditDemarre", when it exists, is set once the mark is left.
#include <windows.h>

#include <cstring>

int main()
{
    HKEY cle;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\ABV\\FauxRegedit", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &cle, nullptr) == ERROR_SUCCESS) {
        const DWORD un = 1;
        RegSetValueExA(cle, "Lance", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&un), sizeof un);
        const char* ligne = GetCommandLineA();
        RegSetValueExA(cle, "Ligne", 0, REG_SZ, reinterpret_cast<const BYTE*>(ligne),
                       static_cast<DWORD>(std::strlen(ligne) + 1));
        RegCloseKey(cle);
    }
    if (HANDLE demarre = OpenEventA(EVENT_MODIFY_STATE, FALSE, "FauxRegeditDemarre")) {
        SetEvent(demarre);
        CloseHandle(demarre);
    }
    if (HANDLE fin = OpenEventA(SYNCHRONIZE, FALSE, "FauxRegeditFin")) {
        WaitForSingleObject(fin, 10000);
        CloseHandle(fin);
    }
    return 0;
}
