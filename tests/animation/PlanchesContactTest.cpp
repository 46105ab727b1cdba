// The contact sheets: every frame of every sequence at its place, and PNG files that a
// decoder written from the format's rules (not from the writer) reads back byte for byte.
#include "tests/animation/PlanchesContact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using planches::ImageRGB;

// ---- A reader of what the writer may produce: chunks, zlib, stored and fixed-code blocks ----

uint32_t Grand32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Works bit by bit without a table, so a mistake in the writer's table cannot be repeated here. 0u
// - (crc & 1) is all ones when the low bit is set and zero otherwise, which applies the polynomial
// without a branch.
uint32_t CrcBit(const uint8_t* d, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= d[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Reads bits from the low end of each byte upwards. It holds a reference to the bytes, so the
// vector must outlive the reader.
class LecteurBits {
public:
    explicit LecteurBits(const std::vector<uint8_t>& d) : m_d(d) {}
    uint32_t Lire(int n)  // n bits, first bit read is the least significant
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            // A read past the end gives 0 and sets a flag that stays set, so callers can test Fin
            // after a group of reads instead of after each one.
            if (m_pos / 8 >= m_d.size()) {
                m_fin = true;
                return 0;
            }
            v |= uint32_t((m_d[m_pos / 8] >> (m_pos % 8)) & 1) << i;
            ++m_pos;
        }
        return v;
    }
    // With the bits 1, 1, 0 next in the stream, Huffman(3) gives 6 where Lire(3) gives 3.
    uint32_t Huffman(int n)  // n more bits of a code, first bit read is the most significant
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | Lire(1);
        return v;
    }
    // Moves to the next byte boundary and stays put when already on one: bit 13 becomes 16, and 16
    // stays 16.
    void Octet() { m_pos = (m_pos + 7) / 8 * 8; }
    size_t Position() const { return m_pos / 8; }
    bool Fin() const { return m_fin; }

private:
    const std::vector<uint8_t>& m_d;
    size_t m_pos = 0;
    bool m_fin = false;
};

// The fixed literal/length code: 7 bits for 256-279, 8 for 0-143 and 280-287, 9 for 144-255.
int SymboleFixe(LecteurBits& b)
{
    // Takes the shortest code first and adds a bit while the value fits no range. 0x71 starts with
    // 0x38, too large for 7 bits, and its eighth bit makes it 65. 0x1C8 passes through 0xE4,
    // beyond both 8-bit ranges, and ends as 144 + 456 - 400 = 200. Symbols 286 and 287 can come
    // out too; the caller refuses them.
    uint32_t c = b.Huffman(7);
    if (c <= 0x17)
        return int(256 + c);
    c = c << 1 | b.Huffman(1);
    if (c >= 0x30 && c <= 0xBF)
        return int(c - 0x30);
    if (c >= 0xC0 && c <= 0xC7)
        return int(280 + c - 0xC0);
    c = c << 1 | b.Huffman(1);
    return int(144 + c - 0x190);
}

// Length codes 257-285 and distance codes 0-29, their bases built from their extra bits.
void Bases(int* baseL, int* extraL, int* baseD, int* extraD)
{
    // Each base is the previous one plus the number of values its extra bits can tell apart.
    // Length index 8 has base 11 and one extra bit, so index 9 starts at 13.
    int l = 3;
    for (int i = 0; i < 28; ++i) {
        extraL[i] = i < 8 ? 0 : (i - 4) / 4;
        baseL[i] = l;
        l += 1 << extraL[i];
    }
    // The running sum would give 259 here. The longest match has a code of its own with no extra
    // bits, so it is set by hand.
    baseL[28] = 258;
    extraL[28] = 0;
    int d = 1;
    for (int i = 0; i < 30; ++i) {
        extraD[i] = i < 4 ? 0 : (i - 2) / 2;
        baseD[i] = d;
        d += 1 << extraD[i];
    }
}

bool Inflate(const std::vector<uint8_t>& z, std::vector<uint8_t>* sortie, std::string* erreur)
{
    // Two header bytes and four of checksum are the least there can be. The low half of the first
    // byte must name deflate, the pair must be a multiple of 31, and a preset dictionary, flagged
    // by 0x20, is not accepted.
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || (z[0] * 256 + z[1]) % 31 != 0 || (z[1] & 0x20)) {
        *erreur = "zlib header";
        return false;
    }
    int baseL[29], extraL[29], baseD[30], extraD[30];
    Bases(baseL, extraL, baseD, extraD);
    // The checksum bytes are still at the end of this copy, so the reader could run into them. The
    // position check after the last block catches that.
    const std::vector<uint8_t> corps(z.begin() + 2, z.end());
    LecteurBits b(corps);
    std::vector<uint8_t>& o = *sortie;
    bool dernier = false;
    while (!dernier) {
        dernier = b.Lire(1) == 1;
        const uint32_t type = b.Lire(2);
        if (type == 0) {
            // A stored block starts on a byte boundary, with its length followed by the complement
            // of that length. If both are cut off they read as 0 and fail the test.
            b.Octet();
            const uint32_t n = b.Lire(16), nc = b.Lire(16);
            if ((n ^ nc) != 0xFFFF) {
                *erreur = "stored block length";
                return false;
            }
            for (uint32_t i = 0; i < n; ++i)
                o.push_back(uint8_t(b.Lire(8)));
        } else if (type == 1) {
            for (;;) {
                const int s = SymboleFixe(b);
                // The end of input has to be tested before the symbol is used: missing bits read
                // as zeros, and seven zeros are symbol 256, which would look like a proper end of
                // block.
                if (b.Fin() || s > 285) {
                    *erreur = "bad or cut literal/length code";
                    return false;
                }
                if (s < 256) {
                    o.push_back(uint8_t(s));
                    continue;
                }
                if (s == 256)
                    break;
                // The order of reads is fixed by the format: extra bits of the length, distance
                // code, extra bits of the distance.
                const int longueur = baseL[s - 257] + int(b.Lire(extraL[s - 257]));
                const int cd = int(b.Huffman(5));
                if (cd > 29) {
                    *erreur = "distance code";
                    return false;
                }
                const size_t distance = size_t(baseD[cd]) + b.Lire(extraD[cd]);
                // A copy cannot reach back before the first byte produced. The smallest base is 1,
                // so the distance is never 0.
                if (distance > o.size() || distance > 32768) {
                    *erreur = "distance beyond the window";
                    return false;
                }
                // One byte at a time, since the source may overlap what is being written: distance
                // 1 with length 5 repeats the last byte five times.
                for (int k = 0; k < longueur; ++k)
                    o.push_back(o[o.size() - distance]);
            }
        } else {
            *erreur = "block type " + std::to_string(type);
            return false;
        }
    }
    b.Octet();
    // Positions count from the start of the copy, so 2 is added for the header. Exactly the four
    // checksum bytes must remain.
    const size_t p = 2 + b.Position();
    if (p + 4 != z.size()) {
        *erreur = "bytes after the deflate stream";
        return false;
    }
    uint32_t s1 = 1, s2 = 0;
    for (uint8_t v : o) {
        s1 = (s1 + v) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    if (Grand32(&z[p]) != (s2 << 16 | s1)) {
        *erreur = "Adler-32";
        return false;
    }
    return true;
}

// Decodes a PNG file of 8-bit truecolour rows with filter type 0.
::testing::AssertionResult LirePNG(const std::vector<uint8_t>& f, ImageRGB* image)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || std::memcmp(f.data(), signature, 8) != 0)
        return ::testing::AssertionFailure() << "signature";
    std::vector<uint8_t> z;
    std::vector<std::string> types;
    size_t p = 8;
    // A chunk has 12 bytes besides its data: length, type and CRC. Bytes too few to form one end
    // the loop and are caught by the comparison of p with the file size.
    while (p + 12 <= f.size()) {
        const uint32_t n = Grand32(&f[p]);
        if (p + 12 + n > f.size())
            return ::testing::AssertionFailure() << "chunk cut at " << p;
        const std::string type(f.begin() + long(p) + 4, f.begin() + long(p) + 8);
        // The CRC covers the four type bytes and the data, hence n + 4.
        if (CrcBit(&f[p + 4], n + 4) != Grand32(&f[p + 8 + n]))
            return ::testing::AssertionFailure() << "CRC of " << type;
        const uint8_t* d = &f[p + 8];
        if (type == "IHDR") {
            // The length is tested first, so the fields are looked at only in a header of the
            // right size.
            if (n != 13 || d[8] != 8 || d[9] != 2 || d[10] || d[11] || d[12])
                return ::testing::AssertionFailure() << "IHDR fields";
            image->largeur = int(Grand32(d));
            image->hauteur = int(Grand32(d + 4));
        }
        // The compressed stream may be split over several IDAT chunks, so the pieces are joined
        // before being inflated as one.
        if (type == "IDAT")
            z.insert(z.end(), d, d + n);
        types.push_back(type);
        p += 12 + n;
    }
    if (p != f.size() || types.empty() || types.front() != "IHDR" || types.back() != "IEND")
        return ::testing::AssertionFailure() << "chunk order or trailing bytes";
    std::vector<uint8_t> lignes;
    std::string erreur;
    if (!Inflate(z, &lignes, &erreur))
        return ::testing::AssertionFailure() << erreur;
    // Every row is preceded by its filter byte: 3 pixels take 10 bytes. The size is checked before
    // any row is cut out below.
    const size_t pas = size_t(image->largeur) * 3 + 1;
    if (lignes.size() != pas * size_t(image->hauteur))
        return ::testing::AssertionFailure() << lignes.size() << " bytes of rows";
    image->rgb.clear();
    for (int y = 0; y < image->hauteur; ++y) {
        if (lignes[size_t(y) * pas] != 0)
            return ::testing::AssertionFailure() << "filter of row " << y;
        image->rgb.insert(image->rgb.end(), lignes.begin() + long(size_t(y) * pas + 1),
                          lignes.begin() + long(size_t(y + 1) * pas));
    }
    return ::testing::AssertionSuccess();
}

// The same size and seed give the same picture, so a failure can be repeated. The generator moves
// on at every pixel, even where its value goes unused, so the noise does not depend on which areas
// came before.
ImageRGB Motif(int largeur, int hauteur, uint32_t graine)
{
    ImageRGB m;
    m.largeur = largeur;
    m.hauteur = hauteur;
    m.rgb.resize(size_t(largeur) * hauteur * 3);
    uint32_t h = graine;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            h = h * 1664525u + 1013904223u;
            uint8_t* p = &m.rgb[(size_t(y) * largeur + x) * 3];
            // Rows 3, 10, 17 and so on copy the one above. At a width of 7000 the equal bytes lie
            // 7000 * 3 + 1 = 21001 bytes back, which is still inside the window and calls for a
            // large distance code.
            if (y % 7 == 3 && y > 0) {  // a row repeated from the one above
                std::memcpy(p, p - size_t(largeur) * 3, 3);
            } else if ((x / 23 + y / 5) % 3 == 0) {  // flat areas: long matches
                p[0] = uint8_t(y * 3);
                p[1] = 40;
                p[2] = uint8_t(x / 23);
            } else if ((x / 11) % 4 == 1) {  // a short repeating pattern: short matches at short distances
                p[0] = uint8_t(x % 3 * 90);
                p[1] = uint8_t(x % 5 * 50);
                p[2] = 7;
            } else {  // noise: literals, all 256 values
                p[0] = uint8_t(h >> 24);
                p[1] = uint8_t(h >> 16);
                p[2] = uint8_t(h >> 8);
            }
        }
    return m;
}

TEST(PlancheContactPNG, EveryImageReadsBackByteForByte)
{
    // Rows short and long: distances from 1 past 20 000, matches up to 258 bytes, one pixel.
    const struct { int largeur, hauteur; } cas[] = {{1, 1}, {3, 2}, {120, 40}, {495, 30}, {7000, 12}};
    for (const auto& c : cas) {
        const ImageRGB m = Motif(c.largeur, c.hauteur, uint32_t(c.largeur * 31 + c.hauteur));
        ImageRGB lu;
        // A file that cannot be decoded stops the test, as there would be nothing meaningful to
        // compare.
        ASSERT_TRUE(LirePNG(planches::EncoderPNG(m), &lu)) << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(lu.largeur, c.largeur);
        EXPECT_EQ(lu.hauteur, c.hauteur);
        EXPECT_TRUE(lu.rgb == m.rgb) << c.largeur << " x " << c.hauteur;
    }
}

TEST(PlancheContactPNG, FlatPicturesAreCompressed)
{
    ImageRGB m;
    m.largeur = 3000;
    m.hauteur = 200;
    m.rgb.assign(size_t(m.largeur) * m.hauteur * 3, 90);
    // The picture holds 1800000 bytes, so the limit is 36000. A run of one value costs 13 bits for
    // 258 bytes, 8 for the length and 5 for distance 1, which leaves ample room; literals alone
    // would be far above it.
    EXPECT_LT(planches::EncoderPNG(m).size(), m.rgb.size() / 50);
}

// ---- The sheet of a plug-in ----

TEST(PlancheContact, HoldsEveryFrameOfEverySequenceInPlayingOrder)
{
    CHoteAnimation hote;
    ASSERT_TRUE(hote.Charger(CheminProgramme("scene04.scn")));
    hote.InitAnimation(0, 0);
    const auto sequences = planches::JouerSequences(hote);
    ASSERT_EQ(sequences.size(), 6u);
    // Idle and stop are one frame; the scene's own sequences their whole tables.
    const size_t longueurs[6] = {1, 1, 40, 35, 12, 13};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(sequences[size_t(s)].size(), longueurs[s]) << "sequence " << s;

    const ImageRGB planche = planches::Composer(sequences);
    // The lengths above divided by 6 and rounded up, 20 rows in all. The sheet is thus 30 + 6 *
    // 499 = 3024 wide and 20 * 168 + 4 = 3364 high.
    const int rangees = 1 + 1 + 7 + 6 + 2 + 3;
    EXPECT_EQ(planche.largeur, planches::Marge + planches::Colonnes * (495 + planches::Espace));
    EXPECT_EQ(planche.hauteur, rangees * (planches::Bande + 150 + planches::Espace) + planches::Espace);

    // Each frame lies whole at its place, in its own colours; played again step by step, the
    // sequence gives the same frames.
    for (int s = 0; s < 6; ++s) {
        // Starts from the same zeroed state as JouerSequences, so the frames should come out in
        // the same order and PositionFrame can be asked for each by its step.
        EtatAnimation etat = {};
        etat.sequence = s;
        for (size_t k = 0; k < sequences[size_t(s)].size(); ++k) {
            FrameAnimation frame = {};
            hote.RetourneProchainFrame(&etat, &frame);
            const PixelsImage f = LirePixels(frame.image.hDib);
            int x, y;
            planches::PositionFrame(sequences, s, int(k), &x, &y);
            // ImageRGB::at does not check its range, so the frame must be known to fit before the
            // pixels are read.
            ASSERT_LE(x + f.largeur, planche.largeur);
            ASSERT_LE(y + f.hauteur, planche.hauteur);
            int differents = 0;
            for (int fy = 0; fy < f.hauteur; ++fy)
                for (int fx = 0; fx < f.largeur; ++fx) {
                    const uint8_t* c = &f.couleurs[size_t(f.at(fx, fy)) * 4];
                    const uint8_t* q = planche.at(x + fx, y + fy);
                    // Palette entries run blue, green, red and the sheet red, green, blue, hence
                    // the crossed indices. Each differing pixel counts once, however many of its
                    // channels differ.
                    differents += q[0] != c[2] || q[1] != c[1] || q[2] != c[0];
                }
            EXPECT_EQ(differents, 0) << "sequence " << s << ", step " << k;
        }
    }
}

// The step numbers are read at the sheet's full size: each is drawn in the band above its frame,
// at least 10 pixels tall, and two digits stand apart.
TEST(PlancheContact, StepNumbersReadableAboveTheirFrames)
{
    PixelsImage frame;
    frame.largeur = 60;
    frame.hauteur = 40;
    frame.pixels.assign(size_t(frame.largeur) * frame.hauteur, 0);
    // A single palette entry is enough, as every pixel is index 0. The twelve frames fill two rows
    // of six, so step 7 falls in the second column and step 11 in the last.
    frame.couleurs = {200, 30, 30, 0};
    const std::vector<std::vector<PixelsImage>> sequences(1, std::vector<PixelsImage>(12, frame));
    const ImageRGB planche = planches::Composer(sequences);
    // The corner pixel is plain background: sequence numbers start at x = 6 and frames at the
    // margin of 30.
    const uint8_t* fond = planche.at(0, 0);
    for (int etape : {7, 11}) {
        int x, y;
        planches::PositionFrame(sequences, 0, etape, &x, &y);
        // The box starts inside out, so that a band with nothing drawn leaves bas at -1 and fails
        // the ASSERT below.
        int haut = planche.hauteur, bas = -1, gauche = planche.largeur, droite = -1;
        for (int by = y - planches::Bande; by < y; ++by)
            for (int bx = x; bx < x + frame.largeur; ++bx)
                if (std::memcmp(planche.at(bx, by), fond, 3) != 0) {
                    haut = std::min(haut, by), bas = std::max(bas, by);
                    gauche = std::min(gauche, bx), droite = std::max(droite, bx);
                }
        ASSERT_GE(bas, 0) << "no number above step " << etape;
        EXPECT_GE(bas - haut + 1, 10) << "step " << etape;
        // The lowest drawn row must leave at least one empty row above the frame.
        EXPECT_LT(bas, y - 1) << "step " << etape << " touches its frame";
        // "11": two digits of at least 6 pixels with a gap between them.
        if (etape == 11) {
            EXPECT_GE(droite - gauche + 1, 14);
            // Counts the columns of the box with nothing drawn in them. The bottom row of a "1" is
            // full width, so an empty column can only be the gap between the two digits.
            int colonnesVides = 0;
            for (int bx = gauche; bx <= droite; ++bx) {
                bool vide = true;
                for (int by = haut; by <= bas; ++by)
                    vide = vide && std::memcmp(planche.at(bx, by), fond, 3) == 0;
                colonnesVides += vide;
            }
            EXPECT_GE(colonnesVides, 1);
        }
    }
}

}
