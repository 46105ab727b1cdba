/*
 * Draws pictures in indexed colour and builds sounds in memory, then writes them as 8-bit BMP and
 * PCM WAV files. Shapes are painted pixel by pixel into a Toile whose bytes are indexes into a
 * Palette; the two meet only when the BMP is written. A Son starts silent and is filled by adding
 * samples. EcrireSons then measures it, brings its loudest 50 ms to a common level, limiting the
 * peaks if needed, and only then writes it, because the WAV writer refuses samples beyond full
 * scale. Generer wraps this for a command-line program and turns the outcome into an exit code.
 */
#include "animation/tools/Medias.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace medias {

namespace {

// Low byte first, as BMP and WAV want it, whatever the machine's own order. Bits above the
// sixteenth are dropped.
void Ecrire16(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

void Ecrire32(std::vector<uint8_t>& o, uint32_t v)
{
    Ecrire16(o, v & 0xFFFF);
    Ecrire16(o, v >> 16);
}

bool EcrireFichier(const std::string& chemin, const std::vector<uint8_t>& octets)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    // The file is closed first, so that it is released even after a short write, and an error that
    // shows only when the buffer is flushed still counts as a failure.
    return std::fclose(f) == 0 && ok;
}

}

// t = 0 gives a and t = 1 gives b. t must stay within 0..1, since a result outside 0..255 would
// wrap in the byte.
Couleur Melange(Couleur a, Couleur b, double t)
{
    auto m = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return Couleur{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Entries 0 to 15 hold fixed colours, then come the sky and ground gradients and nine ramps of
// sixteen shades. A scene may replace the gradients afterwards with Degrade.
Palette::Palette()
{
    static const Couleur fixes[16] = {
        {0, 0, 0},       {255, 255, 255}, {255, 0, 0},     {0, 160, 0},     {0, 0, 255},   {255, 255, 0},
        {255, 0, 255},   {0, 255, 255},   {128, 128, 128}, {192, 192, 192}, {128, 0, 0},   {0, 80, 0},
        {0, 0, 128},     {128, 128, 0},   {255, 200, 120}, {40, 40, 40},
    };
    for (int i = 0; i < 16; ++i)
        couleurs[i] = fixes[i];
    // Night sky: deep blue at the top, violet at the horizon.
    Degrade(Ciel, 64, {6, 8, 38}, {34, 40, 110}, {120, 80, 150}, 0.6);
    Degrade(Sol, 32, {52, 50, 66}, {178, 172, 176});
    static const Couleur teintes[9] = {
        {235, 235, 240}, {230, 40, 40}, {250, 140, 30}, {250, 220, 40}, {80, 200, 70},
        {70, 210, 230},  {50, 90, 220}, {240, 110, 190}, {170, 110, 60},
    };
    for (int r = 0; r < 9; ++r)
        for (int n = 0; n < 16; ++n) {
            // Level 0 keeps 15 % of the hue and level 10 about 94 %. Level 11 (t = 0.733) is just
            // past the pure colour, and level 15 goes 70 % of the way to white, so no ramp ends in
            // plain white.
            const double t = n / 15.0;
            // Dark shade to the pure colour at 11, then towards white.
            couleurs[Rampes + r * 16 + n] = t < 0.72 ? Melange({10, 10, 16}, teintes[r], 0.15 + 0.85 * t / 0.72)
                                                     : Melange(teintes[r], {255, 255, 255}, (t - 0.72) / 0.28 * 0.7);
        }
}

int Palette::Teinte(Rampe rampe, int niveau)
{
    return Rampes + int(rampe) * 16 + std::clamp(niveau, 0, 15);
}

// Both ends are reached exactly, which is why it divides by nombre - 1: `nombre` must be at least
// 2.
void Palette::Degrade(int premier, int nombre, Couleur debut, Couleur fin)
{
    for (int i = 0; i < nombre; ++i)
        couleurs[premier + i] = Melange(debut, fin, i / double(nombre - 1));
}

// `coupure` is the share of the entries at which `milieu` is reached and must lie strictly between
// 0 and 1. With 64 entries and 0.6, entry 38 (38 / 63 = 0.603) is the first of the second stretch.
void Palette::Degrade(int premier, int nombre, Couleur debut, Couleur milieu, Couleur fin, double coupure)
{
    for (int i = 0; i < nombre; ++i) {
        const double t = i / double(nombre - 1);
        couleurs[premier + i] = t < coupure ? Melange(debut, milieu, t / coupure)
                                            : Melange(milieu, fin, (t - coupure) / (1 - coupure));
    }
}

Toile::Toile(int largeur, int hauteur, uint8_t fond)
    : m_largeur(largeur), m_hauteur(hauteur), m_pixels(size_t(largeur) * hauteur, fond)
{
}

// The shapes below write through this check, so they may run over the canvas edge and are simply
// clipped.
void Toile::Point(int x, int y, int index)
{
    if (x >= 0 && y >= 0 && x < m_largeur && y < m_hauteur)
        at(x, y) = uint8_t(index);
}

// A pixel is painted when its centre lies in the half-open range: from 2 to 5 gives columns 2, 3
// and 4. Rectangles that share an edge therefore neither overlap nor leave a gap.
void Toile::Rectangle(double x0, double y0, double x1, double y1, int index)
{
    for (int y = int(std::ceil(y0 - 0.5)); y < int(std::ceil(y1 - 0.5)); ++y)
        for (int x = int(std::ceil(x0 - 0.5)); x < int(std::ceil(x1 - 0.5)); ++x)
            Point(x, y, index);
}

// Tests the centre of each pixel in the bounding box. A radius of zero or less draws nothing,
// which also keeps the division below valid.
void Toile::Ellipse(double cx, double cy, double rx, double ry, int index)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                Point(x, y, index);
        }
}

// Lights the ellipse like a ball: (dx, dy, nz) is the surface's direction at the pixel, compared
// with a light from the upper left in front.
void Toile::EllipseOmbree(double cx, double cy, double rx, double ry, Palette::Rampe rampe, int clair)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0)
                continue;
            const double nz = std::sqrt(1.0 - d2);
            // The light's vector is almost one unit long, so the result stays within about 0..1
            // and the level between 3 and `clair`. At the centre it is 0.7: with `clair` 13 that
            // gives level 10.
            const double lumiere = std::max(0.0, (-0.45 * dx - 0.55 * dy + 0.7 * nz));
            Point(x, y, Palette::Teinte(rampe, int(std::lround(3 + (clair - 3) * lumiere))));
        }
}

// An upright cylinder: the light depends on the column alone, so one index serves the whole
// column. The brightest column lies left of the middle, at about 0.85 of the way from level 4 to
// `clair`.
void Toile::Cylindre(double x0, double y0, double x1, double y1, Palette::Rampe rampe, int clair)
{
    const double largeur = x1 - x0;
    for (int x = int(std::ceil(x0 - 0.5)); x < int(std::ceil(x1 - 0.5)); ++x) {
        const double u = (x + 0.5 - x0) / largeur * 2 - 1;  // -1 .. 1
        const double lumiere = std::max(0.0, std::sqrt(std::max(0.0, 1 - u * u)) * 0.8 - u * 0.3);
        const int index = Palette::Teinte(rampe, int(std::lround(4 + (clair - 4) * std::min(1.0, lumiere))));
        for (int y = int(std::ceil(y0 - 0.5)); y < int(std::ceil(y1 - 0.5)); ++y)
            Point(x, y, index);
    }
}

// Fills by scan lines: for each row it collects where the edges cross the line through the pixel
// centres, sorts the crossings and paints between them in pairs. `xy` holds x and y in turn; fewer
// than three points draw nothing.
void Toile::Polygone(const std::vector<double>& xy, int index)
{
    const size_t n = xy.size() / 2;
    if (n < 3)
        return;
    double ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i < n; ++i) {
        ymin = std::min(ymin, xy[2 * i + 1]);
        ymax = std::max(ymax, xy[2 * i + 1]);
    }
    for (int y = int(std::floor(ymin)); y <= int(std::ceil(ymax)); ++y) {
        const double py = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < n; ++i) {
            const double ax = xy[2 * i], ay = xy[2 * i + 1];
            const double bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            // One end is included and the other not, so a corner lying exactly on the line counts
            // once where the outline passes through it. Horizontal edges never pass the test,
            // which rules out a division by zero.
            if ((ay <= py && by > py) || (by <= py && ay > py))
                xs.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
        }
        // The outline is closed, so crossings come in pairs once sorted. Hollow shapes such as
        // stars fill correctly; where an outline overlaps itself twice, the area stays empty.
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = int(std::ceil(xs[k] - 0.5)); x < int(std::ceil(xs[k + 1] - 0.5)); ++x)
                Point(x, y, index);
    }
}

// Approximated by a polygon of 28 corners. The angle is in radians and, as y grows downwards, a
// positive one turns clockwise on the screen.
void Toile::EllipseTournee(double cx, double cy, double rx, double ry, double angle, int index)
{
    std::vector<double> xy;
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * Pi / 28;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        xy.push_back(cx + x * std::cos(angle) - y * std::sin(angle));
        xy.push_back(cy + x * std::sin(angle) + y * std::cos(angle));
    }
    Polygone(xy, index);
}

// A turned ellipse tested pixel by pixel. A negative `rampe` fills it flat with `index`; otherwise
// `index` is ignored and it is shaded as in EllipseOmbree.
void Toile::Ovale(double cx, double cy, double rx, double ry, double angle, int index, int rampe, int clair)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The larger radius gives a square that holds the ellipse at any angle.
    const double c = std::cos(angle), s = std::sin(angle), r = std::max(rx, ry);
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Turns the pixel back into the ellipse's own axes, where the test is the plain one.
            const double u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
            const double d2 = u * u + v * v;
            if (d2 > 1.0)
                continue;
            if (rampe < 0) {
                Point(x, y, index);
                continue;
            }
            // Turns the surface direction forward again, so that the light keeps coming from the
            // upper left however the ellipse is turned.
            const double sx = u * c - v * s, sy = u * s + v * c, nz = std::sqrt(1.0 - d2);
            const double lumiere = std::max(0.0, -0.45 * sx - 0.55 * sy + 0.7 * nz);
            Point(x, y, Palette::Teinte(Palette::Rampe(rampe), int(std::lround(3 + (clair - 3) * lumiere))));
        }
}

// Two discs for the lobes and a triangle below them, whose upper edge crosses the discs so that no
// seam shows. The tip lies at cy + r.
void Toile::Coeur(double cx, double cy, double r, int index)
{
    Disque(cx - r * 0.5, cy - r * 0.25, r * 0.55, index);
    Disque(cx + r * 0.5, cy - r * 0.25, r * 0.55, index);
    Polygone({cx - r * 1.02, cy - r * 0.05, cx + r * 1.02, cy - r * 0.05, cx, cy + r}, index);
}

// A quadratic curve from the first point to the third, pulled towards the second, stamped as discs
// whose diameter goes from e0 to e1. `pas` must be at least 1, and large enough for neighbouring
// discs to touch.
void Toile::Courbe(double x0, double y0, double x1, double y1, double x2, double y2, double e0, double e1, int index,
                   int pas)
{
    for (int i = 0; i <= pas; ++i) {
        const double u = double(i) / pas, v = 1 - u;
        const double x = v * v * x0 + 2 * u * v * x1 + u * u * x2, y = v * v * y0 + 2 * u * v * y1 + u * u * y2;
        Disque(x, y, (e0 + (e1 - e0) * u) / 2, index);
    }
}

void Toile::Trait(double x0, double y0, double x1, double y1, double epaisseur, int index)
{
    const double r = epaisseur / 2;
    const double longueur = std::hypot(x1 - x0, y1 - y0);
    // Two discs per pixel of length leave no gaps. The minimum of one step lets a line of zero
    // length draw a dot instead of dividing by zero.
    const int pas = std::max(1, int(std::ceil(longueur * 2)));
    for (int i = 0; i <= pas; ++i) {
        const double t = double(i) / pas;
        // A disc of radius under 0.5 can fall between the pixel centres and paint nothing, so thin
        // lines are widened: thicknesses up to 1.2 look the same.
        Disque(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, std::max(r, 0.6), index);
    }
}

// `r` is the outer radius, and the thickness grows inwards from it.
void Toile::Anneau(double cx, double cy, double r, double epaisseur, int index)
{
    for (int y = int(std::floor(cy - r - 1)); y <= int(std::ceil(cy + r + 1)); ++y)
        for (int x = int(std::floor(cx - r - 1)); x <= int(std::ceil(cx + r + 1)); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r && d >= r - epaisseur)
                Point(x, y, index);
        }
}

void Toile::Etoile(double cx, double cy, double rExt, double rInt, int branches, double angle, int index)
{
    std::vector<double> xy;
    for (int i = 0; i < branches * 2; ++i) {
        const double r = i % 2 == 0 ? rExt : rInt;
        // Outer and inner corners alternate, half a branch apart. Subtracting a quarter turn makes
        // the first branch point straight up when `angle` is 0.
        const double a = angle + i * Pi / branches - Pi / 2;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy + r * std::sin(a));
    }
    Polygone(xy, index);
}

Toile Toile::Decouper(int x, int largeur) const
{
    Toile t(largeur, m_hauteur);
    for (int y = 0; y < m_hauteur; ++y)
        for (int i = 0; i < largeur; ++i)
            t.at(i, y) = at(x + i, y);
    return t;
}

// Copies without clipping, unlike Point: the caller must give a rectangle that lies wholly on the
// canvas.
Toile Toile::Decouper(int x, int y, int largeur, int hauteur) const
{
    Toile t(largeur, hauteur);
    for (int j = 0; j < hauteur; ++j)
        for (int i = 0; i < largeur; ++i)
            t.at(i, j) = at(x + i, y + j);
    return t;
}

// A linear congruential generator that counts on unsigned overflow to reduce modulo 2^32. The same
// state gives the same sequence, so pictures and noises can be reproduced.
uint32_t Hasard::Suivant()
{
    m_etat = m_etat * 1664525u + 1013904223u;
    return m_etat;
}

double Hasard::Uniforme()
{
    // Keeps the upper 24 bits, because the low bits of such a generator repeat after short
    // periods. The result is at least 0 and always below 1.
    return (Suivant() >> 8) / double(1u << 24);
}

bool EcrireBMP(const std::string& chemin, const Toile& toile, const Palette& palette)
{
    // BMP rows are padded to a multiple of four bytes: a width of 495 gives rows of 496.
    const uint32_t pas = ((uint32_t(toile.largeur()) * 8 + 31) / 32) * 4;
    const uint32_t bits = pas * uint32_t(toile.hauteur());
    // File header, info header and 256 colours of four bytes, 1078 in all, so the palette loop
    // below must write exactly 256 entries.
    const uint32_t decalage = 14 + 40 + 256 * 4;
    std::vector<uint8_t> o;
    o.push_back('B');
    o.push_back('M');
    Ecrire32(o, decalage + bits);
    Ecrire32(o, 0);
    Ecrire32(o, decalage);
    Ecrire32(o, 40);
    Ecrire32(o, uint32_t(toile.largeur()));
    Ecrire32(o, uint32_t(toile.hauteur()));
    Ecrire16(o, 1);
    Ecrire16(o, 8);
    Ecrire32(o, 0);     // BI_RGB
    Ecrire32(o, bits);
    Ecrire32(o, 2835);  // 72 dpi
    Ecrire32(o, 2835);
    Ecrire32(o, 256);
    Ecrire32(o, 0);
    for (const Couleur& c : palette.couleurs) {
        o.push_back(c.b);
        o.push_back(c.g);
        o.push_back(c.r);
        o.push_back(0);
    }
    // A positive height in the header means that rows are stored from the bottom up.
    for (int y = toile.hauteur() - 1; y >= 0; --y) {
        for (int x = 0; x < toile.largeur(); ++x)
            o.push_back(toile.at(x, y));
        for (uint32_t x = uint32_t(toile.largeur()); x < pas; ++x)
            o.push_back(0);
    }
    return EcrireFichier(chemin, o);
}

// The directory must already exist, as opening a file does not create it.
bool EcrireImage(const std::string& dossier, int id, const Toile& image, const Palette& palette)
{
    return EcrireBMP(dossier + "/dib" + std::to_string(id) + ".bmp", image, palette);
}

// Counts the pixels that a drawing changed outside the rectangle it will be cut to; 0 means that
// the cut loses nothing. A pixel painted in the index already there cannot be noticed.
int Debordement(const Toile& dessin, const Toile& fond, int x, int y, int largeur, int hauteur, int id)
{
    int deborde = 0;
    for (int j = 0; j < dessin.hauteur(); ++j)
        for (int i = 0; i < dessin.largeur(); ++i) {
            const bool dedans = i >= x && i < x + largeur && j >= y && j < y + hauteur;
            // `deborde` is raised only for a stray pixel, and the message appears only when it
            // reaches 1, so a large spill prints one position and not thousands.
            if (!dedans && dessin.at(i, j) != fond.at(i, j) && ++deborde == 1)
                std::fprintf(stderr, "picture %d: first pixel out of its place at %d, %d\n", id, i, j);
        }
    if (deborde)
        std::fprintf(stderr, "picture %d spills %d pixels out of its place\n", id, deborde);
    return deborde;
}

// Starts as silence, rounded to the nearest whole sample. The second channel stays empty in a mono
// sound.
Son::Son(int canaux_, int frequence_, int bits_, double secondes)
    : canaux(canaux_), frequence(frequence_), bits(bits_)
{
    const size_t n = size_t(std::floor(secondes * frequence + 0.5));
    echantillons[0].assign(n, 0.0f);
    echantillons[1].assign(canaux == 2 ? n : 0, 0.0f);
}

// Adds to what is there, so voices can be laid over one another. Samples past the end are dropped,
// and a sum beyond full scale is kept here for Normaliser to deal with.
void Son::Ajouter(size_t i, double valeur, double panoramique)
{
    if (i >= Longueur())
        return;
    if (canaux == 1) {
        echantillons[0][i] += float(valeur);
        return;
    }
    // In the middle both channels get the full value, and panning only lowers the far side: 0.5
    // gives the left half and the right all of it. A mono sound ignores the panning.
    echantillons[0][i] += float(valeur * std::min(1.0, 1 - panoramique));
    echantillons[1][i] += float(valeur * std::min(1.0, 1 + panoramique));
}

namespace {

// The A-weighting curve as a digital filter: the analogue curve's four high-pass and two
// low-pass first-order sections, each through the bilinear transform, scaled to 0 dB at
// 1 kHz. The low-pass sections, whose corner lies above the highest frequency at 22.05 kHz,
// are warped to meet the curve at 7 kHz (10 kHz at 44.1 kHz): the filter then follows the
// curve within 0.5 dB up to 7 kHz at 22.05 kHz (1.3 dB under it at 8 kHz), and within
// 0.4 dB up to 10 kHz at 44.1 kHz.
class PonderationA {
public:
    explicit PonderationA(int frequence)
    {
        const double coins[6] = {20.598997, 20.598997, 107.65265, 737.86223, 12194.217, 12194.217};
        const double accord = std::min(10000.0, 0.32 * frequence);
        double gain = 1;
        for (int i = 0; i < 6; ++i) {
            const double w = 2 * Pi * coins[i];
            Section& s = m_sections[i];
            const bool passeHaut = i < 4;
            // The high-pass sections use the plain bilinear constant, the low-pass ones a constant
            // that makes the digital and analogue responses agree at `accord`, which is 7056 Hz at
            // a rate of 22050.
            const double k = passeHaut ? 2.0 * frequence : 2 * Pi * accord / std::tan(Pi * accord / frequence);
            s.b0 = (passeHaut ? k : w) / (k + w);
            s.b1 = passeHaut ? -s.b0 : s.b0;
            s.a1 = (w - k) / (k + w);
            // |H| at 1 kHz: (b0 + b1 z^-1) / (1 + a1 z^-1) with z = e^(j omega).
            const double o = 2 * Pi * 1000 / frequence, c = std::cos(o), si = std::sin(o);
            // Multiplies up the response of the six sections at 1 kHz, so that its inverse brings
            // the chain to exactly 0 dB there.
            gain *= std::hypot(s.b0 + s.b1 * c, s.b1 * si) / std::hypot(1 + s.a1 * c, s.a1 * si);
        }
        m_gain = 1 / gain;
    }

    // Each section feeds the next and remembers its last input and output. Samples must come in
    // order, and each channel needs a filter of its own.
    double operator()(double x)
    {
        for (Section& s : m_sections) {
            const double y = s.b0 * x + s.b1 * s.x1 - s.a1 * s.y1;
            s.x1 = x;
            s.y1 = y;
            x = y;
        }
        return x * m_gain;
    }

private:
    struct Section {
        double b0, b1, a1, x1 = 0, y1 = 0;
    };
    Section m_sections[6];
    double m_gain;
};

// An amplitude of 0 gives minus infinity, which Normaliser relies on to recognise silence.
double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

}

// Peak and overall level come from the raw samples, while the loudest 50 ms come from the
// A-weighted ones, closer to what is heard.
Niveaux Mesurer(const Son& son)
{
    const size_t n = son.Longueur();
    double crete = 0, somme = 0;
    std::vector<double> puissance(n, 0.0);  // A-weighted, mean of the channels
    for (int c = 0; c < son.canaux; ++c) {
        // A new filter for each channel, so that the end of one does not ring into the start of
        // the next.
        PonderationA filtre(son.frequence);
        for (size_t i = 0; i < n; ++i) {
            const double v = son.echantillons[c][i];
            crete = std::max(crete, std::fabs(v));
            somme += v * v;
            const double a = filtre(v);
            puissance[i] += a * a / son.canaux;
        }
    }
    // The loudest window of 50 ms; a shorter sound counts as followed by silence.
    const size_t fenetre = size_t(std::lround(0.05 * son.frequence));
    double courant = 0, fort = 0;
    for (size_t i = 0; i < n; ++i) {
        // A running sum: the new sample enters and the one that left the window goes out, so the
        // cost does not grow with the window's length.
        courant += puissance[i];
        if (i >= fenetre)
            courant -= puissance[i - fenetre];
        fort = std::max(fort, courant);
    }
    const double efficace = n ? std::sqrt(somme / (double(n) * son.canaux)) : 0;
    // The sum is divided by the whole window even when the sound is shorter. Rounding in the
    // running sum could leave a tiny negative value, hence the lower bound of 0 before the root.
    return Niveaux{Decibels(crete), Decibels(efficace), Decibels(std::sqrt(std::max(0.0, fort) / double(fenetre)))};
}

namespace {

// Brings every sample of `son` down to the magnitude `plafond` with a smooth gain: the gain
// that each sample needs is held for 2 ms on both sides of it, recovers over about 50 ms and
// is then averaged over the same 4 ms, so that it never rises above what a sample needs and
// bends no waveform sharply.
void Limiter(Son& son, double plafond)
{
    const size_t n = son.Longueur();
    const long a = std::lround(0.002 * son.frequence);
    // One gain for both channels, set by the louder, so that limiting does not shift the sound to
    // one side.
    std::vector<double> besoin(n, 1.0);
    for (int c = 0; c < son.canaux; ++c)
        for (size_t i = 0; i < n; ++i) {
            const double v = std::fabs(son.echantillons[c][i]);
            if (v > plafond)
                besoin[i] = std::min(besoin[i], plafond / v);
        }
    // Repeats the first and last values beyond the ends, so the windows there keep their full
    // width.
    auto borne = [n](long j) { return size_t(std::clamp(j, 0L, long(n) - 1)); };
    std::vector<double> tenue(n);
    const double retour = 1 - std::exp(-1 / (0.05 * son.frequence));
    double g = 1;
    for (size_t i = 0; i < n; ++i) {
        double m = 1;
        for (long j = long(i) - a; j <= long(i) + a; ++j)
            m = std::min(m, besoin[borne(j)]);
        // Falls at once to the lowest gain needed nearby, but climbs back by only a small share of
        // the distance to 1 per sample.
        g = std::min(m, g + retour * (1 - g));
        tenue[i] = g;
    }
    for (size_t i = 0; i < n; ++i) {
        double somme = 0;
        for (long j = long(i) - a; j <= long(i) + a; ++j)
            somme += tenue[borne(j)];
        // Each held value in this window already allows for sample i, which lies within `a` of it,
        // so their average cannot exceed what sample i needs. The two windows must therefore keep
        // the same width.
        const double gain = somme / double(2 * a + 1);
        for (int c = 0; c < son.canaux; ++c)
            son.echantillons[c][i] = float(son.echantillons[c][i] * gain);
    }
}

void Amplifier(Son& son, double decibels)
{
    // 20 dB is a factor of 10, and 6 dB about 2.
    const double facteur = std::pow(10.0, decibels / 20);
    for (auto& canal : son.echantillons)
        for (float& v : canal)
            v = float(v * facteur);
}

// The most the limiter may take off a sound's peaks: more means that the sound is mixed
// with too little body for its peaks.
constexpr double CoupeMaximale = 3;

}

// Brings the loudest 50 ms to NiveauCible while the peaks stay within CreteMaximale. On failure it
// prints the reason, returns false and leaves `son` as it was.
bool Normaliser(Son& son, const std::string& nom)
{
    const Niveaux avant = Mesurer(son);
    // Silence measures minus infinity, and no gain could bring it to the target.
    if (!std::isfinite(avant.fort50)) {
        std::fprintf(stderr, "sound %s is silent\n", nom.c_str());
        return false;
    }
    const double gain = NiveauCible - avant.fort50;
    if (avant.crete + gain <= CreteMaximale) {
        Amplifier(son, gain);
        return true;
    }
    // The peaks would pass the limit: find the gain that, once the limiter has cut the peaks,
    // leaves the loudest 50 ms at the target. Cutting the peaks lowers the loudness, the more
    // so the higher the gain; the gain at which the limiter cuts `CoupeMaximale` bounds it.
    const double plafond = std::pow(10.0, CreteMaximale / 20);
    // Tries a gain on a copy, since the search needs the untouched sound each time.
    auto essai = [&](double g) {
        Son s = son;
        Amplifier(s, g);
        Limiter(s, plafond);
        return s;
    };
    // `bas` is the gain that would suffice without limiting, so with limiting it falls short or
    // just arrives. `haut` lets the peaks pass the limit by exactly CoupeMaximale; if even that is
    // too quiet, there is nothing to search for.
    double bas = gain, haut = CreteMaximale + CoupeMaximale - avant.crete;
    if (Mesurer(essai(haut)).fort50 < NiveauCible) {
        std::fprintf(stderr,
                     "sound %s: its peaks stand %.1f dB over its loudest 50 ms, and cutting them by %.1f dB does "
                     "not bring it to %.1f dB: it needs more body for its peaks\n",
                     nom.c_str(), avant.crete - avant.fort50, CoupeMaximale, NiveauCible);
        return false;
    }
    // Halves the interval while `haut` reaches the target and `bas` does not. It begins less than
    // 3 dB wide, so nine rounds at most bring it under 0.01.
    while (haut - bas > 0.01) {
        const double milieu = (bas + haut) / 2;
        (Mesurer(essai(milieu)).fort50 < NiveauCible ? bas : haut) = milieu;
    }
    // Takes `haut` because that end was measured to reach the target.
    son = essai(haut);
    return true;
}

bool EcrireWAV(const std::string& chemin, const Son& son)
{
    // Checked before the file is opened, so a refused sound leaves an existing file alone. The
    // comparison is written with a negation so that NaN is refused as well.
    for (int c = 0; c < son.canaux; ++c)
        for (size_t i = 0; i < son.Longueur(); ++i)
            if (!(std::fabs(son.echantillons[c][i]) <= 1.0f)) {
                std::fprintf(stderr, "%s: sample %zu of channel %d is %g, beyond full scale; nothing written\n",
                             chemin.c_str(), i, c, double(son.echantillons[c][i]));
                return false;
            }
    const uint32_t octetsEchantillon = uint32_t(son.bits / 8);
    const uint32_t bloc = octetsEchantillon * uint32_t(son.canaux);
    const uint32_t donnees = bloc * uint32_t(son.Longueur());
    std::vector<uint8_t> o;
    auto balise = [&o](const char* b) { o.insert(o.end(), b, b + 4); };
    balise("RIFF");
    // What follows this field: the WAVE tag (4), the format chunk (8 + 16), the data chunk's
    // header (8), the samples and a possible padding byte.
    Ecrire32(o, 4 + 8 + 16 + 8 + donnees + (donnees & 1));
    balise("WAVE");
    balise("fmt ");
    Ecrire32(o, 16);
    Ecrire16(o, 1);  // PCM
    Ecrire16(o, uint32_t(son.canaux));
    Ecrire32(o, uint32_t(son.frequence));
    Ecrire32(o, uint32_t(son.frequence) * bloc);
    Ecrire16(o, bloc);
    Ecrire16(o, uint32_t(son.bits));
    balise("data");
    // The size without the padding byte, which belongs to the file but not to the samples.
    Ecrire32(o, donnees);
    for (size_t i = 0; i < son.Longueur(); ++i)
        for (int c = 0; c < son.canaux; ++c) {
            const double v = son.echantillons[c][i];
            // 8-bit samples are unsigned around 128, so -1 becomes 1 and +1 becomes 255; 16-bit
            // ones are signed, from -32767 to 32767.
            if (son.bits == 8)
                o.push_back(uint8_t(std::lround(128 + v * 127)));
            else
                Ecrire16(o, uint16_t(int16_t(std::lround(v * 32767))));
        }
    // Chunks must begin at even positions, so an odd length gets one more byte.
    if (donnees & 1)
        o.push_back(0);
    return EcrireFichier(chemin, o);
}

bool LireWAV(const std::string& chemin, Son& son)
{
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f)
        return false;
    std::vector<uint8_t> o;
    uint8_t tampon[4096];
    for (size_t lu; (lu = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
        o.insert(o.end(), tampon, tampon + lu);
    std::fclose(f);
    return DecoderWAV(o.data(), o.size(), son);
}

bool DecoderWAV(const uint8_t* o, size_t longueur, Son& son)
{
    // These readers do not check bounds; each use below comes after a test that the bytes are
    // there.
    auto lire16 = [o](size_t p) { return uint32_t(o[p]) | uint32_t(o[p + 1]) << 8; };
    auto lire32 = [&](size_t p) { return lire16(p) | lire16(p + 2) << 16; };
    auto balise = [o](size_t p, const char* b) { return std::equal(b, b + 4, o + p); };
    if (longueur < 12 || !balise(0, "RIFF") || !balise(8, "WAVE"))
        return false;
    bool format = false;
    // Walks from chunk to chunk, passing over the kinds it does not know. Eight bytes must remain
    // for a chunk's tag and size.
    for (size_t p = 12; p + 8 <= longueur;) {
        const size_t taille = lire32(p + 4), debut = p + 8;
        // Comparing with what remains, rather than adding the size to the position, cannot
        // overflow on a huge size.
        if (taille > longueur - debut)
            return false;
        if (balise(p, "fmt ") && taille >= 16) {
            son.canaux = int(lire16(debut + 2));
            son.frequence = int(lire32(debut + 4));
            son.bits = int(lire16(debut + 14));
            // Only mono or stereo PCM in 8 or 16 bits is accepted. Samples are read only once this
            // holds, so `bloc` below is never zero. `son` may already be changed when decoding
            // fails.
            format = lire16(debut) == 1 && (son.canaux == 1 || son.canaux == 2) && (son.bits == 8 || son.bits == 16);
        } else if (balise(p, "data") && format) {
            // An incomplete group of samples at the end is dropped.
            const size_t bloc = size_t(son.canaux) * size_t(son.bits / 8), n = taille / bloc;
            for (int c = 0; c < 2; ++c)
                son.echantillons[c].assign(c < son.canaux ? n : 0, 0.0f);
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < son.canaux; ++c) {
                    const size_t q = debut + i * bloc + size_t(c) * size_t(son.bits / 8);
                    // The reverse of EcrireWAV's scaling. The lowest codes, which that writer does
                    // not produce, come out slightly under -1: byte 0 gives -1.008.
                    son.echantillons[c][i] = son.bits == 8 ? float((int(o[q]) - 128) / 127.0)
                                                           : float(int16_t(lire16(q)) / 32767.0);
                }
            return true;
        }
        // Skips the padding byte that follows a chunk of odd size.
        p = debut + taille + (taille & 1);
    }
    return false;
}

bool EcrireSons(const std::string& dossier, const ListeSons& sons)
{
    bool ok = true;
    for (const auto& [id, faire] : sons) {
        const std::string nom = "wave" + std::to_string(id) + ".wav";
        Son son = faire();
        // A sound that cannot be normalised is not written, yet the next ones are still tried,
        // because `ok` stands last.
        ok = Normaliser(son, nom) && EcrireWAV(dossier + "/" + nom, son) && ok;
    }
    return ok;
}

// Returns 2 for a wrong call, 1 when `ecrire` reports a failure and 0 on success, so a build can
// stop on it.
int Generer(int argc, char** argv, const std::function<bool(const std::string& dossier)>& ecrire)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-directory\n", argv[0]);
        return 2;
    }
    const std::string dossier = argv[1];
    if (!ecrire(dossier)) {
        std::fprintf(stderr, "could not write the pictures and sounds into %s\n", dossier.c_str());
        return 1;
    }
    return 0;
}

}
