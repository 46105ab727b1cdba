// Checks shared by the scene tests: a plug-in loaded through the host, its step tables as
// the tests expect them, frames compared pixel for pixel with the background and the
// layer pasted where the table puts it, and the plug-in's resources read straight from
// the module.
#pragma once

#include "tests/animation/HoteAnimation.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace controle_scene {

// The size every scene frame must have. 495 is not a multiple of 4, so a stored row takes 496
// bytes, while the unpacked pictures compared here use 495 bytes a row.
constexpr int L = 495, H = 150;

// One row of a step table: steps premiere..derniere, one layer (id 0: none), the sound
// (0: none) and the delay.
struct Rangee {
    int premiere, derniere;
    int id, x, y;
    int son;
    int delai;
};

struct Etape {
    int id, x, y, son, delai;
};

// Expands the inclusive row ranges into one entry per step, so that the index in the result is the
// step number. Rows {0..2} and {3..3} give four entries. A gap or an overlap is reported because
// the next step no longer equals the size reached so far.
inline std::vector<Etape> Deplier(const std::vector<Rangee>& rangees)
{
    std::vector<Etape> etapes;
    for (const Rangee& r : rangees)
        for (int e = r.premiere; e <= r.derniere; ++e) {
            // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a
            // function returning a vector cannot do.
            EXPECT_EQ(int(etapes.size()), e) << "rows out of order";
            etapes.push_back({r.id, r.x, r.y, r.son, r.delai});
        }
    return etapes;
}

// The pixels of a "DIB" resource of the module, read straight from its BMP file.
inline PixelsImage PixelsRessource(HMODULE module, int id)
{
    PixelsImage p;
    // A "DIB" resource here holds a whole BMP file, file header included. A missing id answers a 0
    // x 0 picture, which callers notice through its size.
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), "DIB");
    if (!r)
        return p;
    const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    p.largeur = e->biWidth;
    p.hauteur = e->biHeight;
    // The colour table starts at 54 (14 bytes of file header and 40 of picture header) and holds
    // 256 entries of 4 bytes, so the pixels start at 1078.
    p.couleurs.assign(b + 54, b + 54 + 1024);
    const int pas = (p.largeur + 3) & ~3;
    p.pixels.resize(size_t(p.largeur) * p.hauteur);
    // A BMP stores its bottom row first, so row y from the top is stored row height - 1 - y. The
    // copy also drops the padding: for a width of 495, each 496-byte row gives 495 bytes.
    for (int y = 0; y < p.hauteur; ++y)
        std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1078 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    return p;
}

// Pastes a picture that lies wholly inside the frame.
inline void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0)
{
    // A failed ASSERT leaves only this function: the frame stays without the picture and the
    // caller goes on, with the failure already recorded against the test.
    ASSERT_GE(x0, 0);
    ASSERT_GE(y0, 0);
    ASSERT_LE(x0 + image.largeur, frame.largeur);
    ASSERT_LE(y0 + image.hauteur, frame.hauteur);
    for (int y = 0; y < image.hauteur; ++y)
        std::memcpy(&frame.pixels[size_t(y0 + y) * frame.largeur + x0], &image.pixels[size_t(y) * image.largeur],
                    size_t(image.largeur));
}

// Fills a record with bytes that step by 7 modulo 256: seed 0x5A gives 0x5A, 0x61, 0x68. A field
// that the plug-in leaves unwritten then holds the pattern instead of a plausible zero.
inline void RemplirMotif(void* p, size_t n, uint8_t graine)
{
    uint8_t* o = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        o[i] = uint8_t(graine + i * 7);
}

// Enumeration callback: `liste` carries the address of the caller's set. Names given as strings
// are skipped, since only integer ids can be compared with the tables, and TRUE keeps the
// enumeration going.
inline BOOL CALLBACK AjouterId(HMODULE, LPCSTR, LPSTR nom, LONG_PTR liste)
{
    if (IS_INTRESOURCE(nom))
        reinterpret_cast<std::set<int>*>(liste)->insert(int(reinterpret_cast<uintptr_t>(nom)));
    return TRUE;
}

inline BOOL CALLBACK AjouterLangue(HMODULE, LPCSTR, LPCSTR, WORD langue, LONG_PTR liste)
{
    reinterpret_cast<std::set<int>*>(liste)->insert(langue);
    return TRUE;
}

// Collects through AjouterId the integer ids of one resource type. A type the module lacks gives
// an empty set, so comparing it with the expected ids shows missing and extra resources alike.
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

struct FormatSon {
    int id, canaux, bits;
    double secondes;
};

// Base fixture of a scene's tests: the derived class names the plug-in and the id of its
// background picture. The tests get a loaded, initialised plug-in in `hote` and its background in
// `fond`, from which expected frames are built. The host's destructor unloads the module when the
// fixture goes.
class ScenePlugin : public ::testing::Test {
protected:
    ScenePlugin(const char* nom, int idFond) : m_nom(nom), m_idFond(idFond) {}

    void SetUp() override
    {
        // The order matters: the background can be read only once the module is loaded. A fatal
        // failure in SetUp keeps the test body from running on a plug-in that is not there.
        ASSERT_TRUE(hote.Charger(CheminProgramme(m_nom)));
        fond = PixelsRessource(hote.Module(), m_idFond);
        ASSERT_EQ(fond.largeur, L);
        ASSERT_EQ(fond.hauteur, H);
        ASSERT_EQ(hote.InitAnimation(0, 0), 1);
    }

    // Asks the plug-in for one frame. The record is filled with a pattern first, so the values
    // checked later are ones the plug-in wrote, and `etat` is advanced by the call.
    FrameAnimation Frame(EtatAnimation& etat, uint8_t motif = 0x5A)
    {
        FrameAnimation f;
        RemplirMotif(&f, sizeof f, motif);
        EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
        return f;
    }

    // Builds a state at a chosen sequence and step. Bytes outside the three fields set here keep
    // the 0x33 pattern, so a plug-in that took them for zero would show it.
    static EtatAnimation Etat(int sequence, int etape, int demandee = 0)
    {
        EtatAnimation e;
        RemplirMotif(&e, sizeof e, 0x33);
        e.sequence = sequence;
        e.etape = etape;
        e.sequenceDemandee = demandee;
        return e;
    }

    // Id 0 stands for a silent step, where the record must be cleared and not left with the
    // pattern that Frame put in it. Otherwise the sound must point at the plug-in's own module.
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

    // The frame as the host receives it: 495 x 150, the background's colours, these pixels.
    void AttendreImage(const FrameAnimation& f, const PixelsImage& attendu)
    {
        EXPECT_EQ(f.image.largeur, L);
        EXPECT_EQ(f.image.hauteur, H);
        // LirePixels answers a 0 x 0 picture for a null handle or another depth, so the size
        // assertions below also catch a frame that is no 8-bit picture.
        const PixelsImage p = LirePixels(f.image.hDib);
        ASSERT_EQ(p.largeur, L);
        ASSERT_EQ(p.hauteur, H);
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        EXPECT_TRUE(p.pixels == attendu.pixels);
    }

    // Works on a copy of the background, so `fond` stays clean for the next step. With id 0 the
    // position is ignored and the frame is the bare background.
    PixelsImage Composer(int id, int x, int y)
    {
        PixelsImage attendu = fond;
        if (id != 0)
            Coller(attendu, PixelsRessource(hote.Module(), id), x, y);
        return attendu;
    }

    // Plays a sequence from step 0 and checks every frame against its table; the last
    // frame hands over to the requested sequence.
    void JouerTable(int sequence, const std::vector<Etape>& table, int demandee)
    {
        // One state record goes through the whole run: the test never moves the step itself, so
        // the plug-in has to advance it after each frame.
        EtatAnimation e = Etat(sequence, 0, demandee);
        for (size_t etape = 0; etape < table.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            // Checked before each call with ASSERT: once the plug-in has lost its place, comparing
            // further frames with the table would only repeat the same failure.
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, demandee);
            const Etape& a = table[etape];
            const FrameAnimation f = Frame(e);
            AttendreImage(f, Composer(a.id, a.x, a.y));
            EXPECT_EQ(f.image.delai, a.delai);
            AttendreSon(f.son, a.son);
        }
        // The call for the table's last step has already moved the state on: it stands at step 0
        // of the requested sequence, and the request is back to 0.
        EXPECT_EQ(e.sequence, demandee);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }

    // Every "DIB" resource: its ids and sizes, a BMP file of 8 bits with the background's
    // colours, pixel bits at 1078, language 3084.
    void AttendreImages(const std::map<int, std::pair<int, int>>& tailles)
    {
        std::set<int> attendus;
        for (const auto& [id, t] : tailles)
            attendus.insert(id);
        EXPECT_EQ(IdsRessources(hote.Module(), "DIB"), attendus);
        for (const auto& [id, taille] : tailles) {
            SCOPED_TRACE("DIB " + std::to_string(id));
            HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(id), "DIB");
            ASSERT_NE(r, nullptr);
            const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
            const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
            const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
            EXPECT_EQ(fh->bfType, 0x4D42);
            EXPECT_EQ(fh->bfOffBits, 1078u);
            EXPECT_EQ(e->biSize, 40u);
            EXPECT_EQ(e->biWidth, taille.first);
            EXPECT_EQ(e->biHeight, taille.second);
            EXPECT_EQ(e->biBitCount, 8);
            EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
            // File size from the padded rows: 495 x 150 gives 1078 + 496 * 150 = 75478. The
            // resource must be exactly that long, with nothing after the pixels.
            EXPECT_EQ(fh->bfSize, 1078u + DWORD((taille.first + 3) & ~3) * DWORD(taille.second));
            EXPECT_EQ(fh->bfSize, SizeofResource(hote.Module(), r));
            // Layers are pasted as colour indexes, so a picture with another table would show
            // wrong colours on the background.
            EXPECT_TRUE(PixelsRessource(hote.Module(), id).couleurs == fond.couleurs);
            EXPECT_EQ(LanguesRessource(hote.Module(), "DIB", id), std::set<int>{3084});
        }
    }

    // Every "WAVE" resource: PCM at 22.05 kHz in its format and length, real sound.
    void AttendreSons(const std::vector<FormatSon>& sons)
    {
        std::set<int> attendus;
        for (const FormatSon& s : sons)
            attendus.insert(s.id);
        EXPECT_EQ(IdsRessources(hote.Module(), "WAVE"), attendus);
        for (const FormatSon& s : sons) {
            SCOPED_TRACE("WAVE " + std::to_string(s.id));
            HRSRC r = FindResourceA(hote.Module(), MAKEINTRESOURCEA(s.id), "WAVE");
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(LanguesRessource(hote.Module(), "WAVE", s.id), std::set<int>{3084});
            const uint8_t* b = static_cast<const uint8_t*>(LockResource(LoadResource(hote.Module(), r)));
            // The fixed offsets used below hold only for a plain header: "fmt " at 12 with its 16
            // bytes of data at 20, "data" at 36, its length at 40 and the samples at 44. The
            // ASSERTs stop before other layouts are misread.
            ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
            ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
            const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
            EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
            EXPECT_EQ(fmt->wf.nChannels, s.canaux);
            EXPECT_EQ(fmt->wf.nSamplesPerSec, 22050u);
            EXPECT_EQ(fmt->wBitsPerSample, s.bits);
            EXPECT_EQ(fmt->wf.nBlockAlign, s.canaux * s.bits / 8);
            EXPECT_EQ(fmt->wf.nAvgBytesPerSec, 22050u * fmt->wf.nBlockAlign);
            ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
            const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
            EXPECT_LE(44 + donnees, SizeofResource(hote.Module(), r));
            // The integer division counts whole sample frames, one value for each channel. The
            // tolerance of 0.005 s is about 110 frames at 22050 a second.
            EXPECT_NEAR(double(donnees / fmt->wf.nBlockAlign) / 22050, s.secondes, 0.005);
            // Real sound, not silence, on every channel.
            for (int canal = 0; canal < s.canaux; ++canal) {
                int ecart = 0;
                // Walks one channel through the interleaved samples: in 16-bit stereo, channel 1
                // starts at byte 2 and moves 4 bytes at a time. The bound leaves out a sample cut
                // short at the end.
                for (DWORD i = DWORD(canal * s.bits / 8); i + s.bits / 8 <= donnees; i += fmt->wf.nBlockAlign) {
                    // 8-bit PCM is unsigned around 128 and 16-bit PCM is signed, so both are
                    // brought to the range -128 to 127 and share one threshold below.
                    const int v = s.bits == 8 ? b[44 + i] - 128 : *reinterpret_cast<const int16_t*>(b + 44 + i) / 256;
                    ecart = std::max(ecart, std::abs(v));
                }
                EXPECT_GT(ecart, 40) << "channel " << canal;
            }
        }
    }

    // Each picture differs from the background where it is pasted and from every other
    // picture of its size, so that a frame's pixels tell which picture is where.
    void AttendreImagesDistinctes(const std::map<int, std::pair<int, int>>& places)
    {
        std::map<int, PixelsImage> images;
        for (const auto& [id, place] : places) {
            images[id] = PixelsRessource(hote.Module(), id);
            const PixelsImage& p = images[id];
            // Cut out of the background at the picture's place. PixelsImage::at checks no bounds,
            // so each place in the table must keep its picture inside the frame.
            PixelsImage dessous;
            dessous.largeur = p.largeur;
            dessous.hauteur = p.hauteur;
            for (int y = 0; y < p.hauteur; ++y)
                for (int x = 0; x < p.largeur; ++x)
                    dessous.pixels.push_back(fond.at(place.first + x, place.second + y));
            EXPECT_FALSE(p.pixels == dessous.pixels) << "picture " << id << " shows only the background";
        }
        // Starting j after i compares each pair once. Pictures of unequal size are passed over, as
        // their sizes already tell them apart.
        for (auto i = images.begin(); i != images.end(); ++i)
            for (auto j = std::next(i); j != images.end(); ++j)
                if (i->second.largeur == j->second.largeur && i->second.hauteur == j->second.hauteur) {
                    EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
                }
    }

    CHoteAnimation hote;
    PixelsImage fond;

private:
    std::string m_nom;
    int m_idFond;
};

}
