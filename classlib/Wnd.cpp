/*
 * Implements the window operations that need more than one call: reading a text of unknown length,
 * routing commands, and opening the help file. A WM_COMMAND goes from OnCommand to the virtual
 * OnCmdMsg, where ID_HELP ends in WinHelp.
 */
#include "classlib/Wnd.h"

#include <vector>

#include "classlib/BoiteMessage.h"
#include "classlib/WinApp.h"

void CWnd::GetWindowText(CString& texte) const
{
    const int n = ::GetWindowTextLengthA(m_hWnd);
    // An empty or failed length still gives one byte, so the terminator has room.
    std::vector<char> tampon(static_cast<size_t>(n > 0 ? n : 0) + 1);
    const int lus = ::GetWindowTextA(m_hWnd, tampon.data(), static_cast<int>(tampon.size()));
    texte.assign(tampon.data(), static_cast<size_t>(lus > 0 ? lus : 0));
}

int CWnd::MessageBox(const std::string& texte, const std::string& legende, UINT type)
{
    return AfficherBoiteMessage(m_hWnd, texte, legende, type);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnCmdMsg(UINT id, UINT)
{
    if (id == ID_HELP) {
        WinHelp(0, HELP_CONTENTS);
        return TRUE;
    }
    return FALSE;
}

void CWnd::WinHelp(DWORD_PTR donnee, UINT commande)
{
    char chemin[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string fichier = chemin;
    const size_t point = fichier.find_last_of('.');
    // Keeps the dot and replaces what follows: "C:\x\prog.exe" gives "C:\x\prog.hlp".
    fichier = (point == std::string::npos ? fichier + "." : fichier.substr(0, point + 1)) + "hlp";
    DemanderAide(m_hWnd, fichier, commande, donnee);
}
