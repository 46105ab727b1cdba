// scene08.scn through the host: its step tables, its stop sequence that leaves the step
// at 1, and its pictures and sounds.
#include "tests/animation/VerificationScene.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace verification_scene;

// Holds no y because every layer of this scene sits at 0; Table adds it.
struct Ligne {
    int id, x, son, delai;  // the layer at (x, 0); son 0: the no-sound record
};

// Every step of sequences 2 to 5, in order.
std::vector<Ligne> Lignes(int sequence)
{
    switch (sequence) {
    case 2: {
        // Three rows, then six from the loop for pictures 31 to 36, then three more make 12 steps,
        // 0 to 11. Picture 37 comes twice at the end, and only its second showing has the delay of
        // 60000.
        std::vector<Ligne> t{{1, 175, 0, 50}, {29, 175, 0, 50}, {30, 175, 3, 50}};
        for (int id = 31; id <= 36; ++id)
            t.push_back({id, 175, 0, 50});
        t.insert(t.end(), {{37, 175, 0, 50}, {38, 175, 0, 50}, {37, 175, 0, 60000}});
        return t;
    }
    case 3: {
        std::vector<Ligne> t{{1, 175, 2, 50}, {21, 175, 0, 50}, {23, 175, 0, 50}, {22, 175, 0, 50},
                           {25, 160, 0, 50}, {26, 160, 0, 50}, {25, 160, 0, 50}};
        // The counter only names the steps filled: seven equal rows for steps 7 to 13, after the
        // seven listed above. The closing row is then step 14, which makes 15 in all.
        for (int etape = 7; etape <= 13; ++etape)
            t.push_back({27, 160, 0, 50});
        t.push_back({28, 160, 0, 60000});
        return t;
    }
    case 4:
        return {{1, 175, 0, 50},  {11, 175, 1, 50}, {10, 175, 0, 50}, {13, 175, 0, 50}, {14, 175, 0, 50},
                {15, 175, 0, 50}, {16, 175, 0, 50}, {17, 175, 0, 50}, {18, 175, 0, 50}, {19, 175, 0, 50}};
    case 5:
        return {{1, 175, 0, 50}, {2, 175, 0, 50}, {1, 175, 0, 50}, {3, 165, 0, 50}, {1, 175, 0, 50},
                {2, 175, 0, 50}, {1, 175, 0, 50}, {4, 100, 0, 50}, {6, 100, 0, 50}, {8, 100, 0, 50},
                {9, 100, 0, 50}, {2, 175, 0, 50}, {1, 175, 0, 50}, {3, 165, 0, 50}};
    }
    return {};
}

std::vector<EtapeAttendue> Table(int sequence)
{
    // Turns each short row into a step with a single layer. The result keeps the order of Lignes,
    // so the index is still the step number.
    std::vector<EtapeAttendue> t;
    for (const Ligne& l : Lignes(sequence))
        t.push_back({{{l.id, l.x, 0}}, l.son, l.delai});
    return t;
}

// Every picture: its size and the one place where the tables paste it (x < 0: the background).
struct Image {
    int id, largeur, hauteur, x;
};
// The x values are a second copy of those in Lignes, so moving a picture means changing both.
// Picture 3, for example, stands at 165 here and in sequence 5.
const Image k_images[] = {
    {1, 187, 145, 175},  {2, 187, 145, 175},  {10, 187, 145, 175}, {11, 187, 145, 175}, {13, 187, 145, 175},
    {14, 187, 145, 175}, {19, 190, 145, 175}, {21, 190, 145, 175}, {22, 190, 145, 175}, {23, 190, 145, 175},
    {29, 190, 145, 175}, {30, 190, 145, 175}, {31, 190, 145, 175}, {32, 190, 145, 175}, {33, 190, 145, 175},
    {34, 190, 145, 175}, {35, 190, 145, 175}, {36, 190, 145, 175}, {3, 197, 145, 165},  {25, 205, 145, 160},
    {26, 205, 145, 160}, {27, 205, 145, 160}, {28, 205, 145, 160}, {15, 230, 145, 175}, {16, 245, 145, 175},
    {17, 245, 145, 175}, {18, 245, 150, 175}, {37, 250, 145, 175}, {38, 255, 145, 175}, {4, 262, 145, 100},
    {6, 262, 145, 100},  {8, 262, 145, 100},  {9, 262, 145, 100},  {50, 495, 150, -1},
};

class Scene08 : public SceneTest {
protected:
    Scene08() : SceneTest("scene08.scn", 50) {}
};

TEST_F(Scene08, EverySequencePlaysItsTableAndHandsOver)
{
    // Each sequence requests the next one and 5 wraps round to 2, so every handover leads to a
    // sequence that has a table.
    for (int sequence = 2; sequence <= 5; ++sequence)
        JouerTable(sequence, Table(sequence), sequence == 5 ? 2 : sequence + 1);
}

TEST_F(Scene08, StopSequenceLeavesTheStepAtOne)
{
    // Starts from step 9 with request 3 pending, so that the 1 and the 0 expected below can only
    // have been written by the stop sequence. The same state then goes on into the idle frame,
    // which makes the order of the two calls matter.
    EtatAnimation e = Etat(1, 9, 3);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    AttendreSon(f.son, SonNonEcrit);  // the stop sequence writes no sound
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 1);
    EXPECT_EQ(e.sequenceDemandee, 0) << "the request is dropped";

    // The idle sequence does not read the step and puts it back to 0.
    const FrameAnimation repos = Frame(e);
    AttendreImage(repos, fond);
    EXPECT_EQ(repos.image.delai, 100);
    AttendreSon(repos.son, SonNonEcrit);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

TEST_F(Scene08, HostSwitchingRightAfterTheStopStartsAtStepOne)
{
    // One frame of the stop sequence goes to idle with the step at 1. The host then sets the
    // sequence itself, without an idle frame that would clear the step, so sequence 4 skips
    // picture 1 and opens on picture 11 with sound 1.
    EtatAnimation e = Etat(1, 0);
    Frame(e);
    ASSERT_EQ(e.etape, 1);
    e.sequence = 4;
    const FrameAnimation f = Frame(e);
    AttendreImage(f, Composer(11, 175, 0));
    AttendreSon(f.son, 1);
    EXPECT_EQ(e.sequence, 4);
    EXPECT_EQ(e.etape, 2);
}

TEST_F(Scene08, StepOutsideTheTable)
{
    // The tables have 12, 15, 10 and 14 steps, so step 12 of sequence 2 is the first one past its
    // end. Steps past the end finish the sequence with the last row's delay, here 60000; negative
    // steps do not finish it and keep the running delay of 50. The largest int must be handled
    // like any other step past the end.
    const struct {
        int sequence, etape, delai;
        bool fin;
    } cas[] = {
        {2, 12, 60000, true}, {3, 15, 60000, true}, {3, 500, 60000, true}, {4, 10, 50, true},
        {5, 14, 50, true},    {5, 0x7FFFFFFF, 50, true}, {2, -1, 50, false}, {4, -7, 50, false},
    };
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 5, fond, 0, c.delai, c.fin);
}

TEST_F(Scene08, PicturesHaveTheirSizesFormatAndLanguage)
{
    TaillesImages tailles;
    for (const Image& i : k_images)
        tailles[i.id] = {i.largeur, i.hauteur};
    // The map would come out smaller than the array if an id were listed twice.
    ASSERT_EQ(tailles.size(), 34u);
    AttendreImages(tailles);
}

TEST_F(Scene08, PicturesShowAFigureAndJoinTheBackgroundSeamlessly)
{
    PlacesImages places;
    for (const Image& i : k_images) {
        // The background has no place in the tables and cannot be compared with itself.
        if (i.x < 0)
            continue;
        SCOPED_TRACE("DIB " + std::to_string(i.id));
        const PixelsImage p = PixelsRessource(hote.Module(), i.id);
        // Stops before the loops if the width is wrong, since they add it to i.x to find columns
        // in the background.
        ASSERT_EQ(p.largeur, i.largeur);
        // Its edge columns and top row are the background at the place where it is pasted.
        int differents = 0;
        // Compares the two side columns and counts every differing pixel on the way. The bottom
        // row takes part only in the count, so the figure may reach it.
        for (int y = 0; y < p.hauteur; ++y) {
            EXPECT_EQ(p.at(0, y), fond.at(i.x, y)) << "left edge, row " << y;
            EXPECT_EQ(p.at(p.largeur - 1, y), fond.at(i.x + p.largeur - 1, y)) << "right edge, row " << y;
            for (int x = 0; x < p.largeur; ++x)
                differents += p.at(x, y) != fond.at(i.x + x, y);
        }
        for (int x = 0; x < p.largeur; ++x)
            EXPECT_EQ(p.at(x, 0), fond.at(i.x + x, 0)) << "top row, column " << x;
        // The smallest pictures have 187 by 145, or 27115 pixels, so the figure must change about
        // 15 percent of them. A picture that merely repeats the background would pass the edge
        // checks and fail here.
        EXPECT_GT(differents, 4000) << "the picture shows something over its backdrop";
        places[i.id] = {i.x, 0};
    }
    // No two pictures of one size are alike, so that a frame tells which one it shows.
    AttendreImagesDistinctesDuFond(places);
}

TEST_F(Scene08, SoundsHaveTheirFormatsAndLengths)
{
    // Each sound is named by one step: 1 in sequence 4, 2 in sequence 3 and 3 in sequence 2.
    AttendreSons({{1, 1, 22050, 8, 2.00}, {2, 2, 22050, 8, 1.13}, {3, 2, 22050, 8, 2.33}});
}

}
