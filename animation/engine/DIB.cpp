#include "animation/engine/DIB.h"

#include <emmintrin.h>
#include <string.h>

namespace {

// A block of that size holds a whole header: only then are its fields read.
bool TientEntete(SIZE_T taille)
{
    return taille >= sizeof(BITMAPINFOHEADER);
}

// An 8-bit picture whose block (of that size) holds its header, its whole colour table and
// its rows (a picture of no positive size holds no rows).
bool EstImage8Complete(SIZE_T taille, const BITMAPINFOHEADER* e)
{
    if (!TientEntete(taille) || e->biBitCount != 8)
        return false;
    if (e->biWidth <= 0 || e->biHeight <= 0)
        return true;
    const uint64_t requis = DecalagePixels8 + uint64_t(LargeurLigne(e->biWidth, 8)) * uint64_t(e->biHeight);
    return requis <= taille;
}

uint8_t* Ligne(uint8_t* bloc, int32_t hauteur, int32_t pas, int32_t ligneDepuisHaut)
{
    return bloc + DecalagePixels8 + (hauteur - 1 - ligneDepuisHaut) * pas;
}

int32_t Min(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

// One row of at least 16 bytes by registers: the first and the last 16 bytes in one unaligned
// piece each, and between them 16 bytes at a time to aligned destination addresses.
__attribute__((target("sse2"), always_inline)) inline void LigneSSE2(uint8_t* d, const uint8_t* s, size_t n)
{
    const __m128i debut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i fin = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16));
    size_t i = 16 - (reinterpret_cast<uintptr_t>(d) & 15);
    for (; i + 64 <= n; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 32));
        const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 48));
        _mm_store_si128(reinterpret_cast<__m128i*>(d + i), a);
        _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 16), b);
        _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 32), c);
        _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 48), e);
    }
    for (; i + 16 <= n; i += 16)
        _mm_store_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), debut);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 16), fin);
}

// One row 4 bytes at a time, then the last bytes one by one.
inline void LigneMots(uint8_t* d, const uint8_t* s, size_t n)
{
    for (; n >= 4; n -= 4, d += 4, s += 4) {
        uint32_t mot;
        __builtin_memcpy(&mot, s, 4);
        __builtin_memcpy(d, &mot, 4);
    }
    for (; n > 0; --n)
        *d++ = *s++;
}

// The opaque copy of a clipped rectangle (largeur and hauteur at least 1). The plug-ins' memcpy,
// a string move, is quick once started but slow to start, so rows go by registers. Between
// pictures of one stride, rows that leave at most 3 bytes between them (whole rows: their
// padding) go in one memcpy when those bytes are already the same in both, so that the result
// is the row-by-row copy's.
void CopierRectangle(uint8_t* src, uint8_t* dst, int32_t hs, int32_t hd, int32_t pasS, int32_t pasD,
                     int32_t xSource, int32_t ySource, int32_t xDest, int32_t yDest, int32_t largeur, int32_t hauteur)
{
    // The bottom row of the rectangle comes first in memory.
    const uint8_t* s = Ligne(src, hs, pasS, ySource + hauteur - 1) + xSource;
    uint8_t* d = Ligne(dst, hd, pasD, yDest + hauteur - 1) + xDest;
    if (pasS == pasD && pasS - largeur < 4) {
        const int32_t entre = pasS - largeur;
        uint32_t ecart = 0;
        const uint8_t* a = s + largeur;
        const uint8_t* b = d + largeur;
        for (int32_t i = 0; i + 1 < hauteur; ++i, a += pasS, b += pasS)
            for (int32_t x = 0; x < entre; ++x)
                ecart |= uint32_t(a[x] ^ b[x]);
        if (ecart == 0) {
            memcpy(d, s, size_t(hauteur - 1) * size_t(pasS) + size_t(largeur));
            return;
        }
    }
    if (IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE))
        CopierLignesSSE2(d, pasD, s, pasS, size_t(largeur), hauteur);
    else
        CopierLignesMots(d, pasD, s, pasS, size_t(largeur), hauteur);
}

}

__attribute__((target("sse2"))) void CopierLignesSSE2(uint8_t* destination, int32_t pasDestination,
                                                      const uint8_t* source, int32_t pasSource, size_t n,
                                                      int32_t lignes)
{
    for (int32_t i = 0; i < lignes; ++i, destination += pasDestination, source += pasSource) {
        if (n >= 16)
            LigneSSE2(destination, source, n);
        else
            LigneMots(destination, source, n);
    }
}

void CopierLignesMots(uint8_t* destination, int32_t pasDestination, const uint8_t* source, int32_t pasSource,
                      size_t n, int32_t lignes)
{
    for (int32_t i = 0; i < lignes; ++i, destination += pasDestination, source += pasSource)
        LigneMots(destination, source, n);
}

int32_t NombreCouleurs(int32_t bitsParPixel)
{
    switch (bitsParPixel) {
    case 1: return 2;
    case 2: return 4;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int32_t NombreEntreesPalette(const BITMAPINFOHEADER* entete)
{
    if (entete->biClrUsed != 0)
        return int32_t(entete->biClrUsed);
    return NombreCouleurs(entete->biBitCount);
}

int64_t LargeurLigne(int32_t largeur, int32_t bitsParPixel)
{
    return ((int64_t(largeur) * bitsParPixel + 31) / 32) * 4;
}

bool TailleAdressable(int32_t largeur, int32_t hauteur, int32_t bitsParPixel)
{
    const int64_t ligne = LargeurLigne(largeur, bitsParPixel);
    const uint64_t pas = uint64_t(ligne < 0 ? -ligne : ligne);
    const uint64_t lignes = uint64_t(hauteur < 0 ? -int64_t(hauteur) : int64_t(hauteur));
    if (pas > TailleMaxBloc)
        return false;
    return 40 + uint64_t(NombreCouleurs(bitsParPixel)) * 4 + pas * lignes <= TailleMaxBloc;
}

HGLOBAL CreerDIB(int32_t largeur, int32_t hauteur, int32_t bitsParPixel, HPALETTE palette, int32_t index)
{
    if (bitsParPixel != 1 && bitsParPixel != 2 && bitsParPixel != 4 && bitsParPixel != 8 && bitsParPixel != 24)
        return nullptr;
    if (largeur < 0 || hauteur < 0 || !TailleAdressable(largeur, hauteur, bitsParPixel))
        return nullptr;
    const int32_t entrees = NombreCouleurs(bitsParPixel);
    const uint64_t bits = uint64_t(LargeurLigne(largeur, bitsParPixel)) * uint64_t(hauteur);
    const uint64_t taille = 40 + uint64_t(entrees) * 4 + bits;
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, SIZE_T(taille));
    if (bloc == nullptr)
        return nullptr;
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(bloc));
    if (p == nullptr) {
        GlobalFree(bloc);
        return nullptr;
    }
    BITMAPINFOHEADER* e = reinterpret_cast<BITMAPINFOHEADER*>(p);
    memset(e, 0, sizeof *e);
    e->biSize = 40;
    e->biWidth = largeur;
    e->biHeight = hauteur;
    e->biPlanes = 1;
    e->biBitCount = WORD(bitsParPixel);
    e->biCompression = BI_RGB;
    e->biSizeImage = DWORD(taille);

    // PALETTEENTRY (red, green, blue, flags) becomes RGBQUAD (blue, green, red, flags).
    uint8_t* table = p + 40;
    memset(table, 0, size_t(entrees) * 4);
    if (entrees > 0 && palette != nullptr)
        GetPaletteEntries(palette, 0, UINT(entrees), reinterpret_cast<PALETTEENTRY*>(table));
    for (int32_t i = 0; i < entrees; ++i) {
        const uint8_t rouge = table[i * 4];
        table[i * 4] = table[i * 4 + 2];
        table[i * 4 + 2] = rouge;
    }
    memset(table + entrees * 4, index & 0xFF, size_t(bits));
    GlobalUnlock(bloc);
    return bloc;
}

int32_t CopierDIB(HGLOBAL source, HGLOBAL destination, int32_t xDest, int32_t yDest, int32_t xSource,
                  int32_t ySource, int32_t largeur, int32_t hauteur, int32_t index)
{
    uint8_t* src = source ? static_cast<uint8_t*>(GlobalLock(source)) : nullptr;
    uint8_t* dst = destination ? static_cast<uint8_t*>(GlobalLock(destination)) : nullptr;
    int32_t resultat = 0;
    if (src != nullptr && dst != nullptr) {
        const BITMAPINFOHEADER* es = reinterpret_cast<const BITMAPINFOHEADER*>(src);
        const BITMAPINFOHEADER* ed = reinterpret_cast<const BITMAPINFOHEADER*>(dst);
        if (EstImage8Complete(GlobalSize(source), es) && EstImage8Complete(GlobalSize(destination), ed)) {
            const int32_t ls = es->biWidth, hs = es->biHeight;
            const int32_t ld = ed->biWidth, hd = ed->biHeight;
            if (xSource > ls || ySource > hs || xDest >= ld || yDest >= hd || largeur <= 0 || hauteur <= 0) {
                resultat = 1;
            } else {
                if (index > 255)
                    index = 255;
                if (xSource < 0) xSource = 0;
                if (ySource < 0) ySource = 0;
                if (xDest < 0) xDest = 0;
                if (yDest < 0) yDest = 0;
                // The sums are compared in 64 bits: a rectangle of any size is cut to the pictures.
                if (int64_t(xSource) + largeur > ls || int64_t(xDest) + largeur > ld)
                    largeur = Min(ls - xSource, ld - xDest);
                if (int64_t(ySource) + hauteur > hs || int64_t(yDest) + hauteur > hd)
                    hauteur = Min(hs - ySource, hd - yDest);
                // Both pictures are complete, so their strides fit in 32 bits.
                const int32_t pasS = int32_t(LargeurLigne(ls, 8)), pasD = int32_t(LargeurLigne(ld, 8));
                if (largeur <= 0 || hauteur <= 0) {
                    // Nothing of the rectangle is left.
                } else if (index < 0) {
                    CopierRectangle(src, dst, hs, hd, pasS, pasD, xSource, ySource, xDest, yDest, largeur, hauteur);
                } else {
                    const uint8_t cle = uint8_t(index);
                    for (int32_t i = 0; i < hauteur; ++i) {
                        const uint8_t* s = Ligne(src, hs, pasS, ySource + i) + xSource;
                        uint8_t* d = Ligne(dst, hd, pasD, yDest + i) + xDest;
                        for (int32_t x = 0; x < largeur; ++x)
                            if (s[x] != cle)
                                d[x] = s[x];
                    }
                }
            }
        }
    }
    if (src != nullptr)
        GlobalUnlock(source);
    if (dst != nullptr)
        GlobalUnlock(destination);
    return resultat;
}

HPALETTE CreerPaletteDIB(HGLOBAL dib)
{
    if (dib == nullptr)
        return nullptr;
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(dib));
    if (p == nullptr)
        return nullptr;
    const SIZE_T taille = GlobalSize(dib);
    if (!TientEntete(taille)) {
        GlobalUnlock(dib);
        return nullptr;
    }
    const int32_t n = NombreEntreesPalette(reinterpret_cast<const BITMAPINFOHEADER*>(p));
    // A table that runs past the block, or that a LOGPALETTE cannot count, gives no palette.
    if (n <= 0 || n > 0xFFFF || 40 + uint64_t(n) * 4 > taille) {
        GlobalUnlock(dib);
        return nullptr;
    }
    HGLOBAL blocPalette = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(LOGPALETTE) + size_t(n) * sizeof(PALETTEENTRY));
    LOGPALETTE* lp = blocPalette ? static_cast<LOGPALETTE*>(GlobalLock(blocPalette)) : nullptr;
    if (lp == nullptr) {
        if (blocPalette != nullptr)
            GlobalFree(blocPalette);
        GlobalUnlock(dib);
        return nullptr;
    }
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(n);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(p + 40);
    for (int32_t i = 0; i < n; ++i) {
        lp->palPalEntry[i].peRed = table[i].rgbRed;
        lp->palPalEntry[i].peGreen = table[i].rgbGreen;
        lp->palPalEntry[i].peBlue = table[i].rgbBlue;
        lp->palPalEntry[i].peFlags = 0;
    }
    HPALETTE palette = CreatePalette(lp);
    GlobalUnlock(blocPalette);
    GlobalFree(blocPalette);
    GlobalUnlock(dib);
    return palette;
}

bool RemplirDIB(HGLOBAL dib, int32_t index)
{
    uint8_t* p = dib ? static_cast<uint8_t*>(GlobalLock(dib)) : nullptr;
    if (p == nullptr)
        return false;
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    if (!EstImage8Complete(GlobalSize(dib), e)) {
        GlobalUnlock(dib);
        return false;
    }
    if (e->biWidth > 0 && e->biHeight > 0)
        memset(p + DecalagePixels8, index & 0xFF, size_t(LargeurLigne(e->biWidth, 8)) * size_t(e->biHeight));
    GlobalUnlock(dib);
    return true;
}
