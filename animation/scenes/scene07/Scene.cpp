// scene07: an elephant by a water hole in the savanna.
#include "animation/engine/Animation.h"

namespace {

// 2: a little bird flies in from the right and settles on the elephant's back; they sing.
// Step 9 names sound 8, which the plug-in does not hold: the host is told all the same.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Calque(1, 80, 20), Aucun, 75),
    Etapes(1, 1, Calque(20, 85, 0), Aucun, 75),
    Etapes(2, 2, Calque(21, 85, 0), WAVE(4), 75),
    Etapes(3, 3, Calque(22, 85, 0), Aucun, 75),
    Etapes(4, 4, Calque(23, 85, 0), Aucun, 75),
    Etapes(5, 5, Calque(26, 85, 0), Aucun, 75),
    Etapes(6, 6, Calque(28, 85, 0), Aucun, 75),
    Etapes(7, 8, Calque(31, 85, 0), Aucun, 75),
    Etapes(9, 9, Calque(31, 85, 0), WAVE(8), 75),
    Etapes(10, 15, Calque(31, 85, 0), Aucun, 75),
    Etapes(16, 16, Calque(32, 85, 0), Aucun, 75),
    Etapes(17, 24, Calque(33, 85, 0), Aucun, 75),
    Etapes(25, 28, Calque(35, 85, 0), Aucun, 75),
    Etapes(29, 29, Calque(37, 85, 0), Aucun, 75),
};

// 3: the elephant drinks from the water hole and gives itself a shower. A step of 16, past
// the table, names sound 5 in place of the no-sound record.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, Calque(1, 80, 20), Aucun, 60),
    Etapes(1, 1, Calque(12, 45, 0), Aucun, 60),
    Etapes(2, 2, Calque(13, 75, 0), WAVE(2), 60),
    Etapes(3, 3, Calque(14, 80, 0), Aucun, 60),
    Etapes(4, 4, Calque(15, 75, 0), Aucun, 60),
    Etapes(5, 5, Calque(16, 75, 0), Aucun, 60),
    Etapes(6, 6, Calque(17, 75, 0), Aucun, 60),
    Etapes(7, 7, Calque(16, 75, 0), Aucun, 60),
    Etapes(8, 8, Calque(18, 75, 0), Aucun, 60),
    Etapes(9, 9, Calque(19, 75, 0), Aucun, 60),
    Etapes(16, 16, WAVE(5), 60),
};

// 4: the elephant raises its trunk and trumpets.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Calque(1, 80, 20), Aucun, 100),
    Etapes(1, 1, Calque(10, 55, 0), Aucun, 100),
    Etapes(2, 2, Calque(11, 55, 0), Aucun, 100),
    Etapes(3, 3, Calque(11, 55, 0), WAVE(1), 100),
    Etapes(4, 4, Calque(10, 55, 0), Aucun, 100),
    Etapes(5, 5, Calque(1, 80, 20), Aucun, 100),
};

// 5: a little dance, ears flapping and trunk swinging.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 0, Calque(1, 80, 20), Aucun, 50),
    Etapes(1, 1, Calque(2, 75, 0), Aucun, 50),
    Etapes(2, 2, Calque(3, 80, 0), Aucun, 50),
    Etapes(3, 3, Calque(4, 80, 0), Aucun, 50),
    Etapes(4, 4, Calque(5, 80, 0), Aucun, 50),
    Etapes(5, 5, Calque(6, 80, 0), Aucun, 50),
    Etapes(6, 6, Calque(7, 80, 0), Aucun, 50),
    Etapes(7, 7, Calque(8, 80, 0), Aucun, 50),
    Etapes(8, 8, Calque(3, 80, 0), Aucun, 50),
    Etapes(9, 9, Calque(9, 80, 0), Aucun, 50),
    Etapes(10, 10, Calque(1, 80, 20), Aucun, 50),
};

constexpr TableSequence k_table2 = Sequence(k_sequence2, 30, 75);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 10, 60);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 6, 100);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 11, 50);

}

extern const DescriptionScene g_scene = {
    50,  // IdImageFond
    50,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
