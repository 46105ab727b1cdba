// scene05: a puppy in a garden, its red ball and a bucket of water.
#include "animation/engine/Animation.h"

namespace {

// 2: the puppy plays with its ball, sends it into the bucket, gets soaked, shakes itself
// dry and catches the ball when it springs back out.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 1, Calque(8, 170, 0), Aucun, 50),
    Etapes(2, 5, Calque(9, 170, 0), Aucun, 50),
    Etapes(6, 6, Calque(10, 180, 0), Aucun, 50),
    Etapes(7, 7, Calque(8, 170, 0), WAVE(1), 50),
    Etapes(8, 9, Calque(8, 170, 0), Aucun, 50),
    Etapes(10, 11, Calque(9, 170, 0), Aucun, 50),
    Etapes(12, 12, Calque(10, 180, 0), Aucun, 50),
    Etapes(13, 13, Calque(12, 170, 0), WAVE(2), 50),
    Etapes(14, 14, Calque(41, 170, 0), Aucun, 50),
    Etapes(15, 15, Calque(11, 170, 0), WAVE(2), 50),
    Etapes(16, 19, Calque(11, 170, 0), Aucun, 50),
    Etapes(20, 20, Calque(40, 170, 0), Aucun, 50),
    Etapes(21, 21, Calque(13, 170, 0), Aucun, 50),
    Etapes(22, 22, Calque(15, 185, 0), WAVE(3), 50),
    Etapes(23, 26, Calque(15, 185, 0), Aucun, 50),
    Etapes(27, 27, Calque(16, 185, 0), Aucun, 50),
    Etapes(28, 28, Calque(17, 150, 0), Aucun, 50),
    Etapes(29, 29, Calque(18, 105, 0), WAVE(4), 50),
    Etapes(30, 32, Calque(18, 105, 0), Aucun, 50),
    Etapes(33, 33, Calque(19, 105, 0), Aucun, 50),
    Etapes(34, 34, Calque(19, 105, 0), WAVE(5), 50),
    Etapes(35, 38, Calque(19, 105, 0), Aucun, 50),
    Etapes(39, 40, Calque(18, 105, 0), Aucun, 50),
    Etapes(41, 43, Calque(19, 105, 0), Aucun, 50),
    Etapes(44, 45, Calque(18, 105, 0), Aucun, 50),
    Etapes(46, 48, Calque(19, 105, 0), Aucun, 50),
    Etapes(49, 49, Calque(20, 105, 0), Aucun, 50),
    Etapes(50, 50, Calque(20, 105, 0), WAVE(6), 50),
    Etapes(51, 55, Calque(20, 105, 0), Aucun, 50),
    Etapes(56, 56, Calque(21, 105, 0), Aucun, 50),
    Etapes(57, 57, Calque(21, 105, 0), WAVE(7), 50),
    Etapes(58, 60, Calque(21, 105, 0), Aucun, 50),
    Etapes(61, 65, Calque(22, 105, 0), Aucun, 50),
    Etapes(66, 66, Calque(23, 105, 0), Aucun, 50),
    Etapes(67, 67, Calque(23, 105, 0), WAVE(8), 50),
    Etapes(68, 70, Calque(23, 105, 0), Aucun, 50),
    Etapes(71, 71, Calque(24, 105, 0), Aucun, 50),
    Etapes(72, 72, Calque(24, 105, 0), WAVE(14), 50),
    Etapes(73, 80, Calque(24, 105, 0), Aucun, 50),
    Etapes(81, 81, Calque(25, 130, 0), Aucun, 50),
    Etapes(82, 82, Calque(25, 130, 0), WAVE(9), 50),
    Etapes(83, 83, Calque(26, 130, 0), Aucun, 50),
    Etapes(84, 84, Calque(26, 130, 0), WAVE(10), 50),
    Etapes(85, 87, Calque(27, 130, 0, 1), Aucun, 50),
    Etapes(88, 88, Calque(30, 130, 0), Aucun, 50),
};

// 3: the puppy jumps for joy, then begs on its hind legs.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 6, Calque(1, 190, 0, 1), Aucun, 50),
    Etapes(7, 7, Calque(1, 190, 0), Aucun, 50),
    Etapes(8, 8, Calque(31, 170, 0), Aucun, 50),
    Etapes(9, 13, Calque(32, 170, 0), Aucun, 50),
    Etapes(14, 16, Calque(33, 170, 0), Aucun, 50),
    Etapes(17, 18, Calque(32, 170, 0), Aucun, 50),
    Etapes(19, 20, Calque(33, 170, 0), Aucun, 50),
    Etapes(21, 22, Calque(32, 170, 0), Aucun, 50),
    Etapes(23, 24, Calque(33, 170, 0), Aucun, 50),
    Etapes(25, 26, Calque(32, 170, 0), Aucun, 50),
    Etapes(27, 28, Calque(33, 170, 0), Aucun, 50),
};

// 4: the puppy stands up, noses its ball and barks.
constexpr LigneEtapes k_sequence4[] = {
    Etapes(0, 2, Calque(1, 190, 0), Aucun, 50),
    Etapes(3, 3, Calque(2, 190, 0), Aucun, 50),
    Etapes(4, 4, Calque(3, 190, 0), Aucun, 50),
    Etapes(5, 6, Calque(8, 170, 0), Aucun, 50),
    Etapes(7, 9, Calque(9, 170, 0), Aucun, 50),
    Etapes(10, 10, Calque(10, 180, 0), Aucun, 50),
    Etapes(11, 11, Calque(8, 170, 0), Aucun, 50),
    Etapes(12, 12, Calque(8, 170, 0), WAVE(11), 50),
    Etapes(13, 13, Calque(8, 170, 0), Aucun, 50),
};

// 5: the puppy jumps and sits down again, in silence.
constexpr LigneEtapes k_sequence5[] = {
    Etapes(0, 2, Calque(1, 190, 0), Aucun, 50),
    Etapes(3, 8, Calque(2, 190, 0, 1), Aucun, 50),
    Etapes(9, 11, Calque(3, 190, 0), Aucun, 50),
    Etapes(12, 12, Calque(2, 190, 0), Aucun, 50),
    Etapes(13, 13, Calque(1, 190, 0), Aucun, 50),
};

// 89 is the last step plus one: the rows run from 0 to 88 without gap or overlap, so adding a step
// means renumbering the rows after it and changing this count. Sounds sit on rows of a single
// step, which is why one picture is often split over several rows: picture 24 covers steps 71 to
// 80, with WAVE(14) on step 72 alone.
constexpr TableSequence k_table2 = Sequence(k_sequence2, 89, 50);
// Steps 0 to 28, hence 29. The first row covers seven steps with a final 1 in its Calque, matching
// the seven pictures 1 to 7 of the leap. Begging then switches between pictures 32 and 33, which
// share the same x so that the puppy stays in place.
constexpr TableSequence k_table3 = Sequence(k_sequence3, 29, 50);
// Steps 0 to 13, hence 14. The puppy gets up through pictures 2 and 3 before the ball appears in
// picture 8, and the barking of sound 11 starts on step 12, over that same picture.
constexpr TableSequence k_table4 = Sequence(k_sequence4, 14, 50);
// Also 14 steps, counted from its own rows and not tied to table 4. Steps 3 to 8 go through the
// six pictures 2 to 7, and pictures 3, 2 and 1 then bring the puppy back down. Sequence 3 shows
// the same leap, so redrawing those pictures changes both.
constexpr TableSequence k_table5 = Sequence(k_sequence5, 14, 50);

}

// A const object at namespace scope is private to its file by default; `extern` makes this one
// visible to the rest of the program. The place in the list is the sequence number, so the two
// null entries must stay for k_table2 to remain at index 2.
extern const DescriptionScene g_scene = {
    50,  // IdImageFond
    50,  // IdModeDessinFond
    {nullptr, nullptr, &k_table2, &k_table3, &k_table4, &k_table5},
    {},
    0,
};
