// Dialog data exchange: binds control objects to the dialog's controls and moves texts
// between controls and members.
#pragma once

#include "classlib/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialogue, BOOL enregistrer) : m_pDlgWnd(dialogue), m_bSaveAndValidate(enregistrer) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// Attaches the control object to the dialog's control of that id.
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& controle)
{
    controle.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
}

// Moves the text of the control of that id to or from the member.
inline void DDX_Text(CDataExchange* pDX, int id, CString& valeur)
{
    CWnd controle;
    controle.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (pDX->m_bSaveAndValidate)
        controle.GetWindowText(valeur);
    else
        controle.SetWindowText(valeur);
}
