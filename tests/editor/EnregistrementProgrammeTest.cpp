// The real program saving a large bank again and again, watched from outside: the bank's three
// files never leave their names, and a second copy of the program opening the bank meanwhile
// always finds its words.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "editor/BanqueMots.h"
#include "editor/EnregistrementBanque.h"
#include "editor/Ressources.h"
#include "tests/common/CheminsLongs.h"
#include "tests/common/PremiereDifference.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/ProgrammeEssai.h"

namespace {

using namespace essai_programme;
using essai_editeur::Message132;
using essai_editeur::Question131;
using Mots = std::vector<std::string>;

const char* const Extensions[] = {".dlm", ".dal", ".dim"};
const size_t MotsBanque = 5000;

// The window of that kind other than `sauf`, looked for every few milliseconds for at most 60 s.
HWND AttendreVite(const ProgrammeVocabox& programme, Fenetre quoi, HWND sauf = nullptr)
{
    for (int essai = 0; essai < 20000; ++essai) {
        const HWND h = programme.Trouver(quoi);
        if (h && h != sauf)
            return h;
        Sleep(3);
    }
    return nullptr;
}

class EnregistrementProgramme : public essai_editeur::InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        EcrireFichierEntier(Standard() + ".dlm", essai_editeur::ListeDlm({"chat"}));
        Modele("g.dms", "Grande", "grande");
        for (size_t i = 0; i < MotsBanque; ++i) {
            char mot[16];
            wsprintfA(mot, "mot%05u", static_cast<unsigned>(i));
            m_mots.push_back(mot);
        }
        ASSERT_EQ(EnregistrerBanque(Banque("grande"), m_mots), "");
    }

    // Asks the main dialog to open the bank.
    static void OuvrirBanque(HWND principal)
    {
        const HWND banques = GetDlgItem(principal, IDC_LISTE_BANQUES);
        const Mots lignes = LignesDAilleurs(banques);
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i] == "grande[Grande]")
                SendMessageW(banques, LB_SETCURSEL, i, 0);
        PostMessageA(principal, WM_COMMAND, MAKEWPARAM(IDC_LISTE_BANQUES, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(banques));
    }

    // Inserts the word and closes the bank with "Oui"; `avantOui` runs just before the click.
    // Answers the message that the save gave ("" when none), once the dialog has closed.
    static std::string Enregistrer(ProgrammeVocabox& programme, HWND principal, const std::string& mot,
                                   const std::function<void()>& avantOui = {})
    {
        OuvrirBanque(principal);
        const HWND dlg = AttendreVite(programme, Fenetre::Banque);
        if (!dlg)
            return "the bank did not open";
        FixerTexteDAilleurs(GetDlgItem(dlg, IDC_SAISIE_MOT), mot);
        CliquerDAilleurs(dlg, IDC_INSERER);
        CliquerDAilleurs(dlg, IDC_FERMER);
        const HWND question = AttendreVite(programme, Fenetre::Message);
        if (!question || TexteMessage(question) != Question131)
            return "no question on closing";
        if (avantOui)
            avantOui();
        CliquerDAilleurs(question, IDYES);
        std::string message;
        while (programme.Trouver(Fenetre::Banque)) {
            const HWND boite = programme.Trouver(Fenetre::Message);
            if (boite && boite != question && IsWindow(boite)) {
                message = TexteMessage(boite);
                CliquerDAilleurs(boite, IDOK);
                while (programme.Trouver(Fenetre::Message) == boite)
                    Sleep(3);
            }
            Sleep(3);
        }
        return message;
    }

    // The bank's files as a save of the words of its list makes them, byte for byte, holding the
    // bank's words and the ones added.
    void VerifierBanque(const std::set<std::string>& ajoutes)
    {
        Mots lus;
        ASSERT_TRUE(LireFichierListeMots(Banque("grande") + ".dlm", lus));
        std::set<std::string> attendus(m_mots.begin(), m_mots.end());
        attendus.insert(ajoutes.begin(), ajoutes.end());
        EXPECT_EQ(lus.size(), attendus.size());
        EXPECT_EQ(std::set<std::string>(lus.begin(), lus.end()), attendus);
        RepertoireTemporaire temoin;
        ASSERT_EQ(EnregistrerBanque(temoin.Fichier("t"), lus), "");
        for (const char* e : Extensions) {
            EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(Banque("grande") + e),
                                LireFichierEntier(temoin.Fichier("t") + e))
                << e;
            EXPECT_FALSE(FichierExiste(Banque("grande") + e + ".tmp")) << e;
            EXPECT_FALSE(FichierExiste(Banque("grande") + e + ".old")) << e;
        }
    }

    Mots m_mots;
};

// A watcher polls the three names while the program saves the bank 12 times: it never finds one
// missing, and the bank holds every word saved.
TEST_F(EnregistrementProgramme, LesTroisFichiersNeQuittentJamaisLeurNom)
{
    ProgrammeVocabox programme;
    const HWND principal = programme.Attendre(Fenetre::Principal);
    ASSERT_NE(principal, nullptr) << "the main dialog did not show";

    std::atomic<bool> fin{false};
    long manques[3] = {0, 0, 0};
    long tours = 0;
    std::thread guetteur([&] {
        const std::string base = Banque("grande");
        while (!fin) {
            for (int i = 0; i < 3; ++i)
                if (GetFileAttributesA((base + Extensions[i]).c_str()) == INVALID_FILE_ATTRIBUTES)
                    ++manques[i];
            ++tours;
        }
    });
    std::set<std::string> ajoutes;
    for (int i = 0; i < 12; ++i) {
        const std::string mot = "neuf" + std::to_string(100 + i);
        EXPECT_EQ(Enregistrer(programme, principal, mot), "") << mot;
        ajoutes.insert(mot);
    }
    fin = true;
    guetteur.join();
    EXPECT_GT(tours, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manques[i], 0) << Extensions[i] << " missing, of " << tours << " looks";

    CliquerDAilleurs(principal, IDOK);
    EXPECT_EQ(programme.Fin(), 0);
    VerifierBanque(ajoutes);
}

// A second copy of the program is asked to open the bank 0 to 2 ms before the first is told to
// save it, 24 times: it always shows every word of the bank, without a message (when it opens the
// list at the very moment the first copy makes sure that no one holds it, it waits for that). A
// save refused because the second copy held a file says so; the bank ends as the last save made
// it.
TEST_F(EnregistrementProgramme, UneSecondeCopieNeTrouveJamaisLaBanqueVide)
{
    ProgrammeVocabox a, b;
    const HWND principalA = a.Attendre(Fenetre::Principal);
    const HWND principalB = b.Attendre(Fenetre::Principal);
    ASSERT_NE(principalA, nullptr) << "the first copy's main dialog did not show";
    ASSERT_NE(principalB, nullptr) << "the second copy's main dialog did not show";

    std::set<std::string> ajoutes;
    int vides = 0, signalees = 0, refusees = 0;
    for (int i = 0; i < 24; ++i) {
        const std::string mot = "neuf" + std::to_string(100 + i);
        size_t lignesB = 0;
        std::string messageB;
        const std::string messageA = Enregistrer(a, principalA, mot, [&] {
            OuvrirBanque(principalB);
            Sleep(static_cast<DWORD>(i % 3));
        });
        HWND dlgB = nullptr;
        for (int essai = 0; essai < 20000 && (!(dlgB = b.Trouver(Fenetre::Banque)) || b.Trouver(Fenetre::Message));
             ++essai) {
            if (const HWND boite = b.Trouver(Fenetre::Message)) {
                messageB = TexteMessage(boite);
                CliquerDAilleurs(boite, IDOK);
                while (b.Trouver(Fenetre::Message) == boite)
                    Sleep(3);
            }
            Sleep(3);
        }
        ASSERT_NE(dlgB, nullptr) << "the second copy did not open the bank, save " << i;
        lignesB = static_cast<size_t>(SendMessageW(GetDlgItem(dlgB, IDC_LISTE_MOTS), LB_GETCOUNT, 0, 0));
        CliquerDAilleurs(dlgB, IDC_FERMER);
        while (b.Trouver(Fenetre::Banque))
            Sleep(3);

        if (messageA.empty()) {
            ajoutes.insert(mot);
        } else {
            EXPECT_EQ(messageA.substr(0, 60), Message132(Banque("grande")).substr(0, 60)) << mot;
            EXPECT_NE(messageA.find(Banque("grande") + ".d"), std::string::npos) << messageA;
            ++refusees;
        }
        if (!messageB.empty()) {
            ADD_FAILURE() << "the second copy said \"" << messageB << "\" on opening, save " << i;
            ++signalees;
        } else if (lignesB < MotsBanque) {
            ADD_FAILURE() << "the second copy showed " << lignesB << " words, no message, save " << i;
            ++vides;
        }
    }
    EXPECT_EQ(vides, 0);
    std::printf("%d saves refused, %d openings reported unreadable\n", refusees, signalees);

    // The second copy's last save wins over the first's.
    EXPECT_EQ(Enregistrer(b, principalB, "zfin"), "");
    ajoutes.insert("zfin");
    CliquerDAilleurs(principalA, IDOK);
    CliquerDAilleurs(principalB, IDOK);
    EXPECT_EQ(a.Fin(), 0);
    EXPECT_EQ(b.Fin(), 0);
    VerifierBanque(ajoutes);
}

// The real program on a banks folder whose path leaves the standard list 257 characters and the
// bank's word list 260: the bank opens with its words, its save is refused with message 132
// naming its word list, and neither the save nor the standard list's backup leaves a file
// behind: the folder holds what it held, byte for byte.
TEST_F(EnregistrementProgramme, CheminTropLongPourLesNomsVoisinsLaisseLeDossierTelQuel)
{
    const std::string dossier = m_dossier.Fichier(std::string(249 - m_dossier.Chemin().size() - 1, 'L'));
    ASSERT_TRUE(CreateDirectoryW(chemins_longs::Etendu(dossier).c_str(), nullptr));
    const std::string standard = dossier + "\\std", base = dossier + "\\longue";
    ASSERT_EQ((standard + ".dlm").size(), 257u);
    ASSERT_EQ((base + ".dlm").size(), 260u);
    essai_editeur::EcrireTexte("RepBanqueMots", dossier);
    essai_editeur::EcrireTexte("BanqueMots", standard);
    Modele("l.dms", "Longue", "longue");
    EcrireFichierEntier(standard + ".dlm", essai_editeur::ListeDlm({"chat", "zoo"}));
    EcrireFichierEntier(base + ".dlm", essai_editeur::ListeDlm({"Bal", "\xE9t\xE9"}));
    EcrireFichierEntier(base + ".dal", "ancien alphabet");
    EcrireFichierEntier(base + ".dim", "ancien index");
    const auto avant = chemins_longs::Contenu(dossier);
    ASSERT_EQ(avant.size(), 4u);

    ProgrammeVocabox programme;
    const HWND principal = programme.Attendre(Fenetre::Principal);
    ASSERT_NE(principal, nullptr) << "the main dialog did not show";
    const HWND banques = GetDlgItem(principal, IDC_LISTE_BANQUES);
    ASSERT_EQ(LignesDAilleurs(banques), (Mots{"dlbm1[Standard]", "longue[Longue]"}));
    SendMessageW(banques, LB_SETCURSEL, 1, 0);
    PostMessageA(principal, WM_COMMAND, MAKEWPARAM(IDC_LISTE_BANQUES, LBN_DBLCLK), reinterpret_cast<LPARAM>(banques));
    const HWND dlg = programme.Attendre(Fenetre::Banque);
    ASSERT_NE(dlg, nullptr) << "the bank did not open";
    EXPECT_EQ(LignesDAilleurs(GetDlgItem(dlg, IDC_LISTE_MOTS)), (Mots{"Bal", "\xE9t\xE9"}));
    FixerTexteDAilleurs(GetDlgItem(dlg, IDC_SAISIE_MOT), "mer");
    CliquerDAilleurs(dlg, IDC_INSERER);
    CliquerDAilleurs(dlg, IDC_FERMER);
    const HWND question = programme.Attendre(Fenetre::Message);
    ASSERT_NE(question, nullptr) << "no question on closing";
    EXPECT_EQ(TexteMessage(question), Question131);
    CliquerDAilleurs(question, IDYES);
    const HWND boite = AttendreVite(programme, Fenetre::Message, question);
    ASSERT_NE(boite, nullptr) << "no message on saving";
    EXPECT_EQ(TexteMessage(boite), Message132(base + ".dlm"));
    CliquerDAilleurs(boite, IDOK);
    for (int essai = 0; essai < 1000 && programme.Trouver(Fenetre::Banque); ++essai)
        Sleep(10);
    CliquerDAilleurs(principal, IDOK);
    EXPECT_EQ(programme.Fin(), 0);

    EXPECT_EQ(chemins_longs::Contenu(dossier), avant);
    EXPECT_EQ(LireFichierEntier(base + ".dlm"), essai_editeur::ListeDlm({"Bal", "\xE9t\xE9"}));
    EXPECT_EQ(LireFichierEntier(base + ".dal"), "ancien alphabet");
    EXPECT_EQ(LireFichierEntier(base + ".dim"), "ancien index");
    chemins_longs::Vider(dossier);
    RemoveDirectoryW(chemins_longs::Etendu(dossier).c_str());
}

}  // namespace
