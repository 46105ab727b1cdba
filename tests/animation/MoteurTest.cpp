// The engine's primitives, readers and resources, linked in directly.
#include "animation/engine/ChargeurImage.h"
#include "animation/engine/DIB.h"
#include "animation/engine/Graphisme.h"
#include "animation/engine/Ressources.h"
#include "tests/animation/HoteAnimation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each entry's colour tells its index: entry 10 is red 10, green 245, blue 5. LOGPALETTE already
// holds one entry, so the block has room to spare. The caller deletes the palette.
HPALETTE PaletteDegrade()
{
    std::vector<uint8_t> bloc(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
    LOGPALETTE* lp = reinterpret_cast<LOGPALETTE*>(bloc.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    return CreatePalette(lp);
}

// An 8-bit picture whose pixel at (x, y) is f(x, y).
template <typename F>
HGLOBAL Image8(int largeur, int hauteur, F f)
{
    // Rows are stored bottom first, so y = 0 is written to the last stored row. Values are cut to
    // 8 bits, and the caller frees the block.
    HGLOBAL h = CreerDIB(largeur, hauteur, 8, nullptr, 0);
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(h));
    const int pas = LargeurLigne(largeur, 8);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            p[DecalagePixels8 + (hauteur - 1 - y) * pas + x] = uint8_t(f(x, y));
    GlobalUnlock(h);
    return h;
}

// The bytes of a block.
std::vector<uint8_t> Octets(HGLOBAL h)
{
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
    // Takes the whole block, with header, colours and row padding, so that comparisons also notice
    // a change outside the visible pixels.
    std::vector<uint8_t> v(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return v;
}

// The bounding box of the frame's pixels that are not 0, and their count.
struct Zone {
    // The starting bounds are inverted so that the first pixel found replaces all four. With no
    // such pixel, n stays 0 and the box keeps x1 = -1.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, n = 0;
};
// Measures what a paste wrote, which works only when the frame was filled with 0 and the pasted
// picture holds no 0.
Zone ZoneNonNulle(HGLOBAL h)
{
    Zone z;
    const PixelsImage p = LirePixels(h);
    for (int y = 0; y < p.hauteur; ++y)
        for (int x = 0; x < p.largeur; ++x)
            if (p.at(x, y)) {
                z.x0 = std::min(z.x0, x);
                z.y0 = std::min(z.y0, y);
                z.x1 = std::max(z.x1, x);
                z.y1 = std::max(z.y1, y);
                ++z.n;
            }
    return z;
}

TEST(CreerDIB, EightBitFrameWithPalette)
{
    HPALETTE pal = PaletteDegrade();
    HGLOBAL h = CreerDIB(495, 150, 8, pal, 0);
    ASSERT_NE(h, nullptr);
    // 40 bytes of header, 1024 of colours and 150 rows of 496 bytes: 75464 in all. The header's
    // biSizeImage is expected to hold this whole figure, not the size of the pixels alone.
    const SIZE_T taille = 40 + 1024 + 496 * 150;
    EXPECT_EQ(GlobalSize(h), taille);
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    EXPECT_EQ(e->biSize, 40u);
    EXPECT_EQ(e->biWidth, 495);
    EXPECT_EQ(e->biHeight, 150);
    EXPECT_EQ(e->biPlanes, 1);
    EXPECT_EQ(e->biBitCount, 8);
    EXPECT_EQ(e->biSizeImage, taille);
    EXPECT_EQ(e->biClrUsed, 0u);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(p + 40);
    EXPECT_EQ(table[10].rgbRed, 10);
    EXPECT_EQ(table[10].rgbGreen, 245);
    EXPECT_EQ(table[10].rgbBlue, 5);
    EXPECT_EQ(table[200].rgbRed, 200);
    // Every byte from 1064 on is checked, so the padding byte at the end of each row must be
    // filled too.
    for (SIZE_T i = 1064; i < taille; ++i)
        ASSERT_EQ(p[i], 0) << i;
    GlobalUnlock(h);
    GlobalFree(h);
    DeleteObject(pal);
}

TEST(CreerDIB, BitCounts)
{
    // Ten 24-bit pixels take 30 bytes, padded to 32, and there is no colour table.
    HGLOBAL h24 = CreerDIB(10, 3, 24, nullptr, 7);
    ASSERT_NE(h24, nullptr);
    EXPECT_EQ(GlobalSize(h24), SIZE_T(40 + 32 * 3));
    GlobalFree(h24);
    // 33 one-bit pixels need 5 bytes, padded to 8, and the two colours take 8 bytes more.
    HGLOBAL h1 = CreerDIB(33, 2, 1, nullptr, 0);
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(GlobalSize(h1), SIZE_T(40 + 8 + 8 * 2));
    GlobalFree(h1);
    // Depths of 16 and 32 bits are refused with a null handle, not turned into another depth.
    EXPECT_EQ(CreerDIB(10, 10, 16, nullptr, 0), nullptr);
    EXPECT_EQ(CreerDIB(10, 10, 32, nullptr, 0), nullptr);
    // The fill index is taken modulo 256.
    HGLOBAL h = CreerDIB(4, 2, 8, nullptr, 0x1FF);
    EXPECT_EQ(LirePixels(h).pixels, std::vector<uint8_t>(8, 0xFF));
    GlobalFree(h);
}

TEST(CopierDIB, ClipsAndMovesToTheEdge)
{
    // A rectangle running past the right or bottom edge is cut: 100 columns at x 450 leave 495 -
    // 450 = 45. A negative position is moved to 0 instead, so the 30 x 20 picture at (-20, -10)
    // arrives whole at (0, 0).
    const struct { int l, h, x, y; int attenduX0, attenduY0, colonnes, lignes; } cas[] = {
        {100, 80, 450, 100, 450, 100, 45, 50},
        {50, 100, 0, 100, 0, 100, 50, 50},
        {30, 20, -20, -10, 0, 0, 30, 20},
        {495, 150, 0, 0, 0, 0, 495, 150},
    };
    for (const auto& c : cas) {
        HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 0);
        HGLOBAL image = Image8(c.l, c.h, [](int, int) { return 9; });
        // A key of -1 makes the copy opaque, and 0 is the answer of a copy that was not refused.
        EXPECT_EQ(CopierDIB(image, frame, c.x, c.y, 0, 0, c.l, c.h, -1), 0);
        const Zone z = ZoneNonNulle(frame);
        EXPECT_EQ(z.x0, c.attenduX0) << c.x;
        EXPECT_EQ(z.y0, c.attenduY0) << c.y;
        EXPECT_EQ(z.x1 - z.x0 + 1, c.colonnes);
        EXPECT_EQ(z.y1 - z.y0 + 1, c.lignes);
        EXPECT_EQ(z.n, c.colonnes * c.lignes);
        GlobalFree(frame);
        GlobalFree(image);
    }
}

TEST(CopierDIB, TopRowGoesToTheTop)
{
    HGLOBAL frame = CreerDIB(20, 10, 8, nullptr, 0);
    // The value spells out the source position: (1, 1) holds 12 and (2, 2) holds 23. A copy that
    // counted rows from the wrong end would put the 20s above the 10s.
    HGLOBAL image = Image8(4, 3, [](int x, int y) { return 1 + x + 10 * y; });
    CopierDIB(image, frame, 5, 2, 1, 1, 2, 2, -1);
    const PixelsImage p = LirePixels(frame);
    EXPECT_EQ(p.at(5, 2), 12);
    EXPECT_EQ(p.at(6, 2), 13);
    EXPECT_EQ(p.at(5, 3), 22);
    EXPECT_EQ(p.at(6, 3), 23);
    EXPECT_EQ(ZoneNonNulle(frame).n, 4);
    GlobalFree(frame);
    GlobalFree(image);
}

TEST(CopierDIB, RefusedRectangles)
{
    HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 0);
    HGLOBAL image = Image8(10, 10, [](int, int) { return 4; });
    // 495 and 150 are the first column and row outside the frame. Such a start is refused with 1,
    // and so are a source start past the width and a zero or negative size.
    EXPECT_EQ(CopierDIB(image, frame, 495, 0, 0, 0, 10, 10, -1), 1);
    EXPECT_EQ(CopierDIB(image, frame, 0, 150, 0, 0, 10, 10, -1), 1);
    EXPECT_EQ(CopierDIB(image, frame, 0, 0, 11, 0, 10, 10, -1), 1);
    EXPECT_EQ(CopierDIB(image, frame, 0, 0, 0, 0, 0, 10, -1), 1);
    EXPECT_EQ(CopierDIB(image, frame, 0, 0, 0, 0, 10, -1, -1), 1);
    // A source column equal to the width is accepted and copies nothing.
    EXPECT_EQ(CopierDIB(image, frame, 0, 0, 10, 0, 10, 10, -1), 0);
    EXPECT_EQ(ZoneNonNulle(frame).n, 0);
    // Null handles and other bit counts copy nothing and answer 0.
    EXPECT_EQ(CopierDIB(nullptr, frame, 0, 0, 0, 0, 10, 10, -1), 0);
    HGLOBAL image24 = CreerDIB(10, 10, 24, nullptr, 4);
    EXPECT_EQ(CopierDIB(image24, frame, 0, 0, 0, 0, 10, 10, -1), 0);
    EXPECT_EQ(ZoneNonNulle(frame).n, 0);
    GlobalFree(image24);
    GlobalFree(frame);
    GlobalFree(image);
}

TEST(CopierDIB, ClipsRectanglesOfAnySize)
{
    // The clip compares the true sums, so that an oversized rectangle is still cut to the pictures.
    const struct { int xDest, yDest, xSource, ySource, colonnes, lignes; } cas[] = {
        {3, 2, 5, 0, 5, 10},
        {1, 4, 2, 3, 8, 7},
        {490, 145, 1, 1, 5, 5},
    };
    for (const auto& c : cas) {
        HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 0);
        HGLOBAL image = Image8(10, 10, [](int, int) { return 6; });
        // With sizes of 0x7FFFFFFF, adding any positive start goes past the 32-bit signed range,
        // so a clip that summed in 32 bits would go wrong.
        EXPECT_EQ(CopierDIB(image, frame, c.xDest, c.yDest, c.xSource, c.ySource, 0x7FFFFFFF, 0x7FFFFFFF, -1), 0);
        const Zone z = ZoneNonNulle(frame);
        EXPECT_EQ(z.x0, c.xDest);
        EXPECT_EQ(z.y0, c.yDest);
        EXPECT_EQ(z.n, c.colonnes * c.lignes) << c.xDest << " " << c.xSource << " " << c.ySource;
        EXPECT_EQ(z.x1 - z.x0 + 1, c.colonnes);
        GlobalFree(frame);
        GlobalFree(image);
    }
}

TEST(CopierDIB, RefusesABlockTooSmallForItsHeader)
{
    HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 0);
    // Room for a header, a colour table and 16 pixel bytes, while the header claims 400 x 150,
    // which needs 60000. The rectangle itself is valid, so only a check of the block's size can
    // stop the copy.
    HGLOBAL court = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1064 + 16);
    BITMAPINFOHEADER* e = static_cast<BITMAPINFOHEADER*>(GlobalLock(court));
    e->biSize = 40;
    e->biWidth = 400;
    e->biHeight = 150;
    e->biBitCount = 8;
    GlobalUnlock(court);
    EXPECT_EQ(CopierDIB(court, frame, 0, 0, 0, 0, 400, 150, -1), 0);
    EXPECT_EQ(ZoneNonNulle(frame).n, 0);
    GlobalFree(court);
    GlobalFree(frame);
}

TEST(CopierLignes, CopyEveryByteOfEveryRowAndNothingElse)
{
    // Both row copies, for lengths around their 4-, 16- and 64-byte steps and for every
    // alignment of the destination; the bytes around each row keep their values.
    typedef void (*Copie)(uint8_t*, int32_t, const uint8_t*, int32_t, size_t, int32_t);
    const struct { const char* nom; Copie copier; } copies[] = {
        {"SSE2", CopierLignesSSE2}, {"words", CopierLignesMots}};
    // Lengths just below, at and just above the step sizes reach the loops for the leftover bytes
    // as well as the wide ones; 0 must write nothing.
    const size_t longueurs[] = {0, 1, 3, 4, 5, 15, 16, 17, 31, 32, 33, 63, 64, 65, 79, 80, 81, 150, 495, 1000};
    for (const auto& c : copies)
        for (size_t n : longueurs)
            for (int decalage = 0; decalage < 16; ++decalage) {
                // Both strides are longer than the row, and differ, so bytes lie between rows on
                // each side and mixing up the two strides would show.
                const int32_t pasS = int32_t(n) + 7, pasD = int32_t(n) + 40, lignes = 3;
                std::vector<uint8_t> source(size_t(pasS) * lignes + 64), destination(size_t(pasD) * lignes + 64, 0xEE);
                for (size_t i = 0; i < source.size(); ++i)
                    source[i] = uint8_t(i * 7 + 1);
                std::vector<uint8_t> attendu = destination;
                // The source starts at an odd offset. The 16 bytes before the first destination
                // row are a guard, and `decalage` then tries sixteen successive starting
                // addresses.
                const size_t debutS = 3, debutD = 16 + size_t(decalage);
                for (int32_t l = 0; l < lignes; ++l)
                    std::memcpy(&attendu[debutD + size_t(l) * pasD], &source[debutS + size_t(l) * pasS], n);
                c.copier(&destination[debutD], pasD, &source[debutS], pasS, n, lignes);
                // Compares the whole buffer, so a write before, between or after the rows fails as
                // surely as a missing byte.
                ASSERT_TRUE(destination == attendu) << c.nom << " n " << n << " offset " << decalage;
            }
}

// The bytes of a block after a paste of the rectangle (xs, ys, l, h) of `source` to (xd, yd),
// by rows: every byte outside the rectangle's rows, padding included, as it was.
std::vector<uint8_t> CollageAttendu(HGLOBAL source, HGLOBAL destination, int xd, int yd, int xs, int ys, int l, int h)
{
    // Works on copies of both blocks, so it must be called before the paste under test, while the
    // destination still has its old bytes. It does no clipping: the rectangle has to lie inside
    // both pictures.
    std::vector<uint8_t> s = Octets(source), d = Octets(destination);
    const BITMAPINFOHEADER* es = reinterpret_cast<const BITMAPINFOHEADER*>(s.data());
    const BITMAPINFOHEADER* ed = reinterpret_cast<const BITMAPINFOHEADER*>(d.data());
    const int pasS = LargeurLigne(es->biWidth, 8), pasD = LargeurLigne(ed->biWidth, 8);
    for (int i = 0; i < h; ++i)
        std::memcpy(&d[DecalagePixels8 + size_t(ed->biHeight - 1 - yd - i) * pasD + xd],
                    &s[DecalagePixels8 + size_t(es->biHeight - 1 - ys - i) * pasS + xs], size_t(l));
    return d;
}

// Sets the padding bytes of every row of an 8-bit picture.
void RemplirMarges(HGLOBAL h, uint8_t octet)
{
    // Writes the bytes between the width and the stride: one a row for a width of 495, three for
    // 13 and none for 16.
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(h));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    const int pas = LargeurLigne(e->biWidth, 8);
    for (int y = 0; y < e->biHeight; ++y)
        for (int x = e->biWidth; x < pas; ++x)
            p[DecalagePixels8 + y * pas + x] = octet;
    GlobalUnlock(h);
}

TEST(CopierDIB, OpaqueCopiesLeaveEveryOtherByteAsItWas)
{
    // Pictures of one width may be copied in one piece; the result is the copy by rows all the
    // same: the padding of the destination stays its own, and so do the columns beside the
    // rectangle, whether or not they agree with the source's.
    const struct { int largeur, hauteur; uint8_t margeS, margeD; int xd, yd, xs, ys, l, h; } cas[] = {
        {495, 150, 0, 0, 0, 0, 0, 0, 495, 150},     // the background onto the frame
        {495, 150, 0xAA, 0x55, 0, 0, 0, 0, 495, 150},
        {495, 150, 0xAA, 0x55, 0, 10, 0, 20, 495, 100},
        {13, 5, 0x11, 0x11, 0, 0, 0, 0, 13, 5},
        {13, 5, 0x11, 0x22, 0, 0, 0, 0, 13, 5},
        {13, 5, 0x11, 0x22, 1, 1, 1, 0, 12, 4},
        {13, 5, 0x11, 0x11, 0, 0, 1, 0, 12, 5},
        {13, 5, 0, 0, 2, 0, 0, 0, 11, 5},
        {15, 5, 0x11, 0x11, 1, 0, 1, 0, 14, 5},
        {16, 4, 0, 0, 0, 0, 0, 0, 16, 4},
        {16, 4, 0, 0, 0, 1, 0, 0, 16, 3},
        {16, 4, 0, 0, 1, 0, 0, 0, 15, 4},
        {150, 150, 0, 0, 0, 0, 0, 0, 150, 150},
        {495, 1, 0xAA, 0x55, 0, 0, 0, 0, 495, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " x " + std::to_string(c.hauteur) + " to (" + std::to_string(c.xd) +
                     ", " + std::to_string(c.yd) + ")");
        // The source holds 1 to 200 and the destination 201 to 250, so no byte of one can pass for
        // a byte of the other.
        HGLOBAL source = Image8(c.largeur, c.hauteur, [](int x, int y) { return 1 + (x * 3 + y * 5) % 200; });
        HGLOBAL destination = Image8(c.largeur, c.hauteur, [](int x, int y) { return 201 + (x + y) % 50; });
        RemplirMarges(source, c.margeS);
        RemplirMarges(destination, c.margeD);
        // Computed before the call, from the destination as it stands, since CopierDIB then
        // changes that block.
        const std::vector<uint8_t> attendu = CollageAttendu(source, destination, c.xd, c.yd, c.xs, c.ys, c.l, c.h);
        EXPECT_EQ(CopierDIB(source, destination, c.xd, c.yd, c.xs, c.ys, c.l, c.h, -1), 0);
        EXPECT_TRUE(Octets(destination) == attendu);
        GlobalFree(source);
        GlobalFree(destination);
    }
    // A layer of the frame's width but not its height: one stride, rows counted from other
    // ends of the two blocks; in one piece when the padding agrees, by rows when it does not.
    for (uint8_t margeCalque : {uint8_t(0x77), uint8_t(0x78)}) {
        HGLOBAL frame = Image8(495, 150, [](int x, int y) { return (x + y) % 256; });
        HGLOBAL bande = Image8(495, 40, [](int x, int y) { return (x * 5 + y) % 256; });
        RemplirMarges(frame, 0x77);
        RemplirMarges(bande, margeCalque);
        // The three pastes build up on one frame, so each expected block is taken afresh. Rows 30
        // to 69 overlap the first paste, and 110 + 40 = 150 reaches the bottom edge exactly.
        for (const int y : {0, 30, 110}) {
            const std::vector<uint8_t> attendu = CollageAttendu(bande, frame, 0, y, 0, 0, 495, 40);
            EXPECT_EQ(CopierDIB(bande, frame, 0, y, 0, 0, 495, 40, -1), 0);
            EXPECT_TRUE(Octets(frame) == attendu) << "at y " << y << ", padding " << int(margeCalque);
        }
        GlobalFree(bande);
        GlobalFree(frame);
    }
    // A layer of another width, by rows.
    HGLOBAL frame = Image8(495, 150, [](int x, int y) { return (x + y) % 256; });
    // The strides differ here, 152 bytes against 496, so no single block copy could serve. The
    // layer covers columns 290 to 439.
    HGLOBAL calque = Image8(150, 150, [](int x, int y) { return (x * y) % 256; });
    RemplirMarges(frame, 0x77);
    const std::vector<uint8_t> attendu = CollageAttendu(calque, frame, 290, 0, 0, 0, 150, 150);
    EXPECT_EQ(CopierDIB(calque, frame, 290, 0, 0, 0, 150, 150, -1), 0);
    EXPECT_TRUE(Octets(frame) == attendu);
    GlobalFree(calque);
    GlobalFree(frame);
}

// Sets the padding bytes of one row (counted from the top) of an 8-bit picture.
void RemplirMargeLigne(HGLOBAL h, int ligne, uint8_t octet)
{
    // Same as RemplirMarges for a single row. Row 0 is the top one and therefore the last in
    // memory.
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(h));
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    const int pas = LargeurLigne(e->biWidth, 8);
    for (int x = e->biWidth; x < pas; ++x)
        p[DecalagePixels8 + (e->biHeight - 1 - ligne) * pas + x] = octet;
    GlobalUnlock(h);
}

TEST(CopierDIB, PaddingThatDiffersInOneRowOnlyStaysTheDestinations)
{
    // Pictures of one stride whose padding agrees but in one row of the rectangle: the
    // destination keeps its own padding in that row too. The rows are counted from the
    // rectangle's top: its bottom row comes first in memory, and its top row's padding lies past
    // the rectangle's last byte.
    const struct {
        // `yd` is the row of the frame where the layer's top goes. Heights of 150, 40 and 2 rows
        // put the differing row at the start, in the middle and at the end of the copied bytes.
        int hauteurSource, yd;
        int ligne;      // row of the rectangle whose padding differs
        bool dansSource;  // in the source's padding, else in the destination's
    } cas[] = {
        {150, 0, 1, false},   {150, 0, 75, false},  {150, 0, 149, false}, {150, 0, 0, false},
        {150, 0, 1, true},    {150, 0, 75, true},   {150, 0, 149, true},
        {40, 30, 1, false},   {40, 30, 20, false},  {40, 30, 39, false},
        {40, 110, 1, true},   {40, 110, 20, true},  {40, 110, 39, true},
        {2, 70, 1, false},    {2, 70, 1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.hauteurSource) + " rows to y " + std::to_string(c.yd) + ", row " +
                     std::to_string(c.ligne) + (c.dansSource ? " of the source" : " of the destination"));
        HGLOBAL frame = Image8(495, 150, [](int x, int y) { return (x + y) % 256; });
        HGLOBAL calque = Image8(495, c.hauteurSource, [](int x, int y) { return (x * 5 + y) % 256; });
        // Both pictures start with the same padding, and then one row of one of them is changed to
        // 0x78. A check that sampled only some rows would take the padding as equal and overwrite
        // the destination's.
        RemplirMarges(frame, 0x77);
        RemplirMarges(calque, 0x77);
        if (c.dansSource)
            RemplirMargeLigne(calque, c.ligne, 0x78);
        else
            RemplirMargeLigne(frame, c.yd + c.ligne, 0x78);
        // `ligne` counts from the rectangle's top, so in the frame it is row yd + ligne: row 20 of
        // a layer at y 30 is row 50.
        const std::vector<uint8_t> attendu = CollageAttendu(calque, frame, 0, c.yd, 0, 0, 495, c.hauteurSource);
        EXPECT_EQ(CopierDIB(calque, frame, 0, c.yd, 0, 0, 495, c.hauteurSource, -1), 0);
        EXPECT_TRUE(Octets(frame) == attendu);
        GlobalFree(calque);
        GlobalFree(frame);
    }
}

TEST(CopierDIB, TransparentKey)
{
    const struct { int cle; int attendus; } cas[] = {{0, 2}, {7, 3}, {300, 3}, {-1, 4}};
    for (const auto& c : cas) {
        // The frame is filled with 5, which is not among the source's values, so a pixel still at
        // 5 was left out by the key and any other was copied.
        HGLOBAL frame = CreerDIB(4, 1, 8, nullptr, 5);
        const uint8_t valeurs[4] = {0, 7, 255, 9};
        HGLOBAL image = Image8(4, 1, [&valeurs](int x, int) { return valeurs[x]; });
        CopierDIB(image, frame, 0, 0, 0, 0, 4, 1, c.cle);
        const PixelsImage p = LirePixels(frame);
        int copies = 0;
        // A pixel must be either its source value or the untouched 5; anything else fails. Key 0
        // leaves out the pixel of value 0 and key 7 the one of value 7, while -1 copies all four.
        for (int x = 0; x < 4; ++x) {
            if (p.at(x, 0) == valeurs[x] && valeurs[x] != 5)
                ++copies;
            else
                EXPECT_EQ(p.at(x, 0), 5) << "key " << c.cle << " x " << x;
        }
        EXPECT_EQ(copies, c.cle == 0 ? 3 : c.cle == 7 ? 3 : c.cle == 300 ? 3 : 4) << c.cle;
        GlobalFree(frame);
        GlobalFree(image);
    }
}

// For a palette, GetObject writes the number of entries as a 16-bit word. The answer -1 covers a
// null handle and a failed call, so neither can pass for a count.
int EntreesPalette(HPALETTE p)
{
    WORD n = 0;
    return p && GetObjectA(p, sizeof n, &n) ? n : -1;
}

TEST(CreerPaletteDIB, EntriesByBitCount)
{
    // With biClrUsed at 0 the count follows from the depth, 2 to the power of the bits. A 24-bit
    // picture has no colour table, so it gives no palette.
    const struct { int bits; int entrees; } cas[] = {{1, 2}, {2, 4}, {4, 16}, {8, 256}};
    for (const auto& c : cas) {
        HGLOBAL h = CreerDIB(8, 8, c.bits, nullptr, 0);
        HPALETTE p = CreerPaletteDIB(h);
        EXPECT_EQ(EntreesPalette(p), c.entrees) << c.bits;
        DeleteObject(p);
        GlobalFree(h);
    }
    HGLOBAL h24 = CreerDIB(8, 8, 24, nullptr, 0);
    EXPECT_EQ(CreerPaletteDIB(h24), nullptr);
    GlobalFree(h24);
    EXPECT_EQ(CreerPaletteDIB(nullptr), nullptr);
}

TEST(CreerPaletteDIB, ColoursOfTheTableAndClrUsed)
{
    HPALETTE source = PaletteDegrade();
    HGLOBAL h = CreerDIB(8, 8, 8, source, 0);
    BITMAPINFOHEADER* e = static_cast<BITMAPINFOHEADER*>(GlobalLock(h));
    // A count that is not 0 takes precedence over the 256 of the depth, though the table behind it
    // still holds 256 colours.
    e->biClrUsed = 20;
    GlobalUnlock(h);
    HPALETTE p = CreerPaletteDIB(h);
    EXPECT_EQ(EntreesPalette(p), 20);
    PALETTEENTRY pe[20];
    ASSERT_EQ(GetPaletteEntries(p, 0, 20, pe), 20u);
    // Entry 19 of the test palette: green is 255 - 19 = 236 and blue 19 / 2 = 9. It is the last
    // entry kept, so it also shows that the table was read to its end.
    EXPECT_EQ(pe[19].peRed, 19);
    EXPECT_EQ(pe[19].peGreen, 236);
    EXPECT_EQ(pe[19].peBlue, 9);
    DeleteObject(p);
    DeleteObject(source);
    GlobalFree(h);
}

TEST(RemplirDIB, FillsEightBitPicturesOnly)
{
    HGLOBAL h = CreerDIB(5, 3, 8, nullptr, 0);
    // Only the low 8 bits of the index count, so 0x142 fills with 0x42.
    EXPECT_TRUE(RemplirDIB(h, 0x142));
    EXPECT_EQ(LirePixels(h).pixels, std::vector<uint8_t>(15, 0x42));
    GlobalFree(h);
    HGLOBAL h4 = CreerDIB(5, 3, 4, nullptr, 0);
    EXPECT_FALSE(RemplirDIB(h4, 1));
    GlobalFree(h4);
    EXPECT_FALSE(RemplirDIB(nullptr, 1));
    CGraphismeDIB g;
    // A null palette handle is accepted when the picture is created; the pixels do not depend on
    // it.
    PaletteGDI pal{nullptr};
    ImageDIB image = g.CreerImage(3, 2, &pal);
    EXPECT_TRUE(g.Remplir(&image, 0, 7));
    EXPECT_EQ(LirePixels(image.hDib).pixels, std::vector<uint8_t>(6, 255));
    LibererImage(&image);
}

// A block of `taille` bytes holding as much as fits of the header of an empty (0 x 0) 8-bit picture.
HGLOBAL BlocEnteteVide(SIZE_T taille)
{
    // Width and height stay 0. A block of 16 bytes ends just after the bit count, so it looks like
    // an 8-bit picture to code that reads the fields without checking the block's size.
    BITMAPINFOHEADER e = {};
    e.biSize = 40;
    e.biPlanes = 1;
    e.biBitCount = 8;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, taille);
    std::memcpy(GlobalLock(h), &e, std::min<SIZE_T>(taille, sizeof e));
    GlobalUnlock(h);
    return h;
}

TEST(DIB, BlocksShorterThanAHeaderAreLeftAlone)
{
    // The fields of a header are read only from a block that holds all 40 bytes of it: a
    // shorter block is no picture, whatever its first bytes say (the 16- and 39-byte blocks
    // hold a bit count of 8 and a width and height of 0).
    HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 3);
    const std::vector<uint8_t> frameAvant = Octets(frame);
    for (SIZE_T taille : {1, 4, 14, 16, 39}) {
        SCOPED_TRACE("block of " + std::to_string(taille) + " bytes");
        HGLOBAL court = BlocEnteteVide(taille);
        const std::vector<uint8_t> avant = Octets(court);
        EXPECT_FALSE(RemplirDIB(court, 7));
        // x 495 lies outside the frame, so a real picture would be refused with 1, as the 40-byte
        // block is below. The answer 0 shows that the short block was never taken for a picture.
        EXPECT_EQ(CopierDIB(court, frame, 495, 0, 0, 0, 10, 10, -1), 0);
        EXPECT_EQ(CopierDIB(frame, court, 0, 0, 0, 0, 495, 150, -1), 0);
        EXPECT_EQ(CreerPaletteDIB(court), nullptr);
        EXPECT_TRUE(Octets(court) == avant);
        EXPECT_TRUE(Octets(frame) == frameAvant);
        GlobalFree(court);
    }
    // A whole header of an empty picture is a picture: it is filled (no rows) and pasted (refused).
    HGLOBAL vide = BlocEnteteVide(40);
    EXPECT_TRUE(RemplirDIB(vide, 7));
    EXPECT_EQ(CopierDIB(vide, frame, 495, 0, 0, 0, 10, 10, -1), 1);
    GlobalFree(vide);
    GlobalFree(frame);
}

TEST(DIB, RowWidthsAreCountedWide)
{
    // Widths from 0x20000000 on, at 8 bits, have more than 32 bits' worth of bits in a row:
    // 0x20000001 * 8 is 0x100000008. The sum must be made in 64 bits to give 0x20000004.
    const struct { int32_t largeur, bits; int64_t attendu; } cas[] = {
        {495, 8, 496}, {33, 1, 8}, {10, 24, 32}, {0x1FFFFFFC, 8, 0x1FFFFFFC},
        {0x20000001, 8, 0x20000004}, {0x40000000, 8, 0x40000000}, {0x7FFFFFFF, 32, int64_t(0x7FFFFFFF) * 4},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LargeurLigne(c.largeur, c.bits), c.attendu) << c.largeur << " x " << c.bits;
}

TEST(CreerDIB, RefusesSizesNoBlockCanHold)
{
    // Each of these once wrapped in 32 bits into a small block whose header claimed the full size.
    const struct { int32_t largeur, hauteur, bits; } cas[] = {
        {0x20000001, 150, 8}, {0x40000000, 2, 8}, {0x7FFFFFFF, 0, 24}, {0x7FFFFFFF, 1, 32}, {0x10000, 0x10000, 8},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CreerDIB(c.largeur, c.hauteur, c.bits, nullptr, 0), nullptr) << c.largeur << " x " << c.hauteur;
}

// A block of 1,664 bytes (the size a 32-bit row width gave it) and `marge` more, whose header
// claims 0x20000001 x 150 at 8 bits; every byte after the header is `octet`.
HGLOBAL BlocLargeurEnorme(SIZE_T marge, uint8_t octet)
{
    // 1664 is 1064 + 150 * 4: cut to 32 bits, the row's 0x100000008 bits become 8, one pixel
    // padded to 4 bytes.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 1664 + marge);
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(h));
    std::memset(p, octet, 1664 + marge);
    BITMAPINFOHEADER e = {};
    e.biSize = 40;
    e.biWidth = 0x20000001;
    e.biHeight = 150;
    e.biPlanes = 1;
    e.biBitCount = 8;
    // Copied over the pattern last, so that only the header differs from `octet`.
    std::memcpy(p, &e, sizeof e);
    GlobalUnlock(h);
    return h;
}

TEST(CopierDIB, APictureTooWideForItsBlockIsNeitherReadNorWritten)
{
    // The margin keeps what a 32-bit row width would reach inside the allocation, so that a
    // copy that trusts it shows in the pixels instead of in the heap.
    HGLOBAL frame = CreerDIB(495, 150, 8, nullptr, 0);
    // The block is filled with 9 and the frame with 0, so a single pixel taken from the block
    // would be counted by ZoneNonNulle.
    HGLOBAL large = BlocLargeurEnorme(1024, 9);
    EXPECT_EQ(CopierDIB(large, frame, 0, 0, 0, 0, 0x20000001, 150, -1), 0);
    EXPECT_EQ(ZoneNonNulle(frame).n, 0);

    const std::vector<uint8_t> avant = Octets(large);
    HGLOBAL image = Image8(495, 150, [](int, int) { return 4; });
    // The other direction: the block is now the destination, and comparing all its bytes shows a
    // write anywhere in it, margin included.
    EXPECT_EQ(CopierDIB(image, large, 0, 0, 0, 0, 495, 150, -1), 0);
    EXPECT_TRUE(Octets(large) == avant);
    EXPECT_FALSE(RemplirDIB(large, 1));
    EXPECT_TRUE(Octets(large) == avant);
    GlobalFree(image);
    GlobalFree(large);
    GlobalFree(frame);
}

TEST(Enregistrements, InitialisersAndRelease)
{
    ImageDIB image;
    // Starts from a pattern, so a field that the initialiser forgot would keep 0x77. The memcmp
    // covers the whole record, padding bytes included.
    std::memset(&image, 0x77, sizeof image);
    InitialiserImage(&image);
    const ImageDIB vide = {};
    EXPECT_EQ(std::memcmp(&image, &vide, sizeof image), 0);
    // With no block to free the answer is false, and the record still ends up empty.
    EXPECT_FALSE(LibererImage(&image));
    EXPECT_EQ(std::memcmp(&image, &vide, sizeof image), 0);
    image.hDib = GlobalAlloc(GMEM_MOVEABLE, 10);
    image.largeur = 3;
    // True means that a block was freed. The handle and the size are cleared with it, so a second
    // release would find nothing.
    EXPECT_TRUE(LibererImage(&image));
    EXPECT_EQ(std::memcmp(&image, &vide, sizeof image), 0);

    PaletteGDI palette{nullptr};
    EXPECT_FALSE(LibererPalette(&palette));
    palette.hPalette = PaletteDegrade();
    EXPECT_TRUE(LibererPalette(&palette));
    EXPECT_EQ(palette.hPalette, nullptr);

    SonAnimation son;
    std::memset(&son, 0x77, sizeof son);
    InitialiserSon(&son);
    EXPECT_EQ(son.typeSon, SonAucun);
    EXPECT_EQ(son.idRessource, 0);
    EXPECT_EQ(son.nomSon[0], '\0');
    EXPECT_EQ(son.hModule, nullptr);

    EtatAnimation etat;
    std::memset(&etat, 0x77, sizeof etat);
    InitialiserEtatAnimation(&etat);
    const EtatAnimation zero = {};
    EXPECT_EQ(std::memcmp(&etat, &zero, sizeof etat), 0);
}

TEST(CollerImage, CutsPositionsToSixteenBits)
{
    CGraphismeDIB g;
    PaletteGDI pal{nullptr};
    ImageDIB frame = g.CreerImage(495, 150, &pal);
    ImageDIB image = {};
    image.hDib = Image8(10, 10, [](int, int) { return 3; });
    image.largeur = 10;
    image.hauteur = 10;
    // 0x10000 + 20 keeps only its low 16 bits, which is 20, so the picture lands at (20, 30) and
    // not beyond the frame.
    EXPECT_EQ(g.CollerImage(&frame, &image, 0x10000 + 20, 0x10000 + 30, 0, 0), 0);
    Zone z = ZoneNonNulle(frame.hDib);
    EXPECT_EQ(z.x0, 20);
    EXPECT_EQ(z.y0, 30);
    // Transparent: the key's low 8 bits.
    RemplirDIB(frame.hDib, 0);
    // 0x103 keeps its low 8 bits, 3, which is the value of every pixel in the picture, so nothing
    // may be pasted. The frame was cleared just before, or the first paste would still be counted.
    EXPECT_EQ(g.CollerImage(&frame, &image, 0, 0, 1, 0x103), 0);
    EXPECT_EQ(ZoneNonNulle(frame.hDib).n, 0);
    LibererImage(&frame);
    LibererImage(&image);
}

// ---- Readers ----

std::string FichierBMP(int largeur, int hauteur, uint32_t tailleEntete = 40)
{
    // Builds a BMP file in memory: 14 bytes of file header, 40 of picture header, 1024 of colours
    // (left at 0) and the padded rows. A negative height keeps its sign in the header but counts
    // as positive for the size.
    const int pas = (largeur + 3) & ~3;
    const uint32_t bits = uint32_t(pas) * uint32_t(hauteur < 0 ? -hauteur : hauteur);
    std::string o(14 + 40 + 1024 + bits, '\0');
    BITMAPFILEHEADER f = {};
    f.bfType = 0x4D42;
    f.bfSize = DWORD(o.size());
    f.bfOffBits = 1078;
    BITMAPINFOHEADER e = {};
    // Changes only the size the header claims; the layout of the bytes stays that of a 40-byte
    // header.
    e.biSize = tailleEntete;
    e.biWidth = largeur;
    e.biHeight = hauteur;
    e.biPlanes = 1;
    e.biBitCount = 8;
    e.biClrUsed = 256;
    std::memcpy(&o[0], &f, 14);
    std::memcpy(&o[14], &e, 40);
    // Pixel bytes follow their offset in the file modulo 251, so rows differ and a block read from
    // the wrong offset does not compare equal.
    for (size_t i = 1078; i < o.size(); ++i)
        o[i] = char(i % 251);
    return o;
}

struct Lecture {
    bool ok;
    ImageDIB image;
};

// Runs the whole loader on bytes in memory. The record is filled with 0x55 first, so a failed load
// has to clear it to pass AttendreVide. After a success the caller frees the picture.
Lecture Lire(const std::string& octets)
{
    CChargeurImageFormats chargeur;
    CFluxMemoire flux(octets.data(), int32_t(octets.size()));
    Lecture l;
    std::memset(&l.image, 0x55, sizeof l.image);
    l.ok = chargeur.ChargerFlux(flux, &l.image);
    return l;
}

void AttendreVide(const ImageDIB& image)
{
    const ImageDIB vide = {};
    EXPECT_EQ(std::memcmp(&image, &vide, sizeof image), 0);
}

TEST(LecteurBMP, ReadsABmpFileIntoAPackedDib)
{
    const std::string bmp = FichierBMP(495, 150);
    Lecture l = Lire(bmp);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.image.largeur, 495);
    EXPECT_EQ(l.image.hauteur, 150);
    // The packed DIB is the file without its 14-byte file header: 75478 - 14 = 75464 bytes.
    EXPECT_EQ(GlobalSize(l.image.hDib), bmp.size() - 14);
    const char* p = static_cast<const char*>(GlobalLock(l.image.hDib));
    EXPECT_EQ(std::memcmp(p, bmp.data() + 14, bmp.size() - 14), 0);
    GlobalUnlock(l.image.hDib);
    LibererImage(&l.image);
}

TEST(LecteurBMP, ReadsABareDibByBitCount)
{
    const std::string bmp = FichierBMP(10, 10);
    // Drops the file header, which leaves a bare DIB. Ten pixels a row are padded to 12 bytes.
    std::string dib = bmp.substr(14, 40 + 1024 + 12 * 10);
    // With no colour count given, the 1024 bytes of the table have to be worked out from the 8
    // bits.
    reinterpret_cast<BITMAPINFOHEADER*>(&dib[0])->biClrUsed = 0;
    CFluxMemoire flux(dib.data(), int32_t(dib.size()));
    CChargeurImageFormats chargeur;
    CLecteurImage* lecteur = chargeur.CreerLecteur(flux);
    ASSERT_NE(lecteur, nullptr);
    EXPECT_STREQ(static_cast<CLecteurBMP*>(lecteur)->RetourneNomFormat(), "BMP");
    // Choosing a reader looks at the first bytes but puts the position back, so the reader then
    // starts at the beginning. The reader belongs to the caller, who deletes it.
    EXPECT_EQ(flux.RetournePosition(), 0);
    delete lecteur;
    Lecture l = Lire(dib);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(GlobalSize(l.image.hDib), SIZE_T(40 + 1024 + 12 * 10));
    EXPECT_EQ(l.image.largeur, 10);
    LibererImage(&l.image);
}

TEST(LecteurBMP, RefusedStreams)
{
    // The file header's bfSize decides the case here: 14 leaves nothing for the picture after the
    // file header, and 10 is even less than that header.
    std::string petitBfSize = FichierBMP(4, 4);
    reinterpret_cast<BITMAPFILEHEADER*>(&petitBfSize[0])->bfSize = 14;
    std::string bfSize10 = petitBfSize;
    reinterpret_cast<BITMAPFILEHEADER*>(&bfSize10[0])->bfSize = 10;
    const std::string entete124 = FichierBMP(4, 4, 124);
    std::string hautEnBas = FichierBMP(100, 50).substr(14);
    // A negative height in a bare DIB is refused, whereas the same height inside a BMP file is
    // read, as TopDownBmpIsReadButNotDrawn shows.
    reinterpret_cast<BITMAPINFOHEADER*>(&hautEnBas[0])->biHeight = -50;
    const struct { const char* nom; std::string octets; } cas[] = {
        {"bfSize 14", petitBfSize},
        {"bfSize 10", bfSize10},
        {"header of 124 bytes", entete124},
        {"12 bytes", std::string(12, 'x')},
        {"BM and 5 bytes", std::string("BM\x01\x02\x03\x04\x05", 7)},
        {"neither BM nor 40", std::string(200, '\x07')},
        {"top-down bare DIB", hautEnBas},
        {"empty", std::string()},
    };
    for (const auto& c : cas) {
        Lecture l = Lire(c.octets);
        // A refusal must also leave the record cleared, so that a caller who releases it anyway
        // has no stray handle to free.
        EXPECT_FALSE(l.ok) << c.nom;
        AttendreVide(l.image);
    }
}

TEST(LecteurBMP, RefusesAHeaderWhoseRowsNoBlockCanHold)
{
    // 150 rows of 0x20000001 pixels in a file of 1,678 bytes: no picture, the block freed.
    std::string large = FichierBMP(1, 150);
    reinterpret_cast<BITMAPINFOHEADER*>(&large[14])->biWidth = 0x20000001;
    std::string haute = FichierBMP(4, 4);
    reinterpret_cast<BITMAPINFOHEADER*>(&haute[14])->biHeight = 0x7FFFFFFF;
    std::string profonde = FichierBMP(4, 4);
    reinterpret_cast<BITMAPINFOHEADER*>(&profonde[14])->biWidth = 0x7FFFFFFF;
    reinterpret_cast<BITMAPINFOHEADER*>(&profonde[14])->biHeight = 0;
    reinterpret_cast<BITMAPINFOHEADER*>(&profonde[14])->biBitCount = 32;
    const struct { const char* nom; std::string octets; } cas[] = {
        {"0x20000001 x 150", large},
        {"4 x 0x7FFFFFFF", haute},
        {"0x7FFFFFFF x 0 at 32 bits", profonde},
        {"bare 0x20000001 x 150", large.substr(14)},
    };
    for (const auto& c : cas) {
        Lecture l = Lire(c.octets);
        EXPECT_FALSE(l.ok) << c.nom;
        AttendreVide(l.image);
    }
}

TEST(LecteurBMP, PeutLireKeepsThePositionAndMarksNothing)
{
    const std::string bmp = FichierBMP(4, 4);
    // Three bytes come before the file, so the tests show that the reader works from the current
    // position and not from the start of the stream.
    std::string donnees = "xyz" + bmp;
    CFluxMemoire flux(donnees.data(), int32_t(donnees.size()));
    char trois[3];
    flux.Lire(trois, 3);
    CLecteurBMP lecteur;
    EXPECT_TRUE(lecteur.PeutLire(flux));
    EXPECT_EQ(flux.RetournePosition(), 3);
    EXPECT_TRUE(lecteur.LireEntete(flux));
    // Reading the file header, unlike probing, moves on: 3 + 14 = 17, where the picture header
    // begins.
    EXPECT_EQ(flux.RetournePosition(), 17);

    // A 124-byte header passes the "BM" test; its block is refused.
    const std::string e124 = FichierBMP(4, 4, 124);
    CFluxMemoire f124(e124.data(), int32_t(e124.size()));
    CLecteurBMP l124;
    EXPECT_TRUE(l124.PeutLire(f124));
    EXPECT_TRUE(l124.LireEntete(f124));
    ImageDIB image;
    EXPECT_FALSE(l124.LireDonnees(f124, &image));
    AttendreVide(image);

    // A stream too short for the 40-byte test answers by the bytes it had; the header read then
    // fails on the failed stream, and nothing is marked bad.
    std::string court(20, '\0');
    // The first four bytes read as a little-endian 40, the size of a picture header, but the
    // stream ends after 20 bytes.
    court[0] = 40;
    CFluxMemoire fCourt(court.data(), int32_t(court.size()));
    CLecteurBMP lCourt;
    EXPECT_TRUE(lCourt.PeutLire(fCourt));
    EXPECT_TRUE(fCourt.Echoue());
    EXPECT_FALSE(fCourt.Mauvais());
    EXPECT_FALSE(lCourt.LireEntete(fCourt));
    EXPECT_FALSE(fCourt.Mauvais());
    EXPECT_FALSE(Lire(court).ok);

    const std::string autre(100, '\x07');
    CFluxMemoire fAutre(autre.data(), int32_t(autre.size()));
    CLecteurDIB lecteurDib;
    // Probing a stream of another kind leaves it good, so another reader could still try it.
    // Reading the header of the same bytes marks the stream bad.
    EXPECT_FALSE(lecteurDib.PeutLire(fAutre));
    EXPECT_FALSE(fAutre.Mauvais());
    EXPECT_TRUE(fAutre.Bon());
    EXPECT_FALSE(lecteurDib.LireEntete(fAutre));
    EXPECT_TRUE(fAutre.Mauvais());
    EXPECT_STREQ(lecteurDib.RetourneNomFormat(), "DIB");
    EXPECT_STREQ(lecteurDib.RetourneDescriptionFormat(), "Image DIB Windows");
    EXPECT_STREQ(lecteur.RetourneDescriptionFormat(), "Image BMP Windows");
    EXPECT_STREQ(lecteur.RetourneDescriptionGenerique(), "Image");
    EXPECT_STREQ(lecteur.RetourneNomGenerique(), "");
}

TEST(LecteurBMP, TopDownBmpIsReadButNotDrawn)
{
    Lecture l = Lire(FichierBMP(4, 4 * -1));
    ASSERT_TRUE(l.ok);
    // The sign is kept in the record, and CollerImage then refuses the picture with 1 rather than
    // drawing it upside down.
    EXPECT_EQ(l.image.hauteur, -4);
    CGraphismeDIB g;
    PaletteGDI pal{nullptr};
    ImageDIB frame = g.CreerImage(10, 10, &pal);
    EXPECT_EQ(g.CollerImage(&frame, &l.image, 0, 0, 0, 0), 1);
    EXPECT_EQ(ZoneNonNulle(frame.hDib).n, 0);
    LibererImage(&frame);
    LibererImage(&l.image);
}

TEST(LecteurBMP, ShortStreamKeepsTheBlockWithZeros)
{
    std::string bmp = FichierBMP(8, 8);
    // Rows are 8 bytes, so cutting 20 bytes removes the two last stored rows and half of the one
    // before. In the whole file the byte checked below would be 1141 % 251 = 137, so a 0 there
    // comes from the cut.
    bmp.resize(bmp.size() - 20);
    Lecture l = Lire(bmp);
    ASSERT_TRUE(l.ok);
    const PixelsImage p = LirePixels(l.image.hDib);
    EXPECT_EQ(p.at(7, 0), 0);  // the top row is stored last, and was cut
    LibererImage(&l.image);
}

TEST(ChargeurImage, FilesAndTheBaseLoader)
{
    CChargeurImageFormats chargeur;
    ImageDIB image;
    std::memset(&image, 0x55, sizeof image);
    EXPECT_FALSE(chargeur.ChargerFichier("Z:\\no\\such\\picture.bmp", &image));
    AttendreVide(image);
    EXPECT_FALSE(chargeur.ChargerFichier("", &image));

    char dossier[MAX_PATH], chemin[MAX_PATH];
    GetTempPathA(MAX_PATH, dossier);
    // A last number of 0 makes Windows create the file as well as name it, so the path can be
    // written at once, and the test must delete it.
    GetTempFileNameA(dossier, "dib", 0, chemin);
    const std::string bmp = FichierBMP(6, 5);
    FILE* f = std::fopen(chemin, "wb");
    std::fwrite(bmp.data(), 1, bmp.size(), f);
    std::fclose(f);
    ASSERT_TRUE(chargeur.ChargerFichier(chemin, &image));
    EXPECT_EQ(image.largeur, 6);
    EXPECT_EQ(image.hauteur, 5);
    LibererImage(&image);
    DeleteFileA(chemin);

    // The base loader offers no reader, so even a valid BMP is refused; the derived class brings
    // the formats.
    CChargeurImage base;
    CFluxMemoire flux(bmp.data(), int32_t(bmp.size()));
    EXPECT_FALSE(base.ChargerFlux(flux, &image));
    EXPECT_EQ(base.CreerLecteur(flux), nullptr);
}

TEST(Flux, ShortReadFailsAndFreezesThePosition)
{
    const char octets[5] = {1, 2, 3, 4, 5};
    CFluxMemoire flux(octets, 5);
    char b[8];
    EXPECT_EQ(flux.Lire(b, 3), 3);
    EXPECT_TRUE(flux.Bon());
    // Two bytes were left of the three asked for: they are delivered and counted, but the stream
    // now stands as failed, though not as bad.
    EXPECT_EQ(flux.Lire(b, 3), 2);
    EXPECT_TRUE(flux.Echoue());
    EXPECT_FALSE(flux.Mauvais());
    // Once failed, the stream refuses to move, reports its position as -1 and reads nothing more,
    // so a caller cannot go back to the start and try again.
    EXPECT_FALSE(flux.FixerPosition(0));
    EXPECT_EQ(flux.RetournePosition(), -1);
    EXPECT_EQ(flux.Lire(b, 1), 0);
}

// ---- Module resources ----

TEST(RessourcesModule, PicturesAndSoundsOfAPlugin)
{
    CHoteAnimation hote;
    // The plug-in file must lie beside the test program, or the test stops here.
    ASSERT_TRUE(hote.Charger(CheminProgramme("scene01.scn")));
    CRessourcesModule r;
    EXPECT_EQ(r.FixerModule(hote.Module()), hote.Module());
    ImageDIB image = r.ChargerImage(999);
    AttendreVide(image);
    // Asking twice for one picture must give two separate blocks, so that freeing one leaves the
    // other usable; both are released below.
    ImageDIB a = r.ChargerImage(120), b = r.ChargerImage(120);
    EXPECT_EQ(a.largeur, 495);
    EXPECT_EQ(a.hauteur, 150);
    EXPECT_NE(a.hDib, nullptr);
    EXPECT_NE(a.hDib, b.hDib);
    HRSRC res = FindResourceA(hote.Module(), MAKEINTRESOURCEA(120), "DIB");
    // The loaded block is the resource without its 14-byte file header, and so begins with the
    // picture header's own size, 40.
    EXPECT_EQ(GlobalSize(a.hDib), SizeofResource(hote.Module(), res) - 14);
    EXPECT_EQ(*static_cast<const DWORD*>(GlobalLock(a.hDib)), 40u);
    GlobalUnlock(a.hDib);
    LibererImage(&a);
    LibererImage(&b);
    const SonAnimation son = r.RetourneSon(9);
    EXPECT_EQ(son.typeSon, SonRessourceWAVE);
    EXPECT_EQ(son.idRessource, 9);
    EXPECT_EQ(son.nomSon[0], '\0');
    EXPECT_EQ(son.hModule, hote.Module());
    EXPECT_FALSE(r.RetourneIndicateur());
}

TEST(RessourcesModule, NullModuleMeansTheProcess)
{
    CRessourcesModule r;
    // FixerModule is not called, so pictures and sounds are looked up in the running program
    // itself.
    EXPECT_EQ(r.RetourneModule(), GetModuleHandleA(nullptr));
    EXPECT_EQ(r.RetourneSon(3).hModule, GetModuleHandleA(nullptr));
    // This test program carries picture 7 of scene01 among its own resources.
    ImageDIB image = r.ChargerImage(7);
    EXPECT_EQ(image.largeur, 95);
    EXPECT_EQ(image.hauteur, 150);
    EXPECT_TRUE(LibererImage(&image));
}

}
