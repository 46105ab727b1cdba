// scene10: a frog on a lily pad in a pond.
#include "animation/engine/Animation.h"

namespace {

// 0 and 1: the whole pond at rest, the frog asleep.
constexpr LigneEtapes k_sequenceRepos[] = {
    Etapes(0, 0, Calque(98, 0, 0), NonEcrit, DelaiRepos),
};

// 2: the frog wakes, catches a fly and stands up to cheer.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Calque(8, 240, 15), Aucun, 50),
    Etapes(1, 1, Calque(7, 240, 15), Aucun, 50),
    Etapes(2, 3, Calque(4, 240, 15, 1), Aucun, 50),
    Etapes(4, 5, Calque(12, 270, 20, 1), Aucun, 50),
    Etapes(6, 6, Calque(14, 270, 20), WAVE(2), 50),
    Etapes(7, 7, Calque(15, 270, 20), Aucun, 50),
    Etapes(8, 12, Calque(16, 290, 20, 1), Aucun, 50),
    Etapes(13, 13, Calque(19, 290, 20), Aucun, 50),
    Etapes(14, 14, Calque(18, 290, 20), Aucun, 50),
};

// 3: the frog looks left and right for the fly, finds nothing, sheds a tear and falls asleep.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 0, Calque(8, 240, 15), Aucun, 50),
    Etapes(1, 1, Calque(7, 240, 15), Aucun, 50),
    Etapes(2, 2, Calque(21, 270, 20), Aucun, 50),
    Etapes(3, 3, Calque(4, 240, 15), Aucun, 50),
    Etapes(4, 4, Calque(22, 265, 20), Aucun, 50),
    Etapes(5, 5, Calque(5, 240, 15), Aucun, 50),
    Etapes(6, 6, Calque(22, 265, 20), Aucun, 50),
    Etapes(7, 7, Calque(4, 240, 15), Aucun, 50),
    Etapes(8, 8, Calque(21, 270, 20), Aucun, 50),
    Etapes(9, 9, Calque(7, 240, 15), Aucun, 50),
    Etapes(10, 10, Calque(21, 270, 20), Aucun, 50),
    Etapes(11, 11, Calque(4, 240, 15), Aucun, 50),
    Etapes(12, 12, Calque(22, 265, 20), Aucun, 50),
    Etapes(13, 13, Calque(5, 240, 15), Aucun, 50),
    Etapes(14, 14, Calque(22, 265, 20), Aucun, 50),
    Etapes(15, 15, Calque(4, 240, 15), Aucun, 50),
    Etapes(16, 16, Calque(21, 270, 20), Aucun, 50),
    Etapes(17, 17, Calque(4, 240, 15), Aucun, 50),
    Etapes(18, 18, Calque(22, 265, 20), Aucun, 50),
    Etapes(19, 19, Calque(4, 240, 15), Aucun, 50),
    Etapes(20, 20, Calque(21, 270, 20), Aucun, 50),
    Etapes(21, 21, Calque(4, 240, 15), Aucun, 50),
    Etapes(22, 22, Calque(23, 270, 20), Aucun, 50),
    Etapes(23, 23, Calque(24, 265, 20), Aucun, 50),
    Etapes(24, 24, Calque(25, 265, 20), WAVE(3), 50),
    Etapes(25, 26, Calque(26, 265, 20, 1), Aucun, 50),
};

// 4: the frog crouches, leaps high over its pad and lands again.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 0, Calque(8, 240, 15), Aucun, 50),
    Etapes(1, 1, Calque(7, 240, 15), Aucun, 50),
    Etapes(2, 4, Calque(4, 240, 15, 1), Aucun, 50),
    Etapes(5, 5, Calque(50, 220, 0), Aucun, 50),
    Etapes(6, 6, Calque(51, 220, 0), WAVE(1), 50),
    Etapes(7, 9, Calque(52, 220, 0, 1), Aucun, 50),
    Etapes(10, 10, Calque(50, 220, 0), Aucun, 50),
    Etapes(11, 11, Calque(6, 240, 15), Aucun, 50),
    Etapes(12, 12, Calque(5, 240, 15), Aucun, 50),
    Etapes(13, 13, Calque(4, 240, 15), Aucun, 50),
    Etapes(14, 14, Calque(7, 240, 15), Aucun, 50),
};

// 5: the frog wakes and bobs down and up again, silently.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 0, Calque(8, 240, 15), NonEcrit, 60),
    Etapes(1, 1, Calque(7, 240, 15), NonEcrit, 60),
    Etapes(2, 4, Calque(4, 240, 15, 1), NonEcrit, 60),
    Etapes(5, 5, Calque(5, 240, 15), NonEcrit, 60),
    Etapes(6, 6, Calque(4, 240, 15), NonEcrit, 60),
    Etapes(7, 7, Calque(7, 240, 15), NonEcrit, 60),
};

// Sequences 0 and 1 share one handler: one frame that reads no step.
constexpr TableSequence k_tableRepos = Sequence(k_sequenceRepos, 1, DelaiRepos, SonEtapeNonEcrit, 1);
constexpr TableSequence k_table2 = Sequence(k_sequence2, 15, 50);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 27, 50);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 15, 50);
constexpr TableSequence k_table5 = Sequence(k_sequence5, 8, 60, SonEtapeNonEcrit);

}

extern const DescriptionScene g_scene = {
    99,  // IdImageFond
    1,   // IdModeDessinFond
    {&k_tableRepos, &k_tableRepos, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
