/*
 * Runs the whole program inside InitInstance: an optional password check, then the main dialog,
 * which has its own modal loop. Answering FALSE on each path makes WinMain go to ExitInstance
 * without entering Run.
 */
#include "editor/Application.h"

#include "editor/DlgBanquesCours.h"
#include "editor/DlgMotDePasse.h"
#include "editor/MotDePasse.h"
#include "settings/TableChaines.h"
#include "settings/TableChainesIds.h"
#include "classlib/BoiteMessage.h"

BOOL CApplication::InitInstance()
{
    Enable3dControls();
    CTableChainesRessources chaines;
    CMotDePasseGestion motDePasse;
    CDlgMotDePasse dlgMotDePasse(nullptr);

    // A password file that is damaged, or there but unreadable, asks for the password too, and
    // accepts none.
    if (motDePasse.Exige()) {
        if (dlgMotDePasse.DoModal() != IDOK)
            return FALSE;
        if (!motDePasse.Verifier(dlgMotDePasse.RetourneSaisie())) {
            AfficherBoiteMessage(nullptr, chaines.RetourneChaine(IDS_MOT_DE_PASSE_INVALIDE),
                                 chaines.RetourneChaine(IDS_TITRE_EDITEUR_BANQUE), MB_OK | MB_ICONEXCLAMATION);
            // A wrong password ends the program after one attempt, before the main dialog is
            // created.
            return FALSE;
        }
    }

    m_pDlgPrincipal = new CDlgBanquesCours(nullptr);
    // Set before DoModal, so code running while the dialog is open can reach it through AfxGetApp.
    m_pMainWnd = m_pDlgPrincipal;
    m_pDlgPrincipal->DoModal();
    delete m_pDlgPrincipal;
    m_pDlgPrincipal = nullptr;
    m_pMainWnd = nullptr;
    return FALSE;
}
