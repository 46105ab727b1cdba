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
    explicit FichierRegistre(const std::string& corps)
    {
        m_dossier = m_temp.Fichier("avec blancs");
        CreateDirectoryA(m_dossier.c_str(), nullptr);
        m_chemin = m_dossier + "\\import.reg";
        EcrireFichierEntier(m_chemin, "REGEDIT4\r\n\r\n" + corps + "\r\n");
    }
    const std::string& Chemin() const { return m_chemin; }

private:
    RepertoireTemporaire m_temp;
    std::string m_dossier;
    std::string m_chemin;
};

// A .reg text is written with doubled backslashes.
std::string Echappe(const std::string& texte)
{
    std::string r;
    for (char c : texte) {
        if (c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

const std::string EnteteUtilisateur =
    "[HKEY_CURRENT_USER\\SOFTWARE\\ABV\\Dactylune Cadet\\3.0]\r\n";

using Importation = RegistreTest;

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
    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    const std::string& p = fichier.Chemin();
    for (const std::string& chemin : {p, "\"" + p + "\"", "\"" + p, p + "\""}) {
        Nettoyer();
        EXPECT_TRUE(LancerRegedit(chemin));
        // The editor has ended when LancerRegedit returns.
        EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier")) << chemin;
    }
    EXPECT_TRUE(LancerRegedit(p + ".absent"));
}

TEST_F(Importation, LEditeurDuRepertoireCourantNEstPasLance)
{
    char programme[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, programme, MAX_PATH);
    ASSERT_GT(n, 0u);
    std::string faux(programme, n);
    faux = faux.substr(0, faux.rfind('\\') + 1) + "faux_regedit.exe";

    RepertoireTemporaire courant;
    ASSERT_TRUE(CopyFileA(faux.c_str(), courant.Fichier("regedit.exe").c_str(), TRUE));
    char ancien[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, ancien);
    ASSERT_TRUE(SetCurrentDirectoryA(courant.Chemin().c_str()));

    const FichierRegistre fichier(EnteteUtilisateur + "\"RepBase\"=\"C:\\\\Fichier\"\r\n");
    EXPECT_TRUE(LancerRegedit(fichier.Chemin()));
    SetCurrentDirectoryA(ancien);

    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier"));
    EXPECT_FALSE(LireBrut(HKCU, "SOFTWARE\\ABV\\FauxRegedit", "Lance").existe);
}

TEST_F(Importation, SansFichierNommeRienNeSeFait)
{
    const FichierRegistre fichier(EnteteUtilisateur + "\"OptSons\"=dword:00000001\r\n");
    // Empty, made only of backslashes, absent.
    const char* const valeurs[] = {"", "\\\\", nullptr};
    for (const char* valeur : valeurs) {
        Nettoyer();
        EcrireNombre(HKCU, Produit, "OptSons", 0);
        if (valeur)
            EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", valeur);
        CParametresRegistre p("");
        EXPECT_FALSE(p.ImporterFichierRegistres());
        EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(0));
    }
}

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
    EcrireNombre(HKCU, Produit, "OptLeconSons", 5);
    EcrireNombre(HKCU, Produit, "OptLeconAnimations", -1);
    EcrireNombre(HKLM, Produit, "OptLeconAnimations", 0);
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
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptNarrations"), Nombre(3));
    EXPECT_EQ(LireBrut(HKCU, Produit, "DroitAccederOngletJeux"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepBase"), Texte("C:\\Fichier"));
    EXPECT_FALSE(LireBrut(HKCU, Produit, "OptConseillers").existe);
    EXPECT_EQ(LireBrut(HKLM, Produit, "OptLeconAnimations"), Nombre(0));
    EXPECT_FALSE(LireBrut(HKLM, Produit, "OptSons").existe);
}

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
    const std::string chemin = fichier.Chemin() + "\\\\";
    EcrireTexte(HKCU, Produit, "CheminAccesFichierRegistres", chemin);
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
    EXPECT_EQ(LireBrut(HKCU, Produit, "NomFichierDL"), Texte("prog.exe"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "CheminAccesFichierRegistres"), Texte(chemin));
    EXPECT_EQ(LireBrut(HKCU, Produit, "RepJeux"), Texte("C:\\Jeux"));
    EXPECT_EQ(LireBrut(HKCU, Produit, "OptSons"), Nombre(1));
    EXPECT_EQ(LireBrut(HKLM, Produit, "RepBase"), Texte("C:\\Machine"));
}

TEST_F(Importation, SansValeurDeLUtilisateurSeulLEditeurEcrit)
{
    const FichierRegistre fichier(EnteteUtilisateur +
                                  "\"OptSons\"=dword:00000000\r\n"
                                  "\"RepBase\"=\"" + Echappe("C:\\Fichier") + "\"\r\n");
    // Everything the import reads comes from the machine.
    EcrireTexte(HKLM, Produit, "CheminAccesFichierRegistres", fichier.Chemin());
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
    EXPECT_EQ(nombre, 2u);
}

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
