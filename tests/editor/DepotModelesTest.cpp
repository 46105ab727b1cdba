/*
 * Checks the store that keeps course models as .dms files in one directory, along with the
 * file-search class. The directory comes from a per-user registry value, which a guard object sets
 * before the store is built and deletes afterwards. Expected listings come from a direct Windows
 * enumeration, since the store numbers its files from 1 in the order the system returns them. The
 * tests then add, load, overwrite and delete models through the store and compare paths, counts
 * and file bytes, including when the directory or its parent is absent.
 */
#include "editor/DepotModelesFichiers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "classlib/FileFind.h"
#include "tests/common/RepertoireTemporaire.h"

namespace {

const char CleProduit[] = "SOFTWARE\\ABV\\Dactylune Cadet\\3.0";

// Points RepModeles of the current user at a directory for one test, and removes it after.
class RepModelesTemporaire {
public:
    // There is a single value per user, so a second guard overrides the first, and once it ends
    // the value is gone for both. ParentAbsent nests two this way and no longer uses the outer
    // store.
    explicit RepModelesTemporaire(const std::string& chemin)
    {
        HKEY cle;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, CleProduit, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr) ==
            ERROR_SUCCESS) {
            // The size of a REG_SZ value includes the terminating NUL, hence the + 1.
            RegSetValueExA(cle, "RepModeles", 0, REG_SZ, reinterpret_cast<const BYTE*>(chemin.c_str()),
                           static_cast<DWORD>(chemin.size() + 1));
            RegCloseKey(cle);
        }
    }
    ~RepModelesTemporaire()
    {
        HKEY cle;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, CleProduit, 0, KEY_ALL_ACCESS, &cle) == ERROR_SUCCESS) {
            RegDeleteValueA(cle, "RepModeles");
            RegCloseKey(cle);
        }
    }
};

// Gives names in the system's order, which is not promised to be alphabetical; tests compare
// against this rather than a sorted list. Directories matching the pattern are included.
std::vector<std::string> Enumerer(const std::string& motif)
{
    std::vector<std::string> noms;
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA(motif.c_str(), &d);
    // No match gives an invalid handle, which must not go to FindClose; the result is then empty.
    if (h == INVALID_HANDLE_VALUE)
        return noms;
    do
        noms.push_back(d.cFileName);
    while (FindNextFileA(h, &d));
    FindClose(h);
    return noms;
}

// The bytes a model has when saved directly, to compare with or plant in the store. The scratch
// file sits beside the models directory, not in it, and is deleted, so it does not affect the
// store's counts.
std::string ModeleEnOctets(CModeleCours& m, const RepertoireTemporaire& rep)
{
    const std::string chemin = rep.Fichier("tmp.bin");
    m.Sauvegarder(chemin);
    const std::string octets = LireFichierEntier(chemin);
    DeleteFileA(chemin.c_str());
    return octets;
}

TEST(FileFind, AvanceJusquAuDernier)
{
    RepertoireTemporaire rep;
    for (const char* nom : {"a.x", "b.x", "c.x", "d.y"})
        EcrireFichierEntier(rep.Fichier(nom), "");
    const std::vector<std::string> attendus = Enumerer(rep.Fichier("*.x"));
    ASSERT_EQ(attendus.size(), 3u);

    CFileFind f;
    EXPECT_EQ(f.GetFileName(), "");
    ASSERT_TRUE(f.FindFile(rep.Fichier("*.x")));
    // FindFile only tells whether something matches; the name stays empty until the first
    // FindNextFile.
    EXPECT_EQ(f.GetFileName(), "");
    EXPECT_TRUE(f.FindNextFile());
    EXPECT_EQ(f.GetFileName(), attendus[0]);
    EXPECT_TRUE(f.FindNextFile());
    EXPECT_EQ(f.GetFileName(), attendus[1]);
    // FindNextFile returns whether another match follows the one it has just moved to. With three
    // matches it gives true, true, false, and the third name is valid despite the false. A loop
    // must therefore use the name before testing the result.
    EXPECT_FALSE(f.FindNextFile());
    EXPECT_EQ(f.GetFileName(), attendus[2]);
    EXPECT_FALSE(f.FindNextFile());
    // Calling again past the end keeps the last name.
    EXPECT_EQ(f.GetFileName(), attendus[2]);

    ASSERT_TRUE(f.FindFile(rep.Fichier("d.y")));
    // With a single match the very first call already returns false, yet the name is set.
    EXPECT_FALSE(f.FindNextFile());
    EXPECT_EQ(f.GetFileName(), "d.y");

    EXPECT_FALSE(f.FindFile(rep.Fichier("*.z")));
    EXPECT_FALSE(f.FindNextFile());
    // A failed search also clears the name left by the previous one.
    EXPECT_EQ(f.GetFileName(), "");
}

class DepotModeles : public ::testing::Test {
protected:
    // The directory is created in the body, after the store member has been built, so building a
    // store does not need it to exist.
    DepotModeles() : d(rep.Fichier("modeles")), reg(d) { CreateDirectoryA(d.c_str(), nullptr); }

    // Members are built in this order, and each needs the one before: the path comes from rep, the
    // registry value from d, and the store must find that value set. Reordering them would break
    // the fixture.
    RepertoireTemporaire rep;
    const std::string d;
    RepModelesTemporaire reg;
    CDepotModelesFichiers depot;
};

TEST_F(DepotModeles, DeuxModelesEtUneNote)
{
    CModeleCours a, b;
    a.FixerTitre("a");
    a.FixerNomBanqueMots("banque a");
    b.FixerTitre("b");
    EcrireFichierEntier(d + "\\a.dms", ModeleEnOctets(a, rep));
    EcrireFichierEntier(d + "\\b.dms", ModeleEnOctets(b, rep));
    EcrireFichierEntier(d + "\\notes.txt", "notes");
    const std::vector<std::string> ordre = Enumerer(d + "\\*.dms");
    ASSERT_EQ(ordre.size(), 2u);

    EXPECT_EQ(depot.Extension(), "dms");
    EXPECT_TRUE(depot.RepertoireExiste());
    EXPECT_EQ(depot.Nombre(), 2);
    EXPECT_EQ(depot.CheminA(1), d + "\\" + ordre[0]);
    EXPECT_EQ(depot.CheminA(2), d + "\\" + ordre[1]);
    // Indexes run from 1 to Nombre; outside that range the path is empty and ChargerA gives null.
    EXPECT_EQ(depot.CheminA(0), "");
    EXPECT_EQ(depot.CheminA(3), "");
    EXPECT_EQ(depot.CheminA(-1), "");

    for (int32_t i = 1; i <= 2; ++i) {
        // The caller owns the model that ChargerA returns.
        std::unique_ptr<CModeleCours> m(depot.ChargerA(i));
        ASSERT_NE(m, nullptr);
        // The title ties each loaded model to the file at the same rank, whichever of the two
        // comes first.
        EXPECT_EQ(m->RetourneTitre() + ".dms", ordre[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(m->RetourneNomBanqueMots(), m->RetourneTitre() == "a" ? "banque a" : "");
    }
    EXPECT_EQ(depot.ChargerA(0), nullptr);
    EXPECT_EQ(depot.ChargerA(3), nullptr);
}

TEST_F(DepotModeles, UnDossierAuNomDeModeleCompte)
{
    CreateDirectoryA((d + "\\dossier.dms").c_str(), nullptr);
    // The count goes by name alone, so a directory ending in .dms is counted and has a path, but
    // loading it gives null. Callers must expect null even for a valid index.
    EXPECT_EQ(depot.Nombre(), 1);
    EXPECT_EQ(depot.CheminA(1), d + "\\dossier.dms");
    EXPECT_EQ(depot.ChargerA(1), nullptr);
}

// The one pass gives what CheminA gives index by index, and ChargerDe what ChargerA loads.
TEST_F(DepotModeles, CheminsEnUnePasseCommeCheminA)
{
    // Called again after each change on disk, with the same store, so a listing kept from an
    // earlier call would show up as a difference.
    const auto verifier = [this](const char* cas) {
        std::vector<std::string> attendus;
        for (int32_t i = 1; i <= depot.Nombre(); ++i)
            attendus.push_back(depot.CheminA(i));
        EXPECT_EQ(depot.Chemins(), attendus) << cas;
        for (size_t i = 0; i < attendus.size(); ++i) {
            std::unique_ptr<CModeleCours> parIndex(depot.ChargerA(static_cast<int32_t>(i + 1)));
            std::unique_ptr<CModeleCours> parChemin(depot.ChargerDe(attendus[i]));
            // Both loads must fail or both succeed. The assertion leaves only this lambda, not the
            // whole test.
            ASSERT_EQ(parIndex == nullptr, parChemin == nullptr) << cas << ": " << attendus[i];
            if (parIndex) {
                EXPECT_EQ(parChemin->RetourneTitre(), parIndex->RetourneTitre()) << cas;
                EXPECT_EQ(parChemin->RetourneNomBanqueMots(), parIndex->RetourneNomBanqueMots()) << cas;
            }
        }
    };
    verifier("vide");
    EcrireFichierEntier(d + "\\notes.txt", "notes");
    CreateDirectoryA((d + "\\dossier.dms").c_str(), nullptr);
    // An empty file and a directory both match the pattern without being loadable, which exercises
    // the null branch.
    EcrireFichierEntier(d + "\\vide.dms", "");
    verifier("sans modele lisible");
    for (int i = 0; i < 40; ++i) {
        CModeleCours m;
        // 7 and 40 share no factor, so the 40 titles are distinct but created out of order: m0,
        // m7, m14 and so on, with m2 at i = 6.
        m.FixerTitre("m" + std::to_string(i * 7 % 40));
        m.FixerNomBanqueMots("b" + std::to_string(i));
        EcrireFichierEntier(d + "\\" + m.RetourneTitre() + ".dms", ModeleEnOctets(m, rep));
    }
    verifier("quarante modeles");
    RemoveDirectoryA((d + "\\dossier.dms").c_str());
    verifier("dossier retire");
}

TEST_F(DepotModeles, RepertoireVide)
{
    EXPECT_TRUE(depot.RepertoireExiste());
    EXPECT_EQ(depot.Nombre(), 0);
    EXPECT_EQ(depot.CheminA(1), "");
}

TEST_F(DepotModeles, CheminDUnModele)
{
    // Spaces, letters and digits stay, the hyphen and parentheses become underscores, and accented
    // letters lose their accent. An empty title still gives a path, made of the extension alone.
    const struct { std::string titre, nom; } cas[] = {
        {"Cours A-1 (bis)", "Cours A_1 _bis_.dms"},
        {"", ".dms"},
        {"\xC9t\xE9", "Ete.dms"},
    };
    for (const auto& c : cas) {
        CModeleCours m;
        m.FixerTitre(c.titre);
        EXPECT_EQ(depot.CheminDe(m), d + "\\" + c.nom) << c.titre;
    }
}

TEST_F(DepotModeles, AjouterNEcrasePasSauvegarderSi)
{
    CModeleCours m;
    m.FixerTitre("Cours A-1 (bis)");
    m.FixerNom("premier");
    const std::string chemin = d + "\\Cours A_1 _bis_.dms";
    EXPECT_FALSE(depot.Existe(m));
    EXPECT_TRUE(depot.Ajouter(m));
    EXPECT_TRUE(depot.Existe(m));
    const std::string premier = LireFichierEntier(chemin);
    EXPECT_EQ(premier, ModeleEnOctets(m, rep));

    // The file name comes from the title, so changing only the name keeps the same path: Ajouter
    // refuses and leaves the file as it was, while Sauvegarder replaces it.
    m.FixerNom("second");
    EXPECT_FALSE(depot.Ajouter(m));
    EXPECT_EQ(LireFichierEntier(chemin), premier);
    EXPECT_TRUE(depot.Sauvegarder(m));
    EXPECT_EQ(LireFichierEntier(chemin), ModeleEnOctets(m, rep));

    std::unique_ptr<CModeleCours> relu(depot.ChargerA(1));
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->RetourneNom(), "second");
}

TEST_F(DepotModeles, Suppressions)
{
    CModeleCours a, b;
    a.FixerTitre("a");
    b.FixerTitre("b");
    ASSERT_TRUE(depot.Ajouter(a));
    ASSERT_TRUE(depot.Ajouter(b));
    EXPECT_EQ(depot.Nombre(), 2);
    EXPECT_FALSE(depot.SupprimerA(3));
    EXPECT_FALSE(depot.SupprimerA(0));
    // Taken before the deletion, since index 1 then refers to the other file.
    const std::string premier = depot.CheminA(1);
    EXPECT_TRUE(depot.SupprimerA(1));
    EXPECT_FALSE(FichierExiste(premier));
    EXPECT_EQ(depot.Nombre(), 1);
    // Which model went first depends on the system's order, so the survivor is worked out from the
    // deleted path.
    CModeleCours& reste = premier == d + "\\a.dms" ? b : a;
    EXPECT_TRUE(depot.Supprimer(reste));
    // The second deletion finds no file and reports false.
    EXPECT_FALSE(depot.Supprimer(reste));
    EXPECT_EQ(depot.Nombre(), 0);
}

TEST_F(DepotModeles, FichiersCourtsOuAbimes)
{
    CModeleCours m;
    m.FixerTitre("court");
    m.FixerNomBanqueMots("banque");
    std::ostringstream corps(std::ios::binary);
    // Ecrire leaves out the word-bank name, which Sauvegarder adds after the body. Such a short
    // model still loads, with that name empty, whereas a course without its tail is refused.
    m.Ecrire(corps);
    EcrireFichierEntier(d + "\\court.dms", corps.str());
    std::unique_ptr<CModeleCours> court(depot.ChargerA(1));
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(court->RetourneTitre(), "court");
    EXPECT_EQ(court->RetourneNomBanqueMots(), "");

    // Removed so that index 1 can only be the damaged file.
    DeleteFileA((d + "\\court.dms").c_str());
    // Ten bytes end inside the body: the file is counted but does not load.
    EcrireFichierEntier(d + "\\abime.dms", corps.str().substr(0, 10));
    EXPECT_EQ(depot.Nombre(), 1);
    EXPECT_EQ(depot.ChargerA(1), nullptr);
}

TEST_F(DepotModeles, RepertoireAbsent)
{
    RemoveDirectoryA(d.c_str());
    EXPECT_FALSE(depot.RepertoireExiste());
    EXPECT_EQ(depot.Nombre(), 0);
    EXPECT_EQ(depot.CheminA(1), "");
    EXPECT_EQ(depot.ChargerA(1), nullptr);

    CModeleCours m;
    m.FixerTitre("neuf");
    // Adding a model creates the missing directory first.
    EXPECT_TRUE(depot.Ajouter(m));
    EXPECT_TRUE(FichierExiste(d + "\\neuf.dms"));
    EXPECT_EQ(depot.Nombre(), 1);
}

TEST_F(DepotModeles, ParentAbsent)
{
    RepertoireTemporaire autre;
    RepModelesTemporaire ailleurs(autre.Fichier("parent\\modeles"));
    CDepotModelesFichiers depot2;
    CModeleCours m;
    m.FixerTitre("neuf");
    // Only the last level of the path is created. While the parent is missing, adding and saving
    // both fail and leave nothing behind; once it exists, creation succeeds.
    EXPECT_FALSE(depot2.AssurerRepertoire());
    EXPECT_FALSE(depot2.Ajouter(m));
    EXPECT_FALSE(depot2.Sauvegarder(m));
    EXPECT_FALSE(FichierExiste(autre.Fichier("parent")));

    CreateDirectoryA(autre.Fichier("parent").c_str(), nullptr);
    EXPECT_TRUE(depot2.CreerRepertoire());
    EXPECT_TRUE(depot2.RepertoireExiste());
}

}  // namespace
