/*
 * Puts the exchanged records into their empty state and releases the handles of pictures and
 * palettes. Each release resets its record, so a second call finds a null handle.
 */
#include "animation/engine/Enregistrements.h"

#include <string.h>

void InitialiserSousBloc(uint8_t* sousBloc)
{
    memset(sousBloc, 0, 8);
}

void InitialiserImage(ImageDIB* image)
{
    image->hDib = nullptr;
    image->reserve1 = 0;
    InitialiserSousBloc(image->sousBloc);
    image->delai = 0;
    memset(image->reserve2, 0, sizeof image->reserve2);
    image->largeur = 0;
    image->hauteur = 0;
    image->reserve3 = 0;
}

bool LibererImage(ImageDIB* image)
{
    bool libere = false;
    // GlobalFree returns null on success.
    if (image->hDib != nullptr)
        libere = GlobalFree(image->hDib) == nullptr;
    InitialiserImage(image);
    return libere;
}

void InitialiserPalette(PaletteGDI* palette)
{
    palette->hPalette = nullptr;
}

bool LibererPalette(PaletteGDI* palette)
{
    // DeleteObject fails on a null handle, so an empty palette gives false.
    const bool libere = DeleteObject(palette->hPalette) != 0;
    InitialiserPalette(palette);
    return libere;
}

void InitialiserSon(SonAnimation* son)
{
    son->typeSon = SonAucun;
    son->idRessource = 0;
    // Only the terminator is written; the other 127 bytes keep their content.
    son->nomSon[0] = '\0';
    son->hModule = nullptr;
}

void InitialiserEtatAnimation(EtatAnimation* etat)
{
    memset(etat, 0, sizeof *etat);
}
