/*
 * Checks the bit sets, the alphabet masks built on them and the word bank files, byte for byte
 * against expected content written by hand. The first tests work on string streams alone; those of
 * the fixture write real files in a temporary folder and read them back raw, so that a fault
 * shared by a writer and its reader cannot hide. They follow the order in which a bank is built:
 * word list, alphabet drawn from it, then one mask per word over that alphabet. Damaged, missing
 * and unwritable files are tried as well.
 */
#include "editor/BanqueMots.h"
#include "editor/EnsembleBits.h"
#include "editor/MasqueAlphabet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/common/RepertoireTemporaire.h"

namespace {

std::string Octets(const CEnsembleBits& b)
{
    return std::string(b.RetourneOctets().begin(), b.RetourneOctets().end());
}

TEST(EnsembleBits, TailleDuTableau)
{
    // An empty set still holds one byte in memory but writes none; from 1 bit up, both sizes are
    // the count divided by 8, rounded up, so 9 bits take 2 bytes.
    const struct { int32_t n; size_t octets; int32_t ecrits; } cas[] = {
        {0, 1, 0}, {1, 1, 1}, {8, 1, 1}, {9, 2, 2}, {16, 2, 2}, {17, 3, 3},
    };
    for (const auto& c : cas) {
        CEnsembleBits b(c.n);
        EXPECT_EQ(b.RetourneOctets().size(), c.octets) << c.n;
        std::ostringstream bits(std::ios::binary), avecTaille(std::ios::binary);
        EXPECT_TRUE(b.EcrireBits(bits));
        EXPECT_TRUE(b.EcrireAvecTaille(avecTaille));
        EXPECT_EQ(bits.str(), std::string(static_cast<size_t>(c.ecrits), '\0')) << c.n;
        EXPECT_EQ(avecTaille.str().size(), 4u + static_cast<size_t>(c.ecrits)) << c.n;
    }
}

TEST(EnsembleBits, BitsDePoidsFaibleDAbord)
{
    CEnsembleBits b(9);
    EXPECT_TRUE(b.ActiverBit(1));
    EXPECT_TRUE(b.ActiverBit(8));
    EXPECT_TRUE(b.ActiverBit(9));
    EXPECT_FALSE(b.ActiverBit(0));
    EXPECT_FALSE(b.ActiverBit(10));
    EXPECT_FALSE(b.ActiverBit(-1));
    // Bits are numbered from 1, lowest first: bit 1 gives 0x01 and bit 8 gives 0x80, together
    // 0x81, while bit 9 opens the second byte as 0x01. The refused 0, 10 and -1 leave no trace.
    EXPECT_EQ(Octets(b), B("\x81\x01", 2));
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(b.EcrireAvecTaille(out));
    EXPECT_EQ(out.str(), B("\x09\0\0\0\x81\x01", 6));
    b.Effacer();
    EXPECT_EQ(Octets(b), B("\0\0", 2));
}

TEST(EnsembleBits, AucunBitHorsDeLEnsembleVide)
{
    CEnsembleBits b(0);
    EXPECT_FALSE(b.ActiverBit(1));
    EXPECT_EQ(Octets(b), B("\0", 1));
}

TEST(EnsembleBits, RelectureAvecTaille)
{
    CEnsembleBits b(1);
    // The count 0x0B is 11 bits, so two bytes follow and the set of 1 bit must grow to hold them.
    std::istringstream in(B("\x0B\0\0\0\xFF\x07", 6), std::ios::binary);
    EXPECT_TRUE(b.LireAvecTaille(in));
    EXPECT_EQ(b.RetourneNombreBits(), 11);
    EXPECT_EQ(Octets(b), B("\xFF\x07", 2));
    // LireBits reads no count: it takes as many bytes as the present size needs, here the 2 bytes
    // of 11 bits.
    std::istringstream bits(B("\x01\x02", 2), std::ios::binary);
    EXPECT_TRUE(b.LireBits(bits));
    EXPECT_EQ(Octets(b), B("\x01\x02", 2));
}

TEST(EnsembleBits, CompteAbime)
{
    // In order: a count of -1, a count of 2147483647 with two bytes behind it, 16 bits with one
    // byte of the two, and a count cut after two of its four bytes.
    const struct { const char* nom; std::string octets; } cas[] = {
        {"negatif", B("\xFF\xFF\xFF\xFF\x01", 5)},
        {"enorme", B("\xFF\xFF\xFF\x7F\x01\x02", 6)},
        {"tronque", B("\x10\0\0\0\x01", 5)},
        {"sans compte", B("\x10\0", 2)},
    };
    for (const auto& c : cas) {
        CEnsembleBits b(8);
        // A bit is set beforehand so that a failed read must be seen to empty the set, not leave
        // its old content.
        b.ActiverBit(3);
        std::istringstream in(c.octets, std::ios::binary);
        EXPECT_FALSE(b.LireAvecTaille(in)) << c.nom;
        EXPECT_EQ(b.RetourneNombreBits(), 0) << c.nom;
        EXPECT_EQ(Octets(b), B("\0", 1)) << c.nom;
    }
}

TEST(MasqueAlphabet, LettresGardeesUneFois)
{
    // The second 'a' is dropped and the others keep their order of arrival, which makes 'A' the
    // fifth letter, mask 0x10. The literal is split because 'A' would otherwise be read as one
    // more hexadecimal digit of \xE9.
    CMasqueAlphabet m("abca\xE9" "A");
    EXPECT_EQ(m.RetourneAlphabet(), "abc\xE9" "A");
    EXPECT_EQ(m.RetourneBits().RetourneNombreBits(), 5);
    EXPECT_TRUE(m.CocherLettre('A'));
    EXPECT_EQ(Octets(m.RetourneBits()), B("\x10", 1));
    EXPECT_FALSE(m.CocherLettre('z'));
    EXPECT_EQ(Octets(m.RetourneBits()), B("\x10", 1));
}

TEST(MasqueAlphabet, CocherMot)
{
    // A false answer does not undo the letters that were found: "Ia" still ticks 'a'. The letter
    // 'i' is the ninth, so it falls in the second byte.
    const struct { std::string mot; bool tout; std::string masque; } cas[] = {
        {"", true, B("\0\0", 2)},
        {"aaaa", true, B("\x01\0", 2)},
        {"ia", true, B("\x01\x01", 2)},
        {"Ia", false, B("\x01\0", 2)},  // a capital is another letter
        {"xzy", false, B("\0\0", 2)},
    };
    CMasqueAlphabet m("abcdefghi");
    for (const auto& c : cas) {
        EXPECT_EQ(m.CocherMot(c.mot), c.tout) << c.mot;
        EXPECT_EQ(Octets(m.RetourneBits()), c.masque) << c.mot;
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(m.EcrireBits(out));
        EXPECT_EQ(out.str(), c.masque) << c.mot;
        // Ticks add up from word to word; without this reset "Ia" would still show the 'i' of
        // "ia".
        m.Reinitialiser();
    }
}

TEST(MasqueAlphabet, EcrireEtLire)
{
    CMasqueAlphabet m("ab");
    m.CocherMot("b");
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(m.Ecrire(out));
    // Length 2, the letters, bit count 2, then the mask: 'b' is the second letter, so 0x02. That
    // makes 4 + 2 + 4 + 1 = 11 bytes.
    const std::string attendu = B("\x02\0\0\0" "ab" "\x02\0\0\0" "\x02", 11);
    EXPECT_EQ(out.str(), attendu);

    CMasqueAlphabet relu("");
    std::istringstream in(attendu, std::ios::binary);
    EXPECT_TRUE(relu.Lire(in));
    EXPECT_EQ(relu.RetourneAlphabet(), "ab");
    EXPECT_EQ(Octets(relu.RetourneBits()), B("\x02", 1));

    // A length of -1 is refused, and the alphabet read just before must not survive the failure.
    std::istringstream abime(B("\xFF\xFF\xFF\xFF" "ab", 6), std::ios::binary);
    EXPECT_FALSE(relu.Lire(abime));
    EXPECT_EQ(relu.RetourneAlphabet(), "");
}

// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
class FichiersBanque : public ::testing::Test {
protected:
    RepertoireTemporaire rep;
};

TEST_F(FichiersBanque, BalEte)
{
    const std::vector<std::string> mots = {"Bal", "\xE9t\xE9"};
    const std::string base = rep.Fichier("banque");
    ASSERT_TRUE(EcrireFichierListeMots(base + FichierListeMots, mots));
    EXPECT_EQ(LireFichierEntier(base + ".dlm"), B("Bal\r\n\xE9t\xE9\r\n", 10));

    const std::string alphabet = ExtraireAlphabetFichier(base + ".dlm");
    // Letters are sorted as signed bytes: \xE9 counts as -23 and comes before 'B', which is 66.
    EXPECT_EQ(alphabet, B("\xE9" "Bal" "t", 5));
    ASSERT_TRUE(EcrireFichierAlphabet(base + FichierAlphabet, alphabet));
    EXPECT_EQ(LireFichierEntier(base + ".dal"), B("\x05\0\0\0\xE9" "Balt", 9));
    ASSERT_TRUE(EcrireFichierIndexMasques(base + FichierIndexMasques, alphabet, mots));
    // "Bal" uses letters 2, 3 and 4 of that alphabet, 0x02 + 0x04 + 0x08 = 0x0E; the other word
    // uses letters 1 and 5, 0x01 + 0x10 = 0x11.
    EXPECT_EQ(LireFichierEntier(base + ".dim"), B("\x0E\x11", 2));

    std::vector<std::string> relus;
    EXPECT_TRUE(LireFichierListeMots(base + ".dlm", relus));
    EXPECT_EQ(relus, mots);
}

TEST_F(FichiersBanque, LfDansUnMotEcritCommeEnModeTexte)
{
    // Every LF of the list becomes CR LF, also one inside a word; a CR stays as it is.
    const std::string chemin = rep.Fichier("b.dlm");
    ASSERT_TRUE(EcrireFichierListeMots(chemin, {"a\nb", "\n", "c\r", ""}));
    EXPECT_EQ(LireFichierEntier(chemin), "a\r\nb\r\n" "\r\n\r\n" "c\r\r\n" "\r\n");
}

TEST_F(FichiersBanque, UnMasqueParMotMemeVide)
{
    // Nine letters: two bytes per mask; the empty word has an all-zero mask.
    const std::vector<std::string> mots = {"a", "", "i", "zz"};
    const std::string chemin = rep.Fichier("b.dim");
    // "zz" has no letter in the alphabet, yet the write succeeds and its mask keeps its place, so
    // the nth mask still belongs to the nth word.
    ASSERT_TRUE(EcrireFichierIndexMasques(chemin, "abcdefghi", mots));
    EXPECT_EQ(LireFichierEntier(chemin), B("\x01\0" "\0\0" "\0\x01" "\0\0", 8));
}

TEST_F(FichiersBanque, AlphabetDUnFichier)
{
    // A CR counts as a letter only when no LF follows it. In the last two cases the CR is byte
    // 262144, the last of a 256 KiB block, so the byte that decides is in the next one.
    const struct { const char* nom; std::string contenu; std::string alphabet; } cas[] = {
        {"fins de ligne seules", B("\r\n\n\r\n", 5), ""},
        {"CR isole", B("b\ra\r\n", 5), B("\r" "ab", 3)},
        {"ordre signe", B("a\xE9\x80 \x7F\n", 6), B("\x80\xE9 a\x7F", 5)},
        {"sans fin de ligne", "cab", "abc"},
        {"vide", "", ""},
        {"Ctrl-Z finit le texte", B("ab\x1A" "cd\r\n", 7), "ab"},
        // A CR LF, and a lone CR, across the end of a large block of the reading.
        {"CR LF a cheval", std::string(256 * 1024 - 1, 'a') + "\r\nb\r\n", "ab"},
        {"CR isole a cheval", std::string(256 * 1024 - 1, 'a') + "\rb\r\n", "\rab"},
    };
    for (const auto& c : cas) {
        const std::string chemin = rep.Fichier("liste.dlm");
        EcrireFichierEntier(chemin, c.contenu);
        EXPECT_EQ(ExtraireAlphabetFichier(chemin), c.alphabet) << c.nom;
    }
    EXPECT_EQ(ExtraireAlphabetFichier(rep.Fichier("absent.dlm")), "");
}

TEST_F(FichiersBanque, LectureDeListes)
{
    const struct { const char* nom; std::string contenu; std::vector<std::string> mots; } cas[] = {
        {"LF seul", "un\ndeux\n", {"un", "deux"}},
        {"derniere ligne sans fin", "un\r\ndeux", {"un", "deux"}},
        {"ligne vide", "un\r\n\r\ndeux\r\n", {"un", "", "deux"}},
        {"vide", "", {}},
    };
    for (const auto& c : cas) {
        const std::string chemin = rep.Fichier("liste.dlm");
        EcrireFichierEntier(chemin, c.contenu);
        // The list starts with a word in it to show that reading replaces the content instead of
        // adding to it; below, a failed read empties it too.
        std::vector<std::string> mots = {"reste"};
        EXPECT_TRUE(LireFichierListeMots(chemin, mots)) << c.nom;
        EXPECT_EQ(mots, c.mots) << c.nom;
    }
    std::vector<std::string> mots = {"reste"};
    EXPECT_FALSE(LireFichierListeMots(rep.Fichier("absent.dlm"), mots));
    EXPECT_TRUE(mots.empty());
}

TEST_F(FichiersBanque, FichierQuiNeSOuvrePas)
{
    // The folder "absent" is never created, so none of the three files can be opened for writing.
    const std::string chemin = rep.Fichier("absent\\b");
    EXPECT_FALSE(EcrireFichierListeMots(chemin + ".dlm", {"a"}));
    EXPECT_FALSE(EcrireFichierAlphabet(chemin + ".dal", "a"));
    EXPECT_FALSE(EcrireFichierIndexMasques(chemin + ".dim", "a", {"a"}));
}

TEST_F(FichiersBanque, DisquePleinRepondFaux)
{
    // Under Wine, Z:\dev\full is the host's full device: the file opens, every write fails.
    const std::string plein = "Z:\\dev\\full";
    if (!std::ofstream(plein, std::ios::binary).is_open())
        GTEST_SKIP() << "no full device here";
    // A few bytes fail only when the file is closed; many fail while they are written.
    const std::vector<std::string> peu = {"a"}, beaucoup(100000, "abcdefghij");
    EXPECT_FALSE(EcrireFichierListeMots(plein, peu));
    EXPECT_FALSE(EcrireFichierListeMots(plein, beaucoup));
    EXPECT_FALSE(EcrireFichierAlphabet(plein, "a"));
    EXPECT_FALSE(EcrireFichierAlphabet(plein, std::string(1 << 20, 'a')));
    EXPECT_FALSE(EcrireFichierIndexMasques(plein, "a", peu));
    EXPECT_FALSE(EcrireFichierIndexMasques(plein, "abcdefghij", beaucoup));
}

}  // namespace
