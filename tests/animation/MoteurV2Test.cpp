// The later build of the engine linked in directly, with a small scene of its own drawn
// from this program's resources: layers go through DessinerImage, one virtual slot ahead
// of the handlers; up to three layers a step; idle and stop sequences with content of
// their own that end like every other sequence.
#include "animation/engine/Animation.h"
#include "tests/animation/HoteAnimation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

static_assert(MOTEUR_ANIMATION_VERSION == 2, "this program tests the later build");

namespace {

constexpr int IdFond = 20;

// Here and in the two tables below, a row gives its first and last step, its layers, its sound and
// its delay. The idle row leaves the caller's sound field as it was.
constexpr LigneEtapes k_sequence0[] = {
    Etapes(0, 0, Calque(10, 400, 10), NonEcrit, DelaiRepos),
};
// One row covers steps 0 and 1. The fourth argument of Calque moves the picture number on with the
// step: step 0 draws 11, step 1 draws 12, both at (30, 40).
constexpr LigneEtapes k_sequence1[] = {
    Etapes(0, 1, Calque(11, 30, 40, 1), NonEcrit, 45),
};
// Layers numbered 0 or below must be skipped without a call to DessinerImage: step 0 draws 10 then
// 11, and step 1 draws 12 then 10.
constexpr LigneEtapes k_sequence2[] = {
    Etapes(0, 0, Calque(10, 5, 6), Calque(0, 1, 1), Calque(11, 100, 20), WAVE(3), 40),
    Etapes(1, 1, Calque(12, 7, 8), Calque(-4, 0, 0), Calque(10, 40, 30), Aucun, 40),
    Etapes(2, 2, Calque(12, 0, 0), Calque(11, 50, 10), Calque(10, 60, 20), NonEcrit, 40),
};

constexpr TableSequence k_table0 = Sequence(k_sequence0, 1, DelaiRepos, SonEtapeNonEcrit, 1);
constexpr TableSequence k_table1 = Sequence(k_sequence1, 2, 45, SonEtapeNonEcrit);
constexpr TableSequence k_table2 = Sequence(k_sequence2, 3, 40);

}

// A const object at namespace scope has internal linkage by default; extern lets other translation
// units link to this scene.
extern const DescriptionScene g_scene = {
    IdFond,
    IdFond,
    {&k_table0, &k_table1, &k_table2, nullptr, nullptr, nullptr},
    {},
    0,
};

namespace {

typedef std::array<int32_t, 3> Appel;

// Records every layer drawn, and shows the frame bitmap.
class CAnimationEspion : public CAnimationDLL {
public:
    CAnimationEspion() : CAnimationDLL(nullptr) {}
    bool DessinerImage(int32_t id, int32_t x, int32_t y) override
    {
        // Recorded before the base class is called, so a refused picture is listed too.
        appels.push_back({id, x, y});
        return CAnimationDLL::DessinerImage(id, x, y);
    }
    HGLOBAL Frame() const { return m_frame.hDib; }
    std::vector<Appel> appels;
};

// The pixels of one of this program's "DIB" resources.
PixelsImage PixelsRessource(int id)
{
    PixelsImage p;
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), "DIB");
    // A missing resource gives an empty image, which Composer then draws as nothing.
    if (!r)
        return p;
    const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
    // The resource holds a whole bitmap file, so the info header comes after the 14-byte file
    // header.
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    p.largeur = e->biWidth;
    p.hauteur = e->biHeight;
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 takes 8.
    const int pas = (p.largeur + 3) & ~3;
    p.pixels.resize(size_t(p.largeur) * p.hauteur);
    for (int y = 0; y < p.hauteur; ++y)
        std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1078 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    return p;
}

// Builds the expected frame without the engine: the background, then each layer copied opaquely in
// order, later ones covering earlier ones. Only the right and bottom edges are clipped, so
// positions must not be negative.
PixelsImage Composer(const std::vector<Appel>& calques)
{
    PixelsImage f = PixelsRessource(IdFond);
    for (const Appel& c : calques) {
        const PixelsImage image = PixelsRessource(c[0]);
        for (int y = 0; y < image.hauteur && c[2] + y < f.hauteur; ++y)
            for (int x = 0; x < image.largeur && c[1] + x < f.largeur; ++x)
                f.pixels[size_t(c[2] + y) * f.largeur + c[1] + x] = image.at(x, y);
    }
    return f;
}

// The byte offset of a virtual operation in the table of virtual operations.
template <typename M>
ptrdiff_t Emplacement(M membre)
{
    // Layout of a member pointer in the Itanium C++ ABI. For a virtual function, ptr holds the
    // byte offset in the table plus 1, the low bit telling it from a plain address.
    struct {
        uintptr_t ptr;
        ptrdiff_t adj;
    } brut;
    static_assert(sizeof(membre) == sizeof(brut), "pointer to member layout");
    std::memcpy(&brut, &membre, sizeof brut);
    EXPECT_EQ(brut.ptr & 1, 1u) << "a virtual operation";
    return ptrdiff_t(brut.ptr - 1);
}

TEST(MoteurV2, DessinerImageTakesTheSlotBeforeTheHandlers)
{
    const ptrdiff_t pas = sizeof(void*);
    const ptrdiff_t mode = Emplacement(&CAnimation::RetourneModeDessin);
    EXPECT_EQ(Emplacement(&CAnimationScene::DessinerImage), mode + pas);
    // Handlers in table order, not numeric order: 4 and 5 come before 2 and 3.
    const ptrdiff_t attendus[] = {
        Emplacement(&CAnimationScene::JouerSequence0), Emplacement(&CAnimationScene::JouerSequence1),
        Emplacement(&CAnimationScene::JouerSequence4), Emplacement(&CAnimationScene::JouerSequence5),
        Emplacement(&CAnimationScene::JouerSequence2), Emplacement(&CAnimationScene::JouerSequence3)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(attendus[i], mode + pas * (2 + i)) << i;
}

struct CasEtape {
    int sequence, etape;
    // Expected calls in order, with the picture number already advanced for the step and skipped
    // layers left out.
    std::vector<Appel> calques;
    int son;  // -1: left as passed, 0: none, n: WAVE n
    int delai;
    int sequenceApres, etapeApres;
};

TEST(MoteurV2, LayersGoThroughDessinerImageInOrder)
{
    // One object serves every case, so a frame that kept layers from the previous case would fail
    // the pixel comparison.
    CAnimationEspion a;
    a.InitialiserAnimation(0, 0);
    // Covers middle steps, last steps and steps past the end. Sequence 2 at step 2 still draws its
    // layers, but gets the 60000 delay in place of its row's 40 and moves to sequence 5, step 0.
    // Step 9 draws only the background and clears the sound. Idle step 17 still draws the idle
    // picture.
    const CasEtape cas[] = {
        {2, 0, {{10, 5, 6}, {11, 100, 20}}, 3, 40, 2, 1},
        {2, 1, {{12, 7, 8}, {10, 40, 30}}, 0, 40, 2, 2},
        {2, 2, {{12, 0, 0}, {11, 50, 10}, {10, 60, 20}}, -1, 60000, 5, 0},
        {2, 9, {}, 0, 60000, 5, 0},
        {0, 17, {{10, 400, 10}}, -1, 100, 5, 0},
        {1, 0, {{11, 30, 40}}, -1, 45, 1, 1},
        {1, 1, {{12, 30, 40}}, -1, 45, 5, 0},
        {1, 2, {}, -1, 45, 5, 0},
    };
    for (const CasEtape& c : cas) {
        SCOPED_TRACE("sequence " + std::to_string(c.sequence) + " step " + std::to_string(c.etape));
        EtatAnimation e{};
        e.sequence = c.sequence;
        e.etape = c.etape;
        e.sequenceDemandee = 5;
        FrameAnimation f;
        // A known fill makes an unwritten sound field detectable: it must still match the copy
        // taken before the call.
        std::memset(&f, 0x5A, sizeof f);
        const SonAnimation passe = f.son;
        a.appels.clear();
        EXPECT_TRUE(a.ProchainFrame(&e, &f));
        EXPECT_EQ(a.appels, c.calques);
        EXPECT_EQ(f.image.hDib, a.Frame());
        EXPECT_TRUE(LirePixels(f.image.hDib).pixels == Composer(c.calques).pixels);
        if (c.son < 0) {
            EXPECT_EQ(std::memcmp(&f.son, &passe, sizeof passe), 0);
        } else {
            EXPECT_EQ(f.son.typeSon, c.son ? SonRessourceWAVE : SonAucun);
            EXPECT_EQ(f.son.idRessource, c.son);
            EXPECT_EQ(f.son.hModule, c.son ? GetModuleHandleA(nullptr) : nullptr);
        }
        EXPECT_EQ(f.image.delai, c.delai);
        EXPECT_EQ(e.sequence, c.sequenceApres);
        EXPECT_EQ(e.etape, c.etapeApres);
        // A request is consumed only when the sequence ends; until then it stays pending at 5.
        EXPECT_EQ(e.sequenceDemandee, c.sequenceApres == 5 ? 0 : 5);
    }
}

TEST(MoteurV2, DessinerImageAnswersWhetherItReleasedAPicture)
{
    CAnimationEspion a;
    a.InitialiserAnimation(0, 0);
    // A zeroed state plays sequence 0, step 0, which leaves picture 10 at (400, 10) on the frame.
    EtatAnimation e{};
    FrameAnimation f{};
    a.ProchainFrame(&e, &f);
    const PixelsImage avant = LirePixels(a.Frame());
    EXPECT_FALSE(a.DessinerImage(77, 0, 0)) << "no such picture";
    EXPECT_TRUE(LirePixels(a.Frame()).pixels == avant.pixels);
    // Drawn over the idle frame at the bottom-right corner, clipped to the frame.
    EXPECT_TRUE(a.DessinerImage(10, 480, 140));
    const PixelsImage p = LirePixels(a.Frame());
    EXPECT_TRUE(p.pixels == Composer({{10, 400, 10}, {10, 480, 140}}).pixels);
    // Ensures the clipped draw really changed pixels, so the comparison above can't pass on an
    // untouched frame.
    EXPECT_NE(p.pixels, avant.pixels);
}

}
