#include "editor/DlgBanqueMots.h"

#include <algorithm>
#include <new>
#include <vector>

#include "classlib/BoiteMessage.h"
#include "editor/BanqueMots.h"
#include "editor/EnregistrementBanque.h"
#include "editor/OrdreListeTriee.h"
#include "editor/Ressources.h"
#include "editor/SauvegardeListe.h"
#include "settings/TableChainesIds.h"

namespace {
const char ExtensionSauvegarde[] = ".dbk";

// Characters a word may not hold: the space, and those the word-list file cannot keep (NUL,
// the line ends, and Ctrl-Z, which ends a file read in text mode).
const std::string CaracteresRefuses(" \0\r\n\x1A", 5);

// Most lines the list shows. A longer list is reported and left unshown, and a list this long
// takes no new word, so that every bank saved opens again whole.
const size_t LignesMax = 200000;
}

CDlgBanqueMots::CDlgBanqueMots(CWnd* parent, const std::string& nomBanque)
    : CDialog(IDD_BANQUE_MOTS, parent), m_parametres(""), m_nomBanque(nomBanque)
{
}

void CDlgBanqueMots::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_MOTS, m_listeMots);
    DDX_Control(pDX, IDC_SAISIE_MOT, m_saisieMot);
    DDX_Control(pDX, IDC_NOM_BANQUE, m_etiquetteBanque);
}

std::string CDlgBanqueMots::BaseBanque()
{
    if (m_nomBanque.empty())
        return m_parametres.RetourneBanqueMots();
    return m_parametres.RetourneRepBanqueMots() + "\\" + m_nomBanque;
}

EtatLectureListe CDlgBanqueMots::RemplirDepuis(const std::string& chemin)
{
    std::vector<std::string> mots;
    const EtatLectureListe etat = LireListeMots(chemin, mots, LignesMax);
    if (etat != EtatLectureListe::Lue)
        return etat;
    m_listeMots.ResetContent();
    m_mots.Vider();
    m_listeMots.SetRedraw(FALSE);
    const bool complet = Remplir(mots);
    if (!complet) {
        m_listeMots.ResetContent();
        m_mots.Vider();
    }
    m_listeMots.SetRedraw(TRUE);
    m_listeMots.Invalidate();
    if (!complet) {
        NoterListeVide(EtatLectureListe::TropLongue);
        return EtatLectureListe::TropLongue;
    }
    m_listeMots.SetFocus();
    return etat;
}

bool CDlgBanqueMots::Remplir(const std::vector<std::string>& mots)
{
    // The words go in at the end, in the order that the list box's own sorted insertion would
    // give them: that insertion searches the list and moves the lines after each new one.
    if (!m_mots.Remplir(mots, m_listeMots.GetLocale()))
        return false;
    size_t octets = 0;
    for (const std::string& mot : mots)
        octets += mot.size() + 1;
    if (m_listeMots.InitStorage(static_cast<int>(mots.size()), static_cast<UINT>(octets)) == LB_ERRSPACE)
        return false;
    for (const std::string& ligne : m_mots.Lignes())
        if (m_listeMots.InsertString(-1, ligne) < 0)
            return false;
    return true;
}

void CDlgBanqueMots::NoterListeVide(EtatLectureListe etat)
{
    // A list that could not be read, that its text reading would cut short, or that is too long
    // to be shown (for the list box or for memory).
    if (etat == EtatLectureListe::Illisible || etat == EtatLectureListe::TropLongue ||
        etat == EtatLectureListe::Abimee)
        m_listeNonLue = true;
}

bool CDlgBanqueMots::LignesSuivies()
{
    return TextesListeFideles() && m_mots.Suit(m_listeMots.GetCount(), [this](int i) {
        CString ligne;
        m_listeMots.GetText(i, ligne);
        return std::string(ligne);
    });
}

const std::vector<std::string>& CDlgBanqueMots::LignesAEnregistrer(std::vector<std::string>& lues)
{
    if (LignesSuivies())
        return m_mots.Lignes();
    const int n = m_listeMots.GetCount();
    for (int i = 0; i < n; ++i) {
        CString ligne;
        m_listeMots.GetText(i, ligne);
        lues.push_back(ligne);
    }
    return lues;
}

void CDlgBanqueMots::SignalerEchec(const std::string& chemin)
{
    CString format, message;
    format.LoadString(IDS_CREATION_FICHIER_IMPOSSIBLE);
    message.Format(format.c_str(), chemin.c_str());
    MessageBox(message, m_legende, MB_OK | MB_ICONHAND);
}

BOOL CDlgBanqueMots::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetWindowText(m_legende);

    // The standard list as it was the first time a bank was opened; never overwritten. A copy
    // that fails or falls short leaves no backup, and the next opening makes it again.
    const std::string standard = m_parametres.RetourneBanqueMots();
    CreerSauvegarde(standard + FichierListeMots, standard + ExtensionSauvegarde);

    // A list that exists but could not be read (held by another program, no read right), that
    // its text reading would cut short (Ctrl-Z, NUL) or that is too long to be shown comes up
    // empty and is never saved over: the teacher is told now, and again on saving.
    const std::string liste = BaseBanque() + FichierListeMots;
    NoterListeVide(RemplirDepuis(liste));
    m_etiquetteBanque.SetWindowText(m_nomBanque);
    m_modifie = false;
    if (m_listeNonLue)
        SignalerEchec(liste);
    return FALSE;
}

BOOL CDlgBanqueMots::OnCmdMsg(UINT id, UINT code)
{
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_INSERER: OnInserer(); return TRUE;
        case IDC_EDITER: OnEditer(); return TRUE;
        case IDC_SUPPRIMER: OnSupprimer(); return TRUE;
        case IDC_FERMER: OnFermer(); return TRUE;
        case IDC_RECUPERER: OnRecuperer(); return TRUE;
        case IDC_AIDE: OnAide(); return TRUE;
        default: break;
        }
    }
    if (id == IDC_LISTE_MOTS && code == LBN_DBLCLK) {
        OnEditer();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code);
}

BOOL CDlgBanqueMots::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_HELP) {
        std::string fichier = m_parametres.RetourneCheminFichierDL();
        const size_t point = fichier.find_last_of('.');
        fichier = (point == std::string::npos ? std::string() : fichier.substr(0, point + 1)) + "hlp";
        DemanderAide(m_hWnd, fichier, HELP_CONTEXT, IDH_BANQUE_MOTS);
        return FALSE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgBanqueMots::AfficherAide()
{
    OnCommand(ID_HELP, 0);
}

void CDlgBanqueMots::OnAide()
{
    AfficherAide();
}

void CDlgBanqueMots::DeselectionnerTout()
{
    const int n = m_listeMots.GetSelCount();
    if (n <= 0)
        return;
    std::vector<int> choisis(static_cast<size_t>(n));
    const int lus = m_listeMots.GetSelItems(n, choisis.data());
    for (int i = 0; i < lus; ++i)
        m_listeMots.SetSel(choisis[static_cast<size_t>(i)], FALSE);
}

void CDlgBanqueMots::OnInserer()
{
    CString texte;
    m_saisieMot.GetWindowText(texte);
    m_saisieMot.SetWindowText("");
    m_listeMots.SetFocus();
    if (texte.empty())
        return;
    if (texte.find_first_of(CaracteresRefuses) != std::string::npos) {
        CString message;
        message.LoadString(IDS_ESPACE_DANS_MOT);
        MessageBox(message, m_legende, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_mots.Contient(texte))
        return;
    // A list at the most lines the dialog shows takes no more: a longer one saved could not be
    // opened again.
    if (static_cast<size_t>(m_listeMots.GetCount()) >= LignesMax)
        return;
    const int index = m_listeMots.AddString(texte);
    m_mots.Inserer(index, texte);
    m_listeMots.SetSel(index, TRUE);
    m_modifie = true;
}

void CDlgBanqueMots::OnEditer()
{
    const int n = m_listeMots.GetSelCount();
    if (n <= 0)
        return;
    std::vector<int> choisis(static_cast<size_t>(n));
    if (m_listeMots.GetSelItems(n, choisis.data()) <= 0)
        return;
    const int premier = choisis[0];
    CString texte;
    m_listeMots.GetText(premier, texte);
    m_saisieMot.SetWindowText(texte);
    m_saisieMot.SetFocus();
    m_saisieMot.PostMessage(WM_KEYDOWN, VK_END, 0);
    DeselectionnerTout();
    m_listeMots.SetSel(premier, TRUE);
}

void CDlgBanqueMots::OnSupprimer()
{
    const int n = m_listeMots.GetSelCount();
    if (n <= 0)
        return;
    CString question;
    question.LoadString(n == 1 ? IDS_SUPPRIMER_MOT : IDS_SUPPRIMER_MOTS);
    if (MessageBox(question, m_legende, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_modifie = true;
    std::vector<int> choisis(static_cast<size_t>(n));
    const int lus = m_listeMots.GetSelItems(n, choisis.data());
    // Redraw held: a list box redrawn after each deletion takes milliseconds a line.
    m_listeMots.SetRedraw(FALSE);
    // From the highest index down, so that each index still names its line.
    std::vector<int> supprimes;
    std::vector<std::string> lignes;
    supprimes.reserve(static_cast<size_t>(lus > 0 ? lus : 0));
    lignes.reserve(supprimes.capacity());
    for (int i = lus - 1; i >= 0; --i) {
        const int index = choisis[static_cast<size_t>(i)];
        std::string ligne;
        if (!m_mots.Ligne(index, ligne)) {
            CString lue;
            m_listeMots.GetText(index, lue);
            ligne = lue;
        }
        if (m_listeMots.DeleteString(index) >= 0) {
            supprimes.push_back(index);
            lignes.push_back(std::move(ligne));
        }
    }
    m_listeMots.SetRedraw(TRUE);
    m_listeMots.Invalidate();
    std::reverse(supprimes.begin(), supprimes.end());
    std::reverse(lignes.begin(), lignes.end());
    m_mots.Supprimer(supprimes, lignes, m_listeMots.GetCount());
}

void CDlgBanqueMots::OnRecuperer()
{
    const std::string sauvegarde = m_parametres.RetourneBanqueMots() + ExtensionSauvegarde;
    // A backup that cannot be shown whole leaves the list as it was.
    const EtatLectureListe etat = RemplirDepuis(sauvegarde);
    if (etat == EtatLectureListe::TropLongue || etat == EtatLectureListe::Abimee)
        SignalerEchec(sauvegarde);
    m_modifie = true;
}

void CDlgBanqueMots::OnFermer()
{
    if (m_modifie) {
        CString question;
        question.LoadString(IDS_ENREGISTRER_MODIFICATIONS);
        if (MessageBox(question, m_legende, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            if (m_listeNonLue) {
                // Saving would replace words that were never read.
                SignalerEchec(BaseBanque() + FichierListeMots);
            } else {
                std::string echec;
                try {
                    std::vector<std::string> lues;
                    echec = EnregistrerBanque(BaseBanque(), LignesAEnregistrer(lues));
                } catch (const std::bad_alloc&) {
                    // Memory ran out before any old file was replaced.
                    echec = BaseBanque() + FichierListeMots;
                }
                if (!echec.empty())
                    SignalerEchec(echec);
            }
        }
    }
    EndDialog(0);
}

void CDlgBanqueMots::OnOK()
{
    const HWND focus = ::GetFocus();
    if (focus && focus == m_listeMots.m_hWnd)
        OnEditer();
    else if (focus && focus == m_saisieMot.m_hWnd)
        OnInserer();
}

void CDlgBanqueMots::OnCancel()
{
    const HWND focus = ::GetFocus();
    if (focus && focus == m_listeMots.m_hWnd) {
        DeselectionnerTout();
    } else if (focus && focus == m_saisieMot.m_hWnd) {
        m_saisieMot.SetWindowText("");
        m_listeMots.SetFocus();
    }
}

int CDlgBanqueMots::OnVKeyToItem(UINT touche, HWND, UINT)
{
    if (touche == VK_DELETE)
        OnSupprimer();
    return -1;
}

BOOL CDlgBanqueMots::OnSysCommand(UINT commande, LPARAM)
{
    if (commande == SC_CLOSE) {
        OnFermer();
        return TRUE;
    }
    return FALSE;
}
