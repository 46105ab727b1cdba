// scene05.scn: its four step tables, its steps outside the tables, its pictures and sounds.
#include "tests/animation/VerificationScene.h"

namespace {

using namespace verification_scene;

std::vector<EtapeAttendue> Table(int sequence)
{
    TableAttendue t;
    switch (sequence) {
    case 2:
        // A sound belongs to a single step, so a run that keeps its picture is split where a sound
        // starts: picture 8 stays from step 7 to 9, but only step 7 names sound 1. Merging such
        // runs would repeat the sound at each step or lose it.
        t.Etapes(0, 1, {8, 170, 0, 0, 50})
            .Etapes(2, 5, {9, 170, 0, 0, 50})
            .Etapes(6, 6, {10, 180, 0, 0, 50})
            .Etapes(7, 7, {8, 170, 0, 1, 50})
            .Etapes(8, 9, {8, 170, 0, 0, 50})
            .Etapes(10, 11, {9, 170, 0, 0, 50})
            .Etapes(12, 12, {10, 180, 0, 0, 50})
            .Etapes(13, 13, {12, 170, 0, 2, 50})
            .Etapes(14, 14, {41, 170, 0, 0, 50})
            .Etapes(15, 15, {11, 170, 0, 2, 50})
            .Etapes(16, 19, {11, 170, 0, 0, 50})
            .Etapes(20, 20, {40, 170, 0, 0, 50})
            .Etapes(21, 21, {13, 170, 0, 0, 50})
            .Etapes(22, 22, {15, 185, 0, 3, 50})
            .Etapes(23, 26, {15, 185, 0, 0, 50})
            .Etapes(27, 27, {16, 185, 0, 0, 50})
            .Etapes(28, 28, {17, 150, 0, 0, 50})
            .Etapes(29, 29, {18, 105, 0, 4, 50})
            .Etapes(30, 32, {18, 105, 0, 0, 50})
            .Etapes(33, 33, {19, 105, 0, 0, 50})
            .Etapes(34, 34, {19, 105, 0, 5, 50})
            .Etapes(35, 38, {19, 105, 0, 0, 50})
            .Etapes(39, 40, {18, 105, 0, 0, 50})
            .Etapes(41, 43, {19, 105, 0, 0, 50})
            .Etapes(44, 45, {18, 105, 0, 0, 50})
            .Etapes(46, 48, {19, 105, 0, 0, 50})
            .Etapes(49, 49, {20, 105, 0, 0, 50})
            .Etapes(50, 50, {20, 105, 0, 6, 50})
            .Etapes(51, 55, {20, 105, 0, 0, 50})
            .Etapes(56, 56, {21, 105, 0, 0, 50})
            .Etapes(57, 57, {21, 105, 0, 7, 50})
            .Etapes(58, 60, {21, 105, 0, 0, 50})
            .Etapes(61, 65, {22, 105, 0, 0, 50})
            .Etapes(66, 66, {23, 105, 0, 0, 50})
            .Etapes(67, 67, {23, 105, 0, 8, 50})
            .Etapes(68, 70, {23, 105, 0, 0, 50})
            .Etapes(71, 71, {24, 105, 0, 0, 50})
            .Etapes(72, 72, {24, 105, 0, 14, 50})
            .Etapes(73, 80, {24, 105, 0, 0, 50})
            .Etapes(81, 81, {25, 130, 0, 0, 50})
            .Etapes(82, 82, {25, 130, 0, 9, 50})
            .Etapes(83, 83, {26, 130, 0, 0, 50})
            .Etapes(84, 84, {26, 130, 0, 10, 50})
            .Etapes(85, 87, {27, 130, 0, 0, 50}, 1)
            .Etapes(88, 88, {30, 130, 0, 0, 60000});
        break;
    case 3:
        // Steps 0 to 6 show pictures 1 to 7; step 7 returns to picture 1 and needs its own entry.
        t.Etapes(0, 6, {1, 190, 0, 0, 50}, 1)
            .Etapes(7, 7, {1, 190, 0, 0, 50})
            .Etapes(8, 8, {31, 170, 0, 0, 50})
            .Etapes(9, 13, {32, 170, 0, 0, 50})
            .Etapes(14, 16, {33, 170, 0, 0, 50});
        // Each turn adds two steps. 17, 21 and 25 give picture 32, 19 and 23 give 33, so the pairs
        // alternate and the last one covers steps 25 and 26, just before the entry for 27.
        for (int etape = 17; etape <= 26; etape += 2)
            t.Etapes(etape, etape + 1, {(etape - 17) % 4 == 0 ? 32 : 33, 170, 0, 0, 50});
        t.Etapes(27, 27, {33, 170, 0, 0, 50}).Etapes(28, 28, {33, 170, 0, 0, 60000});
        break;
    case 4:
        t.Etapes(0, 2, {1, 190, 0, 0, 50})
            .Etapes(3, 3, {2, 190, 0, 0, 50})
            .Etapes(4, 4, {3, 190, 0, 0, 50})
            .Etapes(5, 6, {8, 170, 0, 0, 50})
            .Etapes(7, 9, {9, 170, 0, 0, 50})
            .Etapes(10, 10, {10, 180, 0, 0, 50})
            .Etapes(11, 11, {8, 170, 0, 0, 50})
            .Etapes(12, 12, {8, 170, 0, 11, 50})
            .Etapes(13, 13, {8, 170, 0, 0, 50});
        break;
    case 5:
        // The middle run advances from picture 2 at step 3 to 7 at step 8, then the sequence comes
        // back down through 3 and 2 to 1.
        t.Etapes(0, 2, {1, 190, 0, 0, 50})
            .Etapes(3, 8, {2, 190, 0, 0, 50}, 1)
            .Etapes(9, 11, {3, 190, 0, 0, 50})
            .Etapes(12, 12, {2, 190, 0, 0, 50})
            .Etapes(13, 13, {1, 190, 0, 0, 50});
        break;
    }
    return t.etapes();
}

class Scene05 : public SceneTest {
protected:
    // Picture 50 is the background here too.
    Scene05() : SceneTest("scene05.scn", 50) {}
};

TEST_F(Scene05, EverySequencePlaysItsTableThenTheRequest)
{
    // Sequences 2 and 4 are played both with and without a request, the others once. The second
    // number is the expected count of steps, checked before the table is played.
    const struct { int sequence, etapes, demandee; } cas[] = {
        {2, 89, 0}, {3, 29, 5}, {4, 14, 0}, {4, 14, 3}, {5, 14, 0}, {2, 89, 4},
    };
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> t = Table(c.sequence);
        ASSERT_EQ(int(t.size()), c.etapes);
        JouerTable(c.sequence, t, c.demandee);
    }
}

TEST_F(Scene05, EveryWaveNamedIsHeldAndEveryWaveHeldIsNamed)
{
    // Gathers the sounds of all four tables; a set, because sound 2 is named twice.
    std::set<int> nommes;
    for (int sequence = 2; sequence <= 5; ++sequence) {
        for (const EtapeAttendue& p : Table(sequence))
            if (p.son)
                nommes.insert(p.son);
    }
    // Comparing whole sets tests both directions at once: a step that names an absent wave fails,
    // and so does a wave that no step names.
    EXPECT_EQ(nommes, IdsRessources(hote.Module(), "WAVE"));
}

TEST_F(Scene05, WidestPictureMeetsTheRightEdgeAndTheBottomRowsShowTheBackground)
{
    // Steps 85 to 87 advance from picture 27, so step 87 shows 27 + 2 = 29.
    EtatAnimation e = Etat(2, 87);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, Composer(29, 130, 0));
    const PixelsImage p = LirePixels(f.image.hDib);
    const PixelsImage calque = PixelsRessource(hote.Module(), 29);
    // 130 + 365 = 495: the layer reaches the frame's right edge exactly, which the column
    // comparison below depends on.
    ASSERT_EQ(calque.largeur, 365);
    ASSERT_EQ(p.largeur, L);
    // The layer's last column, 364, must land on the frame's last column, 130 + 364 = 494 = L - 1.
    for (int y = 0; y < calque.hauteur; ++y)
        ASSERT_EQ(p.at(L - 1, y), calque.at(364, y)) << y;
    // No layer is higher than 145 pixels: every frame ends on the background's rows.
    for (int sequence = 2; sequence <= 5; ++sequence) {
        // No request is given, so the state goes back to step 0 when the sequence ends. The loop
        // uses that as its stop, and tests it after the call because the state also starts at step
        // 0.
        EtatAnimation s = Etat(sequence, 0);
        do {
            // Each call both draws the current step and moves the state on, so it must be made
            // exactly once per turn.
            const PixelsImage q = LirePixels(Frame(s).image.hDib);
            // Rows 145 to 149 lie below the highest layer and must equal the background across the
            // whole width.
            for (int y = 145; y < H; ++y)
                for (int x = 0; x < L; ++x)
                    ASSERT_EQ(q.at(x, y), fond.at(x, y)) << sequence << " " << x << " " << y;
        } while (s.etape != 0);
    }
}

TEST_F(Scene05, StepsOutsideTheTables)
{
    // The tables end at steps 88, 28, 13 and 13, so 89, 29, 14 and 14 are the first steps past
    // them. Sequences 2 and 3 then finish with their long last delay, 4 and 5 with 50. A negative
    // step waits 50 and leaves the sequence running; the largest int must finish it like any other
    // step past the end.
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 89, 60000, true}, {2, 500, 60000, true}, {2, -1, 50, false}, {2, 0x7FFFFFFF, 60000, true},
        {3, 29, 60000, true}, {3, -7, 50, false},    {4, 14, 50, true},  {4, -1, 50, false},
        {5, 14, 50, true},    {5, 500, 50, true},
    };
    // The expected frame has no layer, so the last picture must not stay on screen once the step
    // is past the table.
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 2, Composer(0, 0, 0), 0, c.delai, c.fin);
}

TEST_F(Scene05, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    TaillesImages tailles;
    // Groups the pictures by size. Apart from the background none is higher than 145, the bound
    // that the test of the bottom rows relies on.
    auto ajouter = [&tailles](std::initializer_list<int> ids, int l, int h) {
        for (int id : ids)
            tailles[id] = {l, h};
    };
    ajouter({1, 3, 4, 5, 6, 7}, 180, 145);
    ajouter({2}, 185, 145);
    ajouter({10}, 195, 145);
    ajouter({9, 31, 32, 33}, 200, 145);
    ajouter({8, 12, 30}, 240, 145);
    ajouter({41}, 245, 145);
    // Picture 51 is measured with its group although no step pastes it.
    ajouter({15, 16, 51}, 280, 140);
    ajouter({11, 13, 40}, 295, 145);
    ajouter({17}, 315, 140);
    ajouter({25}, 335, 140);
    ajouter({26}, 355, 140);
    ajouter({18, 19, 20, 21, 22, 23, 24}, 360, 140);
    ajouter({27, 28, 29}, 365, 145);
    ajouter({50}, 495, 150);
    // Counts 35 pictures and the background; an id put in two groups would lower it.
    ASSERT_EQ(tailles.size(), 36u);
    AttendreImages(tailles);
    AttendreImagesDistinctes(IdsRessources(hote.Module(), "DIB"));
}

TEST_F(Scene05, SoundsHaveTheirFormatsAndLengths)
{
    // The numbers 12 and 13 are absent on purpose: these twelve ids are exactly the ones the
    // tables name.
    AttendreSons({
        {1, 1, 22050, 8, 0.28}, {2, 1, 22050, 8, 0.30}, {3, 1, 22050, 8, 0.16}, {4, 1, 22050, 8, 0.13},
        {5, 1, 22050, 8, 0.39}, {6, 1, 22050, 8, 0.20}, {7, 1, 22050, 8, 0.74}, {8, 1, 22050, 8, 0.13},
        {9, 2, 22050, 8, 0.07}, {10, 1, 22050, 8, 0.48}, {11, 1, 22050, 8, 0.62}, {14, 2, 22050, 8, 0.62},
        });
}

}
