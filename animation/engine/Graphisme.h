// Drawing service on picture records.
#pragma once

#include "animation/engine/Enregistrements.h"

// Separates callers from the way pictures are drawn: they hold a CGraphisme and pass records to
// it, and the derived class does the work on DIB handles.
class CGraphisme {
public:
    virtual ~CGraphisme() {}
    virtual ImageDIB CreerImage(int32_t largeur, int32_t hauteur, PaletteGDI* palette) = 0;
    // indexTransparent counts only when transparence is non-zero.
    virtual int32_t CollerImage(ImageDIB* destination, ImageDIB* source, int32_t x, int32_t y,
                                int32_t transparence, int32_t indexTransparent) = 0;
    virtual PaletteGDI CreerPalette(ImageDIB* image) = 0;
    virtual bool Remplir(ImageDIB* image, int32_t utiliserIndex, int32_t index) = 0;
};

// Holds no state of its own; what a call needs comes in through the records.
class CGraphismeDIB : public CGraphisme {
public:
    ImageDIB CreerImage(int32_t largeur, int32_t hauteur, PaletteGDI* palette) override;
    int32_t CollerImage(ImageDIB* destination, ImageDIB* source, int32_t x, int32_t y, int32_t transparence,
                        int32_t indexTransparent) override;
    PaletteGDI CreerPalette(ImageDIB* image) override;
    bool Remplir(ImageDIB* image, int32_t utiliserIndex, int32_t index) override;
};
