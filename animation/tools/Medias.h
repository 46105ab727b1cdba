// Host-side drawing and sound synthesis for the scenes' pictures and sounds.
//
// Pictures are drawn in palette indices on a canvas the size of the frame, over the
// scene's background, and cut out at the place where the scene pastes them, so that an
// opaque paste is seamless. Every picture is written as an 8-bit BMP file carrying the
// same 256-colour table. Sounds are PCM: float samples from -1 to 1, written as 8-bit
// unsigned or 16-bit signed RIFF WAVE files. Everything is deterministic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace medias {

struct Couleur {
    uint8_t r, g, b;
};

// The shared colour table: a few plain colours, a 64-step sky ramp, a 32-step ground ramp
// and nine 16-step colour ramps from dark to light.
class Palette {
public:
    Palette();
    Couleur couleurs[256];

    static constexpr int Noir = 0;
    static constexpr int Blanc = 1;
    static constexpr int Ciel = 16;      // 64 entries, top of the sky to the horizon
    static constexpr int Sol = 80;       // 32 entries, dark to light
    static constexpr int Rampes = 112;   // 9 ramps of 16
    enum Rampe { Gris, Rouge, Orange, Jaune, Vert, Cyan, Bleu, Rose, Brun };
    // Index of a shade (0 darkest .. 15 lightest) of a ramp.
    static int Teinte(Rampe rampe, int niveau);
};

class Toile {
public:
    Toile(int largeur, int hauteur, uint8_t fond = 0);

    int largeur() const { return m_largeur; }
    int hauteur() const { return m_hauteur; }
    uint8_t& at(int x, int y) { return m_pixels[size_t(y) * m_largeur + x]; }
    uint8_t at(int x, int y) const { return m_pixels[size_t(y) * m_largeur + x]; }
    void Point(int x, int y, int index);

    void Rectangle(double x0, double y0, double x1, double y1, int index);
    void Ellipse(double cx, double cy, double rx, double ry, int index);
    void Disque(double cx, double cy, double r, int index) { Ellipse(cx, cy, r, r, index); }
    // An ellipse shaded as a ball lit from the upper left.
    void EllipseOmbree(double cx, double cy, double rx, double ry, Palette::Rampe rampe, int clair = 15);
    // A rectangle shaded as a cylinder standing upright.
    void Cylindre(double x0, double y0, double x1, double y1, Palette::Rampe rampe, int clair = 15);
    void Polygone(const std::vector<double>& xy, int index);
    void Trait(double x0, double y0, double x1, double y1, double epaisseur, int index);
    void Anneau(double cx, double cy, double r, double epaisseur, int index);
    // A star of `branches` points.
    void Etoile(double cx, double cy, double rExt, double rInt, int branches, double angle, int index);

    // The columns [x, x + largeur) of the canvas.
    Toile Decouper(int x, int largeur) const;
    // The rectangle of the canvas at (x, y), largeur x hauteur.
    Toile Decouper(int x, int y, int largeur, int hauteur) const;

private:
    int m_largeur, m_hauteur;
    std::vector<uint8_t> m_pixels;
};

// Deterministic pseudo-random numbers.
class Hasard {
public:
    explicit Hasard(uint32_t graine) : m_etat(graine) {}
    uint32_t Suivant();
    double Uniforme();                  // [0, 1)
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

private:
    uint32_t m_etat;
};

bool EcrireBMP(const std::string& chemin, const Toile& toile, const Palette& palette);

struct Son {
    Son(int canaux, int frequence, int bits, double secondes);
    int canaux, frequence, bits;
    std::vector<float> echantillons[2];  // one per channel
    size_t Longueur() const { return echantillons[0].size(); }
    // Adds a sample to channel 0, and to channel 1 with the pan (-1 left .. 1 right).
    void Ajouter(size_t i, double valeur, double panoramique = 0);
};

bool EcrireWAV(const std::string& chemin, const Son& son);

constexpr double Pi = 3.14159265358979323846;

}
