/*
 * Checks the course element through its setters, getters and binary record form. Most expectations
 * sit in tables whose rows each build a new element, so no state passes from one case to the next.
 * Elements are written to in-memory streams, and the resulting bytes serve both as expected values
 * and as input that later steps cut short or alter before reading back. The record layout is
 * therefore a fixed contract here: moving a field breaks the byte, truncation and version cases
 * together.
 */
#include "editor/ElementCours.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "tests/common/RepertoireTemporaire.h"
#include "tests/editor/EvaluateurTest.h"

namespace {

// Leaves both objectives and both flags at their initial values; tests that need them set them
// afterwards.
CElementCours Element(int32_t type, const std::string& texte, int32_t entier1 = 0, int32_t entier2 = 0)
{
    CElementCours e;
    e.FixerType(type);
    e.FixerTexte(texte);
    e.FixerEntier1(entier1);
    e.FixerEntier2(entier2);
    return e;
}

// A failed write is recorded as a test failure, but the bytes produced so far are still returned
// and the caller goes on.
std::string Ecrit(const CElementCours& e)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(e.Ecrire(out));
    return out.str();
}

TEST(ElementCours, ValeursInitiales)
{
    CElementCours e;
    EXPECT_EQ(e.RetourneType(), 0);
    EXPECT_EQ(e.RetourneEntier1(), 0);
    EXPECT_EQ(e.RetourneEntier2(), 0);
    EXPECT_EQ(e.RetourneTexte(), "");
    EXPECT_EQ(e.RetourneObjectif1(), 0);
    EXPECT_EQ(e.RetourneObjectif2(), 0);
    EXPECT_FALSE(e.RetourneDrapeau1());
    EXPECT_FALSE(e.RetourneDrapeau2());
}

TEST(ElementCours, PartiesDuTexte)
{
    // Only the first bar splits: "a|b|c" gives "a" and "b|c". Without a bar the whole text counts
    // as the part after it, and an accessor meant for another type answers an empty string.
    const struct { int32_t type; std::string texte; std::string av2, ap2, av4, ap4, t5; } cas[] = {
        {2, "a|b|c", "a", "b|c", "", "", ""},
        {2, "abc", "", "abc", "", "", ""},
        {2, "abc|", "abc", "", "", "", ""},
        {2, "|", "", "", "", "", ""},
        {4, "x|y", "", "", "x", "y", ""},
        {4, "xy", "", "", "", "xy", ""},
        {5, "p|q", "", "", "", "", "p|q"},
        {1, "p|q", "", "", "", "", ""},
    };
    for (const auto& c : cas) {
        const CElementCours e = Element(c.type, c.texte);
        EXPECT_EQ(e.TexteAvantBarreType2(), c.av2) << c.type << c.texte;
        EXPECT_EQ(e.TexteApresBarreType2(), c.ap2) << c.type << c.texte;
        EXPECT_EQ(e.TexteAvantBarreType4(), c.av4) << c.type << c.texte;
        EXPECT_EQ(e.TexteApresBarreType4(), c.ap4) << c.type << c.texte;
        EXPECT_EQ(e.TexteType5(), c.t5) << c.type << c.texte;
    }
}

TEST(ElementCours, Egalite)
{
    // The type decides what is compared: the second integer for 0, the text with its case for 1,
    // the first integer for 3. Types 4, 5, 6 and -1 are never equal, even with identical contents.
    const struct { CElementCours a, b; bool egal; } cas[] = {
        {Element(0, "x", 1, 7), Element(0, "y", 2, 7), true},
        {Element(0, "x", 1, 7), Element(0, "x", 1, 8), false},
        {Element(1, "abc", 1, 1), Element(1, "abc", 2, 2), true},
        {Element(1, "abc"), Element(1, "Abc"), false},
        {Element(2, "a|b"), Element(2, "a|b"), true},
        {Element(3, "x", 4), Element(3, "y", 4), true},
        {Element(3, "x", 4), Element(3, "x", 5), false},
        {Element(4, "x|y"), Element(4, "x|y"), false},
        {Element(5, "z"), Element(5, "z"), false},
        {Element(6, "z"), Element(6, "z"), false},
        {Element(-1, "z"), Element(-1, "z"), false},
        {Element(1, "x", 0, 0), Element(0, "x", 0, 0), false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.a.EstEgal(c.b), c.egal) << c.a.RetourneType() << c.a.RetourneTexte();
        EXPECT_EQ(c.a.EstDifferent(c.b), !c.egal);
    }
    // Equality is not reflexive for type 4, so comparing an element with itself must not be
    // shortcut to true.
    const CElementCours quatre = Element(4, "x");
    EXPECT_FALSE(quatre.EstEgal(quatre));
}

TEST(ElementCours, ObjectifAtteint)
{
    // A zero objective counts as reached without consulting the evaluator. Otherwise the first
    // value must reach the first objective before the second is asked for. The second limit fits
    // 60000 / (obj2 * facteur), truncated toward zero: 60000 / 25 = 2400 and 60000 / -7 = -8571. A
    // zero product makes the limit 0.
    const struct { int32_t obj1, obj2, facteur, valeur1, valeur2; bool atteint; const char* appels; } cas[] = {
        {0, 50, 9, 0, 0, true, ""},
        {90, 0, 9, 0, 0, true, ""},
        {90, 5, 0, 90, 0, true, "F12"},
        {90, 5, 0, 90, -1, false, "F12"},
        {90, 5, 0, 89, 100, false, "F1"},
        {90, 5, 5, 90, 2400, true, "F12"},
        {90, 5, 5, 90, 2399, false, "F12"},
        {90, -7, 1, 90, -8571, true, "F12"},
        {90, -7, 1, 90, -8572, false, "F12"},
        // 65536 x 65536 wraps to 0: no division by zero.
        {1, 65536, 65536, 1, 0, true, "F12"},
    };
    for (const auto& c : cas) {
        CElementCours e;
        e.FixerObjectif1(c.obj1);
        e.FixerObjectif2(c.obj2);
        CEvaluateurTest ev;
        ev.facteur = c.facteur;
        ev.valeur1 = c.valeur1;
        ev.valeur2 = c.valeur2;
        EXPECT_EQ(e.ObjectifAtteint(ev), c.atteint) << c.obj1 << " " << c.obj2 << " " << c.facteur;
        // The log pins the order of the calls as well as their number: "F1" proves that the second
        // value is not requested once the first falls short.
        EXPECT_EQ(ev.appels, c.appels) << c.obj1 << " " << c.obj2 << " " << c.facteur;
    }
}

TEST(ElementCours, EnregistrementDeTrenteOctets)
{
    CElementCours e;
    e.FixerType(2);
    e.FixerEntier1(-2);
    e.FixerEntier2(0x01020304);
    e.FixerTexte("abc");
    e.FixerObjectif1(90);
    e.FixerObjectif2(5);
    e.FixerDrapeau1(1);
    e.FixerDrapeau2(7);
    // Layout: version, two objectives, second integer, text count, text, type, first integer, two
    // flags, or 1 + 4 * 4 + 3 + 2 * 4 + 2 = 30 bytes. Integers are little-endian, and flag value 7
    // is stored as is, not reduced to 1. The explicit length keeps the embedded NULs.
    const std::string attendu = B("\x01" "\x5A\0\0\0" "\x05\0\0\0" "\x04\x03\x02\x01" "\x03\0\0\0" "abc"
                                  "\x02\0\0\0" "\xFE\xFF\xFF\xFF" "\x01" "\x07", 30);
    EXPECT_EQ(Ecrit(e), attendu);

    CElementCours relu;
    std::istringstream in(attendu, std::ios::binary);
    EXPECT_TRUE(relu.Lire(in));
    EXPECT_EQ(Ecrit(relu), attendu);
    EXPECT_EQ(relu.RetourneTexte(), "abc");
    EXPECT_TRUE(relu.RetourneDrapeau2());
}

TEST(ElementCours, OctetsDeVersion)
{
    CElementCours modele;
    modele.FixerTexte("abc");
    modele.FixerType(3);
    std::string record = Ecrit(modele);

    // Read as a signed byte, a version of zero or below succeeds after one byte and leaves the
    // fields alone. Version 1 loads the record; higher ones load it too, yet answer false.
    const struct { uint8_t version; bool ok; bool champsLus; size_t consommes; } cas[] = {
        {0x00, true, false, 1}, {0x01, true, true, 30}, {0x02, false, true, 30},
        {0x7F, false, true, 30}, {0x80, true, false, 1}, {0xFF, true, false, 1},
    };
    for (const auto& c : cas) {
        record[0] = static_cast<char>(c.version);
        CElementCours e;
        e.FixerTexte("avant");
        // The extra byte shows that reading stops at the record's end, so a following record would
        // stay intact.
        std::istringstream in(record + "X", std::ios::binary);
        EXPECT_EQ(e.Lire(in), c.ok) << int(c.version);
        EXPECT_EQ(e.RetourneTexte(), c.champsLus ? "abc" : "avant") << int(c.version);
        EXPECT_EQ(static_cast<size_t>(in.tellg()), c.consommes) << int(c.version);
    }
}

TEST(ElementCours, EnregistrementTronque)
{
    CElementCours modele;
    modele.FixerObjectif1(11);
    modele.FixerObjectif2(22);
    modele.FixerTexte("abc");
    modele.FixerType(3);
    const std::string record = Ecrit(modele);
    for (size_t longueur = 0; longueur < record.size(); ++longueur) {
        CElementCours e;
        // These starting values differ from the model's, which lets an untouched field be told
        // from one that was read.
        e.FixerTexte("avant");
        e.FixerType(9);
        std::istringstream in(record.substr(0, longueur), std::ios::binary);
        EXPECT_FALSE(e.Lire(in)) << longueur;
        // Fields before the cut are read, those after it keep their values.
        EXPECT_EQ(e.RetourneObjectif1(), longueur >= 5 ? 11 : 0) << longueur;
        // The type occupies bytes 20 to 23, after the three-letter text, so it needs 24 bytes.
        EXPECT_EQ(e.RetourneType(), longueur >= 24 ? 3 : 9) << longueur;
        // The text is emptied once its count cannot be read, padded when its bytes are cut.
        if (longueur > 13 && longueur < 17)
            continue;  // a count cut inside its own bytes
        // With no version byte the text is untouched. The count ends at byte 17, so a cut at 18
        // leaves "a" followed by two NULs.
        const std::string texte = longueur == 0 ? "avant" : longueur < 17 ? "" : longueur < 20
                                      ? std::string("abc").substr(0, longueur - 17) + std::string(20 - longueur, '\0')
                                      : "abc";
        EXPECT_EQ(e.RetourneTexte(), texte) << longueur;
    }
}

// Unlike a small count whose bytes are cut, this one leaves the text empty rather than padded.
TEST(ElementCours, LongueurDeTexteEnorme)
{
    // A string count of 0xFFFFFFF0 fails the stream instead of allocating it.
    const std::string record = B("\x01" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\xF0\xFF\xFF\xFF" "ab", 19);
    CElementCours e;
    std::istringstream in(record, std::ios::binary);
    EXPECT_FALSE(e.Lire(in));
    EXPECT_EQ(e.RetourneTexte(), "");
}

TEST(ElementCours, EcrireSurUnFluxEnEchec)
{
    std::ostringstream out(std::ios::binary);
    out.setstate(std::ios::failbit);
    EXPECT_FALSE(CElementCours().Ecrire(out));
}

// Comparing written bytes covers every stored field; EstEgal would look at only the first integer
// for type 3.
TEST(ElementCours, CopieEtAffectation)
{
    CElementCours a = Element(3, "t", 4, 5);
    a.FixerObjectif1(6);
    a.FixerObjectif2(7);
    a.FixerDrapeau1(1);
    a.FixerDrapeau2(1);
    CElementCours b(a);
    CElementCours c;
    c = a;
    EXPECT_EQ(Ecrit(b), Ecrit(a));
    EXPECT_EQ(Ecrit(c), Ecrit(a));
}

// Each argument is the opposite of the expected answer, so a method that merely returned its
// argument would fail.
TEST(ElementCours, ReponsesConstantes)
{
    CElementCours e;
    EXPECT_TRUE(e.RetourneVrai(0));
    EXPECT_FALSE(e.RetourneFaux(1));
}

}  // namespace
