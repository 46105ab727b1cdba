// The backup of the standard word list: made whole or not at all, never over an existing one.
#include "editor/SauvegardeListe.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/common/CheminsLongs.h"
#include "tests/common/RepertoireTemporaire.h"
#include "tests/common/PremiereDifference.h"

namespace {

// The backup's disk operations, one of which falls short or fails when the test says so.
class OperationsEssai : public COperationsSauvegarde {
public:
    // The copy keeps only this many bytes (as on a full disk), its answer being `copieReussie`.
    long long copieCoupee = -1;
    bool copieReussie = true;
    bool renommageReussi = true;
    int copies = 0;

    bool Copier(const std::string& source, const std::string& cible) override
    {
        ++copies;
        const bool ok = COperationsSauvegarde::Copier(source, cible);
        if (copieCoupee >= 0) {
            const std::string contenu = LireFichierEntier(cible);
            EcrireFichierEntier(cible, contenu.substr(0, static_cast<size_t>(copieCoupee)));
            return ok && copieReussie;
        }
        return ok;
    }
    bool Renommer(const std::string& ancien, const std::string& nouveau) override
    {
        return renommageReussi && COperationsSauvegarde::Renommer(ancien, nouveau);
    }
};

class Sauvegarde : public ::testing::Test {
protected:
    RepertoireTemporaire rep;
    const std::string liste = rep.Fichier("std.dlm");
    const std::string sauvegarde = rep.Fichier("std.dbk");
    // 21 KB, as a standard list may be.
    const std::string contenu = std::string(21 * 1024 - 2, 'm') + "\r\n";
};

TEST_F(Sauvegarde, CopieEntiereSousLeNomDeLaSauvegarde)
{
    EcrireFichierEntier(liste, contenu);
    OperationsEssai operations;
    EXPECT_TRUE(CreerSauvegarde(liste, sauvegarde, operations));
    EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(sauvegarde), contenu);
    EXPECT_FALSE(FichierExiste(sauvegarde + ".tmp"));
    // An empty list gives an empty backup.
    EcrireFichierEntier(rep.Fichier("vide.dlm"), "");
    EXPECT_TRUE(CreerSauvegarde(rep.Fichier("vide.dlm"), rep.Fichier("vide.dbk"), operations));
    EXPECT_TRUE(FichierExiste(rep.Fichier("vide.dbk")));
}

// A copy that falls short (whether it says so or not), fails, or cannot take its name leaves no
// backup and no temporary file; the next call makes the backup whole.
TEST_F(Sauvegarde, CopieCourteOuEnEchecNeLaissePasDeSauvegarde)
{
    struct Cas {
        const char* description;
        long long coupee;
        bool copieReussie, renommageReussi;
    };
    const Cas cas[] = {
        {"8 KB of 21 KB, the copy answering true", 8 * 1024, true, true},
        {"8 KB of 21 KB, the copy answering false", 8 * 1024, false, true},
        {"no byte left", 0, false, true},
        {"one byte short", static_cast<long long>(21 * 1024 - 1), true, true},
        {"whole, but the copy answering false", static_cast<long long>(21 * 1024), false, true},
        {"whole, but the rename failing", -1, true, false},
    };
    for (const Cas& c : cas) {
        EcrireFichierEntier(liste, contenu);
        DeleteFileA(sauvegarde.c_str());
        OperationsEssai operations;
        operations.copieCoupee = c.coupee;
        operations.copieReussie = c.copieReussie;
        operations.renommageReussi = c.renommageReussi;
        EXPECT_FALSE(CreerSauvegarde(liste, sauvegarde, operations)) << c.description;
        EXPECT_FALSE(FichierExiste(sauvegarde)) << c.description;
        EXPECT_FALSE(FichierExiste(sauvegarde + ".tmp")) << c.description;
        OperationsEssai entieres;
        EXPECT_TRUE(CreerSauvegarde(liste, sauvegarde, entieres)) << c.description;
        EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(sauvegarde), contenu) << c.description;
    }
}

// An existing backup is never overwritten, even a short one; a missing list makes none; a
// temporary file left by a copy cut off earlier is replaced.
TEST_F(Sauvegarde, SauvegardeExistanteJamaisRemplacee)
{
    EcrireFichierEntier(liste, contenu);
    EcrireFichierEntier(sauvegarde, "ancienne");
    OperationsEssai operations;
    EXPECT_FALSE(CreerSauvegarde(liste, sauvegarde, operations));
    EXPECT_EQ(LireFichierEntier(sauvegarde), "ancienne");
    EXPECT_EQ(operations.copies, 0);

    EXPECT_FALSE(CreerSauvegarde(rep.Fichier("absente.dlm"), rep.Fichier("absente.dbk"), operations));
    EXPECT_FALSE(FichierExiste(rep.Fichier("absente.dbk")));
    CreateDirectoryA(rep.Fichier("dossier.dlm").c_str(), nullptr);
    EXPECT_FALSE(CreerSauvegarde(rep.Fichier("dossier.dlm"), rep.Fichier("dossier.dbk"), operations));
    EXPECT_FALSE(FichierExiste(rep.Fichier("dossier.dbk")));
    EXPECT_EQ(operations.copies, 0);

    DeleteFileA(sauvegarde.c_str());
    EcrireFichierEntier(sauvegarde + ".tmp", "reste");
    SetFileAttributesA((sauvegarde + ".tmp").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(CreerSauvegarde(liste, sauvegarde, operations));
    EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(sauvegarde), contenu);
    EXPECT_FALSE(FichierExiste(sauvegarde + ".tmp"));
}

// A standard list whose path is 257 to 260 characters long leaves no room for the backup's
// temporary name (".dbk.tmp"): no backup is made and the folder holds what it held, at every
// opening. At 256 characters the backup is made.
TEST(SauvegardeCheminLong, AucunFichierLaisse)
{
    RepertoireTemporaire d;
    const std::string dossier = d.Chemin();
    for (const size_t longueur : {256u, 257u, 258u, 259u, 260u}) {
        SCOPED_TRACE(longueur);
        const std::string base = dossier + "\\" + chemins_longs::NomPourLongueur(dossier, longueur, ".dlm");
        EcrireFichierEntier(base + ".dlm", "chat\r\nzoo\r\n");
        const auto avant = chemins_longs::Contenu(dossier);
        for (int ouverture = 0; ouverture < 2; ++ouverture) {
            const bool faite = CreerSauvegarde(base + ".dlm", base + ".dbk");
            if (longueur == 256) {
                EXPECT_EQ(faite, ouverture == 0);
                EXPECT_EQ(LireFichierEntier(base + ".dbk"), "chat\r\nzoo\r\n");
                EXPECT_EQ(chemins_longs::Contenu(dossier).size(), 2u);
            } else {
                EXPECT_FALSE(faite);
                EXPECT_EQ(chemins_longs::Contenu(dossier), avant) << ouverture;
            }
        }
        chemins_longs::Vider(dossier);
    }
}

}  // namespace
