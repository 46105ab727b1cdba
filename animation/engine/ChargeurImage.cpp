/*
 * Reads one picture from a file or a stream. The file entry opens a stream and passes it to the
 * stream entry, which asks the virtual CreerLecteur for a reader, then runs its header, data and
 * closing steps in that order.
 */
#include "animation/engine/ChargeurImage.h"

#include <new>

bool CChargeurImage::ChargerFichier(const char* chemin, ImageDIB* image)
{
    InitialiserImage(image);
    CFluxFichier fichier(chemin);
    if (!fichier.EstOuvert() || !fichier.Bon())
        return false;
    return ChargerFlux(fichier, image);
}

bool CChargeurImage::ChargerFlux(CFluxEntree& flux, ImageDIB* image)
{
    // A handle already in the record is overwritten, not freed.
    InitialiserImage(image);
    if (!flux.Bon())
        return false;
    CLecteurImage* lecteur = CreerLecteur(flux);
    if (lecteur == nullptr)
        return false;
    if (!lecteur->LireEntete(flux)) {
        delete lecteur;
        return false;
    }
    const bool ok = lecteur->LireDonnees(flux, image);
    // Runs even when the data step failed; ok keeps that result.
    lecteur->TerminerLecture(flux);
    delete lecteur;
    return ok;
}

CLecteurImage* CChargeurImage::CreerLecteur(CFluxEntree&)
{
    return nullptr;
}

CLecteurImage* CChargeurImageFormats::CreerLecteur(CFluxEntree& flux)
{
    // A failed allocation counts as a refusal, and the next format is tried.
    CLecteurImage* bmp = new (std::nothrow) CLecteurBMP;
    if (bmp != nullptr) {
        if (bmp->PeutLire(flux))
            return bmp;
        delete bmp;
    }
    CLecteurImage* dib = new (std::nothrow) CLecteurDIB;
    if (dib != nullptr) {
        if (dib->PeutLire(flux))
            return dib;
        delete dib;
    }
    return nullptr;
}
