#include "editor/DlgBanquesCours.h"

#include <memory>

#include "classlib/FileFind.h"
#include "classlib/PaintDC.h"
#include "classlib/WinApp.h"
#include "editor/BanqueMots.h"
#include "editor/DlgBanqueMots.h"
#include "editor/ModeleCours.h"
#include "editor/Ressources.h"

namespace {
const char LigneStandard[] = "dlbm1[Standard]";

bool FichierTrouve(const std::string& chemin)
{
    CFileFind recherche;
    return recherche.FindFile(chemin.c_str()) != FALSE;
}
}  // namespace

CDlgBanquesCours::CDlgBanquesCours(CWnd* parent)
    : CDialog(IDD_BANQUES_COURS, parent),
      m_hIcone(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_VOCABOX))),
      m_parametres("")
{
}

void CDlgBanquesCours::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODIFIER, m_boutonModifier);
    DDX_Control(pDX, IDC_LISTE_BANQUES, m_listeBanques);
}

BOOL CDlgBanquesCours::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CParametresRegistre parametres("");
        parametres.ImporterFichierRegistres();
    }
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcone));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcone));
    RemplirListe();
    m_boutonModifier.EnableWindow(FALSE);
    return TRUE;
}

void CDlgBanquesCours::RemplirListe()
{
    m_listeBanques.ResetContent();
    const int nombre = m_depot.Nombre();
    if (nombre == 0)
        return;
    for (int i = 1; i <= nombre; ++i) {
        std::unique_ptr<CModeleCours> modele(m_depot.ChargerA(i));
        if (!modele)
            continue;
        const std::string banque = modele->RetourneNomBanqueMots();
        if (!banque.empty() && FichierTrouve(m_parametres.RetourneRepBanqueMots() + "\\" + banque + FichierListeMots))
            m_listeBanques.AddString(banque + "[" + modele->RetourneTitre() + "]");
    }
    m_listeBanques.AddString(LigneStandard);
}

BOOL CDlgBanquesCours::OnCmdMsg(UINT id, UINT code)
{
    if (id == IDC_MODIFIER && code == BN_CLICKED) {
        OnModifier();
        return TRUE;
    }
    if (id == IDC_LISTE_BANQUES && code == LBN_SELCHANGE) {
        OnSelchangeListe();
        return TRUE;
    }
    if (id == IDC_LISTE_BANQUES && code == LBN_DBLCLK) {
        OnDblclkListe();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code);
}

void CDlgBanquesCours::OnModifier()
{
    const int index = m_listeBanques.GetCurSel();
    if (index == LB_ERR)
        return;
    CString ligne;
    m_listeBanques.GetText(index, ligne);
    const std::string nom = ligne.substr(0, ligne.find('['));
    if (FichierTrouve(m_parametres.RetourneRepBanqueMots() + "\\" + nom + FichierListeMots)) {
        CDlgBanqueMots dialogue(this, nom);
        dialogue.DoModal();
        RemplirListe();
    }
    m_listeBanques.SetCurSel(index);
}

void CDlgBanquesCours::OnDblclkListe()
{
    OnModifier();
}

void CDlgBanquesCours::OnSelchangeListe()
{
    if (m_listeBanques.GetCurSel() != LB_ERR)
        m_boutonModifier.EnableWindow(TRUE);
}

void CDlgBanquesCours::OnSetFocus(HWND)
{
    m_boutonModifier.EnableWindow(FALSE);
    if (m_listeBanques.GetCurSel() != LB_ERR)
        m_boutonModifier.EnableWindow(TRUE);
}

BOOL CDlgBanquesCours::OnPaint()
{
    if (!IsIconic())
        return FALSE;
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rect;
    GetClientRect(&rect);
    const int x = (rect.right - rect.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rect.bottom - rect.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcone);
    return TRUE;
}

HICON CDlgBanquesCours::RetourneIconeReduite()
{
    return m_hIcone;
}

void CDlgBanquesCours::WinHelp(DWORD_PTR, UINT)
{
    CDlgBanqueMots aide(nullptr, "");
    aide.AfficherAide();
}
