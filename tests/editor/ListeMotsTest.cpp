// The words of the word-bank dialog kept beside its list box, told each change as the dialog
// tells them, against a plain model of the list box's lines.
#include "editor/ListeMots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/common/AllocationsEssai.h"
#include "tests/common/RepertoireTemporaire.h"

namespace {

using Mots = std::vector<std::string>;

// One change made to the list box: a line taken at an index, or lines deleted (rising indexes).
struct Changement {
    int index;
    std::string mot;
    std::vector<int> supprimes;
};
Changement Insertion(int index, const std::string& mot) { return {index, mot, {}}; }
Changement Suppression(std::vector<int> index) { return {-1, "", std::move(index)}; }

// Makes the change to the model and tells the list, as the dialog does: the text of each line
// deleted is the list's own while it keeps its lines in order, else the list box's.
void Appliquer(const Changement& c, Mots& modele, CListeMots& liste)
{
    if (c.supprimes.empty()) {
        if (c.index >= 0)  // else the list box did not take it
            modele.insert(modele.begin() + c.index, c.mot);
        liste.Inserer(c.index, c.mot);
        return;
    }
    Mots lignes;
    for (const int i : c.supprimes) {
        std::string ligne;
        if (!liste.Ligne(i, ligne))
            ligne = modele[static_cast<size_t>(i)];
        lignes.push_back(ligne);
    }
    for (auto i = c.supprimes.rbegin(); i != c.supprimes.rend(); ++i)
        modele.erase(modele.begin() + *i);
    liste.Supprimer(c.supprimes, lignes, static_cast<int>(modele.size()));
}

// Filled in the list box's order, then changed: after each change the lines kept are the list
// box's, and a text is contained exactly while a line holds its bytes.
TEST(ListeMots, SuitLesChangementsDeLaListe)
{
    struct Cas {
        const char* nom;
        Mots mots;
        std::vector<Changement> changements;
        Mots attendues;
        Mots absents;  // at the end
    };
    const Cas cas[] = {
        {"filled in the list's order", {"zoo", "Arbre", "", "chat"}, {}, {"", "Arbre", "chat", "zoo"}, {"arbre", "Chat", " "}},
        {"a line up to its NUL", {B("mi\0lieu", 7), "a"}, {}, {"a", "mi"}, {B("mi\0lieu", 7), "lieu"}},
        {"inserted first, between, last",
         {"b", "d"},
         {Insertion(0, "a"), Insertion(2, "c"), Insertion(4, "e")},
         {"a", "b", "c", "d", "e"},
         {"A", "f"}},
        {"deleted first, between, last",
         {"a", "b", "c", "d", "e", "f"},
         {Suppression({0, 2, 5}), Suppression({1})},
         {"b", "e"},
         {"a", "c", "d", "f"}},
        {"every line deleted", {"a", "b"}, {Suppression({0, 1}), Insertion(0, "c")}, {"c"}, {"a", "b"}},
        {"a word twice: contained until both go",
         {"mer", "zoo", "mer"},
         {Suppression({0}), Insertion(1, "mers")},
         {"mer", "mers", "zoo"},
         {"Mer", "MER"}},
        {"the other one of a word twice deleted", {"mer", "mer", "zoo"}, {Suppression({0, 1})}, {"zoo"}, {"mer"}},
        {"a line refused by the list box", {"a"}, {Insertion(-1, "b")}, {"a"}, {"b"}},
        {"empty", {}, {Insertion(0, "x")}, {"x"}, {""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CListeMots liste;
        ASSERT_TRUE(liste.Remplir(c.mots, GetUserDefaultLCID()));
        Mots modele = liste.Lignes();
        for (size_t k = 0; k <= c.changements.size(); ++k) {
            SCOPED_TRACE("after change " + std::to_string(k));
            if (k > 0)
                Appliquer(c.changements[k - 1], modele, liste);
            EXPECT_EQ(liste.Lignes(), modele);
            EXPECT_TRUE(liste.EnOrdre());
            for (size_t i = 0; i < modele.size(); ++i) {
                std::string ligne;
                EXPECT_TRUE(liste.Ligne(static_cast<int>(i), ligne));
                EXPECT_EQ(ligne, modele[i]);
                EXPECT_TRUE(liste.Contient(modele[i])) << modele[i];
            }
            std::string ligne;
            EXPECT_FALSE(liste.Ligne(static_cast<int>(modele.size()), ligne));
            EXPECT_FALSE(liste.Ligne(-1, ligne));
        }
        EXPECT_EQ(liste.Lignes(), c.attendues);
        for (const std::string& absent : c.absents)
            EXPECT_FALSE(liste.Contient(absent)) << absent;
    }
}

// A change that the lines kept cannot follow (an index past them, a list box left with another
// number of lines, memory that runs out) leaves the lines to the list box: the duplicate test
// goes on from the texts the dialog reads there, and a new fill is in step again.
TEST(ListeMots, HorsDePhaseGardeLesComptes)
{
    // Many lines, few texts: the lines' storage is large and no new text makes the counts grow.
    Mots mots;
    for (int i = 0; i < 10000; ++i)
        mots.push_back("m" + std::to_string(i % 100));
    struct Cas {
        const char* nom;
        bool memoire;  // memory runs out on the change
        Changement changement;
        int lignesRestantes;  // of the list box after a deletion
    };
    const Cas cas[] = {
        {"insertion past the lines", false, Insertion(10001, "neuf"), 0},
        {"insertion without memory", true, Insertion(5, "neuf"), 0},
        {"deletion past the lines", false, Suppression({3, 10000}), 9999},
        {"deletion leaving another count", false, Suppression({3}), 10000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CListeMots liste;
        ASSERT_TRUE(liste.Remplir(mots, GetUserDefaultLCID()));
        const Mots lignes = liste.Lignes();
        {
            std::unique_ptr<allocations_essai::RefusAuDela> refus;
            if (c.memoire)
                refus.reset(new allocations_essai::RefusAuDela(64 << 10));
            if (c.changement.supprimes.empty()) {
                liste.Inserer(c.changement.index, c.changement.mot);
            } else {
                Mots textes;
                for (const int i : c.changement.supprimes)
                    textes.push_back(i < 10000 ? lignes[static_cast<size_t>(i)] : "m0");
                liste.Supprimer(c.changement.supprimes, textes, c.lignesRestantes);
            }
        }
        EXPECT_FALSE(liste.EnOrdre());
        EXPECT_TRUE(liste.Lignes().empty());
        std::string ligne;
        EXPECT_FALSE(liste.Ligne(0, ligne));
        EXPECT_FALSE(liste.Suit(0, [](int) { return std::string(); }));
        if (c.changement.supprimes.empty()) {
            EXPECT_TRUE(liste.Contient("neuf"));
        }

        // Out of step, the texts the dialog reads from the list box keep the counts: a text is
        // contained until its last line goes.
        liste.Inserer(0, "seul");
        EXPECT_FALSE(liste.EnOrdre());
        EXPECT_TRUE(liste.Contient("seul"));
        liste.Supprimer({0}, {"seul"}, 0);
        EXPECT_FALSE(liste.Contient("seul"));
        EXPECT_TRUE(liste.Contient("m42"));

        ASSERT_TRUE(liste.Remplir({"b", "a"}, GetUserDefaultLCID()));
        EXPECT_TRUE(liste.EnOrdre());
        EXPECT_EQ(liste.Lignes(), (Mots{"a", "b"}));
        EXPECT_FALSE(liste.Contient("m42"));
    }
}

// Memory that runs out while the list is filled leaves it empty, in step.
TEST(ListeMots, RemplirSansMemoireLaisseLaListeVide)
{
    Mots mots;
    for (int i = 0; i < 10000; ++i)
        mots.push_back("mot" + std::to_string(i));
    CListeMots liste;
    ASSERT_TRUE(liste.Remplir({"avant"}, GetUserDefaultLCID()));
    {
        allocations_essai::RefusAuDela refus(64 << 10);
        EXPECT_FALSE(liste.Remplir(mots, GetUserDefaultLCID()));
    }
    EXPECT_TRUE(liste.Lignes().empty());
    EXPECT_TRUE(liste.EnOrdre());
    EXPECT_FALSE(liste.Contient("mot1"));
    EXPECT_FALSE(liste.Contient("avant"));
}

// The cheap check of a save: the lines kept stand for the list box's when they are as many and
// its first, middle and last lines read the same.
TEST(ListeMots, SuitUneListeDeMemesPremiereMilieuEtDerniereLignes)
{
    struct Cas {
        const char* nom;
        Mots gardees;
        Mots liste;
        bool suit;
    };
    const Cas cas[] = {
        {"the same", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}, true},
        {"both empty", {}, {}, true},
        {"one line more", {"a", "b", "c", "d"}, {"a", "b", "c", "d", "e"}, false},
        {"one line less", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d"}, false},
        {"the first differs", {"a", "b", "c", "d", "e"}, {"A", "b", "c", "d", "e"}, false},
        {"the middle differs", {"a", "b", "c", "d", "e"}, {"a", "b", "C", "d", "e"}, false},
        {"the last differs", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "\xE9"}, false},
        {"one line, differing", {"a"}, {"b"}, false},
        {"two lines, the first differing", {"a", "b"}, {"x", "b"}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CListeMots liste;
        ASSERT_TRUE(liste.Remplir(c.gardees, GetUserDefaultLCID()));
        ASSERT_EQ(liste.Lignes(), c.gardees);
        const Mots& l = c.liste;
        EXPECT_EQ(liste.Suit(static_cast<int>(l.size()), [&l](int i) { return l.at(static_cast<size_t>(i)); }), c.suit);
    }
    CListeMots vide;
    EXPECT_FALSE(vide.Suit(LB_ERR, [](int) { return std::string(); }));
}

}  // namespace
