// Checks shared by the scene tests: a scene's expected steps, its resources read straight
// from the module, and frames composed from them for comparison.
#pragma once

#include "tests/animation/HoteAnimation.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace controle {

constexpr int L = 495, H = 150;

// One step: the layer (id 0: none), its place, the sound (0: none) and the delay.
struct Pas {
    int id, x, y, son, delai;
};

// Builds a sequence's table step by step.
class TableAttendue {
public:
    // Steps de to a, all alike; `avance` adds (step - de) to the id.
    TableAttendue& Etapes(int de, int a, Pas p, int avance = 0)
    {
        EXPECT_EQ(de, int(m_pas.size())) << "rows must follow each other";
        for (int i = de; i <= a; ++i) {
            Pas q = p;
            q.id += avance * (i - de);
            m_pas.push_back(q);
        }
        return *this;
    }
    const std::vector<Pas>& pas() const { return m_pas; }

private:
    std::vector<Pas> m_pas;
};

inline const uint8_t* Ressource(HMODULE module, int id, const char* type, DWORD* taille = nullptr)
{
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!r)
        return nullptr;
    if (taille)
        *taille = SizeofResource(module, r);
    return static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
}

// The pixels of a "DIB" resource, read straight from its BMP file.
inline PixelsImage PixelsRessource(HMODULE module, int id)
{
    PixelsImage p;
    const uint8_t* b = Ressource(module, id, "DIB");
    if (!b)
        return p;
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

// An opaque paste, clipped to the frame.
inline void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0)
{
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x)
            if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < frame.largeur && y0 + y < frame.hauteur)
                frame.pixels[size_t(y0 + y) * frame.largeur + x0 + x] = image.at(x, y);
}

inline void RemplirMotif(void* p, size_t n, uint8_t graine)
{
    uint8_t* o = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        o[i] = uint8_t(graine + i * 7);
}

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

inline std::set<int> Ids(HMODULE module, const char* type)
{
    std::set<int> ids;
    EnumResourceNamesA(module, type, AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

inline std::set<int> Langues(HMODULE module, const char* type, int id)
{
    std::set<int> langues;
    EnumResourceLanguagesA(module, type, MAKEINTRESOURCEA(id), AjouterLangue, reinterpret_cast<LONG_PTR>(&langues));
    return langues;
}

// A "DIB" resource is a whole 8-bit bottom-up BMP file of that size with the background's colours.
inline void AttendreFormatImage(HMODULE module, int id, int largeur, int hauteur, const PixelsImage& fond)
{
    SCOPED_TRACE("DIB " + std::to_string(id));
    DWORD taille = 0;
    const uint8_t* b = Ressource(module, id, "DIB", &taille);
    ASSERT_NE(b, nullptr);
    const BITMAPFILEHEADER* fh = reinterpret_cast<const BITMAPFILEHEADER*>(b);
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    EXPECT_EQ(fh->bfType, 0x4D42);
    EXPECT_EQ(fh->bfOffBits, 1078u);
    EXPECT_EQ(e->biSize, 40u);
    EXPECT_EQ(e->biWidth, largeur);
    EXPECT_EQ(e->biHeight, hauteur);
    EXPECT_EQ(e->biBitCount, 8);
    EXPECT_EQ(e->biCompression, DWORD(BI_RGB));
    EXPECT_EQ(fh->bfSize, taille);
    EXPECT_EQ(taille, 1078u + DWORD((largeur + 3) & ~3) * DWORD(hauteur));
    EXPECT_TRUE(PixelsRessource(module, id).couleurs == fond.couleurs);
    EXPECT_EQ(Langues(module, "DIB", id), std::set<int>{3084});
}

struct FormatSon {
    int id, canaux, frequence, bits;
    double secondes;
};

// A "WAVE" resource is PCM in that format, of that length to 0.01 s, and not silent.
inline void AttendreFormatSon(HMODULE module, const FormatSon& s)
{
    SCOPED_TRACE("WAVE " + std::to_string(s.id));
    DWORD taille = 0;
    const uint8_t* b = Ressource(module, s.id, "WAVE", &taille);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
    ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
    const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
    EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(fmt->wf.nChannels, s.canaux);
    EXPECT_EQ(fmt->wf.nSamplesPerSec, DWORD(s.frequence));
    EXPECT_EQ(fmt->wBitsPerSample, s.bits);
    EXPECT_EQ(fmt->wf.nBlockAlign, s.canaux * s.bits / 8);
    EXPECT_EQ(fmt->wf.nAvgBytesPerSec, DWORD(s.frequence * s.canaux * s.bits / 8));
    ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
    const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
    EXPECT_LE(44 + donnees, taille);
    EXPECT_NEAR(double(donnees / fmt->wf.nBlockAlign) / s.frequence, s.secondes, 0.005);
    int ecart = 0;
    for (DWORD i = 0; i + fmt->wf.nBlockAlign <= donnees; i += fmt->wf.nBlockAlign) {
        const int v = s.bits == 8 ? b[44 + i] - 128 : *reinterpret_cast<const int16_t*>(b + 44 + i) / 256;
        ecart = std::max(ecart, std::abs(v));
    }
    EXPECT_GT(ecart, 40);
}

// A plug-in of one scene, loaded and initialised, with its background read from the module.
class Scene : public ::testing::Test {
protected:
    void Charger(const char* nom, int idFond)
    {
        ASSERT_TRUE(hote.Charger(CheminProgramme(nom)));
        fond = PixelsRessource(hote.Module(), idFond);
        ASSERT_EQ(fond.largeur, L);
        ASSERT_EQ(fond.hauteur, H);
        ASSERT_EQ(hote.InitAnimation(0, 0), 1);
    }

    FrameAnimation Frame(EtatAnimation& etat, uint8_t motif = 0x5A)
    {
        FrameAnimation f;
        RemplirMotif(&f, sizeof f, motif);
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

    // The frame shows the background with the one layer of the step (none when id is 0).
    void AttendreImage(const FrameAnimation& f, int id, int x, int y)
    {
        PixelsImage attendu = fond;
        if (id != 0) {
            const PixelsImage calque = PixelsRessource(hote.Module(), id);
            ASSERT_GT(calque.largeur, 0) << "DIB " << id;
            ASSERT_LE(x + calque.largeur, L) << "DIB " << id << " lies inside the frame";
            ASSERT_LE(y + calque.hauteur, H) << "DIB " << id << " lies inside the frame";
            Coller(attendu, calque, x, y);
        }
        EXPECT_EQ(f.image.largeur, L);
        EXPECT_EQ(f.image.hauteur, H);
        const PixelsImage p = LirePixels(f.image.hDib);
        ASSERT_EQ(p.largeur, L);
        ASSERT_EQ(p.hauteur, H);
        EXPECT_TRUE(p.couleurs == fond.couleurs);
        EXPECT_TRUE(p.pixels == attendu.pixels) << "layer " << id << " at (" << x << ", " << y << ")";
    }

    // Plays the sequence from step 0, one call a step, and checks every frame; at the end the
    // requested sequence takes over.
    void JouerTable(int sequence, const TableAttendue& table, int demandee)
    {
        EtatAnimation e = Etat(sequence, 0, demandee);
        const std::vector<Pas>& pas = table.pas();
        for (size_t etape = 0; etape < pas.size(); ++etape) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
            ASSERT_EQ(e.sequence, sequence);
            ASSERT_EQ(e.etape, int(etape));
            ASSERT_EQ(e.sequenceDemandee, demandee);
            const Pas& a = pas[etape];
            const FrameAnimation f = Frame(e);
            AttendreImage(f, a.id, a.x, a.y);
            EXPECT_EQ(f.image.delai, a.delai);
            AttendreSon(f.son, a.son);
        }
        EXPECT_EQ(e.sequence, demandee);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    }

    // No two pictures of one size are alike, so a picture found in a frame is the one named.
    void AttendreImagesDistinctes()
    {
        std::map<int, PixelsImage> images;
        for (int id : Ids(hote.Module(), "DIB"))
            images[id] = PixelsRessource(hote.Module(), id);
        for (auto i = images.begin(); i != images.end(); ++i)
            for (auto j = std::next(i); j != images.end(); ++j)
                if (i->second.largeur == j->second.largeur && i->second.hauteur == j->second.hauteur) {
                    EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
                }
    }

    CHoteAnimation hote;
    PixelsImage fond;
};

}
