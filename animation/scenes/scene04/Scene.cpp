// scene04: a magician on a little stage, his top hat, a rabbit and three doves.
#include "animation/engine/Animation.h"

namespace {

// 2: a wave of the wand, a puff of smoke, three doves fly out and settle on his arms.
// Steps 40 to 47 repeat the last picture; the end of the sequence gives them DelaiFinal.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Calque(36, 100, 0), Aucun, 50),
    Etapes(1, 6, Calque(19, 100, 0), Aucun, 50),
    Etapes(7, 7, Calque(37, 0, 0), Aucun, 50),
    Etapes(8, 8, Calque(21, 0, 0), Aucun, 50),
    Etapes(9, 9, Calque(21, 0, 0), WAVE(8), 50),
    Etapes(10, 10, Calque(21, 0, 0), Aucun, 50),
    Etapes(11, 11, Calque(22, 0, 0), Aucun, 50),
    Etapes(12, 15, Calque(20, 0, 0), Aucun, 50),
    Etapes(16, 16, Calque(38, 0, 0), Aucun, 50),
    Etapes(17, 17, Calque(24, 0, 0), WAVE(4), 50),
    Etapes(18, 18, Calque(26, 0, 0), Aucun, 50),
    Etapes(19, 19, Calque(23, 0, 0), Aucun, 50),
    Etapes(20, 20, Calque(26, 0, 0), Aucun, 50),
    Etapes(21, 21, Calque(24, 0, 0), Aucun, 50),
    Etapes(22, 22, Calque(38, 0, 0), Aucun, 50),
    Etapes(23, 23, Calque(24, 0, 0), Aucun, 50),
    Etapes(24, 24, Calque(26, 0, 0), Aucun, 50),
    Etapes(25, 25, Calque(23, 0, 0), Aucun, 50),
    Etapes(26, 26, Calque(25, 0, 0), Aucun, 50),
    Etapes(27, 27, Calque(24, 0, 0), Aucun, 50),
    Etapes(28, 28, Calque(26, 0, 0), Aucun, 50),
    Etapes(29, 29, Calque(23, 0, 0), Aucun, 50),
    Etapes(30, 30, Calque(26, 0, 0), Aucun, 50),
    Etapes(31, 31, Calque(23, 0, 0), Aucun, 50),
    Etapes(32, 32, Calque(24, 0, 0), Aucun, 50),
    Etapes(33, 33, Calque(27, 0, 0), Aucun, 50),
    Etapes(34, 37, Calque(39, 0, 0), Aucun, 50),
    Etapes(38, 38, Calque(28, 0, 0), Aucun, 50),
    Etapes(39, 47, Calque(29, 0, 0), Aucun, 50),
};

// 3: the hat goes on the table, a tap of the wand, the rabbit jumps out: ta-da!
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 4, Calque(2, 100, 0, 1), Aucun, 50),
    Etapes(5, 5, Calque(7, 100, 5), Aucun, 50),
    Etapes(6, 6, Calque(8, 100, 5), WAVE(1), 50),
    Etapes(7, 11, Calque(9, 100, 5, 1), Aucun, 50),
    Etapes(12, 12, Calque(17, 100, 0), Aucun, 50),
    Etapes(13, 13, Calque(35, 100, 0), Aucun, 50),
    Etapes(14, 15, Calque(18, 100, 0), Aucun, 50),
    Etapes(16, 16, Calque(18, 100, 0), WAVE(3), 50),
    Etapes(17, 20, Calque(18, 100, 0), Aucun, 50),
    Etapes(21, 21, Calque(30, 100, 0), Aucun, 50),
    Etapes(22, 27, Calque(31, 100, 0), Aucun, 50),
    Etapes(28, 34, Calque(30, 100, 0), Aucun, 50),
};

// 4: he raises his hat to greet, to a little tune.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Calque(14, 100, 0), Aucun, 50),
    Etapes(1, 1, Calque(15, 100, 0), WAVE(2), 50),
    Etapes(2, 3, Calque(16, 100, 0), Aucun, 50),
    Etapes(4, 7, Calque(15, 100, 0), Aucun, 50),
    Etapes(8, 8, Calque(14, 100, 0), Aucun, 50),
    Etapes(9, 11, Calque(2, 100, 0), Aucun, 50),
};

// 5: the same trick, in silence, and the rabbit ends up under his hat.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 4, Calque(2, 100, 0, 1), Aucun, 50),
    Etapes(5, 11, Calque(7, 100, 5, 1), Aucun, 50),
    Etapes(12, 12, Calque(1, 100, 0), Aucun, 50),
};

constexpr TableSequence k_table2 = Sequence(k_sequence2, 40, 50);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 35, 50);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 12, 50);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 13, 50);

}

extern const DescriptionScene g_scene = {
    50,  // IdImageFond
    50,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
