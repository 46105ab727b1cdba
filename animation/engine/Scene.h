// What a scene gives the engine: its constants and the step tables of its sequences.
//
// A scene source defines `g_scene`. Each sequence 2 to 5 (and, in scenes that give them
// content of their own, 0 and 1) is a table of rows; a row covers a range of steps and
// names the layers drawn in order, the sound part and the delay. A layer whose id is 0
// is not drawn; `avance` adds (step - first step of the row) times itself to the id, so a
// row can run through a series of pictures. A step that no row covers is a step outside
// the table: no layer, the sequence's sound part for such steps and its ordinary delay.
// The end of a sequence, and DelaiFinal on the last frame of sequences 2 and 3, are the
// engine's.
#pragma once

#include "animation/engine/Enregistrements.h"

class CAnimationScene;

constexpr int NombreSequences = 6;
constexpr int NombreMaxCalques = 3;

enum SonEtape : int32_t {
    SonEtapeAucun = 0,    // the no-sound record
    SonEtapeWAVE = 1,     // the "WAVE" resource named by the row
    SonEtapeNonEcrit = 2, // the sound part is left as the host passed it
};

struct SonLigne {
    int32_t type;
    int32_t id;
};

struct CalqueEtape {
    int32_t id;
    int32_t x;
    int32_t y;
    int32_t avance;
};

struct LigneEtapes {
    int32_t premiere;
    int32_t derniere;
    CalqueEtape calques[NombreMaxCalques];
    SonLigne son;
    int32_t delai;
};

struct TableSequence {
    const LigneEtapes* lignes;
    int32_t nombreLignes;
    int32_t nombreEtapes;  // N: the call that plays step N - 1 (or any later step) ends it
    int32_t delai;         // delay of a step outside the table
    int32_t sonHorsTable;  // SonEtapeAucun or SonEtapeNonEcrit, for a step outside the table
    int32_t sansEtape;     // non-zero: the step is not read, every call plays step 0
};

// A handler written in code, for a sequence that a table cannot say.
typedef void (*GestionnaireSequence)(CAnimationScene& scene, EtatAnimation* etat, FrameAnimation* frame);

struct DescriptionScene {
    int32_t idImageFond;
    int32_t idModeDessinFond;
    const TableSequence* sequences[NombreSequences];         // null for 0 and 1: the engine's own
    GestionnaireSequence gestionnaires[NombreSequences];     // non-null takes the place of the table
    int32_t etapeApresArret;                                 // `etape` after the common stop sequence
};

// The scene of this plug-in.
extern const DescriptionScene g_scene;

// Helpers for writing tables.
constexpr SonLigne Aucun{SonEtapeAucun, 0};
constexpr SonLigne NonEcrit{SonEtapeNonEcrit, 0};
constexpr SonLigne WAVE(int32_t id) { return SonLigne{SonEtapeWAVE, id}; }

constexpr CalqueEtape Calque(int32_t id, int32_t x, int32_t y, int32_t avance = 0)
{
    return CalqueEtape{id, x, y, avance};
}

constexpr CalqueEtape SansCalque{0, 0, 0, 0};

constexpr LigneEtapes Etapes(int32_t premiere, int32_t derniere, CalqueEtape c1, CalqueEtape c2, CalqueEtape c3,
                             SonLigne son, int32_t delai)
{
    return LigneEtapes{premiere, derniere, {c1, c2, c3}, son, delai};
}
constexpr LigneEtapes Etapes(int32_t premiere, int32_t derniere, CalqueEtape c1, CalqueEtape c2, SonLigne son,
                             int32_t delai)
{
    return Etapes(premiere, derniere, c1, c2, SansCalque, son, delai);
}
constexpr LigneEtapes Etapes(int32_t premiere, int32_t derniere, CalqueEtape c1, SonLigne son, int32_t delai)
{
    return Etapes(premiere, derniere, c1, SansCalque, SansCalque, son, delai);
}
constexpr LigneEtapes Etapes(int32_t premiere, int32_t derniere, SonLigne son, int32_t delai)
{
    return Etapes(premiere, derniere, SansCalque, SansCalque, SansCalque, son, delai);
}
constexpr LigneEtapes Etape(int32_t etape, CalqueEtape c1, CalqueEtape c2, SonLigne son, int32_t delai)
{
    return Etapes(etape, etape, c1, c2, SansCalque, son, delai);
}

template <int32_t N>
constexpr TableSequence Sequence(const LigneEtapes (&lignes)[N], int32_t nombreEtapes, int32_t delai,
                                 int32_t sonHorsTable = SonEtapeAucun, int32_t sansEtape = 0)
{
    return TableSequence{lignes, N, nombreEtapes, delai, sonHorsTable, sansEtape};
}
