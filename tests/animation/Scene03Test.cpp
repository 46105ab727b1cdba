// scene03.scn through the host: its step tables frame by frame (pictures of many sizes,
// each at its own place, and steps with no picture), steps outside the tables, and its
// resources.
#include "tests/animation/VerificationScene.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace verification_scene;

// One entry a step: the layer (id 0: none) at its place, the sound (0: the no-sound record),
// the delay.
std::vector<EtapeAttendue> Table(int sequence)
{
    TableAttendue t;
    // Unlike a scene with one fixed place, each run here gives its own x and y, so the whole step
    // record is passed through: picture, x, y, sound, delay. avance again raises the picture
    // number at each step of the run.
    auto ajouter = [&t](int de, int a, Pas p, int avance = 0) { t.Etapes(de, a, p, avance); };
    switch (sequence) {
    case 2:
        // Picture 0 means no layer, so this step shows the bare background and its coordinates
        // have no effect.
        ajouter(0, 0, {0, 0, 0, 0, 100});
        ajouter(1, 1, {15, 430, 40, 0, 100});
        ajouter(2, 2, {16, 355, 30, 1, 100});
        ajouter(3, 3, {1, 270, 35, 0, 100});
        ajouter(4, 4, {2, 270, 35, 0, 100});
        ajouter(5, 5, {3, 225, 0, 0, 100});
        ajouter(6, 6, {4, 225, 0, 5, 100});
        ajouter(7, 7, {37, 105, 0, 0, 100});
        ajouter(8, 8, {39, 105, 0, 0, 100});
        ajouter(9, 10, {41, 105, 0, 0, 100});
        ajouter(11, 11, {41, 105, 0, 6, 100});
        ajouter(12, 15, {41, 105, 0, 0, 100});
        ajouter(16, 16, {43, 140, 0, 0, 100});
        ajouter(17, 17, {45, 260, 0, 0, 100});
        ajouter(18, 18, {47, 330, 35, 0, 100});
        // Odd steps show 14, the background picture itself, and even steps the full-frame 48, so
        // the whole frame alternates: 14, 48, 14, 48, 14 for steps 19 to 23, then 48 stays at step
        // 24.
        for (int i = 19; i <= 23; ++i)
            ajouter(i, i, {i % 2 ? 14 : 48, 0, 0, 0, 100});
        ajouter(24, 24, {48, 0, 0, 0, 60000});
        break;
    // The braces give the array below its own scope. Without them the later case labels would jump
    // over its initialisation, which C++ does not allow.
    case 3: {
        ajouter(0, 0, {0, 0, 0, 0, 55});
        ajouter(1, 1, {15, 430, 40, 0, 55});
        ajouter(2, 2, {16, 355, 30, 0, 55});
        ajouter(3, 4, {1, 270, 35, 0, 55});
        // One picture further at each step: 32 at step 5 up to 36 at step 9.
        ajouter(5, 9, {32, 270, 35, 0, 55}, 1);
        // One picture for each of the steps 10 to 29. The loop reads entry i - 10, so the number
        // of entries and the loop's bounds must change together. Only step 10 carries a sound,
        // number 3.
        const int danse[] = {34, 35, 36, 35, 34, 35, 36, 35, 34, 35, 36, 35, 34, 35, 34, 36, 35, 34, 35, 36};
        for (int i = 10; i <= 29; ++i)
            ajouter(i, i, {danse[i - 10], 270, 35, i == 10 ? 3 : 0, 55});
        ajouter(30, 30, {33, 270, 35, 0, 60000});
        break;
    }
    case 4:
        ajouter(0, 0, {0, 0, 0, 0, 50});
        ajouter(1, 1, {15, 430, 40, 0, 50});
        ajouter(2, 2, {16, 355, 30, 0, 50});
        ajouter(3, 3, {1, 270, 35, 1, 50});
        ajouter(4, 4, {2, 270, 35, 0, 50});
        ajouter(5, 5, {3, 225, 0, 0, 50});
        ajouter(6, 6, {17, 200, 0, 2, 50});
        ajouter(7, 7, {18, 145, 0, 0, 50});
        ajouter(8, 8, {19, 131, 0, 0, 50});
        ajouter(9, 9, {20, 128, 0, 0, 50});
        ajouter(10, 10, {24, 50, 0, 0, 50});
        ajouter(11, 11, {25, 20, 5, 0, 50});
        ajouter(12, 12, {27, 0, 50, 0, 50});
        ajouter(13, 15, {28, 0, 70, 0, 50});
        ajouter(16, 16, {27, 0, 50, 0, 50});
        ajouter(17, 17, {29, 0, 50, 0, 50});
        ajouter(18, 18, {31, 0, 0, 0, 50});
        break;
    case 5:
        ajouter(0, 0, {16, 355, 30, 0, 100});
        ajouter(1, 1, {1, 270, 35, 0, 100});
        ajouter(2, 2, {2, 270, 35, 0, 100});
        ajouter(3, 3, {3, 225, 0, 0, 100});
        ajouter(4, 4, {7, 160, 0, 0, 100});
        ajouter(5, 5, {10, 45, 25, 0, 100});
        ajouter(6, 6, {13, 0, 30, 0, 100});
        break;
    }
    return t.etapes();
}

class Scene03 : public SceneTest {
protected:
    // The background is picture 14 in this scene, and sequence 2 also pastes it as an ordinary
    // layer.
    Scene03() : SceneTest("scene03.scn", 14) {}
};

TEST_F(Scene03, EverySequencePlaysItsTableThenTheRequest)
{
    // Every layer lies wholly inside the frame: the composed frame checks it.
    for (int sequence = 2; sequence <= 5; ++sequence)
        JouerTable(sequence, Table(sequence), 3);
}

TEST_F(Scene03, PicturesThatMeetTheFramesEdges)
{
    // 15 at (430, 40) ends on the right edge, 28 at (0, 70) on the bottom edge.
    const PixelsImage droite = PixelsRessource(hote.Module(), 15), bas = PixelsRessource(hote.Module(), 28);
    // Picture 15 is 65 wide: 430 + 65 = 495, so its last column falls on the frame's last column,
    // 494.
    EXPECT_EQ(430 + droite.largeur, L);
    // Picture 28 is 80 high: 70 + 80 = 150, one pixel more in either value and the layer would
    // leave the frame.
    EXPECT_EQ(70 + bas.hauteur, H);
    // The full-frame picture 48 differs from the background it alternates with.
    const PixelsImage plein = PixelsRessource(hote.Module(), 48);
    // The size is checked first so that the inequality of pixels below speaks of the content and
    // not merely of a different number of pixels.
    EXPECT_EQ(plein.largeur, L);
    EXPECT_EQ(plein.hauteur, H);
    EXPECT_FALSE(plein.pixels == fond.pixels);
}

TEST_F(Scene03, StepOutsideTheTable)
{
    // The first step past the end is 25 for sequence 2, 31 for sequence 3, 19 for sequence 4 and 7
    // for sequence 5. Past the end the sequence finishes with its last delay, 60000 or the
    // ordinary one; a negative step does not finish it and waits the ordinary delay, which is 100,
    // 55 or 50 here.
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 25, 60000, true}, {2, -1, 100, false}, {3, 31, 60000, true}, {3, 400, 60000, true},
        {3, -2, 55, false},   {4, 19, 50, true},   {4, -1, 50, false},   {5, 7, 100, true},
    };
    // Outside the table no layer is drawn, even for sequence 2, whose last step covers the whole
    // frame with picture 48.
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 4, fond, 0, c.delai, c.fin);
}

TEST_F(Scene03, StopAndIdleAreTheEnginesOwn)
{
    // The pending request for sequence 2 must be cleared, not started, and the state must end on
    // sequence 0.
    EtatAnimation e = Etat(1, 9, 2);
    FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
    // With no sequence running, the request for 5 is taken at once and will begin at step 0; the
    // picture of this call is still the background.
    e = Etat(0, 0, 5);
    f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(e.sequence, 5);
    EXPECT_EQ(e.etape, 0);
}

// One record holds both the size for the resource check and the place for the comparison with the
// background, so the two tests cannot disagree about a picture.
struct Taille {
    int largeur, hauteur;
    int x, y;  // where a step pastes it (-1: named by no step)
};

std::map<int, Taille> Tailles()
{
    // The entries are written by growing width; the map orders them by id, so their order here
    // does not matter. Pictures 21 and 22 have no place because no step pastes them, but their
    // sizes are still checked.
    return {
        {47, {60, 70, 330, 35}},    {15, {65, 90, 430, 40}},    {31, {70, 125, 0, 0}},     {22, {120, 95, -1, -1}},
        {13, {120, 105, 0, 30}},    {24, {120, 120, 50, 0}},    {45, {130, 90, 260, 0}},   {28, {140, 80, 0, 70}},
        {29, {140, 90, 0, 50}},     {21, {140, 95, -1, -1}},    {27, {140, 95, 0, 50}},    {16, {140, 110, 355, 30}},
        {25, {140, 130, 20, 5}},    {7, {155, 65, 160, 0}},     {18, {155, 85, 145, 0}},   {19, {155, 90, 131, 0}},
        {10, {155, 105, 45, 25}},   {1, {155, 110, 270, 35}},   {2, {155, 110, 270, 35}},  {32, {155, 110, 270, 35}},
        {33, {155, 110, 270, 35}},  {34, {155, 110, 270, 35}},  {35, {155, 110, 270, 35}}, {36, {155, 110, 270, 35}},
        {4, {155, 115, 225, 0}},    {17, {160, 90, 200, 0}},    {20, {160, 90, 128, 0}},   {3, {175, 145, 225, 0}},
        {43, {235, 95, 140, 0}},    {39, {270, 95, 105, 0}},    {41, {270, 95, 105, 0}},   {37, {310, 80, 105, 0}},
        {14, {495, 150, 0, 0}},     {48, {495, 150, 0, 0}},
    };
}

TEST_F(Scene03, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    const std::map<int, Taille> tailles = Tailles();
    // Counts the background 14 and the two unplaced pictures as well; a repeated id in the list
    // above would make the map smaller.
    ASSERT_EQ(tailles.size(), 34u);
    TaillesImages t;
    for (const auto& [id, taille] : tailles)
        t[id] = {taille.largeur, taille.hauteur};
    AttendreImages(t);
}

TEST_F(Scene03, PicturesAreDistinctAndCarryTheirBackdrop)
{
    PlacesImages places;
    std::map<int, PixelsImage> images;
    // Leaves out 21 and 22, which have no place to be compared at, and 14, which would not differ
    // from the background at all.
    for (const auto& [id, t] : Tailles())
        if (t.x >= 0 && id != 14) {
            places[id] = {t.x, t.y};
            images[id] = PixelsRessource(hote.Module(), id);
        }
    AttendreImagesDistinctesDuFond(places);
    for (auto i = images.begin(); i != images.end(); ++i) {
        // Pasted where the steps put it, the picture's border continues the background
        // (where the frame's own edge does not cut the figure), and it shows something of its own.
        const Taille t = Tailles()[i->first];
        const PixelsImage& p = i->second;
        // pourtour counts the border pixels that are eligible, bord those among them that equal
        // the background, and differents the differing pixels of the whole picture.
        int bord = 0, pourtour = 0, differents = 0;
        for (int y = 0; y < p.hauteur; ++y)
            for (int x = 0; x < p.largeur; ++x) {
                // Picture coordinates are moved by the layer's place to find the background pixel
                // they would cover.
                const bool egal = p.at(x, y) == fond.at(t.x + x, t.y + y);
                differents += !egal;
                const int fx = t.x + x, fy = t.y + y;
                // Border pixels on the frame's own edge are not counted, since a figure may be cut
                // there. Picture 15 at (430, 40) loses its whole right column this way, as 430 +
                // 64 = 494 = L - 1.
                const bool bordFrame = fx == 0 || fy == 0 || fx == L - 1 || fy == H - 1;
                if ((x == 0 || y == 0 || x == p.largeur - 1 || y == p.hauteur - 1) && !bordFrame) {
                    ++pourtour;
                    bord += egal;
                }
            }
        // At least nine tenths of the eligible border must match. Multiplying both sides keeps the
        // test in whole numbers and lets it hold when there is nothing to count: the full-frame
        // picture 48 has all its border on the frame's edge, which gives 0 >= 0.
        EXPECT_GE(bord * 10, pourtour * 9) << i->first;
        // The bound is low because the layers can be small: picture 47 has only 60 x 70 = 4200
        // pixels.
        EXPECT_GT(differents, 600) << i->first;
    }
}

TEST_F(Scene03, SoundsHaveTheirFormatsAndLengths)
{
    // Sound 4 is checked here although none of the step tables names it.
    AttendreSons({
        {1, 2, 22050, 8, 0.13},
        {2, 2, 22050, 8, 1.13},
        {3, 2, 22050, 8, 1.57},
        {4, 2, 22050, 8, 0.80},
        {5, 2, 22050, 8, 0.80},
        {6, 2, 22050, 8, 2.20},
    });
}

}
