// scene07.scn: its step tables played through the host, the departures of its sequences
// from the common rules, and its pictures and sounds.
#include "tests/animation/VerificationScene.h"

namespace {

using namespace verification_scene;

// Builds the expected steps of one sequence. Each call gives a first and a last step, both
// inclusive, then the picture, x, y, sound and delay, so Etapes(10, 15, {31, 85, 0, 0, 75}) stands
// for six equal steps. The ranges must follow one another without a gap, because a row's position
// in the result is its step number. A sequence outside 2 to 5 yields an empty table.
std::vector<EtapeAttendue> Table07(int sequence)
{
    switch (sequence) {
    case 2:
        return TableAttendue()
            .Etapes(0, 0, {1, 80, 20, 0, 75})
            .Etapes(1, 1, {20, 85, 0, 0, 75})
            .Etapes(2, 2, {21, 85, 0, 4, 75})
            .Etapes(3, 3, {22, 85, 0, 0, 75})
            .Etapes(4, 4, {23, 85, 0, 0, 75})
            .Etapes(5, 5, {26, 85, 0, 0, 75})
            .Etapes(6, 6, {28, 85, 0, 0, 75})
            .Etapes(7, 8, {31, 85, 0, 0, 75})
            .Etapes(9, 9, {31, 85, 0, 8, 75})
            .Etapes(10, 15, {31, 85, 0, 0, 75})
            .Etapes(16, 16, {32, 85, 0, 0, 75})
            .Etapes(17, 24, {33, 85, 0, 0, 75})
            .Etapes(25, 28, {35, 85, 0, 0, 75})
            .Etapes(29, 29, {37, 85, 0, 0, 60000})
            .etapes();
    case 3:
        return TableAttendue()
            .Etapes(0, 0, {1, 80, 20, 0, 60})
            .Etapes(1, 1, {12, 45, 0, 0, 60})
            .Etapes(2, 2, {13, 75, 0, 2, 60})
            .Etapes(3, 3, {14, 80, 0, 0, 60})
            .Etapes(4, 4, {15, 75, 0, 0, 60})
            .Etapes(5, 5, {16, 75, 0, 0, 60})
            .Etapes(6, 6, {17, 75, 0, 0, 60})
            .Etapes(7, 7, {16, 75, 0, 0, 60})
            .Etapes(8, 8, {18, 75, 0, 0, 60})
            .Etapes(9, 9, {19, 75, 0, 0, 60000})
            .etapes();
    case 4:
        return TableAttendue()
            .Etapes(0, 0, {1, 80, 20, 0, 100})
            .Etapes(1, 1, {10, 55, 0, 0, 100})
            .Etapes(2, 2, {11, 55, 0, 0, 100})
            .Etapes(3, 3, {11, 55, 0, 1, 100})
            .Etapes(4, 4, {10, 55, 0, 0, 100})
            .Etapes(5, 5, {1, 80, 20, 0, 100})
            .etapes();
    case 5:
        return TableAttendue()
            .Etapes(0, 0, {1, 80, 20, 0, 50})
            .Etapes(1, 1, {2, 75, 0, 0, 50})
            .Etapes(2, 2, {3, 80, 0, 0, 50})
            .Etapes(3, 3, {4, 80, 0, 0, 50})
            .Etapes(4, 4, {5, 80, 0, 0, 50})
            .Etapes(5, 5, {6, 80, 0, 0, 50})
            .Etapes(6, 6, {7, 80, 0, 0, 50})
            .Etapes(7, 7, {8, 80, 0, 0, 50})
            .Etapes(8, 8, {3, 80, 0, 0, 50})
            .Etapes(9, 9, {9, 80, 0, 0, 50})
            .Etapes(10, 10, {1, 80, 20, 0, 50})
            .etapes();
    }
    return {};
}

// Picture 50 is the background that the tests compare against as fond; no row of Table07 draws it.
class Scene07 : public SceneTest {
protected:
    Scene07() : SceneTest("scene07.scn", 50) {}
};

TEST_F(Scene07, EverySequencePlaysItsTable)
{
    // The length n is repeated by hand, so a range lost or added in Table07 fails before anything
    // is played. Requests 3 and 5 exercise the handover to another sequence, request 0 the return
    // to idle.
    const struct { int sequence; size_t n; int demandee; } cas[] = {{2, 30, 3}, {3, 10, 0}, {4, 6, 5}, {5, 11, 0}};
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> table = Table07(c.sequence);
        ASSERT_EQ(table.size(), c.n);
        JouerTable(c.sequence, table, c.demandee);
    }
}

TEST_F(Scene07, EverySequenceOpensOnTheRestingPicture)
{
    // Picture 1, 130 rows at y 20, ends on the frame's last row like the others at y 0.
    EXPECT_EQ(PixelsRessource(hote.Module(), 1).hauteur, 130);
    for (int sequence = 2; sequence <= 5; ++sequence) {
        // Frame moves the state on, so every case starts from a fresh one.
        EtatAnimation e = Etat(sequence, 0);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, Composer(1, 80, 20));
        AttendreSon(f.son, 0);
    }
    // Only sequences 4 and 5 come back to the resting picture on their last step; 2 and 3 stop on
    // pictures 37 and 19.
    for (const auto& [sequence, etape] : {std::pair<int, int>{4, 5}, {5, 10}}) {
        EtatAnimation e = Etat(sequence, etape);
        AttendreImage(Frame(e), Composer(1, 80, 20));
    }
}

TEST_F(Scene07, StepNineOfSequenceTwoNamesSoundEightThatIsMissing)
{
    // The null handle proves that the module holds no such wave. The frame must name id 8 all the
    // same, keep its delay of 75 and move on from step 9 to 10.
    EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(8), "WAVE"), nullptr);
    EtatAnimation e = Etat(2, 9);
    const FrameAnimation f = Frame(e);
    AttendreSon(f.son, 8);
    EXPECT_EQ(f.image.delai, 75);
    AttendreImage(f, Composer(31, 85, 0));
    EXPECT_EQ(e.sequence, 2);
    EXPECT_EQ(e.etape, 10);
}

TEST_F(Scene07, EndOfEachSequenceAndItsLastDelay)
{
    // One row per sequence, for its last step. Sequences 2 and 3 hold their last picture with a
    // delay of 60000, while 4 and 5 end on their ordinary delay.
    const struct { int sequence, etape, delai, id, x, y; } cas[] = {
        {2, 29, 60000, 37, 85, 0}, {3, 9, 60000, 19, 75, 0}, {4, 5, 100, 1, 80, 20}, {5, 10, 50, 1, 80, 20}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sequence);
        // Request 4 is pending in every case. For sequence 4 it asks for the sequence already
        // playing, so there the step going from 5 back to 0 is what shows the restart.
        EtatAnimation e = Etat(c.sequence, c.etape, 4);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, Composer(c.id, c.x, c.y));
        EXPECT_EQ(f.image.delai, c.delai);
        EXPECT_EQ(e.sequence, 4);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene07, StepOutsideTheTable)
{
    // Only a step of 16 in sequence 3 departs from the common rule: it names sound 5.
    const struct { int sequence, etape, son, delai; bool fin; } cas[] = {
        {3, 16, 5, 60000, true}, {3, 10, 0, 60000, true}, {3, 15, 0, 60000, true}, {3, 17, 0, 60000, true},
        {3, -1, 0, 60, false},   {2, 30, 0, 60000, true}, {2, 16 + 30, 0, 60000, true}, {4, 6, 0, 100, true},
        {4, 16, 0, 100, true},   {5, 16, 0, 50, true},    {5, -2, 0, 50, false},
    };
    // Every row expects the bare background. A step at or past the table's length ends the
    // sequence and takes the last row's delay, while a negative one does not end it and takes the
    // running delay: in sequence 3, step 10 gives 60000 and step -1 gives 60.
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 2, fond, c.son, c.delai, c.fin);
}

TEST_F(Scene07, IdleAndStopShowTheBackground)
{
    // Idle takes the pending request at once, so sequence 5 is current after a single frame.
    // SonNonEcrit expects the sound part to be left unwritten, which differs from the 0 that a
    // silent table step gives.
    EtatAnimation e = Etat(0, 0, 5);
    FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    AttendreSon(f.son, SonNonEcrit);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 5);
    EXPECT_EQ(e.etape, 0);
    // The common stop sequence: the request is dropped and the step goes back to 0.
    e = Etat(1, 7, 3);
    f = Frame(e);
    AttendreImage(f, fond);
    AttendreSon(f.son, SonNonEcrit);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

// Gives the expected width and height by picture id, the background included. An id listed twice
// would overwrite its first entry and leave the map short of the 31 entries checked below.
std::map<int, std::pair<int, int>> Tailles07()
{
    std::map<int, std::pair<int, int>> t;
    auto ajouter = [&t](std::initializer_list<int> ids, int l, int h) {
        for (int id : ids)
            t[id] = {l, h};
    };
    ajouter({1}, 270, 130);
    ajouter({3, 4, 5, 6, 7, 8, 9, 14}, 270, 150);
    ajouter({2, 13, 15, 16, 17, 18, 19}, 275, 150);
    ajouter({31, 32, 33, 35, 37}, 285, 150);
    ajouter({10, 11}, 295, 150);
    ajouter({12, 26, 28}, 305, 150);
    ajouter({23}, 345, 150);
    ajouter({22}, 360, 150);
    ajouter({20, 21}, 370, 150);
    ajouter({50}, 495, 150);
    return t;
}

TEST_F(Scene07, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    const auto tailles = Tailles07();
    ASSERT_EQ(tailles.size(), 31u);
    AttendreImages(tailles);
}

TEST_F(Scene07, EveryLayerShowsSomethingOfItsOwn)
{
    PlacesImages places;
    for (int sequence = 2; sequence <= 5; ++sequence)
        for (const EtapeAttendue& e : Table07(sequence)) {
            // This has to come before the indexing below, which would read past the end of an
            // empty layer list.
            ASSERT_EQ(e.calques.size(), 1u) << "every step of this scene has a layer";
            // Later steps overwrite earlier ones. Nothing is lost, because each picture keeps one
            // place in all its steps: picture 3 is at (80, 0) in both step 2 and step 8 of
            // sequence 5.
            places[e.calques[0].id] = {e.calques[0].x, e.calques[0].y};
        }
    std::set<int> ids, tous;
    for (const auto& [id, place] : places)
        ids.insert(id);
    for (const auto& [id, t] : Tailles07())
        if (id != 50)
            tous.insert(id);
    // Comparing whole sets works both ways: it catches a picture that no step draws as well as a
    // step whose picture has no listed size.
    EXPECT_EQ(ids, tous) << "every picture but the background is drawn by a step";
    AttendreImagesDistinctesDuFond(places);
}

TEST_F(Scene07, NothingIsCutByTheTopEdge)
{
    // The raised trunk, its blast and the music notes stand against the sky.
    PlacesImages places;
    // Relies on every row of Table07 having one layer, as the test above asserts.
    for (int sequence = 2; sequence <= 5; ++sequence)
        for (const EtapeAttendue& e : Table07(sequence))
            places[e.calques[0].id] = {e.calques[0].x, e.calques[0].y};
    AttendreHautDegage(places);
}

TEST_F(Scene07, SoundsHaveTheirFormatsAndLengths)
{
    // Rows give the id, channels, sample rate, bits per sample and length. No row of Table07 names
    // sound 3, and sound 5 is reached only by the out-of-range step 16 of sequence 3, so this list
    // is what covers them. Sound 8 has no row because it is absent.
    AttendreSons({
        {1, 1, 22050, 16, 0.68},
        {2, 2, 22050, 8, 0.67},
        {3, 1, 22050, 8, 0.73},
        {4, 2, 22050, 8, 0.73},
        {5, 2, 22050, 8, 0.83},
    });
}

}
