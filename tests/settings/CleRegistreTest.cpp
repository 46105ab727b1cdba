/*
 * Checks CCleRegistreWin32, a key object that spans the same path under the machine root and the
 * user root, against raw registry content. Tests put values in place through the helpers of
 * RegistreEssai.h and read them through the object, or write through the object and compare the
 * stored type and bytes. Reads take the user's value first and fall through to the machine's,
 * while the flag given to the constructor picks the side that is written. Looping tests call
 * Nettoyer before each case, because the cases reuse one key and one value name.
 */
#include "settings/CleRegistre.h"

#include <gtest/gtest.h>

#include "tests/settings/RegistreEssai.h"

using namespace essai;

namespace {

// Both strings name the same key: the object is given the path below SOFTWARE, the raw helpers the
// path from the root. Change them together, or the tests would prepare one key and read another.
const char* const Relatif = "ABV\\EssaiCle";
const char* const Chemin = "SOFTWARE\\ABV\\EssaiCle";
HKEY const HKCU = HKEY_CURRENT_USER;
HKEY const HKLM = HKEY_LOCAL_MACHINE;

using CleRegistre = RegistreTest;

// Forward slashes separate levels here. "ABV/Essai/C" must give the nested key
// SOFTWARE\ABV\Essai\C under both roots, not one key whose name holds slashes.
TEST_F(CleRegistre, CheminAvecBarresObliquesOuvreLaCleDansLesDeuxRuches)
{
    CCleRegistreWin32 cle("ABV/Essai/C", true);
    EXPECT_TRUE(cle.CleMachineOuverte());
    EXPECT_TRUE(cle.CleUtilisateurOuverte());
    EXPECT_TRUE(CleExiste(HKLM, "SOFTWARE\\ABV\\Essai\\C"));
    EXPECT_TRUE(CleExiste(HKCU, "SOFTWARE\\ABV\\Essai\\C"));
    EXPECT_TRUE(cle.EstParUtilisateur());
    EXPECT_TRUE(cle.EcritureParUtilisateur());

    // With the flag off, the object reports neither a per-user key nor per-user writes.
    CCleRegistreWin32 machine("ABV/Essai/D", false);
    EXPECT_FALSE(machine.EstParUtilisateur());
    EXPECT_FALSE(machine.EcritureParUtilisateur());
}

// How the user's value of a name stands against the machine's "y".
struct CasTexte {
    const char* description;
    DWORD type;          // REG_NONE: no user value
    std::string donnees; // raw bytes of the user value
    const char* attendu;
};

// Only a non-empty REG_SZ on the user's side hides the machine's text. Another type, or an empty
// text, is passed over as if no user value were there, so the machine's "y" comes back.
TEST_F(CleRegistre, LireChaineUtilisateurPuisMachine)
{
    // The byte count goes with each literal because the data holds NULs. It leaves out the NUL
    // that the compiler adds: "x\0" is 2 bytes, "ab\0cd\0" is 6, of which the read returns the
    // first two.
    const CasTexte cas[] = {
        {"user text hides the machine's", REG_SZ, B("x\0", 2), "x"},
        {"empty user text falls through", REG_SZ, B("\0", 1), "y"},
        {"no user value", REG_NONE, "", "y"},
        {"user REG_EXPAND_SZ counts as absent", REG_EXPAND_SZ, B("z\0", 2), "y"},
        {"user REG_MULTI_SZ counts as absent", REG_MULTI_SZ, B("z\0\0", 3), "y"},
        {"user DWORD counts as absent", REG_DWORD, B("\1\0\0\0", 4), "y"},
        {"text up to its first NUL", REG_SZ, B("ab\0cd\0", 6), "ab"},
    };
    for (const auto& c : cas) {
        // Without this, the user value of the case before would still be there in the "no user
        // value" case and hide the machine's "y".
        Nettoyer();
        EcrireTexte(HKLM, Chemin, "N", "y");
        // REG_NONE is only a marker in the table here; it is not written to the registry.
        if (c.type != REG_NONE)
            EcrireBrut(HKCU, Chemin, "N", c.type, c.donnees);
        CCleRegistreWin32 cle(Relatif, true);
        EXPECT_EQ(cle.LireChaine("N"), c.attendu) << c.description;
    }
}

// Existence and readability are separate questions: a REG_EXPAND_SZ value is present for
// ValeurExiste, yet LireChaine gives "" and neither expands it nor returns its raw text.
TEST_F(CleRegistre, ChaineExtensibleSeLitVideMaisExiste)
{
    EcrireBrut(HKCU, Chemin, "E", REG_EXPAND_SZ, B("%TEMP%\0", 7));
    EcrireBrut(HKLM, Chemin, "M", REG_EXPAND_SZ, B("%TEMP%\0", 7));
    CCleRegistreWin32 cle(Relatif, true);
    EXPECT_EQ(cle.LireChaine("E"), "");
    EXPECT_TRUE(cle.ValeurExiste("E"));
    EXPECT_TRUE(cle.ValeurExistePourUtilisateur("E"));
    EXPECT_EQ(cle.LireChaine("M"), "");
    EXPECT_TRUE(cle.ValeurExiste("M"));
    // ValeurExistePourUtilisateur looks at the user's side alone, so a value that only the machine
    // has does not count, though ValeurExiste finds it.
    EXPECT_FALSE(cle.ValeurExistePourUtilisateur("M"));
    EXPECT_FALSE(cle.ValeurExiste("Absente"));
}

// The limit counts the final NUL. 1023 characters make 1024 bytes and still fit; 1024 characters
// make 1025 bytes and are treated as if the value were absent.
TEST_F(CleRegistre, LimiteDuTamponDe1024Octets)
{
    const std::string long1023(1023, 'a');
    const std::string long1024(1024, 'b');
    EcrireTexte(HKCU, Chemin, "Juste", long1023);
    EcrireTexte(HKCU, Chemin, "Trop", long1024);
    EcrireTexte(HKCU, Chemin, "TropSeul", long1024);
    EcrireTexte(HKLM, Chemin, "Trop", "y");
    CCleRegistreWin32 cle(Relatif, true);

    EXPECT_EQ(cle.LireChaine("Juste"), long1023);
    EXPECT_TRUE(cle.ValeurExiste("Juste"));
    EXPECT_EQ(cle.LireChaine("Trop"), "y");
    // True only thanks to the machine's "y": the next line shows that the user's oversized text
    // does not count.
    EXPECT_TRUE(cle.ValeurExiste("Trop"));
    EXPECT_FALSE(cle.ValeurExistePourUtilisateur("Trop"));
    EXPECT_EQ(cle.LireChaine("TropSeul"), "");
    // No machine value stands behind this one, so the oversized text leaves nothing to find.
    EXPECT_FALSE(cle.ValeurExiste("TropSeul"));
}

// The two flags say whether a value is stored on that side; where a flag is false, the number
// beside it is only a filler and is not written.
struct CasNombre {
    const char* description;
    bool utilisateur;
    int32_t valeurUtilisateur;
    bool machine;
    int32_t valeurMachine;
    int32_t attendu;
};

// LireEntier returns -1 for "no value", so a stored -1 cannot be told from an absent one. A user
// -1 therefore falls through to the machine's 7, while 0 and -2 are ordinary values and hide it.
TEST_F(CleRegistre, LireEntierUtilisateurPuisMachine)
{
    const CasNombre cas[] = {
        {"user -1 reads through to the machine", true, -1, true, 7, 7},
        {"-1 on both sides", true, -1, true, -1, -1},
        {"nothing stored", false, 0, false, 0, -1},
        {"user value hides the machine's", true, 3, true, 7, 3},
        {"user 0 hides the machine's", true, 0, true, 7, 0},
        {"machine only", false, 0, true, 9, 9},
        {"negative user value", true, -2, true, 7, -2},
    };
    for (const auto& c : cas) {
        Nettoyer();
        if (c.utilisateur)
            EcrireNombre(HKCU, Chemin, "N", c.valeurUtilisateur);
        if (c.machine)
            EcrireNombre(HKLM, Chemin, "N", c.valeurMachine);
        CCleRegistreWin32 cle(Relatif, true);
        EXPECT_EQ(cle.LireEntier("N"), c.attendu) << c.description;
    }
}

// The stored type decides, not the content: "5" as text is not converted, and four REG_BINARY
// bytes are not taken as a number although their size would fit.
TEST_F(CleRegistre, LireEntierIgnoreLesAutresTypes)
{
    EcrireTexte(HKCU, Chemin, "N", "5");
    EcrireNombre(HKLM, Chemin, "N", 7);
    EcrireBrut(HKCU, Chemin, "Binaire", REG_BINARY, B("\5\0\0\0", 4));
    EcrireTexte(HKLM, Chemin, "Texte", "5");
    CCleRegistreWin32 cle(Relatif, true);
    // The user's text is skipped and the machine's REG_DWORD answers.
    EXPECT_EQ(cle.LireEntier("N"), 7);
    EXPECT_EQ(cle.LireEntier("Binaire"), -1);
    EXPECT_EQ(cle.LireEntier("Texte"), -1);
}

// The answer is false only when the number found is 0. An absent value, a text "0" and a stored -1
// with nothing behind it all give true, so a missing option counts as switched on.
TEST_F(CleRegistre, LireBooleenFauxSeulementPourZero)
{
    EcrireNombre(HKCU, Chemin, "Zero", 0);
    EcrireNombre(HKCU, Chemin, "Cinq", 5);
    EcrireNombre(HKCU, Chemin, "MoinsUn", -1);
    EcrireTexte(HKCU, Chemin, "Texte", "0");
    EcrireNombre(HKCU, Chemin, "MoinsUnSurZero", -1);
    EcrireNombre(HKLM, Chemin, "MoinsUnSurZero", 0);
    CCleRegistreWin32 cle(Relatif, true);
    EXPECT_FALSE(cle.LireBooleen("Zero"));
    EXPECT_TRUE(cle.LireBooleen("Cinq"));
    EXPECT_TRUE(cle.LireBooleen("MoinsUn"));
    EXPECT_TRUE(cle.LireBooleen("Texte"));
    EXPECT_TRUE(cle.LireBooleen("Absente"));
    // The user's -1 falls through to the machine's 0, as with LireEntier, and that 0 makes the
    // answer false.
    EXPECT_FALSE(cle.LireBooleen("MoinsUnSurZero"));
}

TEST_F(CleRegistre, EcrituresParUtilisateurVontAuCompteCourant)
{
    CCleRegistreWin32 cle(Relatif, true);
    ASSERT_TRUE(cle.CleUtilisateurOuverte());
    cle.EcrireChaine("T", "abcd");
    cle.EcrireEntier("N", -5);
    cle.EcrireBooleen("Vrai", true);
    cle.EcrireBooleen("Faux", false);
    // An empty name stands for the key's default value.
    cle.EcrireChaine("", "defaut");

    EXPECT_EQ(LireBrut(HKCU, Chemin, "T"), Texte("abcd"));
    // Four characters and the final NUL, which is stored with the text.
    EXPECT_EQ(LireBrut(HKCU, Chemin, "T").donnees.size(), 5u);
    EXPECT_EQ(LireBrut(HKCU, Chemin, "N"), Nombre(-5));
    // Booleans are stored as REG_DWORD 1 or 0, the form that LireBooleen reads back.
    EXPECT_EQ(LireBrut(HKCU, Chemin, "Vrai"), Nombre(1));
    EXPECT_EQ(LireBrut(HKCU, Chemin, "Faux"), Nombre(0));
    EXPECT_EQ(LireBrut(HKCU, Chemin, ""), Texte("defaut"));
    // None of the writes may leave a copy on the machine's side.
    for (const char* nom : {"T", "N", "Vrai", "Faux", ""})
        EXPECT_FALSE(LireBrut(HKLM, Chemin, nom).existe) << nom;
    EXPECT_EQ(cle.LireChaine("T"), "abcd");
    EXPECT_EQ(cle.LireEntier("N"), -5);
}

// The flag alone picks the side written: the user's side is open here too, yet receives nothing.
TEST_F(CleRegistre, EcrituresSansDrapeauParUtilisateurVontALaMachine)
{
    CCleRegistreWin32 cle(Relatif, false);
    ASSERT_TRUE(cle.CleUtilisateurOuverte());
    ASSERT_TRUE(cle.CleMachineOuverte());
    cle.EcrireEntier("N", 12);
    cle.EcrireChaine("T", "m");
    cle.EcrireBooleen("B", false);
    EXPECT_EQ(LireBrut(HKLM, Chemin, "N"), Nombre(12));
    EXPECT_EQ(LireBrut(HKLM, Chemin, "T"), Texte("m"));
    EXPECT_EQ(LireBrut(HKLM, Chemin, "B"), Nombre(0));
    for (const char* nom : {"N", "T", "B"})
        EXPECT_FALSE(LireBrut(HKCU, Chemin, nom).existe) << nom;

    // Reads still prefer the user's values.
    EcrireNombre(HKCU, Chemin, "N", 3);
    // The machine still holds the 12 written above; the user's 3 hides it even for an object that
    // writes to the machine.
    EXPECT_EQ(cle.LireEntier("N"), 3);
}

// One call deletes the subkey on one side only. A per-user object tries the user's side first and
// turns to the machine's when nothing is there; a machine-wide object does not touch the user's
// side.
TEST_F(CleRegistre, SupprimerSousCle)
{
    const std::string sous = std::string(Chemin) + "\\Sous";
    EcrireTexte(HKCU, sous, "v", "u");
    EcrireTexte(HKLM, sous, "v", "m");
    {
        CCleRegistreWin32 cle(Relatif, true);
        EXPECT_FALSE(cle.SupprimerSousCle("Inconnue"));
        EXPECT_TRUE(cle.SupprimerSousCle("Sous"));
        EXPECT_FALSE(CleExiste(HKCU, sous));
        EXPECT_TRUE(CleExiste(HKLM, sous));
        // With the user's copy gone, the deletion falls through to the machine side.
        EXPECT_TRUE(cle.SupprimerSousCle("Sous"));
        EXPECT_FALSE(CleExiste(HKLM, sous));
        // Both copies are gone by now, so there is nothing left to delete and the call says so.
        EXPECT_FALSE(cle.SupprimerSousCle("Sous"));
    }
    EcrireTexte(HKCU, sous, "v", "u");
    EcrireTexte(HKLM, sous, "v", "m");
    CCleRegistreWin32 machine(Relatif, false);
    EXPECT_TRUE(machine.SupprimerSousCle("Sous"));
    EXPECT_FALSE(CleExiste(HKLM, sous));
    EXPECT_TRUE(CleExiste(HKCU, sous));
    // False although the user's copy still exists: the machine-wide object does not fall through
    // to it.
    EXPECT_FALSE(machine.SupprimerSousCle("Sous"));
}

// An object with only its machine side open stays usable: reads come from that side, and the flag
// decides whether writes are accepted.
TEST_F(CleRegistre, CoteMachineSeule)
{
    // Below a volatile key, no ordinary key can be created: the user side stays closed.
    CreerCleVolatile(HKCU, "SOFTWARE\\ABV\\Volatile");
    const std::string machine = "SOFTWARE\\ABV\\Volatile\\Cle";
    EcrireTexte(HKLM, machine, "T", "m");
    EcrireNombre(HKLM, machine, "N", 4);
    {
        CCleRegistreWin32 cle("ABV\\Volatile\\Cle", true);
        ASSERT_TRUE(cle.CleMachineOuverte());
        EXPECT_FALSE(cle.CleUtilisateurOuverte());
        EXPECT_EQ(cle.LireChaine("T"), "m");
        EXPECT_EQ(cle.LireEntier("N"), 4);
        EXPECT_TRUE(cle.ValeurExiste("T"));
        EXPECT_FALSE(cle.ValeurExistePourUtilisateur("T"));
        // The machine side of a per-user key is opened read-only and refuses writes.
        cle.EcrireChaine("T", "u");
        cle.EcrireEntier("N", 5);
        EXPECT_EQ(LireBrut(HKLM, machine, "T"), Texte("m"));
        EXPECT_EQ(LireBrut(HKLM, machine, "N"), Nombre(4));
    }
    // The same path opened machine-wide has write access to that side, so the writes refused above
    // now go through.
    CCleRegistreWin32 cle("ABV\\Volatile\\Cle", false);
    cle.EcrireChaine("T", "u");
    cle.EcrireBooleen("N", false);
    EXPECT_EQ(LireBrut(HKLM, machine, "T"), Texte("u"));
    EXPECT_EQ(LireBrut(HKLM, machine, "N"), Nombre(0));
}

// With neither side open, each read gives its "absent" answer ("", -1, true for a boolean), writes
// have no effect and nothing is thrown or created.
TEST_F(CleRegistre, AucuneCoteOuverte)
{
    // Below a volatile key, no ordinary key can be created.
    CreerCleVolatile(HKCU, "SOFTWARE\\ABV\\Volatile");
    CreerCleVolatile(HKLM, "SOFTWARE\\ABV\\Volatile");
    CCleRegistreWin32 cle("ABV\\Volatile\\Cle", true);
    EXPECT_FALSE(cle.CleMachineOuverte());
    EXPECT_FALSE(cle.CleUtilisateurOuverte());
    EXPECT_EQ(cle.LireChaine("T"), "");
    EXPECT_EQ(cle.LireEntier("N"), -1);
    EXPECT_TRUE(cle.LireBooleen("B"));
    EXPECT_FALSE(cle.ValeurExiste("T"));
    EXPECT_FALSE(cle.ValeurExistePourUtilisateur("T"));
    cle.EcrireChaine("T", "x");
    cle.EcrireEntier("N", 1);
    EXPECT_FALSE(cle.SupprimerSousCle("S"));
    EXPECT_FALSE(CleExiste(HKCU, "SOFTWARE\\ABV\\Volatile\\Cle"));
    EXPECT_FALSE(CleExiste(HKLM, "SOFTWARE\\ABV\\Volatile\\Cle"));

    // A machine-wide object behaves the same: the write is dropped, and the read gives -1, not the
    // 1 just passed.
    CCleRegistreWin32 machine("ABV\\Volatile\\Cle", false);
    machine.EcrireEntier("N", 1);
    EXPECT_EQ(machine.LireEntier("N"), -1);
}

// A key deleted and made again by someone else (a registry file imported by the registry editor)
// is read and written as it is now, on either side, by a key object opened before.
TEST_F(CleRegistre, CleSupprimeePuisRecreeeSeLitCommeElleEstMaintenant)
{
    struct Cas {
        const char* description;
        bool parUtilisateur;
        HKEY racine;  // the side that is deleted and made again
    };
    const Cas cas[] = {
        {"user side of a per-user key", true, HKCU},
        {"machine side of a per-user key", true, HKLM},
        {"machine side of a machine-wide key", false, HKLM},
    };
    for (const Cas& c : cas) {
        Nettoyer();
        EcrireTexte(c.racine, Chemin, "T", "avant");
        EcrireNombre(c.racine, Chemin, "N", 1);
        CCleRegistreWin32 cle(Relatif, c.parUtilisateur);
        // Proves that the object was open and reading the old key before that key is deleted
        // below.
        ASSERT_EQ(cle.LireChaine("T"), "avant") << c.description;
        // From here on, a handle opened earlier refers to a deleted key. The helpers then make a
        // new key at the same path, which the object must find.
        SupprimerArbre(c.racine, RacineProduit);
        EcrireTexte(c.racine, Chemin, "T", "apres");
        EcrireNombre(c.racine, Chemin, "N", 7);
        EXPECT_EQ(cle.LireChaine("T"), "apres") << c.description;
        EXPECT_EQ(cle.LireEntier("N"), 7) << c.description;
        EXPECT_TRUE(cle.ValeurExiste("T")) << c.description;
        EXPECT_EQ(cle.ValeurExistePourUtilisateur("T"), c.racine == HKCU) << c.description;

        // Replacing the key on one side must leave neither side closed.
        EXPECT_TRUE(cle.CleMachineOuverte() && cle.CleUtilisateurOuverte()) << c.description;
        if (c.parUtilisateur && c.racine == HKLM)
            continue;  // writes go to the user's side

        // Writes too land in the key as it is now.
        SupprimerArbre(c.racine, RacineProduit);
        // The remade key holds only "autre". Finding it again after the writes shows that they
        // were added to this key and did not replace it.
        EcrireTexte(c.racine, Chemin, "autre", "x");
        cle.EcrireChaine("T", "ecrit");
        cle.EcrireEntier("N", 9);
        EXPECT_EQ(LireBrut(c.racine, Chemin, "T"), Texte("ecrit")) << c.description;
        EXPECT_EQ(LireBrut(c.racine, Chemin, "N"), Nombre(9)) << c.description;
        EXPECT_EQ(LireBrut(c.racine, Chemin, "autre"), Texte("x")) << c.description;
    }
}

// A key deleted and not made again reads as absent; a write opens it again by its path.
TEST_F(CleRegistre, CleSupprimeeSansEtreRecreeeLitLesValeursAbsentes)
{
    EcrireTexte(HKCU, Chemin, "T", "avant");
    CCleRegistreWin32 cle(Relatif, true);
    SupprimerArbre(HKCU, RacineProduit);
    // The machine has no "T" either, so the read ends at the empty text.
    EXPECT_EQ(cle.LireChaine("T"), "");
    EXPECT_FALSE(cle.ValeurExistePourUtilisateur("T"));
    cle.EcrireChaine("T", "ecrit");
    EXPECT_EQ(LireBrut(HKCU, Chemin, "T"), Texte("ecrit"));
}

} // namespace
