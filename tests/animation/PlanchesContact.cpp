/*
 * Plays the sequences of a loaded plug-in into pictures, lays them out on one truecolour sheet and
 * turns the sheet into PNG bytes. JouerSequences collects the frames; Composer sizes a common cell
 * from the largest one and places each frame through PositionFrame, so a caller asking for a place
 * gets the same arithmetic as the drawing. EncoderPNG then lines up the rows, Zlib compresses them
 * and Bloc wraps each chunk with its length and CRC. The only changing state kept between calls is
 * the CRC table, filled on first use.
 */
#include "tests/animation/PlanchesContact.h"

#include <algorithm>
#include <cstdio>

namespace planches {

namespace {

// Ends the playing of a sequence that neither hands over nor comes back to step 0.
constexpr int LimiteEtapes = 500;

struct Rgb {
    uint8_t r, g, b;
};

// Digits 0-9 in 3 x 5 pixels, one row of three bits a line, top line first.
const uint8_t k_chiffres[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Bit 4 of a row is the left column, bit 1 the right one. Each set bit becomes a square of echelle
// x echelle pixels, and a digit advances by 4 columns, 3 drawn and 1 empty: at scale 2, "11" spans
// 6 + 2 + 6 = 14 pixels. The value must not be negative, as a minus sign has no entry in the digit
// table.
void Nombre(ImageRGB& p, int x, int y, int valeur, int echelle, Rgb c)
{
    const std::string texte = std::to_string(valeur);
    for (char ch : texte) {
        const uint8_t* g = k_chiffres[ch - '0'];
        for (int ly = 0; ly < 5; ++ly)
            for (int lx = 0; lx < 3; ++lx)
                if (g[ly] & (4 >> lx))
                    for (int k = 0; k < echelle * echelle; ++k)
                        p.Point(x + lx * echelle + k % echelle, y + ly * echelle + k / echelle, c.r, c.g, c.b);
        x += 4 * echelle;
    }
}

// ---- PNG: truecolour, deflate with fixed Huffman codes over a hash-chain LZ77 ----

uint32_t Crc32(const uint8_t* d, size_t n, uint32_t crc = 0)
{
    // Entry 0 is zero even in a filled table, so entry 1 is the one that tells whether the table
    // has been built.
    static uint32_t table[256];
    if (table[1] == 0)
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ d[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Gathers the deflate bit stream, filling each byte from its low bit up. Whole bytes may be pushed
// straight into octets only before the first bit or after the last, since Ecrire goes on filling
// the last byte.
class Bits {
public:
    std::vector<uint8_t> octets;
    void Ecrire(uint32_t valeur, int n)  // least significant bit first
    {
        for (int i = 0; i < n; ++i) {
            if (m_n == 0)
                octets.push_back(0);
            octets.back() |= uint8_t(((valeur >> i) & 1) << m_n);
            m_n = (m_n + 1) & 7;
        }
    }
    // Deflate sends Huffman codes in the opposite bit order to other values: Code(6, 3) sends 1,
    // 1, 0 where Ecrire(6, 3) sends 0, 1, 1.
    void Code(uint32_t code, int n)  // a Huffman code, most significant bit first
    {
        for (int i = n - 1; i >= 0; --i)
            Ecrire((code >> i) & 1, 1);
    }

private:
    // Bits already used in the last byte; 0 means that the next bit opens a new one.
    int m_n = 0;
};

// Writes a symbol of the fixed literal/length code. 65 goes out as 0x71 on 8 bits, 200 as 0x1C8 on
// 9, and the end mark 256 as seven zero bits.
void Litteral(Bits& b, int v)
{
    if (v < 144)
        b.Code(0x30 + v, 8);
    else if (v < 256)
        b.Code(0x190 + v - 144, 9);
    else if (v < 280)
        b.Code(v - 256, 7);
    else
        b.Code(0xC0 + v - 280, 8);
}

// Needs a length of 3 to 258 and a distance of 1 to 32768. Each is sent as the largest base not
// above it, then the remainder in extra bits. Length 20 takes base 19, symbol 269 and remainder 1
// on 2 bits; distance 100 takes base 97, code 13 and remainder 3 on 5 bits.
void Copie(Bits& b, int longueur, int distance)
{
    static const int baseL[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extraL[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int baseD[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                  193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int l = 28;
    while (baseL[l] > longueur)
        --l;
    Litteral(b, 257 + l);
    b.Ecrire(uint32_t(longueur - baseL[l]), extraL[l]);
    int d = 29;
    while (baseD[d] > distance)
        --d;
    b.Code(uint32_t(d), 5);
    b.Ecrire(uint32_t(distance - baseD[d]), d < 4 ? 0 : d / 2 - 1);
}

std::vector<uint8_t> Zlib(const std::vector<uint8_t>& d)
{
    constexpr int Fenetre = 32768, Tete = 1 << 15, Essais = 24;
    Bits b;
    // These two bytes announce deflate with a 32 KB window; read as one number, 0x7801, they must
    // be a multiple of 31.
    b.octets.push_back(0x78);
    b.octets.push_back(0x01);
    b.Ecrire(1, 1);  // the one and last block
    b.Ecrire(1, 2);  // fixed codes
    // tete holds the latest position for each hash and precedent links a position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> tete(Tete, -1), precedent(d.size(), -1);
    auto Hache = [&](size_t i) { return ((d[i] << 10) ^ (d[i + 1] << 5) ^ d[i + 2]) & (Tete - 1); };
    auto Inserer = [&](size_t i) {
        if (i + 2 < d.size()) {
            const int h = Hache(i);
            precedent[i] = tete[h];
            tete[h] = int(i);
        }
    };
    size_t i = 0;
    while (i < d.size()) {
        int meilleure = 0, distance = 0;
        if (i + 2 < d.size()) {
            int j = tete[Hache(i)];
            // Chains run from near to far, so the first candidate outside the window ends the
            // search. Different bytes can share a hash, hence the comparison below.
            for (int essai = 0; j >= 0 && int(i) - j <= Fenetre && essai < Essais; ++essai, j = precedent[j]) {
                int l = 0;
                // The match may run on past i itself. In a run of equal bytes, distance 1 can
                // therefore give the full 258.
                while (l < 258 && i + l < d.size() && d[j + l] == d[i + l])
                    ++l;
                if (l > meilleure) {
                    meilleure = l;
                    distance = int(i) - j;
                    if (l == 258)
                        break;
                }
            }
        }
        // Deflate has no copy shorter than 3 bytes. Positions inside a copied stretch are inserted
        // too, so that later matches can start there.
        if (meilleure >= 3) {
            Copie(b, meilleure, distance);
            for (int k = 0; k < meilleure; ++k)
                Inserer(i + k);
            i += meilleure;
        } else {
            Litteral(b, d[i]);
            Inserer(i);
            ++i;
        }
    }
    Litteral(b, 256);
    // Adler-32 covers the uncompressed bytes. It is stored high byte first on a byte boundary,
    // after the zero bits left in the last byte of the stream.
    uint32_t s1 = 1, s2 = 0;
    for (uint8_t o : d) {
        s1 = (s1 + o) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    const uint32_t adler = (s2 << 16) | s1;
    for (int k = 3; k >= 0; --k)
        b.octets.push_back(uint8_t(adler >> (8 * k)));
    return b.octets;
}

// The length counts the data alone, while the CRC covers type and data but not the length. With no
// data, as for IEND, the chunk is 12 bytes.
void Bloc(std::vector<uint8_t>& o, const char* type, const std::vector<uint8_t>& donnees)
{
    const uint32_t n = uint32_t(donnees.size());
    for (int k = 3; k >= 0; --k)
        o.push_back(uint8_t(n >> (8 * k)));
    const size_t debut = o.size();
    o.insert(o.end(), type, type + 4);
    o.insert(o.end(), donnees.begin(), donnees.end());
    const uint32_t crc = Crc32(&o[debut], o.size() - debut);
    for (int k = 3; k >= 0; --k)
        o.push_back(uint8_t(crc >> (8 * k)));
}

}

// Points outside the image are dropped, so a number may run over an edge without harm.
void ImageRGB::Point(int x, int y, uint8_t r, uint8_t g, uint8_t b)
{
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur)
        return;
    uint8_t* p = &rgb[(size_t(y) * largeur + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

std::vector<uint8_t> EncoderPNG(const ImageRGB& p)
{
    std::vector<uint8_t> lignes;
    lignes.reserve(size_t(p.hauteur) * (size_t(p.largeur) * 3 + 1));
    for (int y = 0; y < p.hauteur; ++y) {
        lignes.push_back(0);  // no filter
        const uint8_t* l = p.rgb.data() + size_t(y) * p.largeur * 3;
        lignes.insert(lignes.end(), l, l + size_t(p.largeur) * 3);
    }
    std::vector<uint8_t> o = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> entete;
    for (uint32_t v : {uint32_t(p.largeur), uint32_t(p.hauteur)})
        for (int k = 3; k >= 0; --k)
            entete.push_back(uint8_t(v >> (8 * k)));
    entete.insert(entete.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Bloc(o, "IHDR", entete);
    Bloc(o, "IDAT", Zlib(lignes));
    Bloc(o, "IEND", {});
    return o;
}

bool EcrireFichier(const std::string& chemin, const std::vector<uint8_t>& octets)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts because buffered bytes may fail only then.
    return std::fclose(f) == 0 && ok;
}

std::vector<std::vector<PixelsImage>> JouerSequences(CHoteAnimation& hote)
{
    std::vector<std::vector<PixelsImage>> sequences;
    for (int32_t numero = 0; numero <= 5; ++numero) {
        std::vector<PixelsImage> frames;
        EtatAnimation etat = {};
        etat.sequence = numero;
        while (int(frames.size()) < LimiteEtapes) {
            FrameAnimation frame = {};
            hote.RetourneProchainFrame(&etat, &frame);
            PixelsImage p = LirePixels(frame.image.hDib);
            // A frame without a readable picture ends the sequence. The list is stored even when
            // empty, so that its index stays the sequence number.
            if (p.largeur == 0)
                break;
            frames.push_back(std::move(p));
            // The call has already moved the state on, so the frame is kept before the state is
            // looked at; a one-step sequence thus yields its frame.
            if (etat.sequence != numero || etat.etape == 0)
                break;
        }
        sequences.push_back(std::move(frames));
    }
    return sequences;
}

namespace {

void Case(const std::vector<std::vector<PixelsImage>>& sequences, int* largeur, int* hauteur)
{
    *largeur = *hauteur = 0;
    for (const auto& s : sequences)
        for (const PixelsImage& f : s) {
            *largeur = std::max(*largeur, f.largeur);
            *hauteur = std::max(*hauteur, f.hauteur);
        }
}

// Rounds up: 13 frames need 3 rows of 6, and no frames need none.
int Rangees(size_t frames) { return int((frames + Colonnes - 1) / Colonnes); }

}

// The sequence must be an index into the list. With cells of 495 x 150 and sequences of 1, 1, 40
// and 35 frames, step 8 of sequence 3 is on row 1 + 1 + 7 + 1 = 10, column 2, so x = 30 + 2 * 499
// = 1028 and y = 4 + 10 * 168 + 14 = 1698.
void PositionFrame(const std::vector<std::vector<PixelsImage>>& sequences, int sequence, int etape, int* x, int* y)
{
    int l, h;
    Case(sequences, &l, &h);
    int rangee = 0;
    for (int s = 0; s < sequence; ++s)
        rangee += Rangees(sequences[size_t(s)].size());
    rangee += etape / Colonnes;
    *x = Marge + (etape % Colonnes) * (l + Espace);
    *y = Espace + rangee * (Bande + h + Espace) + Bande;
}

ImageRGB Composer(const std::vector<std::vector<PixelsImage>>& sequences)
{
    ImageRGB p;
    int l, h, rangees = 0;
    Case(sequences, &l, &h);
    for (const auto& s : sequences)
        rangees += Rangees(s.size());
    if (rangees == 0)
        return p;
    const Rgb fond{48, 48, 52}, texte{235, 235, 235}, etape{170, 200, 230};
    p.largeur = Marge + Colonnes * (l + Espace);
    p.hauteur = rangees * (Bande + h + Espace) + Espace;
    p.rgb.resize(size_t(p.largeur) * p.hauteur * 3);
    for (size_t i = 0; i < p.rgb.size(); i += 3) {
        p.rgb[i] = fond.r;
        p.rgb[i + 1] = fond.g;
        p.rgb[i + 2] = fond.b;
    }
    for (size_t s = 0; s < sequences.size(); ++s) {
        if (sequences[s].empty())
            continue;
        int x, y;
        PositionFrame(sequences, int(s), 0, &x, &y);
        Nombre(p, 6, y + 4, int(s), 4, texte);
        for (size_t k = 0; k < sequences[s].size(); ++k) {
            const PixelsImage& f = sequences[s][k];
            PositionFrame(sequences, int(s), int(k), &x, &y);
            // Ten pixels of digits start two rows below the top of the 14-pixel band, which leaves
            // two empty rows above the frame.
            Nombre(p, x, y - Bande + 2, int(k), EchelleEtapes, etape);
            for (int fy = 0; fy < f.hauteur; ++fy)
                for (int fx = 0; fx < f.largeur; ++fx) {
                    const uint8_t* c = &f.couleurs[size_t(f.at(fx, fy)) * 4];  // blue, green, red
                    p.Point(x + fx, y + fy, c[2], c[1], c[0]);
                }
        }
    }
    return p;
}

}
