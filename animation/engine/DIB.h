// Packed 8-bit DIBs in movable global memory and their GDI palettes.
#pragma once

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

// Offset of the pixels of an 8-bit DIB with a 256-entry colour table.
constexpr int32_t DecalagePixels8 = 40 + 256 * 4;

// The largest block the primitives address (offsets and sizes are 32-bit signed).
constexpr uint64_t TailleMaxBloc = 0x7FFFFFFF;

int32_t NombreCouleurs(int32_t bitsParPixel);
int32_t NombreEntreesPalette(const BITMAPINFOHEADER* entete);
// Bytes of one row, in 64 bits: no width or bit count overflows it.
int64_t LargeurLigne(int32_t largeur, int32_t bitsParPixel);
// Whether a picture of that size has a row width and a whole size (header, colour table
// counted by bit count, rows) that a block of global memory can hold.
bool TailleAdressable(int32_t largeur, int32_t hauteur, int32_t bitsParPixel);

// Copies `lignes` rows of n bytes, rows `pasSource` apart, to rows `pasDestination` apart; the
// two areas do not overlap. 16 bytes at a time with SSE2, or 4 at a time with the plain loop:
// CopierDIB takes the first where the processor has SSE2.
void CopierLignesSSE2(uint8_t* destination, int32_t pasDestination, const uint8_t* source, int32_t pasSource,
                      size_t n, int32_t lignes);
void CopierLignesMots(uint8_t* destination, int32_t pasDestination, const uint8_t* source, int32_t pasSource,
                      size_t n, int32_t lignes);

HGLOBAL CreerDIB(int32_t largeur, int32_t hauteur, int32_t bitsParPixel, HPALETTE palette, int32_t index);
int32_t CopierDIB(HGLOBAL source, HGLOBAL destination, int32_t xDest, int32_t yDest, int32_t xSource,
                  int32_t ySource, int32_t largeur, int32_t hauteur, int32_t index);
HPALETTE CreerPaletteDIB(HGLOBAL dib);
bool RemplirDIB(HGLOBAL dib, int32_t index);
