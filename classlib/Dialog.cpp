/*
 * Runs a modal dialog by tying a CDialog object to its window and turning window messages into
 * virtual calls. DoModal passes the object's address through the creation parameter;
 * ProcedureDialogue stores it in the window at WM_INITDIALOG and looks it up for later messages.
 * TraiterMessage then picks the handler, and commands go on through OnCommand to OnCmdMsg, which
 * leads to OnOK or OnCancel. The link is cut at WM_NCDESTROY, so the object must outlive its
 * window.
 */
#include "classlib/Dialog.h"

#include "classlib/WinApp.h"

INT_PTR CDialog::DoModal()
{
    return ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_idModele),
                             m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &CDialog::ProcedureDialogue,
                             reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::UpdateData(BOOL enregistrer)
{
    CDataExchange dx(this, enregistrer);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // The members must be filled while the controls still exist, because a caller reads them after
    // DoModal has returned.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::CenterWindow()
{
    HWND proprietaire = ::GetWindow(m_hWnd, GW_OWNER);
    if (proprietaire && (!::IsWindowVisible(proprietaire) || ::IsIconic(proprietaire)))
        proprietaire = nullptr;

    RECT zone;
    MONITORINFO ecran{};
    ecran.cbSize = sizeof ecran;
    if (::GetMonitorInfoA(::MonitorFromWindow(proprietaire ? proprietaire : m_hWnd, MONITOR_DEFAULTTONEAREST), &ecran))
        zone = ecran.rcWork;
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0);
    RECT centre = zone;
    if (proprietaire)
        ::GetWindowRect(proprietaire, &centre);

    RECT fenetre;
    ::GetWindowRect(m_hWnd, &fenetre);
    const LONG largeur = fenetre.right - fenetre.left;
    const LONG hauteur = fenetre.bottom - fenetre.top;
    LONG x = (centre.left + centre.right) / 2 - largeur / 2;
    LONG y = (centre.top + centre.bottom) / 2 - hauteur / 2;
    // The right and bottom limits come first, so that the left and top ones win when the dialog is
    // larger than the zone. With a zone from 0 to 800 and a width of 1000, x starts at -100,
    // becomes -200 here, then 0.
    if (x + largeur > zone.right)
        x = zone.right - largeur;
    if (x < zone.left)
        x = zone.left;
    if (y + hauteur > zone.bottom)
        y = zone.bottom - hauteur;
    if (y < zone.top)
        y = zone.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code)
{
    // Codes 0 and 1 are a button click or menu choice and an accelerator; other notifications from
    // a control with this id go to the base class.
    if (code <= 1 && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code <= 1 && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return CWnd::OnCmdMsg(id, code);
}

BOOL CDialog::TraiterMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& resultat)
{
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam), lParam);
    case WM_VKEYTOITEM:
        resultat = OnVKeyToItem(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        return FALSE;
    case WM_PAINT:
        return OnPaint();
    case WM_QUERYDRAGICON: {
        HICON icone = OnQueryDragIcon();
        resultat = reinterpret_cast<LRESULT>(icone);
        return icone != nullptr;
    }
    case WM_HELP:
        // F1 is turned into the ID_HELP command, so an OnCmdMsg override sees it just like a help
        // button.
        OnCommand(ID_HELP, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK CDialog::ProcedureDialogue(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialogue = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
        // Must precede OnInitDialog, whose UpdateData reaches the controls through m_hWnd.
        dialogue->m_hWnd = hWnd;
        RECT avant;
        ::GetWindowRect(hWnd, &avant);
        const BOOL resultat = dialogue->OnInitDialog();
        // A dialog that its initialisation placed stays where it was put.
        RECT apres;
        // OnInitDialog may have destroyed the window, hence IsWindow. An unchanged top-left corner
        // means that nothing placed the dialog; child dialogs keep their place in the parent.
        if (::IsWindow(hWnd) && ::GetWindowRect(hWnd, &apres) && apres.left == avant.left && apres.top == avant.top &&
            !(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            dialogue->CenterWindow();
        return resultat;
    }
    auto* dialogue = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hWnd, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet.
    if (!dialogue)
        return FALSE;
    LRESULT resultat = 0;
    const BOOL traite = dialogue->TraiterMessage(message, wParam, lParam, resultat);
    // This is the last message a window receives, so the link is cut only after the handlers have
    // had their turn.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(hWnd, DWLP_USER, 0);
        dialogue->m_hWnd = nullptr;
        CWinApp* application = AfxGetApp();
        if (application && application->m_pMainWnd == dialogue)
            application->m_pMainWnd = nullptr;
    }
    if (!traite)
        return FALSE;
    // These messages take the dialog procedure's answer itself as their result.
    if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_QUERYDRAGICON)
        return static_cast<INT_PTR>(resultat);
    ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, resultat);
    return TRUE;
}
