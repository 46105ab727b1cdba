// What the scene tests share: a plug-in loaded through the host, expected frames composed
// from the plug-in's own pictures, and checks of the frame record's picture and sound.
#pragma once

#include "tests/animation/HoteAnimation.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace outils_scene {

constexpr int L = 495, H = 150;

// The sound part a step gives: a "WAVE" id, none, or the host's record left as it was.
constexpr int SonAucunAttendu = 0;
// Resource ids lie between 1 and 65535, so neither 0 nor -1 can be mistaken for a "WAVE" id and
// one int can carry all three cases.
constexpr int SonNonEcrit = -1;

struct CalqueAttendu {
    int id, x, y;
};

// The layers are painted in vector order over the background, so a later one covers an earlier one
// where they overlap. The delay is compared exactly with the one in the frame record.
struct EtapeAttendue {
    std::vector<CalqueAttendu> calques;
    int son;
    int delai;
};

// The pixels of a "DIB" resource of the module, read straight from its BMP file.
inline PixelsImage PixelsRessource(HMODULE module, int id)
{
    // A missing resource gives back the image as it was built, with no pixels read; Composer's
    // check for a width above zero is there to report it.
    PixelsImage p;
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), "DIB");
    if (!r)
        return p;
    const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
    // The file header takes 14 bytes and the info header 40, so the colours start at 54. 256
    // colours of 4 bytes end at 1078, where the pixels start. These offsets are fixed here;
    // AttendreImages checks that the files keep to them.
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    p.largeur = e->biWidth;
    p.hauteur = e->biHeight;
    p.couleurs.assign(b + 54, b + 54 + 1024);
    // BMP rows are padded to a multiple of 4 bytes: 495 pixels take 496 bytes in the file.
    const int pas = (p.largeur + 3) & ~3;
    p.pixels.resize(size_t(p.largeur) * p.hauteur);
    // The file holds the bottom row first. For a height of 150, row 0 of the image comes from file
    // row 149; only the width is copied, so the padding is dropped.
    for (int y = 0; y < p.hauteur; ++y)
        std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1078 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    return p;
}

// Copies palette indices as they are, with no transparent value, so both images must share one
// palette. Only the right and bottom edges are clipped: x0 and y0 must not be negative.
inline void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0)
{
    for (int y = 0; y < image.hauteur && y0 + y < frame.hauteur; ++y)
        for (int x = 0; x < image.largeur && x0 + x < frame.largeur; ++x)
            frame.pixels[size_t(y0 + y) * frame.largeur + x0 + x] = image.at(x, y);
}

// Byte i becomes graine + 7 * i modulo 256, so 0x5A gives 0x5A, 0x61, 0x68 and so on. As 7 is odd,
// the values repeat only after 256 bytes. The same seed and size give the same bytes again, which
// AttendreSon relies on.
inline void RemplirMotif(void* p, size_t n, uint8_t graine)
{
    uint8_t* o = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        o[i] = uint8_t(graine + i * 7);
}

// A resource name is either a small integer or a pointer to text. Text names are skipped, so a set
// of ids says nothing about them. Returning TRUE keeps the enumeration going.
inline BOOL CALLBACK AjouterId(HMODULE, LPCSTR, LPSTR nom, LONG_PTR liste)
{
    if (IS_INTRESOURCE(nom))
        reinterpret_cast<std::set<int>*>(liste)->insert(int(reinterpret_cast<uintptr_t>(nom)));
    return TRUE;
}

// The whole language word is stored, primary language and sublanguage together, so an expected
// value must hold both.
inline BOOL CALLBACK AjouterLangue(HMODULE, LPCSTR, LPCSTR, WORD langue, LONG_PTR liste)
{
    reinterpret_cast<std::set<int>*>(liste)->insert(langue);
    return TRUE;
}

// The callbacks run before EnumResourceNamesA returns, so passing the address of a local set is
// sound. A type the module does not have leaves the set empty.
inline std::set<int> IdsRessources(HMODULE module, const char* type)
{
    std::set<int> ids;
    EnumResourceNamesA(module, type, AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

inline std::set<int> LanguesRessource(HMODULE module, const char* type, int id)
{
    std::set<int> langues;
    EnumResourceLanguagesA(module, type, MAKEINTRESOURCEA(id), AjouterLangue, reinterpret_cast<LONG_PTR>(&langues));
    return langues;
}

// A plug-in loaded through the host, with its background read from its resources.
class SceneTest : public ::testing::Test {
protected:
    // Only the pointer to the name is kept, so the text must outlive the fixture; a string literal
    // does.
    SceneTest(const char* plugin, int idFond) : m_plugin(plugin), m_idFond(idFond) {}

    void SetUp() override { Charger(); }

    // The module has to be loaded before its background can be read, and Composer and the image
    // checks need that background. A failed ASSERT leaves the remaining steps undone.
    void Charger()
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme(m_plugin)));
        fond = PixelsRessource(hote.Module(), m_idFond);
        ASSERT_EQ(fond.largeur, L);
        ASSERT_EQ(fond.hauteur, H);
        ASSERT_EQ(hote.InitAnimation(0, 0), 1);
    }

    // One frame, from a frame record filled with a pattern (its sound part included).
    FrameAnimation Frame(EtatAnimation& etat, uint8_t motif = 0x5A)
    {
        // Bytes the plug-in does not write keep the pattern, so a check can tell "left alone" from
        // "set to zero". The state is passed by reference and moves on with each call.
        FrameAnimation f;
        RemplirMotif(&f, sizeof f, motif);
        EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
        return f;
    }

    // The pattern goes in first and the three fields after it, so whatever else the record holds
    // is not zero when the plug-in sees it.
    static EtatAnimation Etat(int sequence, int etape, int demandee = 0)
    {
        EtatAnimation e;
        RemplirMotif(&e, sizeof e, 0x33);
        e.sequence = sequence;
        e.etape = etape;
        e.sequenceDemandee = demandee;
        return e;
    }

    // Starts from a copy of the background. The limits are checked because Coller would silently
    // cut a layer that sticks out: one 100 wide at x = 400 ends at 500, past 495, and is reported.
    PixelsImage Composer(const std::vector<CalqueAttendu>& calques)
    {
        PixelsImage p = fond;
        for (const CalqueAttendu& c : calques) {
            const PixelsImage image = PixelsRessource(hote.Module(), c.id);
            EXPECT_GT(image.largeur, 0) << "DIB " << c.id;
            EXPECT_LE(c.x + image.largeur, L) << "DIB " << c.id;
            EXPECT_LE(c.y + image.hauteur, H) << "DIB " << c.id;
            Coller(p, image, c.x, c.y);
        }
        return p;
    }

    // The frame bitmap as the host receives it: 495 x 150, 8 bits, the background's colours.
    void AttendreImage(const FrameAnimation& f, const PixelsImage& attendu)
    {
        EXPECT_EQ(f.image.largeur, L);
        EXPECT_EQ(f.image.hauteur, H);
        // The size fields of the record and the bitmap behind the handle are checked separately,
        // as one could be right and the other wrong.
        const PixelsImage p = LirePixels(f.image.hDib);
        ASSERT_EQ(p.largeur, L);
        ASSERT_EQ(p.hauteur, H);
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        EXPECT_TRUE(p.pixels == attendu.pixels);
    }

    void AttendreSon(const FrameAnimation& f, int son, uint8_t motif = 0x5A)
    {
        // The pattern depends on the offset within the record, so a whole record is refilled and
        // only its sound part compared. The seed must be the one given to Frame.
        if (son == SonNonEcrit) {
            FrameAnimation passe;
            RemplirMotif(&passe, sizeof passe, motif);
            EXPECT_EQ(std::memcmp(&f.son, &passe.son, sizeof f.son), 0) << "the sound part is left as passed";
        } else if (son == SonAucunAttendu) {
            EXPECT_EQ(f.son.typeSon, SonAucun);
            EXPECT_EQ(f.son.idRessource, 0);
            EXPECT_EQ(f.son.nomSon[0], '\0');
            EXPECT_EQ(f.son.hModule, nullptr);
        } else {
            EXPECT_EQ(f.son.typeSon, SonRessourceWAVE);
            EXPECT_EQ(f.son.idRessource, son);
            EXPECT_EQ(f.son.nomSon[0], '\0');
            EXPECT_EQ(f.son.hModule, hote.Module());
        }
    }

    // Plays a sequence from step 0 with a request pending and checks every frame against
    // the table, then the hand-over to the request.
    void JouerTable(int sequence, const std::vector<EtapeAttendue>& table, int demandee)
    {
        EtatAnimation e = Etat(sequence, 0, demandee);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            // Before each step the plug-in must have moved on by exactly one and left the request
            // waiting. With a table of three entries, steps 0, 1 and 2 are played and the third
            // call makes the hand-over checked below.
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, demandee);
            const EtapeAttendue& a = table[etape];
            const PixelsImage attendu = Composer(a.calques);
            const FrameAnimation f = Frame(e);
            AttendreImage(f, attendu);
            AttendreSon(f, a.son);
            EXPECT_EQ(f.image.delai, a.delai);
        }
        EXPECT_EQ(e.sequence, demandee) << "sequence " << sequence << " hands over to the request";
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }

    // Every "DIB" resource: the ids, BMP files of their sizes, the background's colours, the language.
    void AttendreImages(const std::map<int, std::pair<int, int>>& tailles, int langue)
    {
        // Comparing whole sets makes an extra picture fail as well as a missing one.
        std::set<int> attendus;
        for (const auto& [id, t] : tailles)
            attendus.insert(id);
        EXPECT_EQ(IdsRessources(hote.Module(), "DIB"), attendus);
        for (const auto& [id, t] : tailles) {
            SCOPED_TRACE("DIB " + std::to_string(id));
            HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB");
            ASSERT_NE(r, nullptr);
            const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
            const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
            const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
            // The letters "BM" read as a little-endian word.
            EXPECT_EQ(fh->bfType, 0x4D42);
            EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
            EXPECT_EQ(fh->bfOffBits, 1078u);
            EXPECT_EQ(e->biSize, 40u);
            EXPECT_EQ(e->biWidth, t.first);
            EXPECT_EQ(e->biHeight, t.second);
            EXPECT_EQ(e->biBitCount, 8);
            EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
            // A 495 x 150 picture has 150 rows of 496 bytes, 74400 in all, and so a file of 75478
            // bytes.
            EXPECT_EQ(fh->bfSize, 1078u + DWORD((t.first + 3) & ~3) * DWORD(t.second));
            EXPECT_TRUE(PixelsRessource(hote.Module(), id).couleurs == fond.couleurs);
            EXPECT_EQ(LanguesRessource(hote.Module(), "DIB", id), std::set<int>{langue});
        }
        // Pictures of one size all differ, so that a picture found in a frame is the one named.
        std::map<int, PixelsImage> images;
        for (const auto& [id, t] : tailles)
            images[id] = PixelsRessource(hote.Module(), id);
        // Starting j just after i compares each pair once and never a picture with itself.
        for (auto i = images.begin(); i != images.end(); ++i)
            for (auto j = std::next(i); j != images.end(); ++j)
                if (i->second.largeur == j->second.largeur && i->second.hauteur == j->second.hauteur) {
                    EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
                }
    }

    // Every "WAVE" resource: mono 8-bit PCM at 22.05 kHz of the given lengths, not silent.
    void AttendreSons(const std::map<int, double>& durees, int langue)
    {
        std::set<int> attendus;
        for (const auto& [id, d] : durees)
            attendus.insert(id);
        EXPECT_EQ(IdsRessources(hote.Module(), "WAVE"), attendus);
        for (const auto& [id, secondes] : durees) {
            SCOPED_TRACE("WAVE " + std::to_string(id));
            HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "WAVE");
            ASSERT_NE(r, nullptr);
            const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
            // The offsets below hold only for the plain layout: format at 20, "data" at 36, its
            // length at 40 and samples from 44. The ASSERTs stop before a different layout is read
            // as if it were this one.
            ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
            ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
            const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
            EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
            EXPECT_EQ(fmt->wf.nChannels, 1);
            EXPECT_EQ(fmt->wf.nSamplesPerSec, 22050u);
            EXPECT_EQ(fmt->wf.nAvgBytesPerSec, 22050u);
            EXPECT_EQ(fmt->wBitsPerSample, 8);
            EXPECT_EQ(fmt->wf.nBlockAlign, 1);
            ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
            const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
            // The file may have bytes after the samples, but the samples may not run past its end.
            EXPECT_LE(44 + donnees, SizeofResource(hote.Module(), r));
            // At 22050 samples a second, 0.005 s allows about 110 samples of difference.
            EXPECT_NEAR(donnees / 22050.0, secondes, 0.005);
            // 8-bit PCM is unsigned with silence at 128. The largest distance from it must pass
            // 40: a peak of 170 gives 42 and is enough, one of 90 gives 38 and is not.
            int ecart = 0;
            for (DWORD i = 0; i < donnees; ++i)
                ecart = std::max(ecart, std::abs(int(b[44 + i]) - 128));
            EXPECT_GT(ecart, 40) << "real sound, not silence";
            EXPECT_EQ(LanguesRessource(hote.Module(), "WAVE", id), std::set<int>{langue});
        }
    }

    CHoteAnimation hote;
    PixelsImage fond;

private:
    const char* m_plugin;
    int m_idFond;
};

}
