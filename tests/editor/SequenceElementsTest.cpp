/*
 * Tests two containers, a sequence of course elements reached by positions that start at 1 and a
 * list of 32-bit integers, through their public calls and the bytes they write. Most cases fill a
 * container with the helpers, write it to a string stream or a temporary file, read it back into a
 * second container and compare. The byte layouts are spelled out as literals, so a change of the
 * saved format fails here even when writing and reading still agree with each other.
 */
#include "editor/ListeElements.h"
#include "editor/ListeEntiers.h"
#include "editor/SequenceElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "tests/common/RepertoireTemporaire.h"

namespace {

CElementCours Element(int32_t type, const std::string& texte, uint8_t coche = 0)
{
    CElementCours e;
    e.FixerType(type);
    e.FixerTexte(texte);
    e.FixerDrapeau1(coche);
    return e;
}

// Joins the texts in sequence order, so one string comparison checks the number, the content and
// the order of short elements. The loop runs from 1 to Nombre() inclusive because ElementA answers
// null for 0.
std::string Textes(CSequenceElements& s)
{
    std::string t;
    for (int32_t i = 1; i <= s.Nombre(); ++i)
        t += s.ElementA(i)->RetourneTexte();
    return t;
}

TEST(SequenceElements, BornesDeLaSequenceVide)
{
    CSequenceElements s;
    EXPECT_EQ(s.Nombre(), 0);
    // Insertion takes positions 1 to Nombre() + 1; with nothing in the sequence that leaves 1
    // alone, so both 0 and 2 are refused.
    EXPECT_FALSE(s.InsererA(Element(1, "a"), 0));
    EXPECT_FALSE(s.InsererA(Element(1, "a"), 2));
    EXPECT_FALSE(s.SupprimerA(1));
    EXPECT_EQ(s.CopieA(1), nullptr);
    EXPECT_EQ(s.ElementA(1), nullptr);
    EXPECT_TRUE(s.InsererA(Element(1, "a"), 1));
    EXPECT_EQ(Textes(s), "a");
}

TEST(SequenceElements, PositionsDeUn)
{
    CSequenceElements s;
    s.Ajouter(Element(1, "a"));
    s.Ajouter(Element(1, "b"));
    s.Ajouter(Element(1, "c"));
    EXPECT_FALSE(s.InsererA(Element(1, "x"), 5));
    EXPECT_FALSE(s.InsererA(Element(1, "x"), -1));
    // With "abc", position 4 is one past the end and appends: "abcd". Inserting at 1 gives
    // "0abcd", and at 3 puts "m" before the old third element: "0ambcd".
    EXPECT_TRUE(s.InsererA(Element(1, "d"), 4));
    EXPECT_TRUE(s.InsererA(Element(1, "0"), 1));
    EXPECT_TRUE(s.InsererA(Element(1, "m"), 3));
    EXPECT_EQ(Textes(s), "0ambcd");
    EXPECT_FALSE(s.SupprimerA(0));
    EXPECT_FALSE(s.SupprimerA(7));
    // Positions close up after each removal: taking 3 out of "0ambcd" leaves "0abcd", where 5 is
    // now "d".
    EXPECT_TRUE(s.SupprimerA(3));
    EXPECT_TRUE(s.SupprimerA(5));
    EXPECT_EQ(Textes(s), "0abc");
    EXPECT_EQ(s.ElementA(0), nullptr);
    EXPECT_EQ(s.ElementA(5), nullptr);
    EXPECT_EQ(s.CopieA(-3), nullptr);
}

TEST(SequenceElements, CopieEtElementEnPlace)
{
    CSequenceElements s;
    s.Ajouter(Element(1, "a"));
    // CopieA hands over a separate element that the caller must delete, hence the unique_ptr;
    // ElementA points into the sequence, so a change through it shows there.
    std::unique_ptr<CElementCours> copie(s.CopieA(1));
    ASSERT_NE(copie, nullptr);
    copie->FixerTexte("change");
    EXPECT_EQ(Textes(s), "a");
    s.ElementA(1)->FixerTexte("b");
    EXPECT_EQ(Textes(s), "b");
    EXPECT_EQ(copie->RetourneTexte(), "change");
}

TEST(SequenceElements, ContientEgalCoche)
{
    CSequenceElements s;
    s.Ajouter(Element(1, "a", 0));
    s.Ajouter(Element(1, "b", 1));
    s.Ajouter(Element(4, "c", 1));
    s.Ajouter(Element(5, "d", 1));
    // The flag that counts is the stored element's, not the argument's: "b" is found although the
    // argument is unchecked. Type and text must both match, and types 4 and 5 are not found even
    // when equal and checked.
    EXPECT_FALSE(s.ContientEgalCoche(Element(1, "a")));
    EXPECT_TRUE(s.ContientEgalCoche(Element(1, "b")));
    EXPECT_FALSE(s.ContientEgalCoche(Element(2, "b")));
    EXPECT_FALSE(s.ContientEgalCoche(Element(4, "c", 1)));
    EXPECT_FALSE(s.ContientEgalCoche(Element(5, "d", 1)));
    // An unchecked "a" still stands first, so the search must go on past an equal element that is
    // not checked.
    s.Ajouter(Element(1, "a", 1));
    EXPECT_TRUE(s.ContientEgalCoche(Element(1, "a")));
}

TEST(SequenceElements, ListeDUnElement)
{
    CSequenceElements s;
    s.Ajouter(Element(1, "abc"));
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(s.Ecrire(out));
    // 4 bytes of count and 30 for the record of "abc". The count is little-endian, and the fifth
    // byte is the first of the record, its version.
    ASSERT_EQ(out.str().size(), 34u);
    EXPECT_EQ(out.str().substr(0, 5), B("\x01\0\0\0\x01", 5));

    RepertoireTemporaire rep;
    ASSERT_TRUE(s.Sauvegarder(rep.Fichier("s.bin")));
    EXPECT_EQ(LireFichierEntier(rep.Fichier("s.bin")), out.str());
    CSequenceElements relue;
    // Loading replaces what the list held: "reste" must be gone afterwards. A file that cannot be
    // opened also leaves the list empty.
    relue.Ajouter(Element(1, "reste"));
    EXPECT_TRUE(relue.Charger(rep.Fichier("s.bin")));
    EXPECT_EQ(Textes(relue), "abc");

    EXPECT_FALSE(relue.Charger(rep.Fichier("absent.bin")));
    EXPECT_EQ(relue.Nombre(), 0);
    EXPECT_FALSE(s.Sauvegarder(rep.Fichier("absent\\s.bin")));
}

TEST(SequenceElements, ElementDUneVersionUlterieureGarde)
{
    CSequenceElements s;
    s.Ajouter(Element(1, "a"));
    s.Ajouter(Element(1, "b"));
    std::ostringstream out(std::ios::binary);
    s.Ecrire(out);
    std::string octets = out.str();
    // Byte 4 follows the count, so only the first record gets version 2; the second must still be
    // read from its right place.
    octets[4] = '\x02';
    CSequenceElements relue;
    std::istringstream in(octets, std::ios::binary);
    EXPECT_TRUE(relue.Lire(in));
    EXPECT_EQ(Textes(relue), "ab");
}

TEST(ListeEntiers, SeizeOctets)
{
    CListeEntiers l;
    l.m_items = {1, 2, 3};
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(l.Ecrire(out));
    const std::string attendu = B("\x03\0\0\0\x01\0\0\0\x02\0\0\0\x03\0\0\0", 16);
    EXPECT_EQ(out.str(), attendu);
    CListeEntiers relue;
    std::istringstream in(attendu, std::ios::binary);
    EXPECT_TRUE(relue.Lire(in));
    EXPECT_EQ(relue.m_items, l.m_items);
    EXPECT_TRUE(relue.Contient(2));
    EXPECT_FALSE(relue.Contient(4));
}

TEST(ListeEntiers, ValeursNegatives)
{
    CListeEntiers l;
    l.m_items = {-1, INT32_MIN};
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(l.Ecrire(out));
    // Two's complement, low byte first: -1 is four FF bytes and INT32_MIN ends with 80. With the
    // count that makes 12 bytes.
    EXPECT_EQ(out.str(), B("\x02\0\0\0\xFF\xFF\xFF\xFF\0\0\0\x80", 12));
}

TEST(ListesTypees, FluxAbimes)
{
    CElementCours e;
    e.FixerType(1);
    e.FixerTexte("abc");
    std::ostringstream o(std::ios::binary);
    e.Ecrire(o);
    const std::string record = o.str();
    // A negative count reads as an empty list and succeeds, whatever follows it. A count larger
    // than the data fails, but keeps what was read plus the element at which reading stopped: one
    // whole record under a huge count leaves 2. In "version 0" the single zero byte counts as a
    // full element, and the record after it is the second.
    const struct { const char* nom; std::string octets; bool ok; int32_t nombre; } elements[] = {
        {"vide", "", false, 0},
        {"compte tronque", B("\x01\0", 2), false, 0},
        {"compte -1", B("\xFF\xFF\xFF\xFF", 4) + record, true, 0},
        {"compte enorme", B("\xFF\xFF\xFF\x7F", 4) + record, false, 2},
        {"element tronque", B("\x01\0\0\0", 4) + record.substr(0, 12), false, 1},
        {"version 0", B("\x02\0\0\0\0", 5) + record, true, 2},
    };
    for (const auto& c : elements) {
        CSequenceElements s;
        // One element beforehand shows that the old content is dropped even when reading fails:
        // the empty stream must leave 0, not 1.
        s.Ajouter(e);
        std::istringstream in(c.octets, std::ios::binary);
        EXPECT_EQ(s.Lire(in), c.ok) << c.nom;
        EXPECT_EQ(s.Nombre(), c.nombre) << c.nom;
    }

    // The same rules for integers. Under the huge count the size is 2, one value read and one
    // failed, so the list grows as it reads instead of being sized from the count.
    const struct { const char* nom; std::string octets; bool ok; size_t nombre; } entiers[] = {
        {"compte -1", B("\xFF\xFF\xFF\xFF\x01\0\0\0", 8), true, 0},
        {"compte enorme", B("\xFF\xFF\xFF\x7F\x01\0\0\0", 8), false, 2},
        {"valeur tronquee", B("\x02\0\0\0\x01\0\0\0\x02", 9), false, 2},
    };
    for (const auto& c : entiers) {
        CListeEntiers l;
        l.m_items = {9};
        std::istringstream in(c.octets, std::ios::binary);
        EXPECT_EQ(l.Lire(in), c.ok) << c.nom;
        EXPECT_EQ(l.m_items.size(), c.nombre) << c.nom;
    }
}

}  // namespace
