/*
 * Checks the two stored forms of CListeChaines and how it copes with damaged input. The binary
 * form is a 4-byte count, low byte first, then for each string its own 4-byte length and its
 * bytes; the text form is one string per line. Reading replaces what the list held, even when it
 * fails. The tests compare exact bytes on writing, then read them back from streams or from files
 * in a temporary folder.
 */
#include "settings/ListeChaines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/AllocationsEssai.h"
#include "tests/common/RepertoireTemporaire.h"

namespace {

std::string Ecrit(CListeChaines& l)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(l.Ecrire(out));
    return out.str();
}

TEST(ListeChaines, ListeVide)
{
    CListeChaines l;
    EXPECT_EQ(Ecrit(l), B("\0\0\0\0", 4));
    std::istringstream in(B("\0\0\0\0", 4), std::ios::binary);
    // Left in the list on purpose: reading a count of 0 must empty it.
    l.m_items.push_back("reste");
    EXPECT_TRUE(l.Lire(in));
    EXPECT_TRUE(l.m_items.empty());
}

TEST(ListeChaines, QuatorzeOctets)
{
    CListeChaines l;
    l.m_items = {"", "ab"};
    // 14 bytes: 4 for the count, 4 for the empty string's length, then 4 and 2 for "ab".
    const std::string attendu = B("\x02\0\0\0" "\0\0\0\0" "\x02\0\0\0" "ab", 14);
    EXPECT_EQ(Ecrit(l), attendu);

    CListeChaines relue;
    std::istringstream in(attendu, std::ios::binary);
    EXPECT_TRUE(relue.Lire(in));
    EXPECT_EQ(relue.m_items, l.m_items);
}

struct CasLecture {
    std::string octets;
    std::vector<std::string> attendu;
    bool ok;
};

// A failed read keeps the strings read so far plus the one that failed, left empty. A negative
// count is not a failure: it gives an empty list.
TEST(ListeChaines, LecturesDeFluxAbimes)
{
    const CasLecture cas[] = {
        // Count of 3, one whole string: the second item reads no count.
        {B("\x03\0\0\0" "\x01\0\0\0" "x", 9), {"x", ""}, false},
        // Count of -1.
        {B("\xFF\xFF\xFF\xFF", 4), {}, true},
        // No count at all.
        {B("\x01\0", 2), {}, false},
        // Count far beyond the data: stops at the first failed item.
        {B("\xFF\xFF\xFF\x7F" "\x01\0\0\0" "y", 9), {"y", ""}, false},
        // A string count far beyond the data.
        {B("\x01\0\0\0" "\xFF\xFF\xFF\xFF" "abc", 11), {""}, false},
        // Bytes after the last item are not read.
        {B("\x01\0\0\0" "\x01\0\0\0" "zJUNK", 13), {"z"}, true},
    };
    for (const auto& c : cas) {
        CListeChaines l;
        // Must be gone in each case, the failing ones included.
        l.m_items = {"ancien"};
        std::istringstream in(c.octets, std::ios::binary);
        EXPECT_EQ(l.Lire(in), c.ok);
        EXPECT_EQ(l.m_items, c.attendu);
    }
}

TEST(ListeChaines, CompteQueLeFluxNePeutTenir)
{
    // 2^31 - 1 strings claimed, 1 MiB of empty ones given: about 6 MiB of string objects
    // if they were all kept.
    const std::string octets = B("\xFF\xFF\xFF\x7F", 4) + std::string(1024 * 1024, '\0');
    std::istringstream in(octets, std::ios::binary);
    CListeChaines l;
    bool ok = true;
    const size_t pic = allocations_essai::PicPendant([&] { ok = l.Lire(in); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(in.fail());
    // Memory has to follow the data really read, not the count claimed: the peak stays below about
    // 3 MiB for 1 MiB of input.
    EXPECT_LT(pic, 3 * octets.size());
    // The strings read before the end of the data are kept in part, not all thrown away.
    EXPECT_GT(l.m_items.size(), 64u);

    // A count that the stream holds is read whole, also from a file, and what follows the
    // list stays in place.
    CListeChaines mille;
    mille.m_items.assign(1000, "");
    mille.m_items[999] = "fin";
    RepertoireTemporaire rep;
    ASSERT_TRUE(mille.Sauvegarder(rep.Fichier("mille.bin")));
    CListeChaines relue;
    EXPECT_TRUE(relue.Charger(rep.Fichier("mille.bin")));
    EXPECT_EQ(relue.m_items, mille.m_items);
    std::istringstream suivi(Ecrit(mille) + "reste", std::ios::binary);
    EXPECT_TRUE(relue.Lire(suivi));
    EXPECT_EQ(relue.m_items, mille.m_items);
    // Reading exactly five bytes shows that the list stopped right after its last string.
    std::string reste(5, ' ');
    suivi.read(&reste[0], 5);
    EXPECT_EQ(reste, "reste");
}

TEST(ListeChaines, LaMemoireQuiManqueFaitEchouerLaLecture)
{
    CListeChaines l;
    l.m_items.assign(100000, "");
    std::istringstream in(Ecrit(l), std::ios::binary);
    // Set only after the input is built. The 100000 string objects need more than the 1 MiB
    // allowed, so the read must run short, and it reports this through its result and the stream's
    // state, not by an exception.
    allocations_essai::RefusAuDela refus(1024 * 1024);
    CListeChaines relue;
    bool ok = true;
    EXPECT_NO_THROW(ok = relue.Lire(in));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(in.fail());
}

TEST(ListeChaines, SauvegarderPuisCharger)
{
    RepertoireTemporaire rep;
    CListeChaines l;
    l.m_items = {"un", B("d\0x", 3), "", "\xE9t\xE9"};
    const std::string chemin = rep.Fichier("liste.bin");
    // Longer than the new content, so the size check below fails if the old file is not cut.
    EcrireFichierEntier(chemin, std::string(100, 'Z'));
    ASSERT_TRUE(l.Sauvegarder(chemin));
    // The count, then 4 bytes of length plus the text for each string; the NUL inside the second
    // one counts like any other byte.
    EXPECT_EQ(LireFichierEntier(chemin).size(), 4u + 6 + 7 + 4 + 7);

    CListeChaines relue;
    ASSERT_TRUE(relue.Charger(chemin));
    EXPECT_EQ(relue.m_items, l.m_items);
}

TEST(ListeChaines, FichiersAbsents)
{
    RepertoireTemporaire rep;
    CListeChaines l;
    l.m_items = {"a", "b", "c"};
    EXPECT_FALSE(l.Sauvegarder(rep.Fichier("absent\\liste.bin")));
    EXPECT_FALSE(l.Charger(rep.Fichier("manque.bin")));
    // A failed load leaves the list empty, not with its former strings.
    EXPECT_TRUE(l.m_items.empty());

    l.m_items = {"a"};
    EXPECT_FALSE(l.ChargerTexte(rep.Fichier("manque.txt")));
    EXPECT_TRUE(l.m_items.empty());
    l.m_items = {"a"};
    EXPECT_FALSE(l.SauvegarderTexte(rep.Fichier("absent\\liste.txt")));
}

TEST(ListeChaines, FormeTexte)
{
    RepertoireTemporaire rep;
    const std::string chemin = rep.Fichier("l.txt");
    CListeChaines l;
    l.m_items = {"a", "b"};
    ASSERT_TRUE(l.SauvegarderTexte(chemin));
    // The line end stands between strings, with none after the last.
    EXPECT_EQ(LireFichierEntier(chemin), "a\r\nb");

    CListeChaines relue;
    ASSERT_TRUE(relue.ChargerTexte(chemin));
    EXPECT_EQ(relue.m_items, (std::vector<std::string>{"a", "b"}));

    l.m_items.clear();
    ASSERT_TRUE(l.SauvegarderTexte(chemin));
    EXPECT_EQ(LireFichierEntier(chemin), "");
    ASSERT_TRUE(relue.ChargerTexte(chemin));
    // The text form cannot tell an empty list from a list of one empty string: both are an empty
    // file, which loads as the latter.
    EXPECT_EQ(relue.m_items, (std::vector<std::string>{""}));
}

struct CasTexte {
    std::string octets;
    std::vector<std::string> attendu;
};

TEST(ListeChaines, LectureTexte)
{
    // A final line end opens one more, empty string; a lone \n also ends a line, and the byte 0x1A
    // ends the whole text. The literal is split after \x1A because the "c" would otherwise be read
    // as a further hex digit.
    const CasTexte cas[] = {
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\nb\x1A" "c\r\nd", {"a", "b"}},
        {"\xE9t\xE9", {"\xE9t\xE9"}},
    };
    RepertoireTemporaire rep;
    const std::string chemin = rep.Fichier("t.txt");
    for (const auto& c : cas) {
        EcrireFichierEntier(chemin, c.octets);
        CListeChaines l;
        EXPECT_TRUE(l.ChargerTexte(chemin));
        EXPECT_EQ(l.m_items, c.attendu);
    }
}

}  // namespace
