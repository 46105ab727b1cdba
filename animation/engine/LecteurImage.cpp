/*
 * Recognises a BMP file or a bare DIB in a stream and loads it as a packed DIB in a global block.
 * PeutLire probes and rewinds, LireEntete works out the block size and leaves the stream at the
 * DIB header, then LireDonnees reads that many bytes. The size passes between the last two in
 * m_tailleDIB, which LireDonnees clears, so each picture needs its own LireEntete.
 */
#include "animation/engine/LecteurImage.h"

#include "animation/engine/DIB.h"

#include <string.h>

namespace {

// The characters B (0x42) and M (0x4D) read low byte first.
constexpr uint16_t SignatureBM = 0x4D42;

uint32_t Lire32(const uint8_t* p)
{
    // Assembled byte by byte, so p needs no alignment: 28 00 00 00 in hex gives 40.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool CommenceParBM(const uint8_t* p, int32_t lus)
{
    // The count is tested first so that bytes the read did not fill are not examined.
    return lus >= 2 && uint16_t(p[0] | p[1] << 8) == SignatureBM;
}

// The reading shared by the BMP and DIB readers.
bool PeutLireDIB(CFluxEntree& flux, int32_t& tailleDIB, int32_t& decalageBits)
{
    tailleDIB = 0;
    decalageBits = 0;
    const int32_t position = flux.RetournePosition();
    if (!flux.Bon())
        return false;
    uint8_t octets[40];
    const int32_t lus = flux.Lire(octets, 14);
    if (CommenceParBM(octets, lus)) {
        if (flux.Bon())
            flux.FixerPosition(position);
        return true;
    }
    // A failed stream refuses to move. If fewer than 14 bytes were left, the next read returns 0
    // and the answer is false.
    if (flux.Bon())
        flux.FixerPosition(position);
    // A short read answers by the bytes it had, as the 14-byte test does.
    const int32_t lus40 = flux.Lire(octets, 40);
    const bool entete = lus40 >= 4 && Lire32(octets) == 40;
    if (flux.Bon())
        flux.FixerPosition(position);
    return entete;
}

bool LireEnteteDIB(CFluxEntree& flux, int32_t& tailleDIB, int32_t& decalageBits)
{
    tailleDIB = 0;
    decalageBits = 0;
    if (!flux.Bon())
        return false;
    const int32_t position = flux.RetournePosition();
    uint8_t octets[40];
    const int32_t lus = flux.Lire(octets, 14);
    if (lus == 14 && CommenceParBM(octets, lus)) {
        // The size stored at offset 2 includes the 14-byte file header: 1094 gives a DIB of 1080
        // bytes. A stored 0 gives -14, which LireDonneesDIB refuses.
        tailleDIB = int32_t(Lire32(octets + 2) - 14);
        decalageBits = int32_t(Lire32(octets + 10));
        return true;
    }
    flux.FixerPosition(position);
    if (flux.Lire(octets, 40) == 40 && Lire32(octets) == 40) {
        BITMAPINFOHEADER e;
        memcpy(&e, octets, sizeof e);
        const int32_t entrees = NombreCouleurs(e.biBitCount);
        // Rows are padded to 32 bits: 10 pixels of 8 bits take (80 + 31) / 32 = 3 words, or 12
        // bytes. The 64-bit total lets a size above 0x7FFFFFFF be turned into -1.
        const int64_t taille = 40 + int64_t(entrees) * 4 +
                               (int64_t(e.biWidth) * e.biBitCount + 31) / 32 * e.biHeight * 4;
        tailleDIB = taille > 0x7FFFFFFF || taille < 0 ? -1 : int32_t(taille);
        decalageBits = 40 + entrees * 4;
        // The 40 bytes just read are counted in tailleDIB, so LireDonneesDIB must read them again.
        flux.FixerPosition(position);
        return true;
    }
    flux.MarquerMauvais();
    return false;
}

bool LireDonneesDIB(CFluxEntree& flux, ImageDIB* image, int32_t& tailleDIB, int32_t& decalageBits)
{
    InitialiserImage(image);
    // Copied and cleared before the tests, so a second call without a new header read fails.
    const int32_t taille = tailleDIB;
    tailleDIB = 0;
    decalageBits = 0;
    if (taille <= 0 || !flux.Bon())
        return false;
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(taille));
    if (bloc == nullptr)
        return false;
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(bloc));
    if (p == nullptr) {
        GlobalFree(bloc);
        return false;
    }
    const int32_t lus = flux.Lire(p, taille);
    // A truncated picture is kept with its missing end zeroed, though the stream is left failed.
    if (lus < taille)
        memset(p + lus, 0, size_t(taille - lus));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    // A header whose rows could not be addressed is no picture, whatever the block holds.
    if (taille >= 40 && Lire32(p) == 40 && TailleAdressable(e->biWidth, e->biHeight, e->biBitCount)) {
        // The block now belongs to the record; on the failing paths it is freed here.
        image->hDib = bloc;
        image->largeur = e->biWidth;
        image->hauteur = e->biHeight;
        GlobalUnlock(bloc);
        return true;
    }
    GlobalUnlock(bloc);
    GlobalFree(bloc);
    return false;
}

}

// The base reader accepts nothing; a format overrides these four.
bool CLecteurImage::PeutLire(CFluxEntree&) { return false; }
bool CLecteurImage::LireEntete(CFluxEntree&) { return false; }
bool CLecteurImage::LireDonnees(CFluxEntree&, ImageDIB*) { return false; }
bool CLecteurImage::TerminerLecture(CFluxEntree&) { return false; }
const char* CLecteurImage::RetourneNomGenerique() { return ""; }
const char* CLecteurImage::RetourneDescriptionGenerique() { return "Image"; }

bool CLecteurBMP::PeutLire(CFluxEntree& flux) { return PeutLireDIB(flux, m_tailleDIB, m_decalageBits); }
bool CLecteurBMP::LireEntete(CFluxEntree& flux) { return LireEnteteDIB(flux, m_tailleDIB, m_decalageBits); }
bool CLecteurBMP::LireDonnees(CFluxEntree& flux, ImageDIB* image)
{
    return LireDonneesDIB(flux, image, m_tailleDIB, m_decalageBits);
}
bool CLecteurBMP::TerminerLecture(CFluxEntree&)
{
    // Drops a size left by a header whose data was not read; the answer is false in either case.
    m_tailleDIB = 0;
    m_decalageBits = 0;
    return false;
}
const char* CLecteurBMP::RetourneNomFormat() { return "BMP"; }
const char* CLecteurBMP::RetourneDescriptionFormat() { return "Image BMP Windows"; }

bool CLecteurDIB::PeutLire(CFluxEntree& flux) { return PeutLireDIB(flux, m_tailleDIB, m_decalageBits); }
bool CLecteurDIB::LireEntete(CFluxEntree& flux) { return LireEnteteDIB(flux, m_tailleDIB, m_decalageBits); }
bool CLecteurDIB::LireDonnees(CFluxEntree& flux, ImageDIB* image)
{
    return LireDonneesDIB(flux, image, m_tailleDIB, m_decalageBits);
}
bool CLecteurDIB::TerminerLecture(CFluxEntree&)
{
    m_tailleDIB = 0;
    m_decalageBits = 0;
    return false;
}
const char* CLecteurDIB::RetourneNomFormat() { return "DIB"; }
const char* CLecteurDIB::RetourneDescriptionFormat() { return "Image DIB Windows"; }
