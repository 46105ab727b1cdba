// Draws the pictures and synthesises the sounds of scene07 into the directory given.
//
// The savanna at the end of the day: a water hole on the left, far mountains, an acacia on
// the right. Every picture holds the whole elephant (it faces left, its body from x = 160
// to 330, its feet on row 142) in one pose, and sometimes a little blue bird, water or
// music. The pictures are drawn on a whole frame over the background and cut out where
// the step tables paste them; the generator refuses a figure that spills out of its
// picture.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace medias;

namespace {

constexpr int Largeur = 495, Hauteur = 150;
constexpr int Horizon = 96;
constexpr double MareX = 52, MareY = 140, MareRx = 40, MareRy = 7.5;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// An evening sky and a ramp of dry grass in place of the night and the dust.
Palette PaletteSavane()
{
    Palette p;
    p.Degrade(Palette::Ciel, 64, {95, 150, 215}, {190, 200, 210}, {250, 200, 130}, 0.55);
    p.Degrade(Palette::Sol, 32, {120, 90, 40}, {240, 210, 125});
    // The grey ramp darkened to an elephant's skin.
    for (int n = 0; n < 16; ++n) {
        const double t = n / 15.0;
        p.couleurs[Palette::Teinte(Palette::Gris, n)] = t < 0.72 ? Melange({20, 18, 26}, {150, 148, 165}, 0.15 + 0.85 * t / 0.72)
                                                                 : Melange({150, 148, 165}, {235, 232, 240}, (t - 0.72) / 0.28);
    }
    return p;
}

void Note(Toile& t, double x, double y, int index)
{
    t.Ovale(x, y, 3, 2.2, -0.4, index);
    t.Trait(x + 2.5, y - 0.5, x + 2.5, y - 12, 1.2, index);
    t.Trait(x + 2.5, y - 12, x + 6.5, y - 8.5, 1.2, index);
}

void Goutte(Toile& t, double x, double y, double r)
{
    t.Polygone({x, y - r * 2.2, x + r * 0.9, y - r * 0.3, x - r * 0.9, y - r * 0.3}, T(Palette::Cyan, 12));
    t.Disque(x, y, r, T(Palette::Cyan, 12));
    t.Point(int(x - r * 0.4), int(y - r * 0.4), Palette::Blanc);
}

// ---- The background ----

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Palette::Ciel + y * 63 / (Horizon - 1)
                                             : Palette::Sol + 14 + (y - Horizon) * 17 / (Hauteur - 1 - Horizon));
    // A low sun and far mountains, the highest with snow. The snowy peak stands above the water
    // hole, clear of the elephant, whose back would otherwise seem to wear its white cap.
    t.Disque(392, 74, 17, T(Palette::Orange, 14));
    t.Disque(392, 74, 14, T(Palette::Jaune, 15));
    for (int x = 0; x < Largeur; ++x) {
        const double pic = std::exp(-std::pow((x - 46) / 50.0, 2));
        const double m1 = Horizon - 8 - 50 * pic - 2 * std::sin(x * 0.09);
        const double m2 = Horizon - 4 - 20 * std::exp(-std::pow((x - 420) / 60.0, 2)) - 2 * std::sin(x * 0.05 + 1);
        for (int y = int(m1); y < Horizon; ++y)
            t.Point(x, y, y < Horizon - 51 + 2 * std::sin(x * 0.7) + 1.5 * std::sin(x * 0.23) ? Palette::Blanc : T(Palette::Rose, 6));
        for (int y = int(m2); y < Horizon; ++y)
            t.Point(x, y, T(Palette::Rose, 4));
    }
    // A band of far grass, then tufts.
    for (int x = 0; x < Largeur; ++x)
        for (int y = Horizon - 2 - int(1.5 + 1.5 * std::sin(x * 0.3)); y < Horizon + 2; ++y)
            t.Point(x, y, Palette::Sol + 10);
    Hasard h(707);
    for (int i = 0; i < 220; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 4, Hauteur);
        const double l = 2 + (y - Horizon) * 0.08;
        t.Trait(x, y, x - 1.5, y - l, 1, Palette::Sol + 6);
        t.Trait(x + 1.5, y, x + 2.5, y - l, 1, Palette::Sol + 9);
    }
    // The acacia: a thin trunk and a flat crown.
    t.Trait(452, 122, 446, 70, 4, T(Palette::Brun, 4));
    t.Trait(448, 84, 430, 62, 3, T(Palette::Brun, 4));
    t.Trait(448, 80, 470, 60, 3, T(Palette::Brun, 4));
    t.Ellipse(452, 124, 18, 3, Palette::Sol + 5);
    for (const auto& c : {std::vector<double>{430, 58, 26, 7}, std::vector<double>{468, 56, 24, 7}, std::vector<double>{450, 52, 30, 8}})
        t.Ellipse(c[0], c[1], c[2], c[3], T(Palette::Vert, 5));
    for (const auto& c : {std::vector<double>{428, 55, 20, 4}, std::vector<double>{468, 53, 18, 4}, std::vector<double>{450, 48, 24, 4}})
        t.Ellipse(c[0], c[1], c[2], c[3], T(Palette::Vert, 7));
    // A few stones.
    for (const auto& c : {std::vector<double>{372, 138, 9, 5}, std::vector<double>{386, 141, 5, 3}, std::vector<double>{20, 118, 6, 3.5}})
        t.EllipseOmbree(c[0], c[1], c[2], c[3], Palette::Brun, 10);
    // The water hole, with reeds.
    t.Ellipse(MareX, MareY, MareRx + 3, MareRy + 2, Palette::Sol + 4);
    t.Ellipse(MareX, MareY, MareRx, MareRy, T(Palette::Bleu, 9));
    t.Ellipse(MareX - 6, MareY - 2, MareRx - 14, MareRy - 4, T(Palette::Cyan, 11));
    t.Ellipse(MareX - 12, MareY - 3, 8, 1.2, T(Palette::Cyan, 14));
    for (int k = 0; k < 7; ++k) {
        const double x = 10 + k * 3.2, l = 16 + (k % 3) * 5;
        t.Trait(x, MareY - 2, x - 2 + k % 2 * 4, MareY - 2 - l, 1.2, T(Palette::Vert, 6 + k % 3));
    }
    t.Ellipse(12, MareY - 22, 1.6, 4, T(Palette::Brun, 6));
    return t;
}

// ---- The elephant ----

enum Yeux { YeuxOuverts, YeuxRieurs, YeuxHaut };

struct PoseElephant {
    double dx = 0, dy = 0;           // the whole elephant moved by
    // The trunk: from its root to its tip through two control points, in the frame's pixels
    // before the move.
    double trompe[6] = {100, 100, 97, 124, 104, 138};
    double oreille = 0;              // -1 laid back .. 1 spread out
    Yeux yeux = YeuxOuverts;
    double regard = 0;               // the pupil moved towards the right
    bool bouche = false;             // mouth open
    int patteLevee = -1;             // 0 the near front leg, 1 the near hind leg
    double queue = 0;                // tail swing
    bool mouille = false;            // shining drops on the skin
};

void Patte(Toile& t, double x, double yHaut, double yBas, int clair)
{
    t.Cylindre(x - 12, yHaut, x + 12, yBas - 4, Palette::Gris, clair);
    t.Ellipse(x, yBas - 3, 13, 4, T(Palette::Gris, clair - 4));
    for (double o : {-6.0, 0.0, 6.0})
        t.Ellipse(x + o, yBas - 2, 2.4, 1.6, Palette::Blanc);
}

void Elephant(Toile& t, const PoseElephant& p)
{
    const double X = p.dx, Y = p.dy;
    const int clair = 10;
    // Shadow.
    t.Ellipse(245, 143, 95, 4, Palette::Sol + 8);
    // Far legs, darker.
    Patte(t, 205 + X, 100 + Y, 141, 7);
    Patte(t, 288 + X, 100 + Y, 141, 7);
    // Tail.
    const double qx = 340 + X + 6 * p.queue, qy = 112 + Y;
    t.Trait(326 + X, 72 + Y, qx, qy, 2.2, T(Palette::Gris, 6));
    t.Ovale(qx, qy + 3, 2.2, 4.5, Pi / 2 + 0.2 * p.queue, T(Palette::Gris, 3));
    // Body.
    t.EllipseOmbree(248 + X, 82 + Y, 84, 44, Palette::Gris, clair);
    // Near legs; a lifted leg bends at the knee.
    const double levee[2] = {p.patteLevee == 0 ? 12.0 : 0.0, p.patteLevee == 1 ? 12.0 : 0.0};
    Patte(t, 182 + X - levee[0] * 0.5, 104 + Y, 142 - levee[0], clair);
    Patte(t, 310 + X + levee[1] * 0.3, 104 + Y, 142 - levee[1], clair);
    // Ear behind the head.
    const double o = p.oreille;
    t.Ovale(178 + X + 8 * o, 72 + Y - 2 * o, 27 + 6 * o, 34, 0.25 * o, T(Palette::Gris, 4));
    t.Ovale(178 + X + 8 * o, 72 + Y - 2 * o, 25.5 + 6 * o, 32.5, 0.25 * o, 0, Palette::Gris, clair - 1);
    t.Ovale(183 + X + 8 * o, 75 + Y - 2 * o, 14 + 4 * o, 21, 0.25 * o, T(Palette::Rose, 6));
    // Head.
    t.EllipseOmbree(148 + X, 70 + Y, 38, 33, Palette::Gris, clair + 1);
    t.Ovale(128 + X, 86 + Y, 18, 12, 0.6, 0, Palette::Gris, clair);
    // Mouth.
    if (p.bouche)
        t.Ovale(136 + X, 100 + Y, 6, 4.5, 0, T(Palette::Rose, 6));
    else
        t.Trait(131 + X, 99 + Y, 140 + X, 101 + Y, 1.6, T(Palette::Gris, 3));
    // Tusk.
    t.Trait(130 + X, 95 + Y, 121 + X, 104 + Y, 5, Palette::Blanc);
    t.Trait(121 + X, 104 + Y, 114 + X, 105 + Y, 3.4, Palette::Blanc);
    t.Trait(114 + X, 105 + Y, 110 + X, 103 + Y, 2, Palette::Blanc);
    // The trunk: a tapering tube from the face to the tip, with its wrinkles.
    const double* c = p.trompe;
    const double x0 = 122 + X, y0 = 80 + Y;
    auto point = [&](double u, double& x, double& y) {
        const double a = (1 - u) * (1 - u) * (1 - u), b = 3 * (1 - u) * (1 - u) * u, d = 3 * (1 - u) * u * u, e = u * u * u;
        x = a * x0 + b * (c[0] + X) + d * (c[2] + X) + e * (c[4] + X);
        y = a * y0 + b * (c[1] + Y) + d * (c[3] + Y) + e * (c[5] + Y);
    };
    for (int passe = 0; passe < 2; ++passe)
        for (int i = 0; i <= 60; ++i) {
            const double u = i / 60.0;
            double x, y;
            point(u, x, y);
            const double r = 9 - 4.5 * u;
            t.Disque(x, y, passe == 0 ? r + 1 : r, passe == 0 ? T(Palette::Gris, 4) : T(Palette::Gris, clair - 1));
        }
    for (int i = 3; i < 13; ++i) {
        double xa, ya, xb, yb;
        point(0.2 + i * 0.055, xa, ya);
        point(0.2 + i * 0.055 + 0.01, xb, yb);
        const double nx = -(yb - ya), ny = xb - xa, n = std::hypot(nx, ny);
        if (n <= 0)
            continue;
        const double r = (9 - 4.5 * (0.2 + i * 0.055)) * 0.7;
        t.Trait(xa - nx / n * r, ya - ny / n * r, xa + nx / n * r, ya + ny / n * r, 0.8, T(Palette::Gris, 6));
    }
    double bx, by;
    point(1, bx, by);
    t.Disque(bx, by, 2.2, T(Palette::Gris, 3));
    // Eye and brow.
    if (p.yeux == YeuxRieurs) {
        t.Trait(128 + X, 63 + Y, 133 + X, 59 + Y, 1.6, Palette::Noir);
        t.Trait(133 + X, 59 + Y, 138 + X, 63 + Y, 1.6, Palette::Noir);
    } else {
        t.Ovale(133 + X, 61 + Y, 4.5, 5, 0, Palette::Blanc);
        const double py = p.yeux == YeuxHaut ? -2 : 0;
        t.Disque(133 + X + p.regard, 62 + Y + py, 2.6, Palette::Noir);
        t.Point(int(132 + X + p.regard), int(61 + Y + py), Palette::Blanc);
    }
    t.Trait(127 + X, 53 + Y, 138 + X, 52 + Y, 1.4, T(Palette::Gris, 5));
    t.Ovale(122 + X, 72 + Y, 4, 2.5, 0, T(Palette::Rose, 11));
    if (p.mouille) {
        const double gouttes[][2] = {{200, 46}, {236, 40}, {270, 42}, {300, 50}, {160, 44}, {255, 60}, {215, 64}};
        for (const auto& g : gouttes)
            Goutte(t, g[0] + X, g[1] + Y, 2.2);
    }
}

// ---- The bird ----

void Oiseau(Toile& t, double x, double y, int ailes, bool chante = false, bool pose = false, int sens = -1)
{
    // ailes: 0 up, 1 level, 2 down.
    if (pose) {
        t.Trait(x - 2, y + 5, x - 3, y + 9, 1, T(Palette::Orange, 8));
        t.Trait(x + 2, y + 5, x + 3, y + 9, 1, T(Palette::Orange, 8));
    }
    t.Polygone({x - sens * 6, y, x - sens * 14, y - 3, x - sens * 14, y + 3}, T(Palette::Bleu, 7));
    t.EllipseOmbree(x, y, 8, 6, Palette::Bleu, 13);
    t.Ovale(x + sens * 1, y + 2, 5, 3.5, 0, T(Palette::Orange, 12));
    t.EllipseOmbree(x + sens * 6, y - 5, 5, 5, Palette::Bleu, 14);
    t.Disque(x + sens * 7.5, y - 6, 1.2, Palette::Noir);
    if (chante) {
        t.Polygone({x + sens * 10, y - 6, x + sens * 16, y - 8, x + sens * 11, y - 5}, T(Palette::Jaune, 12));
        t.Polygone({x + sens * 10, y - 4, x + sens * 15, y - 1, x + sens * 11, y - 3.5}, T(Palette::Jaune, 10));
    } else {
        t.Polygone({x + sens * 10, y - 6, x + sens * 15, y - 4, x + sens * 10, y - 3}, T(Palette::Jaune, 12));
    }
    const double hauts[3] = {-11, -1, 8};
    const double h = hauts[ailes];
    t.Polygone({x - 4, y - 2, x + 3, y - 2, x - sens * 2 + 0, y + h - 1, x - sens * 8, y + h}, T(Palette::Bleu, 10));
}

// ---- The pictures ----

struct Image {
    int id, x, y, largeur, hauteur;
};

const Image k_images[] = {
    {1, 80, 20, 270, 130},  {2, 75, 0, 275, 150},   {3, 80, 0, 270, 150},   {4, 80, 0, 270, 150},
    {5, 80, 0, 270, 150},   {6, 80, 0, 270, 150},   {7, 80, 0, 270, 150},   {8, 80, 0, 270, 150},
    {9, 80, 0, 270, 150},   {10, 55, 0, 295, 150},  {11, 55, 0, 295, 150},  {12, 45, 0, 305, 150},
    {13, 75, 0, 275, 150},  {14, 80, 0, 270, 150},  {15, 75, 0, 275, 150},  {16, 75, 0, 275, 150},
    {17, 75, 0, 275, 150},  {18, 75, 0, 275, 150},  {19, 75, 0, 275, 150},  {20, 85, 0, 370, 150},
    {21, 85, 0, 370, 150},  {22, 85, 0, 360, 150},  {23, 85, 0, 345, 150},  {26, 85, 0, 305, 150},
    {28, 85, 0, 305, 150},  {31, 85, 0, 285, 150},  {32, 85, 0, 285, 150},  {33, 85, 0, 285, 150},
    {35, 85, 0, 285, 150},  {37, 85, 0, 285, 150},
};

void Trompe(PoseElephant& p, std::vector<double> c)
{
    std::copy(c.begin(), c.end(), p.trompe);
}

// The water that the trunk throws over the back, `phase` moving the drops along.
void Douche(Toile& t, double x0, double y0, double phase, double force)
{
    for (int jet = 0; jet < 3; ++jet) {
        const double portee = 110 + jet * 42;
        for (int i = 0; i < 12; ++i) {
            const double u = std::fmod(i / 12.0 + phase * 0.08, 1.0);
            if (u > force)
                continue;
            const double x = x0 + portee * u, y = y0 - 12 * std::sin(Pi * u * 0.9) + 48 * u * u;
            t.Disque(x, y, 1.8 + jet * 0.3, T(Palette::Cyan, 11 + (i + jet) % 4));
        }
    }
}

// A trumpet blast out of the trunk's tip at (x, y), towards `angle` (radians, screen axes):
// a fan of rays and, beyond them, an arc of sound.
void Souffle(Toile& t, double x, double y, double angle)
{
    for (int k = -2; k <= 2; ++k) {
        const double a = angle + k * 0.45, r = k % 2 ? 17 : 22;
        t.Trait(x + 8 * std::cos(a), y + 8 * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 1.8, Palette::Blanc);
    }
    for (int i = -14; i <= 14; ++i) {
        const double a = angle + i * 0.04;
        t.Disque(x + 26 * std::cos(a), y + 26 * std::sin(a), 0.8, Palette::Blanc);
    }
}

void Dessiner(Toile& t, int id)
{
    PoseElephant p;
    switch (id) {
    case 1: break;

    // Sequence 5: a little dance.
    case 2:
        p.dy = -2; p.oreille = 0.6; p.patteLevee = 0; p.queue = 1;
        Trompe(p, {92, 96, 78, 112, 82, 128});
        break;
    case 3: case 4: case 5: case 6: case 7: case 8: {
        const double a = (id - 3) * Pi / 3;
        p.dy = -3 * std::abs(std::sin(a)) - 1;
        p.oreille = std::sin(a);
        p.patteLevee = (id - 3) % 3 == 1 ? 0 : ((id - 3) % 3 == 2 ? 1 : -1);
        p.queue = std::cos(a);
        p.yeux = id % 2 ? YeuxRieurs : YeuxOuverts;
        p.bouche = true;
        const double s = std::sin(a);
        Trompe(p, {100 - 8 * s, 96, 96 - 12 * s, 112 - 6 * s, 102 - 16 * s, 124 - 10 * s});
        Note(t, 120 + 20 * std::cos(a), 22 + 4 * s, T(Palette::Rouge, 8));
        // The blue note swings like a pendulum, highest at either end, its flag clear of the top.
        Note(t, 290 - 15 * std::cos(a), 14 + 4 * std::abs(s), T(Palette::Bleu, 6));
        break;
    }
    case 9:
        p.dy = -2; p.oreille = 1; p.yeux = YeuxRieurs; p.bouche = true;
        Trompe(p, {100, 70, 86, 40, 104, 14});
        Note(t, 130, 16, T(Palette::Rouge, 8));
        Note(t, 150, 28, T(Palette::Vert, 5));
        Note(t, 300, 18, T(Palette::Bleu, 6));
        break;

    // Sequence 4: the trumpet call.
    case 10:
        p.oreille = 0.4; p.yeux = YeuxHaut;
        Trompe(p, {96, 80, 68, 72, 70, 48});
        break;
    case 11:
        p.oreille = 1; p.yeux = YeuxRieurs; p.bouche = true;
        // The trunk held up, its tip no higher than the top of the head, so that the blast
        // fanning out of it up and forward stays inside the picture.
        Trompe(p, {98, 68, 86, 54, 82, 32});
        Souffle(t, 82, 32, -1.75);
        break;

    // Sequence 3: a drink and a shower.
    case 12:
        p.dy = 3; p.oreille = -0.3;
        Trompe(p, {98, 104, 68, 116, 58, 136});
        t.Anneau(60, 140, 7, 1.2, T(Palette::Cyan, 14));
        t.Anneau(60, 140, 12, 1, T(Palette::Cyan, 13));
        break;
    case 13:
        p.dy = 1; p.yeux = YeuxHaut;
        Trompe(p, {96, 96, 80, 96, 88, 70});
        Goutte(t, 86, 82, 2.2);
        Goutte(t, 90, 96, 1.8);
        break;
    case 14:
        p.oreille = 0.3; p.yeux = YeuxHaut;
        Trompe(p, {98, 56, 100, 18, 136, 12});
        break;
    case 15: case 16: case 17:
        p.oreille = 0.5; p.yeux = YeuxRieurs; p.bouche = id != 15; p.mouille = id != 15;
        Trompe(p, {98, 56, 100, 18, 136, 12});
        Douche(t, 140, 12, id - 15, id == 15 ? 0.45 : 1.0);
        if (id != 15)
            for (const auto& g : {std::vector<double>{80, 110}, std::vector<double>{86, 60}})
                Goutte(t, g[0], g[1], 2);
        break;
    case 18:
        p.oreille = 0.2; p.yeux = YeuxRieurs; p.mouille = true;
        Trompe(p, {96, 72, 96, 52, 104, 40});
        Goutte(t, 105, 52, 2);
        Goutte(t, 103, 64, 1.6);
        break;
    case 19: {
        // Wet and happy under a small rainbow.
        const int arc[6] = {T(Palette::Rouge, 11), T(Palette::Orange, 12), T(Palette::Jaune, 12),
                            T(Palette::Vert, 11), T(Palette::Bleu, 11), T(Palette::Rose, 10)};
        for (int y = 0; y < 80; ++y)
            for (int x = 150; x < 346; ++x) {
                const double d = std::hypot(x + 0.5 - 248, y + 0.5 - 118);
                const int k = int((100 - d) / 3.5);
                if (d <= 100 && k < 6)
                    t.at(x, y) = uint8_t(arc[k]);
            }
        p.yeux = YeuxRieurs; p.bouche = true; p.mouille = true; p.oreille = 0.3;
        Elephant(t, p);
        return;
    }

    // Sequence 2: the bird.
    case 20: p.regard = 1.5; Oiseau(t, 432, 34, 0); break;
    case 21:
        p.regard = 1.5; p.oreille = 0.2; Oiseau(t, 418, 48, 2, true);
        Note(t, 440, 30, T(Palette::Bleu, 6));
        break;
    case 22: p.regard = 2; p.oreille = 0.3; Oiseau(t, 398, 54, 0); break;
    case 23: p.regard = 2; p.oreille = 0.4; Oiseau(t, 380, 50, 2); break;
    case 26: p.regard = 2; p.oreille = 0.5; p.yeux = YeuxHaut; Oiseau(t, 362, 40, 1); break;
    case 28: p.regard = 2; p.oreille = 0.5; p.yeux = YeuxHaut; Oiseau(t, 342, 30, 0, false, true); break;
    case 31: p.regard = 2; p.yeux = YeuxHaut; Oiseau(t, 300, 38, 1, false, true); break;
    case 32:
        p.regard = 2; p.yeux = YeuxHaut; p.oreille = 0.3;
        Trompe(p, {100, 70, 96, 40, 118, 26});
        Oiseau(t, 300, 38, 1, false, true);
        break;
    case 33:
        p.yeux = YeuxRieurs; p.oreille = 0.3;
        Trompe(p, {100, 70, 96, 40, 118, 26});
        Oiseau(t, 300, 38, 1, true, true);
        Note(t, 272, 20, T(Palette::Bleu, 6));
        Note(t, 318, 18, T(Palette::Rouge, 8));
        break;
    case 35:
        p.yeux = YeuxRieurs; p.oreille = 0.8; p.bouche = true;
        Trompe(p, {98, 58, 90, 28, 104, 10});
        Oiseau(t, 300, 38, 0, true, true);
        Note(t, 130, 18, T(Palette::Vert, 5));
        Note(t, 270, 17, T(Palette::Bleu, 6));
        Note(t, 330, 16, T(Palette::Rouge, 8));
        break;
    case 37:
        p.yeux = YeuxRieurs; p.bouche = true; p.oreille = 0.2;
        Trompe(p, {96, 92, 104, 116, 120, 118});
        Oiseau(t, 156, 30, 1, false, true);
        t.Coeur(186, 18, 5, T(Palette::Rouge, 11));
        t.Coeur(126, 22, 4, T(Palette::Rose, 11));
        break;
    }
    Elephant(t, p);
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

// 1: the trumpet call: a brassy tone that swoops up, wavers and falls.
Son SonTrompette()
{
    Son s(1, 22050, 16, 0.68);
    Hasard h(1);
    double phase = 0, souffle = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double u = t / 0.68;
        const double f = 330 + 420 * std::sin(Pi * std::min(1.0, u * 1.6)) * (u < 0.62 ? 1 : 1 - (u - 0.62) * 1.5) +
                         18 * std::sin(2 * Pi * 7 * t);
        phase += 2 * Pi * f / s.frequence;
        double v = 0;
        for (int k = 1; k <= 6; ++k)
            v += std::sin(k * phase) / k * (k == 2 || k == 3 ? 1.4 : 1.0);
        souffle += 0.3 * (h.Entre(-1, 1) - souffle);
        const double env = std::min(1.0, t / 0.04) * (0.75 + 0.25 * std::sin(Pi * u));
        s.Ajouter(i, 0.45 * env * Fin(t, 0.68) * (v + 0.4 * souffle));
    }
    return s;
}

// 2: the trunk drinking: gurgles and bubbles, left and right.
Son SonAspiration()
{
    Son s(2, 22050, 8, 0.67);
    Hasard h(2);
    double bruit = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        bruit += 0.12 * (h.Entre(-1, 1) - bruit);
        const double gargouille = 0.5 + 0.5 * std::sin(2 * Pi * (9 + 6 * t) * t);
        s.Ajouter(i, 2.2 * bruit * gargouille * std::min(1.0, t / 0.05) * Fin(t, 0.67), std::sin(2 * Pi * 1.5 * t) * 0.6);
    }
    // Bubbles: short rising blips.
    for (int b = 0; b < 9; ++b) {
        const double t0 = 0.05 + b * 0.068, f0 = 500 + h.Entre(0, 500), pan = h.Entre(-0.8, 0.8);
        const size_t debut = size_t(t0 * s.frequence);
        double phase = 0;
        for (size_t k = 0; k < size_t(0.05 * s.frequence); ++k) {
            const double tk = double(k) / s.frequence;
            phase += 2 * Pi * f0 * (1 + 12 * tk) / s.frequence;
            s.Ajouter(debut + k, 0.45 * std::sin(phase) * std::sin(Pi * tk / 0.05), pan);
        }
    }
    return s;
}

// 3: a contented low rumble.
Son SonGrondement()
{
    Son s(1, 22050, 8, 0.73);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double f = 90 + 10 * std::sin(2 * Pi * 2 * t);
        phase += 2 * Pi * f / s.frequence;
        const double env = std::sin(Pi * t / 0.73) * (0.7 + 0.3 * std::sin(2 * Pi * 11 * t));
        // A low voice: its harmonics are strongest around 450 Hz, so that it is heard, and
        // their phases are spread so that they do not pile up into sharp peaks.
        double voix = 0;
        for (int k = 1; k <= 10; ++k)
            voix += std::sin(k * phase + Pi * k * k / 10) * ((k == 1 ? 0.3 : 0) + std::exp(-std::pow((k * f - 450) / 300, 2)));
        s.Ajouter(i, 0.4 * env * voix);
    }
    return s;
}

// 4: the bird's song, from the right.
Son SonOiseau()
{
    Son s(2, 22050, 8, 0.73);
    const double gazouillis[][3] = {{0.00, 2600, 3400}, {0.09, 2800, 3600}, {0.18, 3000, 2400},
                                    {0.34, 2400, 3800}, {0.43, 2600, 4000}, {0.56, 3600, 2200}};
    for (const auto& g : gazouillis) {
        const size_t debut = size_t(g[0] * s.frequence), n = size_t(0.07 * s.frequence);
        double phase = 0;
        for (size_t k = 0; k < n; ++k) {
            const double u = double(k) / n;
            phase += 2 * Pi * (g[1] + (g[2] - g[1]) * u) / s.frequence;
            const double v = 0.7 * std::sin(Pi * u) * std::sin(phase) * (1 + 0.3 * std::sin(2 * Pi * 60 * u));
            s.Ajouter(debut + k, v, 0.6 - g[0]);
        }
    }
    return s;
}

// 5: a splash, and drops falling back all around.
Son SonEclaboussure()
{
    Son s(2, 22050, 8, 0.83);
    Hasard h(5);
    double bruit = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        bruit += 0.5 * (h.Entre(-1, 1) - bruit);
        s.Ajouter(i, 1.1 * bruit * std::min(1.0, t / 0.005) * std::exp(-t / 0.12) * Fin(t, 0.83), 0);
    }
    for (int g = 0; g < 16; ++g) {
        const double t0 = 0.12 + h.Entre(0, 0.6), f0 = 900 + h.Entre(0, 1400), pan = h.Entre(-1, 1);
        const size_t debut = size_t(t0 * s.frequence);
        double phase = 0;
        for (size_t k = 0; k < size_t(0.04 * s.frequence); ++k) {
            const double tk = double(k) / s.frequence;
            phase += 2 * Pi * f0 * (1 + 8 * tk) / s.frequence;
            s.Ajouter(debut + k, 0.5 * std::sin(phase) * std::exp(-tk / 0.012) * Fin(t0 + tk, 0.83), pan);
        }
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteSavane();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 50, fond, palette);
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {
            {1, SonTrompette}, {2, SonAspiration}, {3, SonGrondement}, {4, SonOiseau}, {5, SonEclaboussure}};
        return EcrireSons(dossier, sons) && ok;
    });
}
