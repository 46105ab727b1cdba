// CDialog: a dialog made from a template of the resource module. One dialog procedure keeps
// the object with the window from WM_INITDIALOG on and forwards the messages to its virtual
// handlers; a handler that answers FALSE leaves the message to the platform's default handling.
// A dialog that its OnInitDialog did not move is then centred (CenterWindow).
#pragma once

#include "classlib/DataExchange.h"
#include "classlib/Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT idModele, CWnd* parent = nullptr) : m_idModele(idModele), m_pParentWnd(parent) {}
    ~CDialog() override = default;

    // Runs the dialog modally; answers the value given to EndDialog, or -1 when it cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int resultat) { ::EndDialog(m_hWnd, resultat); }
    // TRUE: the controls' values to the members; FALSE: the members to the controls.
    BOOL UpdateData(BOOL enregistrer = TRUE);

    UINT GetTemplateId() const { return m_idModele; }

    // Centres the dialog over its owner, or over the work area of the screen when it has no
    // owner or its owner is hidden or minimised; the dialog is then kept inside the work area of
    // that monitor, its top-left corner first.
    void CenterWindow();

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCmdMsg(UINT id, UINT code) override;

    // Window messages the dialogs handle; each answers whether it handled the message.
    virtual BOOL OnSysCommand(UINT, LPARAM) { return FALSE; }
    // WM_VKEYTOITEM: -1 lets the list box go on with its own handling of the key.
    virtual int OnVKeyToItem(UINT, HWND, UINT) { return -1; }
    // Called before the default handling, which then runs as well.
    virtual void OnSetFocus(HWND) {}
    virtual BOOL OnPaint() { return FALSE; }
    // Icon shown while the minimised window is dragged; null leaves the default.
    virtual HICON OnQueryDragIcon() { return nullptr; }

private:
    BOOL TraiterMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& resultat);
    static INT_PTR CALLBACK ProcedureDialogue(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_idModele;
    CWnd* m_pParentWnd;
};
