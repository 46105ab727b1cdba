// scene02.scn through the host: its step tables frame by frame, the sounds it names but
// does not hold, steps outside the tables, and its resources.
#include "tests/animation/VerificationScene.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace verification_scene;

// One entry a step: the layer at (30, 0), the sound (0: the no-sound record), the delay.
std::vector<EtapeAttendue> Table(int sequence)
{
    // The table is built as a list with one entry per step, so the index of an entry is its step
    // number and the runs below must follow each other with no gap or overlap.
    TableAttendue t;
    // Arguments are first step, last step, picture, sound, delay. The place (30, 0) is filled in
    // here because all layers of this scene share it. A non-zero avance moves the picture number
    // on by that much at each step of the run: steps 52 to 54 start at 32 with avance 1 and show
    // 32, 33, 34.
    auto ajouter = [&t](int de, int a, int id, int son, int delai, int avance = 0) {
        t.Etapes(de, a, {id, 30, 0, son, delai}, avance);
    };
    switch (sequence) {
    case 2:
        ajouter(0, 0, 3, 0, 1);
        ajouter(1, 1, 4, 0, 1);
        ajouter(2, 5, 5, 0, 1);
        ajouter(6, 7, 6, 0, 1);
        ajouter(8, 11, 5, 0, 1);
        ajouter(12, 12, 7, 0, 1);
        ajouter(13, 15, 2, 0, 1);
        ajouter(16, 16, 8, 4, 1);
        ajouter(17, 17, 9, 0, 1);
        ajouter(18, 18, 10, 0, 1);
        ajouter(19, 19, 11, 2, 1);
        ajouter(20, 20, 12, 0, 1);
        // Odd steps show 13 and even steps 14, so the run reads 13, 14, 13, 14, 13.
        for (int i = 21; i <= 25; ++i)
            ajouter(i, i, i % 2 ? 13 : 14, 0, 1);
        ajouter(26, 26, 12, 0, 1);
        // Pictures 27, 28 and 29 are held two steps each and the cycle runs three times: steps 27
        // and 28 give 27, step 29 gives 28, step 33 is back at 27, and step 44 gives 27 + 8 % 3 =
        // 29.
        for (int i = 27; i <= 44; ++i)
            ajouter(i, i, 27 + (i - 27) / 2 % 3, 0, 1);
        ajouter(45, 45, 30, 0, 1);
        ajouter(46, 48, 19, 0, 1);
        ajouter(49, 51, 31, 0, 1);
        ajouter(52, 54, 32, 0, 1, 1);
        ajouter(55, 55, 34, 1, 1);
        ajouter(56, 56, 35, 0, 1);
        ajouter(57, 58, 36, 0, 1);
        // The last step keeps picture 36 but waits 60000 instead of 1. The same long delay is
        // expected for steps past the end of this sequence.
        ajouter(59, 59, 36, 0, 60000);
        break;
    case 3:
        ajouter(0, 1, 3, 0, 50, 1);
        ajouter(2, 2, 5, 9, 50);
        ajouter(3, 5, 5, 0, 50);
        ajouter(6, 11, 37, 0, 50);
        ajouter(12, 15, 38, 0, 50);
        ajouter(16, 16, 39, 0, 50);
        ajouter(17, 17, 40, 9, 50);
        ajouter(18, 20, 40, 0, 50);
        ajouter(21, 21, 41, 0, 50);
        ajouter(22, 23, 43, 0, 50);
        ajouter(24, 24, 43, 11, 50);
        ajouter(25, 30, 43, 0, 50);
        // Two steps on 44, then two on 43: steps 31 and 32 give 44, 33 and 34 give 43, and the run
        // ends on 44 at step 40.
        for (int i = 31; i <= 40; ++i)
            ajouter(i, i, (i - 31) / 2 % 2 ? 43 : 44, 0, 50);
        ajouter(41, 50, 43, 0, 50);
        ajouter(51, 51, 43, 0, 60000);
        break;
    case 4:
        ajouter(0, 1, 6, 0, 50);
        ajouter(2, 3, 2, 0, 50);
        ajouter(4, 4, 8, 0, 50);
        ajouter(5, 5, 9, 3, 50);
        ajouter(6, 10, 10, 0, 50, 1);
        ajouter(11, 12, 21, 0, 50);
        ajouter(13, 18, 22, 0, 50);
        break;
    case 5:
        ajouter(0, 1, 6, 0, 50);
        ajouter(2, 3, 2, 0, 50);
        ajouter(4, 4, 8, 0, 50);
        ajouter(5, 8, 19, 0, 50);
        ajouter(9, 9, 20, 0, 50);
        break;
    }
    return t.etapes();
}

class Scene02 : public SceneTest {
protected:
    // 50 is the number of the background picture, which is why the picture tests below skip it
    // when they compare layers with the background.
    Scene02() : SceneTest("scene02.scn", 50) {}
};

TEST_F(Scene02, EverySequencePlaysItsTableThenTheRequest)
{
    for (int sequence = 2; sequence <= 5; ++sequence)
        JouerTable(sequence, Table(sequence), 4);
}

TEST_F(Scene02, SoundsNamedButNotHeld)
{
    // Sequence 3 names both numbers in its table, yet the module has no such resource.
    for (int id : {9, 11})
        EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "WAVE"), nullptr) << id;
    // Three steps that name an absent sound and one that names none. The number must still be
    // reported and the step must still move on by one, so an absent wave does not hold up the
    // sequence.
    const struct { int etape, son; } cas[] = {{2, 9}, {17, 9}, {24, 11}, {3, 0}};
    for (const auto& c : cas) {
        EtatAnimation e = Etat(3, c.etape, 0);
        AttendreSon(Frame(e).son, c.son);
        EXPECT_EQ(e.etape, c.etape + 1);
    }
}

TEST_F(Scene02, StepOutsideTheTable)
{
    // Sequence 2 has steps 0 to 59, so 60 is the first one past its end. Steps past the end finish
    // the sequence with the delay of its last step; negative steps do not finish it and use its
    // ordinary delay, 1 for sequence 2 and 50 for the others.
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 60, 60000, true}, {2, 500, 60000, true}, {2, -1, 1, false}, {3, 52, 60000, true},
        {3, -5, 50, false},   {4, 19, 50, true},     {5, 500, 50, true}, {5, -1, 50, false},
    };
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 3, fond, 0, c.delai, c.fin);
}

TEST_F(Scene02, StopAndIdleAreTheEnginesOwn)
{
    // Sequence 1 at step 4 with sequence 2 requested: the call must fall back to sequence 0 and
    // drop the request rather than start it.
    EtatAnimation e = Etat(1, 4, 2);
    FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
    // From sequence 0 a pending request is taken up in a single call, at step 0, while that call
    // still shows the bare background.
    e = Etat(0, 0, 5);
    f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(e.sequence, 5);
    EXPECT_EQ(e.etape, 0);
}

std::map<int, int> Largeurs()
{
    // Only widths are kept because all pictures of this scene are 150 high. An id listed in two
    // groups would silently take the later width.
    std::map<int, int> l;
    for (int id : {3, 4, 5, 7, 21, 22, 25, 26, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44})
        l[id] = 260;
    for (int id : {2, 6, 8, 9, 17, 18, 19, 20, 27, 28, 29})
        l[id] = 270;
    l[10] = 280;
    l[11] = 350;
    l[12] = 410;
    // The widest layers: pasted at x = 30 they end exactly at the frame's right edge, 30 + 465 =
    // 495.
    l[13] = l[14] = 465;
    l[50] = 495;
    return l;
}

TEST_F(Scene02, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    const std::map<int, int> largeurs = Largeurs();
    // Guards the lists above: an id that is repeated or forgotten changes the count.
    ASSERT_EQ(largeurs.size(), 39u);
    TaillesImages tailles;
    for (const auto& [id, largeur] : largeurs)
        tailles[id] = {largeur, 150};
    AttendreImages(tailles);
}

TEST_F(Scene02, PicturesAreDistinctAndCarryTheirBackdrop)
{
    const std::map<int, int> largeurs = Largeurs();
    PlacesImages places;
    std::map<int, PixelsImage> images;
    for (const auto& [id, l] : largeurs)
        if (id != 50) {
            places[id] = {30, 0};
            images[id] = PixelsRessource(hote.Module(), id);
        }
    AttendreImagesDistinctesDuFond(places);
    for (auto i = images.begin(); i != images.end(); ++i) {
        // Pasted at (30, 0), the picture's edges continue the background, and it is not blank.
        const PixelsImage& p = i->second;
        // bord counts the rows where the picture's right column equals the background under it;
        // differents counts the pixels that differ anywhere. Rows run to H, which fits since these
        // pictures are as high as the frame.
        int bord = 0, differents = 0;
        for (int y = 0; y < H; ++y) {
            bord += p.at(p.largeur - 1, y) == fond.at(30 + p.largeur - 1, y);
            for (int x = 0; x < p.largeur; ++x)
                differents += p.at(x, y) != fond.at(30 + x, y);
        }
        // Nine rows in ten must match, 135 of 150, which leaves room for a figure that touches the
        // right edge.
        EXPECT_GE(bord, H * 9 / 10) << i->first;
        EXPECT_GT(differents, 2000) << i->first;
    }
}

TEST_F(Scene02, NothingIsCutByTheTopEdge)
{
    // The dragon's raised wings and horns stand against the sky: none may run past the top.
    PlacesImages places;
    for (const auto& [id, l] : Largeurs())
        if (id != 50)
            places[id] = {30, 0};
    AttendreHautDegage(places);
}

TEST_F(Scene02, SoundsHaveTheirFormatsAndLengths)
{
    // Sounds 9 and 11 have no entry here, since the module does not hold them.
    AttendreSons({{1, 1, 22050, 8, 1.27}, {2, 2, 22050, 8, 2.77}, {3, 1, 22050, 8, 9.50}, {4, 2, 22050, 8, 0.72}});
}

}
