// The order of a sorted list box found without it, against a sorted list box filled line by line.
#include "editor/OrdreListeTriee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/common/PremiereDifference.h"

namespace {

using Mots = std::vector<std::string>;

class OrdreListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_liste = CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL,
                                  0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_liste, nullptr);
    }
    void TearDown() override { DestroyWindow(m_liste); }

    // The lines as the list box shows them once added one by one in the order given.
    Mots ParLaListe(const Mots& lignes)
    {
        SendMessageA(m_liste, LB_RESETCONTENT, 0, 0);
        for (const std::string& l : lignes)
            SendMessageA(m_liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.c_str()));
        Mots resultat;
        const int n = static_cast<int>(SendMessageA(m_liste, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            std::string t(static_cast<size_t>(SendMessageA(m_liste, LB_GETTEXTLEN, i, 0)) + 1, '\0');
            t.resize(static_cast<size_t>(SendMessageA(m_liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&t[0]))));
            resultat.push_back(t);
        }
        return resultat;
    }

    // The same lines in the order found, each up to its NUL.
    Mots ParLOrdre(const Mots& lignes) { return EnOrdre(lignes, OrdreListeTriee(lignes, Locale())); }
    Mots EnOrdre(const Mots& lignes, const std::vector<size_t>& ordre)
    {
        Mots resultat;
        for (const size_t i : ordre)
            resultat.push_back(lignes.at(i).c_str());
        return resultat;
    }
    LCID Locale() { return static_cast<LCID>(SendMessageA(m_liste, LB_GETLOCALE, 0, 0)); }

    HWND m_liste = nullptr;
};

// Lines built from pieces that the list box's comparison orders otherwise than bytes or
// _stricmp do (case, accents, signs that a word sort weighs last, control characters it may
// pass over), with exact duplicates, empty lines and lines cut by a NUL.
Mots ListeAuHasard(unsigned& graine, size_t taille)
{
    static const Mots morceaux = {"a",  "A",    "b",    "B",  "e",    "E",    "\xE9", "\xC9", "\xE8", "f",
                                  "z",  "Z",    "-",    "'",  "_",    " ",    ".",    "0",    "9",    "\xAD",
                                  "\x01", "\x1F", "\x7F", "\xE6", "\xC6", "ae", "AE", "\xDF", "ss", "\xFF",
                                  "\x81", "\x9F", "oe", "\x9C", "\x8C"};
    auto hasard = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    Mots lignes;
    for (size_t i = 0; i < taille; ++i) {
        const unsigned genre = hasard(10);
        if (genre == 0) {
            lignes.push_back("");
        } else if (genre == 1 && !lignes.empty()) {
            lignes.push_back(lignes[hasard(static_cast<unsigned>(lignes.size()))]);
        } else {
            std::string l;
            const unsigned n = 1 + hasard(4);
            for (unsigned k = 0; k < n; ++k)
                l += morceaux[hasard(static_cast<unsigned>(morceaux.size()))];
            if (genre == 2)
                l += std::string(1, '\0') + morceaux[hasard(static_cast<unsigned>(morceaux.size()))];
            lignes.push_back(l);
        }
    }
    return lignes;
}

TEST_F(OrdreListe, CeluiDeLaListeSurDesListesAuHasard)
{
    unsigned graine = 2024;
    for (const size_t taille : {0u, 1u, 2u, 3u, 7u, 40u, 300u, 2000u, 6000u}) {
        for (int essai = 0; essai < 4; ++essai) {
            const Mots lignes = ListeAuHasard(graine, taille);
            ASSERT_EQ(ParLOrdre(lignes), ParLaListe(lignes)) << taille << " lines, trial " << essai;
        }
    }
}

// Few distinct lines, many times each: long groups of lines equal but for case, where the
// place of each added line depends on where the search first meets the group.
TEST_F(OrdreListe, GroupesLongsDeLignesEgalesSaufLaCasse)
{
    const std::string longMot(300, 'q'), longMotE = longMot + "\xE9", longMotAvecTirets = "\xAD" + longMot + "\xAD";
    const std::vector<Mots> jeux = {
        {"ab", "AB", "Ab", "aB", "abc", "ABC", "\xE9t\xE9", "\xC9T\xC9", ""},
        {"x", "X"},
        {"", "\x01", "\x7F", std::string("\x01\0" "a", 3), "a", "A"},
        {"Mer", "mer", "MER", "mer", "zoo", "Zoo", "a"},
        // Soft hyphens, which the comparison passes over: each line equals the one without them.
        {"a", "\xAD" "a", "a\xAD", "A\xAD\xAD", "\xAD", "", "\xAD\xAD", "b\xAD", "B", "\xAD" "b"},
        // Ligatures and the letters they stand for.
        {"\xE6", "ae", "AE", "\xC6", "aE", "\x9C", "oe", "OE", "\x8C", "\xDF", "ss", "SS", "a\xE6", "aae"},
        // Case groups whose bytes cross: in bytes every capital comes before every small letter.
        {"b", "A", "B", "a", "\xC0", "\xE0", "Z", "z", "ba", "BA", "Ab", "aB", "\xC9", "e", "\xE9", "E"},
        // Long lines, whose keys are longer than most: case variants, accents, soft hyphens.
        {longMot, "Q" + longMot.substr(1), longMot + "Q", longMotE, "Q" + longMotE.substr(1), longMotAvecTirets,
         longMot.substr(0, 299) + "\xAD" + "Q"},
    };
    unsigned graine = 99;
    for (size_t j = 0; j < jeux.size(); ++j) {
        for (const size_t taille : {5u, 64u, 1000u, 5000u}) {
            Mots lignes;
            for (size_t i = 0; i < taille; ++i) {
                graine = graine * 1103515245u + 12345u;
                lignes.push_back(jeux[j][(graine >> 16) % jeux[j].size()]);
            }
            ASSERT_EQ(ParLOrdre(lignes), ParLaListe(lignes)) << "set " << j << ", " << taille << " lines";
        }
    }
}

// Lines already in the list's order, and in the reverse order.
TEST_F(OrdreListe, ListesDejaTrieesEtALEnvers)
{
    unsigned graine = 5;
    Mots lignes = ParLaListe(ListeAuHasard(graine, 3000));
    EXPECT_EQ(ParLOrdre(lignes), ParLaListe(lignes));
    const Mots envers(lignes.rbegin(), lignes.rend());
    EXPECT_EQ(ParLOrdre(envers), ParLaListe(envers));
}

// Keys made otherwise than the comparison (case kept, the string sort's place of hyphens and
// apostrophes): the comparison finds them out, and the order is still the list's.
TEST_F(OrdreListe, DesClesQuiNeSuiventPasLaComparaisonNeChangentPasLOrdre)
{
    unsigned graine = 77;
    const Mots lignes = ListeAuHasard(graine, 3000);
    const Mots attendu = ParLaListe(lignes);
    for (const DWORD drapeaux : {DWORD(0), DWORD(NORM_IGNORECASE | SORT_STRINGSORT)}) {
        EXPECT_EQ(EnOrdre(lignes, OrdreListeTrieeParCles(lignes, Locale(), drapeaux)), attendu) << "flags " << drapeaux;
        const Mots peu = {"co-op", "coop", "co'op", "Coop", "\xE9t\xE9", "ete", "\xC9t\xE9", "b"};
        EXPECT_EQ(EnOrdre(peu, OrdreListeTrieeParCles(peu, Locale(), drapeaux)), ParLaListe(peu)) << "flags " << drapeaux;
    }
}

TEST(TextesListe, ChaqueOctetRevientDeLaListe)
{
    // The tests run in code page 1252, where every byte stands for one character.
    ASSERT_EQ(GetACP(), 1252u);
    EXPECT_TRUE(TextesListeFideles());
    HWND liste = CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_SORT, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(liste, nullptr);
    std::string tous;
    for (int o = 1; o < 256; ++o)
        tous += static_cast<char>(o);
    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tous.c_str()));
    std::string lu(300, '\0');
    lu.resize(static_cast<size_t>(SendMessageA(liste, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&lu[0]))));
    EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, lu, tous);
    DestroyWindow(liste);
}

}  // namespace
