/*
 * Checks a course object: its starting values, its progress figures, its list of integers, and the
 * bytes it saves and reads back. The progress tests pass in an evaluator whose verdict the test
 * sets itself, so the expected figures can be worked out by hand. A saved course is a body, which
 * Ecrire writes, followed by a tail in the form LireSuite reads, and Charger wants both. The
 * damaged-file tests cut or patch one constant, the bytes of a new course, at fixed offsets.
 */
#include "editor/Cours.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/RepertoireTemporaire.h"
#include "tests/editor/EvaluateurTest.h"

namespace {

// Element count at offset 0, four option bytes at 4, name length at 16, integer count at 20, then
// the tail from 24: a version byte of 2 and the length of the word-bank name. That makes 4 + 4 +
// 16 + 5 = 29 bytes. The size is passed explicitly because the text holds NULs. FichiersAbimes
// cuts at these offsets, so the two must change together.
const std::string CoursNeuf = B("\0\0\0\0" "\x01\x01\x01\x01" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0"
                                "\x02" "\0\0\0\0", 29);

// The flag set from coche is the one PremierElementNonCoche looks at; left out, the element counts
// as unticked.
CElementCours Element(const std::string& texte, uint8_t coche = 0)
{
    CElementCours e;
    e.FixerType(1);
    e.FixerTexte(texte);
    e.FixerDrapeau1(coche);
    return e;
}

TEST(Cours, ValeursInitiales)
{
    CCours c;
    EXPECT_EQ(c.RetourneNom(), "");
    EXPECT_EQ(c.RetourneNomBanqueMots(), "");
    EXPECT_EQ(c.RetourneValeur1(), 0);
    EXPECT_EQ(c.RetourneValeur2(), 0);
    EXPECT_TRUE(c.RetourneOption1());
    EXPECT_TRUE(c.RetourneOption2());
    EXPECT_TRUE(c.RetourneOption3());
    EXPECT_TRUE(c.RetourneOption4());
    ASSERT_NE(c.RetourneListeEntiers(), nullptr);
    EXPECT_TRUE(c.RetourneListeEntiers()->m_items.empty());
}

TEST(Cours, CoursVideSansEvaluateur)
{
    CCours c;
    CEvaluateurTest ev;
    // Positions start at 1, so 0 means that no such element exists.
    EXPECT_EQ(c.PremierElementNonCoche(), 0);
    EXPECT_EQ(c.PremierElementNonAtteint(ev), 0);
    EXPECT_EQ(c.NombreElementsAtteints(ev), 0);
    // With no elements the percentage is 0 rather than a division by zero.
    EXPECT_EQ(c.PourcentageAtteint(ev), 0);
    // An empty log shows that the evaluator was not consulted for an empty course.
    EXPECT_EQ(ev.appels, "");
}

TEST(Cours, Progression)
{
    // The percentage is cut, not rounded: two reached out of three give 66. "ac" leaves b, so the
    // first unreached is 2; "abc" leaves none, hence 0.
    const struct { const char* atteints; int32_t nombre, premier, pourcentage; } cas[] = {
        {"ab", 2, 3, 66}, {"ac", 2, 2, 66}, {"abc", 3, 0, 100}, {"", 0, 1, 0}, {"b", 1, 1, 33},
    };
    for (const auto& k : cas) {
        CCours c;
        c.Ajouter(Element("a", 1));
        c.Ajouter(Element("b", 0));
        c.Ajouter(Element("c", 1));
        CEvaluateurTest ev;
        const std::string atteints = k.atteints;
        // Element texts are single letters, so finding one in the string works as a membership
        // test. An empty text would count as reached in each case.
        ev.atteint = [&](const CElementCours& e) { return atteints.find(e.RetourneTexte()) != std::string::npos; };
        EXPECT_EQ(c.NombreElementsAtteints(ev), k.nombre) << k.atteints;
        EXPECT_EQ(c.PremierElementNonAtteint(ev), k.premier) << k.atteints;
        EXPECT_EQ(c.PourcentageAtteint(ev), k.pourcentage) << k.atteints;
        // Only b is unticked, so the answer stays 2 whatever the evaluator says: ticks and reached
        // elements are separate notions.
        EXPECT_EQ(c.PremierElementNonCoche(), 2);
    }
}

TEST(Cours, ListeDEntiersSansDoublon)
{
    CCours c;
    EXPECT_TRUE(c.AjouterEntier(5));
    // Adding a number already present still returns true, but the list keeps a single copy in its
    // first place.
    EXPECT_TRUE(c.AjouterEntier(5));
    EXPECT_TRUE(c.AjouterEntier(6));
    EXPECT_TRUE(c.AjouterEntier(5));
    EXPECT_EQ(c.RetourneListeEntiers()->m_items, (std::vector<int32_t>{5, 6}));
    // Removal, unlike adding, reports false when there is nothing to do.
    EXPECT_FALSE(c.RetirerEntier(7));
    EXPECT_TRUE(c.ContientEntier(5));
    EXPECT_TRUE(c.RetirerEntier(5));
    EXPECT_FALSE(c.ContientEntier(5));
    EXPECT_EQ(c.RetourneListeEntiers()->m_items, (std::vector<int32_t>{6}));
}

TEST(Cours, NeufEnVingtNeufOctets)
{
    RepertoireTemporaire rep;
    CCours c;
    ASSERT_TRUE(c.Sauvegarder(rep.Fichier("c.bin")));
    EXPECT_EQ(LireFichierEntier(rep.Fichier("c.bin")), CoursNeuf);
}

TEST(Cours, OptionsDansLOrdreUnTroisDeuxQuatre)
{
    CCours c;
    EXPECT_TRUE(c.FixerOption1(1));
    EXPECT_TRUE(c.FixerOption2(0));
    EXPECT_TRUE(c.FixerOption3(1));
    EXPECT_TRUE(c.FixerOption4(0));
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(c.Ecrire(out));
    // Options 1 to 4 hold 1, 0, 1, 0. Stored in the order 1, 3, 2, 4 they give 1, 1, 0, 0; numeric
    // order would give 1, 0, 1, 0 and fail here.
    EXPECT_EQ(out.str().substr(4, 4), B("\x01\x01\0\0", 4));
}

TEST(Cours, AllerRetour)
{
    RepertoireTemporaire rep;
    CCours c;
    c.Ajouter(Element("abc", 1));
    c.Ajouter(Element("d|e"));
    c.FixerNom("Cours \xE9t\xE9");
    c.FixerNomBanqueMots("banque");
    c.FixerValeur1(-5);
    c.FixerValeur2(70000);
    c.FixerOption1(0);
    // A value other than 0 or 1, to check that it still reads back as true.
    c.FixerOption2(2);
    c.FixerOption3(0);
    c.FixerOption4(1);
    c.AjouterEntier(9);
    c.AjouterEntier(-1);
    ASSERT_TRUE(c.Sauvegarder(rep.Fichier("c.bin")));
    const std::string octets = LireFichierEntier(rep.Fichier("c.bin"));

    CCours relu;
    // The target starts with an element and an integer of its own, so the checks below fail if
    // Charger adds to the old content instead of replacing it.
    relu.Ajouter(Element("reste"));
    relu.AjouterEntier(77);
    ASSERT_TRUE(relu.Charger(rep.Fichier("c.bin")));
    EXPECT_EQ(relu.Nombre(), 2);
    EXPECT_EQ(relu.ElementA(2)->RetourneTexte(), "d|e");
    EXPECT_EQ(relu.RetourneNom(), "Cours \xE9t\xE9");
    EXPECT_EQ(relu.RetourneNomBanqueMots(), "banque");
    EXPECT_EQ(relu.RetourneValeur1(), -5);
    EXPECT_EQ(relu.RetourneValeur2(), 70000);
    EXPECT_FALSE(relu.RetourneOption1());
    EXPECT_TRUE(relu.RetourneOption2());
    EXPECT_FALSE(relu.RetourneOption3());
    EXPECT_EQ(relu.RetourneListeEntiers()->m_items, (std::vector<int32_t>{9, -1}));
    ASSERT_TRUE(relu.Sauvegarder(rep.Fichier("d.bin")));
    // Saving again must give identical bytes, which also covers what is not compared one by one
    // above, such as option 4 and the ticks.
    EXPECT_EQ(LireFichierEntier(rep.Fichier("d.bin")), octets);
}

TEST(Cours, SuiteDUneAutreVersion)
{
    CCours c;
    c.FixerNomBanqueMots("avant");
    // Version byte 3, then length 1 and "x". A version other than 2 is accepted without touching
    // the word-bank name; the same bytes under version 2 set it.
    std::istringstream trois(B("\x03\x01\0\0\0x", 6), std::ios::binary);
    EXPECT_TRUE(c.LireSuite(trois));
    EXPECT_EQ(c.RetourneNomBanqueMots(), "avant");
    std::istringstream deux(B("\x02\x01\0\0\0x", 6), std::ios::binary);
    EXPECT_TRUE(c.LireSuite(deux));
    EXPECT_EQ(c.RetourneNomBanqueMots(), "x");
}

TEST(Cours, FichierSansSuiteRefuse)
{
    RepertoireTemporaire rep;
    CCours c;
    c.FixerNom("nom");
    std::ostringstream corps(std::ios::binary);
    ASSERT_TRUE(c.Ecrire(corps));
    // Only the body is written, without the tail that Sauvegarder would add.
    EcrireFichierEntier(rep.Fichier("c.bin"), corps.str());
    CCours relu;
    EXPECT_FALSE(relu.Charger(rep.Fichier("c.bin")));
    // The body is taken in before the missing tail is noticed, so a false result from Charger does
    // not mean the object is unchanged.
    EXPECT_EQ(relu.RetourneNom(), "nom");
    EXPECT_FALSE(relu.Charger(rep.Fichier("absent.bin")));
}

TEST(Cours, FichiersAbimes)
{
    RepertoireTemporaire rep;
    // A count of -1 reads as an empty list and loads, while a huge count or name length with no
    // bytes behind it is refused. The 27-byte case stops inside the tail, two bytes into the
    // length of the word-bank name.
    const struct { const char* nom; std::string octets; bool ok; } cas[] = {
        {"neuf", CoursNeuf, true},
        {"vide", "", false},
        {"corps tronque", CoursNeuf.substr(0, 10), false},
        {"suite tronquee", CoursNeuf.substr(0, 27), false},
        {"elements : -1", B("\xFF\xFF\xFF\xFF", 4) + CoursNeuf.substr(4), true},
        {"elements : enorme", B("\xFF\xFF\xFF\x7F", 4) + CoursNeuf.substr(4), false},
        {"nom : enorme", CoursNeuf.substr(0, 16) + B("\xF0\xFF\xFF\xFF", 4) + CoursNeuf.substr(20), false},
        {"entiers : enorme", CoursNeuf.substr(0, 20) + B("\xFF\xFF\xFF\x7F", 4) + CoursNeuf.substr(24), false},
        {"entiers : -1", CoursNeuf.substr(0, 20) + B("\xFF\xFF\xFF\xFF", 4) + CoursNeuf.substr(24), true},
    };
    for (const auto& k : cas) {
        EcrireFichierEntier(rep.Fichier("c.bin"), k.octets);
        CCours c;
        EXPECT_EQ(c.Charger(rep.Fichier("c.bin")), k.ok) << k.nom;
    }
}

}  // namespace
