// scene02: a little dragon in a meadow, who wakes up, breathes fire, dances and goes back to sleep.
#include "animation/engine/Animation.h"

namespace {

// Every layer of this scene is pasted at (30, 0).
constexpr CalqueEtape C(int32_t id, int32_t avance = 0) { return Calque(id, 30, 0, avance); }

// 2: the dragon wakes, breathes a long flame, dances and falls asleep again.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, C(3), Aucun, 1),
    Etapes(1, 1, C(4), Aucun, 1),
    Etapes(2, 5, C(5), Aucun, 1),
    Etapes(6, 7, C(6), Aucun, 1),
    Etapes(8, 11, C(5), Aucun, 1),
    Etapes(12, 12, C(7), Aucun, 1),
    Etapes(13, 15, C(2), Aucun, 1),
    Etapes(16, 16, C(8), WAVE(4), 1),
    Etapes(17, 17, C(9), Aucun, 1),
    Etapes(18, 18, C(10), Aucun, 1),
    Etapes(19, 19, C(11), WAVE(2), 1),
    Etapes(20, 20, C(12), Aucun, 1),
    Etapes(21, 21, C(13), Aucun, 1),
    Etapes(22, 22, C(14), Aucun, 1),
    Etapes(23, 23, C(13), Aucun, 1),
    Etapes(24, 24, C(14), Aucun, 1),
    Etapes(25, 25, C(13), Aucun, 1),
    Etapes(26, 26, C(12), Aucun, 1),
    Etapes(27, 28, C(27), Aucun, 1),
    Etapes(29, 30, C(28), Aucun, 1),
    Etapes(31, 32, C(29), Aucun, 1),
    Etapes(33, 34, C(27), Aucun, 1),
    Etapes(35, 36, C(28), Aucun, 1),
    Etapes(37, 38, C(29), Aucun, 1),
    Etapes(39, 40, C(27), Aucun, 1),
    Etapes(41, 42, C(28), Aucun, 1),
    Etapes(43, 44, C(29), Aucun, 1),
    Etapes(45, 45, C(30), Aucun, 1),
    Etapes(46, 48, C(19), Aucun, 1),
    Etapes(49, 51, C(31), Aucun, 1),
    Etapes(52, 52, C(32), Aucun, 1),
    Etapes(53, 53, C(33), Aucun, 1),
    Etapes(54, 54, C(34), Aucun, 1),
    Etapes(55, 55, C(34), WAVE(1), 1),
    Etapes(56, 56, C(35), Aucun, 1),
    Etapes(57, 59, C(36), Aucun, 1),
};

// 3: the dragon wakes, a butterfly lands on its nose, it sneezes and laughs.
// Steps 2 and 17 name WAVE 9 and step 24 WAVE 11, which the plug-in does not hold.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, C(3), Aucun, 50),
    Etapes(1, 1, C(4), Aucun, 50),
    Etapes(2, 2, C(5), WAVE(9), 50),
    Etapes(3, 5, C(5), Aucun, 50),
    Etapes(6, 11, C(37), Aucun, 50),
    Etapes(12, 15, C(38), Aucun, 50),
    Etapes(16, 16, C(39), Aucun, 50),
    Etapes(17, 17, C(40), WAVE(9), 50),
    Etapes(18, 20, C(40), Aucun, 50),
    Etapes(21, 21, C(41), Aucun, 50),
    Etapes(22, 23, C(43), Aucun, 50),
    Etapes(24, 24, C(43), WAVE(11), 50),
    Etapes(25, 30, C(43), Aucun, 50),
    Etapes(31, 32, C(44), Aucun, 50),
    Etapes(33, 34, C(43), Aucun, 50),
    Etapes(35, 36, C(44), Aucun, 50),
    Etapes(37, 38, C(43), Aucun, 50),
    Etapes(39, 40, C(44), Aucun, 50),
    Etapes(41, 51, C(43), Aucun, 50),
};

// 4: the dragon spreads its wings, breathes fire to a tune, and bows.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 1, C(6), Aucun, 50),
    Etapes(2, 3, C(2), Aucun, 50),
    Etapes(4, 4, C(8), Aucun, 50),
    Etapes(5, 5, C(9), WAVE(3), 50),
    Etapes(6, 10, C(10, 1), Aucun, 50),
    Etapes(11, 12, C(21), Aucun, 50),
    Etapes(13, 18, C(22), Aucun, 50),
};

// 5: the dragon tries, but only a puff of smoke comes out.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 1, C(6), Aucun, 50),
    Etapes(2, 3, C(2), Aucun, 50),
    Etapes(4, 4, C(8), Aucun, 50),
    Etapes(5, 8, C(19), Aucun, 50),
    Etapes(9, 9, C(20), Aucun, 50),
};

constexpr TableSequence k_table2 = Sequence(k_sequence2, 60, 1);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 52, 50);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 19, 50);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 10, 50);

}

extern const DescriptionScene g_scene = {
    50,  // IdImageFond
    50,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
