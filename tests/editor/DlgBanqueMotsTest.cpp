// The word-bank dialog, run modally and driven as a teacher drives it.
#include "editor/DlgBanqueMots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "editor/BanqueMots.h"
#include "editor/EnregistrementBanque.h"
#include "editor/LectureListeMots.h"
#include "editor/Ressources.h"
#include "editor/SauvegardeListe.h"
#include "settings/Utilitaires.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/PiloteDialogue.h"
#include "tests/editor/ProgrammeEssai.h"
#include "tests/common/AllocationsEssai.h"
#include "tests/common/PremiereDifference.h"

namespace {

using difference_essai::MemesLignes;
using difference_essai::MemesOctets;
using essai_editeur::InstallationEssai;
using essai_editeur::ListeDlm;
using essai_editeur::Message132;
using essai_editeur::Question131;
using Mots = std::vector<std::string>;

const char Legende[] = "Dactylune - Banque de mots";

class BanqueMots : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        EcrireFichierEntier(Standard() + ".dlm", ListeDlm({"chat", "Arbre", "zoo"}));
        EcrireFichierEntier(Banque("anglais") + ".dlm", ListeDlm({"Bal", "\xE9t\xE9"}));
        EcrireFichierEntier(Banque("anglais") + ".dal", "ancien alphabet");
        EcrireFichierEntier(Banque("anglais") + ".dim", "ancien index");
    }

    // The dialog's handles, found by the first step.
    HWND D() const { return m_dlg; }
    HWND Liste() const { return GetDlgItem(m_dlg, IDC_LISTE_MOTS); }
    HWND Saisie() const { return GetDlgItem(m_dlg, IDC_SAISIE_MOT); }

    // Runs the dialog on the bank; the steps given are run after it opened, each failure naming
    // its step (1 for the first).
    void Ouvrir(const std::string& nom, std::vector<std::function<void()>> etapes)
    {
        CDlgBanqueMots dialogue(nullptr, nom);
        Executer(dialogue, std::move(etapes));
    }
    void Executer(CDlgBanqueMots& dialogue, std::vector<std::function<void()>> etapes)
    {
        m_pilote.Etape([this] {
            m_dlg = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(m_dlg, nullptr);
        });
        for (size_t i = 0; i < etapes.size(); ++i)
            m_pilote.Etape([this, e = etapes[i], i] {
                SCOPED_TRACE("step " + std::to_string(i + 1));
                if (IsWindow(m_dlg))
                    e();
            });
        const INT_PTR r = m_pilote.Executer([&] { return dialogue.DoModal(); });
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(m_pilote.EtapesFinies()) << "the dialog closed before its last step";
    }

    void Ecrire(const std::string& texte) { SetWindowTextA(Saisie(), texte.c_str()); }
    void Choisir(std::initializer_list<int> lignes)
    {
        SendMessageA(Liste(), LB_SETSEL, FALSE, -1);
        for (int i : lignes)
            SendMessageA(Liste(), LB_SETSEL, TRUE, i);
    }
    void Fermer() { Cliquer(D(), IDC_FERMER); }

    void VerifierBoite(size_t i, const std::string& texte, UINT type)
    {
        ASSERT_GT(m_pilote.Boites().size(), i);
        const BoiteAffichee& b = m_pilote.Boites()[i];
        EXPECT_EQ(b.texte, texte);
        EXPECT_EQ(b.legende, Legende);
        EXPECT_EQ(b.type, type);
        EXPECT_NE(b.proprietaire, nullptr);
    }

    PiloteDialogue m_pilote;
    HWND m_dlg = nullptr;
};

TEST_F(BanqueMots, OuvertureSauvegardeLaListeStandardUneFois)
{
    Ouvrir("anglais", {[this] {
               EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"}));
               EXPECT_EQ(TexteDe(GetDlgItem(D(), IDC_NOM_BANQUE)), "anglais");
               EXPECT_EQ(GetFocus(), Liste());
               Fermer();
           }});
    EXPECT_TRUE(m_pilote.Boites().empty());  // nothing changed: no question
    EXPECT_EQ(LireFichierEntier(Standard() + ".dbk"), ListeDlm({"chat", "Arbre", "zoo"}));

    EcrireFichierEntier(Standard() + ".dlm", ListeDlm({"autre"}));
    Ouvrir("", {[this] {
               EXPECT_EQ(Lignes(Liste()), (Mots{"autre"}));
               EXPECT_EQ(TexteDe(GetDlgItem(D(), IDC_NOM_BANQUE)), "");
               Fermer();
           }});
    EXPECT_EQ(LireFichierEntier(Standard() + ".dbk"), ListeDlm({"chat", "Arbre", "zoo"}));
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
}

// A backup copy of the standard list that falls short when the dialog opens (a full disk) leaves
// no backup: "Récupérer la liste originale" then changes nothing, and the next opening makes the
// backup whole.
TEST_F(BanqueMots, SauvegardeCoupeeALOuvertureRefaiteALOuvertureSuivante)
{
    struct CopieCoupee : COperationsSauvegarde {
        bool Copier(const std::string& source, const std::string& cible) override
        {
            COperationsSauvegarde::Copier(source, cible);
            EcrireFichierEntier(cible, LireFichierEntier(cible).substr(0, 8));
            return true;
        }
    } coupee;
    const std::string standard = ListeDlm({"chat", "Arbre", "zoo"});
    COperationsSauvegarde* ancien = FixerOperationsSauvegarde(&coupee);
    m_pilote.Repondre(IDNO);  // 131
    Ouvrir("anglais", {
        [this] { Cliquer(D(), IDC_RECUPERER); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"}));
            Fermer();
        },
    });
    FixerOperationsSauvegarde(ancien);
    EXPECT_FALSE(FichierExiste(Standard() + ".dbk"));
    EXPECT_FALSE(FichierExiste(Standard() + ".dbk.tmp"));

    m_pilote.Repondre(IDNO);  // 131
    Ouvrir("anglais", {
        [this] { Cliquer(D(), IDC_RECUPERER); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"Arbre", "chat", "zoo"}));
            Fermer();
        },
    });
    EXPECT_EQ(LireFichierEntier(Standard() + ".dbk"), standard);
    EXPECT_EQ(m_pilote.Boites().size(), 2u);
}

TEST_F(BanqueMots, ListeTrieeSansEgardALaCasseAvecLignesVides)
{
    EcrireFichierEntier(Banque("b") + ".dlm", "zebre\r\n\r\nArbre\nchat");
    Ouvrir("b", {[this] {
               EXPECT_EQ(Lignes(Liste()), (Mots{"", "Arbre", "chat", "zebre"}));
               Fermer();
           }});
}

TEST_F(BanqueMots, InsererEntreeEtEchapNeFermentJamais)
{
    m_pilote.Repondre(IDOK);   // 130
    m_pilote.Repondre(IDNO);   // 131
    Ouvrir("anglais", {
        [this] { Ecrire("bal"); Touche(Saisie(), VK_RETURN); },  // Enter in the field inserts
        [this] {
            // A second line, beside the one that differs in case; the new one is selected.
            const Mots lignes = Lignes(Liste());
            ASSERT_EQ(lignes.size(), 3u);
            EXPECT_EQ(lignes[2], "\xE9t\xE9");
            EXPECT_EQ(EnMajuscules(lignes[0]) + EnMajuscules(lignes[1]), "BALBAL");
            EXPECT_NE(lignes[0], lignes[1]);
            const std::vector<int> choisis = Selection(Liste());
            ASSERT_EQ(choisis.size(), 1u);
            EXPECT_EQ(lignes[static_cast<size_t>(choisis[0])], "bal");
            EXPECT_EQ(TexteDe(Saisie()), "");
            EXPECT_EQ(GetFocus(), Liste());
            Ecrire("Bal");
            Cliquer(D(), IDC_INSERER);  // exactly equal: nothing
        },
        [this] {
            EXPECT_EQ(Lignes(Liste()).size(), 3u);
            Ecrire(" tabou");
            Cliquer(D(), IDC_INSERER);
        },
        [this] {
            VerifierBoite(0, "Il ne doit pas y avoir d'espace dans un mot !", MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(TexteDe(Saisie()), "");
            EXPECT_EQ(Lignes(Liste()).size(), 3u);
            Ecrire("a\tb");  // a tab is no space
            Cliquer(D(), IDC_INSERER);
        },
        [this] {
            EXPECT_EQ(Lignes(Liste()).size(), 4u);
            Ecrire("brouillon");
            Touche(Saisie(), VK_ESCAPE);  // Escape in the field empties it
        },
        [this] {
            EXPECT_EQ(TexteDe(Saisie()), "");
            EXPECT_EQ(GetFocus(), Liste());
            Choisir({0, 1});
            Touche(Liste(), VK_ESCAPE);  // Escape in the list clears the selection
        },
        [this] {
            EXPECT_TRUE(Selection(Liste()).empty());
            Touche(Liste(), VK_RETURN);  // Enter in the list without selection: nothing
        },
        [this] {
            EXPECT_TRUE(IsWindowVisible(D()));
            PostMessageA(D(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
        },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 2u);
    VerifierBoite(1, Question131, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Bal", "\xE9t\xE9"}));
}

TEST_F(BanqueMots, SupprimerTroisLignesAvecLaToucheSuppr)
{
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"a", "b", "c", "d", "e"}));
    m_pilote.Repondre(IDNO);   // 129, refused
    m_pilote.Repondre(IDYES);  // 129
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDNO);   // 131
    Ouvrir("b", {
        [this] { Choisir({0, 2, 4}); Touche(Liste(), VK_DELETE); },
        [this] {
            VerifierBoite(0, "Voulez-vous supprimer les mots s\xE9lectionn\xE9s ?", MB_YESNO | MB_ICONQUESTION);
            EXPECT_EQ(Lignes(Liste()).size(), 5u);
            Touche(Liste(), VK_DELETE);
        },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"b", "d"}));
            Choisir({1});
            Cliquer(D(), IDC_SUPPRIMER);
        },
        [this] {
            VerifierBoite(2, "Voulez-vous supprimer le mot s\xE9lectionn\xE9 ?", MB_YESNO | MB_ICONQUESTION);
            EXPECT_EQ(Lignes(Liste()), (Mots{"b"}));
            Choisir({});
            Touche(Liste(), VK_DELETE);  // nothing selected: no question
        },
        [this] { Fermer(); },
    });
    EXPECT_EQ(m_pilote.Boites().size(), 4u);
    VerifierBoite(3, Question131, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(BanqueMots, EditerParDoubleClicEtParEntree)
{
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"alpha", "beta", "gamma"}));
    Ouvrir("b", {
        [this] {
            Choisir({1});
            RECT r;
            SendMessageA(Liste(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
            const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            PostMessageA(Liste(), WM_LBUTTONDOWN, MK_LBUTTON, point);
            PostMessageA(Liste(), WM_LBUTTONUP, 0, point);
            PostMessageA(Liste(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
            PostMessageA(Liste(), WM_LBUTTONUP, 0, point);
        },
        [this] {
            EXPECT_EQ(TexteDe(Saisie()), "beta");
            EXPECT_EQ(GetFocus(), Saisie());
            EXPECT_EQ(Lignes(Liste()).size(), 3u);  // the line stays
            Choisir({2, 0});
            Touche(Liste(), VK_RETURN);
        },
        [this] {
            EXPECT_EQ(TexteDe(Saisie()), "alpha");  // the first selected line
            EXPECT_EQ(Selection(Liste()), (std::vector<int>{0}));
            EXPECT_EQ(GetFocus(), Saisie());
            Fermer();
        },
    });
    EXPECT_TRUE(m_pilote.Boites().empty());  // editing alone changes nothing
}

TEST_F(BanqueMots, RecupererSansSauvegardeDemandeQuandMeme131)
{
    DeleteFileA((Standard() + ".dlm").c_str());  // no standard list: no backup either
    m_pilote.Repondre(IDNO);
    Ouvrir("anglais", {
        [this] { Cliquer(D(), IDC_RECUPERER); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"}));
            Fermer();
        },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 1u);
    VerifierBoite(0, Question131, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
}

TEST_F(BanqueMots, RecupererChargeLaSauvegardeDansLaBanqueDuCours)
{
    m_pilote.Repondre(IDYES);
    Ouvrir("anglais", {
        [this] { Cliquer(D(), IDC_RECUPERER); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"Arbre", "chat", "zoo"}));
            EXPECT_EQ(GetFocus(), Liste());
            Fermer();
        },
    });
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Arbre", "chat", "zoo"}));
}

TEST_F(BanqueMots, EnregistrerLesTroisFichiersOctetPourOctet)
{
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"zz"}));
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDYES);  // 131
    Ouvrir("b", {
        [this] { Ecrire("\xE9t\xE9"); Touche(Saisie(), VK_RETURN); },
        [this] { Ecrire("Bal"); Touche(Saisie(), VK_RETURN); },
        [this] { Choisir({2}); Touche(Liste(), VK_DELETE); },  // "zz"
        [this] { Fermer(); },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 2u);
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dlm"), B("\x42\x61\x6C\x0D\x0A\xE9\x74\xE9\x0D\x0A", 10));
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dal"), B("\x05\0\0\0\xE9\x42\x61\x6C\x74", 9));
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dim"), B("\x0E\x11", 2));
    EXPECT_FALSE(FichierExiste(Banque("b") + ".dlm.tmp"));
}

TEST_F(BanqueMots, UnMasqueParLigneDansLOrdreDeLaListe)
{
    // 9 letters: two bytes a mask; the empty line has an all-zero mask.
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"abc", "", "ihg", "Def"}));
    m_pilote.Repondre(IDYES);
    Ouvrir("b", {
        [this] { Ecrire("a"); Cliquer(D(), IDC_INSERER); },
        [this] { Fermer(); },
    });
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dlm"), ListeDlm({"", "a", "abc", "Def", "ihg"}));
    // Alphabet D a b c e f g h i: positions 1 to 9.
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dal"), B("\x09\0\0\0" "Dabcefghi", 13));
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dim"),
              B("\x00\x00" "\x02\x00" "\x0E\x00" "\x31\x00" "\xC0\x01", 10));
}

TEST_F(BanqueMots, ListeDeLignesVidesSignale132AvecLeDlmEtGardeLaBanque)
{
    EcrireFichierEntier(Banque("anglais") + ".dlm", ListeDlm({"", "", "x"}));
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDYES);  // 131
    m_pilote.Repondre(IDOK);   // 132
    Ouvrir("anglais", {
        [this] { Choisir({2}); Touche(Liste(), VK_DELETE); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"", ""}));
            Fermer();
        },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 3u);
    VerifierBoite(2, Message132(Banque("anglais") + ".dlm"), MB_OK | MB_ICONHAND);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"", "", "x"}));
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dim"), "ancien index");
}

TEST_F(BanqueMots, FichierImpossibleARemplacerLaisseLaBanqueEntiere)
{
    SetFileAttributesA((Banque("anglais") + ".dim").c_str(), FILE_ATTRIBUTE_READONLY);
    m_pilote.Repondre(IDYES);
    m_pilote.Repondre(IDOK);
    Ouvrir("anglais", {
        [this] { Ecrire("mer"); Cliquer(D(), IDC_INSERER); },
        [this] { PostMessageA(D(), WM_SYSCOMMAND, SC_CLOSE, 0); },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 2u);
    EXPECT_NE(m_pilote.Boites()[1].texte.find(Banque("anglais") + ".dim."), std::string::npos);
    SetFileAttributesA((Banque("anglais") + ".dim").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Bal", "\xE9t\xE9"}));
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dim"), "ancien index");
    EXPECT_FALSE(FichierExiste(Banque("anglais") + ".dlm.tmp"));
    EXPECT_FALSE(FichierExiste(Banque("anglais") + ".dal.tmp"));
}

TEST_F(BanqueMots, AideOuvreLeSujet7301DuFichierDuTuteur)
{
    struct Appel {
        HWND fenetre;
        std::string fichier;
        UINT commande;
        ULONG_PTR donnee;
    };
    std::vector<Appel> appels;
    DemandeurAide ancien = FixerDemandeurAide([&](HWND f, const std::string& fichier, UINT c, ULONG_PTR d) {
        appels.push_back({f, fichier, c, d});
        return TRUE;
    });
    HWND fenetre = nullptr;
    Ouvrir("anglais", {
        [&] { fenetre = D(); Cliquer(D(), IDC_AIDE); },
        [&] { EnvoyerF1(D()); },
        [this] { Fermer(); },
    });
    FixerDemandeurAide(ancien);
    ASSERT_EQ(appels.size(), 2u);
    for (const Appel& a : appels) {
        EXPECT_EQ(a.fenetre, fenetre);
        EXPECT_EQ(a.fichier, m_dossier.Fichier("Dlune.hlp"));
        EXPECT_EQ(a.commande, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(a.donnee, 7301u);
    }
}

}  // namespace

namespace {

const char Message130[] = "Il ne doit pas y avoir d'espace dans un mot !";

// A word holding a byte the word-list file cannot keep (a line end, or Ctrl-Z, which ends a
// file read in text mode) is refused like a space, typed or set in the field, new or edited.
TEST_F(BanqueMots, MotQueLaListeNePeutGarderRefuseComme130)
{
    const Mots refuses = {"mer\x1A", "\x1A", "a\x1A" "b", "a\rb", "a\nb", "a\r\nb", "mer\r", "\nmer"};
    for (size_t i = 0; i <= refuses.size(); ++i)
        m_pilote.Repondre(IDOK);  // 130, the edited word's last
    m_pilote.Repondre(IDYES);     // 131
    std::vector<std::function<void()>> etapes;
    for (size_t i = 0; i < refuses.size(); ++i) {
        etapes.push_back([this, mot = refuses[i]] {
            Ecrire(mot);
            EXPECT_EQ(TexteDe(Saisie()), mot);  // the field holds it as set
            Cliquer(D(), IDC_INSERER);
        });
        etapes.push_back([this, i, mot = refuses[i]] {
            VerifierBoite(i, Message130, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(TexteDe(Saisie()), "") << i;
            EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"})) << i;
        });
    }
    etapes.push_back([this] {
        // Edited: the word copied back into the field and changed there.
        Choisir({0});
        Cliquer(D(), IDC_EDITER);
    });
    etapes.push_back([this] {
        ASSERT_EQ(TexteDe(Saisie()), "Bal");
        Ecrire("Bal\x1A");
        Touche(Saisie(), VK_RETURN);
    });
    etapes.push_back([this] {
        ASSERT_EQ(m_pilote.Boites().size(), 9u);
        EXPECT_EQ(m_pilote.Boites()[8].texte, Message130);
        EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"}));
        // Tab and the other control characters stay accepted.
        Ecrire("a\tb\x01\x1B\x7F");
        Cliquer(D(), IDC_INSERER);
    });
    etapes.push_back([this] { Fermer(); });
    Ouvrir("anglais", etapes);
    ASSERT_EQ(m_pilote.Boites().size(), 10u);
    VerifierBoite(9, Question131, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"a\tb\x01\x1B\x7F", "Bal", "\xE9t\xE9"}));
}

}  // namespace

namespace {

// A word list that the dialog cannot show whole when it opens (held by another program, cut by
// its text reading at a Ctrl-Z or a NUL, too long to be shown) comes up empty and is reported
// with message 132; after a change and "Oui" it is reported again and the bank is never saved
// over, even once the other program has let the file go.
TEST_F(BanqueMots, ListeQuiNePeutEtreMontreeEntiereNEstJamaisRemplacee)
{
    const std::string liste = ListeDlm({"Bal", "\xE9t\xE9", "mer"});
    std::string tropDeLignes;
    for (int i = 0; i < 200001; ++i)
        tropDeLignes += "\r\n";
    const DWORD Libre = ~DWORD(0);
    struct Cas {
        const char* nom;
        const char* banque;  // "": the standard bank
        std::string contenu;
        DWORD partage;   // held by another program until the first step, sharing this; Libre: not held
        bool recuperer;  // the change: the standard list's backup, else one word
    };
    const Cas cas[] = {
        {"held, nothing shared", "anglais", liste, 0, false},
        {"held, write and delete shared", "anglais", liste, FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"the standard bank held", "", liste, 0, false},
        {"Ctrl-Z inside a word", "b", ListeDlm({"avant", "mi\x1Alieu", "apres"}), Libre, false},
        {"Ctrl-Z before a line end", "b", ListeDlm({"avant", "apres"}) + "\x1A\r\n", Libre, false},
        {"NUL inside a word", "b", ListeDlm({"avant"}) + B("mi\0lieu\r\n", 9) + ListeDlm({"apres"}), Libre, false},
        {"NUL as last byte", "b", ListeDlm({"avant", "apres"}) + B("\0", 1), Libre, false},
        // Line ends only, which today's list boxes sort in one by one at great cost: it opens at once.
        {"200,001 empty lines", "b", tropDeLignes, Libre, false},
        {"20 MB of LF", "b", std::string(20 * 1024 * 1024, '\n'), Libre, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string base = *c.banque ? Banque(c.banque) : Standard();
        EcrireFichierEntier(base + ".dlm", c.contenu);
        EcrireFichierEntier(base + ".dal", "ancien alphabet");
        EcrireFichierEntier(base + ".dim", "ancien index");
        HANDLE tenu = INVALID_HANDLE_VALUE;
        if (c.partage != Libre) {
            tenu = CreateFileA((base + ".dlm").c_str(), GENERIC_READ, c.partage, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
        }
        const size_t avant = m_pilote.Boites().size();
        m_pilote.Repondre(IDOK);   // 132 on opening
        m_pilote.Repondre(IDYES);  // 131
        m_pilote.Repondre(IDOK);   // 132 on saving
        Ouvrir(c.banque, {
            [&] {
                EXPECT_TRUE(Lignes(Liste()).empty());
                EXPECT_EQ(m_pilote.Boites().size(), avant + 1);
                VerifierBoite(avant, Message132(base + ".dlm"), MB_OK | MB_ICONHAND);
                if (tenu != INVALID_HANDLE_VALUE)
                    CloseHandle(tenu);  // the other program lets the file go
                tenu = INVALID_HANDLE_VALUE;
                if (c.recuperer) {
                    Cliquer(D(), IDC_RECUPERER);
                } else {
                    Ecrire("zoo");
                    Cliquer(D(), IDC_INSERER);
                }
            },
            [&] {
                EXPECT_EQ(Lignes(Liste()), c.recuperer ? (Mots{"Arbre", "chat", "zoo"}) : Mots{"zoo"});
                Fermer();
            },
        });
        if (tenu != INVALID_HANDLE_VALUE)
            CloseHandle(tenu);
        EXPECT_PRED_FORMAT2(MemesOctets, LireFichierEntier(base + ".dlm"), c.contenu);
        EXPECT_EQ(LireFichierEntier(base + ".dal"), "ancien alphabet");
        EXPECT_EQ(LireFichierEntier(base + ".dim"), "ancien index");
        // The next case's answers would not be its own.
        ASSERT_EQ(m_pilote.Boites().size(), avant + 3);
        VerifierBoite(avant + 1, Question131, MB_YESNO | MB_ICONQUESTION);
        VerifierBoite(avant + 2, Message132(base + ".dlm"), MB_OK | MB_ICONHAND);
    }
}

// A word list that ends with a lone Ctrl-Z, the old end-of-file mark, opens whole and is saved.
TEST_F(BanqueMots, ListeFinieParUnCtrlZSeulOuvreEntiere)
{
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"avant", "apres"}) + "\x1A");
    m_pilote.Repondre(IDYES);  // 131
    Ouvrir("b", {
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"apres", "avant"}));
            EXPECT_TRUE(m_pilote.Boites().empty());
            Ecrire("mer");
            Cliquer(D(), IDC_INSERER);
        },
        [this] { Fermer(); },
    });
    EXPECT_EQ(m_pilote.Boites().size(), 1u);
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dlm"), ListeDlm({"apres", "avant", "mer"}));
}

// A backup that its text reading would cut short is reported with its path when it is taken
// back, and the list stays as it was.
TEST_F(BanqueMots, SauvegardeQueLaLectureTexteCouperaitSignale132)
{
    Ouvrir("anglais", {[this] { Fermer(); }});  // makes the backup
    const std::string abimees[] = {
        ListeDlm({"Arbre", "ch\x1A" "at", "zoo"}),
        ListeDlm({"Arbre"}) + B("ch\0at\r\n", 7),
    };
    for (const std::string& contenu : abimees) {
        SCOPED_TRACE(contenu);
        EcrireFichierEntier(Standard() + ".dbk", contenu);
        PiloteDialogue pilote;
        pilote.Repondre(IDOK);   // 132
        pilote.Repondre(IDYES);  // 131
        HWND dlg = nullptr;
        pilote.Etape([&] {
            dlg = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(dlg, nullptr);
            Cliquer(dlg, IDC_RECUPERER);
        });
        pilote.Etape([&] {
            EXPECT_EQ(Lignes(GetDlgItem(dlg, IDC_LISTE_MOTS)), (Mots{"Bal", "\xE9t\xE9"}));
            Cliquer(dlg, IDC_FERMER);
        });
        CDlgBanqueMots dialogue(nullptr, "anglais");
        EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), 0);
        ASSERT_EQ(pilote.Boites().size(), 2u);
        EXPECT_EQ(pilote.Boites()[0].texte, Message132(Standard() + ".dbk"));
        EXPECT_EQ(pilote.Boites()[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
        EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Bal", "\xE9t\xE9"}));
        EXPECT_EQ(LireFichierEntier(Standard() + ".dbk"), contenu);
    }
}

// The real program on a bank whose list holds a Ctrl-Z inside: opening it reports the list with
// message 132, the word inserted is not saved over it (132 again after "Oui"), and its three
// files stay byte for byte.
TEST_F(BanqueMots, LeProgrammeNeRemplacePasUneListeQueLaLectureCouperait)
{
    using namespace essai_programme;
    Modele("a.dms", "Abimee", "abimee");
    const std::string liste = ListeDlm({"avant", "mi\x1Alieu", "apres"});
    EcrireFichierEntier(Banque("abimee") + ".dlm", liste);
    EcrireFichierEntier(Banque("abimee") + ".dal", "ancien alphabet");
    EcrireFichierEntier(Banque("abimee") + ".dim", "ancien index");

    ProgrammeVocabox programme;
    HWND principal = programme.Attendre(Fenetre::Principal);
    ASSERT_NE(principal, nullptr) << "the main dialog did not show";
    HWND banques = GetDlgItem(principal, IDC_LISTE_BANQUES);
    ASSERT_EQ(LignesDAilleurs(banques), (Mots{"abimee[Abimee]", "dlbm1[Standard]"}));
    SendMessageW(banques, LB_SETCURSEL, 0, 0);
    PostMessageA(principal, WM_COMMAND, MAKEWPARAM(IDC_LISTE_BANQUES, LBN_DBLCLK), reinterpret_cast<LPARAM>(banques));
    HWND boite = programme.Attendre(Fenetre::Message);
    ASSERT_NE(boite, nullptr) << "no message on opening";
    EXPECT_EQ(TexteMessage(boite), Message132(Banque("abimee") + ".dlm"));
    CliquerDAilleurs(boite, IDOK);
    HWND dlg = programme.Attendre(Fenetre::Banque);
    ASSERT_NE(dlg, nullptr) << "the bank did not open";
    EXPECT_TRUE(LignesDAilleurs(GetDlgItem(dlg, IDC_LISTE_MOTS)).empty());
    FixerTexteDAilleurs(GetDlgItem(dlg, IDC_SAISIE_MOT), "mer");
    CliquerDAilleurs(dlg, IDC_INSERER);
    CliquerDAilleurs(dlg, IDC_FERMER);
    boite = programme.Attendre(Fenetre::Message);
    ASSERT_NE(boite, nullptr) << "no question on closing";
    EXPECT_EQ(TexteMessage(boite), Question131);
    CliquerDAilleurs(boite, IDYES);
    for (int essai = 0; essai < 100 && programme.Trouver(Fenetre::Message) == boite; ++essai)
        Sleep(50);
    boite = programme.Attendre(Fenetre::Message);
    ASSERT_NE(boite, nullptr) << "no message on saving";
    EXPECT_EQ(TexteMessage(boite), Message132(Banque("abimee") + ".dlm"));
    CliquerDAilleurs(boite, IDOK);
    for (int essai = 0; essai < 100 && programme.Trouver(Fenetre::Banque); ++essai)
        Sleep(50);
    CliquerDAilleurs(principal, IDOK);
    EXPECT_EQ(programme.Fin(), 0);
    EXPECT_EQ(LireFichierEntier(Banque("abimee") + ".dlm"), liste);
    EXPECT_EQ(LireFichierEntier(Banque("abimee") + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(Banque("abimee") + ".dim"), "ancien index");
}

// The real program on a disk that takes no more than a few KB a file (disque_plein_test.sh runs
// it so, with a standard list larger than that, named by VOCABOX_ESSAI_LISTE): opening a bank
// leaves no short backup behind.
TEST_F(BanqueMots, LeProgrammeSurUnDisquePleinNeLaissePasDeSauvegardeCourte)
{
    using namespace essai_programme;
    char preparee[MAX_PATH] = "";
    if (GetEnvironmentVariableA("VOCABOX_ESSAI_LISTE", preparee, MAX_PATH) == 0)
        GTEST_SKIP() << "run by disque_plein_test.sh";
    // Moved, not written: the disk would take no more than its first few KB.
    DeleteFileA((Standard() + ".dlm").c_str());
    ASSERT_TRUE(MoveFileA(preparee, (Standard() + ".dlm").c_str())) << preparee;
    Modele("a.dms", "Anglais", "anglais");

    ProgrammeVocabox programme;
    HWND principal = programme.Attendre(Fenetre::Principal);
    ASSERT_NE(principal, nullptr) << "the main dialog did not show";
    HWND banques = GetDlgItem(principal, IDC_LISTE_BANQUES);
    SendMessageW(banques, LB_SETCURSEL, 0, 0);
    PostMessageA(principal, WM_COMMAND, MAKEWPARAM(IDC_LISTE_BANQUES, LBN_DBLCLK), reinterpret_cast<LPARAM>(banques));
    HWND dlg = programme.Attendre(Fenetre::Banque);
    ASSERT_NE(dlg, nullptr) << "the bank did not open";
    EXPECT_EQ(LignesDAilleurs(GetDlgItem(dlg, IDC_LISTE_MOTS)), (Mots{"Bal", "\xE9t\xE9"}));
    CliquerDAilleurs(dlg, IDC_FERMER);
    for (int essai = 0; essai < 100 && programme.Trouver(Fenetre::Banque); ++essai)
        Sleep(50);
    CliquerDAilleurs(principal, IDOK);
    EXPECT_EQ(programme.Fin(), 0);
    EXPECT_FALSE(FichierExiste(Standard() + ".dbk"))
        << GetFileAttributesA((Standard() + ".dbk").c_str()) << ", " << LireFichierEntier(Standard() + ".dbk").size()
        << " bytes";
    EXPECT_FALSE(FichierExiste(Standard() + ".dbk.tmp"));
}

// A bank whose word list does not exist yet opens empty without a word and is written on saving.
TEST_F(BanqueMots, BanqueNeuveSansListeEstCreee)
{
    m_pilote.Repondre(IDYES);  // 131
    Ouvrir("neuve", {
        [this] {
            EXPECT_TRUE(Lignes(Liste()).empty());
            Ecrire("mer");
            Cliquer(D(), IDC_INSERER);
        },
        [this] { Fermer(); },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 1u);
    EXPECT_EQ(LireFichierEntier(Banque("neuve") + ".dlm"), ListeDlm({"mer"}));
    EXPECT_EQ(LireFichierEntier(Banque("neuve") + ".dal"), B("\x03\0\0\0" "emr", 7));
    EXPECT_EQ(LireFichierEntier(Banque("neuve") + ".dim"), B("\x07", 1));
}

}  // namespace

namespace {

// A backup of the standard list too long to be shown is reported with its path and leaves the
// list as it was.
TEST_F(BanqueMots, SauvegardeTropLongueSignale132)
{
    Ouvrir("anglais", {[this] { Fermer(); }});  // makes the backup
    EcrireFichierEntier(Standard() + ".dbk", std::string(400002, '\n'));
    m_pilote.Repondre(IDOK);   // 132
    m_pilote.Repondre(IDYES);  // 131
    Ouvrir("anglais", {
        [this] { Cliquer(D(), IDC_RECUPERER); },
        [this] {
            EXPECT_EQ(Lignes(Liste()), (Mots{"Bal", "\xE9t\xE9"}));
            Fermer();
        },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 2u);
    VerifierBoite(0, Message132(Standard() + ".dbk"), MB_OK | MB_ICONHAND);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Bal", "\xE9t\xE9"}));
}

// The lines of a list stand in the order that the sorted list box gives them when they are
// added one by one in the order of the file, empty lines and words equal but for case included.
TEST_F(BanqueMots, OrdreDesLignesCeluiDuTriDeLaListe)
{
    std::vector<Mots> fichiers = {
        {"", "Bal", "", "bal", "", "BAL", "", "bAl", "", "x", "", "X", ""},
        {"bal", "-", "", "Bal", "", "\xAD", "", "BAL", "", "'", "", "bAL"},
        {"\x7F", "", "a", "", "A", "\x01", "", "aA", "Aa"},
        // Lines of signs alone among empty lines.
        {"za", "zb", "zc", "zd", "ze", "", "", "\xAD", ""},
        {"zoo", "", "-", "", "", "", "", "", "", "", "'", "", "", "", ""},
        {},
    };
    // Many empty lines among words that differ in case only.
    unsigned graine = 7;
    const Mots variantes = {"", "", "", "ab", "AB", "Ab", "aB", "abc", "ABC", "\xE9t\xE9", "\xC9T\xC9"};
    for (int i = 0; i < 3000; ++i) {
        graine = graine * 1103515245u + 12345u;
        fichiers.back().push_back(variantes[(graine >> 16) % variantes.size()]);
    }
    // Many empty lines after a word, among lines of signs alone.
    const Mots coupees = {"", "", "", "", "-", "-", "'", "\xAD", "\x01"};
    fichiers.push_back({"zoo"});
    for (int i = 0; i < 3000; ++i) {
        graine = graine * 1103515245u + 12345u;
        fichiers.back().push_back(coupees[(graine >> 16) % coupees.size()]);
    }
    HWND reference = CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_SORT | LBS_EXTENDEDSEL | LBS_WANTKEYBOARDINPUT |
                                     LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(reference, nullptr);
    for (const Mots& mots : fichiers) {
        SendMessageA(reference, LB_RESETCONTENT, 0, 0);
        for (const std::string& m : mots)
            SendMessageA(reference, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m.c_str()));
        const Mots attendu = Lignes(reference);
        EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm(mots));
        Ouvrir("b", {[&] {
                   EXPECT_EQ(Lignes(Liste()), attendu) << mots.size() << " lines";
                   Fermer();
               }});
    }
    DestroyWindow(reference);
    EXPECT_TRUE(m_pilote.Boites().empty());
}

// The dialog with the words it keeps beside its list in view.
class DlgBanqueMotsVue : public CDlgBanqueMots {
public:
    using CDlgBanqueMots::CDlgBanqueMots;
    const Mots& LignesGardees() const { return m_mots.Lignes(); }
    bool Suivies() { return LignesSuivies(); }
};

// The lines kept beside the list stay those of the list box after words inserted among lines
// equal but for case, lines deleted at both ends and in between, the backup taken back and edited
// again; what is saved at the close is what the list shows: the three files those of the same
// lines saved directly.
TEST_F(BanqueMots, EnregistreLesLignesQueLaListeMontre)
{
    EcrireFichierEntier(Banque("b") + ".dlm",
                        ListeDlm({"mer", "Mer", "", "zoo", "MER", "\xE9t\xE9", "", "abc", "Abc", "ABC", "bal", "Bal", "x"}));
    DlgBanqueMotsVue dialogue(nullptr, "b");
    auto compte = [this] { return static_cast<int>(SendMessageA(Liste(), LB_GETCOUNT, 0, 0)); };
    std::vector<std::function<void()>> etapes;
    // Each change is followed by a step that checks the lines kept, naming the change.
    auto etape = [&](const std::string& nom, std::function<void()> e) {
        etapes.push_back(e);
        etapes.push_back([&dialogue, this, nom] {
            SCOPED_TRACE("after " + nom);
            EXPECT_EQ(dialogue.LignesGardees(), Lignes(Liste()));
            EXPECT_TRUE(dialogue.Suivies());
        });
    };
    auto inserer = [&](const std::string& mot) {
        etape("inserting " + mot, [this, mot] {
            Ecrire(mot);
            Cliquer(D(), IDC_INSERER);
        });
    };
    auto supprimer = [&](const std::string& nom, std::function<std::vector<int>()> lignes) {
        etape("deleting " + nom, [this, lignes] {
            SendMessageA(Liste(), LB_SETSEL, FALSE, -1);
            for (const int i : lignes())
                SendMessageA(Liste(), LB_SETSEL, TRUE, i);
            Touche(Liste(), VK_DELETE);
        });
    };
    Mots montrees;
    for (int i = 0; i < 5; ++i)
        m_pilote.Repondre(IDYES);  // 129, 128, 129, 129, 128
    m_pilote.Repondre(IDYES);      // 131
    etape("opening", [] {});
    for (const char* mot : {"Zoo", "a", "mER", "\xC9T\xC9", "BAL"})
        inserer(mot);
    supprimer("the first, 3 and the last", [&] { return std::vector<int>{0, 3, compte() - 1}; });
    supprimer("the last", [&] { return std::vector<int>{compte() - 1}; });
    inserer("zebre");
    supprimer("2, 5, 6 and 9", [] { return std::vector<int>{2, 5, 6, 9}; });
    etape("taking the backup back", [this] { Cliquer(D(), IDC_RECUPERER); });
    for (const char* mot : {"CHAT", "arbre", "Zebre", "abc", "Abc", "mer"})
        inserer(mot);
    supprimer("1 and 2", [] { return std::vector<int>{1, 2}; });
    supprimer("4", [] { return std::vector<int>{4}; });
    inserer("Arbre");
    inserer("ZOO");
    etapes.push_back([&] {
        montrees = Lignes(Liste());
        EXPECT_EQ(montrees.size(), 7u);
        Fermer();
    });
    Executer(dialogue, etapes);
    ASSERT_EQ(m_pilote.Boites().size(), 6u);
    ASSERT_TRUE(EnregistrerBanque(Banque("attendue"), montrees).empty());
    for (const char* ext : {".dlm", ".dal", ".dim"})
        EXPECT_EQ(LireFichierEntier(Banque("b") + ext), LireFichierEntier(Banque("attendue") + ext)) << ext;
}

// As many lines as the list shows: all shown.
TEST_F(BanqueMots, ListeAuPlusLongAffichee)
{
    std::string lignes = "mer\r\n";
    for (int i = 1; i < 200000; ++i)
        lignes += "\r\n";
    EcrireFichierEntier(Banque("b") + ".dlm", lignes);
    Ouvrir("b", {[this] {
               EXPECT_EQ(SendMessageA(Liste(), LB_GETCOUNT, 0, 0), 200000);
               char t[8] = "?";
               SendMessageA(Liste(), LB_GETTEXT, 199999, reinterpret_cast<LPARAM>(t));
               EXPECT_STREQ(t, "mer");
               SendMessageA(Liste(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(t));
               EXPECT_STREQ(t, "");
               Fermer();
           }});
    EXPECT_TRUE(m_pilote.Boites().empty());
}

// A list at the most lines shown takes no new word, so that every bank saved opens again whole;
// once a line is deleted, a word goes in and the saved bank reopens without a message.
TEST_F(BanqueMots, ListeAuPlusLongNePrendPlusDeMot)
{
    std::string lignes = "mer\r\n";
    for (int i = 1; i < 200000; ++i)
        lignes += "\r\n";
    EcrireFichierEntier(Banque("b") + ".dlm", lignes);
    auto compte = [this] { return SendMessageA(Liste(), LB_GETCOUNT, 0, 0); };
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDYES);  // 131
    Ouvrir("b", {
        [this] { Ecrire("zoo"); Cliquer(D(), IDC_INSERER); },
        [&] {
            EXPECT_EQ(compte(), 200000);
            EXPECT_EQ(TexteDe(Saisie()), "");
            Choisir({199999});
            Touche(Liste(), VK_DELETE);
        },
        [&] {
            EXPECT_EQ(compte(), 199999);
            Ecrire("zoo");
            Cliquer(D(), IDC_INSERER);
        },
        [&] {
            EXPECT_EQ(compte(), 200000);
            Ecrire("zebre");
            Cliquer(D(), IDC_INSERER);
        },
        [&] {
            EXPECT_EQ(compte(), 200000);
            Fermer();
        },
    });
    ASSERT_EQ(m_pilote.Boites().size(), 2u);
    std::string attendu;
    for (int i = 1; i < 200000; ++i)
        attendu += "\r\n";
    EXPECT_PRED_FORMAT2(MemesOctets, LireFichierEntier(Banque("b") + ".dlm"), attendu + "zoo\r\n");

    PiloteDialogue pilote;
    pilote.Etape([&] {
        HWND dlg = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(SendMessageA(GetDlgItem(dlg, IDC_LISTE_MOTS), LB_GETCOUNT, 0, 0), 200000);
        Cliquer(dlg, IDC_FERMER);
    });
    CDlgBanqueMots dialogue(nullptr, "b");
    EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), 0);
    EXPECT_TRUE(pilote.Boites().empty());
}

}  // namespace

namespace {

// An insertion is refused exactly while a line holds the same bytes: after lines are deleted,
// after the backup is taken back, with a word twice in the file.
TEST_F(BanqueMots, DoublonSuitLesLignesDeLaListe)
{
    EcrireFichierEntier(Banque("b") + ".dlm", ListeDlm({"mer", "zoo", "Mer", "mer", "a"}));
    auto indexDe = [this](const std::string& mot) {
        const Mots lignes = Lignes(Liste());
        return static_cast<int>(std::find(lignes.begin(), lignes.end(), mot) - lignes.begin());
    };
    std::vector<std::function<void()>> etapes;
    auto inserer = [&](const std::string& mot, size_t lignesApres) {
        etapes.push_back([this, mot] {
            Ecrire(mot);
            Cliquer(D(), IDC_INSERER);
        });
        etapes.push_back([this, mot, lignesApres] { EXPECT_EQ(Lignes(Liste()).size(), lignesApres) << mot; });
    };
    auto supprimer = [&](const std::string& mot) {
        etapes.push_back([&, mot] {
            Choisir({indexDe(mot)});
            Touche(Liste(), VK_DELETE);
        });
    };
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDYES);  // 128
    m_pilote.Repondre(IDNO);   // 131
    etapes.push_back([this] { EXPECT_EQ(Lignes(Liste()).size(), 5u); });
    inserer("mer", 5);
    inserer("a", 5);
    inserer("MER", 6);
    supprimer("mer");
    inserer("mer", 5);  // the other "mer" is still there
    supprimer("mer");
    inserer("mer", 5);
    etapes.push_back([this] { Cliquer(D(), IDC_RECUPERER); });
    etapes.push_back([this] { EXPECT_EQ(Lignes(Liste()), (Mots{"Arbre", "chat", "zoo"})); });
    inserer("zoo", 3);
    inserer("a", 4);
    etapes.push_back([this] { Fermer(); });
    Ouvrir("b", etapes);
    EXPECT_EQ(m_pilote.Boites().size(), 3u);
}

}  // namespace

namespace {

// The dialog's reading of a word list: the words of LireFichierListeMots, and what kept it from
// reading them all.
TEST(LectureListe, MotsEtEtats)
{
    RepertoireTemporaire rep;
    const std::string chemin = rep.Fichier("l.dlm");
    struct Cas {
        std::string contenu;
        EtatLectureListe etat;
    };
    const Cas cas[] = {
        {"zebre\r\n\r\nArbre\nchat", EtatLectureListe::Lue},
        {"a\rb\r\nc\r\r\n\r", EtatLectureListe::Lue},
        {"a\r\r\r\nb\r\r\r", EtatLectureListe::Lue},
        {"\r\n\r\r\n\n\r\r", EtatLectureListe::Lue},
        {"a\r\x1A", EtatLectureListe::Lue},
        {"a\r\r\x1A", EtatLectureListe::Lue},
        // A line end across the reader's 64 KiB blocks.
        {std::string(65535, 'a') + "\r\nb", EtatLectureListe::Lue},
        {std::string(65534, 'a') + "\r\r\nb\r", EtatLectureListe::Lue},
        {"", EtatLectureListe::Lue},
        // Text mode: Ctrl-Z ends the reading, a NUL cuts a line. Only a lone Ctrl-Z as last
        // byte, the old end-of-file mark, gives every byte back.
        {"x\x1Ay\r\nz\r\n", EtatLectureListe::Abimee},
        {"x\r\nz\r\n\x1A\x1A", EtatLectureListe::Abimee},
        {"x\r\nz\r\n\x1A\r\n", EtatLectureListe::Abimee},
        {"x\r\nz\r\n\x1A", EtatLectureListe::Lue},
        {"x\r\nz\x1A", EtatLectureListe::Lue},
        {"\x1A", EtatLectureListe::Lue},
        {B("a\0b\r\n", 5), EtatLectureListe::Abimee},
        {B("\0", 1), EtatLectureListe::Abimee},
        {B("a\r\n\0", 4), EtatLectureListe::Abimee},
        // Far into the file, and on either side of the reader's 64 KiB blocks.
        {std::string(70000, 'a') + B("\0", 1), EtatLectureListe::Abimee},
        {std::string(65535, 'a') + "\x1A" + "b", EtatLectureListe::Abimee},
        {std::string(65535, 'a') + "\x1A", EtatLectureListe::Lue},
        {std::string(65536, 'a') + "\x1A", EtatLectureListe::Lue},
        {std::string(65536, 'a') + "\x1A\x1A", EtatLectureListe::Abimee},
        {"a\r\nb\r\nc\r\nd\r\n", EtatLectureListe::Lue},  // as many lines as allowed
        {"a\r\nb\r\nc\r\nd\r\ne", EtatLectureListe::TropLongue},
        {"\n\n\n\n\n", EtatLectureListe::TropLongue},
    };
    for (const Cas& c : cas) {
        EcrireFichierEntier(chemin, c.contenu);
        std::vector<std::string> attendus, mots = {"avant"};
        ASSERT_TRUE(LireFichierListeMots(chemin, attendus));
        EXPECT_EQ(LireListeMots(chemin, mots, 4), c.etat) << c.contenu.substr(0, 40) << " (" << c.contenu.size() << " bytes)";
        EXPECT_EQ(mots, c.etat == EtatLectureListe::Lue ? attendus : Mots{}) << c.contenu.substr(0, 40);
    }

    std::vector<std::string> mots = {"avant"};
    EXPECT_EQ(LireListeMots(rep.Fichier("absente.dlm"), mots, 3), EtatLectureListe::Absente);
    EXPECT_EQ(LireListeMots(rep.Fichier("absent\\l.dlm"), mots, 3), EtatLectureListe::Absente);
    EXPECT_TRUE(mots.empty());
    CreateDirectoryA(rep.Fichier("dossier.dlm").c_str(), nullptr);
    EXPECT_EQ(LireListeMots(rep.Fichier("dossier.dlm"), mots, 3), EtatLectureListe::Illisible);
    HANDLE tenu = CreateFileA(chemin.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
    EXPECT_EQ(LireListeMots(chemin, mots, 3), EtatLectureListe::Illisible);
    CloseHandle(tenu);
}

// A list held for a moment by another program that shares no reading (another copy of the
// editor making sure, while it saves, that nothing holds it) is read once the hold ends.
TEST(LectureListe, UneTenueBreveEstAttendue)
{
    RepertoireTemporaire rep;
    const std::string chemin = rep.Fichier("l.dlm");
    EcrireFichierEntier(chemin, "chat\r\n\xE9t\xE9\r\nzoo\r\n");
    for (const DWORD partage : {DWORD(0), DWORD(FILE_SHARE_WRITE)}) {
        SCOPED_TRACE(partage);
        std::vector<std::string> mots;
        {
            essai_editeur::TenueFichier tenue(chemin, partage);
            tenue.LibererApres(150);
            EXPECT_EQ(LireListeMots(chemin, mots, 10), EtatLectureListe::Lue);
        }
        EXPECT_EQ(mots, (Mots{"chat", "\xE9t\xE9", "zoo"}));
    }
}


// Memory that runs out while the list is being shown leaves the list empty, is reported with
// message 132 naming the list, and the bank is never saved over; the dialog goes on.
TEST_F(BanqueMots, MemoireEpuiseeEnMontrantLaListeSignale132EtGardeLaBanque)
{
    const std::string contenu = ListeDlm({std::string(1 << 20, 'a'), std::string(1 << 20, 'b'),
                                          std::string(1 << 20, 'c')});
    EcrireFichierEntier(Banque("b") + ".dlm", contenu);
    EcrireFichierEntier(Banque("b") + ".dal", "ancien alphabet");
    EcrireFichierEntier(Banque("b") + ".dim", "ancien index");
    // Memory enough for reading the list, not for also counting its lines.
    const std::size_t lecture = allocations_essai::PicPendant([&] {
        Mots mots;
        ASSERT_EQ(LireListeMots(Banque("b") + ".dlm", mots, 10), EtatLectureListe::Lue);
    });
    m_pilote.Repondre(IDOK);   // 132 on opening
    m_pilote.Repondre(IDYES);  // 131
    m_pilote.Repondre(IDOK);   // 132 on saving
    {
        allocations_essai::PlafondTenus plafond(allocations_essai::OctetsTenus() + lecture + (256 << 10));
        Ouvrir("b", {[this] {
            EXPECT_EQ(Lignes(Liste()), Mots{});
            Ecrire("mer");
            Cliquer(D(), IDC_INSERER);
            Fermer();
        }});
    }
    ASSERT_EQ(m_pilote.Boites().size(), 3u);
    VerifierBoite(0, Message132(Banque("b") + ".dlm"), MB_OK | MB_ICONHAND);
    VerifierBoite(2, Message132(Banque("b") + ".dlm"), MB_OK | MB_ICONHAND);
    EXPECT_PRED_FORMAT2(MemesOctets, LireFichierEntier(Banque("b") + ".dlm"), contenu);
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(Banque("b") + ".dim"), "ancien index");
}

// Memory that runs out while the bank is saved (taking the lines from the list, or writing the
// new files) is reported with message 132 naming the word list; the old files stay, no new one
// is left beside them.
TEST_F(BanqueMots, MemoireEpuiseeEnEnregistrantSignale132EtGardeLaBanque)
{
    const std::string longMot(200 << 10, 'x');
    for (const std::string& mot : {std::string("mer"), longMot}) {
        SCOPED_TRACE(mot.size());
        PiloteDialogue pilote;
        pilote.Repondre(IDYES);  // 131
        pilote.Repondre(IDOK);   // 132
        HWND dlg = nullptr;
        std::unique_ptr<allocations_essai::RefusAuDela> refus;
        pilote.Etape([&] {
            dlg = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(dlg, nullptr);
            SetWindowTextA(GetDlgItem(dlg, IDC_SAISIE_MOT), mot.c_str());
            Cliquer(dlg, IDC_INSERER);
        });
        pilote.Etape([&] {
            ASSERT_EQ(SendMessageA(GetDlgItem(dlg, IDC_LISTE_MOTS), LB_GETCOUNT, 0, 0), 3);
            refus.reset(new allocations_essai::RefusAuDela(128 << 10));
            Cliquer(dlg, IDC_FERMER);
        });
        CDlgBanqueMots dialogue(nullptr, "anglais");
        EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), 0);
        refus.reset();
        ASSERT_EQ(pilote.Boites().size(), 2u);
        EXPECT_EQ(pilote.Boites()[1].texte, Message132(Banque("anglais") + ".dlm"));
        EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), ListeDlm({"Bal", "\xE9t\xE9"}));
        EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
        EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dim"), "ancien index");
        for (const char* ext : {".dlm.tmp", ".dal.tmp", ".dim.tmp"})
            EXPECT_EQ(GetFileAttributesA((Banque("anglais") + ext).c_str()), INVALID_FILE_ATTRIBUTES) << ext;
    }
}

}  // namespace

namespace {

// What a list box draws of its client area when asked to paint it into a bitmap: the pixels it
// painted, and how many colours they hold (the background and the text, when it drew lines).
struct Peinture {
    int peints = 0;
    size_t couleurs = 0;
};

Peinture PeindreListe(HWND liste)
{
    RECT client;
    GetClientRect(liste, &client);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP image = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Peinture p;
    if (!image) {
        ADD_FAILURE() << "no bitmap";
        DeleteDC(dc);
        return p;
    }
    const HGDIOBJ ancienne = SelectObject(dc, image);
    // A colour that no list box paints: what is left of it was not painted.
    const uint32_t temoin = 0x00FF00FF;
    auto* pixels = static_cast<uint32_t*>(bits);
    const int n = client.right * client.bottom;
    std::fill(pixels, pixels + n, temoin);
    SendMessageA(liste, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    std::vector<uint32_t> vus;
    for (int i = 0; i < n; ++i) {
        const uint32_t c = pixels[i] & 0xFFFFFF;
        if (c == temoin)
            continue;
        ++p.peints;
        if (std::find(vus.begin(), vus.end(), c) == vus.end())
            vus.push_back(c);
    }
    p.couleurs = vus.size();
    SelectObject(dc, ancienne);
    DeleteObject(image);
    DeleteDC(dc);
    return p;
}

// Once the list is filled (on opening, and from the standard list's backup) it draws its
// lines again, and its scroll bar reaches the last one.
TEST_F(BanqueMots, ListeRedessineeUneFoisRemplie)
{
    auto liste = [](const char* prefixe, int n) {
        Mots mots;
        for (int i = 0; i < n; ++i)
            mots.push_back(prefixe + std::to_string(100 + i));
        return ListeDlm(mots);
    };
    EcrireFichierEntier(Banque("b") + ".dlm", liste("mer", 60));
    EcrireFichierEntier(Standard() + ".dlm", liste("ciel", 40));  // copied as the backup on opening
    auto verifier = [this](const char* quand, int lignes) {
        SCOPED_TRACE(quand);
        ASSERT_EQ(SendMessageA(Liste(), LB_GETCOUNT, 0, 0), lignes);
        const Peinture p = PeindreListe(Liste());
        RECT client;
        GetClientRect(Liste(), &client);
        EXPECT_EQ(p.peints, client.right * client.bottom) << "the list did not paint";
        EXPECT_GE(p.couleurs, 2u) << "no line drawn";
        SCROLLINFO defilement{};
        defilement.cbSize = sizeof defilement;
        defilement.fMask = SIF_RANGE | SIF_PAGE;
        ASSERT_TRUE(GetScrollInfo(Liste(), SB_VERT, &defilement));
        EXPECT_EQ(defilement.nMax, lignes - 1);
        EXPECT_GT(defilement.nPage, 0u);
        EXPECT_LT(defilement.nPage, static_cast<UINT>(lignes));
    };
    m_pilote.Repondre(IDNO);  // 131
    Ouvrir("b", {
        [&] {
            verifier("opened", 60);
            Cliquer(D(), IDC_RECUPERER);
        },
        [&] {
            verifier("backup taken back", 40);
            Fermer();
        },
    });
}

}  // namespace

namespace {

// A word list served through a named pipe: its bytes, then either the end of the file (the
// pipe closed) or a read that fails (the pipe disconnected once every byte was read).
class ListeParTube {
public:
    // A pipe name of this test program's own, ending with the given text (written with "\\?\",
    // which the settings' paths keep as it is, where they drop "\.").
    static std::string Nom(const std::string& fin)
    {
        return "\\\\?\\pipe\\dlt" + std::to_string(GetCurrentProcessId()) + "\\" + fin;
    }

    ListeParTube(const std::string& nom, const std::string& octets, bool echecEnLecture)
        : m_octets(octets), m_echec(echecEnLecture), m_nom(nom)
    {
        m_tube = CreateNamedPipeA(m_nom.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                  static_cast<DWORD>(octets.size()), 0, 0, nullptr);
        EXPECT_NE(m_tube, INVALID_HANDLE_VALUE);
        m_fil = CreateThread(nullptr, 0, &ListeParTube::Servir, this, 0, nullptr);
    }
    ~ListeParTube()
    {
        if (WaitForSingleObject(m_fil, 10000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the pipe was not read to its end";
            CloseHandle(m_tube);  // ends the server's wait
            WaitForSingleObject(m_fil, INFINITE);
        }
        CloseHandle(m_fil);
    }
    ListeParTube(const ListeParTube&) = delete;
    ListeParTube& operator=(const ListeParTube&) = delete;

    const std::string& Chemin() const { return m_nom; }

private:
    static DWORD WINAPI Servir(void* p)
    {
        auto* t = static_cast<ListeParTube*>(p);
        if (!ConnectNamedPipe(t->m_tube, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED)
            return 1;
        DWORD ecrits = 0;
        WriteFile(t->m_tube, t->m_octets.data(), static_cast<DWORD>(t->m_octets.size()), &ecrits, nullptr);
        FlushFileBuffers(t->m_tube);  // returns once the reader has taken every byte
        if (t->m_echec)
            DisconnectNamedPipe(t->m_tube);  // the reader's next read fails
        CloseHandle(t->m_tube);
        return 0;
    }

    std::string m_octets;
    bool m_echec;
    std::string m_nom;
    HANDLE m_tube = INVALID_HANDLE_VALUE;
    HANDLE m_fil = nullptr;
};

// A read that fails after many lines, at a line end or inside a line, makes the whole list
// unreadable: none of the words read before it is kept. The same bytes ended by the end of the
// file are read in full.
TEST(LectureListe, UneLectureQuiEchoueEnCoursDeListeLaRendIllisible)
{
    std::string lignes;
    Mots attendus;
    for (int i = 0; i < 2000; ++i) {
        attendus.push_back("mot" + std::to_string(i));
        lignes += attendus.back() + "\r\n";
    }
    const struct {
        const char* nom;
        std::string octets;
        bool echecEnLecture;
    } cas[] = {
        {"end of file after a line end", lignes, false},
        {"end of file inside a line", lignes + "mo", false},
        {"read error after a line end", lignes, true},
        {"read error inside a line", lignes + "mo", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Mots mots = {"avant"};
        EtatLectureListe etat;
        {
            const ListeParTube tube(ListeParTube::Nom("l.dlm"), c.octets, c.echecEnLecture);
            etat = LireListeMots(tube.Chemin(), mots, 100000);
        }
        if (c.echecEnLecture) {
            EXPECT_EQ(etat, EtatLectureListe::Illisible);
            EXPECT_TRUE(mots.empty()) << mots.size() << " words kept";
        } else {
            Mots complets = attendus;
            if (c.octets.size() > lignes.size())
                complets.push_back("mo");
            EXPECT_EQ(etat, EtatLectureListe::Lue);
            EXPECT_PRED_FORMAT2(MemesLignes, mots, complets);
        }
    }
}

// A backup of the standard list whose reading fails part way leaves the list as it was, like a
// backup that does not open; the same bytes ended by the end of the file replace it.
TEST_F(BanqueMots, SauvegardeQuiNePeutEtreLueEntiereLaisseLaListe)
{
    essai_editeur::EcrireTexte("BanqueMots", ListeParTube::Nom("std"));
    Mots sauvegarde;
    for (int i = 0; i < 2000; ++i)
        sauvegarde.push_back("ciel" + std::to_string(1000 + i));
    for (const bool echec : {true, false}) {
        SCOPED_TRACE(echec ? "read error" : "end of file");
        PiloteDialogue pilote;
        pilote.Repondre(IDNO);  // 131
        std::unique_ptr<ListeParTube> tube;
        HWND dlg = nullptr;
        pilote.Etape([&] {
            dlg = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(dlg, nullptr);
            tube.reset(new ListeParTube(ListeParTube::Nom("std.dbk"), ListeDlm(sauvegarde), echec));
            Cliquer(dlg, IDC_RECUPERER);
        });
        pilote.Etape([&] {
            tube.reset();
            const Mots lignes = Lignes(GetDlgItem(dlg, IDC_LISTE_MOTS));
            EXPECT_PRED_FORMAT2(MemesLignes, lignes, (echec ? Mots{"Bal", "\xE9t\xE9"} : sauvegarde));
            Cliquer(dlg, IDC_FERMER);
        });
        CDlgBanqueMots dialogue(nullptr, "anglais");
        EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), 0);
        tube.reset();
        ASSERT_EQ(pilote.Boites().size(), 1u);
        EXPECT_EQ(pilote.Boites()[0].texte, Question131);
    }
}

// Memory that runs out while a list of many short words is read (the list of words read so far
// cannot grow) makes it a list too long to be shown: no exception, no word kept, the memory of
// the words read before given back.
TEST(LectureListe, LaMemoireQuiManqueEnLisantLaRendTropLongue)
{
    RepertoireTemporaire rep;
    const std::string chemin = rep.Fichier("l.dlm");
    Mots lignes;
    for (int i = 0; i < 100000; ++i)
        lignes.push_back("mot" + std::to_string(i));
    EcrireFichierEntier(chemin, ListeDlm(lignes));
    enum class Refus { Plafond, AuDela };
    const struct {
        const char* nom;
        Refus refus;
        std::size_t octets;
    } cas[] = {
        {"held bytes capped", Refus::Plafond, 1 << 20},
        {"large blocks refused", Refus::AuDela, 256 << 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Mots mots = {"avant"};
        EtatLectureListe etat = EtatLectureListe::Lue;
        const std::size_t avant = allocations_essai::OctetsTenus();
        {
            std::unique_ptr<allocations_essai::PlafondTenus> plafond;
            std::unique_ptr<allocations_essai::RefusAuDela> refus;
            if (c.refus == Refus::Plafond)
                plafond.reset(new allocations_essai::PlafondTenus(avant + c.octets));
            else
                refus.reset(new allocations_essai::RefusAuDela(c.octets));
            EXPECT_NO_THROW(etat = LireListeMots(chemin, mots, 200000));
        }
        EXPECT_EQ(etat, EtatLectureListe::TropLongue);
        EXPECT_TRUE(mots.empty()) << mots.size() << " words kept";
        EXPECT_LT(allocations_essai::OctetsTenus(), avant + (64 << 10));
        // With memory enough, the same list reads in full.
        EXPECT_EQ(LireListeMots(chemin, mots, 200000), EtatLectureListe::Lue);
        EXPECT_PRED_FORMAT2(MemesLignes, mots, lignes);
    }
}

}  // namespace

namespace {

// Memory that runs out while the standard list's backup is being shown leaves the list empty and
// is reported with the backup's path; the bank is then never saved over, even once a word has
// been inserted into the empty list.
TEST_F(BanqueMots, MemoireEpuiseeEnMontrantLaSauvegardeGardeLaBanque)
{
    EcrireFichierEntier(Standard() + ".dlm", ListeDlm({std::string(1 << 20, 'a'), std::string(1 << 20, 'b'),
                                                       std::string(1 << 20, 'c')}));
    const std::string liste = ListeDlm({"Bal", "\xE9t\xE9"});
    std::unique_ptr<allocations_essai::PlafondTenus> plafond;
    m_pilote.Repondre(IDOK);   // 132 on taking the backup back
    m_pilote.Repondre(IDYES);  // 131
    m_pilote.Repondre(IDOK);   // 132 on saving
    Ouvrir("anglais", {
        [&] {
            // Memory enough for reading the backup, not for also counting its lines.
            const std::size_t lecture = allocations_essai::PicPendant([&] {
                Mots mots;
                ASSERT_EQ(LireListeMots(Standard() + ".dbk", mots, 10), EtatLectureListe::Lue);
            });
            plafond.reset(new allocations_essai::PlafondTenus(allocations_essai::OctetsTenus() + lecture + (256 << 10)));
            Cliquer(D(), IDC_RECUPERER);
        },
        [&] {
            plafond.reset();
            EXPECT_EQ(Lignes(Liste()), Mots{});
            Ecrire("zoo");
            Cliquer(D(), IDC_INSERER);
        },
        [&] {
            EXPECT_EQ(Lignes(Liste()), Mots{"zoo"});
            Fermer();
        },
    });
    plafond.reset();
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dlm"), liste);
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(Banque("anglais") + ".dim"), "ancien index");
    ASSERT_EQ(m_pilote.Boites().size(), 3u);
    VerifierBoite(0, Message132(Standard() + ".dbk"), MB_OK | MB_ICONHAND);
    VerifierBoite(1, Question131, MB_YESNO | MB_ICONQUESTION);
    VerifierBoite(2, Message132(Banque("anglais") + ".dlm"), MB_OK | MB_ICONHAND);
}

}  // namespace
