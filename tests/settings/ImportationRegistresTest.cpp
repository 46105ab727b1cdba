#include "settings/ImportationRegistres.h"

#include <gtest/gtest.h>

#include "settings/ParametresRegistre.h"
#include "tests/settings/RegistreEssai.h"

using namespace essai;

namespace {

HKEY const HKCU = HKEY_CURRENT_USER;
HKEY const HKLM = HKEY_LOCAL_MACHINE;
const std::string Produit = CheminProduit;

// A registry file in a directory whose name holds a blank.
class FichierRegistre {
public:
    // Writes the given body under the REGEDIT4 line, which must come first for the editor to
    // accept the file. The body has to begin with a section line, since values belong to the key
    // named above them.
    explicit FichierRegistre(const std::string& corps)
    {
        // The blank in the folder's name makes the import fail if the path reaches the editor
        // without quotes.
        m_dossier = m_temp.Fichier("avec blancs");
        CreateDirectoryA(m_dossier.c_str(), nullptr);
        m_chemin = m_dossier + "\\import.reg";
        EcrireFichierEntier(m_chemin, "REGEDIT4\r\n\r\n" + corps + "\r\n");
    }
    const std::string& Chemin() const { return m_chemin; }

private:
    // Held as a member so that the folder lasts as long as this object; keep the object alive
    // until the import has returned.
    RepertoireTemporaire m_temp;
    std::string m_dossier;
    std::string m_chemin;
};

// Names the user's copy of the key that the tests read as Produit. Backslashes in a section line
// stand single in the file, those in a quoted value are doubled.
const std::string EnteteUtilisateur =
    "[HKEY_CURRENT_USER\\SOFTWARE\\ABV\\Dactylune Cadet\\3.0]\r\n";

using Importation = RegistreTest;

// A quote is added only on the side where it is missing, so paths already quoted, in full or by
// half, all end as one quoted argument. A lone quote is both the first and the last character, so
// nothing is added to it.
TEST(CommandeRegedit, Guillemets)
{
    struct { const char* chemin; const char* commande; } cas[] = {
        {"C:\\Program Files\\a.reg", "regedit.exe -s \"C:\\Program Files\\a.reg\""},
        {"\"C:\\Program Files\\a.reg\"", "regedit.exe -s \"C:\\Program Files\\a.reg\""},
        {"\"C:\\a.reg", "regedit.exe -s \"C:\\a.reg\""},
        {"C:\\a.reg\"", "regedit.exe -s \"C:\\a.reg\""},
        {"\"", "regedit.exe -s \""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CommandeRegedit(c.chemin), c.commande) << c.chemin;
}

TEST_F(Importation, LancerRegeditAppliqueLeFichier)
{
    // Two levels of escaping: the literal puts C:\\Fichier in the file, and the editor stores
    // C:\Fichier.
    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    const std::string& p = fichier.Chemin();
    for (const std::string& chemin : {p, "\"" + p + "\"", "\"" + p, p + "\""}) {
        // Otherwise the value left by the form before would make a failed import look like a good
        // one.
        Nettoyer();
        EXPECT_TRUE(LancerRegedit(chemin));
        // The editor has ended when LancerRegedit returns.
        EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier")) << chemin;
    }
    // The result is true even for a file that does not exist: it does not tell whether the file
    // was applied.
    EXPECT_TRUE(LancerRegedit(p + ".absent"));
}

// The stand-in registry editor, built beside the test program.
std::string FauxRegedit()
{
    // Takes the test program's full path and keeps it up to and including the last backslash:
    // C:\t\essais.exe gives C:\t\faux_regedit.exe.
    char programme[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, programme, MAX_PATH);
    const std::string chemin(programme, n);
    return chemin.substr(0, chemin.rfind('\\') + 1) + "faux_regedit.exe";
}

// A program named regedit.exe in the current directory must not be picked up when the import
// starts the editor.
TEST_F(Importation, LEditeurDuRepertoireCourantNEstPasLance)
{
    RepertoireTemporaire courant;
    ASSERT_TRUE(CopyFileA(FauxRegedit().c_str(), courant.Fichier("regedit.exe").c_str(), TRUE));
    // The current directory belongs to the whole process, so it is put back before the checks. It
    // must also be left before the temporary folder goes, as Windows does not remove a directory
    // in use as the current one.
    char ancien[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, ancien);
    ASSERT_TRUE(SetCurrentDirectoryA(courant.Chemin().c_str()));

    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    EXPECT_TRUE(LancerRegedit(fichier.Chemin()));
    SetCurrentDirectoryA(ancien);

    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier"));
    EXPECT_FALSE(LireBrut(HKCU, "SOFTWARE\\ABV\\FauxRegedit", "Lance").existe);
}

// A WOW64 folder holding the stand-in editor as "regedit.exe", answered to the import in place
// of the system's for the fixture's life.
class DossierWow64 {
public:
    // EXPECT and not ASSERT here, because a fatal assertion returns from the function and cannot
    // be used in a constructor.
    DossierWow64()
    {
        s_chemin = m_dossier.Chemin();
        EXPECT_TRUE(CopyFileA(FauxRegedit().c_str(), m_dossier.Fichier("regedit.exe").c_str(), TRUE));
        m_ancienne = FixerSourceRepertoireWow64([] { return s_chemin; });
    }
    // Puts the former source back, even when a test leaves early through a failed ASSERT.
    ~DossierWow64() { FixerSourceRepertoireWow64(m_ancienne); }
    std::string Chemin() const { return m_dossier.Chemin(); }

private:
    // Static because the lambda captures nothing and must still reach the path. Two objects alive
    // at once would share it, so use one at a time.
    static inline std::string s_chemin;
    RepertoireTemporaire m_dossier;
    SourceRepertoireWow64 m_ancienne;
};

std::string RepertoireWindows()
{
    char r[MAX_PATH];
    const UINT n = GetWindowsDirectoryA(r, MAX_PATH);
    return std::string(r, n);
}

TEST_F(Importation, LEditeurDuDossierWow64EstPrefereACeluiDeWindows)
{
    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    {
        // The inner block ends this object's life, and so restores the former source, before the
        // second half sets its own.
        const DossierWow64 wow64;
        EXPECT_EQ(CheminRegedit(), wow64.Chemin() + "\\regedit.exe");
        EXPECT_TRUE(LancerRegedit(fichier.Chemin()));
        // The recorded command line names the editor without a folder although CheminRegedit gives
        // a full path: the program to start is chosen apart from the command line.
        EXPECT_EQ(LireBrut(HKCU, "SOFTWARE\\ABV\\FauxRegedit", "Ligne"),
                  Texte("regedit.exe -s \"" + fichier.Chemin() + "\""));
        EXPECT_FALSE(LireBrut(HKCU, Produit, "RepBase").existe);
    }
    // A system without a WOW64 folder: the editor of the Windows folder.
    const SourceRepertoireWow64 ancienne = FixerSourceRepertoireWow64([] { return std::string(); });
    EXPECT_EQ(CheminRegedit(), RepertoireWindows() + "\\regedit.exe");
    // The source is shared by the whole program; left in place, it would change the editor chosen
    // in later tests.
    FixerSourceRepertoireWow64(ancienne);
}

LRESULT CALLBACK ProcedureEssai(HWND h, UINT message, WPARAM w, LPARAM l)
{
    // DefWindowProcA answers 0 to WM_APP, so 42 proves that this procedure handled the message.
    return message == WM_APP ? 42 : DefWindowProcA(h, message, w, l);
}

// Shared by the test and its sending thread. The test owns the handles and reads repondus only
// once the thread has ended, so no lock is needed.
struct EnvoiAttente {
    HWND fenetre;
    HANDLE fin;
    HANDLE demarre;  // null: the messages go at once, before the import may have begun waiting
    int envois;
    int repondus;
};

DWORD WINAPI Envoyer(void* p)
{
    auto* e = static_cast<EnvoiAttente*>(p);
    if (e->demarre)
        WaitForSingleObject(e->demarre, 10000);
    // One after the other: each is sent only once the one before was answered.
    for (int i = 0; i < e->envois; ++i) {
        DWORD_PTR reponse = 0;
        // The window belongs to the thread that waits for the editor, so the reply can come only
        // if that wait lets sent messages through. If it does not, the call gives up after 5 s and
        // the count stays short.
        if (!SendMessageTimeoutA(e->fenetre, WM_APP, 0, 0, SMTO_NORMAL, 5000, &reponse) || reponse != 42)
            break;
        ++e->repondus;
    }
    SetEvent(e->fin);  // the stand-in editor ends now
    return 0;
}

TEST_F(Importation, LesMessagesEnvoyesSontTraitesPendantLAttente)
{
    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    const DossierWow64 wow64;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = &ProcedureEssai;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "EssaiAttenteRegedit";
    RegisterClassA(&classe);
    const struct {
        const char* nom;
        bool apresDemarrage;  // the messages go once the editor has started, else at once
        int envois;
    } cas[] = {
        {"sent at once", false, 1},
        {"sent while the editor runs", true, 3},
    };
    for (const auto& c : cas) {
        Nettoyer();
        EnvoiAttente envoi = {};
        // A message-only window, created on the thread that calls LancerRegedit, since messages
        // sent to it are handled on that thread.
        envoi.fenetre = CreateWindowA(classe.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      classe.hInstance, nullptr);
        ASSERT_NE(envoi.fenetre, nullptr);
        // While the event exists, the stand-in editor runs until another thread's messages are
        // answered.
        envoi.fin = CreateEventA(nullptr, TRUE, FALSE, "FauxRegeditFin");
        ASSERT_NE(envoi.fin, nullptr);
        if (c.apresDemarrage) {
            envoi.demarre = CreateEventA(nullptr, TRUE, FALSE, "FauxRegeditDemarre");
            ASSERT_NE(envoi.demarre, nullptr);
        }
        envoi.envois = c.envois;
        HANDLE fil = CreateThread(nullptr, 0, &Envoyer, &envoi, 0, nullptr);

        EXPECT_TRUE(LancerRegedit(fichier.Chemin())) << c.nom;
        // The thread uses "envoi", which lives on this stack, and its handles; it must have ended
        // before they are closed.
        WaitForSingleObject(fil, INFINITE);
        CloseHandle(fil);
        // Closing the last handle removes the named event. It is a manual-reset event and already
        // set, so if it survived, the next case's editor would not wait at all.
        CloseHandle(envoi.fin);
        if (envoi.demarre)
            CloseHandle(envoi.demarre);
        DestroyWindow(envoi.fenetre);

        EXPECT_TRUE(LireBrut(HKCU, "SOFTWARE\\ABV\\FauxRegedit", "Lance").existe) << c.nom;
        EXPECT_EQ(envoi.repondus, c.envois) << c.nom << ": messages not answered while the editor ran";
    }
}

TEST_F(Importation, UnFichierQuiRecreeLaCleRendQuandMemeSesValeursALUtilisateur)
{
    // The file deletes the product's key and makes it again with its own values.
    const std::string corps = "[-HKEY_CURRENT_USER\\SOFTWARE\\ABV\\Dactylune Cadet\\3.0]\r\n\r\n" + EnteteUtilisateur +
                              "\"OptSons\"=dword:00000001\r\n"
                              "\"RepBase\"=\"C:\\\\Fichier\"\r\n"
                              "\"RepSons\"=\"C:\\\\Sons\"\r\n";
    struct Cas {
        bool outilEnseignant;
        // What the user's key must hold after the import: the user's value for the protected name,
        // the file's for the other.
        ValeurBrute optSons, repBase;
    };
    const Cas cas[] = {
        // The options are protected: OptSons is the user's, RepBase the file's.
        {false, Nombre(0), Texte("C:\\Fichier")},
        // The paths are protected: RepBase is the user's, OptSons the file's.
        {true, Nombre(1), Texte("C:\\Utilisateur")},
    };
    for (const Cas& c : cas) {
        Nettoyer();
        const FichierRegistre fichier(corps);
        EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", fichier.Chemin());
        // With 0, the file first sets OptSons to 1 and RepBase to C:\Fichier, then the import puts
        // back the user's OptSons of 0. With 1, RepBase is put back and OptSons stays at the
        // file's 1.
        EcrireNombre(HKCU, Produit, "OutilEnseignantDisponible", c.outilEnseignant ? 1 : 0);
        EcrireNombre(HKCU, Produit, "OptSons", 0);
        EcrireTexte(HKCU, Produit, "RepBase", "C:\\Utilisateur");
        {
            CParametresRegistre p("");
            EXPECT_TRUE(p.ImporterFichierRegistres());
            // The object reads the key as it is now.
            EXPECT_EQ(p.LireValeurChaine("RepSons"), "C:\\Sons") << c.outilEnseignant;
        }
        EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), c.optSons) << c.outilEnseignant;
        EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), c.repBase) << c.outilEnseignant;
        EXPECT_EQ(LireBrut(HKCU, Produit, "RepSons"), Texte("C:\\Sons")) << c.outilEnseignant;
        // Deleted by the file, and not protected by the path list.
        EXPECT_FALSE(LireBrut(HKCU, Produit, "OutilEnseignantDisponible").existe) << c.outilEnseignant;
    }
}

// Without a usable path, the import returns false before anything changes. Backslashes at the end
// of the path are dropped, so a value made only of them counts as empty.
TEST_F(Importation, SansFichierNommeRienNeSeFait)
{
    const FichierRegistre fichier(EnteteUtilisateur + "\"OptSons\"=dword:00000001\r\n");
    // Empty, made only of backslashes, absent.
    const char* const valeurs[] = {"", "\\\\", nullptr};
    for (const char* valeur : valeurs) {
        Nettoyer();
        EcrireNombre(HKCU, Produit, "OptSons", 0);
        // A null entry means that the value is not written at all.
        if (valeur)
            EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", valeur);
        CParametresRegistre p("");
        EXPECT_FALSE(p.ImporterFichierRegistres());
        EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(0));
    }
}

// Protected options are read as booleans before the editor runs and written back as 0 or 1, and
// only those that the user's side holds.
TEST_F(Importation, ListeDesOptionsProtegeeLesValeursDeLUtilisateur)
{
    const FichierRegistre fichier(EnteteUtilisateur +
                                  "\"OptSons\"=dword:00000001\r\n"
                                  "\"OptLeconSons\"=dword:00000000\r\n"
                                  "\"OptLeconAnimations\"=dword:00000007\r\n"
                                  "\"OptLeconBoutons\"=dword:00000000\r\n"
                                  "\"OptNarrations\"=dword:00000003\r\n"
                                  "\"DroitAccederOngletJeux\"=dword:00000000\r\n"
                                  "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", fichier.Chemin());
    EcrireNombre(HKCU, Produit, "OutilEnseignantDisponible", 0);
    EcrireNombre(HKCU, Produit, "OptSons", 0);
    // Comes back as 1, not 5: any number but 0 reads as true and true is stored as 1.
    EcrireNombre(HKCU, Produit, "OptLeconSons", 5);
    // The -1 reads through to the machine's 0, so the import writes 0 on the user's side in place
    // of both the -1 and the file's 7.
    EcrireNombre(HKCU, Produit, "OptLeconAnimations", -1);
    EcrireNombre(HKLM, Produit, "OptLeconAnimations", 0);
    // Also -1, but with no machine value behind it: it reads as true and comes back as 1.
    EcrireNombre(HKCU, Produit, "OptLeconBoutons", -1);
    EcrireTexte(HKCU, Produit, "RepBase", "C:\\Utilisateur");
    // Present for the machine only: not protected.
    EcrireNombre(HKLM, Produit, "OptConseillers", 0);

    {
        CParametresRegistre p("");
        EXPECT_TRUE(p.ImporterFichierRegistres());
    }

    EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptLeconSons"), Nombre(1));
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptLeconAnimations"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptLeconBoutons"), Nombre(1));
    // The user had no value for this name, so the file's 3 stays as the editor wrote it, not
    // reduced to 1.
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptNarrations"), Nombre(3));
    EXPECT_EQ(LireBrut(HKCU, Produit, "DroitAccederOngletJeux"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier"));
    // A machine value must not be copied to the user's side, where it would hide later changes
    // made for the machine.
    EXPECT_FALSE(LireBrut(HKCU, Produit, "OptConseillers").existe);
    EXPECT_EQ(LireBrut(HKLM, Produit, "OptLeconAnimations"), Nombre(0));
    EXPECT_FALSE(LireBrut(HKLM, Produit, "OptSons").existe);
}

// Protects the path values, with no OutilEnseignantDisponible stored on either side: an absent
// value reads as true and so picks the path list.
TEST_F(Importation, ListeDesCheminsQuandLOutilEnseignantEstAbsent)
{
    const FichierRegistre fichier(EnteteUtilisateur +
                                  "\"RepBase\"=\"C:\\\\Fichier\"\r\n"
                                  "\"BanqueMots\"=\"C:\\\\Autre\"\r\n"
                                  "\"RepSons\"=\"X\"\r\n"
                                  "\"RepJeux\"=\"C:\\\\Jeux\"\r\n"
                                  "\"NomFichierDL\"=dword:00000001\r\n"
                                  "\"CheminAccesFichierRegistres\"=\"C:\\\\ailleurs.reg\"\r\n"
                                  "\"OptSons\"=dword:00000001\r\n");
    // The two backslashes added here are dropped to open the file, but the stored value must come
    // back with them.
    const std::string chemin = fichier.Chemin() + "\\\\";
    EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", chemin);
    // Present but empty: the name counts as the user's, while its text is read from the machine.
    // After the import the user's side holds C:\Machine.
    EcrireTexte(HKCU, Produit, "RepBase", "");
    EcrireTexte(HKLM, Produit, "RepBase", "C:\\Machine");
    EcrireTexte(HKCU, Produit, "BanqueMots", "C:\\B\\dlbm1");
    EcrireTexte(HKCU, Produit, "RepSons", "C:\\Sons");
    EcrireTexte(HKCU, Produit, "NomFichierDL", "prog.exe");
    EcrireNombre(HKCU, Produit, "OptSons", 0);

    {
        CParametresRegistre p("");
        EXPECT_TRUE(p.RetourneOutilEnseignantDisponible());
        EXPECT_TRUE(p.ImporterFichierRegistres());
    }

    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Machine"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "BanqueMots"), Texte("C:\\B\\dlbm1"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepSons"), Texte("C:\\Sons"));
    // The file had turned this value into a REG_DWORD; putting it back restores the type as well
    // as the text.
    EXPECT_EQ(LireBrut(HKCU, Produit, "NomFichierDL"), Texte("prog.exe"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "CheminAccesFichierRegistres"), Texte(chemin));
    // The user had no RepJeux, so the file's value stays.
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepJeux"), Texte("C:\\Jeux"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(1));
    EXPECT_EQ(LireBrut(HKLM, Produit, "RepBase"), Texte("C:\\Machine"));
}

TEST_F(Importation, SansValeurDeLUtilisateurSeulLEditeurEcrit)
{
    // The second value goes through EchappeReg, which gives the text in the form a registry file
    // needs between quotes.
    const FichierRegistre fichier(EnteteUtilisateur +
                                  "\"OptSons\"=dword:00000000\r\n"
                                  "\"RepBase\"=\"" + registre_essai::EchappeReg("C:\\Fichier") + "\"\r\n");
    // Everything the import reads comes from the machine.
    EcrireTexte(HKLM, Produit, "CheminAccesFichierRegistres", fichier.Chemin());
    // Picks the option list, so OptSons would be protected if the user had one. Only the machine
    // does, and the file's 0 must stay.
    EcrireNombre(HKLM, Produit, "OutilEnseignantDisponible", 0);
    EcrireNombre(HKLM, Produit, "OptSons", 1);

    {
        CParametresRegistre p("");
        EXPECT_TRUE(p.ImporterFichierRegistres());
    }

    EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier"));
    HKEY cle;
    ASSERT_EQ(RegOpenKeyExA(HKCU, Produit.c_str(), 0, KEY_READ, &cle), ERROR_SUCCESS);
    DWORD nombre = 0;
    RegQueryInfoKeyA(cle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nombre, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(cle);
    // Exactly the two values of the file. A third would mean that the import had written something
    // of its own on the user's side.
    EXPECT_EQ(nombre, 2u);
}

// The result is true although the file does not exist, and the protected values are still written
// back: OptSons goes from 7 to 1, the stored form of true.
TEST_F(Importation, FichierAbsentLesValeursSontReecrites)
{
    EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", "C:\\nulle part\\x.reg");
    EcrireNombre(HKCU, Produit, "OutilEnseignantDisponible", 0);
    EcrireNombre(HKCU, Produit, "OptSons", 7);
    CParametresRegistre p("");
    EXPECT_TRUE(p.ImporterFichierRegistres());
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(1));
}

} // namespace
