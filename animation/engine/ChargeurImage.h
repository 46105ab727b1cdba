// Image loaders: choose a reader for a stream and read one picture.
#pragma once

#include "animation/engine/Enregistrements.h"
#include "animation/engine/Flux.h"
#include "animation/engine/LecteurImage.h"

class CChargeurImage {
public:
    virtual ~CChargeurImage() {}
    virtual bool ChargerFichier(const char* chemin, ImageDIB* image);
    virtual bool ChargerFlux(CFluxEntree& flux, ImageDIB* image);
    // A new reader owned by the caller, or null.
    virtual CLecteurImage* CreerLecteur(CFluxEntree& flux);
};

// Knows the BMP format, then the DIB format.
class CChargeurImageFormats : public CChargeurImage {
public:
    CLecteurImage* CreerLecteur(CFluxEntree& flux) override;
};
