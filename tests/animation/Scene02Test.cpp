// scene02.scn through the host: its step tables frame by frame, the sounds it names but
// does not hold, steps outside the tables, and its resources.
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
    int id, son, delai;  // layer at (30, 0); son 0: the no-sound record
};

// One entry a step.
std::vector<Pas> Table(int sequence)
{
    std::vector<Pas> t;
    auto ajouter = [&t](int de, int a, int id, int son, int delai, int avance = 0) {
        for (int i = de; i <= a; ++i)
            t.push_back({id + avance * (i - de), son, delai});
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
        for (int i = 21; i <= 25; ++i)
            ajouter(i, i, i % 2 ? 13 : 14, 0, 1);
        ajouter(26, 26, 12, 0, 1);
        for (int i = 27; i <= 44; ++i)
            ajouter(i, i, 27 + (i - 27) / 2 % 3, 0, 1);
        ajouter(45, 45, 30, 0, 1);
        ajouter(46, 48, 19, 0, 1);
        ajouter(49, 51, 31, 0, 1);
        ajouter(52, 54, 32, 0, 1, 1);
        ajouter(55, 55, 34, 1, 1);
        ajouter(56, 56, 35, 0, 1);
        ajouter(57, 58, 36, 0, 1);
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

class Scene02 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme("scene02.scn")));
        fond = PixelsRessource(hote.Module(), 50);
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

TEST_F(Scene02, EverySequencePlaysItsTableThenTheRequest)
{
    for (int sequence = 2; sequence <= 5; ++sequence) {
        const std::vector<Pas> table = Table(sequence);
        EtatAnimation e = Etat(sequence, 0, 4);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, 4);
            const PixelsImage calque = PixelsRessource(hote.Module(), table[etape].id);
            ASSERT_GT(calque.largeur, 0);
            PixelsImage attendu = fond;
            Coller(attendu, calque, 30, 0);
            const FrameAnimation f = Frame(e);
            AttendreImage(f, attendu);
            AttendreSon(f.son, table[etape].son);
            EXPECT_EQ(f.image.delai, table[etape].delai);
        }
        EXPECT_EQ(e.sequence, 4) << sequence;
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }
}

TEST_F(Scene02, SoundsNamedButNotHeld)
{
    for (int id : {9, 11})
        EXPECT_EQ(FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "WAVE"), nullptr) << id;
    const struct { int etape, son; } cas[] = {{2, 9}, {17, 9}, {24, 11}, {3, 0}};
    for (const auto& c : cas) {
        EtatAnimation e = Etat(3, c.etape, 0);
        AttendreSon(Frame(e).son, c.son);
        EXPECT_EQ(e.etape, c.etape + 1);
    }
}

TEST_F(Scene02, StepOutsideTheTable)
{
    const struct { int sequence, etape, delai; bool fin; } cas[] = {
        {2, 60, 60000, true}, {2, 500, 60000, true}, {2, -1, 1, false}, {3, 52, 60000, true},
        {3, -5, 50, false},   {4, 19, 50, true},     {5, 500, 50, true}, {5, -1, 50, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.sequence) + " " + std::to_string(c.etape));
        EtatAnimation e = Etat(c.sequence, c.etape, 3);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, fond);
        AttendreSon(f.son, 0);
        EXPECT_EQ(f.image.delai, c.delai);
        EXPECT_EQ(e.sequence, c.fin ? 3 : c.sequence);
        EXPECT_EQ(e.etape, c.fin ? 0 : c.etape + 1);
        EXPECT_EQ(e.sequenceDemandee, c.fin ? 0 : 3);
    }
}

TEST_F(Scene02, StopAndIdleAreTheEnginesOwn)
{
    EtatAnimation e = Etat(1, 4, 2);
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

std::map<int, int> Largeurs()
{
    std::map<int, int> l;
    for (int id : {3, 4, 5, 7, 21, 22, 25, 26, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44})
        l[id] = 260;
    for (int id : {2, 6, 8, 9, 17, 18, 19, 20, 27, 28, 29})
        l[id] = 270;
    l[10] = 280;
    l[11] = 350;
    l[12] = 410;
    l[13] = l[14] = 465;
    l[50] = 495;
    return l;
}

TEST_F(Scene02, PicturesHaveTheirSizesAndTheBackgroundsColours)
{
    const std::map<int, int> largeurs = Largeurs();
    ASSERT_EQ(largeurs.size(), 39u);
    std::set<int> ids, attendus;
    EnumResourceNamesA(hote.Module(), "DIB", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    for (const auto& [id, l] : largeurs)
        attendus.insert(id);
    EXPECT_EQ(ids, attendus);
    for (const auto& [id, largeur] : largeurs) {
        SCOPED_TRACE("DIB " + std::to_string(id));
        HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB");
        ASSERT_NE(r, nullptr);
        const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
        const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
        const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
        EXPECT_EQ(fh->bfType, 0x4D42);
        EXPECT_EQ(fh->bfOffBits, 1078u);
        EXPECT_EQ(e->biWidth, largeur);
        EXPECT_EQ(e->biHeight, 150);
        EXPECT_EQ(e->biBitCount, 8);
        EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
        EXPECT_EQ(fh->bfSize, 1078u + DWORD((largeur + 3) & ~3) * 150);
        EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
        const PixelsImage p = PixelsRessource(hote.Module(), id);
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        std::set<int> langues;
        EnumResourceLanguagesA(hote.Module(), "DIB", MAKEINTRESOURCEA(id), AjouterLangue,
                               reinterpret_cast<LONG_PTR>(&langues));
        EXPECT_EQ(langues, std::set<int>{3084});
    }
}

TEST_F(Scene02, PicturesAreDistinctAndCarryTheirBackdrop)
{
    const std::map<int, int> largeurs = Largeurs();
    std::map<int, PixelsImage> images;
    for (const auto& [id, l] : largeurs)
        if (id != 50)
            images[id] = PixelsRessource(hote.Module(), id);
    for (auto i = images.begin(); i != images.end(); ++i) {
        for (auto j = std::next(i); j != images.end(); ++j)
            if (i->second.largeur == j->second.largeur) {
                EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
            }
        // Pasted at (30, 0), the picture's edges continue the background, and it is not blank.
        const PixelsImage& p = i->second;
        int bord = 0, differents = 0;
        for (int y = 0; y < H; ++y) {
            bord += p.at(p.largeur - 1, y) == fond.at(30 + p.largeur - 1, y);
            for (int x = 0; x < p.largeur; ++x)
                differents += p.at(x, y) != fond.at(30 + x, y);
        }
        EXPECT_GE(bord, H * 9 / 10) << i->first;
        EXPECT_GT(differents, 2000) << i->first;
    }
}

TEST_F(Scene02, SoundsHaveTheirFormatsAndLengths)
{
    const struct { int id, canaux; double secondes; } sons[] = {{1, 1, 1.27}, {2, 2, 2.77}, {3, 1, 9.50}, {4, 2, 0.72}};
    std::set<int> ids;
    EnumResourceNamesA(hote.Module(), "WAVE", AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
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
