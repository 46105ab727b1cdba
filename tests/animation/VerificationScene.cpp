/*
 * Reads a plug-in's DIB and WAVE resources straight from its module and compares them with the
 * frames, sounds and states that the host's calls give back. PixelsRessource turns each DIB into a
 * top-row-first array of colour indices, Composer pastes such arrays over the background, and
 * AttendreImage compares the result with the frame's bitmap. SceneTest::Charger has to come before
 * the other fixture checks, because it loads the module and fills `fond`, which they share. The
 * table player carries one state from call to call, while the off-table player builds its state
 * directly at the wanted step.
 */
#include "tests/animation/VerificationScene.h"

#include "animation/tools/Medias.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace verification_scene {

TableAttendue& TableAttendue::Etapes(int de, int a, Pas p, int avance)
{
    // A row's index in the table is its step number, so a range has to begin at the current size:
    // after Etapes(0, 4, ...) the next `de` is 5.
    EXPECT_EQ(de, int(m_etapes.size())) << "rows must follow each other";
    for (int i = de; i <= a; ++i) {
        EtapeAttendue e{{}, p.son, p.delai};
        // With id 0 the layer list stays empty and the step shows the bare background. Otherwise
        // Etapes(3, 5, {10, ...}, 1) gives ids 10, 11 and 12, and `avance` 0 repeats id 10.
        if (p.id != 0)
            e.calques.push_back({p.id + avance * (i - de), p.x, p.y});
        m_etapes.push_back(e);
    }
    return *this;
}

// The pointer leads into the loaded module itself: there is nothing to free, and it must not be
// used once the module is unloaded. `taille` is not written when the resource is absent, so
// callers that read it set it beforehand.
const uint8_t* Ressource(HMODULE module, int id, const char* type, DWORD* taille)
{
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!r)
        return nullptr;
    if (taille)
        *taille = SizeofResource(module, r);
    return static_cast<const uint8_t*>(LockResource(LoadResource(module, r)));
}

PixelsImage PixelsRessource(HMODULE module, int id)
{
    PixelsImage p;
    const uint8_t* b = Ressource(module, id, "DIB");
    if (!b)
        return p;
    // The offsets follow the BMP layout: a 14-byte file header, a 40-byte info header up to 54,
    // then 256 colours of 4 bytes up to 1078, where the pixels start.
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b + 14);
    p.largeur = e->biWidth;
    p.hauteur = e->biHeight;
    p.couleurs.assign(b + 54, b + 54 + 1024);
    // BMP rows are padded to a multiple of 4 bytes, so a 495-pixel row takes 496. The padding is
    // dropped in `pixels`, whose rows are exactly `largeur` long.
    const int pas = (p.largeur + 3) & ~3;
    p.pixels.resize(size_t(p.largeur) * p.hauteur);
    // The file stores the bottom row first; reading row hauteur - 1 - y puts the top row at y = 0,
    // as pasting and comparing expect.
    for (int y = 0; y < p.hauteur; ++y)
        std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1078 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    return p;
}

namespace {

// `liste` carries the address of the caller's set through the Windows callback. Only integer ids
// are collected, since a string name has no number to insert; returning TRUE keeps the enumeration
// going.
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

void AttendreFormatImage(HMODULE module, int id, int largeur, int hauteur, const PixelsImage& fond, int langue)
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
    // For 495 x 150 this is 1078 + 496 * 150 = 75478 bytes, so the declared size, the resource's
    // size and the dimensions must all agree.
    EXPECT_EQ(fh->bfSize, 1078u + DWORD((largeur + 3) & ~3) * DWORD(hauteur));
    // Pictures are pasted by copying colour indices, which gives the right colours only if every
    // picture has the background's colour table.
    EXPECT_TRUE(PixelsRessource(module, id).couleurs == fond.couleurs);
    EXPECT_EQ(LanguesRessource(module, "DIB", id), std::set<int>{langue});
}

void AttendreFormatSon(HMODULE module, const FormatSon& s, int langue)
{
    SCOPED_TRACE("WAVE " + std::to_string(s.id));
    DWORD taille = 0;
    const uint8_t* b = Ressource(module, s.id, "WAVE", &taille);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(LanguesRessource(module, "WAVE", s.id), std::set<int>{langue});
    ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
    ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
    // These fixed offsets hold for a 16-byte format chunk followed directly by the data chunk:
    // format at 20, "data" at 36, its size at 40 and samples from 44. The tag checks around them
    // stop the test on another layout.
    const PCMWAVEFORMAT* fmt = reinterpret_cast<const PCMWAVEFORMAT*>(b + 20);
    EXPECT_EQ(fmt->wf.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(fmt->wf.nChannels, s.canaux);
    EXPECT_EQ(fmt->wf.nSamplesPerSec, DWORD(s.frequence));
    EXPECT_EQ(fmt->wBitsPerSample, s.bits);
    EXPECT_EQ(fmt->wf.nBlockAlign, s.canaux * s.bits / 8);
    EXPECT_EQ(fmt->wf.nAvgBytesPerSec, DWORD(s.frequence * s.canaux * s.bits / 8));
    ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
    // The block size divides the data length and is the step of the loop below, so zero has to
    // stop the check here.
    ASSERT_NE(fmt->wf.nBlockAlign, 0);
    const DWORD donnees = *reinterpret_cast<const DWORD*>(b + 40);
    EXPECT_LE(44 + donnees, taille);
    EXPECT_NEAR(double(donnees / fmt->wf.nBlockAlign) / s.frequence, s.secondes, 0.005);
    // Real sound, not silence, on every channel (a soft tone at the common loudness peaks
    // near -11 dBFS, 35 in 8 bits).
    for (int canal = 0; canal < s.canaux; ++canal) {
        int ecart = 0;
        // Samples of the channels alternate, so each channel starts at its own offset (byte 2 for
        // channel 1 in 16 bits) and advances by a whole block. The bound keeps the last sample
        // read wholly inside the data.
        for (DWORD i = DWORD(canal * s.bits / 8); i + s.bits / 8 <= donnees; i += fmt->wf.nBlockAlign) {
            // 8-bit samples are unsigned around 128 and 16-bit ones signed around 0. Dividing the
            // latter by 256 brings both to one scale, so a single threshold serves: 9216 becomes
            // 36.
            const int v = s.bits == 8 ? b[44 + i] - 128 : *reinterpret_cast<const int16_t*>(b + 44 + i) / 256;
            ecart = std::max(ecart, std::abs(v));
        }
        EXPECT_GT(ecart, 30) << "channel " << canal;
    }
    // At the loudness of every sound, and short of full scale.
    medias::Son son(1, 22050, 8, 0);
    ASSERT_TRUE(medias::DecoderWAV(b, taille, son));
    const medias::Niveaux n = medias::Mesurer(son);
    EXPECT_NEAR(n.fort50, medias::NiveauCible, 1.0);
    EXPECT_LE(n.crete, medias::CreteMaximale + 0.05);
}

}

// The callback runs before the enumeration returns, so passing the address of a local set is
// valid. No resource of this type gives an empty set.
std::set<int> IdsRessources(HMODULE module, const char* type)
{
    std::set<int> ids;
    EnumResourceNamesA(module, type, AjouterId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

std::set<int> LanguesRessource(HMODULE module, const char* type, int id)
{
    std::set<int> langues;
    EnumResourceLanguagesA(module, type, MAKEINTRESOURCEA(id), AjouterLangue, reinterpret_cast<LONG_PTR>(&langues));
    return langues;
}

std::set<int> Ids(const std::map<int, std::pair<int, int>>& images)
{
    std::set<int> ids;
    for (const auto& [id, t] : images)
        ids.insert(id);
    return ids;
}

// Byte i is graine + 7 * i modulo 256: from 0x5A come 0x5A, 0x61, 0x68. The value depends only on
// the seed and the offset, so the same pattern can be rebuilt later for comparison.
void RemplirMotif(void* p, size_t n, uint8_t graine)
{
    uint8_t* o = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        o[i] = uint8_t(graine + i * 7);
}

// Every index is copied, none being treated as transparent. Pixels outside are skipped one by one:
// with x0 = -2, columns 0 and 1 of the picture are lost.
void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0)
{
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x)
            if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < frame.largeur && y0 + y < frame.hauteur)
                frame.pixels[size_t(y0 + y) * frame.largeur + x0 + x] = image.at(x, y);
}

// The module must be loaded before its background can be read, and the size is asserted because
// later checks index `fond` by frame coordinates. A fatal failure here, called from SetUp, keeps
// the test body from running.
void SceneTest::Charger()
{
    ASSERT_TRUE(hote.Charger(CheminProgramme(m_plugin)));
    fond = PixelsRessource(hote.Module(), m_idFond);
    ASSERT_EQ(fond.largeur, L);
    ASSERT_EQ(fond.hauteur, H);
    ASSERT_EQ(hote.InitAnimation(0, 0), 1);
}

// The call advances `etat` in place. Fields that the plug-in leaves alone keep the pattern, which
// AttendreSon can recognise if it is given the same `motif`.
FrameAnimation SceneTest::Frame(EtatAnimation& etat, uint8_t motif)
{
    FrameAnimation f;
    RemplirMotif(&f, sizeof f, motif);
    EXPECT_EQ(hote.RetourneProchainFrame(&etat, &f), 1);
    return f;
}

// The pattern goes in first and the three known fields over it, so any other bytes of the state
// are non-zero filler and not a convenient zero.
EtatAnimation SceneTest::Etat(int sequence, int etape, int demandee)
{
    EtatAnimation e;
    RemplirMotif(&e, sizeof e, 0x33);
    e.sequence = sequence;
    e.etape = etape;
    e.sequenceDemandee = demandee;
    return e;
}

PixelsImage SceneTest::Composer(const std::vector<CalqueAttendu>& calques)
{
    PixelsImage p = fond;
    // Later layers cover earlier ones. The bounds are checked here because Coller clips silently
    // and would hide a misplaced picture.
    for (const CalqueAttendu& c : calques) {
        const PixelsImage image = PixelsRessource(hote.Module(), c.id);
        EXPECT_GT(image.largeur, 0) << "DIB " << c.id;
        EXPECT_GE(c.x, 0) << "DIB " << c.id << " lies inside the frame";
        EXPECT_GE(c.y, 0) << "DIB " << c.id << " lies inside the frame";
        EXPECT_LE(c.x + image.largeur, L) << "DIB " << c.id << " lies inside the frame";
        EXPECT_LE(c.y + image.hauteur, H) << "DIB " << c.id << " lies inside the frame";
        Coller(p, image, c.x, c.y);
    }
    return p;
}

PixelsImage SceneTest::Composer(int id, int x, int y)
{
    if (id == 0)
        return fond;
    return Composer(std::vector<CalqueAttendu>{{id, x, y}});
}

void SceneTest::AttendreImage(const FrameAnimation& f, const PixelsImage& attendu)
{
    EXPECT_EQ(f.image.largeur, L);
    EXPECT_EQ(f.image.hauteur, H);
    const PixelsImage p = LirePixels(f.image.hDib);
    ASSERT_EQ(p.largeur, L);
    ASSERT_EQ(p.hauteur, H);
    EXPECT_TRUE(p.couleurs == fond.couleurs);
    EXPECT_TRUE(p.pixels == attendu.pixels);
}

void SceneTest::AttendreSon(const SonAnimation& s, int son, uint8_t motif)
{
    // The whole record is rebuilt, not just its sound part, because the pattern depends on the
    // offset from the record's start.
    if (son == SonNonEcrit) {
        FrameAnimation passe;
        RemplirMotif(&passe, sizeof passe, motif);
        EXPECT_EQ(std::memcmp(&s, &passe.son, sizeof s), 0) << "the sound part is left as passed";
    } else if (son == SonAucunAttendu) {
        EXPECT_EQ(s.typeSon, SonAucun);
        EXPECT_EQ(s.idRessource, 0);
        EXPECT_EQ(s.nomSon[0], '\0');
        EXPECT_EQ(s.hModule, nullptr);
    } else {
        EXPECT_EQ(s.typeSon, SonRessourceWAVE);
        EXPECT_EQ(s.idRessource, son);
        EXPECT_EQ(s.nomSon[0], '\0');
        EXPECT_EQ(s.hModule, hote.Module());
    }
}

// One state passes through all the calls and is checked before each, so a wrong step number stops
// at the first step it affects. The request must stay pending until the last row's call, which
// alone hands over.
void SceneTest::JouerTable(int sequence, const std::vector<EtapeAttendue>& table, int demandee)
{
    EtatAnimation e = Etat(sequence, 0, demandee);
    for (size_t etape = 0; etape < table.size(); ++etape) {
        SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
        ASSERT_EQ(e.sequence, sequence);
        ASSERT_EQ(e.etape, int(etape));
        ASSERT_EQ(e.sequenceDemandee, demandee);
        const EtapeAttendue& a = table[etape];
        const PixelsImage attendu = Composer(a.calques);
        const FrameAnimation f = Frame(e);
        AttendreImage(f, attendu);
        AttendreSon(f.son, a.son);
        EXPECT_EQ(f.image.delai, a.delai);
    }
    EXPECT_EQ(e.sequence, demandee) << "sequence " << sequence << " hands over to the request";
    EXPECT_EQ(e.etape, 0);
    EXPECT_EQ(e.sequenceDemandee, 0);
}

// With sequence 2, step 4 and request 3, the state becomes sequence 3, step 0, request 0 when
// `fin`, and otherwise sequence 2, step 5, request 3.
void SceneTest::AttendreSuite(const EtatAnimation& e, int sequence, int etape, int demandee, bool fin)
{
    if (fin) {
        EXPECT_EQ(e.sequence, demandee);
        EXPECT_EQ(e.etape, 0);
        EXPECT_EQ(e.sequenceDemandee, 0);
    } else {
        EXPECT_EQ(e.sequence, sequence);
        EXPECT_EQ(e.etape, etape + 1);
        EXPECT_EQ(e.sequenceDemandee, demandee);
    }
}

void SceneTest::JouerHorsTable(int sequence, int etape, int demandee, const PixelsImage& image, int son,
                               int delai, bool fin)
{
    SCOPED_TRACE("sequence " + std::to_string(sequence) + " step " + std::to_string(etape));
    EtatAnimation e = Etat(sequence, etape, demandee);
    const FrameAnimation f = Frame(e);
    AttendreImage(f, image);
    AttendreSon(f.son, son);
    EXPECT_EQ(f.image.delai, delai);
    AttendreSuite(e, sequence, etape, demandee, fin);
}

void SceneTest::AttendreImages(const TaillesImages& tailles, int langue)
{
    // Comparing whole sets catches both a missing id and an unexpected extra one, which the loop
    // over the given sizes would not see.
    EXPECT_EQ(IdsRessources(hote.Module(), "DIB"), Ids(tailles));
    for (const auto& [id, t] : tailles)
        AttendreFormatImage(hote.Module(), id, t.first, t.second, fond, langue);
}

void SceneTest::AttendreSons(const std::vector<FormatSon>& sons, int langue)
{
    std::set<int> attendus;
    for (const FormatSon& s : sons)
        attendus.insert(s.id);
    EXPECT_EQ(IdsRessources(hote.Module(), "WAVE"), attendus);
    for (const FormatSon& s : sons)
        AttendreFormatSon(hote.Module(), s, langue);
}

void SceneTest::AttendreImagesDistinctes(const std::set<int>& ids)
{
    std::map<int, PixelsImage> images;
    for (int id : ids)
        images[id] = PixelsRessource(hote.Module(), id);
    // Starting j after i compares each pair once and never a picture with itself: four pictures
    // give six pairs. Pictures of different sizes are not compared.
    for (auto i = images.begin(); i != images.end(); ++i)
        for (auto j = std::next(i); j != images.end(); ++j)
            if (i->second.largeur == j->second.largeur && i->second.hauteur == j->second.hauteur) {
                EXPECT_FALSE(i->second.pixels == j->second.pixels) << i->first << " and " << j->first;
            }
}

void SceneTest::AttendreImagesDistinctesDuFond(const PlacesImages& places)
{
    for (const auto& [id, place] : places) {
        const PixelsImage p = PixelsRessource(hote.Module(), id);
        // These bounds are fatal because the loop below reads the background at the picture's
        // place and must stay inside it.
        ASSERT_GT(p.largeur, 0) << "DIB " << id;
        ASSERT_GE(place.first, 0) << "DIB " << id;
        ASSERT_GE(place.second, 0) << "DIB " << id;
        ASSERT_LE(place.first + p.largeur, L) << "DIB " << id;
        ASSERT_LE(place.second + p.hauteur, H) << "DIB " << id;
        PixelsImage dessous;
        dessous.largeur = p.largeur;
        dessous.hauteur = p.hauteur;
        for (int y = 0; y < p.hauteur; ++y)
            for (int x = 0; x < p.largeur; ++x)
                dessous.pixels.push_back(fond.at(place.first + x, place.second + y));
        EXPECT_FALSE(p.pixels == dessous.pixels) << "picture " << id << " shows only the background";
    }
    AttendreImagesDistinctes(Ids(places));
}

void SceneTest::AttendreHautDegage(const PlacesImages& places)
{
    for (const auto& [id, place] : places) {
        const PixelsImage p = PixelsRessource(hote.Module(), id);
        ASSERT_GT(p.largeur, 0) << "DIB " << id;
        ASSERT_LE(place.first + p.largeur, L) << "DIB " << id;
        // `coupes` counts the columns whose top pixel differs from the background, and `premier`
        // keeps the first of them, or -1 when there is none, for the message.
        int coupes = 0, premier = -1;
        for (int x = 0; x < p.largeur; ++x)
            if (p.at(x, 0) != fond.at(place.first + x, place.second)) {
                coupes += 1;
                if (premier < 0)
                    premier = x;
            }
        EXPECT_EQ(coupes, 0) << "picture " << id << " is cut by its top edge from column " << premier;
    }
}

}
