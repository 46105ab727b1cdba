#include "editor/DlgMotDePasse.h"

#include "editor/Ressources.h"

CDlgMotDePasse::CDlgMotDePasse(CWnd* parent) : CDialog(IDD_MOT_DE_PASSE, parent) {}

void CDlgMotDePasse::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MOT_DE_PASSE, m_saisie);
}

void CDlgMotDePasse::OnOK()
{
    UpdateData(TRUE);
    m_texteSaisi = m_saisie;
    CDialog::OnOK();
}
