// Host-side drawing and sound synthesis for the scenes' pictures and sounds.
//
// Pictures are drawn in palette indices on a canvas the size of the frame, over the
// scene's background, and cut out at the place where the scene pastes them, so that an
// opaque paste is seamless. Every picture is written as an 8-bit BMP file carrying the
// same 256-colour table. Sounds are PCM: float samples from -1 to 1, brought to one loudness
// and written as 8-bit unsigned or 16-bit signed RIFF WAVE files. Everything is deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace medias {

struct Couleur {
    uint8_t r, g, b;
};

// The colour `t` of the way from `a` (0) to `b` (1).
Couleur Melange(Couleur a, Couleur b, double t);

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

    // Fills the `nombre` entries from `premier` with an even ramp from `debut` to `fin`
    // (a scene gives the sky and the ground its own colours this way).
    void Degrade(int premier, int nombre, Couleur debut, Couleur fin);
    // The same in two parts: from `debut` to `milieu` over the fraction `coupure` of the
    // ramp, then on to `fin`.
    void Degrade(int premier, int nombre, Couleur debut, Couleur milieu, Couleur fin, double coupure);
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
    // An ellipse turned by `angle` (radians, screen axes), drawn as a polygon of 28 sides.
    void EllipseTournee(double cx, double cy, double rx, double ry, double angle, int index);
    // An ellipse turned by `angle` (radians, screen axes), filled pixel by pixel: flat in
    // `index`, or, when `rampe` is given, shaded as a ball lit from the upper left.
    void Ovale(double cx, double cy, double rx, double ry, double angle, int index, int rampe = -1, int clair = 15);
    // A heart about `r` pixels wide on each side of cx, its point at (cx, cy + r).
    void Coeur(double cx, double cy, double r, int index);
    // A curve from (x0, y0) to (x2, y2) pulled towards (x1, y1), its thickness going from
    // e0 to e1, drawn as `pas` + 1 discs along it.
    void Courbe(double x0, double y0, double x1, double y1, double x2, double y2, double e0, double e1, int index,
                int pas);
    void Trait(double x0, double y0, double x1, double y1, double epaisseur, int index);
    void Anneau(double cx, double cy, double r, double epaisseur, int index);
    // A star of `branches` points.
    void Etoile(double cx, double cy, double rExt, double rInt, int branches, double angle, int index);

    // The columns [x, x + largeur) of the canvas.
    Toile Decouper(int x, int largeur) const;
    // The rectangle of `largeur` x `hauteur` pixels whose top-left corner is (x, y).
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
// Writes the picture `id` as "dib<id>.bmp" in `dossier`.
bool EcrireImage(const std::string& dossier, int id, const Toile& image, const Palette& palette);

// The pixels of `dessin`, a whole frame, that differ from `fond` outside the rectangle of
// `largeur` x `hauteur` pixels at (x, y) where picture `id` is pasted: a figure that spills
// out of its picture. Reports the first of them and their count on the error output.
int Debordement(const Toile& dessin, const Toile& fond, int x, int y, int largeur, int hauteur, int id);

struct Son {
    Son(int canaux, int frequence, int bits, double secondes);
    int canaux, frequence, bits;
    std::vector<float> echantillons[2];  // one per channel
    size_t Longueur() const { return echantillons[0].size(); }
    // Adds a sample to channel 0, and to channel 1 with the pan (-1 left .. 1 right).
    void Ajouter(size_t i, double valeur, double panoramique = 0);
};

// Levels of a sound in dB relative to full scale (a full-scale square wave is 0 dB, a
// full-scale sine -3 dB). A stereo sound counts the mean power of its two channels, so that
// a mono sound and its copy on both channels measure the same.
struct Niveaux {
    double crete;     // the highest magnitude of a sample
    double efficace;  // RMS over the whole sound
    double fort50;    // RMS of its loudest 50 ms, A-weighted (0 dB at 1 kHz)
};
Niveaux Mesurer(const Son& son);

// Every sound is brought to this level of its loudest 50 ms, A-weighted: 38 dB over the
// 8-bit noise floor (about -52 dB), and 13 dB under the peak limit, room enough for the peaks
// of noise (splashes, flames, wings), which stand 11 to 13 dB over their loudest 50 ms.
constexpr double NiveauCible = -14;
// No sample may rise above this peak, well short of full scale.
constexpr double CreteMaximale = -1;

// Scales `son` so that its loudest 50 ms measure `NiveauCible`; where its peaks would then
// pass `CreteMaximale`, a smooth limiter cuts them, by 3 dB at most. Says so on the error
// output and answers false, leaving the sound as it was, when it is silent or would need a
// deeper cut.
bool Normaliser(Son& son, const std::string& nom);

// Writes `son` as a PCM WAVE file. Refuses, saying so on the error output, a sound with a
// sample beyond full scale (magnitude above 1): nothing is clipped.
bool EcrireWAV(const std::string& chemin, const Son& son);
// Reads a PCM WAVE file of 8 or 16 bits, mono or stereo, into `son`.
bool LireWAV(const std::string& chemin, Son& son);
// The same from the `taille` bytes of such a file at `octets`.
bool DecoderWAV(const uint8_t* octets, size_t taille, Son& son);
// Writes each sound, made by its function and normalised, as "wave<id>.wav" in `dossier`.
using ListeSons = std::vector<std::pair<int, std::function<Son()>>>;
bool EcrireSons(const std::string& dossier, const ListeSons& sons);

// A generator's main: takes the output folder as its only argument, writes everything
// into it with `ecrire` and says so when that fails. Returns the process's exit code.
int Generer(int argc, char** argv, const std::function<bool(const std::string& dossier)>& ecrire);

constexpr double Pi = 3.14159265358979323846;

}
