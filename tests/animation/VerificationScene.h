// What the scene tests share: a plug-in loaded through the host, its resources read straight
// from the module, expected frames composed from its own pictures over the background, and a
// sequence played step by step against a table of expected steps.
#pragma once

#include "tests/animation/HoteAnimation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace verification_scene {

constexpr int L = 495, H = 150;

// The sound part a step gives: a "WAVE" id, the no-sound record, or the host's record left as
// it was passed.
constexpr int SonAucunAttendu = 0;
constexpr int SonNonEcrit = -1;

// A picture pasted at its place.
struct CalqueAttendu {
    int id, x, y;
};

// One step: its layers in pasting order over the background, its sound and its delay.
struct EtapeAttendue {
    std::vector<CalqueAttendu> calques;
    int son;
    int delai;
};

// A step with one layer at most (id 0: none).
struct Pas {
    int id, x, y, son, delai;
};

// Builds a sequence's table row by row; the rows must follow each other.
class TableAttendue {
public:
    // Steps de to a, all alike; `avance` adds (step - de) to the id.
    TableAttendue& Etapes(int de, int a, Pas p, int avance = 0);
    const std::vector<EtapeAttendue>& etapes() const { return m_etapes; }

private:
    std::vector<EtapeAttendue> m_etapes;
};

// A resource's bytes (nullptr when it is not there), and its size.
const uint8_t* Ressource(HMODULE module, int id, const char* type, DWORD* taille = nullptr);
// The pixels and colours of a "DIB" resource, read straight from its BMP file (empty when absent).
PixelsImage PixelsRessource(HMODULE module, int id);
std::set<int> IdsRessources(HMODULE module, const char* type);
std::set<int> LanguesRessource(HMODULE module, const char* type, int id);

void RemplirMotif(void* p, size_t n, uint8_t graine);
// An opaque paste, clipped to the frame.
void Coller(PixelsImage& frame, const PixelsImage& image, int x0, int y0);

struct FormatSon {
    int id, canaux, frequence, bits;
    double secondes;
};

// Sizes of the "DIB" resources by id.
using TaillesImages = std::map<int, std::pair<int, int>>;
// Places where the steps paste each picture, by id.
using PlacesImages = std::map<int, std::pair<int, int>>;
// The ids of such a map.
std::set<int> Ids(const std::map<int, std::pair<int, int>>& images);

// A plug-in loaded through the host and initialised, with its background read from the module.
class SceneTest : public ::testing::Test {
protected:
    SceneTest(const char* plugin, int idFond) : m_plugin(plugin), m_idFond(idFond) {}

    void SetUp() override { Charger(); }
    void Charger();

    // One frame, from a frame record filled with a pattern (its sound part included).
    FrameAnimation Frame(EtatAnimation& etat, uint8_t motif = 0x5A);
    static EtatAnimation Etat(int sequence, int etape, int demandee = 0);

    // The background with these layers pasted; each must lie wholly inside the frame.
    PixelsImage Composer(const std::vector<CalqueAttendu>& calques);
    // The background with one layer (none when id is 0).
    PixelsImage Composer(int id, int x, int y);

    // The frame bitmap as the host receives it: 495 x 150, the background's colours, these pixels.
    void AttendreImage(const FrameAnimation& f, const PixelsImage& attendu);
    // `son`: a "WAVE" id, SonAucunAttendu, or SonNonEcrit with the pattern the record was filled with.
    void AttendreSon(const SonAnimation& s, int son, uint8_t motif = 0x5A);

    // Plays a sequence from step 0 with a request pending, one call a step, checks every frame's
    // pixels, sound and delay against the table, then the hand-over to the request.
    void JouerTable(int sequence, const std::vector<EtapeAttendue>& table, int demandee);
    // After one call at `etape` of `sequence` with `demandee` requested: when `fin`, the sequence
    // has ended and the request has taken over at step 0; otherwise it has moved on one step.
    static void AttendreSuite(const EtatAnimation& e, int sequence, int etape, int demandee, bool fin);
    // One call at a step outside the table: this picture, sound and delay, then AttendreSuite.
    void JouerHorsTable(int sequence, int etape, int demandee, const PixelsImage& image, int son, int delai,
                        bool fin);

    // The "DIB" ids are exactly those given; each is a whole 8-bit bottom-up BMP file of its
    // size with the background's colours, in that language.
    void AttendreImages(const TaillesImages& tailles, int langue = 3084);
    // The "WAVE" ids are exactly those given; each is PCM in its format and length to 0.01 s,
    // in that language, with real sound on every channel.
    void AttendreSons(const std::vector<FormatSon>& sons, int langue = 3084);
    // No two of these pictures of one size are alike, so that a picture found in a frame is
    // the one named.
    void AttendreImagesDistinctes(const std::set<int>& ids);
    // As above, and each picture differs from the background beneath the place where it is pasted.
    void AttendreImagesDistinctesDuFond(const PlacesImages& places);
    // Nothing is cut by a picture's top edge: its top row is the background beneath it, so no
    // figure runs on past the picture upwards.
    void AttendreHautDegage(const PlacesImages& places);

    CHoteAnimation hote;
    PixelsImage fond;

private:
    const char* m_plugin;
    int m_idFond;
};

}
