// scene06: a garden with a rabbit's burrow, a round bush and a tall flower.
#include "animation/engine/Animation.h"

namespace {

// 2: the rabbit comes out of its burrow, leaps over the bush and lands by the flower.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Aucun, 50),
    Etapes(1, 1, Calque(12, 335, 0), Aucun, 50),
    Etapes(2, 2, Calque(11, 315, 0), WAVE(4), 50),
    Etapes(3, 8, Calque(18, 240, 0), Aucun, 50),
    Etapes(9, 9, Calque(18, 240, 0), WAVE(8), 50),
    Etapes(10, 16, Calque(19, 240, 0), Aucun, 50),
    Etapes(17, 17, Calque(20, 240, 0), Aucun, 50),
    Etapes(18, 24, Calque(21, 240, 0), Aucun, 50),
    Etapes(25, 25, Calque(22, 110, 0), Aucun, 50),
    Etapes(26, 26, Calque(23, 110, 0), Aucun, 50),
};

// 3: hide and seek behind the bush, then a jump over it to the flower.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, Aucun, 50),
    Etapes(1, 1, Calque(24, 240, 5), Aucun, 50),
    Etapes(2, 2, Calque(24, 240, 5), WAVE(9), 50),
    Etapes(3, 7, Calque(24, 240, 5), Aucun, 50),
    Etapes(8, 14, Aucun, 50),
    Etapes(15, 16, Calque(24, 240, 5), Aucun, 50),
    Etapes(17, 17, Calque(24, 240, 5), WAVE(9), 50),
    Etapes(18, 21, Calque(24, 240, 5), Aucun, 50),
    Etapes(22, 23, Calque(25, 240, 5), Aucun, 50),
    Etapes(24, 24, Calque(25, 240, 5), WAVE(11), 50),
    Etapes(25, 27, Calque(25, 240, 5), Aucun, 50),
    Etapes(28, 28, Calque(26, 240, 5), Aucun, 50),
    Etapes(29, 29, Calque(27, 240, 5), Aucun, 50),
    Etapes(30, 30, Calque(28, 240, 5), Aucun, 50),
    Etapes(31, 31, Calque(29, 240, 0), Aucun, 50),
    Etapes(32, 32, Calque(30, 240, 5), Aucun, 50),
    Etapes(33, 39, Calque(31, 240, 5), Aucun, 50),
    Etapes(40, 40, Calque(32, 110, 0), Aucun, 50),
    Etapes(41, 41, Calque(33, 110, 0), Aucun, 50),
};

// 4: the rabbit pops out of its burrow, nibbles a carrot and dives back in.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Aucun, 50),
    Etapes(1, 1, Calque(12, 335, 0), WAVE(4), 50),
    Etapes(2, 2, Calque(11, 315, 0), Aucun, 50),
    Etapes(3, 3, Calque(10, 265, 0), Aucun, 50),
    Etapes(4, 10, Calque(13, 270, 0), Aucun, 50),
    Etapes(11, 11, Calque(14, 285, 0), WAVE(3), 50),
    Etapes(12, 12, Calque(15, 335, 0), Aucun, 50),
    Etapes(13, 13, Calque(16, 335, 0), Aucun, 50),
    Etapes(14, 14, Aucun, 50),
};

// 5: a butterfly leaves the flower and flutters down onto the bush.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 0, Aucun, 50),
    Etapes(1, 1, Calque(2, 110, 5), Aucun, 50),
    Etapes(2, 2, Calque(3, 110, 5), Aucun, 50),
    Etapes(3, 3, Calque(4, 190, 50), Aucun, 50),
    Etapes(4, 4, Calque(5, 195, 60), Aucun, 50),
    Etapes(5, 5, Calque(6, 210, 65), Aucun, 50),
    Etapes(6, 6, Calque(7, 215, 65), Aucun, 50),
    Etapes(7, 7, Calque(8, 230, 65), Aucun, 50),
    Etapes(8, 8, Calque(9, 240, 80), Aucun, 50),
    Etapes(9, 9, Aucun, 50),
};

constexpr TableSequence k_table2 = Sequence(k_sequence2, 27, 50);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 42, 50);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 15, 50);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 10, 50);

}

extern const DescriptionScene g_scene = {
    1,    // IdImageFond
    100,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
