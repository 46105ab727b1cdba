// scene09.scn through the host: its six sequences, the random frame of sequence 5, the
// stop sequence that hands over, the sound parts left as passed, and its resources.
#include "tests/animation/VerificationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace verification_scene;

namespace {

// The background is picture 99 in this scene. Picture 98 is an ordinary layer, the lower one in
// sequence 4.
class Scene09 : public SceneTest {
protected:
    Scene09() : SceneTest("scene09.scn", 99) {}
};

const CalqueAttendu Magicien{1, 240, 0};

// Gives the expected steps of sequences 0 to 4. Layers are listed from bottom to top, and a later
// one covers those before it. Sequences 0, 1 and 3 leave the sound part unwritten, while 2 and 4
// write it in every step, with SonAucunAttendu where nothing plays. Sequence 5 picks its picture
// at random and so gets an empty table.
std::vector<EtapeAttendue> TableAttendue(int sequence)
{
    std::vector<EtapeAttendue> t;
    switch (sequence) {
    case 0:
        t.push_back({{Magicien}, SonNonEcrit, 100});
        break;
    case 1:
        t.push_back({{Magicien}, SonNonEcrit, 50});
        t.push_back({{Magicien, {2, 240, 0}}, SonNonEcrit, 50});
        t.push_back({{Magicien, {3, 240, 0}}, SonNonEcrit, 50});
        break;
    case 2:
        t.push_back({{Magicien, {35, 290, 0}}, SonAucunAttendu, 75});
        t.push_back({{Magicien, {36, 290, 0}}, SonAucunAttendu, 75});
        t.push_back({{Magicien, {27, 290, 0}}, SonAucunAttendu, 75});
        // From step 3 on a single picture at x 240 takes the place of the two layers.
        t.push_back({{{28, 240, 0}}, 2, 75});
        t.push_back({{{29, 240, 0}}, SonAucunAttendu, 75});
        t.push_back({{{31, 240, 0}}, 3, 75});
        t.push_back({{{32, 240, 0}}, SonAucunAttendu, 75});
        t.push_back({{{33, 240, 0}}, SonAucunAttendu, 75});
        t.push_back({{{34, 240, 0}}, SonAucunAttendu, 60000});
        break;
    case 3: {
        for (int id : {10, 11, 12})
            t.push_back({{Magicien, {id, 330, 60}}, SonNonEcrit, 75});
        t.push_back({{Magicien, {13, 250, 0}}, SonNonEcrit, 75});
        t.push_back({{Magicien, {13, 250, 0}, {14, 250, 10}}, SonNonEcrit, 75});
        t.push_back({{Magicien, {15, 250, 0}}, SonNonEcrit, 75});
        const CalqueAttendu colombe[] = {{16, 25, 0}, {17, 25, 0}, {18, 25, 0}, {21, 25, 0},
                                         {25, 10, 0}, {22, 10, 0}, {23, 25, 0}, {24, 25, 0}};
        // Adds a third layer for steps 6 to 13, over pictures 1 and 15, which stay as they are.
        for (const CalqueAttendu& c : colombe)
            t.push_back({{Magicien, {15, 250, 0}, c}, SonNonEcrit, 75});
        // Only the last of the 14 steps gets the long delay, so this has to follow the loop.
        t.back().delai = 60000;
        break;
    }
    case 4: {
        int n = 0;
        // The counter gives sound 1 to the first step alone, the one with picture 5; the five
        // others are silent.
        for (int id : {5, 4, 6, 7, 8, 9})
            t.push_back({{{98, 240, 0}, {id, 0, 0}}, n++ == 0 ? 1 : SonAucunAttendu, 60});
        break;
    }
    }
    return t;
}

TEST_F(Scene09, SequencesPlayTheirTablesAndHandOverToTheRequest)
{
    // Sequence 1 is the stop sequence. Here it runs its three steps and then goes to the requested
    // sequence 4.
    const struct { int sequence, etapes, demandee; } cas[] = {{0, 1, 4}, {1, 3, 4}, {2, 9, 3}, {3, 14, 2}, {4, 6, 5}};
    for (const auto& c : cas) {
        const std::vector<EtapeAttendue> table = TableAttendue(c.sequence);
        ASSERT_EQ(int(table.size()), c.etapes);
        JouerTable(c.sequence, table, c.demandee);
    }
}

TEST_F(Scene09, EveryLayerOfEveryStepShowsInItsFrame)
{
    // Otherwise the table tests could not tell a step that leaves a layer out. Under pictures
    // 13 and 15 of sequence 3, picture 1 shows only in its columns 240 to 249.
    for (int sequence = 0; sequence <= 4; ++sequence) {
        // Picture 1 is 160 wide from x 240 and picture 13 is 150 wide from x 250, so both end at
        // column 399 and only ten columns of picture 1 stay in view.
        const std::vector<EtapeAttendue> table = TableAttendue(sequence);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            const std::vector<CalqueAttendu>& calques = table[etape].calques;
            const PixelsImage complet = Composer(calques);
            for (size_t i = 0; i < calques.size(); ++i) {
                // Works on a copy, because the full list is needed again for the next layer. If
                // the frame without layer i equals the complete one, that layer is wholly covered.
                std::vector<CalqueAttendu> sans = calques;
                sans.erase(sans.begin() + i);
                EXPECT_FALSE(Composer(sans).pixels == complet.pixels)
                    << "sequence " << sequence << " step " << etape << ": DIB " << calques[i].id << " is hidden";
            }
        }
    }
}

TEST_F(Scene09, SequencesWithoutARequestGoToIdle)
{
    for (int sequence : {1, 2, 4}) {
        EtatAnimation e = Etat(sequence, 0);
        const size_t n = TableAttendue(sequence).size();
        // Plays the whole sequence on one state. The check after the last frame would fail if the
        // sequence ended a step late.
        for (size_t i = 0; i < n; ++i)
            Frame(e);
        EXPECT_EQ(e.sequence, 0) << sequence;
        EXPECT_EQ(e.etape, 0) << sequence;
    }
}

TEST_F(Scene09, IdleAndRandomSequencesReadNoStep)
{
    const struct { int sequence, etape; } cas[] = {{0, 37}, {0, -4}, {0, 0x7FFFFFFF}, {5, 12}, {5, -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE("sequence " + std::to_string(c.sequence) + " step " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, 2);
        const FrameAnimation f = Frame(e);
        // The picture is checked for idle only, since that of sequence 5 depends on the random
        // draw.
        if (c.sequence == 0) {
            AttendreImage(f, Composer({Magicien}));
        }
        EXPECT_EQ(f.image.delai, c.sequence == 0 ? 100 : 75);
        AttendreSon(f.son, SonNonEcrit);
        // Both sequences last one frame, so the request is taken at once whatever step was passed
        // in.
        EXPECT_EQ(e.sequence, 2);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene09, RandomFramesReplayTheSameSeriesOnEveryLoad)
{
    // The runtime generator, never seeded: n = rand() % 3 + 1.
    const int serie[] = {3, 3, 2, 2, 3, 2, 1, 1, 2, 3};
    // The draw gives 1, 2 or 3. A 1 adds no layer and leaves picture 1 alone, while 2 and 3 are
    // the ids of the picture laid over it. In the Microsoft C runtime the first unseeded value is
    // 41, and 41 % 3 + 1 is 3, the first entry of the series.
    auto attendu = [this](int n) {
        std::vector<CalqueAttendu> c{Magicien};
        if (n > 1)
            c.push_back({n, 240, 0});
        return Composer(c);
    };
    for (int chargement = 0; chargement < 2; ++chargement) {
        // Three frames are enough on the second load: they must be 3, 3, 2 again, whereas a
        // generator that had kept its state would go on after the tenth value.
        const int nombre = chargement == 0 ? 10 : 3;
        for (int i = 0; i < nombre; ++i) {
            SCOPED_TRACE("load " + std::to_string(chargement) + " frame " + std::to_string(i));
            EtatAnimation e = Etat(5, 0);
            const FrameAnimation f = Frame(e, uint8_t(i));
            AttendreImage(f, attendu(serie[i]));
            // The value passed here must be the one given to Frame above.
            AttendreSon(f.son, SonNonEcrit, uint8_t(i));
            EXPECT_EQ(f.image.delai, 75);
            EXPECT_EQ(e.sequence, 0);
        }
        // Unloading discards the module's generator state, so loading it again restarts the
        // series.
        hote.Decharger();
        Charger();
    }
}

TEST_F(Scene09, StepsOutsideTheTables)
{
    // Sequences 0 and 5 have no rows because they ignore the step. The sound part follows the
    // sequence even outside its table: unwritten for 1 and 3, written as no sound for 2 and 4.
    const struct { int sequence, etape, son, delai; bool fin; } cas[] = {
        {1, 3, SonNonEcrit, 50, true},      {1, -1, SonNonEcrit, 50, false},
        {2, 9, SonAucunAttendu, 60000, true}, {2, -2, SonAucunAttendu, 75, false},
        {3, 500, SonNonEcrit, 60000, true}, {3, -5, SonNonEcrit, 75, false},
        {4, 6, SonAucunAttendu, 60, true},    {4, 0x7FFFFFFF, SonAucunAttendu, 60, true},
    };
    for (const auto& c : cas)
        JouerHorsTable(c.sequence, c.etape, 4, fond, c.son, c.delai, c.fin);
}

TEST_F(Scene09, StopSequenceKeepsAnEarlierSound)
{
    // A host record still holding the sound of an earlier frame gets it back untouched.
    EtatAnimation e = Etat(2, 3, 1);
    FrameAnimation f;
    RemplirMotif(&f, sizeof f, 1);
    // Calls the host directly because the same record has to be passed on from frame to frame.
    // Step 3 of sequence 2 puts sound 2 into it.
    hote.RetourneProchainFrame(&e, &f);
    ASSERT_EQ(f.son.typeSon, SonRessourceWAVE);
    ASSERT_EQ(f.son.idRessource, 2);
    const SonAnimation son = f.son;
    e = Etat(1, 0, 0);
    // Covers all three steps of the stop sequence, with the sound part compared byte for byte
    // after each.
    for (int i = 0; i < 3; ++i) {
        hote.RetourneProchainFrame(&e, &f);
        EXPECT_EQ(std::memcmp(&f.son, &son, sizeof son), 0) << i;
    }
    EXPECT_EQ(e.sequence, 0);
}

TEST_F(Scene09, Resources)
{
    TaillesImages tailles;
    auto ajouter = [&tailles](std::initializer_list<int> ids, int l, int h) {
        for (int id : ids)
            tailles[id] = {l, h};
    };
    ajouter({14}, 60, 90);
    ajouter({10, 11, 12}, 65, 70);
    ajouter({16, 17, 18, 20, 21, 23, 24}, 90, 100);
    ajouter({27, 35, 36}, 100, 150);
    ajouter({22, 25}, 105, 100);
    ajouter({4, 6, 7, 8, 9}, 110, 150);
    ajouter({2, 3}, 140, 100);
    ajouter({5}, 140, 150);
    ajouter({13, 15, 28, 29, 30, 31, 32, 33, 34}, 150, 150);
    ajouter({1, 98}, 160, 150);
    ajouter({99}, 495, 150);
    // Counts distinct ids, so one listed under two sizes shows up. Pictures 20 and 30 are included
    // although no table draws them.
    ASSERT_EQ(tailles.size(), 36u);
    AttendreImages(tailles, 1033);
    AttendreImagesDistinctes(Ids(tailles));
    AttendreSons({{1, 1, 22050, 8, 0.50}, {2, 1, 22050, 8, 0.20}, {3, 1, 22050, 8, 2.20}}, 1033);
}

}
