// scene03.scn through the host: its step tables frame by frame (pictures of many sizes,
// each at its own place, and steps with no picture), steps outside the tables, and its
// resources.
#include "tests/animation/HoteAnimation.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int L = 495, H = 150;

struct Pas {
    int id, x, y, son, delai;  // id 0: no layer; son 0: the no-sound record
};

// One entry a step.
std::vector<Pas> Table(int sequence)
{
    std::vector<Pas> t;
    auto ajouter = [&t](int de, int a, Pas p, int avance = 0) {
        for (int i = de; i <= a; ++i)
            t.push_back({p.id + avance * (i - de), p.x, p.y, p.son, p.delai});
    };
    switch (sequence) {
    case 2:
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
        for (int i = 19; i <= 23; ++i)
            ajouter(i, i, {i % 2 ? 14 : 48, 0, 0, 0, 100});
        ajouter(24, 24, {48, 0, 0, 0, 60000});
        break;
    case 3: {
        ajouter(0, 0, {0, 0, 0, 0, 55});
        ajouter(1, 1, {15, 430, 40, 0, 55});
        ajouter(2, 2, {16, 355, 30, 0, 55});
        ajouter(3, 4, {1, 270, 35, 0, 55});
        ajouter(5, 9, {32, 270, 35, 0, 55}, 1);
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
    return t;
}

// The pixels of a "DIB" resource, read straight from its BMP file.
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

class Scene03 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme("scene03.scn")));
        fond = PixelsRessource(hote.Module(), 14);
        ASSERT_EQ(fond.largeur, L);
        ASSERT_EQ(hote.InitAnimation(0, 0), 1);
    }

    FrameAnimation Frame(EtatAnimation& etat)
    {
        FrameAnimation f;
        std::memset(&f, 0x5A, sizeof f);
        EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
        return f;
    }

    static EtatAnimation Etat(int sequence, int etape, int demandee)
    {
        EtatAnimation e;
        std::memset(&e, 0x33, sizeof e);
        e.sequence = sequence;
        e.etape = etape;
        e.sequenceDemandee = demandee;
        return e;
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

TEST_F(Scene03, EverySequencePlaysItsTableThenTheRequest)
{
    for (int sequence = 2; sequence <= 5; ++sequence) {
        const std::vector<Pas> table = Table(sequence);
        EtatAnimation e = Etat(sequence, 0, 3);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, 3);
            const Pas& a = table[etape];
            PixelsImage attendu = fond;
            if (a.id) {
                const PixelsImage calque = PixelsRessource(hote.Module(), a.id);
                ASSERT_GT(calque.largeur, 0);
                // Every layer lies wholly inside the frame.
                EXPECT_LE(a.x + calque.largeur, L);
                EXPECT_LE(a.y + calque.hauteur, H);
                Coller(attendu, calque, a.x, a.y);
            }
            const FrameAnimation f = Frame(e);
            AttendreImage(f, attendu);
            AttendreSon(f.son, a.son);
            EXPECT_EQ(f.image.delai, a.delai);
        }
        EXPECT_EQ(e.sequence, 3) << sequence;
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene03, PicturesThatMeetTheFramesEdges)
{
    // 15 at (430, 40) ends on the right edge, 28 at (0, 70) on the bottom edge.
    const PixelsImage droite = PixelsRessource(hote.Module(), 15), bas = PixelsRessource(hote.Module(), 28);
    EXPECT_EQ(430 + droite.largeur, L);
    EXPECT_EQ(70 + bas.hauteur, H);
    // The full-frame picture 48 differs from the background it alternates with.
    const PixelsImage plein = PixelsRessource(hote.Module(), 48);
    EXPECT_EQ(plein.largeur, L);
    EXPECT_EQ(plein.hauteur, H);
    EXPECT_FALSE(plein.pixels == fond.pixels);
}

TEST_F(Scene03, StepOutsideTheTable)
{
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 25, 60000, true}, {2, -1, 100, false}, {3, 31, 60000, true}, {3, 400, 60000, true},
        {3, -2, 55, false},   {4, 19, 50, true},   {4, -1, 50, false},   {5, 7, 100, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.sequence) + " " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, 4);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        AttendreSon(f.son, 0);
        EXPECT_EQ(f.image.delai, c.delai);
        EXPECT_EQ(e.sequence, c.fin ? 4 : c.sequence);
        EXPECT_EQ(e.etape, c.fin ? 0 : c.etape + 1);
        EXPECT_EQ(e.sequenceDemandee, c.fin ? 0 : 4);
    }
}

TEST_F(Scene03, StopAndIdleAreTheEnginesOwn)
{
    EtatAnimation e = Etat(1, 9, 2);
    FrameAnimation f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(f.image.delai, 100);
    EXPECT_EQ(e.sequence, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
    e = Etat(0, 0, 5);
    f = Frame(e);
    AttendreImage(f, fond);
    EXPECT_EQ(e.sequence, 5);
    EXPECT_EQ(e.etape, 0);
}

struct Taille {
    int largeur, hauteur;
    int x, y;  // where a step pastes it (-1: named by no step)
};

std::map<int, Taille> Tailles()
{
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
    ASSERT_EQ(tailles.size(), 34u);
    std::set<int> ids, attendus;
    EnumResourceNamesA(hote.Module(), "DIB", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    for (const auto& [id, t] : tailles)
        attendus.insert(id);
    EXPECT_EQ(ids, attendus);
    for (const auto& [id, taille] : tailles) {
        SCOPED_TRACE("DIB " + std::to_string(id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
        const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
        EXPECT_EQ(fh->bfType, 0x4D42);
        EXPECT_EQ(fh->bfOffBits, 1078u);
        EXPECT_EQ(e->biWidth, taille.largeur);
        EXPECT_EQ(e->biHeight, taille.hauteur);
        EXPECT_EQ(e->biBitCount, 8);
        EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
        EXPECT_EQ(fh->bfSize, 1078u + DWORD((taille.largeur + 3) & ~3) * DWORD(taille.hauteur));
        EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
        EXPECT_TRUE(PixelsRessource(hote.Module(), id).couleurs == fond.couleurs);
        std::set<int> langues;
        EnumResourceLanguagesA(hote.Module(), "DIB", MAKEINTRESOURCEA(id), AjouterLangue,
                               reinterpret_cast<LONG_PTR>(&langues));
        EXPECT_EQ(langues, std::set<int>{3084});
    }
}

TEST_F(Scene03, PicturesAreDistinctAndCarryTheirBackdrop)
{
    std::map<int, PixelsImage> images;
    for (const auto& [id, t] : Tailles())
        if (t.x >= 0 && id != 14)
            images[id] = PixelsRessource(hote.Module(), id);
    for (auto i = images.begin(); i != images.end(); ++i) {
        for (auto j = std::next(i); j != images.end(); ++j)
            if (i->second.largeur == j->second.largeur && i->second.hauteur == j->second.hauteur) {
                EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
            }
        // Pasted where the steps put it, the picture's border continues the background
        // (where the frame's own edge does not cut the figure), and it shows something of its own.
        const Taille t = Tailles()[i->first];
        const PixelsImage& p = i->second;
        int bord = 0, pourtour = 0, differents = 0;
        for (int y = 0; y < p.hauteur; ++y)
            for (int x = 0; x < p.largeur; ++x) {
                const bool egal = p.at(x, y) == fond.at(t.x + x, t.y + y);
                differents += !egal;
                const int fx = t.x + x, fy = t.y + y;
                const bool bordFrame = fx == 0 || fy == 0 || fx == L - 1 || fy == H - 1;
                if ((x == 0 || y == 0 || x == p.largeur - 1 || y == p.hauteur - 1) && !bordFrame) {
                    ++pourtour;
                    bord += egal;
                }
            }
        EXPECT_GE(bord * 10, pourtour * 9) << i->first;
        EXPECT_GT(differents, 600) << i->first;
    }
}

TEST_F(Scene03, SoundsHaveTheirFormatsAndLengths)
{
    const struct { int id; double secondes; } sons[] = {{1, 0.13}, {2, 1.13}, {3, 1.57}, {4, 0.80}, {5, 0.80}, {6, 2.20}};
    std::set<int> ids;
    EnumResourceNamesA(hote.Module(), "WAVE", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (const auto& s : sons) {
        SCOPED_TRACE("WAVE " + std::to_string(s.id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(s.id), "WAVE");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
        const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
        EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(fmt->wf.nChannels, 2);
        EXPECT_EQ(fmt->wf.nSamplesPerSec, 22050u);
        EXPECT_EQ(fmt->wBitsPerSample, 8);
        EXPECT_EQ(fmt->wf.nBlockAlign, 2);
        ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
        const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
        EXPECT_LE(44 + donnees, SizeofResource(hote.Module(), r));
        EXPECT_NEAR(double(donnees / fmt->wf.nBlockAlign) / 22050, s.secondes, 0.005);
        int ecart = 0;
        for (DWORD i = 0; i < donnees; ++i)
            ecart = std::max(ecart, std::abs(b[44 + i] - 128));
        EXPECT_GT(ecart, 40);
    }
}

}
