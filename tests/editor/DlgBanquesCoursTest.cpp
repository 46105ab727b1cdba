// The main dialog, run modally over a models directory made with the course-model code.
#include "editor/DlgBanquesCours.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/ModeleCours.h"
#include "editor/Ressources.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/PiloteDialogue.h"
#include "tests/editor/ProgrammeEssai.h"

namespace {

using essai_editeur::InstallationEssai;
using essai_editeur::ListeDlm;
using Mots = std::vector<std::string>;

// Each test writes models and word lists into a temporary installation, queues its steps and opens
// the dialog through Ouvrir. The steps run while DoModal blocks, so the last one has to close the
// dialog or the test never gets past that call.
class BanquesCours : public InstallationEssai {
protected:
    // Hides the base class's Banque, which gives a path without its extension; the call below must
    // therefore be qualified. A name such as "sous\\liste" needs its subdirectory created first.
    void Banque(const std::string& nom, const Mots& mots)
    {
        EcrireFichierEntier(InstallationEssai::Banque(nom) + ".dlm", ListeDlm(mots));
    }

    HWND Liste() const { return GetDlgItem(m_dlg, IDC_LISTE_BANQUES); }
    HWND Modifier() const { return GetDlgItem(m_dlg, IDC_MODIFIER); }

    // Queues a first step that stores the dialog's handle in m_dlg, then the caller's steps, and
    // returns what DoModal gave. A test may call it several times, since m_dlg is looked up afresh
    // at each opening.
    INT_PTR Ouvrir(std::vector<std::function<void()>> etapes)
    {
        m_pilote.Etape([this] {
            m_dlg = PiloteDialogue::Dialogue(IDC_LISTE_BANQUES);
            // A failed ASSERT in a lambda leaves only that lambda: the steps already queued are
            // not withdrawn by it.
            ASSERT_NE(m_dlg, nullptr);
        });
        for (auto& e : etapes)
            m_pilote.Etape(e);
        CDlgBanquesCours dialogue(nullptr);
        const INT_PTR r = m_pilote.Executer([&] { return dialogue.DoModal(); });
        // Catches a dialog that closed before the last step ran, whose remaining checks would
        // otherwise be skipped in silence.
        EXPECT_TRUE(m_pilote.EtapesFinies());
        return r;
    }

    // A click on a line, as the mouse gives it.
    void CliquerLigne(int index, bool double_ = false)
    {
        // LB_GETITEMRECT answers in the list's client coordinates, which are also those of the
        // mouse messages, so the middle of the rectangle needs no conversion.
        RECT r;
        SendMessageA(Liste(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        // Posted, not sent: the clicks are handled once the current step has returned to the
        // message loop, so their effect can only be checked in a later step.
        PostMessageA(Liste(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageA(Liste(), WM_LBUTTONUP, 0, point);
        // Windows reports the second press of a double click as WM_LBUTTONDBLCLK in place of a
        // second WM_LBUTTONDOWN, giving down, up, double click, up.
        if (double_) {
            PostMessageA(Liste(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
            PostMessageA(Liste(), WM_LBUTTONUP, 0, point);
        }
    }

    PiloteDialogue m_pilote;
    HWND m_dlg = nullptr;
};

// Six models give only three lines, because those with a missing list, no list name or unreadable
// contents are left out. The standard line is sorted among the others, not added at the end.
TEST_F(BanquesCours, LignesTrieesAutourDuStandard)
{
    Modele("a.dms", "Anglais", "anglais");
    Modele("b.dms", "Primaire", "ECOLE");
    Modele("c.dms", "Avant", "Dlbm0");
    Modele("d.dms", "Sans liste", "manque");  // its .dlm is missing
    Modele("e.dms", "Sans banque", "");
    EcrireFichierEntier(Modeles() + "\\f.dms", "");  // cannot be loaded
    Banque("anglais", {"cat"});
    Banque("ECOLE", {"maison"});
    Banque("Dlbm0", {"un"});
    const INT_PTR r = Ouvrir({[this] {
        // The order ignores case: Dlbm0, dlbm1, ECOLE. A comparison by character code would put
        // Dlbm0 and ECOLE before anglais.
        EXPECT_EQ(Lignes(Liste()),
                  (Mots{"anglais[Anglais]", "Dlbm0[Avant]", "dlbm1[Standard]", "ECOLE[Primaire]"}));
        EXPECT_FALSE(IsWindowEnabled(Modifier()));
        EXPECT_EQ(SendMessageA(m_dlg, WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_VOCABOX))));
        Touche(Liste(), VK_ESCAPE);
    }});
    EXPECT_EQ(r, IDCANCEL);
}

// A word list is found as a file search finds it: in another case, through a wildcard, in a
// subdirectory; the lines are the same however the dialog looks for the lists.
TEST_F(BanquesCours, ListesTrouveesCommeParUneRecherche)
{
    Modele("a.dms", "Anglais", "anglais");
    Modele("b.dms", "Majuscules", "ANGLAIS");
    Modele("c.dms", "Joker", "ang*");
    Modele("d.dms", "Sous-dossier", "sous\\liste");
    Modele("e.dms", "Absente", "manque");
    Modele("f.dms", "Joker sans liste", "zz?");
    // Must come before the list "sous\\liste" is written, as creating a file does not create its
    // directory.
    CreateDirectoryA(InstallationEssai::Banque("sous").c_str(), nullptr);
    Banque("anglais", {"cat"});
    Banque("sous\\liste", {"un"});
    // A file with the right base name but another extension must not count as the word list of
    // "Absente".
    EcrireFichierEntier(InstallationEssai::Banque("manque") + ".txt", "");
    Ouvrir({[this] {
        Mots lignes = Lignes(Liste());
        // Sorted again by character code so that the check bears on which lines are present and
        // not on their order: capitals come first, and '*' comes before 'l'.
        std::sort(lignes.begin(), lignes.end());
        EXPECT_EQ(lignes, (Mots{"ANGLAIS[Majuscules]", "ang*[Joker]", "anglais[Anglais]", "dlbm1[Standard]",
                                "sous\\liste[Sous-dossier]"}));
        Cliquer(m_dlg, IDOK);
    }});
}

// The standard line depends on the models directory holding at least one file: here it is first
// empty, then removed, and the list stays empty both times.
TEST_F(BanquesCours, DossierDeModelesVideOuAbsentSansLigneStandard)
{
    const INT_PTR fermeture = Ouvrir({[this] {
        EXPECT_TRUE(Lignes(Liste()).empty());
        PostMessageA(m_dlg, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
    }});
    EXPECT_EQ(fermeture, IDCANCEL);
    // RemoveDirectoryA succeeds only on an empty directory, so no model may be written earlier in
    // this test.
    RemoveDirectoryA(Modeles().c_str());
    const INT_PTR r = Ouvrir({[this] {
        EXPECT_TRUE(Lignes(Liste()).empty());
        Cliquer(m_dlg, IDOK);  // "&Quitter"
    }});
    EXPECT_EQ(r, IDOK);
}

TEST_F(BanquesCours, UnModeleIllisibleDonneQuandMemeLaLigneStandard)
{
    // One file is enough for the standard line, even an empty one that gives no line of its own.
    EcrireFichierEntier(Modeles() + "\\f.dms", "");
    Ouvrir({[this] {
        EXPECT_EQ(Lignes(Liste()), (Mots{"dlbm1[Standard]"}));
        Cliquer(m_dlg, IDOK);
    }});
}

TEST_F(BanquesCours, DoubleClicOuvreLaBanqueEtReselectionneLaLigne)
{
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais", {"cat", "dog"});
    Banque("dlbm1", {"un"});
    Ouvrir({
        [this] {
            // No selection: a double click opens nothing.
            SendMessageA(m_dlg, WM_COMMAND, MAKEWPARAM(IDC_LISTE_BANQUES, LBN_DBLCLK), reinterpret_cast<LPARAM>(Liste()));
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_LISTE_MOTS), nullptr);
            CliquerLigne(1);
        },
        [this] {
            EXPECT_EQ(SendMessageA(Liste(), LB_GETCURSEL, 0, 0), 1);
            EXPECT_TRUE(IsWindowEnabled(Modifier()));
            CliquerLigne(0, true);
        },
        [this] {
            HWND banque = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(banque, nullptr);
            EXPECT_EQ(TexteDe(GetDlgItem(banque, IDC_NOM_BANQUE)), "anglais");
            EXPECT_EQ(Lignes(GetDlgItem(banque, IDC_LISTE_MOTS)), (Mots{"cat", "dog"}));
            // For an owned popup window GetParent returns the owner, so this checks that the bank
            // dialog belongs to the main one.
            EXPECT_EQ(GetParent(banque), m_dlg);
            Cliquer(banque, IDC_FERMER);
        },
        [this] {
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_LISTE_MOTS), nullptr);
            // The selection is back on the line that was opened, after the word-bank dialog has
            // closed.
            EXPECT_EQ(SendMessageA(Liste(), LB_GETCURSEL, 0, 0), 0);
            SendMessageA(Liste(), LB_SETCURSEL, 1, 0);  // "dlbm1[Standard]"
            Cliquer(m_dlg, IDC_MODIFIER);
        },
        [this] {
            HWND banque = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(banque, nullptr);
            EXPECT_EQ(TexteDe(GetDlgItem(banque, IDC_NOM_BANQUE)), "dlbm1");
            EXPECT_EQ(Lignes(GetDlgItem(banque, IDC_LISTE_MOTS)), (Mots{"un"}));
            // Closes through the system menu this time, where the first bank used its button; the
            // selection must be restored either way.
            PostMessageA(banque, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
        [this] {
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_LISTE_MOTS), nullptr);
            EXPECT_EQ(SendMessageA(Liste(), LB_GETCURSEL, 0, 0), 1);
            Cliquer(m_dlg, IDOK);
        },
    });
    EXPECT_TRUE(m_pilote.Boites().empty());
}

// After the word-bank dialog closes the models are read again: a model written meanwhile is
// listed, the line at the same index is selected again and the scroll bar follows the new list.
TEST_F(BanquesCours, ListeRelueApresLaFermetureDeLaBanque)
{
    Banque("anglais", {"cat"});
    Banque("dlbm1", {"un"});
    // Thirty models share one word list, which gives 31 lines with the standard one. Counting from
    // 100 keeps the numbers at three digits, so text order is numeric order; "Cours 10" would sort
    // before "Cours 2".
    for (int i = 0; i < 30; ++i)
        Modele("m" + std::to_string(i) + ".dms", "Cours " + std::to_string(100 + i), "anglais");
    // Returns the highest scroll position of the list, which is its line count less one: 30 for 31
    // lines, 50 for 51.
    auto etendue = [this] {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE;
        GetScrollInfo(Liste(), SB_VERT, &info);
        return info.nMax;
    };
    // Capturing by reference, etendue included, holds because Ouvrir returns only after the dialog
    // has closed, while these locals still exist.
    Ouvrir({
        [&] {
            ASSERT_EQ(SendMessageA(Liste(), LB_GETCOUNT, 0, 0), 31);
            EXPECT_EQ(etendue(), 30);
            SendMessageA(Liste(), LB_SETCURSEL, 5, 0);
            Cliquer(m_dlg, IDC_MODIFIER);
        },
        [&] {
            HWND banque = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(banque, nullptr);
            // Written while the word-bank dialog is open, so the main list can only show them by
            // reading the directory again.
            for (int i = 0; i < 20; ++i)
                Modele("n" + std::to_string(i) + ".dms", "Autre " + std::to_string(100 + i), "anglais");
            Cliquer(banque, IDC_FERMER);
        },
        [&] {
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_LISTE_MOTS), nullptr);
            const Mots lignes = Lignes(Liste());
            ASSERT_EQ(lignes.size(), 51u);
            EXPECT_EQ(lignes[0], "anglais[Autre 100]");
            EXPECT_EQ(lignes[20], "anglais[Cours 100]");
            EXPECT_EQ(lignes[50], "dlbm1[Standard]");
            EXPECT_EQ(SendMessageA(Liste(), LB_GETCURSEL, 0, 0), 5);
            EXPECT_EQ(etendue(), 50);
            Cliquer(m_dlg, IDOK);
        },
    });
    EXPECT_TRUE(m_pilote.Boites().empty());
}

TEST_F(BanquesCours, LeFocusRegleLeBoutonModifierSurLaSelection)
{
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais", {"cat"});
    Ouvrir({[this] {
        // A selection made without notification: only the focus brings the button up to date.
        SendMessageA(Liste(), LB_SETCURSEL, 1, 0);
        EXPECT_FALSE(IsWindowEnabled(Modifier()));
        SendMessageA(m_dlg, WM_SETFOCUS, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(Modifier()));
        // An index of -1 clears the selection, so the next focus message has to disable the button
        // again.
        SendMessageA(Liste(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SendMessageA(m_dlg, WM_SETFOCUS, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(Modifier()));
        // The icon shown while the minimised window is dragged.
        EXPECT_EQ(SendMessageA(m_dlg, WM_QUERYDRAGICON, 0, 0),
                  reinterpret_cast<LRESULT>(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_VOCABOX))));
        Cliquer(m_dlg, IDOK);
    }});
}

TEST_F(BanquesCours, BanqueDisparueNOuvreRien)
{
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais", {"cat"});
    Ouvrir({
        [this] {
            EXPECT_EQ(Lignes(Liste()).size(), 2u);
            // Deleted once the list is filled, so the line remains while its word list no longer
            // exists.
            DeleteFileA((InstallationEssai::Banque("anglais") + ".dlm").c_str());
            SendMessageA(Liste(), LB_SETCURSEL, 0, 0);
            Cliquer(m_dlg, IDC_MODIFIER);
        },
        [this] {
            EXPECT_EQ(PiloteDialogue::Dialogue(IDC_LISTE_MOTS), nullptr);
            // The count tells the two cases apart: reading the models again would drop the line
            // whose list is gone and leave only the standard one.
            EXPECT_EQ(Lignes(Liste()).size(), 2u);  // not filled again
            EXPECT_EQ(SendMessageA(Liste(), LB_GETCURSEL, 0, 0), 0);
            Cliquer(m_dlg, IDOK);
        },
    });
}

TEST_F(BanquesCours, AideParLeDialogueDeBanqueSansFenetre)
{
    std::vector<std::pair<HWND, ULONG_PTR>> appels;
    std::string fichier;
    // Replaces the help call with a recorder that keeps the window, the data and the file path. It
    // answers TRUE, as a successful call would.
    DemandeurAide ancien = FixerDemandeurAide([&](HWND f, const std::string& chemin, UINT, ULONG_PTR d) {
        appels.push_back({f, d});
        fichier = chemin;
        return TRUE;
    });
    Ouvrir({
        [this] { EnvoyerF1(m_dlg); },
        [this] { Cliquer(m_dlg, IDOK); },
    });
    // Put back before the first ASSERT, which would leave the test at once on failure; the
    // recorder refers to locals that die with the test.
    FixerDemandeurAide(ancien);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].first, nullptr);
    EXPECT_EQ(appels[0].second, 7301u);
    EXPECT_EQ(fichier, m_dossier.Fichier("Dlune.hlp"));
}

// The current user's text value of the product's key.
std::string TexteDuProduit(const std::string& nom)
{
    // An absent value, one of another type or one too long for the buffer all give "", so a caller
    // cannot tell them from an empty text. RegGetValueA ends the text with a null itself.
    char tampon[1024] = "";
    DWORD taille = sizeof tampon;
    if (RegGetValueA(HKEY_CURRENT_USER, essai_editeur::CheminProduit, nom.c_str(), RRF_RT_REG_SZ, nullptr, tampon,
                     &taille) != ERROR_SUCCESS)
        return "";
    return tampon;
}

// A settings file that deletes the product's key and makes it again, run by the system's registry
// editor when the dialog opens: the list shows the banks of the folders that the file names, and
// the standard line, whether the user's paths are protected (the file names the same folders) or
// not (it names others).
TEST_F(BanquesCours, UnFichierDeReglagesQuiRecreeLaCleLaisseLaListeEntiere)
{
    // A second pair of folders with different contents, so the lines displayed reveal which
    // folders the dialog read.
    RepertoireTemporaire autre;
    for (const char* d : {"Modeles", "Banques"})
        CreateDirectoryA(autre.Fichier(d).c_str(), nullptr);
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais", {"cat"});
    {
        // Built with the model class directly, since this model has to go into the other folder
        // and not into the installation's own.
        CModeleCours m;
        m.FixerTitre("Histoire");
        m.FixerNomBanqueMots("histoire");
        ASSERT_TRUE(m.Sauvegarder(autre.Fichier("Modeles") + "\\h.dms"));
        EcrireFichierEntier(autre.Fichier("Banques") + "\\histoire.dlm", ListeDlm({"roi"}));
    }
    struct Cas {
        bool outilEnseignant;  // the user's paths are protected
        std::string modeles, banques;
        Mots lignes;
    };
    // The standard line moves with the sort: after "anglais" in the first case, before "histoire"
    // in the second.
    const Cas cas[] = {
        {true, Modeles(), Banques(), {"anglais[Anglais]", "dlbm1[Standard]"}},
        {false, autre.Fichier("Modeles"), autre.Fichier("Banques"), {"dlbm1[Standard]", "histoire[Histoire]"}},
    };
    const std::string fichier = m_dossier.Fichier("reglages.reg");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.outilEnseignant);
        const std::string cle = "HKEY_CURRENT_USER\\SOFTWARE\\ABV\\Dactylune Cadet\\3.0";
        // "[-key]" deletes the key with its values, so whatever must survive the import has to be
        // written again below it. The file therefore also names its own path, which the second
        // opening needs to find it.
        EcrireFichierEntier(fichier, "REGEDIT4\r\n\r\n[-" + cle + "]\r\n\r\n[" + cle + "]\r\n"
                                     "\"RepModeles\"=\"" + registre_essai::EchappeReg(c.modeles) + "\"\r\n"
                                     "\"RepBanqueMots\"=\"" + registre_essai::EchappeReg(c.banques) + "\"\r\n"
                                     "\"BanqueMots\"=\"" + registre_essai::EchappeReg(Standard()) + "\"\r\n"
                                     "\"RepUsagers\"=\"" + registre_essai::EchappeReg(Usagers()) + "\"\r\n"
                                     "\"CheminAccesFichierRegistres\"=\"" + registre_essai::EchappeReg(fichier) + "\"\r\n\r\n");
        // Set before opening, since this value is how the dialog learns which file to import.
        essai_editeur::EcrireTexte("CheminAccesFichierRegistres", fichier);
        {
            HKEY h;
            ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, essai_editeur::CheminProduit, 0, nullptr, 0, KEY_ALL_ACCESS,
                                      nullptr, &h, nullptr),
                      ERROR_SUCCESS);
            // Written in both cases, 0 as well as 1, so that the second case does not depend on
            // what the first left in the registry.
            const DWORD outil = c.outilEnseignant ? 1 : 0;
            RegSetValueExA(h, "OutilEnseignantDisponible", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&outil),
                           sizeof outil);
            RegCloseKey(h);
        }
        // Twice: the import runs at every start.
        for (int fois = 0; fois < 2; ++fois)
            Ouvrir({[&] {
                EXPECT_EQ(Lignes(Liste()), c.lignes) << fois;
                Cliquer(m_dlg, IDOK);
            }});
        // In the second case this path differs from the installation's own models folder, so it
        // also shows that the import really took place.
        EXPECT_EQ(TexteDuProduit("RepModeles"), c.modeles);
    }
    EXPECT_TRUE(m_pilote.Boites().empty());
}

// The real program, started twice with a settings file that deletes the product's key and makes
// it again with the same folders: the main list shows the banks and the standard line each time.
TEST_F(BanquesCours, LeProgrammeListeLesBanquesApresUnFichierQuiRecreeLaCle)
{
    using namespace essai_programme;
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais", {"cat"});
    const std::string fichier = m_dossier.Fichier("reglages.reg");
    const std::string cle = "HKEY_CURRENT_USER\\SOFTWARE\\ABV\\Dactylune Cadet\\3.0";
    // Unlike the file of the previous test, this one does not name its own path, so importing it
    // removes CheminAccesFichierRegistres along with the key.
    EcrireFichierEntier(fichier, "REGEDIT4\r\n\r\n[-" + cle + "]\r\n\r\n[" + cle + "]\r\n"
                                 "\"RepModeles\"=\"" + registre_essai::EchappeReg(Modeles()) + "\"\r\n"
                                 "\"RepBanqueMots\"=\"" + registre_essai::EchappeReg(Banques()) + "\"\r\n"
                                 "\"BanqueMots\"=\"" + registre_essai::EchappeReg(Standard()) + "\"\r\n"
                                 "\"RepUsagers\"=\"" + registre_essai::EchappeReg(Usagers()) + "\"\r\n\r\n");
    essai_editeur::EcrireTexte("CheminAccesFichierRegistres", fichier);
    for (int fois = 0; fois < 2; ++fois) {
        // Declared inside the loop so that each pass starts a new process. Its windows belong to
        // that process, hence the separate helpers for reading the list and clicking.
        ProgrammeVocabox programme;
        HWND dlg = programme.Attendre(Fenetre::Principal);
        ASSERT_NE(dlg, nullptr) << "the main dialog did not show";
        EXPECT_EQ(LignesDAilleurs(GetDlgItem(dlg, IDC_LISTE_BANQUES)), (Mots{"anglais[Anglais]", "dlbm1[Standard]"}))
            << fois;
        CliquerDAilleurs(dlg, IDOK);
        // The program must have ended normally before the next pass starts it again on the same
        // registry key.
        EXPECT_EQ(programme.Fin(), 0);
    }
    // As the file does not restore this value, finding it here means the program wrote it back
    // after the import; without it the second start would have had no file to import.
    EXPECT_EQ(TexteDuProduit("CheminAccesFichierRegistres"), fichier);
}

}  // namespace
