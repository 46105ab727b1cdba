// scene10.scn through the host: its tables, the shared idle and stop frame that covers the
// whole background and hands over to the request, sequence 5 that writes no sound, and
// its resources.
#include "tests/animation/VerificationScene.h"

#include <gtest/gtest.h>

using namespace verification_scene;

namespace {

// The background is picture 99; picture 98, of the same size, is the idle and stop frame.
class Scene10 : public SceneTest {
protected:
    Scene10() : SceneTest("scene10.scn", 99) {}
};

// The place where the tables paste each picture.
CalqueAttendu A(int id)
{
    if (id >= 4 && id <= 8)
        return {id, 240, 15};
    if (id >= 12 && id <= 15)
        return {id, 270, 20};
    if (id >= 16 && id <= 20)
        return {id, 290, 20};
    if (id == 21 || id == 23)
        return {id, 270, 20};
    if (id == 22 || (id >= 24 && id <= 27))
        return {id, 265, 20};
    if (id >= 50 && id <= 54)
        return {id, 220, 0};
    return {id, 0, 0};
}

// One entry a step: the picture, the sound, the delay.
std::vector<EtapeAttendue> Table(std::initializer_list<int> ids, int delai, int son, std::map<int, int> sons,
                                 int delaiFin)
{
    // The argument son is the sound of every step except those that have an entry in sons, whose
    // key is a step number and not a picture id. In sequence 2 the entry {6, 2} gives sound 2 to
    // step 6, which shows picture 14.
    std::vector<EtapeAttendue> t;
    for (int id : ids) {
        // Taken before the push, so the current size is the number of the step being added.
        const int etape = int(t.size());
        t.push_back({{A(id)}, sons.count(etape) ? sons[etape] : son, delai});
    }
    // Needs at least one id, since back() on an empty vector is undefined.
    t.back().delai = delaiFin;
    return t;
}

std::vector<EtapeAttendue> TableAttendue(int sequence)
{
    switch (sequence) {
    // Idle and stop share one table of a single step, so both hand over after one frame.
    case 0:
    case 1:
        return Table({98}, 100, SonNonEcrit, {}, 100);
    case 2:
        return Table({8, 7, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 19, 18}, 50, SonAucunAttendu, {{6, 2}}, 60000);
    case 3:
        return Table({8, 7, 21, 4, 22, 5, 22, 4, 21, 7, 21, 4, 22, 5, 22, 4, 21, 4, 22, 4, 21, 4, 23, 24, 25, 26, 27},
                     50, SonAucunAttendu, {{24, 3}}, 60000);
    // Passes 50 for the last delay too, so this sequence, unlike 2 and 3, does not hold its last
    // picture.
    case 4:
        return Table({8, 7, 4, 5, 6, 50, 51, 52, 53, 54, 50, 6, 5, 4, 7}, 50, SonAucunAttendu, {{6, 1}}, 50);
    case 5:
        return Table({8, 7, 4, 5, 6, 5, 4, 7}, 60, SonNonEcrit, {}, 60);
    }
    return {};
}

TEST_F(Scene10, SequencesPlayTheirTablesAndHandOverToTheRequest)
{
    // The counts are written out by hand so that an id dropped from one of the long lists is
    // noticed before the sequence is played.
    const struct { int sequence, etapes, demandee; } cas[] = {
        {0, 1, 3}, {1, 1, 2}, {2, 15, 4}, {3, 27, 5}, {4, 15, 2}, {5, 8, 3}};
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> table = TableAttendue(c.sequence);
        ASSERT_EQ(int(table.size()), c.etapes);
        JouerTable(c.sequence, table, c.demandee);
    }
}

TEST_F(Scene10, IdleAndStopShowOnlyTheirOwnPictureWhateverTheStep)
{
    const PixelsImage repos = PixelsRessource(hote.Module(), 98);
    // Having the full frame size, the picture hides the whole background, so the expected frame is
    // the picture itself and needs no composing.
    ASSERT_EQ(repos.largeur, L);
    ASSERT_EQ(repos.hauteur, H);
    const struct { int sequence, etape, demandee; } cas[] = {
        {0, 0, 0}, {0, 41, 0}, {0, -7, 5}, {1, 0, 0}, {1, 3, 2}, {1, 0x7FFFFFFF, 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE("sequence " + std::to_string(c.sequence) + " step " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, c.demandee);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, repos);
        AttendreSon(f.son, SonNonEcrit);
        EXPECT_EQ(f.image.delai, 100);
        // A request of 0 leaves the scene idle; any other is taken at once, from stop as from
        // idle.
        EXPECT_EQ(e.sequence, c.demandee);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene10, StepsOutsideTheTables)
{
    // The tables have 15, 27, 15 and 8 steps. Past the end the last row's delay applies, and
    // before step 0 the running one: sequence 2 gives 60000 at step 15 and 50 at step -1. Sequence
    // 5 leaves the sound unwritten here too.
    const struct { int sequence, etape, son, delai; bool fin; } cas[] = {
        {2, 15, SonAucunAttendu, 60000, true}, {2, -1, SonAucunAttendu, 50, false},
        {3, 27, SonAucunAttendu, 60000, true}, {3, 500, SonAucunAttendu, 60000, true},
        {4, 15, SonAucunAttendu, 50, true},    {4, -3, SonAucunAttendu, 50, false},
        {5, 8, SonNonEcrit, 60, true},         {5, 0x7FFFFFFF, SonNonEcrit, 60, true},
        {5, -2, SonNonEcrit, 60, false},
    };
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 1, fond, c.son, c.delai, c.fin);
}

TEST_F(Scene10, BackgroundIsDrawnAlthoughThereIsNoPictureOne)
{
    // Confirms that the module has no picture 1. Step 5 of sequence 4 must still show picture 50
    // over the full background.
    EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(1), "DIB"), nullptr);
    EtatAnimation e = Etat(4, 5);
    AttendreImage(Frame(e), Composer({A(50)}));
}

TEST_F(Scene10, EveryPictureCarriesTheBackgroundAtItsEdges)
{
    // Each step pastes one picture over the bare background, so a picture's border pixels
    // are the background's at that place and its figure lies wholly inside.
    for (int id : {4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 50, 51, 52, 53, 54, 98}) {
        const CalqueAttendu c = A(id);
        const PixelsImage p = PixelsRessource(hote.Module(), id);
        int differents = 0;
        // Visits every pixel but compares only the outermost rows and columns. Picture 50, 140 by
        // 95 at (220, 0), is thus checked along columns 220 and 359 and rows 0 and 94 of the
        // background.
        for (int y = 0; y < p.hauteur; ++y)
            for (int x = 0; x < p.largeur; ++x)
                if ((x == 0 || y == 0 || x == p.largeur - 1 || y == p.hauteur - 1) &&
                    p.at(x, y) != fond.at(c.x + x, c.y + y))
                    ++differents;
        // Checked once per picture, so a bad border gives one message with its pixel count.
        EXPECT_EQ(differents, 0) << "DIB " << id;
    }
}

TEST_F(Scene10, Resources)
{
    TaillesImages tailles;
    auto ajouter = [&tailles](std::initializer_list<int> ids, int l, int h) {
        for (int id : ids)
            tailles[id] = {l, h};
    };
    ajouter({16, 17, 18, 19, 20}, 65, 130);
    ajouter({21, 23}, 75, 120);
    ajouter({22, 24, 25, 26, 27}, 80, 120);
    ajouter({12, 13, 14, 15}, 105, 130);
    ajouter({4, 5, 6, 7, 8}, 125, 125);
    ajouter({50, 51, 52, 53, 54}, 140, 95);
    ajouter({98, 99}, 495, 150);
    // Counts the background and picture 98 as well as the 26 smaller pictures.
    ASSERT_EQ(tailles.size(), 28u);
    AttendreImages(tailles, 3084);
    // Pictures 98 and 99 have the same size, so only their pixels can tell the idle frame from the
    // bare background.
    AttendreImagesDistinctes(Ids(tailles));
    AttendreSons({{1, 1, 22050, 8, 0.53}, {2, 1, 22050, 8, 1.10}, {3, 1, 22050, 8, 0.40}}, 3084);
}

}
