// scene09: a young magician on a stage, with a magic box, a rabbit, a dove and a ball.
#include "animation/engine/Animation.h"

namespace {

// 0: idle, the magician alone.
constexpr LigneEtapes k_sequence0[] = {
    Etapes(0, 0, Calque(1, 240, 0), NonEcrit, DelaiRepos),
};

// 1: stop, the magician lifts his hat and smiles.
constexpr LigneEtapes k_sequence1[] = {
    Etapes(0, 0, Calque(1, 240, 0), NonEcrit, 50),
    Etapes(1, 1, Calque(1, 240, 0), Calque(2, 240, 0), NonEcrit, 50),
    Etapes(2, 2, Calque(1, 240, 0), Calque(3, 240, 0), NonEcrit, 50),
};

// 2: the wand wakes the box, a puff, and a rabbit jumps out to bow with the magician.
constexpr LigneEtapes k_sequence2[] = {
    Etape(0, Calque(1, 240, 0), Calque(35, 290, 0), Aucun, 75),
    Etape(1, Calque(1, 240, 0), Calque(36, 290, 0), Aucun, 75),
    Etape(2, Calque(1, 240, 0), Calque(27, 290, 0), Aucun, 75),
    Etapes(3, 3, Calque(28, 240, 0), WAVE(2), 75),
    Etapes(4, 4, Calque(29, 240, 0), Aucun, 75),
    Etapes(5, 5, Calque(31, 240, 0), WAVE(3), 75),
    Etapes(6, 8, Calque(32, 240, 0, 1), Aucun, 75),
};

// 3: the box rattles, the magician taps it and a dove comes out of a puff on the left.
constexpr LigneEtapes k_sequence3[] = {
    Etapes(0, 2, Calque(1, 240, 0), Calque(10, 330, 60, 1), NonEcrit, 75),
    Etape(3, Calque(1, 240, 0), Calque(13, 250, 0), NonEcrit, 75),
    Etapes(4, 4, Calque(1, 240, 0), Calque(13, 250, 0), Calque(14, 250, 10), NonEcrit, 75),
    Etape(5, Calque(1, 240, 0), Calque(15, 250, 0), NonEcrit, 75),
    Etapes(6, 8, Calque(1, 240, 0), Calque(15, 250, 0), Calque(16, 25, 0, 1), NonEcrit, 75),
    Etapes(9, 9, Calque(1, 240, 0), Calque(15, 250, 0), Calque(21, 25, 0), NonEcrit, 75),
    Etapes(10, 10, Calque(1, 240, 0), Calque(15, 250, 0), Calque(25, 10, 0), NonEcrit, 75),
    Etapes(11, 11, Calque(1, 240, 0), Calque(15, 250, 0), Calque(22, 10, 0), NonEcrit, 75),
    Etapes(12, 13, Calque(1, 240, 0), Calque(15, 250, 0), Calque(23, 25, 0, 1), NonEcrit, 75),
};

// 4: the magician points his wand and a magic ball bounces in from the left.
constexpr LigneEtapes k_sequence4[] = {
    Etape(0, Calque(98, 240, 0), Calque(5, 0, 0), WAVE(1), 60),
    Etape(1, Calque(98, 240, 0), Calque(4, 0, 0), Aucun, 60),
    Etapes(2, 5, Calque(98, 240, 0), Calque(6, 0, 0, 1), Aucun, 60),
};

// Sequence 5 is written in code below: it draws its picture by chance.

constexpr TableSequence k_table0 = Sequence(k_sequence0, 1, DelaiRepos, SonEtapeNonEcrit, 1);
constexpr TableSequence k_table1 = Sequence(k_sequence1, 3, 50, SonEtapeNonEcrit);
constexpr TableSequence k_table2 = Sequence(k_sequence2, 9, 75);
constexpr TableSequence k_table3 = Sequence(k_sequence3, 14, 75, SonEtapeNonEcrit);
constexpr TableSequence k_table4 = Sequence(k_sequence4, 6, 60);

// The runtime library's generator: never seeded, so it starts from 1 on every load.
uint32_t g_etatHasard = 1;

int32_t Hasard()
{
    g_etatHasard = g_etatHasard * 214013u + 2531011u;
    return int32_t((g_etatHasard >> 16) & 0x7FFF);
}

// 5: one frame, the magician alone, lifting his hat or smiling, chosen at random.
void JouerSequence5(CAnimationScene& scene, EtatAnimation* etat, FrameAnimation* frame)
{
    const int32_t n = Hasard() % 3 + 1;
    scene.DessinerCalque(1, 240, 0);
    if (n == 2 || n == 3)
        scene.DessinerCalque(n, 240, 0);
    scene.EcrireImage(frame, 75);
    CAnimationScene::EnchainerSequence(etat);
}

}

extern const DescriptionScene g_scene = {
    99,  // IdImageFond
    99,  // IdModeDessinFond
    {&k_table0, &k_table1, &k_table2, &k_table3, &k_table4, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, JouerSequence5},
    0,
};
