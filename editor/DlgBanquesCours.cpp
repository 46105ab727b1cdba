/*
 * Lists the word banks that the course models name and opens the chosen one in CDlgBanqueMots.
 * RemplirListe rebuilds the list box from disk: it loads the model files, keeps the models whose
 * bank has a word list, and shows each as the bank name followed by the title in square brackets.
 * That line is the only record of which bank it stands for, so OnModifier cuts the name back out
 * of it. m_boutonModifier starts disabled and is enabled once a line is selected.
 */
#include "editor/DlgBanquesCours.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "classlib/FileFind.h"
#include "classlib/PaintDC.h"
#include "classlib/WinApp.h"
#include "editor/BanqueMots.h"
#include "editor/DlgBanqueMots.h"
#include "editor/ModeleCours.h"
#include "editor/Ressources.h"

namespace {
// Has the same shape as the model lines, so OnModifier gets "dlbm1" from it as the bank name.
const char LigneStandard[] = "dlbm1[Standard]";

bool FichierTrouve(const std::string& chemin)
{
    CFileFind recherche;
    return recherche.FindFile(chemin.c_str()) != FALSE;
}

// The names of the entries that match a pattern, from one pass over their directory.
std::set<std::string> NomsTrouves(const std::string& motif)
{
    std::set<std::string> noms;
    CFileFind recherche;
    if (!recherche.FindFile(motif))
        return noms;
    bool suivant;
    // Works like CDepotModelesFichiers::Chemins: the name is stored before the test, or the last
    // match would be missed.
    do {
        suivant = recherche.FindNextFile();
        noms.insert(recherche.GetFileName());
    } while (suivant);
    return noms;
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
        // The import is done, and this settings object gone, before RemplirListe asks for the bank
        // directory.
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
    // Redraw held: a shown list box repaints its scroll bar after every line added.
    m_listeBanques.SetRedraw(FALSE);
    m_listeBanques.ResetContent();
    // Kept as a separate method so that its early return still comes back here to switch redraw on
    // again.
    AjouterLignes();
    m_listeBanques.SetRedraw(TRUE);
    m_listeBanques.Invalidate();
}

void CDlgBanquesCours::AjouterLignes()
{
    // One pass over the models directory; each model is loaded as ChargerA loads it.
    const std::vector<std::string> chemins = m_depot.Chemins();
    // Without a model file the list stays empty, LigneStandard included.
    if (chemins.empty())
        return;
    // One pass over the banks directory: a word list listed there under the very name
    // asked for is found without searching again; any other name is searched for.
    const std::string repertoire = m_parametres.RetourneRepBanqueMots();
    const std::set<std::string> listes = NomsTrouves(repertoire + "\\*" + FichierListeMots);
    for (const std::string& chemin : chemins) {
        // ChargerDe hands over a new model; this pointer frees it at the end of each pass, also
        // when continue skips the rest.
        std::unique_ptr<CModeleCours> modele(m_depot.ChargerDe(chemin));
        if (!modele)
            continue;
        const std::string banque = modele->RetourneNomBanqueMots();
        if (banque.empty())
            continue;
        const std::string liste = banque + FichierListeMots;
        // The set compares names exactly, while Windows file searches ignore case: a bank
        // "animaux" whose file starts with "Animaux" is missed by the set but found by
        // FichierTrouve. Two models that share a bank give two lines.
        if (listes.count(liste) != 0 || FichierTrouve(repertoire + "\\" + liste))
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
    // For "Animaux[Cours 1]" find gives 7, so the name is "Animaux".
    const std::string nom = ligne.substr(0, ligne.find('['));
    if (FichierTrouve(m_parametres.RetourneRepBanqueMots() + "\\" + nom + FichierListeMots)) {
        CDlgBanqueMots dialogue(this, nom);
        dialogue.DoModal();
        RemplirListe();
    }
    // The refill dropped the selection, so it is put back by position. SetCurSel sends no
    // LBN_SELCHANGE, so the button keeps its state.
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
    // Brackets the drawing with BeginPaint and EndPaint; without them Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rect;
    GetClientRect(&rect);
    // Centres the icon, with + 1 rounding an odd gap up: a width of 37 and an icon of 32 give (37
    // - 32 + 1) / 2 = 3.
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
    // This dialog is built only for its AfficherAide and never shown. Both arguments are ignored,
    // so the help topic is the word-bank editor's whatever was asked for.
    CDlgBanqueMots aide(nullptr, "");
    aide.AfficherAide();
}
