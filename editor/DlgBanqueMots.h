// The dialog in which the teacher edits the word list of one bank (template 131).
#pragma once

#include <string>
#include <vector>

#include "classlib/Dialog.h"
#include "classlib/Edit.h"
#include "classlib/ListBox.h"
#include "classlib/Static.h"
#include "editor/LectureListeMots.h"
#include "editor/ListeMots.h"
#include "settings/ParametresRegistre.h"

class CDlgBanqueMots : public CDialog {
public:
    // An empty bank name opens the standard bank (the path of the setting BanqueMots).
    CDlgBanqueMots(CWnd* parent, const std::string& nomBanque);
    ~CDlgBanqueMots() override = default;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Opens the help topic of the word-bank editor.
    virtual void AfficherAide();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnSysCommand(UINT commande, LPARAM position) override;
    int OnVKeyToItem(UINT touche, HWND liste, UINT index) override;

    void OnInserer();
    void OnEditer();
    void OnSupprimer();
    void OnRecuperer();
    void OnFermer();
    void OnAide();
    void DeselectionnerTout();

    // Base path of the bank's files, without extension.
    std::string BaseBanque();
    // Replaces the list by the words of the file when it was read in full. A list that the list
    // box cannot take whole is emptied, and the bank is then never saved over (TropLongue).
    EtatLectureListe RemplirDepuis(const std::string& chemin);
    // Puts the words into m_mots and shows them in the emptied list box, in the order that adding
    // them one by one gives; false when memory runs out or the list box does not take them all.
    bool Remplir(const std::vector<std::string>& mots);
    // The one rule of which readings keep the bank from being saved over, called wherever the
    // list is left empty in place of the word list read: the states in which it was not shown
    // whole (it could not be read, its text reading would cut it, it is too long).
    void NoterListeVide(EtatLectureListe etat);
    // Whether m_mots holds the list box's lines (CListeMots::Suit), in a code page that gives
    // every byte back.
    bool LignesSuivies();
    // The lines to save: those of m_mots while they follow the list box, else the list box's own
    // read into lues.
    const std::vector<std::string>& LignesAEnregistrer(std::vector<std::string>& lues);
    // Message 132 naming the file.
    void SignalerEchec(const std::string& chemin);

    CParametresRegistre m_parametres;
    CStatic m_etiquetteBanque;
    CEdit m_saisieMot;
    CListBox m_listeMots;
    CString m_legende;
    bool m_modifie = false;
    // The bank's word list exists but could not be read in full: the bank is never saved over.
    bool m_listeNonLue = false;
    // The words the list box shows, kept beside it.
    CListeMots m_mots;
    std::string m_nomBanque;
};
