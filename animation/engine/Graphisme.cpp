/*
 * Fills picture and palette records and hands the drawing to the DIB functions, taking handles and
 * sizes out of the records so that callers deal only with ImageDIB and PaletteGDI.
 */
#include "animation/engine/Graphisme.h"

#include "animation/engine/DIB.h"

ImageDIB CGraphismeDIB::CreerImage(int32_t largeur, int32_t hauteur, PaletteGDI* palette)
{
    ImageDIB image;
    InitialiserImage(&image);
    image.largeur = largeur;
    image.hauteur = hauteur;
    image.hDib = CreerDIB(largeur, hauteur, 8, palette->hPalette, 0);
    return image;
}

int32_t CGraphismeDIB::CollerImage(ImageDIB* destination, ImageDIB* source, int32_t x, int32_t y,
                                   int32_t transparence, int32_t indexTransparent)
{
    // -1 cannot equal a masked index, which lies in 0 to 255; an index of 300 becomes 44.
    const int32_t cle = transparence != 0 ? (indexTransparent & 0xFF) : -1;
    return CopierDIB(source->hDib, destination->hDib, int16_t(x), int16_t(y), 0, 0, source->largeur,
                     source->hauteur, cle);
}

PaletteGDI CGraphismeDIB::CreerPalette(ImageDIB* image)
{
    PaletteGDI palette;
    palette.hPalette = CreerPaletteDIB(image->hDib);
    return palette;
}

bool CGraphismeDIB::Remplir(ImageDIB* image, int32_t utiliserIndex, int32_t index)
{
    // With utiliserIndex zero the fill takes 255 and index is ignored.
    return RemplirDIB(image->hDib, utiliserIndex != 0 ? index : 255);
}
