// scene01: a space cadet and a rocket on its launch pad.
#include "animation/engine/Animation.h"

namespace {

// 2: the cadet jumps for joy, the rocket takes off and a firework bursts.
constexpr LigneEtapes k_sequence2[] = {
    Etape(0, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 35),
    Etape(1, Calque(9, 40, 0), Calque(68, 290, 0), WAVE(1), 35),
    Etape(2, Calque(10, 60, 0), Calque(69, 290, 0), Aucun, 35),
    Etapes(3, 6, Calque(11, 60, 0), Calque(70, 290, 0), Aucun, 35),
    Etape(7, Calque(10, 60, 0), Calque(69, 290, 0), Aucun, 35),
    Etape(8, Calque(9, 40, 0), Calque(68, 290, 0), WAVE(2), 35),
    Etape(9, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 35),
    Etape(10, Calque(12, 5, 0), Calque(71, 290, 0), WAVE(7), 35),
    Etapes(11, 27, Calque(12, 5, 0), Calque(72, 290, 0, 1), Aucun, 35),
    Etape(28, Calque(12, 5, 0), Calque(89, 290, 0), WAVE(6), 35),
    Etape(29, Calque(12, 5, 0), Calque(115, 290, 0), Aucun, 35),
    Etape(30, Calque(32, 10, 0), Calque(115, 290, 0), Aucun, 35),
    Etapes(31, 36, Calque(33, 50, 0), Calque(115, 290, 0), Aucun, 35),
};

// 3: the cadet calls, a small green visitor comes out of the rocket and brings a balloon.
constexpr LigneEtapes k_sequence3[] = {
    Etape(0, Calque(1, 60, 0), Calque(60, 290, 0), Aucun, 50),
    Etape(1, Calque(2, 40, 0), Calque(61, 290, 0), Aucun, 50),
    Etape(2, Calque(2, 40, 0), Calque(64, 290, 0), WAVE(5), 50),
    Etape(3, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(4, Calque(2, 40, 0), Calque(64, 290, 0), Aucun, 50),
    Etape(5, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(6, Calque(2, 40, 0), Calque(64, 290, 0), Aucun, 50),
    Etape(7, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(8, Calque(2, 40, 0), Calque(94, 290, 0), Aucun, 50),
    Etape(9, Calque(6, 40, 0), Calque(95, 290, 0), Aucun, 50),
    Etape(10, Calque(2, 40, 0), Calque(96, 290, 0), Aucun, 50),
    Etapes(11, 12, Calque(2, 40, 0), Calque(97, 290, 0), Aucun, 50),
    Etape(13, Calque(2, 40, 0), Calque(98, 285, 0), Aucun, 50),
    Etape(14, Calque(6, 40, 0), Calque(99, 290, 0), Aucun, 50),
    Etape(15, Calque(2, 40, 0), Calque(100, 290, 0), Aucun, 50),
    Etape(16, Calque(6, 40, 0), Calque(101, 290, 0), Aucun, 50),
    Etape(17, Calque(2, 40, 0), Calque(102, 290, 0), Aucun, 50),
    Etape(18, Calque(2, 40, 0), Calque(103, 290, 0), Aucun, 50),
    Etapes(19, 22, Calque(45, 50, 0), Calque(104, 290, 0), Aucun, 50),
    Etapes(23, 29, Calque(45, 50, 0), Calque(105, 290, 0, 1), Aucun, 50),
    Etape(30, Calque(45, 50, 0), Calque(112, 290, 0), Aucun, 50),
};

// 4: the cadet jumps beside the resting rocket.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 50),
    Etape(1, Calque(8, 5, 0), Calque(67, 290, 0), WAVE(1), 50),
    Etape(2, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 50),
    Etape(3, Calque(9, 40, 0), Calque(67, 290, 0), Aucun, 50),
    Etape(4, Calque(10, 60, 0), Calque(67, 290, 0), Aucun, 50),
    Etapes(5, 8, Calque(11, 60, 0), Calque(67, 290, 0), Aucun, 50),
    Etape(9, Calque(10, 60, 0), Calque(67, 290, 0), Aucun, 50),
    Etape(10, Calque(9, 40, 0), Calque(67, 290, 0), Aucun, 50),
    Etapes(11, 13, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 50),
};

// 5: cadet and visitor wave to each other, the visitor goes back in and the hatch closes.
constexpr LigneEtapes k_sequence5[] = {
    Etape(0, Calque(2, 40, 0), Calque(64, 290, 0), Aucun, 50),
    Etape(1, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(2, Calque(2, 40, 0), Calque(64, 290, 0), Aucun, 50),
    Etape(3, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(4, Calque(2, 40, 0), Calque(64, 290, 0), Aucun, 50),
    Etape(5, Calque(6, 40, 0), Calque(65, 290, 0), Aucun, 50),
    Etape(6, Calque(2, 40, 0), Calque(61, 290, 0), Aucun, 50),
    Etape(7, Calque(7, 60, 0), Calque(66, 290, 0), Aucun, 50),
    Etapes(8, 9, Calque(8, 5, 0), Calque(67, 290, 0), Aucun, 50),
};

// The 37 counts steps, not rows: the 13 rows cover steps 0 to 36 without a gap, so the count is
// the last step plus one. A row added or stretched has to move this number too. The 35 repeats the
// last argument of every row. The run over steps 11 to 27 starts at picture 72 with a trailing 1;
// advancing one picture per step gives 88 at step 27, and step 28 goes on with 89.
constexpr TableSequence k_table2 = Sequence(k_sequence2, 37, 35);
// Steps 0 to 30 make 31. The same numbering holds for the run from step 23: seven steps starting
// at picture 105 reach 111, and step 30 names 112.
constexpr TableSequence k_table3 = Sequence(k_sequence3, 31, 50);
// Steps 0 to 13 make 14. Picture 67 stays in the second layer throughout, so only the first layer
// moves, and the sequence starts and ends on the same pair, 8 and 67.
constexpr TableSequence k_table4 = Sequence(k_sequence4, 14, 50);
// Steps 0 to 9 make 10. The last two steps hold pictures 8 and 67 at the positions where sequences
// 2 and 4 begin, so either can follow without a visible jump.
constexpr TableSequence k_table5 = Sequence(k_sequence5, 10, 50);

}

// A const object at namespace scope has internal linkage by default; extern lets other source
// files link to it, while the tables stay private and are reached through these pointers. A
// table's position in the list is its sequence number, so the two leading nulls keep k_table2 at
// index 2, and removing one would shift every sequence.
extern const DescriptionScene g_scene = {
    120,  // IdImageFond
    120,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
