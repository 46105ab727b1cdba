// scene06.scn: its step tables played through the host, the departures of its sequences
// from the common rules, and its pictures and sounds.
#include "tests/animation/VerificationScene.h"

namespace {

using namespace verification_scene;

std::vector<EtapeAttendue> Table06(int sequence)
{
    // Each case returns its finished table directly. The result is a vector by value, so it
    // outlives the temporary builder that made it.
    switch (sequence) {
    case 2:
        // Step 0 has no layer, as in the other three sequences. Long holds of one picture are
        // split around the step that carries a sound, as at step 9.
        return TableAttendue()
            .Etapes(0, 0, {0, 0, 0, 0, 50})
            .Etapes(1, 1, {12, 335, 0, 0, 50})
            .Etapes(2, 2, {11, 315, 0, 4, 50})
            .Etapes(3, 8, {18, 240, 0, 0, 50})
            .Etapes(9, 9, {18, 240, 0, 8, 50})
            .Etapes(10, 16, {19, 240, 0, 0, 50})
            .Etapes(17, 17, {20, 240, 0, 0, 50})
            .Etapes(18, 24, {21, 240, 0, 0, 50})
            .Etapes(25, 25, {22, 110, 0, 0, 50})
            .Etapes(26, 26, {23, 110, 0, 0, 60000})
            .etapes();
    case 3:
        // The layer disappears for steps 8 to 14 and comes back with the same picture at step 15.
        // Picture 29 at step 31 is the only one of the run placed at y = 0 between neighbours at y
        // = 5, because it is five rows higher.
        return TableAttendue()
            .Etapes(0, 0, {0, 0, 0, 0, 50})
            .Etapes(1, 1, {24, 240, 5, 0, 50})
            .Etapes(2, 2, {24, 240, 5, 9, 50})
            .Etapes(3, 7, {24, 240, 5, 0, 50})
            .Etapes(8, 14, {0, 0, 0, 0, 50})
            .Etapes(15, 16, {24, 240, 5, 0, 50})
            .Etapes(17, 17, {24, 240, 5, 9, 50})
            .Etapes(18, 21, {24, 240, 5, 0, 50})
            .Etapes(22, 23, {25, 240, 5, 0, 50})
            .Etapes(24, 24, {25, 240, 5, 11, 50})
            .Etapes(25, 27, {25, 240, 5, 0, 50})
            .Etapes(28, 28, {26, 240, 5, 0, 50})
            .Etapes(29, 29, {27, 240, 5, 0, 50})
            .Etapes(30, 30, {28, 240, 5, 0, 50})
            .Etapes(31, 31, {29, 240, 0, 0, 50})
            .Etapes(32, 32, {30, 240, 5, 0, 50})
            .Etapes(33, 39, {31, 240, 5, 0, 50})
            .Etapes(40, 40, {32, 110, 0, 0, 50})
            .Etapes(41, 41, {33, 110, 0, 0, 60000})
            .etapes();
    case 4:
        // Ends at step 14 with no layer and the ordinary delay, where sequences 2 and 3 hold their
        // last picture for 60000.
        return TableAttendue()
            .Etapes(0, 0, {0, 0, 0, 0, 50})
            .Etapes(1, 1, {12, 335, 0, 4, 50})
            .Etapes(2, 2, {11, 315, 0, 0, 50})
            .Etapes(3, 3, {10, 265, 0, 0, 50})
            .Etapes(4, 10, {13, 270, 0, 0, 50})
            .Etapes(11, 11, {14, 285, 0, 3, 50})
            .Etapes(12, 12, {15, 335, 0, 0, 50})
            .Etapes(13, 13, {16, 335, 0, 0, 50})
            .Etapes(14, 14, {0, 0, 0, 0, 50})
            .etapes();
    case 5:
        // The picture and its place both change at each step from 1 to 8, so no two steps can
        // share an entry.
        return TableAttendue()
            .Etapes(0, 0, {0, 0, 0, 0, 50})
            .Etapes(1, 1, {2, 110, 5, 0, 50})
            .Etapes(2, 2, {3, 110, 5, 0, 50})
            .Etapes(3, 3, {4, 190, 50, 0, 50})
            .Etapes(4, 4, {5, 195, 60, 0, 50})
            .Etapes(5, 5, {6, 210, 65, 0, 50})
            .Etapes(6, 6, {7, 215, 65, 0, 50})
            .Etapes(7, 7, {8, 230, 65, 0, 50})
            .Etapes(8, 8, {9, 240, 80, 0, 50})
            .Etapes(9, 9, {0, 0, 0, 0, 50})
            .etapes();
    }
    // An unknown sequence gives an empty table, which the size check before playback would reject.
    return {};
}

class Scene06 : public SceneTest {
protected:
    // The background is picture 1 in this scene.
    Scene06() : SceneTest("scene06.scn", 1) {}
};

TEST_F(Scene06, EverySequencePlaysItsTable)
{
    // The counts are the last step plus one: 26 + 1, 41 + 1, 14 + 1 and 9 + 1. Two sequences are
    // played with a request pending and two without.
    const struct { int sequence; size_t n; int demandee; } cas[] = {{2, 27, 0}, {3, 42, 4}, {4, 15, 0}, {5, 10, 3}};
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> table = Table06(c.sequence);
        ASSERT_EQ(table.size(), c.n);
        JouerTable(c.sequence, table, c.demandee);
    }
}

TEST_F(Scene06, FirstLastAndHiddenFramesShowTheBareBackground)
{
    // The first step of each sequence, the last steps of 4 and 5, and the start, middle and end of
    // the run of sequence 3 that has no layer.
    const struct { int sequence, etape; } cas[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {4, 14}, {5, 9}, {3, 8}, {3, 11}, {3, 14}};
    for (const auto& c : cas) {
        // Names the case in any failure, including those raised inside the shared helpers, which
        // do not know the sequence and step.
        SCOPED_TRACE(std::to_string(c.sequence) + " " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, 2);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        AttendreSon(f.son, 0);
        EXPECT_EQ(f.image.delai, 50);
    }
}

TEST_F(Scene06, PictureTwentyNineSitsOnTheSameBottomRowAsItsNeighbours)
{
    // 115 rows at y 0 end on row 114, like the 110-row pictures at y 5.
    for (int etape : {30, 31, 32}) {
        EtatAnimation e = Etat(3, etape);
        const FrameAnimation f = Frame(e);
        // The table has one entry per step from 0, so the step serves as the index.
        const EtapeAttendue a = Table06(3)[size_t(etape)];
        // Protects the access to the first layer just below: a step without a layer would leave
        // nothing to read.
        ASSERT_EQ(a.calques.size(), 1u) << etape;
        const CalqueAttendu& c = a.calques[0];
        AttendreImage(f, Composer(a.calques));
        // Last row used by the layer: 5 + 110 - 1 = 114 for pictures 28 and 30, 0 + 115 - 1 = 114
        // for picture 29. A wrong y for 29 would make the figure jump for one step.
        EXPECT_EQ(c.y + PixelsRessource(hote.Module(), c.id).hauteur - 1, 114) << etape;
    }
}

TEST_F(Scene06, EndOfEachSequenceAndItsLastDelay)
{
    // The last step of each table. 2 and 3 still show a picture and wait 60000, 4 and 5 show the
    // bare background and wait 50.
    const struct { int sequence, etape, delai, id, x; } cas[] = {
        {2, 26, 60000, 23, 110}, {3, 41, 60000, 33, 110}, {4, 14, 50, 0, 0}, {5, 9, 50, 0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sequence);
        // The last step is drawn and the sequence ended by the same call: the request for 5
        // becomes the current sequence at step 0 and is then cleared. For sequence 5 this means
        // that it starts again.
        EtatAnimation e = Etat(c.sequence, c.etape, 5);
        const FrameAnimation f = Frame(e);
        // y can be fixed at 0 because pictures 23 and 33 are both placed there.
        AttendreImage(f, Composer(c.id, c.x, 0));
        EXPECT_EQ(f.image.delai, c.delai);
        EXPECT_EQ(e.sequence, 5);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
        // The step before the last one only moves on.
        e = Etat(c.sequence, c.etape - 1, 5);
        EXPECT_EQ(Frame(e).image.delai, 50);
        EXPECT_EQ(e.sequence, c.sequence);
        EXPECT_EQ(e.etape, c.etape);
        EXPECT_EQ(e.sequenceDemandee, 5);
    }
}

TEST_F(Scene06, StepOutsideTheTable)
{
    // For each sequence the first step past the end, or one far beyond it, finishes with the last
    // step's delay. Negative steps wait 50 and do not finish.
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 27, 60000, true}, {3, 42, 60000, true}, {3, 500, 60000, true}, {4, 15, 50, true},
        {5, 1000, 50, true},  {2, -1, 50, false},   {5, -7, 50, false},
    };
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 3, fond, 0, c.delai, c.fin);
}

TEST_F(Scene06, IdleAndStopShowTheBackground)
{
    // The background is shown for this call, with delay 100, although the state has already moved
    // to sequence 2.
    EtatAnimation e = Etat(0, 0, 2);
    FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 2);
    // Sequence 1 ignores its step and its request: everything returns to zero, so sequence 4 never
    // starts.
    e = Etat(1, 3, 4);
    f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

// Width and height by picture number, background included. There is no 17, and the tests below
// rely on this map being the complete list.
const std::map<int, std::pair<int, int>> k_tailles06 = {
    {1, {495, 150}},  {2, {100, 115}}, {3, {100, 115}}, {4, {25, 40}},   {5, {30, 40}},   {6, {25, 35}},
    {7, {30, 35}},    {8, {30, 40}},   {9, {20, 30}},   {10, {140, 115}}, {11, {90, 110}}, {12, {70, 110}},
    {13, {135, 115}}, {14, {120, 115}}, {15, {70, 110}}, {16, {70, 110}}, {18, {165, 145}}, {19, {165, 145}},
    {20, {165, 145}}, {21, {165, 145}}, {22, {205, 140}}, {23, {205, 140}}, {24, {75, 110}}, {25, {75, 110}},
    {26, {75, 110}},  {27, {75, 110}}, {28, {75, 110}}, {29, {75, 115}}, {30, {75, 110}}, {31, {75, 110}},
    {32, {205, 115}}, {33, {205, 115}},
};

TEST_F(Scene06, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    ASSERT_EQ(k_tailles06.size(), 32u);
    AttendreImages(k_tailles06);
    // Checks that the gap at 17 is real and that 100 is not held either, which the sizes above
    // could not show.
    EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(17), "DIB"), nullptr);
    EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(100), "DIB"), nullptr);
}

TEST_F(Scene06, EveryLayerShowsSomethingOfItsOwn)
{
    // One place per picture. A picture used by several steps or sequences keeps the last place
    // written, which loses nothing since its place is the same each time: 12 is at (335, 0) in
    // both sequences 2 and 4.
    PlacesImages places;
    for (int sequence = 2; sequence <= 5; ++sequence)
        for (const EtapeAttendue& e : Table06(sequence))
            for (const CalqueAttendu& c : e.calques)
                places[c.id] = {c.x, c.y};
    std::set<int> ids;
    for (const auto& [id, place] : places)
        ids.insert(id);
    std::set<int> tous;
    // The background is left out because no step pastes it as a layer.
    for (const auto& [id, t] : k_tailles06)
        if (id != 1)
            tous.insert(id);
    // The sets must be equal, so this catches a picture that no step draws as well as a step that
    // draws an unlisted one.
    EXPECT_EQ(ids, tous) << "every picture but the background is drawn by a step";
    AttendreImagesDistinctesDuFond(places);
}

TEST_F(Scene06, SoundsHaveTheirFormatsAndLengths)
{
    // These five numbers are the same as the sounds named in the tables: 4 and 8 in sequence 2, 9
    // and 11 in sequence 3, 4 and 3 in sequence 4.
    AttendreSons({
        {3, 1, 22050, 8, 0.22},
        {4, 1, 22050, 8, 0.35},
        {8, 1, 22050, 8, 1.04},
        {9, 1, 22050, 8, 0.69},
        {11, 2, 22050, 8, 1.90},
    });
}

}
