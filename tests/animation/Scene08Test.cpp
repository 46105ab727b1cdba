// scene08.scn through the host: its step tables, its stop sequence that leaves the step
// at 1, and its pictures and sounds.
#include "tests/animation/HoteAnimation.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int L = 495, H = 150;

struct Pas {
    int id, x, son, delai;  // son 0: the no-sound record
};

// Every step of sequences 2 to 5, in order.
std::vector<Pas> TableAttendue(int sequence)
{
    switch (sequence) {
    case 2: {
        std::vector<Pas> t{{1, 175, 0, 50}, {29, 175, 0, 50}, {30, 175, 3, 50}};
        for (int id = 31; id <= 36; ++id)
            t.push_back({id, 175, 0, 50});
        t.insert(t.end(), {{37, 175, 0, 50}, {38, 175, 0, 50}, {37, 175, 0, 60000}});
        return t;
    }
    case 3: {
        std::vector<Pas> t{{1, 175, 2, 50}, {21, 175, 0, 50}, {23, 175, 0, 50}, {22, 175, 0, 50},
                           {25, 160, 0, 50}, {26, 160, 0, 50}, {25, 160, 0, 50}};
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

// Every picture: its size and the one place where the tables paste it (x < 0: the background).
struct Image {
    int id, largeur, hauteur, x;
};
const Image k_images[] = {
    {1, 187, 145, 175},  {2, 187, 145, 175},  {10, 187, 145, 175}, {11, 187, 145, 175}, {13, 187, 145, 175},
    {14, 187, 145, 175}, {19, 190, 145, 175}, {21, 190, 145, 175}, {22, 190, 145, 175}, {23, 190, 145, 175},
    {29, 190, 145, 175}, {30, 190, 145, 175}, {31, 190, 145, 175}, {32, 190, 145, 175}, {33, 190, 145, 175},
    {34, 190, 145, 175}, {35, 190, 145, 175}, {36, 190, 145, 175}, {3, 197, 145, 165},  {25, 205, 145, 160},
    {26, 205, 145, 160}, {27, 205, 145, 160}, {28, 205, 145, 160}, {15, 230, 145, 175}, {16, 245, 145, 175},
    {17, 245, 145, 175}, {18, 245, 150, 175}, {37, 250, 145, 175}, {38, 255, 145, 175}, {4, 262, 145, 100},
    {6, 262, 145, 100},  {8, 262, 145, 100},  {9, 262, 145, 100},  {50, 495, 150, -1},
};

// A "DIB" resource read straight from its BMP file, top row first.
PixelsImage PixelsRessource(HMODULE module, int id)
{
    PixelsImage p;
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), "DIB");
    if (!r)
        return p;
    const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    p.largeur = e->biWidth;
    p.hauteur = e->biHeight;
    p.couleurs.assign(b + 54, b + 54 + 1024);
    const int pas = (p.largeur + 3) & ~3;
    p.pixels.resize(size_t(p.largeur) * p.hauteur);
    for (int y = 0; y < p.hauteur; ++y)
        std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1078 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    return p;
}

void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0)
{
    for (int y = 0; y < image.hauteur && y0 + y < frame.hauteur; ++y)
        for (int x = 0; x < image.largeur && x0 + x < frame.largeur; ++x)
            frame.pixels[size_t(y0 + y) * frame.largeur + x0 + x] = image.at(x, y);
}

void RemplirMotif(void* p, size_t n, uint8_t graine)
{
    uint8_t* o = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        o[i] = uint8_t(graine + i * 7);
}

BOOL CALLBACK AjouterId(HMODULE, LPCSTR, LPSTR nom, LONG_PTR liste)
{
    if (IS_INTRESOURCE(nom))
        reinterpret_cast<std::set<int>*>(liste)->insert(int(reinterpret_cast<uintptr_t>(nom)));
    return TRUE;
}

BOOL CALLBACK AjouterLangue(HMODULE, LPCSTR, LPCSTR, WORD langue, LONG_PTR liste)
{
    reinterpret_cast<std::set<int>*>(liste)->insert(langue);
    return TRUE;
}

class Scene08 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme("scene08.scn")));
        fond = PixelsRessource(hote.Module(), 50);
        ASSERT_EQ(fond.largeur, L);
        ASSERT_EQ(fond.hauteur, H);
        ASSERT_EQ(hote.InitAnimation(0, 0), 1);
    }

    FrameAnimation Frame(EtatAnimation& etat)
    {
        FrameAnimation f;
        RemplirMotif(&f, sizeof f, 0x5A);
        EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
        return f;
    }

    static EtatAnimation Etat(int sequence, int etape, int demandee = 0)
    {
        EtatAnimation e;
        RemplirMotif(&e, sizeof e, 0x33);
        e.sequence = sequence;
        e.etape = etape;
        e.sequenceDemandee = demandee;
        return e;
    }

    static bool SonPasse(const SonAnimation& s)
    {
        FrameAnimation passe;
        RemplirMotif(&passe, sizeof passe, 0x5A);
        return std::memcmp(&s, &passe.son, sizeof s) == 0;
    }

    void AttendreSon(const SonAnimation& s, int id)
    {
        if (id == 0) {
            EXPECT_EQ(s.typeSon, SonAucun);
            EXPECT_EQ(s.idRessource, 0);
            EXPECT_EQ(s.hModule, nullptr);
        } else {
            EXPECT_EQ(s.typeSon, SonRessourceWAVE);
            EXPECT_EQ(s.idRessource, id);
            EXPECT_EQ(s.hModule, hote.Module());
        }
        EXPECT_EQ(s.nomSon[0], '\0');
    }

    void AttendreImage(const FrameAnimation& f, const PixelsImage& attendu)
    {
        EXPECT_EQ(f.image.largeur, L);
        EXPECT_EQ(f.image.hauteur, H);
        const PixelsImage p = LirePixels(f.image.hDib);
        ASSERT_EQ(p.largeur, L);
        ASSERT_EQ(p.hauteur, H);
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        EXPECT_TRUE(p.pixels == attendu.pixels);
    }

    CHoteAnimation hote;
    PixelsImage fond;
};

TEST_F(Scene08, EverySequencePlaysItsTableAndHandsOver)
{
    for (int sequence = 2; sequence <= 5; ++sequence) {
        const std::vector<Pas> table = TableAttendue(sequence);
        const int demandee = sequence == 5 ? 2 : sequence + 1;
        EtatAnimation e = Etat(sequence, 0, demandee);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, demandee);
            const Pas& p = table[etape];
            PixelsImage attendu = fond;
            Coller(attendu, PixelsRessource(hote.Module(), p.id), p.x, 0);
            const FrameAnimation f = Frame(e);
            AttendreImage(f, attendu);
            EXPECT_EQ(f.image.delai, p.delai);
            AttendreSon(f.son, p.son);
        }
        EXPECT_EQ(e.sequence, demandee) << "sequence " << sequence;
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene08, StopSequenceLeavesTheStepAtOne)
{
    EtatAnimation e = Etat(1, 9, 3);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_TRUE(SonPasse(f.son)) << "the stop sequence writes no sound";
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 1);
    EXPECT_EQ(e.sequenceDemandee, 0) << "the request is dropped";

    // The idle sequence does not read the step and puts it back to 0.
    const FrameAnimation repos = Frame(e);
    AttendreImage(repos, fond);
    EXPECT_EQ(repos.image.delai, 100);
    EXPECT_TRUE(SonPasse(repos.son));
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

TEST_F(Scene08, HostSwitchingRightAfterTheStopStartsAtStepOne)
{
    EtatAnimation e = Etat(1, 0);
    Frame(e);
    ASSERT_EQ(e.etape, 1);
    e.sequence = 4;
    const FrameAnimation f = Frame(e);
    PixelsImage attendu = fond;
    Coller(attendu, PixelsRessource(hote.Module(), 11), 175, 0);
    AttendreImage(f, attendu);
    AttendreSon(f.son, 1);
    EXPECT_EQ(e.sequence, 4);
    EXPECT_EQ(e.etape, 2);
}

TEST_F(Scene08, StepOutsideTheTable)
{
    const struct {
        int sequence, etape, delai;
        bool fin;
    } cas[] = {
        {2, 12, 60000, true}, {3, 15, 60000, true}, {3, 500, 60000, true}, {4, 10, 50, true},
        {5, 14, 50, true},    {5, 0x7FFFFFFF, 50, true}, {2, -1, 50, false}, {4, -7, 50, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("sequence " + std::to_string(c.sequence) + " step " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, 5);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        AttendreSon(f.son, 0);
        EXPECT_EQ(f.image.delai, c.delai);
        if (c.fin) {
            EXPECT_EQ(e.sequence, 5);
            EXPECT_EQ(e.etape, 0);
            EXPECT_EQ(e.sequenceDemandee, 0);
        } else {
            EXPECT_EQ(e.sequence, c.sequence);
            EXPECT_EQ(e.etape, c.etape + 1);
            EXPECT_EQ(e.sequenceDemandee, 5);
        }
    }
}

TEST_F(Scene08, PicturesHaveTheirSizesFormatAndLanguage)
{
    std::set<int> ids, attendus;
    EnumResourceNamesA(hote.Module(), "DIB", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    for (const Image& i : k_images)
        attendus.insert(i.id);
    ASSERT_EQ(attendus.size(), 34u);
    EXPECT_EQ(ids, attendus);

    for (const Image& i : k_images) {
        SCOPED_TRACE("DIB " + std::to_string(i.id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(i.id), "DIB");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
        const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
        EXPECT_EQ(fh->bfType, 0x4D42);
        EXPECT_EQ(fh->bfOffBits, 1078u);
        EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
        EXPECT_EQ(fh->bfSize, 1078u + DWORD((i.largeur + 3) & ~3) * DWORD(i.hauteur));
        EXPECT_EQ(e->biSize, 40u);
        EXPECT_EQ(e->biWidth, i.largeur);
        EXPECT_EQ(e->biHeight, i.hauteur);
        EXPECT_EQ(e->biBitCount, 8);
        EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
        EXPECT_TRUE(PixelsRessource(hote.Module(), i.id).couleurs == fond.couleurs);
        std::set<int> langues;
        EnumResourceLanguagesA(hote.Module(), "DIB", MAKEINTRESOURCEA(i.id), AjouterLangue,
                               reinterpret_cast<LONG_PTR>(&langues));
        EXPECT_EQ(langues, std::set<int>{3084});
    }
}

TEST_F(Scene08, PicturesShowAFigureAndJoinTheBackgroundSeamlessly)
{
    std::map<int, PixelsImage> images;
    for (const Image& i : k_images) {
        if (i.x < 0)
            continue;
        SCOPED_TRACE("DIB " + std::to_string(i.id));
        const PixelsImage p = PixelsRessource(hote.Module(), i.id);
        ASSERT_EQ(p.largeur, i.largeur);
        // Its edge columns and top row are the background at the place where it is pasted.
        int differents = 0;
        for (int y = 0; y < p.hauteur; ++y) {
            EXPECT_EQ(p.at(0, y), fond.at(i.x, y)) << "left edge, row " << y;
            EXPECT_EQ(p.at(p.largeur - 1, y), fond.at(i.x + p.largeur - 1, y)) << "right edge, row " << y;
            for (int x = 0; x < p.largeur; ++x)
                differents += p.at(x, y) != fond.at(i.x + x, y);
        }
        for (int x = 0; x < p.largeur; ++x)
            EXPECT_EQ(p.at(x, 0), fond.at(i.x + x, 0)) << "top row, column " << x;
        EXPECT_GT(differents, 4000) << "the picture shows something over its backdrop";
        images[i.id] = p;
    }
    // No two pictures of one size are alike, so that a frame tells which one it shows.
    for (auto a = images.begin(); a != images.end(); ++a)
        for (auto b = std::next(a); b != images.end(); ++b)
            if (a->second.largeur == b->second.largeur && a->second.hauteur == b->second.hauteur)
                EXPECT_FALSE(a->second.pixels == b->second.pixels) << a->first << " and " << b->first;
}

TEST_F(Scene08, SoundsHaveTheirFormatsAndLengths)
{
    const struct {
        int id, canaux;
        double secondes;
    } sons[] = {{1, 1, 2.00}, {2, 2, 1.13}, {3, 2, 2.33}};
    std::set<int> ids;
    EnumResourceNamesA(hote.Module(), "WAVE", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
    for (const auto& s : sons) {
        SCOPED_TRACE("WAVE " + std::to_string(s.id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(s.id), "WAVE");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
        const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
        EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(fmt->wf.nChannels, s.canaux);
        EXPECT_EQ(fmt->wf.nSamplesPerSec, 22050u);
        EXPECT_EQ(fmt->wBitsPerSample, 8);
        EXPECT_EQ(fmt->wf.nBlockAlign, s.canaux);
        EXPECT_EQ(fmt->wf.nAvgBytesPerSec, 22050u * s.canaux);
        ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
        const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
        EXPECT_LE(44 + donnees, SizeofResource(hote.Module(), r));
        EXPECT_NEAR(double(donnees / fmt->wf.nBlockAlign) / 22050, s.secondes, 0.005);
        // Real sound on every channel, not silence.
        for (int canal = 0; canal < s.canaux; ++canal) {
            int ecart = 0;
            for (DWORD i = DWORD(canal); i < donnees; i += fmt->wf.nBlockAlign)
                ecart = std::max(ecart, std::abs(b[44 + i] - 128));
            EXPECT_GT(ecart, 40) << "channel " << canal;
        }
        std::set<int> langues;
        EnumResourceLanguagesA(hote.Module(), "WAVE", MAKEINTRESOURCEA(s.id), AjouterLangue,
                               reinterpret_cast<LONG_PTR>(&langues));
        EXPECT_EQ(langues, std::set<int>{3084});
    }
}

}
