// scene01.scn through a host: exports, import table, dispatcher, step semantics, the
// scene's tables and its resources.
#include "tests/animation/HoteAnimation.h"
#include "tests/animation/VerificationScene.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using verification_scene::Coller;
using verification_scene::IdsRessources;
using verification_scene::LanguesRessource;
using verification_scene::PixelsRessource;
using verification_scene::RemplirMotif;

// Plays plug-ins through a host object and compares what their exports return and write with
// expected values built by hand or from the module's own resources. The tests pass an
// EtatAnimation and a FrameAnimation to each frame call: the plug-in reads the sequence, step and
// request from the first, fills the second and advances the first for the next call. Records are
// usually filled with a byte pattern beforehand, so that a field left alone can be told from one
// written as zero. Loading comes first, then InitAnimation, then the frames; the tests that skip
// or repeat a step do so on purpose. The Vie fixture also counts heap bytes and palettes across
// repeated cycles.
constexpr int L = 495, H = 150;

// One step of a sequence: the first picture and its left edge, the second picture and its left
// edge, the WAVE resource and the delay. A step's index in the vector is the value of etape that
// shows it.
struct Attendu {
    int id1, x1, id2, x2, son, delai;
};

// The four sequences, one entry a step: layers, sound (0: none) and delay.
std::vector<Attendu> TableAttendue(int sequence)
{
    // The vector ends up with 37 entries for sequence 2, 31 for 3, 14 for 4 and 10 for 5; any
    // other number gives an empty one.
    std::vector<Attendu> t;
    // Both bounds are inclusive, so (3, 6) appends four entries. The bounds only set the count:
    // entries land in call order, so the calls must go up through the steps without a gap or an
    // overlap.
    auto ajouter = [&t](int de, int a, Attendu v) {
        for (int i = de; i <= a; ++i)
            t.push_back(v);
    };
    if (sequence == 2) {
        ajouter(0, 0, {8, 5, 67, 290, 0, 35});
        ajouter(1, 1, {9, 40, 68, 290, 1, 35});
        ajouter(2, 2, {10, 60, 69, 290, 0, 35});
        ajouter(3, 6, {11, 60, 70, 290, 0, 35});
        ajouter(7, 7, {10, 60, 69, 290, 0, 35});
        ajouter(8, 8, {9, 40, 68, 290, 2, 35});
        ajouter(9, 9, {8, 5, 67, 290, 0, 35});
        ajouter(10, 10, {12, 5, 71, 290, 7, 35});
        // The second picture moves on by one a step: step 11 shows 72 and step 27 shows 88, just
        // before the 89 of step 28.
        for (int s = 11; s <= 27; ++s)
            ajouter(s, s, {12, 5, s + 61, 290, 0, 35});
        ajouter(28, 28, {12, 5, 89, 290, 6, 35});
        ajouter(29, 29, {12, 5, 115, 290, 0, 35});
        ajouter(30, 30, {32, 10, 115, 290, 0, 35});
        ajouter(31, 35, {33, 50, 115, 290, 0, 35});
        ajouter(36, 36, {33, 50, 115, 290, 0, 60000});
    } else if (sequence == 3) {
        ajouter(0, 0, {1, 60, 60, 290, 0, 50});
        ajouter(1, 1, {2, 40, 61, 290, 0, 50});
        ajouter(2, 2, {2, 40, 64, 290, 5, 50});
        // Odd steps 3, 5 and 7 take pictures 6 and 65, even steps 4 and 6 take 2 and 64.
        for (int s = 3; s <= 7; ++s)
            ajouter(s, s, s % 2 ? Attendu{6, 40, 65, 290, 0, 50} : Attendu{2, 40, 64, 290, 0, 50});
        ajouter(8, 8, {2, 40, 94, 290, 0, 50});
        ajouter(9, 9, {6, 40, 95, 290, 0, 50});
        ajouter(10, 10, {2, 40, 96, 290, 0, 50});
        ajouter(11, 12, {2, 40, 97, 290, 0, 50});
        // The second picture sits at 285 here; in all the other steps of the four sequences it is
        // at 290.
        ajouter(13, 13, {2, 40, 98, 285, 0, 50});
        ajouter(14, 14, {6, 40, 99, 290, 0, 50});
        ajouter(15, 15, {2, 40, 100, 290, 0, 50});
        ajouter(16, 16, {6, 40, 101, 290, 0, 50});
        ajouter(17, 17, {2, 40, 102, 290, 0, 50});
        ajouter(18, 18, {2, 40, 103, 290, 0, 50});
        ajouter(19, 22, {45, 50, 104, 290, 0, 50});
        // Step 23 shows picture 105 and step 29 shows 111, so the closing step follows on with
        // 112.
        for (int s = 23; s <= 29; ++s)
            ajouter(s, s, {45, 50, s + 82, 290, 0, 50});
        ajouter(30, 30, {45, 50, 112, 290, 0, 60000});
    } else if (sequence == 4) {
        ajouter(0, 0, {8, 5, 67, 290, 0, 50});
        ajouter(1, 1, {8, 5, 67, 290, 1, 50});
        ajouter(2, 2, {8, 5, 67, 290, 0, 50});
        ajouter(3, 3, {9, 40, 67, 290, 0, 50});
        ajouter(4, 4, {10, 60, 67, 290, 0, 50});
        ajouter(5, 8, {11, 60, 67, 290, 0, 50});
        ajouter(9, 9, {10, 60, 67, 290, 0, 50});
        ajouter(10, 10, {9, 40, 67, 290, 0, 50});
        ajouter(11, 13, {8, 5, 67, 290, 0, 50});
    } else if (sequence == 5) {
        // The parity is the other way round from sequence 3's wording of the steps: the run starts
        // at step 0, so 0, 2 and 4 show 2 and 64, and 1, 3 and 5 show 6 and 65.
        for (int s = 0; s <= 5; ++s)
            ajouter(s, s, s % 2 ? Attendu{6, 40, 65, 290, 0, 50} : Attendu{2, 40, 64, 290, 0, 50});
        ajouter(6, 6, {2, 40, 61, 290, 0, 50});
        ajouter(7, 7, {7, 60, 66, 290, 0, 50});
        ajouter(8, 9, {8, 5, 67, 290, 0, 50});
    }
    return t;
}

// Gives each test its own host with scene01.scn loaded but not initialised, and the background to
// compare with. Tests that need a picture call Initialiser themselves, because some check what
// happens without it.
class Scene01 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme("scene01.scn")));
        // Resource 120 is the background on which the expected frames are built. It is read
        // straight from the module, so it does not depend on the plug-in's drawing.
        fond = PixelsRessource(hote.Module(), 120);
        ASSERT_EQ(fond.largeur, L);
    }

    // The return value alone does not prove that the scene was set up: InitAnimation also answers
    // 1 for an invalid index and when the object is gone. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    void Initialiser() { ASSERT_EQ(hote.InitAnimation(0, 0), 1); }

    // Asks for one frame and lets the plug-in advance etat in place, so successive calls with the
    // same record play a sequence. The frame starts out filled with motif; a test that checks for
    // untouched fields must fill its own reference record with the same value.
    FrameAnimation Frame(EtatAnimation& etat, uint8_t motif = 0x5A)
    {
        FrameAnimation f;
        RemplirMotif(&f, sizeof f, motif);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
        return f;
    }

    // Fields other than the three set here keep the 0x33 bytes, which lets a test see whether the
    // plug-in wrote into the host's reserved fields.
    static EtatAnimation Etat(int sequence, int etape, int demandee = 0)
    {
        EtatAnimation e;
        RemplirMotif(&e, sizeof e, 0x33);
        e.sequence = sequence;
        e.etape = etape;
        e.sequenceDemandee = demandee;
        return e;
    }

    // The frame was filled with a nonzero pattern, so these zeros show that the plug-in cleared
    // the sound record rather than skipped it.
    void AttendreSansSon(const SonAnimation& s)
    {
        EXPECT_EQ(s.typeSon, SonAucun);
        EXPECT_EQ(s.idRessource, 0);
        EXPECT_EQ(s.nomSon[0], '\0');
        EXPECT_EQ(s.hModule, nullptr);
    }

    // A sound is given as a resource number plus the module that holds it, and the name stays
    // empty.
    void AttendreSon(const SonAnimation& s, int id)
    {
        EXPECT_EQ(s.typeSon, SonRessourceWAVE);
        EXPECT_EQ(s.idRessource, id);
        EXPECT_EQ(s.nomSon[0], '\0');
        EXPECT_EQ(s.hModule, hote.Module());
    }

    // The frame bitmap as the host receives it: 495 x 150, 8 bits, the background's colours.
    void AttendreImage(const FrameAnimation& f, const PixelsImage& attendu)
    {
        EXPECT_EQ(f.image.largeur, L);
        EXPECT_EQ(f.image.hauteur, H);
        EXPECT_EQ(f.image.reserve1, 0);
        EXPECT_EQ(f.image.reserve3, 0);
        const PixelsImage p = LirePixels(f.image.hDib);
        ASSERT_EQ(p.largeur, L);
        ASSERT_EQ(p.hauteur, H);
        // EXPECT_TRUE on the comparison keeps a failure from printing the whole contents of both
        // pictures.
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        EXPECT_TRUE(p.pixels == attendu.pixels);
    }

    CHoteAnimation hote;
    PixelsImage fond;
};

TEST_F(Scene01, ImportsOnlyKernel32AndGdi32)
{
    // A module handle is the address at which the image is mapped, so the relative addresses in
    // its headers can be added to it directly. The 32-bit header type fits only a 32-bit module.
    const uint8_t* base = reinterpret_cast<const uint8_t*>(hote.Module());
    const IMAGE_NT_HEADERS32* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::set<std::string> dlls;
    // The import table has no count; a descriptor whose Name is zero ends it.
    for (const IMAGE_IMPORT_DESCRIPTOR* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         d->Name != 0; ++d) {
        std::string nom = reinterpret_cast<const char*>(base + d->Name);
        // DLL names are not case sensitive and may be stored in either case, so they are compared
        // in capitals.
        std::transform(nom.begin(), nom.end(), nom.begin(), ::toupper);
        dlls.insert(nom);
    }
    EXPECT_EQ(dlls, (std::set<std::string>{"GDI32.DLL", "KERNEL32.DLL"}));
    // Delay-loaded DLLs are listed in a directory of their own, which the loop above does not see.
    EXPECT_EQ(nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size, 0u);
}

TEST_F(Scene01, ExportsFourNamesAtOrdinalsTwoToFive)
{
    const uint8_t* base = reinterpret_cast<const uint8_t*>(hote.Module());
    const IMAGE_NT_HEADERS32* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_EXPORT_DIRECTORY* ex = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    // Base 2 with four functions means ordinals 2 to 5 without a gap.
    EXPECT_EQ(ex->Base, 2u);
    EXPECT_EQ(ex->NumberOfFunctions, 4u);
    ASSERT_EQ(ex->NumberOfNames, 4u);
    const DWORD* noms = reinterpret_cast<const DWORD*>(base + ex->AddressOfNames);
    const WORD* ordinaux = reinterpret_cast<const WORD*>(base + ex->AddressOfNameOrdinals);
    std::map<std::string, DWORD> parNom;
    // The ordinal table holds indexes into the function table, counted from 0, so Base has to be
    // added: index 0 becomes ordinal 2.
    for (DWORD i = 0; i < ex->NumberOfNames; ++i)
        parNom[reinterpret_cast<const char*>(base + noms[i])] = ordinaux[i] + ex->Base;
    EXPECT_EQ(parNom, (std::map<std::string, DWORD>{
                          {"RetourneProchainFrame", 2}, {"NombreAnimations", 3}, {"InitAnimation", 4}, {"TailleAnimation", 5}}));
    // Ordinal 1 lies below Base and must not resolve.
    EXPECT_EQ(GetProcAddress(hote.Module(), MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(hote.Module(), "RetourneProchainFrame")),
              reinterpret_cast<void*>(hote.RetourneProchainFrame));
}

TEST_F(Scene01, SizeAndCount)
{
    EXPECT_EQ(hote.NombreAnimations(), 1);
    // The width is in the low 32 bits and the height in the high 32 bits. The shift binds tighter
    // than the OR, and the cast to 64 bits has to come before it.
    const uint64_t attendu = 495u | uint64_t(150) << 32;
    EXPECT_EQ(hote.TailleAnimation(0), attendu);
    // The low 16 bits of 0x10000 are 0, so this asks for animation 0 again.
    EXPECT_EQ(hote.TailleAnimation(0x10000), attendu);
}

TEST_F(Scene01, FramesBeforeInitCarryAnEmptyPicture)
{
    // Step 1 of sequence 4 has a sound, so the test can show that sound, delay and step advance
    // work without InitAnimation and only the picture is missing.
    EtatAnimation e = Etat(4, 1);
    const FrameAnimation f = Frame(e);
    EXPECT_EQ(f.image.hDib, nullptr);
    EXPECT_EQ(f.image.largeur, 0);
    EXPECT_EQ(f.image.hauteur, 0);
    EXPECT_EQ(f.image.delai, 50);
    AttendreSon(f.son, 1);
    EXPECT_EQ(e.etape, 2);
}

TEST_F(Scene01, InitWithAnInvalidIndexChangesNothing)
{
    // Before any successful init the bitmap handle must stay null. The value -1 has the same low
    // 16 bits as 0xFFFF.
    for (int32_t index : {1, -1, 0xFFFF}) {
        EXPECT_EQ(hote.InitAnimation(0, index), 1);
        EtatAnimation e = Etat(0, 0);
        EXPECT_EQ(Frame(e).image.hDib, nullptr) << index;
    }
    Initialiser();
    EtatAnimation e = Etat(0, 0);
    // The idle sequence without a request leaves the state as it is, so e can be used again for
    // each frame below.
    const HGLOBAL avant = Frame(e).image.hDib;
    ASSERT_NE(avant, nullptr);
    // Once a scene is set up, a rejected index must keep its bitmap: the handle stays the same.
    for (int32_t index : {1, -1, 0xFFFF}) {
        hote.InitAnimation(0, index);
        EXPECT_EQ(Frame(e).image.hDib, avant) << index;
    }
    // Only the low 16 bits count: 0x10000 is index 0.
    hote.InitAnimation(0, 0x10000);
    AttendreImage(Frame(e), fond);
}

TEST_F(Scene01, EveryExportWithoutTheObject)
{
    Initialiser();
    // The entry point is called directly, so the object goes away while the module stays mapped
    // and its exports can still be called.
    ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_DETACH));
    EXPECT_TRUE(hote.AppelerEntree(DLL_PROCESS_DETACH));  // a second detach does nothing
    EXPECT_EQ(hote.NombreAnimations(), 0);
    EXPECT_EQ(hote.TailleAnimation(0), 0u);
    // The answer is 1 even with no object to initialise; the count of 0 above is what tells the
    // two cases apart.
    EXPECT_EQ(hote.InitAnimation(0, 0), 1);
    EtatAnimation e = Etat(2, 3, 4), avantEtat = e;
    FrameAnimation f, avantFrame;
    RemplirMotif(&f, sizeof f, 9);
    avantFrame = f;
    // The call still answers 1, but neither the state nor the frame may change by a single byte.
    EXPECT_EQ(hote.RetourneProchainFrame(&e, &f), 1);
    EXPECT_EQ(std::memcmp(&e, &avantEtat, sizeof e), 0);
    EXPECT_EQ(std::memcmp(&f, &avantFrame, sizeof f), 0);
    // Attaching again brings the object back, and the count returns to 1.
    ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_ATTACH));
    EXPECT_EQ(hote.NombreAnimations(), 1);
}

TEST(Plugins, ANullStateOrFrameRecordIsAnsweredAndLeftAlone)
{
    for (int n = 1; n <= 10; ++n) {
        const std::string nom = std::string("scene") + (n < 10 ? "0" : "") + std::to_string(n) + ".scn";
        SCOPED_TRACE(nom);
        CHoteAnimation hote;
        ASSERT_TRUE(hote.Charger(CheminProgramme(nom)));
        // Each module is tried first without and then with InitAnimation; the order matters
        // because the init is not undone between the two.
        for (bool initialise : {false, true}) {
            if (initialise)
                hote.InitAnimation(0, 0);
            // 6 goes one past the sequences 0 to 5 that BlocsDesFrames plays, so a number outside
            // that range is covered as well.
            for (int32_t sequence : {0, 1, 2, 3, 4, 5, 6}) {
                EtatAnimation e, avantEtat;
                RemplirMotif(&e, sizeof e, 0x33);
                e.sequence = sequence;
                e.etape = 1;
                e.sequenceDemandee = 2;
                avantEtat = e;
                FrameAnimation f, avantFrame;
                RemplirMotif(&f, sizeof f, 0x5A);
                avantFrame = f;
                // With one record missing, the other one must stay as it was: in particular, a
                // valid state must not advance when there is no frame to fill.
                EXPECT_EQ(hote.RetourneProchainFrame(&e, nullptr), 1);
                EXPECT_EQ(hote.RetourneProchainFrame(nullptr, &f), 1);
                EXPECT_EQ(hote.RetourneProchainFrame(nullptr, nullptr), 1);
                EXPECT_EQ(std::memcmp(&e, &avantEtat, sizeof e), 0) << "sequence " << sequence;
                EXPECT_EQ(std::memcmp(&f, &avantFrame, sizeof f), 0) << "sequence " << sequence;
            }
        }
        // The plug-in goes on as before.
        EtatAnimation e = {};
        // A valid call after the null ones must give a picture again.
        e.sequence = 2;
        FrameAnimation f = {};
        EXPECT_EQ(hote.RetourneProchainFrame(&e, &f), 1);
        EXPECT_NE(f.image.hDib, nullptr);
        EXPECT_EQ(f.image.largeur, 495);
    }
}

// Shows that the replaced import was really called; without it, the comparison of frames could
// pass with both runs on the same path.
int g_questionsProcesseur = 0;

BOOL WINAPI SansFonctionProcesseur(DWORD)
{
    ++g_questionsProcesseur;
    return FALSE;
}

// Every frame of sequences 0 to 5 of a freshly loaded plug-in, each as the whole block of the
// frame bitmap (padding included); with `sansSSE2`, the plug-in is told that the processor
// has no SSE2 (nor any other feature), so that its rows go by the plain loop.
std::vector<std::vector<uint8_t>> BlocsDesFrames(const std::string& nom, bool sansSSE2)
{
    // A failed load or import replacement gives an empty list, which the size checks of the
    // calling test turn into a failure.
    std::vector<std::vector<uint8_t>> blocs;
    CHoteAnimation hote;
    if (!hote.Charger(CheminProgramme(nom)))
        return blocs;
    // The import is replaced right after the load and before InitAnimation, so that each call made
    // below finds the replacement.
    if (sansSSE2 && hote.RemplacerImport("KERNEL32.dll", "IsProcessorFeaturePresent",
                                         reinterpret_cast<void*>(&SansFonctionProcesseur)) == nullptr)
        return blocs;
    hote.InitAnimation(0, 0);
    for (int32_t sequence = 0; sequence <= 5; ++sequence) {
        EtatAnimation e = {};
        e.sequence = sequence;
        // The limit keeps a sequence that never ends from hanging the test; the break below is the
        // normal way out.
        for (int n = 0; n < 500; ++n) {
            FrameAnimation f = {};
            hote.RetourneProchainFrame(&e, &f);
            // Frames share one bitmap that the next call draws over, so its bytes must be copied
            // out before going on.
            const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(f.image.hDib));
            // A missing picture discards the frames gathered so far, so that a partial list is not
            // taken for a full one.
            if (p == nullptr)
                return {};
            blocs.emplace_back(p, p + GlobalSize(f.image.hDib));
            GlobalUnlock(f.image.hDib);
            // With no request, a finished sequence goes back to 0, which ends the loop. The idle
            // sequence keeps its number, so the test on etape stops it after one frame. For
            // scene01 this gives 1 + 1 + 37 + 31 + 14 + 10 = 94 blocks.
            if (e.sequence != sequence || e.etape == 0)
                break;
        }
    }
    return blocs;
}

TEST(Plugins, WithoutSSE2EveryFrameIsTheSame)
{
    for (int n = 1; n <= 10; ++n) {
        const std::string nom = std::string("scene") + (n < 10 ? "0" : "") + std::to_string(n) + ".scn";
        SCOPED_TRACE(nom);
        const std::vector<std::vector<uint8_t>> avec = BlocsDesFrames(nom, false);
        // Reset between the two runs, so that only questions from the second one count.
        g_questionsProcesseur = 0;
        const std::vector<std::vector<uint8_t>> sans = BlocsDesFrames(nom, true);
        EXPECT_GT(g_questionsProcesseur, 20) << "the layers' rows went by the plain loop";
        // Two empty lists would be equal, so a minimum number of frames is required before the
        // comparison.
        ASSERT_GT(avec.size(), 30u);
        ASSERT_EQ(sans.size(), avec.size());
        for (size_t i = 0; i < avec.size(); ++i)
            ASSERT_TRUE(sans[i] == avec[i]) << "frame " << i;
    }
}

// What a plug-in holds: bytes on the process heap (its object and every global block: the
// background and the frame bitmap are 75,464 bytes each), and the palettes it made that GDI
// still knows, seen through its import of CreatePalette.
namespace vie {

// Handles are kept after the palettes are deleted. The tests here make at most 42 in a run, well
// within the 256 places.
HPALETTE g_palettes[256];
int g_nombrePalettes = 0;
// The address that the import held before it was replaced. Vie::Charger sets it, and
// CreerPaletteComptee needs it before the plug-in makes its first palette.
HPALETTE(WINAPI* g_creerPalette)(const LOGPALETTE*) = nullptr;

HPALETTE WINAPI CreerPaletteComptee(const LOGPALETTE* lp)
{
    // The real function still makes the palette, so the plug-in behaves as usual; only handles
    // that are not null are noted.
    HPALETTE p = g_creerPalette(lp);
    if (p != nullptr && g_nombrePalettes < 256)
        g_palettes[g_nombrePalettes++] = p;
    return p;
}

// GetObjectType answers 0 for a handle that GDI no longer knows, so deleted palettes drop out of
// the count without DeleteObject having to be watched.
int PalettesVivantes()
{
    int n = 0;
    for (int i = 0; i < g_nombrePalettes; ++i)
        if (GetObjectType(g_palettes[i]) == OBJ_PAL)
            ++n;
    return n;
}

// The header, 256 colours of 4 bytes and 150 rows of 495 pixels padded to 496 bytes: 40 + 1,024 +
// 74,400 = 75,464.
constexpr int64_t OctetsBitmap = 40 + 1024 + 496 * 150;
// Less than one leaked object a cycle over the cycles below, and far less than one block.
constexpr int64_t Tolerance = 1024;
// Repeating makes small leaks show: 52 bytes lost a cycle add up to 1,040 and exceed the
// tolerance.
constexpr int Cycles = 20;

// Unlike Scene01, it leaves the load to the tests, because they load and unload several times and
// take their measures in between.
class Vie : public ::testing::Test {
protected:
    // The count is a global and would carry over from the test before. Only this resets it: a
    // second Charger within a test goes on counting.
    void SetUp() override { g_nombrePalettes = 0; }

    void Charger()
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme("scene01.scn")));
        // The replacement belongs to the loaded module, so it has to be made again after each
        // load, and before InitAnimation for the palette to be counted.
        void* avant = hote.RemplacerImport("GDI32.dll", "CreatePalette", reinterpret_cast<void*>(&CreerPaletteComptee));
        ASSERT_NE(avant, nullptr);
        g_creerPalette = reinterpret_cast<HPALETTE(WINAPI*)(const LOGPALETTE*)>(avant);
    }

    // A whole sequence 2: every layer picture is loaded and freed again.
    void Jouer()
    {
        EtatAnimation e = {};
        e.sequence = 2;
        FrameAnimation f = {};
        // Sequence 2 has steps 0 to 36, so 37 calls play it once and leave the state idle.
        for (int i = 0; i < 37; ++i)
            hote.RetourneProchainFrame(&e, &f);
    }

    // Signed, because the tests subtract two readings and the difference can be negative.
    static int64_t Tas() { return int64_t(OctetsTasProcessus()); }

    CHoteAnimation hote;
};

TEST_F(Vie, ASecondInitReleasesTheFirstBackgroundPaletteAndBitmap)
{
    Charger();
    // Read after the load, so the difference below covers what the init and the frames add, not
    // the object itself.
    const int64_t avantInit = Tas();
    hote.InitAnimation(0, 0);
    Jouer();
    const int64_t apresInit = Tas();
    // A lower bound of 150,928 bytes. Without it the leak check further down could pass simply
    // because the heap measure misses these blocks.
    EXPECT_GE(apresInit - avantInit, 2 * OctetsBitmap) << "the measure sees the background and the bitmap";
    EXPECT_EQ(PalettesVivantes(), 1);
    for (int i = 0; i < Cycles; ++i) {
        hote.InitAnimation(0, 0);
        Jouer();
    }
    // Each cycle must free as much as it takes, so the heap ends close to where it stood after the
    // first one.
    EXPECT_LT(std::abs(Tas() - apresInit), Tolerance);
    // Each init makes one palette: 21 were made in all and one is still alive, which shows that
    // the 20 earlier ones were deleted.
    EXPECT_EQ(g_nombrePalettes, 1 + Cycles);
    EXPECT_EQ(PalettesVivantes(), 1);
}

TEST_F(Vie, ProcessDetachReleasesTheObject)
{
    Charger();
    hote.InitAnimation(0, 0);
    Jouer();
    const int64_t avantDetach = Tas();
    ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_DETACH));
    const int64_t apresDetach = Tas();
    // Strictly more than two bitmaps, since the object's own memory is freed along with them.
    EXPECT_GT(avantDetach - apresDetach, 2 * OctetsBitmap) << "the background, the bitmap and the object itself";
    EXPECT_EQ(PalettesVivantes(), 0);

    // Attach and detach alone, without the loader: the object's own bytes show.
    for (int i = 0; i < Cycles; ++i) {
        ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_ATTACH));
        hote.InitAnimation(0, 0);
        Jouer();
        ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_DETACH));
    }
    // The baseline was read while detached, and each cycle ends detached, so the two readings
    // compare the same situation.
    EXPECT_LT(std::abs(Tas() - apresDetach), Tolerance);
    EXPECT_EQ(g_nombrePalettes, 1 + Cycles);
    EXPECT_EQ(PalettesVivantes(), 0);
    // The cycles end detached; the object is brought back before the module is unloaded.
    ASSERT_TRUE(hote.AppelerEntree(DLL_PROCESS_ATTACH));
    hote.Decharger();

    // Whole loads and unloads through the loader.
    Charger();
    hote.InitAnimation(0, 0);
    Jouer();
    hote.Decharger();
    // The baseline is taken after one full round, so that memory taken once by the first load and
    // kept is not counted as a leak.
    const int64_t apresPremier = Tas();
    for (int i = 0; i < Cycles; ++i) {
        Charger();
        hote.InitAnimation(0, 0);
        Jouer();
        hote.Decharger();
    }
    EXPECT_LT(std::abs(Tas() - apresPremier), Tolerance);
    // The first part made 1 + 20 palettes, and so did the whole loads: 42 in all.
    EXPECT_EQ(g_nombrePalettes, 2 + 2 * Cycles);
    EXPECT_EQ(PalettesVivantes(), 0);
}

}

TEST_F(Scene01, IdleSequenceWithoutRequestStaysIdle)
{
    Initialiser();
    EtatAnimation e = Etat(0, 0);
    for (int i = 0; i < 3; ++i) {
        FrameAnimation attendu;
        // The same pattern as the default one in Frame, so equal bytes mean that the sound record
        // was not touched.
        RemplirMotif(&attendu, sizeof attendu, 0x5A);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        EXPECT_EQ(f.image.delai, 100);
        EXPECT_EQ(std::memcmp(&f.son, &attendu.son, sizeof f.son), 0) << "the idle sequence writes no sound";
        EXPECT_EQ(e.sequence, 0);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene01, IdleSequenceHandsOverToTheRequest)
{
    Initialiser();
    // The request takes effect one frame later: this call still shows the background and only
    // changes the state, and the next one plays step 0 of sequence 4.
    EtatAnimation e = Etat(0, 0, 4);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 4);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
    Frame(e);
    EXPECT_EQ(e.sequence, 4);
    EXPECT_EQ(e.etape, 1);
}

TEST_F(Scene01, StopSequenceDropsTheRequest)
{
    Initialiser();
    // The request for 3 must be lost: sequence 1 goes to 0, where the idle sequence would have
    // gone to the requested one.
    EtatAnimation e = Etat(1, 7, 3);
    FrameAnimation passe;
    RemplirMotif(&passe, sizeof passe, 0x5A);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(std::memcmp(&f.son, &passe.son, sizeof f.son), 0);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

TEST_F(Scene01, UnknownSequenceResetsAndKeepsTheHostsPicture)
{
    Initialiser();
    // One number just past the last sequence, a negative one and a large one.
    for (int32_t sequence : {6, -1, 1000}) {
        EtatAnimation e = Etat(sequence, 5, 3), avant = e;
        FrameAnimation passe;
        RemplirMotif(&passe, sizeof passe, 0x5A);
        FrameAnimation f = Frame(e);
        EXPECT_EQ(e.sequence, 0);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
        // Only the three sequence fields are reset; the host's reserved fields must keep their
        // pattern.
        EXPECT_EQ(e.reserveHote1, avant.reserveHote1);
        EXPECT_EQ(std::memcmp(e.reserveHote2, avant.reserveHote2, sizeof e.reserveHote2), 0);
        EXPECT_EQ(f.image.delai, 100);
        AttendreSansSon(f.son);
        // The delay is the one image field that is written. Putting the pattern back there lets
        // the whole record be compared at once.
        f.image.delai = passe.image.delai;
        EXPECT_EQ(std::memcmp(&f.image, &passe.image, sizeof f.image), 0) << sequence;
    }
}

TEST_F(Scene01, LastFramesOfSequencesTwoAndThreeStayAMinute)
{
    Initialiser();
    const struct { int sequence, etape, id2; } cas[] = {{2, 36, 115}, {3, 30, 112}};
    for (const auto& c : cas) {
        // These are the last steps of the two tables. The request for 5 is taken at once, although
        // the frame itself asks for a delay of 60,000.
        EtatAnimation e = Etat(c.sequence, c.etape, 5);
        const FrameAnimation f = Frame(e);
        EXPECT_EQ(f.image.delai, 60000);
        EXPECT_EQ(e.sequence, 5);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
        AttendreSansSon(f.son);
    }
}

TEST_F(Scene01, StepOutsideTheTable)
{
    Initialiser();
    // Past the end, the frame takes the delay of the last step and the sequence ends: 60,000 for
    // sequence 2. Below 0 it takes the ordinary delay and the step counts up, so -3 becomes -2.
    // The largest int checks that the step is reset and not incremented.
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {4, 500, 50, true}, {5, 500, 50, true}, {2, 500, 60000, true}, {3, 31, 60000, true},
        {2, -3, 35, false}, {3, -1, 50, false}, {4, 0x7FFFFFFF, 50, true},
    };
    for (const auto& c : cas) {
        EtatAnimation e = Etat(c.sequence, c.etape, 2);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        AttendreSansSon(f.son);
        EXPECT_EQ(f.image.delai, c.delai) << c.sequence << " " << c.etape;
        if (c.fin) {
            EXPECT_EQ(e.sequence, 2);
            EXPECT_EQ(e.etape, 0);
            EXPECT_EQ(e.sequenceDemandee, 0);
        } else {
            EXPECT_EQ(e.sequence, c.sequence);
            EXPECT_EQ(e.etape, c.etape + 1);
            EXPECT_EQ(e.sequenceDemandee, 2);
        }
    }
}

TEST_F(Scene01, TwoFramesShareOneBitmap)
{
    Initialiser();
    EtatAnimation e = Etat(4, 5);
    const FrameAnimation premier = Frame(e);
    // The pixels must be read before the second frame is asked for, since that call draws over the
    // same bitmap.
    const PixelsImage p1 = LirePixels(premier.image.hDib);
    e = Etat(0, 0);
    const FrameAnimation second = Frame(e);
    EXPECT_EQ(premier.image.hDib, second.image.hDib);
    EXPECT_FALSE(p1.pixels == fond.pixels);
    AttendreImage(second, fond);
}

TEST_F(Scene01, SecondInitMakesANewBackgroundAndBitmap)
{
    Initialiser();
    EtatAnimation e = Etat(4, 5);
    const HGLOBAL premier = Frame(e).image.hDib;
    const SIZE_T avant = GlobalSize(premier);
    // Fifty inits in a row must leave a bitmap of the same size that still draws correctly. The
    // handle's value is not compared.
    for (int i = 0; i < 50; ++i)
        Initialiser();
    e = Etat(4, 5);
    const FrameAnimation f = Frame(e);
    EXPECT_EQ(GlobalSize(f.image.hDib), avant);
    e = Etat(0, 0);
    AttendreImage(Frame(e), fond);
}

TEST_F(Scene01, EverySequencePlaysItsTable)
{
    Initialiser();
    for (int sequence = 2; sequence <= 5; ++sequence) {
        const std::vector<Attendu> table = TableAttendue(sequence);
        // One state record serves for the whole sequence, so the plug-in's own step counting is
        // under test along with the pictures.
        EtatAnimation e = Etat(sequence, 0, 0);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            const Attendu& a = table[etape];
            PixelsImage attendu = fond;
            // The two pictures never overlap: the left one ends at 40 + 200 = 240 at most, and the
            // right one starts at 285 or later. At 290 a picture 205 wide ends exactly at the
            // frame's right edge, 495.
            Coller(attendu, PixelsRessource(hote.Module(), a.id1), a.x1, 0);
            Coller(attendu, PixelsRessource(hote.Module(), a.id2), a.x2, 0);
            const FrameAnimation f = Frame(e);
            AttendreImage(f, attendu);
            EXPECT_EQ(f.image.delai, a.delai);
            if (a.son) {
                AttendreSon(f.son, a.son);
            } else {
                AttendreSansSon(f.son);
            }
        }
        EXPECT_EQ(e.sequence, 0) << "sequence " << sequence << " hands over to the idle sequence";
        EXPECT_EQ(e.etape, 0);
    }
}

TEST_F(Scene01, PicturesAreAllDifferent)
{
    // So that a picture found in a frame's pixels is the one the table names.
    std::vector<int> ids;
    // 120, the background, is the highest number in use; numbers without a resource are skipped.
    for (int id = 1; id <= 120; ++id)
        if (FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB"))
            ids.push_back(id);
    std::map<int, PixelsImage> images;
    for (int id : ids)
        images[id] = PixelsRessource(hote.Module(), id);
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j)
            if (images[ids[i]].largeur == images[ids[j]].largeur) {
                // Pictures of different widths cannot be mistaken for each other, so only pairs of
                // the same width are compared.
                EXPECT_FALSE(images[ids[i]].pixels == images[ids[j]].pixels) << ids[i] << " and " << ids[j];
            }
}

TEST_F(Scene01, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    std::map<int, int> largeurs;
    auto ajouter = [&largeurs](int de, int a, int l) {
        for (int i = de; i <= a; ++i)
            largeurs[i] = l;
    };
    ajouter(7, 7, 95);
    ajouter(1, 1, 100);
    ajouter(9, 9, 115);
    for (int id : {10, 11, 45}) ajouter(id, id, 135);
    for (int id : {8, 60, 61}) ajouter(id, id, 150);
    ajouter(66, 70, 150);
    ajouter(103, 112, 150);
    ajouter(12, 12, 155);
    ajouter(32, 32, 165);
    ajouter(33, 33, 185);
    for (int id : {2, 98}) ajouter(id, id, 190);
    for (int id : {6, 64, 65}) ajouter(id, id, 200);
    ajouter(71, 89, 205);
    ajouter(94, 97, 205);
    ajouter(99, 102, 205);
    ajouter(115, 115, 205);
    ajouter(120, 120, 495);
    // Guards the list itself: a range entered twice or left out would change the count.
    ASSERT_EQ(largeurs.size(), 61u);

    const std::set<int> ids = IdsRessources(hote.Module(), "DIB");
    std::set<int> attendus;
    for (const auto& [id, l] : largeurs)
        attendus.insert(id);
    // Comparing whole sets catches an extra picture as well as a missing one.
    EXPECT_EQ(ids, attendus);

    for (const auto& [id, largeur] : largeurs) {
        SCOPED_TRACE("DIB " + std::to_string(id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
        // The resource holds a complete bitmap file, so the info header comes after the 14 bytes
        // of the file header.
        const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
        EXPECT_EQ(fh->bfType, 0x4D42);
        EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
        // 14 + 40 + 1,024 bytes of headers and colours come before the pixels.
        EXPECT_EQ(fh->bfOffBits, 1078u);
        EXPECT_EQ(e->biSize, 40u);
        EXPECT_EQ(e->biWidth, largeur);
        EXPECT_EQ(e->biHeight, 150);
        EXPECT_EQ(e->biBitCount, 8);
        EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
        // Rows are padded to a multiple of 4 bytes: a width of 95 takes 96, so the file has 1,078
        // + 96 * 150 = 15,478 bytes.
        EXPECT_EQ(fh->bfSize, 1078u + DWORD((largeur + 3) & ~3) * 150);
        EXPECT_TRUE(PixelsRessource(hote.Module(), id).couleurs == fond.couleurs);
        EXPECT_EQ(LanguesRessource(hote.Module(), "DIB", id), std::set<int>{3084});
    }
}

TEST_F(Scene01, SoundsHaveTheirFormatsAndLengths)
{
    const struct { int id, canaux, bits; double secondes; } sons[] = {
        {1, 2, 8, 0.97}, {2, 1, 16, 0.13}, {5, 2, 8, 1.07}, {6, 2, 8, 0.57}, {7, 2, 8, 1.13}};
    const std::set<int> ids = IdsRessources(hote.Module(), "WAVE");
    // These are exactly the sounds that the steps in TableAttendue use.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 5, 6, 7}));
    for (const auto& s : sons) {
        SCOPED_TRACE("WAVE " + std::to_string(s.id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(s.id), "WAVE");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
        // The offsets hold for the plain layout only: 16 bytes of format at 20, the data tag at
        // 36, its size at 40 and the samples from 44. The check of the tag at 36 confirms it.
        const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
        EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(fmt->wf.nChannels, s.canaux);
        EXPECT_EQ(fmt->wf.nSamplesPerSec, 22050u);
        EXPECT_EQ(fmt->wBitsPerSample, s.bits);
        EXPECT_EQ(fmt->wf.nBlockAlign, s.canaux * s.bits / 8);
        ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
        const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
        // Not an equality, so bytes after the samples are allowed.
        EXPECT_LE(44 + donnees, SizeofResource(hote.Module(), r));
        // Bytes divided by the block size give the samples per channel: 0.97 s is about 21,390 of
        // them, or 42,780 bytes in blocks of 2. The tolerance of 0.005 s is about 110 samples.
        const double duree = double(donnees / fmt->wf.nBlockAlign) / 22050;
        EXPECT_NEAR(duree, s.secondes, 0.005);
        // Real sound, not silence: the samples move well away from the middle.
        int ecart = 0;
        // Moving on by whole blocks reads the first channel only.
        for (DWORD i = 0; i < donnees; i += fmt->wf.nBlockAlign) {
            // 8-bit samples are unsigned around 128 and 16-bit ones are signed around 0. Dividing
            // the latter by 256 brings both to the same scale, so one threshold serves for both.
            const int v = s.bits == 8 ? b[44 + i] - 128 : *reinterpret_cast<const int16_t*>(b + 44 + i) / 256;
            ecart = std::max(ecart, std::abs(v));
        }
        EXPECT_GT(ecart, 40);
    }
}

}
