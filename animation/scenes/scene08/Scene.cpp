// scene08: a little dragon sitting in a meadow below a castle.
#include "animation/engine/Animation.h"

namespace {

// 2: the dragon jumps for joy and blows a fiery heart.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Calque(1, 175, 0), Aucun, 50),
    Etapes(1, 1, Calque(29, 175, 0), Aucun, 50),
    Etapes(2, 2, Calque(30, 175, 0), WAVE(3), 50),
    Etapes(3, 8, Calque(31, 175, 0, 1), Aucun, 50),
    Etapes(9, 9, Calque(37, 175, 0), Aucun, 50),
    Etapes(10, 10, Calque(38, 175, 0), Aucun, 50),
    Etapes(11, 11, Calque(37, 175, 0), Aucun, 50),
};

// 3: the dragon yawns, nods off and falls asleep curled up.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, Calque(1, 175, 0), WAVE(2), 50),
    Etapes(1, 1, Calque(21, 175, 0), Aucun, 50),
    Etapes(2, 2, Calque(23, 175, 0), Aucun, 50),
    Etapes(3, 3, Calque(22, 175, 0), Aucun, 50),
    Etapes(4, 4, Calque(25, 160, 0), Aucun, 50),
    Etapes(5, 5, Calque(26, 160, 0), Aucun, 50),
    Etapes(6, 6, Calque(25, 160, 0), Aucun, 50),
    Etapes(7, 13, Calque(27, 160, 0), Aucun, 50),
    Etapes(14, 14, Calque(28, 160, 0), Aucun, 50),
};

// 4: the dragon sneezes a shower of stars.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Calque(1, 175, 0), Aucun, 50),
    Etapes(1, 1, Calque(11, 175, 0), WAVE(1), 50),
    Etapes(2, 2, Calque(10, 175, 0), Aucun, 50),
    Etapes(3, 4, Calque(13, 175, 0, 1), Aucun, 50),
    Etapes(5, 8, Calque(15, 175, 0, 1), Aucun, 50),
    Etapes(9, 9, Calque(19, 175, 0), Aucun, 50),
};

// 5: the dragon blinks, looks aside and puffs a flame to the left.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 0, Calque(1, 175, 0), Aucun, 50),
    Etapes(1, 1, Calque(2, 175, 0), Aucun, 50),
    Etapes(2, 2, Calque(1, 175, 0), Aucun, 50),
    Etapes(3, 3, Calque(3, 165, 0), Aucun, 50),
    Etapes(4, 4, Calque(1, 175, 0), Aucun, 50),
    Etapes(5, 5, Calque(2, 175, 0), Aucun, 50),
    Etapes(6, 6, Calque(1, 175, 0), Aucun, 50),
    Etapes(7, 7, Calque(4, 100, 0), Aucun, 50),
    Etapes(8, 8, Calque(6, 100, 0), Aucun, 50),
    Etapes(9, 9, Calque(8, 100, 0), Aucun, 50),
    Etapes(10, 10, Calque(9, 100, 0), Aucun, 50),
    Etapes(11, 11, Calque(2, 175, 0), Aucun, 50),
    Etapes(12, 12, Calque(1, 175, 0), Aucun, 50),
    Etapes(13, 13, Calque(3, 165, 0), Aucun, 50),
};

constexpr TableSequence k_table2 = Sequence(k_sequence2, 12, 50);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 15, 50);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 10, 50);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 14, 50);

}

extern const DescriptionScene g_scene = {
    50,  // IdImageFond
    50,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    1,  // the stop sequence leaves the step at 1
};
