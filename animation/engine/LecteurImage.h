// Readers of one image format each, from an input stream into a packed DIB.
#pragma once

#include "animation/engine/Enregistrements.h"
#include "animation/engine/Flux.h"

class CLecteurImage {
public:
    virtual ~CLecteurImage() {}
    virtual bool PeutLire(CFluxEntree& flux);
    virtual bool LireEntete(CFluxEntree& flux);
    virtual bool LireDonnees(CFluxEntree& flux, ImageDIB* image);
    virtual bool TerminerLecture(CFluxEntree& flux);
    virtual const char* RetourneNomGenerique();
    virtual const char* RetourneDescriptionGenerique();
};

// Reads a BMP file or a bare DIB.
class CLecteurBMP : public CLecteurImage {
public:
    bool PeutLire(CFluxEntree& flux) override;
    bool LireEntete(CFluxEntree& flux) override;
    bool LireDonnees(CFluxEntree& flux, ImageDIB* image) override;
    bool TerminerLecture(CFluxEntree& flux) override;
    virtual const char* RetourneNomFormat();
    virtual const char* RetourneDescriptionFormat();

private:
    int32_t m_tailleDIB = 0;
    int32_t m_decalageBits = 0;
};

// The same reading as CLecteurBMP under the name of the DIB format.
class CLecteurDIB : public CLecteurImage {
public:
    bool PeutLire(CFluxEntree& flux) override;
    bool LireEntete(CFluxEntree& flux) override;
    bool LireDonnees(CFluxEntree& flux, ImageDIB* image) override;
    bool TerminerLecture(CFluxEntree& flux) override;
    virtual const char* RetourneNomFormat();
    virtual const char* RetourneDescriptionFormat();

private:
    int32_t m_tailleDIB = 0;
    int32_t m_decalageBits = 0;
};
