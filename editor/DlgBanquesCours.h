// The main dialog of vocabox (template 129): the word banks of the course models and the
// standard bank; opens the word-bank dialog on the chosen one.
#pragma once

#include "classlib/Button.h"
#include "classlib/Dialog.h"
#include "classlib/ListBox.h"
#include "editor/DepotModelesFichiers.h"
#include "settings/ParametresRegistre.h"

class CDlgBanquesCours : public CDialog {
public:
    explicit CDlgBanquesCours(CWnd* parent = nullptr);
    ~CDlgBanquesCours() override = default;

    // Help of the editor: the word-bank dialog's topic, without an owner window.
    void WinHelp(DWORD_PTR donnee, UINT commande = HELP_CONTEXT) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, UINT code) override;
    void OnSetFocus(HWND ancienne) override;
    BOOL OnPaint() override;
    HICON OnQueryDragIcon() override { return RetourneIconeReduite(); }
    // The icon shown while the minimised window is dragged.
    HICON RetourneIconeReduite();

    // Lists the banks of the models whose word list exists, then the standard bank.
    virtual void RemplirListe();
    // The lines of RemplirListe, added to the emptied list.
    void AjouterLignes();
    void OnModifier();
    void OnSelchangeListe();
    void OnDblclkListe();

    CButton m_boutonModifier;
    CListBox m_listeBanques;
    HICON m_hIcone;
    CDepotModelesFichiers m_depot;
    CParametresRegistre m_parametres;
};
