// The dialog in which the teacher edits the word list of one bank (template 131).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "classlib/Dialog.h"
#include "classlib/Edit.h"
#include "classlib/ListBox.h"
#include "classlib/Static.h"
#include "editor/LectureListeMots.h"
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
    // Adds the words to the emptied list, in the order that adding them one by one gives, and
    // counts its lines; false when the list box does not take them all.
    bool Remplir(const std::vector<std::string>& mots);
    // Whether m_lignesListe holds the list box's lines: kept in step, as many, the same first,
    // middle and last lines, in a code page that gives every byte back.
    bool LignesSuivies();
    // m_lignesListe lost step with the list box (memory ran out): the list is read from it.
    void NePlusSuivreLignes();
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
    // The lines of the list, each with the number of lines that hold it: the duplicate test of
    // an insertion, without fetching every line back from the list box.
    std::unordered_map<std::string, int> m_lignes;
    // The same lines in the list's order, as the list box holds them (up to a NUL), so that the
    // list is saved without fetching every line back; valid while m_lignesEnOrdre is set.
    std::vector<std::string> m_lignesListe;
    bool m_lignesEnOrdre = true;
    std::string m_nomBanque;
};
