// Records exchanged with the host, and their initialisers.
#pragma once

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

// A picture: a packed DIB in movable global memory.
struct ImageDIB {
    // Null means no picture. Copying the record copies only the handle, so a single holder may
    // pass it to LibererImage.
    HGLOBAL hDib;
    int32_t reserve1;
    // InitialiserSousBloc clears a fixed 8 bytes, so this size and that count must change
    // together.
    uint8_t sousBloc[8];
    int32_t delai;
    uint8_t reserve2[8];
    int32_t largeur;
    int32_t hauteur;
    int32_t reserve3;
};

// The fixed underlying type matches the 4-byte typeSon field.
enum TypeSon : int32_t {
    SonAucun = 0,
    SonRessourceWAVE = 2,
};

// The sound to play with a frame.
struct SonAnimation {
    int32_t typeSon;
    int32_t idRessource;
    // Held in the record itself, not pointed to: 4 + 4 + 128 + 4 makes the 140 bytes asserted
    // below.
    char nomSon[128];
    HMODULE hModule;
};

// Filled by the plug-in on every frame.
struct FrameAnimation {
    ImageDIB image;
    SonAnimation son;
};

// The host's position in a running animation.
struct EtatAnimation {
    int32_t reserveHote1;
    // ProchainFrame plays 0 to 5 and resets any other value to 0.
    int32_t sequence;
    // Counts from 0 within the current sequence.
    int32_t etape;
    // 0 serves both as no request and as a request for idle.
    int32_t sequenceDemandee;
    uint8_t reserveHote2[40];
};

struct PaletteGDI {
    HPALETTE hPalette;
};

// The records hold handles, which are pointer-sized: at 8 bytes each, the fields after them would
// move and the sizes below would no longer hold.
static_assert(sizeof(void*) == 4, "the plug-ins are 32-bit");
static_assert(sizeof(ImageDIB) == 40, "ImageDIB is 40 bytes");
static_assert(offsetof(ImageDIB, hDib) == 0 && offsetof(ImageDIB, reserve1) == 4 &&
                  offsetof(ImageDIB, sousBloc) == 8 && offsetof(ImageDIB, delai) == 16 &&
                  offsetof(ImageDIB, reserve2) == 20 && offsetof(ImageDIB, largeur) == 28 &&
                  offsetof(ImageDIB, hauteur) == 32 && offsetof(ImageDIB, reserve3) == 36,
              "ImageDIB layout");
static_assert(sizeof(SonAnimation) == 140, "SonAnimation is 140 bytes");
static_assert(offsetof(SonAnimation, typeSon) == 0 && offsetof(SonAnimation, idRessource) == 4 &&
                  offsetof(SonAnimation, nomSon) == 8 && offsetof(SonAnimation, hModule) == 136,
              "SonAnimation layout");
// 40 bytes of picture plus 140 of sound, so the sound starts at offset 40.
static_assert(sizeof(FrameAnimation) == 180, "FrameAnimation is 180 bytes");
static_assert(offsetof(FrameAnimation, image) == 0 && offsetof(FrameAnimation, son) == 40,
              "FrameAnimation layout");
// Four 4-byte fields and the 40 reserved bytes; InitialiserEtatAnimation zeroes all 56.
static_assert(sizeof(EtatAnimation) == 56, "EtatAnimation is 56 bytes");
static_assert(offsetof(EtatAnimation, reserveHote1) == 0 && offsetof(EtatAnimation, sequence) == 4 &&
                  offsetof(EtatAnimation, etape) == 8 && offsetof(EtatAnimation, sequenceDemandee) == 12 &&
                  offsetof(EtatAnimation, reserveHote2) == 16,
              "EtatAnimation layout");
static_assert(sizeof(PaletteGDI) == 4, "PaletteGDI is one handle");

void InitialiserImage(ImageDIB* image);
void InitialiserSousBloc(uint8_t* sousBloc);
// True only if a block was actually freed; an empty picture gives false.
bool LibererImage(ImageDIB* image);
void InitialiserPalette(PaletteGDI* palette);
bool LibererPalette(PaletteGDI* palette);
void InitialiserSon(SonAnimation* son);
void InitialiserEtatAnimation(EtatAnimation* etat);
