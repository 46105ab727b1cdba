// Draws the pictures and synthesises the sounds of scene06 into the directory given.
//
// A sunny garden. Right: a rabbit's burrow in a mound of earth (hole at x = 370). Middle:
// a round bush (x 245 to 310) that the rabbit hides behind and jumps onto. Left: a tall
// pink flower (x = 158) with a butterfly resting on it. Each picture is drawn on a whole
// frame over the background and cut out where the step tables paste it; the generator
// refuses a figure that spills out of its picture.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace medias;

namespace {

constexpr int Largeur = 495, Hauteur = 150;
constexpr int Horizon = 86;
constexpr double TrouX = 370, TrouY = 101, TrouRx = 15, TrouRy = 5.5;
constexpr double FleurX = 158, FleurY = 58;
constexpr double Echelle = 0.85;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The garden's colours: a day sky and a grass ramp in place of the night and the dust.
Palette PaletteJardin()
{
    Palette p;
    p.Degrade(Palette::Ciel, 64, {60, 125, 215}, {200, 232, 250});
    p.Degrade(Palette::Sol, 32, {30, 90, 30}, {160, 215, 95});
    return p;
}

// A dotted arc from (x0, y0) to (x1, y1) bulging `bosse` pixels upwards: the path of a jump.
void Trajectoire(Toile& t, double x0, double y0, double x1, double y1, double bosse, int index)
{
    for (int i = 1; i < 9; ++i) {
        const double u = i / 9.0;
        t.Disque(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u - bosse * 4 * u * (1 - u), 0.6 + u * 0.8, index);
    }
}

void Note(Toile& t, double x, double y, int index)
{
    t.Ovale(x, y, 2.6, 1.9, -0.4, index);
    t.Trait(x + 2.2, y - 0.5, x + 2.2, y - 10, 1, index);
    t.Trait(x + 2.2, y - 10, x + 5.5, y - 7, 1, index);
}

void Etincelle(Toile& t, double x, double y, double r)
{
    t.Etoile(x, y, r, r * 0.35, 4, 0, T(Palette::Jaune, 15));
}

// ---- The background ----

void Buisson(Toile& t)
{
    const double boules[][3] = {{262, 98, 17}, {294, 98, 16}, {278, 88, 23}, {265, 80, 12}, {291, 81, 11}};
    for (const auto& b : boules)
        t.EllipseOmbree(b[0], b[1], b[2], b[2], Palette::Vert, 12);
    const double baies[][2] = {{256, 88}, {270, 74}, {286, 92}, {298, 84}, {268, 102}, {301, 103}, {281, 70}};
    for (const auto& b : baies) {
        t.Disque(b[0], b[1], 1.8, T(Palette::Rouge, 10));
        t.Point(int(b[0]) - 1, int(b[1]) - 1, T(Palette::Rouge, 15));
    }
}

// The front lip of the burrow, in front of whatever comes out of the hole.
void LevreTerrier(Toile& t)
{
    for (int y = int(TrouY); y <= int(TrouY + TrouRy + 1); ++y)
        for (int x = int(TrouX - TrouRx - 1); x <= int(TrouX + TrouRx + 1); ++x) {
            const double dx = (x + 0.5 - TrouX) / TrouRx, dy = (y + 0.5 - TrouY) / TrouRy;
            if (dx * dx + dy * dy <= 1.0 && y + 0.5 >= TrouY + 1)
                t.Point(x, y, dy > 0.55 ? T(Palette::Brun, 7) : T(Palette::Brun, 2));
        }
}

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Palette::Ciel + y * 63 / (Horizon - 1)
                                             : Palette::Sol + 12 + (y - Horizon) * 19 / (Hauteur - 1 - Horizon));
    // Sun and clouds.
    t.Disque(42, 26, 21, T(Palette::Jaune, 15));
    t.EllipseOmbree(42, 26, 16, 16, Palette::Jaune, 15);
    for (const auto& n : {std::vector<double>{84, 22, 1}, std::vector<double>{226, 14, 0.8}, std::vector<double>{448, 26, 1.1}}) {
        const double x = n[0], y = n[1], k = n[2];
        t.Ellipse(x, y + 3 * k, 22 * k, 6 * k, T(Palette::Gris, 13));
        t.Disque(x - 9 * k, y, 8 * k, Palette::Blanc);
        t.Disque(x + 3 * k, y - 4 * k, 10 * k, Palette::Blanc);
        t.Disque(x + 14 * k, y + 1 * k, 7 * k, Palette::Blanc);
        t.Ellipse(x + 1 * k, y + 3 * k, 20 * k, 4 * k, Palette::Blanc);
    }
    // Far hills on the horizon.
    for (int x = 0; x < Largeur; ++x) {
        const double h1 = 10 + 6 * std::sin(x * 0.013 + 0.5) + 4 * std::sin(x * 0.037 + 2.0);
        for (int y = int(Horizon - h1); y < Horizon; ++y)
            t.Point(x, y, T(Palette::Vert, 8 + (y - int(Horizon - h1)) / 6));
    }
    // Grass tufts and daisies.
    Hasard h(606);
    for (int i = 0; i < 260; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 3, Hauteur);
        const double l = 2 + (y - Horizon) * 0.06;
        t.Trait(x, y, x - 1, y - l, 1, Palette::Sol + 4);
        t.Trait(x + 1.5, y, x + 2.5, y - l * 0.8, 1, Palette::Sol + 7);
    }
    const double paquerettes[][2] = {{22, 128}, {60, 140}, {96, 118}, {128, 137}, {206, 131}, {238, 144},
                                     {330, 134}, {420, 142}, {468, 122}, {486, 138}, {14, 102}};
    for (const auto& p : paquerettes) {
        for (int k = 0; k < 6; ++k)
            t.Disque(p[0] + 2.2 * std::cos(k * Pi / 3), p[1] + 1.6 * std::sin(k * Pi / 3), 1.3, Palette::Blanc);
        t.Disque(p[0], p[1], 1.1, T(Palette::Jaune, 12));
    }
    // A tree on the right.
    t.Cylindre(450, 48, 462, 114, Palette::Brun, 10);
    t.Ellipse(456, 114, 14, 3, Palette::Sol + 5);
    for (const auto& b : {std::vector<double>{440, 44, 20}, std::vector<double>{474, 46, 18}, std::vector<double>{456, 28, 24},
                          std::vector<double>{452, 54, 16}})
        t.EllipseOmbree(b[0], b[1], b[2], b[2] * 0.9, Palette::Vert, 11);
    for (const auto& p : {std::vector<double>{438, 36}, std::vector<double>{466, 22}, std::vector<double>{472, 52}, std::vector<double>{447, 56}})
        t.EllipseOmbree(p[0], p[1], 3, 3, Palette::Rouge, 14);
    // The flower.
    t.Ellipse(FleurX + 2, 119, 11, 2.5, Palette::Sol + 6);
    t.Trait(FleurX, 119, FleurX - 1, FleurY + 8, 3, T(Palette::Vert, 6));
    t.Ovale(FleurX - 10, 100, 11, 4, 0.5, 0, Palette::Vert, 12);
    t.Ovale(FleurX + 9, 88, 10, 3.5, -0.6, 0, Palette::Vert, 11);
    for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * Pi / 9 + 0.2;
        t.Ovale(FleurX + 10 * std::cos(a), FleurY + 9 * std::sin(a), 8, 4.8, a, 0, Palette::Rose, 14);
    }
    t.EllipseOmbree(FleurX, FleurY, 6.5, 6, Palette::Jaune, 14);
    // The bush, with its shadow.
    t.Ellipse(278, 113, 38, 4, Palette::Sol + 5);
    Buisson(t);
    // The burrow: a mound of earth with its dark hole.
    t.Ellipse(370, 112, 36, 4, Palette::Sol + 6);
    t.EllipseOmbree(370, 106, 31, 9.5, Palette::Brun, 10);
    for (const auto& c : {std::vector<double>{349, 108}, std::vector<double>{392, 106}, std::vector<double>{380, 111}})
        t.Disque(c[0], c[1], 1.5, T(Palette::Brun, 4));
    t.Ellipse(TrouX, TrouY, TrouRx + 1.5, TrouRy + 1.2, T(Palette::Brun, 5));
    t.Ellipse(TrouX, TrouY, TrouRx, TrouRy, T(Palette::Brun, 1));
    LevreTerrier(t);
    return t;
}

// ---- The rabbit ----

enum Pattes { PattesBas, PattesLevees, PattesCarotte, PattesBuisson };

struct PoseLapin {
    double x = 0, y = 0;       // centre of the body
    int sens = -1;             // -1 faces left, 1 faces right
    double angle = 0;          // degrees, nose up
    double accroupi = 0;       // 0 sitting .. 1 crouched
    bool saut = false;         // legs stretched, in the air
    bool ramasse = false;      // legs tucked under, at the top of a jump
    Pattes pattes = PattesBas;
    double oreilles = 12;      // degrees the ears lean back
    bool rieur = false;        // eyes closed, mouth open
    bool bouche = false;       // mouth open
    bool bavette = false;      // the white of the chest a small bib above the front paws
};

class Lapin {
public:
    Lapin(Toile& t, const PoseLapin& p) : m_t(t), m_p(p), m_a(p.angle * Pi / 180) {}

    void Dessiner()
    {
        const double a = m_p.accroupi;
        const double tete = -33 + 6 * a;
        // Far ear, behind the head.
        Oreille(7, tete - 7, m_p.oreilles + 14, T(Palette::Brun, 10), T(Palette::Rose, 9));
        // Hind foot and haunch.
        if (m_p.saut) {
            Forme(-19, -7, 12, 3.2, -25, T(Palette::Brun, 12));
            Forme(-10, -11, 9, 6.5, -20, -1, Palette::Brun, 14);
        } else if (m_p.ramasse) {
            Forme(-2, -5, 9, 3.2, 10, T(Palette::Brun, 12));
            Forme(-6, -11, 9.5, 8.5, 0, -1, Palette::Brun, 14);
        } else {
            Forme(-3, -3, 10.5, 3.5, 0, T(Palette::Brun, 12));
            Forme(-6, -11 + 2 * a, 9.5, 9 - a, 0, -1, Palette::Brun, 14);
        }
        // Tail.
        Forme(-15.5, -11 + 2 * a, 4.8, 4.8, 0, T(Palette::Gris, 14));
        Forme(-16.3, -12 + 2 * a, 2.4, 2.4, 0, Palette::Blanc);
        // Body and belly.
        Forme(1, -17 + 4 * a, 14 - 2 * a, 11.5, 70 - 30 * a, -1, Palette::Brun, 14);
        if (m_p.bavette)
            Forme(8, -19 + 4 * a, 5, 4, 70 - 30 * a, T(Palette::Gris, 15));
        else
            Forme(6, -15 + 4 * a, 9 - 2 * a, 5.5, 70 - 30 * a, T(Palette::Gris, 15));
        // Front paws.
        switch (m_p.pattes) {
        case PattesBas:
            if (m_p.saut) {
                Trait(8, -19, 19, -13, 4, T(Palette::Brun, 12));
                Forme(20, -13, 3.5, 2.4, -15, T(Palette::Brun, 13));
            } else {
                Trait(7, -13 + 3 * a, 10, -4, 4, T(Palette::Brun, 12));
                Forme(11, -3, 4, 2.4, 0, T(Palette::Brun, 13));
            }
            break;
        case PattesLevees:
            Trait(4, -24, -3, -40, 3.6, T(Palette::Brun, 11));
            Forme(-3.5, -41, 2.8, 2.8, 0, T(Palette::Brun, 13));
            Trait(8, -24, 17, -39, 3.6, T(Palette::Brun, 12));
            Forme(17.5, -40, 2.8, 2.8, 0, T(Palette::Brun, 14));
            break;
        case PattesCarotte:
            Carotte(19, -23);
            Trait(7, -21, 15, -24, 3.6, T(Palette::Brun, 12));
            Forme(15.5, -24, 2.8, 2.5, 0, T(Palette::Brun, 14));
            break;
        case PattesBuisson:
            break;
        }
        // Head, near ear and face.
        Forme(9, tete, 10.5, 9.5, 0, -1, Palette::Brun, 14);
        Oreille(11, tete - 8, m_p.oreilles, T(Palette::Brun, 12), T(Palette::Rose, 11));
        Forme(16, tete + 3, 4.8, 3.6, 0, T(Palette::Gris, 15));
        Forme(20, tete + 1, 1.7, 1.4, 0, T(Palette::Rose, 9));
        Forme(6, tete + 4, 2.3, 1.6, 0, T(Palette::Rose, 13));
        if (m_p.rieur) {
            Trait(10.2, tete - 2, 12, tete - 4, 1, Palette::Noir);
            Trait(12, tete - 4, 13.8, tete - 2, 1, Palette::Noir);
        } else {
            Forme(12.5, tete - 3, 2.1, 2.7, 0, Palette::Noir);
            Forme(13.1, tete - 3.9, 0.8, 0.8, 0, Palette::Blanc);
        }
        if (m_p.rieur || m_p.bouche)
            Forme(16.5, tete + 6, 2.2, 1.8, 0, T(Palette::Rouge, 5));
        else
            Trait(15.5, tete + 5.5, 17.5, tete + 6, 0.9, T(Palette::Brun, 3));
        Trait(19, tete + 3, 27, tete + 1, 0.7, T(Palette::Gris, 7));
        Trait(19, tete + 4, 27, tete + 5.5, 0.7, T(Palette::Gris, 7));
    }

    // The front paws resting on the top of the bush, drawn after the bush.
    void PattesSurBuisson()
    {
        Forme(15, -19, 3.2, 2.4, 0, T(Palette::Brun, 14));
        Forme(8, -19, 3.2, 2.4, 0, T(Palette::Brun, 12));
    }

private:
    // From the rabbit's own axes (feet at 0, 0, x forward, y down) to the canvas.
    void Ecran(double dx, double dy, double& x, double& y) const
    {
        const double lx = dx, ly = dy + 16;
        const double rx = lx * std::cos(m_a) + ly * std::sin(m_a), ry = -lx * std::sin(m_a) + ly * std::cos(m_a);
        x = m_p.x + m_p.sens * rx * Echelle;
        y = m_p.y + ry * Echelle;
    }

    double Angle(double degres) const
    {
        const double a = degres * Pi / 180 + m_a;
        return std::atan2(-std::sin(a), m_p.sens * std::cos(a));
    }

    void Forme(double dx, double dy, double rx, double ry, double degres, int index, int rampe = -1, int clair = 15)
    {
        double x, y;
        Ecran(dx, dy, x, y);
        m_t.Ovale(x, y, rx * Echelle, ry * Echelle, Angle(degres), index, rampe, clair);
    }

    void Trait(double dx0, double dy0, double dx1, double dy1, double epaisseur, int index)
    {
        double x0, y0, x1, y1;
        Ecran(dx0, dy0, x0, y0);
        Ecran(dx1, dy1, x1, y1);
        m_t.Trait(x0, y0, x1, y1, epaisseur * Echelle, index);
    }

    void Oreille(double dx, double dy, double penche, int dehors, int dedans)
    {
        const double b = penche * Pi / 180;
        const double cx = dx - 11 * std::sin(b), cy = dy - 11 * std::cos(b);
        Forme(cx, cy, 12.5, 3.9, 90 + penche, dehors);
        Forme(cx - 0.3, cy + 0.8, 8.5, 1.5, 90 + penche, dedans);
    }

    void Carotte(double dx, double dy)
    {
        Forme(dx + 2, dy - 7, 4, 1.2, 110, T(Palette::Vert, 10));
        Forme(dx - 1, dy - 7, 4, 1.2, 70, T(Palette::Vert, 8));
        Forme(dx, dy + 2, 8, 2.8, -80, -1, Palette::Orange, 14);
        Trait(dx - 1.5, dy + 3, dx + 1.5, dy + 2.5, 0.6, T(Palette::Orange, 6));
    }

    Toile& m_t;
    PoseLapin m_p;
    double m_a;
};

void DessinerLapin(Toile& t, const PoseLapin& p) { Lapin(t, p).Dessiner(); }

// The rabbit standing in its burrow: only what is above the hole's middle shows.
void LapinDansTerrier(Toile& t, const PoseLapin& p)
{
    Toile dessin = t;
    DessinerLapin(dessin, p);
    for (int y = 0; y < int(TrouY); ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = dessin.at(x, y);
    LevreTerrier(t);
}

// Diving head first into the burrow, seen from behind: the rabbit's back half sticks up out of
// the hole, leaning a little back the way it came: a round rump with the white tail in the
// middle and both hind feet kicking up on either side, their pale soles showing; `enfonce`
// goes from 0 (half in) to 1 (only the feet and the tail left out).
void PlongeonTerrier(Toile& t, double enfonce)
{
    Toile d = t;
    const double e = Echelle;
    const double cx = TrouX - 1, base = TrouY + 1 + 13 * enfonce;  // the hips
    const double th = -100 * Pi / 180;
    const double ax = std::cos(th), ay = std::sin(th);  // up the body, towards the tail
    const double nx = -ay, ny = ax;                     // across it, to the rabbit's right
    auto X = [&](double s, double w) { return cx + (s * ax + w * nx) * e; };
    auto Y = [&](double s, double w) { return base + (s * ay + w * ny) * e; };
    for (double c : {-1.0, 1.0}) {
        // A hind foot: the furry top, then the sole turned towards us.
        const double s0 = 8, w0 = c * 9, s1 = 24, w1 = c * 19;
        const double angle = std::atan2(Y(s1, w1) - Y(s0, w0), X(s1, w1) - X(s0, w0));
        d.Trait(X(s0, w0), Y(s0, w0), X(s1, w1), Y(s1, w1), 8 * e, T(Palette::Brun, 10));
        d.Ovale(X((s0 + 2 * s1) / 3, (w0 + 2 * w1) / 3), Y((s0 + 2 * s1) / 3, (w0 + 2 * w1) / 3), 6.5 * e, 2.6 * e,
                angle, T(Palette::Brun, 14));
        d.Ovale(X(s1, w1), Y(s1, w1), 2.6 * e, 2.4 * e, angle, T(Palette::Gris, 13));
    }
    d.Ovale(X(10, 0), Y(10, 0), 13 * e, 14 * e, th, 0, Palette::Brun, 14);
    for (double c : {-1.0, 1.0})
        d.Ovale(X(5, c * 8), Y(5, c * 8), 8 * e, 6.5 * e, th - c * 0.4, 0, Palette::Brun, 12);
    d.Ovale(X(14, 0), Y(14, 0), 6 * e, 6 * e, 0, T(Palette::Gris, 13));
    d.Ovale(X(14.5, -0.5), Y(14.5, -0.5), 4.4 * e, 4.4 * e, 0, Palette::Blanc);
    for (int y = 0; y < int(TrouY); ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = d.at(x, y);
    LevreTerrier(t);
}

void Terre(Toile& t, int graine, double x0, double x1, double y0, double y1)
{
    Hasard h{uint32_t(graine)};
    for (int i = 0; i < 7; ++i)
        t.Disque(h.Entre(x0, x1), h.Entre(y0, y1), h.Entre(1.0, 2.0), T(Palette::Brun, int(h.Entre(4, 9))));
}

// ---- The butterfly ----

// ouverture: 1 wings spread, 0 folded upright.
void Papillon(Toile& t, double x, double y, double taille, double ouverture)
{
    const double o = 0.25 + 0.75 * ouverture;
    for (double c : {-1.0, 1.0}) {
        t.Ovale(x + c * 5.5 * o * taille, y - 3 * taille, 6 * o * taille, 4.8 * taille, c * -0.5, 0, Palette::Orange, 14);
        t.Ovale(x + c * 4 * o * taille, y + 3 * taille, 4 * o * taille, 3.2 * taille, c * 0.6, 0, Palette::Orange, 11);
        t.Disque(x + c * 6.5 * o * taille, y - 4 * taille, 1.3 * taille * o, T(Palette::Jaune, 15));
        t.Disque(x + c * 7.5 * o * taille, y - 1 * taille, 0.9 * taille * o, T(Palette::Gris, 2));
    }
    t.Ovale(x, y, 1.3 * taille, 6 * taille, Pi / 2, T(Palette::Gris, 3));
    t.Trait(x - 0.5, y - 5.5 * taille, x - 3 * taille, y - 10 * taille, 0.8, T(Palette::Gris, 3));
    t.Trait(x + 0.5, y - 5.5 * taille, x + 3 * taille, y - 10 * taille, 0.8, T(Palette::Gris, 3));
}

// ---- The pictures ----

struct Image {
    int id, x, y, largeur, hauteur;
};

const Image k_images[] = {
    {2, 110, 5, 100, 115},  {3, 110, 5, 100, 115},  {4, 190, 50, 25, 40},   {5, 195, 60, 30, 40},
    {6, 210, 65, 25, 35},   {7, 215, 65, 30, 35},   {8, 230, 65, 30, 40},   {9, 240, 80, 20, 30},
    {10, 265, 0, 140, 115}, {11, 315, 0, 90, 110},  {12, 335, 0, 70, 110},  {13, 270, 0, 135, 115},
    {14, 285, 0, 120, 115}, {15, 335, 0, 70, 110},  {16, 335, 0, 70, 110},  {18, 240, 0, 165, 145},
    {19, 240, 0, 165, 145}, {20, 240, 0, 165, 145}, {21, 240, 0, 165, 145}, {22, 110, 0, 205, 140},
    {23, 110, 0, 205, 140}, {24, 240, 5, 75, 110},  {25, 240, 5, 75, 110},  {26, 240, 5, 75, 110},
    {27, 240, 5, 75, 110},  {28, 240, 5, 75, 110},  {29, 240, 0, 75, 115},  {30, 240, 5, 75, 110},
    {31, 240, 5, 75, 110},  {32, 110, 0, 205, 115}, {33, 110, 0, 205, 115},
};

void Dessiner(Toile& t, int id)
{
    PoseLapin p;
    switch (id) {
    // The butterfly leaves the flower and flutters down onto the bush.
    case 2: Papillon(t, FleurX + 2, FleurY - 20, 1.15, 1); break;
    case 3:
        Papillon(t, FleurX + 5, FleurY - 25, 1.1, 0.1);
        t.Trait(FleurX + 3, FleurY - 14, FleurX + 1, FleurY - 10, 1, Palette::Blanc);
        t.Trait(FleurX + 8, FleurY - 14, FleurX + 10, FleurY - 10, 1, Palette::Blanc);
        break;
    case 4: Papillon(t, 203, 72, 1.0, 0.3); break;
    case 5: Papillon(t, 210, 80, 0.95, 1); break;
    case 6: Papillon(t, 222.5, 83, 0.9, 0.3); break;
    case 7: Papillon(t, 230, 83, 0.85, 1); break;
    case 8: Papillon(t, 245, 86, 0.8, 0.85); break;
    case 9: Papillon(t, 250, 97, 0.75, 0); break;

    // Sequence 4: out of the burrow for a carrot, and back in.
    case 12:
        p.x = TrouX - 1; p.y = 124; p.oreilles = 4;
        LapinDansTerrier(t, p);
        Terre(t, 12, 343, 398, 80, 96);
        break;
    case 11:
        p.x = TrouX - 4; p.y = 104; p.angle = -12; p.oreilles = 8;
        LapinDansTerrier(t, p);
        Terre(t, 11, 320, 352, 78, 98);
        break;
    case 10:
        p.x = 322; p.y = 76; p.saut = true; p.angle = 12; p.oreilles = 35;
        Trajectoire(t, TrouX + 6, TrouY - 4, p.x + 14, p.y + 4, 10, Palette::Blanc);
        DessinerLapin(t, p);
        t.Ellipse(318, 111, 11, 2.5, Palette::Sol + 6);
        break;
    case 13:
        p.x = 314; p.y = 97; p.pattes = PattesCarotte; p.rieur = true; p.oreilles = 18;
        t.Ellipse(312, 111, 16, 2.5, Palette::Sol + 6);
        DessinerLapin(t, p);
        for (const auto& m : {std::vector<double>{291, 66}, std::vector<double>{286, 58}, std::vector<double>{295, 53}})
            t.Disque(m[0], m[1], 1.1, T(Palette::Orange, 12));
        break;
    case 14:
        p.x = 350; p.y = 78; p.sens = 1; p.saut = true; p.angle = -20; p.oreilles = 40;
        Trajectoire(t, 300, 108, p.x - 16, p.y + 8, 8, Palette::Blanc);
        DessinerLapin(t, p);
        break;
    case 15:  // head first into the burrow, earth flying
        Terre(t, 15, 344, 396, 80, 97);
        PlongeonTerrier(t, 0);
        break;
    case 16:  // only the hind feet and the tail left out
        Terre(t, 16, 346, 394, 86, 98);
        PlongeonTerrier(t, 1);
        break;

    // Sequence 2: out of the burrow, onto the bush, down to the flower.
    case 18:
        p.x = 349; p.y = 84; p.accroupi = 1; p.oreilles = 40;
        DessinerLapin(t, p);
        for (int k = 0; k < 3; ++k)
            t.Trait(372 + k * 2, 62 + k * 7, 380 + k * 2, 60 + k * 7, 1.2, Palette::Blanc);
        break;
    case 19:  // sitting up in front of the bush, ears pricked, looking up at its top
        t.Ellipse(322, 112, 13, 2.5, Palette::Sol + 6);
        p.x = 324; p.y = 98; p.angle = 18; p.oreilles = 0; p.bavette = true;
        DessinerLapin(t, p);
        break;
    case 20:
        p.x = 282; p.y = 54; p.accroupi = 1; p.oreilles = -5; p.bouche = true;
        DessinerLapin(t, p);
        for (const auto& f : {std::vector<double>{256, 60, 0.6}, std::vector<double>{304, 58, -0.5}, std::vector<double>{262, 50, 1.2},
                              std::vector<double>{300, 48, -1.1}})
            t.Ovale(f[0], f[1], 3, 1.4, f[2], T(Palette::Vert, 10));
        break;
    case 21:
        p.x = 280; p.y = 52; p.pattes = PattesLevees; p.rieur = true; p.oreilles = 2;
        DessinerLapin(t, p);
        Etincelle(t, 256, 22, 5);
        Etincelle(t, 312, 30, 4);
        Etincelle(t, 304, 12, 3);
        break;
    case 22:
        p.x = 222; p.y = 60; p.saut = true; p.angle = -16; p.oreilles = 45;
        Trajectoire(t, 282, 62, p.x + 18, p.y - 2, 10, Palette::Blanc);
        DessinerLapin(t, p);
        t.Ellipse(220, 122, 10, 2.2, Palette::Sol + 6);
        break;
    case 23:
        t.Ellipse(189, 119, 16, 2.5, Palette::Sol + 6);
        p.x = 189; p.y = 99; p.angle = 28; p.rieur = true; p.oreilles = 20; p.bavette = true;
        DessinerLapin(t, p);
        t.Coeur(194, 44, 5, T(Palette::Rouge, 11));
        t.Coeur(212, 30, 4, T(Palette::Rose, 11));
        t.Coeur(186, 24, 3, T(Palette::Rouge, 12));
        break;

    // Sequence 3: hide and seek behind the bush, then over it to the flower.
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30: {
        struct { double y, accroupi, oreilles, angle; bool saut, ramasse, rieur; Pattes pattes; } const poses[] = {
            {76, 0, 10, 0, false, false, false, PattesBuisson},  // 24: peeking over the bush
            {62, 0, 6, 0, false, false, true, PattesLevees},     // 25: up and giggling
            {76, 1, 35, 0, false, false, false, PattesBuisson},  // 26: crouching to jump
            {62, 0, 22, 30, true, false, false, PattesBas},      // 27: taking off
            {52, 0, 30, 25, true, false, false, PattesBas},      // 28: rising
            {46, 0, -8, 0, false, true, true, PattesBas},        // 29: at the top
            {44, 0.6, 30, 0, false, false, false, PattesBas},    // 30: coming down
        };
        const auto& q = poses[id - 24];
        p.x = 280; p.y = q.y; p.accroupi = q.accroupi; p.oreilles = q.oreilles; p.angle = q.angle;
        p.saut = q.saut; p.ramasse = q.ramasse; p.rieur = q.rieur; p.pattes = q.pattes;
        Lapin l(t, p);
        l.Dessiner();
        if (id != 29 && id != 30)
            Buisson(t);
        if (q.pattes == PattesBuisson)
            l.PattesSurBuisson();
        if (id == 25) {
            Note(t, 302, 26, T(Palette::Bleu, 8));
            Note(t, 252, 18, T(Palette::Rouge, 8));
        }
        break;
    }
    case 31:
        p.x = 280; p.y = 49; p.pattes = PattesLevees; p.bouche = true; p.oreilles = 14;
        DessinerLapin(t, p);
        Etincelle(t, 254, 20, 4);
        Etincelle(t, 306, 16, 3.5);
        break;
    case 32:
        p.x = 218; p.y = 52; p.saut = true; p.angle = -10; p.oreilles = 50;
        Trajectoire(t, 282, 60, p.x + 18, p.y, 8, Palette::Blanc);
        DessinerLapin(t, p);
        t.Ellipse(214, 113, 10, 2, Palette::Sol + 6);
        break;
    case 33:
        t.Ellipse(194, 112, 16, 2.2, Palette::Sol + 6);
        p.x = 194; p.y = 94; p.pattes = PattesLevees; p.rieur = true; p.oreilles = 14;
        DessinerLapin(t, p);
        Papillon(t, 222, 36, 0.8, 1);
        Etincelle(t, 172, 24, 4);
        Etincelle(t, 232, 64, 3);
        break;
    }
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    Toile t = fond;
    Dessiner(t, image.id);
    const int deborde = Debordement(t, fond, image.x, image.y, image.largeur, image.hauteur, image.id);
    return EcrireImage(dossier, image.id, t.Decouper(image.x, image.y, image.largeur, image.hauteur), palette) &&
           deborde == 0;
}

// ---- The sounds ----

// 3: a quick spring "boing" as the rabbit hops back.
Son SonHop()
{
    Son s(1, 22050, 8, 0.22);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        phase += 2 * Pi * (300 + 500 * t / 0.22 + 40 * std::sin(2 * Pi * 30 * t)) / s.frequence;
        s.Ajouter(i, 0.75 * Enveloppe(t, 0.005, 0.22) * Fin(t, 0.22) * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    return s;
}

// 4: the "pop" of a head coming out of the ground, and a bright blip.
Son SonPop()
{
    Son s(1, 22050, 8, 0.35);
    Hasard h(4);
    double phase = 0, bruit = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        bruit += 0.35 * (h.Entre(-1, 1) - bruit);
        phase += 2 * Pi * (180 + 900 * std::min(1.0, t / 0.06)) / s.frequence;
        const double pop = std::min(1.0, t / 0.002) * std::exp(-t / 0.03) * (std::sin(phase) + 1.5 * bruit);
        const double blip = 0.5 * Enveloppe(t - 0.12, 0.004, 0.2) * std::sin(2 * Pi * 1318.5 * t);
        s.Ajouter(i, 0.8 * (pop + blip) * Fin(t, 0.35));
    }
    return s;
}

// 8: the long leap: a wobbling spring sound that rises and falls like the jump.
Son SonBond()
{
    Son s(1, 22050, 8, 1.04);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double u = t / 1.04;
        const double f = 260 + 700 * std::sin(Pi * u) + 50 * std::sin(2 * Pi * 11 * t);
        phase += 2 * Pi * f / s.frequence;
        // A soft onset, a swell to the top of the leap, then a long decay, wobbling with the pitch.
        const double attaque = std::pow(std::min(1.0, t / 0.06), 2);
        const double env = attaque * (0.35 + 0.65 * std::sin(Pi * std::min(1.0, u * 1.4))) * std::exp(-1.1 * u) *
                           (1 + 0.15 * std::sin(2 * Pi * 11 * t));
        s.Ajouter(i, 0.7 * env * Fin(t, 1.04) * (std::sin(phase) + 0.25 * std::sin(3 * phase)));
    }
    return s;
}

// 9: "coucou!", two soft notes falling a third, like a cuckoo.
Son SonCoucou()
{
    Son s(1, 22050, 8, 0.69);
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        const double notes[2][2] = {{0.0, 784.0}, {0.3, 659.25}};
        for (const auto& n : notes) {
            const double tn = t - n[0];
            if (tn < 0 || tn > 0.38)
                continue;
            const double env = std::min(1.0, tn / 0.03) * std::max(0.0, 1 - tn / 0.38);
            const double vib = 1 + 0.006 * std::sin(2 * Pi * 6 * tn);
            v += env * (std::sin(2 * Pi * n[1] * vib * tn) + 0.35 * std::sin(4 * Pi * n[1] * vib * tn));
        }
        s.Ajouter(i, 0.6 * v * Fin(t, 0.69));
    }
    return s;
}

// 11: a giggle, then a little xylophone tune running from left to right.
Son SonRire()
{
    Son s(2, 22050, 8, 1.90);
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        // Five "hi" pulses, falling in pitch.
        for (int k = 0; k < 5; ++k) {
            const double tk = t - k * 0.11;
            if (tk >= 0 && tk < 0.08)
                v += 0.5 * std::sin(Pi * tk / 0.08) * std::sin(2 * Pi * (900 - k * 60 + 300 * tk) * tk);
        }
        s.Ajouter(i, v * 0.9, -0.2);
        const double notes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 1046.5, 1318.5};
        for (int k = 0; k < 7; ++k) {
            const double tk = t - 0.62 - k * 0.16;
            if (tk < 0 || tk > 0.5)
                continue;
            const double e = std::min(1.0, tk / 0.003) * std::exp(-tk / 0.12);
            const double x = std::sin(2 * Pi * notes[k] * tk) + 0.4 * std::sin(2 * Pi * notes[k] * 3.9 * tk) * std::exp(-tk / 0.03);
            s.Ajouter(i, 0.45 * e * x * Fin(t, 1.90), -0.8 + k * 0.27);
        }
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteJardin();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 1, fond, palette);
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {
            {3, SonHop}, {4, SonPop}, {8, SonBond}, {9, SonCoucou}, {11, SonRire}};
        return EcrireSons(dossier, sons) && ok;
    });
}
