// The password gate of the start-up, with the real dialogs run modally.
#include "editor/Application.h"

#include <gtest/gtest.h>

#include "classlib/Wnd.h"
#include "editor/MotDePasse.h"
#include "editor/Ressources.h"
#include "tests/common/PremiereDifference.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/PiloteDialogue.h"
#include "tests/editor/ProgrammeEssai.h"

namespace {

using essai_editeur::InstallationEssai;
using essai_editeur::TenueFichier;

class Demarrage : public InstallationEssai {
protected:
    void FixerMotDePasse(const std::string& motDePasse)
    {
        CMotDePasseGestion m;
        m.FixerMotDePasse(motDePasse);
        m.Sauvegarder();
    }

    // Writes the password, then flips one bit of the file's count (6 letters: 0x10006), leaving
    // the file with its usual attributes. Answers the damaged file's bytes.
    std::string AbimerMotDePasse(const std::string& motDePasse)
    {
        FixerMotDePasse(motDePasse);
        const std::string fichier = Usagers() + "\\GESTION.DRS";
        std::string abime = LireFichierEntier(fichier);
        EXPECT_EQ(abime.size(), 4 + motDePasse.size());
        abime[2] = '\x01';
        SetFileAttributesA(fichier.c_str(), FILE_ATTRIBUTE_NORMAL);
        EcrireFichierEntier(fichier, abime);
        SetFileAttributesA(fichier.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
        return abime;
    }

    // Runs InitInstance; `saisie` is typed into the password dialog, or the dialog is
    // cancelled when it is null; `fermer` closes the main dialog. Answers whether the main
    // dialog opened.
    bool Demarrer(const char* saisie, bool motDePasseDemande,
                  std::function<void(HWND)> fermer = [](HWND d) { Cliquer(d, IDOK); })  // "&Quitter"
    {
        bool principalOuvert = false;
        bool motDePasseVu = false;
        if (motDePasseDemande) {
            m_pilote.Etape([&] {
                HWND d = PiloteDialogue::Dialogue(IDC_MOT_DE_PASSE);
                ASSERT_NE(d, nullptr);
                motDePasseVu = true;
                if (saisie) {
                    SetDlgItemTextA(d, IDC_MOT_DE_PASSE, saisie);
                    Cliquer(d, IDOK);
                } else {
                    Touche(GetDlgItem(d, IDC_MOT_DE_PASSE), VK_ESCAPE);
                }
            });
        }
        m_pilote.Etape([&] {
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_MOT_DE_PASSE), nullptr);
            HWND d = PiloteDialogue::Dialogue(IDC_LISTE_BANQUES);
            principalOuvert = d != nullptr;
            if (d) {
                EXPECT_EQ(AfxGetApp()->m_pMainWnd->m_hWnd, d);
                fermer(d);
            }
        });
        CApplication application;
        const BOOL resultat = m_pilote.Executer([&] { return application.InitInstance(); });
        EXPECT_FALSE(resultat);
        EXPECT_EQ(application.m_pMainWnd, nullptr);
        EXPECT_EQ(motDePasseVu, motDePasseDemande);
        return principalOuvert;
    }

    PiloteDialogue m_pilote;
};

TEST_F(Demarrage, MotDePasseVideOuvreLeDialoguePrincipal)
{
    EXPECT_TRUE(Demarrer(nullptr, false));
    EXPECT_TRUE(m_pilote.Boites().empty());
    EXPECT_EQ(LireFichierEntier(Usagers() + "\\GESTION.DRS"), B("\0\0\0\0", 4));
}

TEST_F(Demarrage, LeProgrammeFinitAvecLeDialoguePrincipalQuelleQueSoitLaFermeture)
{
    const std::function<void(HWND)> fermetures[] = {
        [](HWND d) { Touche(GetDlgItem(d, IDC_LISTE_BANQUES), VK_ESCAPE); },
        [](HWND d) { PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); },  // the close box
    };
    for (const auto& fermer : fermetures)
        EXPECT_TRUE(Demarrer(nullptr, false, fermer));
    EXPECT_TRUE(m_pilote.EtapesFinies());
    EXPECT_TRUE(m_pilote.Boites().empty());
}

TEST_F(Demarrage, BonMotDePasseAuxMajusculesPres)
{
    FixerMotDePasse("Directeur");
    EXPECT_TRUE(Demarrer("dIRECTEUR", true));
    EXPECT_TRUE(m_pilote.Boites().empty());
}

TEST_F(Demarrage, MauvaisMotDePasseMessage136SousLaLegende137)
{
    FixerMotDePasse("\xE9t\xE9");
    m_pilote.Repondre(IDOK);
    EXPECT_FALSE(Demarrer("\xC9T\xC9", true));
    ASSERT_EQ(m_pilote.Boites().size(), 1u);
    const BoiteAffichee& b = m_pilote.Boites()[0];
    EXPECT_EQ(b.texte, "Mot de passe invalide.");
    EXPECT_EQ(b.legende, "\xC9" "diteur de banque de mots");
    EXPECT_EQ(b.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(b.proprietaire, nullptr);
}

TEST_F(Demarrage, AnnulerTermineSansMessage)
{
    FixerMotDePasse("Directeur");
    EXPECT_FALSE(Demarrer(nullptr, true));
    EXPECT_TRUE(m_pilote.Boites().empty());
}

// A damaged password file (here a valid one with one bit of its count flipped) shows the password
// dialog and accepts no text; the file is left as it is.
TEST_F(Demarrage, FichierDeMotDePasseAbimeGardeLaPorteFermee)
{
    const std::string abime = AbimerMotDePasse("Secret");
    const std::string fichier = Usagers() + "\\GESTION.DRS";
    m_pilote.Repondre(IDOK);
    EXPECT_FALSE(Demarrer("Secret", true));
    ASSERT_EQ(m_pilote.Boites().size(), 1u);
    EXPECT_EQ(m_pilote.Boites()[0].texte, "Mot de passe invalide.");
    EXPECT_EQ(LireFichierEntier(fichier), abime);
}

// The real program with a damaged password file: the password dialog shows, the right password
// is refused with "Mot de passe invalide.", the program ends without its main dialog, and the
// file is left as it is.
TEST_F(Demarrage, LeProgrammeGardeLaPorteFermeeAvecUnFichierAbime)
{
    using namespace essai_programme;
    const std::string abime = AbimerMotDePasse("Secret");
    const std::string fichier = Usagers() + "\\GESTION.DRS";

    ProgrammeVocabox programme;
    HWND dlg = programme.Attendre(Fenetre::MotDePasse);
    ASSERT_NE(dlg, nullptr) << "the password dialog did not show";
    FixerTexteDAilleurs(GetDlgItem(dlg, IDC_MOT_DE_PASSE), "Secret");
    CliquerDAilleurs(dlg, IDOK);
    HWND boite = programme.Attendre(Fenetre::Message);
    ASSERT_NE(boite, nullptr) << "no message";
    EXPECT_EQ(TexteMessage(boite), "Mot de passe invalide.");
    EXPECT_EQ(programme.Trouver(Fenetre::Principal), nullptr);
    CliquerDAilleurs(boite, IDOK);
    EXPECT_EQ(programme.Fin(), 0);
    EXPECT_EQ(LireFichierEntier(fichier), abime);
}

// The real program while this test holds the password file, as a backup or the tutor would:
// when reading is not shared, the password dialog shows, the right password is refused with
// "Mot de passe invalide." and the file is left byte for byte as it was; when it is shared, the
// right password opens the main dialog.
TEST_F(Demarrage, LeProgrammeAvecUnFichierDeMotDePasseTenu)
{
    using namespace essai_programme;
    const std::string fichier = Usagers() + "\\GESTION.DRS";
    const struct {
        const char* description;
        DWORD partage;
        bool ouvre;
    } cas[] = {
        {"no sharing", 0, false},
        {"writing shared only", FILE_SHARE_WRITE, false},
        {"reading shared", FILE_SHARE_READ, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.description);
        FixerMotDePasse("Secret");
        const std::string avant = LireFichierEntier(fichier);
        {
            TenueFichier tenue(fichier, c.partage);
            ProgrammeVocabox programme;
            Fenetre vue = Fenetre::MotDePasse;
            HWND fenetre = programme.Attendre({Fenetre::MotDePasse, Fenetre::Principal}, &vue);
            ASSERT_NE(fenetre, nullptr) << "neither the password dialog nor the main dialog showed";
            if (vue == Fenetre::Principal) {
                ADD_FAILURE() << "the main dialog opened with no password asked";
            } else {
                FixerTexteDAilleurs(GetDlgItem(fenetre, IDC_MOT_DE_PASSE), "Secret");
                CliquerDAilleurs(fenetre, IDOK);
                fenetre = programme.Attendre({Fenetre::Message, Fenetre::Principal}, &vue);
                ASSERT_NE(fenetre, nullptr) << "neither a message nor the main dialog showed";
                if (c.ouvre) {
                    EXPECT_EQ(vue, Fenetre::Principal) << TexteMessage(fenetre);
                } else {
                    ASSERT_EQ(vue, Fenetre::Message) << "the main dialog opened";
                    EXPECT_EQ(TexteMessage(fenetre), "Mot de passe invalide.");
                }
            }
            CliquerDAilleurs(fenetre, IDOK);  // "&Quitter" or the message's OK
            EXPECT_EQ(programme.Fin(), 0);
        }
        EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(fichier), avant);
    }
}

}  // namespace
