// CWnd: a window handle with the few operations the dialogs use. The object does not own
// the window: it is attached to a window that the system or a dialog template created.
#pragma once

#include <windows.h>

#include <string>

#include "classlib/String.h"

// Command of a help request (F1 or a help button).
constexpr UINT ID_HELP = 0xE146;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    void Attach(HWND hWnd) { m_hWnd = hWnd; }
    HWND Detach() { HWND h = m_hWnd; m_hWnd = nullptr; return h; }

    LRESULT SendMessage(UINT message, WPARAM w = 0, LPARAM l = 0) const { return ::SendMessageA(m_hWnd, message, w, l); }
    BOOL PostMessage(UINT message, WPARAM w = 0, LPARAM l = 0) const { return ::PostMessageA(m_hWnd, message, w, l); }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void SetWindowText(const std::string& texte) { ::SetWindowTextA(m_hWnd, texte.c_str()); }
    void GetWindowText(CString& texte) const;
    BOOL EnableWindow(BOOL active = TRUE) { return ::EnableWindow(m_hWnd, active); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    // FALSE: changes are not drawn until redraw is allowed again.
    void SetRedraw(BOOL redessiner = TRUE) { SendMessage(WM_SETREDRAW, static_cast<WPARAM>(redessiner)); }
    void Invalidate(BOOL effacer = TRUE) { ::InvalidateRect(m_hWnd, nullptr, effacer); }

    // Message box owned by this window (through the seam of BoiteMessage.h).
    int MessageBox(const std::string& texte, const std::string& legende, UINT type = MB_OK);

    // A command (WM_COMMAND): answers whether it was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Opens the application's help file (the program's path with "hlp").
    virtual void WinHelp(DWORD_PTR donnee, UINT commande = HELP_CONTEXT);

    HWND m_hWnd = nullptr;

protected:
    // Command routing of the class: id and notification code; answers whether it was handled.
    virtual BOOL OnCmdMsg(UINT id, UINT code);
};
