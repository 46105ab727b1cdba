// scene03: a little monkey in the jungle, who comes in from the right and plays on the big branch.
#include "animation/engine/Animation.h"

namespace {

// 2: the monkey hops in, leaps onto the branch, swings, hangs by its tail, drops and
// celebrates under twinkling lights.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Aucun, 100),
    Etapes(1, 1, Calque(15, 430, 40), Aucun, 100),
    Etapes(2, 2, Calque(16, 355, 30), WAVE(1), 100),
    Etapes(3, 3, Calque(1, 270, 35), Aucun, 100),
    Etapes(4, 4, Calque(2, 270, 35), Aucun, 100),
    Etapes(5, 5, Calque(3, 225, 0), Aucun, 100),
    Etapes(6, 6, Calque(4, 225, 0), WAVE(5), 100),
    Etapes(7, 7, Calque(37, 105, 0), Aucun, 100),
    Etapes(8, 8, Calque(39, 105, 0), Aucun, 100),
    Etapes(9, 10, Calque(41, 105, 0), Aucun, 100),
    Etapes(11, 11, Calque(41, 105, 0), WAVE(6), 100),
    Etapes(12, 15, Calque(41, 105, 0), Aucun, 100),
    Etapes(16, 16, Calque(43, 140, 0), Aucun, 100),
    Etapes(17, 17, Calque(45, 260, 0), Aucun, 100),
    Etapes(18, 18, Calque(47, 330, 35), Aucun, 100),
    Etapes(19, 19, Calque(14, 0, 0), Aucun, 100),
    Etapes(20, 20, Calque(48, 0, 0), Aucun, 100),
    Etapes(21, 21, Calque(14, 0, 0), Aucun, 100),
    Etapes(22, 22, Calque(48, 0, 0), Aucun, 100),
    Etapes(23, 23, Calque(14, 0, 0), Aucun, 100),
    Etapes(24, 24, Calque(48, 0, 0), Aucun, 100),
};

// 3: the monkey hops in and dances to the drum.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, Aucun, 55),
    Etapes(1, 1, Calque(15, 430, 40), Aucun, 55),
    Etapes(2, 2, Calque(16, 355, 30), Aucun, 55),
    Etapes(3, 4, Calque(1, 270, 35), Aucun, 55),
    Etapes(5, 9, Calque(32, 270, 35, 1), Aucun, 55),
    Etapes(10, 10, Calque(34, 270, 35), WAVE(3), 55),
    Etapes(11, 11, Calque(35, 270, 35), Aucun, 55),
    Etapes(12, 12, Calque(36, 270, 35), Aucun, 55),
    Etapes(13, 13, Calque(35, 270, 35), Aucun, 55),
    Etapes(14, 14, Calque(34, 270, 35), Aucun, 55),
    Etapes(15, 15, Calque(35, 270, 35), Aucun, 55),
    Etapes(16, 16, Calque(36, 270, 35), Aucun, 55),
    Etapes(17, 17, Calque(35, 270, 35), Aucun, 55),
    Etapes(18, 18, Calque(34, 270, 35), Aucun, 55),
    Etapes(19, 19, Calque(35, 270, 35), Aucun, 55),
    Etapes(20, 20, Calque(36, 270, 35), Aucun, 55),
    Etapes(21, 21, Calque(35, 270, 35), Aucun, 55),
    Etapes(22, 22, Calque(34, 270, 35), Aucun, 55),
    Etapes(23, 23, Calque(35, 270, 35), Aucun, 55),
    Etapes(24, 24, Calque(34, 270, 35), Aucun, 55),
    Etapes(25, 25, Calque(36, 270, 35), Aucun, 55),
    Etapes(26, 26, Calque(35, 270, 35), Aucun, 55),
    Etapes(27, 27, Calque(34, 270, 35), Aucun, 55),
    Etapes(28, 28, Calque(35, 270, 35), Aucun, 55),
    Etapes(29, 29, Calque(36, 270, 35), Aucun, 55),
    Etapes(30, 30, Calque(33, 270, 35), Aucun, 55),
};

// 4: the monkey leaps onto the branch, swings along it to the left, drops, and climbs the tree.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Aucun, 50),
    Etapes(1, 1, Calque(15, 430, 40), Aucun, 50),
    Etapes(2, 2, Calque(16, 355, 30), Aucun, 50),
    Etapes(3, 3, Calque(1, 270, 35), WAVE(1), 50),
    Etapes(4, 4, Calque(2, 270, 35), Aucun, 50),
    Etapes(5, 5, Calque(3, 225, 0), Aucun, 50),
    Etapes(6, 6, Calque(17, 200, 0), WAVE(2), 50),
    Etapes(7, 7, Calque(18, 145, 0), Aucun, 50),
    Etapes(8, 8, Calque(19, 131, 0), Aucun, 50),
    Etapes(9, 9, Calque(20, 128, 0), Aucun, 50),
    Etapes(10, 10, Calque(24, 50, 0), Aucun, 50),
    Etapes(11, 11, Calque(25, 20, 5), Aucun, 50),
    Etapes(12, 12, Calque(27, 0, 50), Aucun, 50),
    Etapes(13, 15, Calque(28, 0, 70), Aucun, 50),
    Etapes(16, 16, Calque(27, 0, 50), Aucun, 50),
    Etapes(17, 17, Calque(29, 0, 50), Aucun, 50),
    Etapes(18, 18, Calque(31, 0, 0), Aucun, 50),
};

// 5: the monkey crosses quickly from the branch to the left.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 0, Calque(16, 355, 30), Aucun, 100),
    Etapes(1, 1, Calque(1, 270, 35), Aucun, 100),
    Etapes(2, 2, Calque(2, 270, 35), Aucun, 100),
    Etapes(3, 3, Calque(3, 225, 0), Aucun, 100),
    Etapes(4, 4, Calque(7, 160, 0), Aucun, 100),
    Etapes(5, 5, Calque(10, 45, 25), Aucun, 100),
    Etapes(6, 6, Calque(13, 0, 30), Aucun, 100),
};

// The count is in steps, not rows: it is one more than the last step number, and a row may span
// several steps. Here the rows run from step 0 to step 24, hence 25, although the array has only
// 21 rows, because 9 to 10 and 12 to 15 are each a single row. The last argument repeats the value
// that ends each row of the sequence. Both are written by hand, so adding a step or changing that
// value means editing the rows and this line together.
constexpr TableSequence k_table2 = Sequence(k_sequence2, 25, 100);
// Steps 0 to 30 make 31, from 26 rows: 3 to 4 and 5 to 9 are ranges. The 55 matches the rows of
// this sequence, not the 100 used by its neighbour above.
constexpr TableSequence k_table3 = Sequence(k_sequence3, 31, 55);
// Steps 0 to 18 make 19, from 17 rows, since 13 to 15 share one.
constexpr TableSequence k_table4 = Sequence(k_sequence4, 19, 50);
// Here rows and steps agree, 7 of each. Unlike the other three sequences, this one already has a
// Calque at step 0 instead of starting with Aucun.
constexpr TableSequence k_table5 = Sequence(k_sequence5, 7, 100);

}

// A const at namespace scope is private to its source file by default in C++; extern gives this
// one external linkage, so other source files can refer to it by name. It stores the addresses of
// the tables, which stay valid because they have static storage. A table's position in the list
// equals its number: the two leading nullptr fill positions 0 and 1, so that k_table2 lands at
// index 2 and k_table5 at index 5. Removing a nullptr would shift every sequence down by one.
extern const DescriptionScene g_scene = {
    14,  // IdImageFond
    14,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
