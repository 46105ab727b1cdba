// scene04.scn: its four step tables, its steps outside the tables, its pictures and sounds.
#include "tests/animation/VerificationScene.h"

namespace {

using namespace verification_scene;

std::vector<EtapeAttendue> Table(int sequence)
{
    // Calls are chained, each adding one run of steps. The runs must be in order and leave no gap,
    // because an entry's position in the result is its step number.
    TableAttendue t;
    switch (sequence) {
    case 2:
        t.Etapes(0, 0, {36, 100, 0, 0, 50})
            .Etapes(1, 6, {19, 100, 0, 0, 50})
            .Etapes(7, 7, {37, 0, 0, 0, 50})
            .Etapes(8, 8, {21, 0, 0, 0, 50})
            .Etapes(9, 9, {21, 0, 0, 8, 50})
            .Etapes(10, 10, {21, 0, 0, 0, 50})
            .Etapes(11, 11, {22, 0, 0, 0, 50})
            .Etapes(12, 15, {20, 0, 0, 0, 50})
            .Etapes(16, 16, {38, 0, 0, 0, 50})
            .Etapes(17, 17, {24, 0, 0, 4, 50});
        {
            // Sixteen pictures, one step each, in no regular order, so they are listed instead of
            // computed. They fill steps 18 to 33 and the next run starts at 34; adding or removing
            // an entry shifts everything after it. The block around the array keeps its
            // initialisation out of reach of the later case labels.
            const int vol[] = {26, 23, 26, 24, 38, 24, 26, 23, 25, 24, 26, 23, 26, 23, 24, 27};
            int etape = 18;
            for (int id : vol) {
                t.Etapes(etape, etape, {id, 0, 0, 0, 50});
                ++etape;
            }
        }
        // Step 39 is the last of the forty and the only one of this sequence that waits 60000.
        t.Etapes(34, 37, {39, 0, 0, 0, 50}).Etapes(38, 38, {28, 0, 0, 0, 50}).Etapes(39, 39, {29, 0, 0, 0, 60000});
        break;
    case 3:
        // The final 1 moves the picture on at each step: 2, 3, 4, 5, 6 for steps 0 to 4, and
        // likewise 9 to 13 for steps 7 to 11.
        t.Etapes(0, 4, {2, 100, 0, 0, 50}, 1)
            .Etapes(5, 5, {7, 100, 5, 0, 50})
            .Etapes(6, 6, {8, 100, 5, 1, 50})
            .Etapes(7, 11, {9, 100, 5, 0, 50}, 1)
            .Etapes(12, 12, {17, 100, 0, 0, 50})
            .Etapes(13, 13, {35, 100, 0, 0, 50})
            .Etapes(14, 15, {18, 100, 0, 0, 50})
            .Etapes(16, 16, {18, 100, 0, 3, 50})
            .Etapes(17, 20, {18, 100, 0, 0, 50})
            .Etapes(21, 21, {30, 100, 0, 0, 50})
            .Etapes(22, 27, {31, 100, 0, 0, 50})
            .Etapes(28, 33, {30, 100, 0, 0, 50})
            .Etapes(34, 34, {30, 100, 0, 0, 60000});
        break;
    case 4:
        t.Etapes(0, 0, {14, 100, 0, 0, 50})
            .Etapes(1, 1, {15, 100, 0, 2, 50})
            .Etapes(2, 3, {16, 100, 0, 0, 50})
            .Etapes(4, 7, {15, 100, 0, 0, 50})
            .Etapes(8, 8, {14, 100, 0, 0, 50})
            .Etapes(9, 11, {2, 100, 0, 0, 50});
        break;
    case 5:
        // Two advancing runs at different heights: steps 0 to 4 show 2 to 6 at y = 0, steps 5 to
        // 11 show 7 to 13 at y = 5.
        t.Etapes(0, 4, {2, 100, 0, 0, 50}, 1).Etapes(5, 11, {7, 100, 5, 0, 50}, 1).Etapes(12, 12, {1, 100, 0, 0, 50});
        break;
    }
    return t.etapes();
}

class Scene04 : public SceneTest {
protected:
    // Picture 50, 495 x 150, is this scene's background.
    Scene04() : SceneTest("scene04.scn", 50) {}
};

TEST_F(Scene04, EverySequencePlaysItsTableThenTheRequest)
{
    // Sequences 2 and 5 are each played twice, once with nothing requested and once with a
    // request, so both ways of ending are covered for a long and a short table.
    const struct { int sequence, etapes, demandee; } cas[] = {
        {2, 40, 0}, {3, 35, 4}, {4, 12, 0}, {5, 13, 2}, {5, 13, 0}, {2, 40, 3},
    };
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> t = Table(c.sequence);
        // A wrong length stops here, before the playback could report a misleading mismatch at
        // some step.
        ASSERT_EQ(int(t.size()), c.etapes);
        JouerTable(c.sequence, t, c.demandee);
    }
}

TEST_F(Scene04, SequenceTwoNamesAWaveThePluginDoesNotHold)
{
    // Step 9 names sound 8. The number is reported all the same, the step moves to 10, and the
    // request for 5 stays pending because the sequence has not ended.
    EtatAnimation e = Etat(2, 9, 5);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, Composer(21, 0, 0));
    AttendreSon(f.son, 8);
    EXPECT_EQ(f.image.delai, 50);
    EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(8), "WAVE"), nullptr);
    EXPECT_EQ(e.sequence, 2);
    EXPECT_EQ(e.etape, 10);
    EXPECT_EQ(e.sequenceDemandee, 5);
}

TEST_F(Scene04, PicturesOfTheTapStandFivePixelsDown)
{
    // Pictures 7 to 13 are 145 high at y = 5: the top rows show the background and their
    // bottom row is the frame's bottom row.
    for (int etape = 5; etape <= 11; ++etape) {
        // The state is set straight to the step under test, so a failure at one step does not
        // disturb the next.
        EtatAnimation e = Etat(5, etape);
        const FrameAnimation f = Frame(e);
        const PixelsImage p = LirePixels(f.image.hDib);
        // In this run the picture number is the step plus two: step 5 shows 7 and step 11 shows
        // 13.
        const PixelsImage calque = PixelsRessource(hote.Module(), etape + 2);
        ASSERT_EQ(calque.hauteur, 145);
        ASSERT_EQ(p.hauteur, H);
        // Only the columns under the layer are compared, hence the shift by 100 on the frame's
        // side. Rows 0 to 4 must be background.
        for (int x = 0; x < calque.largeur; ++x) {
            for (int y = 0; y < 5; ++y)
                ASSERT_EQ(p.at(100 + x, y), fond.at(100 + x, y)) << etape;
            // With the layer at y = 5, its last row 144 lands on 5 + 144 = 149 = H - 1, so its
            // foot is neither cut nor raised.
            ASSERT_EQ(p.at(100 + x, H - 1), calque.at(x, 144)) << etape;
            ASSERT_EQ(p.at(100 + x, 5), calque.at(x, 0)) << etape;
        }
        AttendreSon(f.son, 0);
    }
}

TEST_F(Scene04, StepsOutsideTheTables)
{
    // A step at or past N ends the sequence in the same call; sequence 2 goes on pasting its
    // last picture up to step 47.
    const struct { int sequence, etape, id, delai; bool fin; } cas[] = {
        {2, 40, 29, 60000, true}, {2, 47, 29, 60000, true}, {2, 48, 0, 60000, true},
        {2, 500, 0, 60000, true}, {2, -1, 0, 50, false},    {2, 0x7FFFFFFF, 0, 60000, true},
        {3, 35, 0, 60000, true},  {3, 36, 0, 60000, true},  {3, -5, 0, 50, false},
        {4, 12, 0, 50, true},     {4, -1, 0, 50, false},    {5, 13, 0, 50, true},
        {5, 500, 0, 50, true},
    };
    // Picture 0 stands for the bare background. The fixed place (0, 0) is enough because the only
    // picture expected past an end, 29, is pasted there by sequence 2.
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 3, Composer(c.id, 0, 0), 0, c.delai, c.fin);
}

TEST_F(Scene04, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    TaillesImages tailles;
    // Enters one size for a whole group of pictures; an id given twice would keep the size of the
    // later group.
    auto ajouter = [&tailles](std::initializer_list<int> ids, int l, int h) {
        for (int id : ids)
            tailles[id] = {l, h};
    };
    ajouter({7, 8, 9, 10, 11, 12, 13}, 300, 145);
    ajouter({1, 6, 17, 18, 30, 31}, 300, 150);
    ajouter({2, 3, 5, 14, 15, 16, 19, 35, 36}, 305, 150);
    ajouter({4}, 365, 150);
    ajouter({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 37, 38, 39}, 405, 150);
    ajouter({50}, 495, 150);
    // Adds up as 7 + 6 + 9 + 1 + 13 + 1 and so catches an id entered in two groups.
    ASSERT_EQ(tailles.size(), 37u);
    AttendreImages(tailles);
    // The ids are read from the module rather than from the list above, so all its pictures are
    // compared, including any that no step uses.
    AttendreImagesDistinctes(IdsRessources(hote.Module(), "DIB"));
}

TEST_F(Scene04, SoundsHaveTheirFormatsAndLengths)
{
    // Sound 8, which sequence 2 names, is left out because the module does not hold it. Sound 3
    // differs from the others in its format.
    AttendreSons({
        {1, 2, 22050, 8, 0.93}, {2, 2, 22050, 8, 4.07}, {3, 2, 44100, 16, 1.03}, {4, 2, 22050, 8, 1.10},
    });
}

}
