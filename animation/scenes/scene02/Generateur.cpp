// Draws the pictures and synthesises the sounds of scene02 into the directory given.
//
// A little green dragon in a spring meadow, a castle on a far hill. Every picture is the
// dragon in one pose, drawn on a whole frame over the background and cut out from x = 30,
// where the step tables paste it; the flame pictures widen to the right as the fire grows.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

constexpr int Largeur = 495, Hauteur = 150;
constexpr int Horizon = 96;
constexpr int XCalque = 30;
constexpr double Sol = 140;  // where the dragon's feet stand

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The shared table with a spring day: blue sky to a pale horizon, grass from deep to light green.
Palette PaletteJour()
{
    Palette p;
    p.Degrade(Palette::Ciel, 64, {70, 140, 225}, {205, 232, 250});
    p.Degrade(Palette::Sol, 32, {34, 96, 36}, {176, 222, 110});
    return p;
}

// ---- The background ----

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Palette::Ciel + y * 63 / (Horizon - 1)
                                             : Palette::Sol + 14 + (y - Horizon) * 16 / (Hauteur - Horizon));
    // Sun and clouds.
    t.Disque(452, 26, 17, T(Palette::Jaune, 12));
    t.Disque(452, 26, 13, T(Palette::Jaune, 14));
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6 + 0.13;
        t.Trait(452 + 21 * std::cos(a), 26 + 21 * std::sin(a), 452 + 27 * std::cos(a), 26 + 27 * std::sin(a), 2,
                T(Palette::Jaune, 13));
    }
    const double nuages[][3] = {{95, 24, 1.0}, {300, 36, 1.2}, {215, 16, 0.7}};
    for (const auto& n : nuages) {
        const double x = n[0], y = n[1], k = n[2];
        t.Ellipse(x, y + 3, 26 * k, 7 * k, T(Palette::Gris, 13));
        t.Disque(x - 12 * k, y, 9 * k, Palette::Blanc);
        t.Disque(x + 2 * k, y - 5 * k, 12 * k, Palette::Blanc);
        t.Disque(x + 15 * k, y, 8 * k, Palette::Blanc);
        t.Ellipse(x, y + 2, 24 * k, 6 * k, Palette::Blanc);
    }
    // Far hills, then the castle on the right-hand hill.
    for (int x = 0; x < Largeur; ++x) {
        const double h1 = 14 + 7 * std::sin(x * 0.017 + 0.4) + 4 * std::sin(x * 0.045 + 2.0);
        for (int y = int(Horizon - h1); y < Horizon + 2; ++y)
            t.Point(x, y, Palette::Sol + 9);
        const double h2 = 22 * std::exp(-std::pow((x - 410) / 48.0, 2));
        for (int y = int(Horizon - h2); y < Horizon + 2; ++y)
            t.Point(x, y, Palette::Sol + 11);
    }
    const double cx = 410, base = Horizon - 18;
    t.Rectangle(cx - 22, base - 16, cx + 22, base + 2, T(Palette::Gris, 11));
    for (double dx : {-26.0, 18.0}) {
        t.Rectangle(cx + dx, base - 28, cx + dx + 8, base + 2, T(Palette::Gris, 12));
        t.Polygone({cx + dx - 2, base - 28, cx + dx + 10, base - 28, cx + dx + 4, base - 40}, T(Palette::Rouge, 9));
    }
    t.Rectangle(cx - 6, base - 36, cx + 6, base - 14, T(Palette::Gris, 13));
    t.Polygone({cx - 8, base - 36, cx + 8, base - 36, cx, base - 52}, T(Palette::Rouge, 10));
    t.Trait(cx, base - 52, cx, base - 60, 1, T(Palette::Gris, 5));
    t.Polygone({cx, base - 60, cx + 8, base - 57, cx, base - 54}, T(Palette::Jaune, 12));
    for (int i = 0; i < 6; ++i)
        t.Rectangle(cx - 22 + i * 8, base - 19, cx - 18 + i * 8, base - 16, T(Palette::Gris, 11));
    t.Rectangle(cx - 4, base - 7, cx + 4, base + 2, T(Palette::Brun, 4));
    t.Rectangle(cx - 2, base - 28, cx + 2, base - 23, T(Palette::Bleu, 4));
    // Flowers and tufts in the meadow.
    Hasard h(50);
    for (int i = 0; i < 70; ++i) {
        const double x = h.Entre(2, Largeur - 2), y = h.Entre(Horizon + 6, Hauteur - 2);
        const double k = 0.5 + (y - Horizon) / (Hauteur - Horizon);
        const int c = h.Uniforme() < 0.35 ? Palette::Blanc
                      : h.Uniforme() < 0.5 ? T(Palette::Jaune, 13)
                                           : T(Palette::Rose, 12);
        t.Trait(x, y, x - 1, y - 3 * k, 1, Palette::Sol + 4);
        t.Disque(x, y - 3 * k, 1.3 * k, c);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 4, Hauteur);
        t.Trait(x, y, x - 2, y - 4, 1, Palette::Sol + 6);
        t.Trait(x, y, x + 2, y - 4, 1, Palette::Sol + 7);
    }
    return t;
}

// ---- The dragon ----

enum Yeux { Ouverts, MiClos, Fermes, Rieurs, Louche, EnHaut, Grands, Serres };

struct PoseDragon {
    double bx = 150, by = 104;   // centre of the body
    double rx = 42, ry = 29;     // half sizes of the body
    double hx = 232, hy = 58;    // centre of the head
    double piedsY = Sol;         // feet level (lower when lying, higher when jumping)
    bool couche = false;         // lying curled on the grass
    double ailes = 0.15;         // 0 folded .. 1 spread high
    double envergure = 1;        // the wings' size
    bool griffes = true;         // claws at the wings' finger tips
    double queue = 0;            // tail tip, up (-) or down (+)
    Yeux yeux = Ouverts;
    double bouche = 0;           // 0 closed .. 1 wide open
    bool sourire = true;
    bool joues = false;          // cheeks puffed
    bool rougit = false;
    double flamme = 0;           // x where the flame ends, 0 for none
    int graine = 1;
    double bras = 0;             // front paw raised: 0 down .. 1 up
};

void Courbe(Toile& t, double x0, double y0, double x1, double y1, double x2, double y2, double e0, double e1,
            int index)
{
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        const double u = double(i) / n, v = 1 - u;
        const double x = v * v * x0 + 2 * u * v * x1 + u * u * x2, y = v * v * y0 + 2 * u * v * y1 + u * u * y2;
        t.Disque(x, y, (e0 + (e1 - e0) * u) / 2, index);
    }
}

void Fumee(Toile& t, double x, double y, double taille, int graine)
{
    Hasard h(uint32_t(graine) * 97u + 3);
    for (int i = 0; i < 7; ++i) {
        const double dx = h.Entre(-0.6, 1) * taille, dy = h.Entre(-1, 0.5) * taille * 0.7;
        const double r = h.Entre(0.35, 0.6) * taille;
        t.EllipseOmbree(x + dx, y + dy, r, r * 0.85, Palette::Gris, 11);
    }
}

void Z(Toile& t, double x, double y, double taille)
{
    const int c = T(Palette::Bleu, 8);
    t.Trait(x, y, x + taille, y, 2, c);
    t.Trait(x + taille, y, x, y + taille, 2, c);
    t.Trait(x, y + taille, x + taille, y + taille, 2, c);
}

void Papillon(Toile& t, double x, double y, bool ouvert)
{
    const double e = ouvert ? 1 : 0.45;
    for (double cote : {-1.0, 1.0}) {
        t.Ellipse(x + cote * 7 * e, y - 4, 7.5 * e, 6, T(Palette::Orange, 11));
        t.Ellipse(x + cote * 5.5 * e, y + 4, 5.5 * e, 4.4, T(Palette::Rose, 11));
        t.Disque(x + cote * 7 * e, y - 4, 2, T(Palette::Jaune, 15));
    }
    t.Trait(x, y - 7, x, y + 7, 2.5, T(Palette::Gris, 3));
    t.Trait(x, y - 7, x - 4, y - 13, 1, T(Palette::Gris, 3));
    t.Trait(x, y - 7, x + 4, y - 13, 1, T(Palette::Gris, 3));
}

void Flamme(Toile& t, double x0, double y0, double x1, int graine)
{
    Hasard h(uint32_t(graine) * 131u + 11);
    const double longueur = x1 - x0;
    const int couches[4] = {T(Palette::Rouge, 10), T(Palette::Orange, 11), T(Palette::Jaune, 13), T(Palette::Jaune, 15)};
    const double phase = h.Entre(0, 6.28);
    for (int c = 0; c < 4; ++c) {
        const double k = 1 - c * 0.24;
        std::vector<double> haut, bas;
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double u = double(i) / n;
            const double x = x0 + longueur * u * (c == 0 ? 1 : 1 - c * 0.07);
            // Wider towards the tip, rounded at the end, with a lick of flicker.
            const double demi = k * (3 + std::min(26.0, longueur * 0.16) * std::sqrt(u) * (1 - std::pow(u, 6)));
            const double ondule = 2.2 * std::sin(u * 11 + phase + c) * u;
            haut.push_back(x);
            haut.push_back(y0 - demi + ondule);
            bas.push_back(x);
            bas.push_back(y0 + demi + ondule * 0.6);
        }
        std::vector<double> xy = haut;
        for (int i = n; i >= 0; --i) {
            xy.push_back(bas[2 * i]);
            xy.push_back(bas[2 * i + 1]);
        }
        t.Polygone(xy, couches[c]);
    }
    // Sparks around the tip.
    for (int i = 0; i < int(longueur / 12); ++i) {
        const double x = x0 + longueur * h.Entre(0.4, 0.98), y = y0 + h.Entre(-24, 24) * (x - x0) / std::max(60.0, longueur);
        if (x < x1 - 3)
            t.Disque(x, y, h.Entre(0.8, 1.8), h.Uniforme() < 0.5 ? T(Palette::Jaune, 15) : T(Palette::Orange, 13));
    }
}

void Oeil(Toile& t, double x, double y, Yeux yeux, double regardX)
{
    const int contour = T(Palette::Vert, 2);
    switch (yeux) {
    case Ouverts:
    case EnHaut:
    case Louche:
    case Grands: {
        const double r = yeux == Grands ? 7.5 : 6;
        t.Ellipse(x, y, r, r + 1, contour);
        t.Ellipse(x, y, r - 1.2, r - 0.2, Palette::Blanc);
        double px = x + 1.5 + regardX, py = y + 0.5;
        if (yeux == EnHaut) {
            px = x + 1.5;
            py = y - 3;
        } else if (yeux == Louche) {
            px = x + 3.2;
            py = y + 2.5;
        }
        t.Disque(px, py, yeux == Grands ? 2.4 : 3, Palette::Noir);
        t.Disque(px - 1, py - 1.2, 0.9, Palette::Blanc);
        break;
    }
    case MiClos:
        t.Ellipse(x, y + 1, 6, 4, contour);
        t.Ellipse(x, y + 1, 4.8, 3, Palette::Blanc);
        t.Disque(x + 1.5, y + 2, 2.2, Palette::Noir);
        t.Rectangle(x - 7, y - 6, x + 7, y + 0.5, T(Palette::Vert, 9));
        t.Trait(x - 6, y + 0.5, x + 6, y + 0.5, 1.6, contour);
        break;
    case Fermes:
        for (int i = -5; i <= 5; ++i)
            t.Disque(x + i, y + 2 + (25 - i * i) * 0.07, 0.9, contour);
        break;
    case Rieurs:
        for (int i = -5; i <= 5; ++i)
            t.Disque(x + i, y + 2 - (25 - i * i) * 0.12, 0.9, contour);
        break;
    case Serres:
        t.Trait(x - 5, y - 3, x + 4, y + 1, 1.6, contour);
        t.Trait(x - 5, y + 4, x + 4, y + 1, 1.6, contour);
        break;
    }
}

// The inward curve of a wing's trailing edge from p to q, sagging towards (wx, wy), as points
// after p (q itself excluded).
void Feston(std::vector<double>& xy, double px, double py, double qx, double qy, double wx, double wy)
{
    const double mx = (px + qx) / 2 + ((wx - (px + qx) / 2)) * 0.32, my = (py + qy) / 2 + ((wy - (py + qy) / 2)) * 0.32;
    for (int i = 1; i < 8; ++i) {
        const double u = i / 8.0, v = 1 - u;
        xy.push_back(v * v * px + 2 * u * v * mx + u * u * qx);
        xy.push_back(v * v * py + 2 * u * v * my + u * u * qy);
    }
}

void Aile(Toile& t, double ax, double ay, double ouverture, int clair, double taille = 1, bool griffes = true)
{
    // A bat's wing that unfolds from lying back along the spine to standing up from the
    // shoulder: an arm bone from the shoulder up to the wrist, four fingers fanning out back and
    // down from the wrist, and between them a membrane whose edge sags in a curve from one
    // finger tip to the next and last runs back to the flank.
    const double a = (-172 + 85 * ouverture) * Pi / 180;  // direction of the arm
    const double l = (36 + 22 * ouverture) * taille;
    const double ouvert = 0.2 + 0.8 * ouverture;         // how far the fingers fan out
    const double wx = ax + l * 0.48 * std::cos(a), wy = ay + l * 0.48 * std::sin(a);
    double doigt[4][2];
    const double ecart[4] = {0.2, 0.95, 1.7, 2.4}, longueur[4] = {0.58, 0.7, 0.64, 0.52};
    for (int i = 0; i < 4; ++i) {
        const double b = a - ecart[i] * ouvert;
        doigt[i][0] = wx + l * longueur[i] * std::cos(b);
        doigt[i][1] = wy + l * longueur[i] * std::sin(b);
    }
    const double rx = ax - 20, ry = ay + 6;  // where the membrane meets the flank
    auto Panneau = [&](int i, std::vector<double>& xy) {
        const double qx = i < 3 ? doigt[i + 1][0] : rx, qy = i < 3 ? doigt[i + 1][1] : ry;
        Feston(xy, doigt[i][0], doigt[i][1], qx, qy, wx, wy);
        xy.push_back(qx);
        xy.push_back(qy);
    };
    // Each panel a shade of its own, darker towards the body; a lighter sheen along each finger.
    const int teintes[4] = {clair, clair - 1, clair - 2, clair - 4};
    for (int i = 0; i < 4; ++i) {
        std::vector<double> xy = {wx, wy, doigt[i][0], doigt[i][1]};
        Panneau(i, xy);
        if (i == 3) {
            xy.push_back(ax);
            xy.push_back(ay);
        }
        t.Polygone(xy, T(Palette::Cyan, teintes[i]));
        const double nx = doigt[i][1] - wy, ny = wx - doigt[i][0], n = std::max(1.0, std::hypot(nx, ny));
        const double ox = nx / n * 2.2, oy = ny / n * 2.2;
        t.Trait(wx + (doigt[i][0] - wx) * 0.15 - ox, wy + (doigt[i][1] - wy) * 0.15 - oy,
                wx + (doigt[i][0] - wx) * 0.75 - ox, wy + (doigt[i][1] - wy) * 0.75 - oy, 1.5,
                T(Palette::Cyan, std::min(15, teintes[i] + 3)));
    }
    // The edge of the membrane, then the bones over it.
    for (int i = 0; i < 4; ++i) {
        std::vector<double> bord = {doigt[i][0], doigt[i][1]};
        Panneau(i, bord);
        for (size_t k = 0; k + 3 < bord.size(); k += 2)
            t.Trait(bord[k], bord[k + 1], bord[k + 2], bord[k + 3], 1.2, T(Palette::Cyan, clair - 7));
    }
    t.Trait(ax, ay, wx, wy, 4.5, T(Palette::Vert, 4));
    t.Trait(ax, ay, wx, wy, 2.5, T(Palette::Vert, 7));
    for (int i = 0; i < 4; ++i)
        t.Trait(wx, wy, doigt[i][0], doigt[i][1], i == 0 ? 2.4 : 1.7, T(Palette::Vert, 4));
    t.Disque(wx, wy, 2.8, T(Palette::Vert, 5));
    const double gx = wx + 5 * std::cos(a + 0.9), gy = wy + 5 * std::sin(a + 0.9);
    t.Trait(wx, wy, gx, gy, 1.6, T(Palette::Jaune, 14));
    if (griffes)
        for (int i = 0; i < 4; ++i)
            t.Disque(doigt[i][0], doigt[i][1], i == 0 ? 1.8 : 1.3, T(Palette::Jaune, 13));
}

// The wing folded flat on the back of a lying dragon, like a blanket: the arm along the top
// of the back, the membrane hanging down the flank in folds between the finger bones.
void AileRepliee(Toile& t, double bx, double by, double rx, double ry)
{
    auto X = [&](double degres, double k) { return bx + rx * k * std::cos(degres * Pi / 180); };
    auto Y = [&](double degres, double k) { return by - ry * k * std::sin(degres * Pi / 180); };
    const double wx = X(150, 0.97), wy = Y(150, 0.97);  // the wrist, at the back of the back
    const double bouts[4][2] = {{132, 0.42}, {104, 0.38}, {76, 0.44}, {50, 0.8}};
    const int teintes[3] = {10, 8, 9};
    for (int i = 0; i < 3; ++i) {
        std::vector<double> xy = {wx, wy};
        // The top edge from above this fold's tip to above the next one's.
        for (double d = bouts[i][0] + (i == 0 ? 18 : 0); d >= bouts[i + 1][0] - 0.01; d -= 4) {
            xy.push_back(X(d, 1.02));
            xy.push_back(Y(d, 1.02));
        }
        const double qx = X(bouts[i + 1][0], bouts[i + 1][1]), qy = Y(bouts[i + 1][0], bouts[i + 1][1]);
        const double px = X(bouts[i][0], bouts[i][1]), py = Y(bouts[i][0], bouts[i][1]);
        xy.push_back(qx);
        xy.push_back(qy);
        std::vector<double> bas;
        Feston(bas, qx, qy, px, py, X((bouts[i][0] + bouts[i + 1][0]) / 2, 1), Y((bouts[i][0] + bouts[i + 1][0]) / 2, 1));
        xy.insert(xy.end(), bas.begin(), bas.end());
        xy.push_back(px);
        xy.push_back(py);
        t.Polygone(xy, T(Palette::Cyan, teintes[i]));
        for (size_t k = 0; k + 3 < bas.size(); k += 2)
            t.Trait(bas[k], bas[k + 1], bas[k + 2], bas[k + 3], 1.2, T(Palette::Cyan, 4));
        t.Trait(qx, qy, bas[0], bas[1], 1.2, T(Palette::Cyan, 4));
        t.Trait(bas[bas.size() - 2], bas.back(), px, py, 1.2, T(Palette::Cyan, 4));
    }
    for (int i = 0; i < 4; ++i)
        t.Trait(wx, wy, X(bouts[i][0], bouts[i][1]), Y(bouts[i][0], bouts[i][1]), 1.6, T(Palette::Vert, 4));
    for (double d = 150; d > 50; d -= 4)
        t.Trait(X(d, 1.02), Y(d, 1.02), X(d - 4, 1.02), Y(d - 4, 1.02), 3, T(Palette::Vert, 4));
    t.Disque(wx, wy, 2.6, T(Palette::Vert, 5));
    t.Trait(wx, wy, wx - 3, wy - 4, 1.6, T(Palette::Jaune, 14));
}

void Dragon(Toile& t, const PoseDragon& p)
{
    const int corps = T(Palette::Vert, 9), sombre = T(Palette::Vert, 6), contour = T(Palette::Vert, 3);
    const double bx = p.bx, by = p.by;

    // Shadow.
    const double hauteur = Sol - p.piedsY;
    t.Ellipse(bx + 10, Sol + 2, std::max(20.0, 60 - hauteur), 4, Palette::Sol + 6);

    // Far wing, behind the body (hidden when both lie folded on the back).
    if (!p.couche || p.ailes > 0)
        Aile(t, bx - 10, by - p.ry + 7, std::min(1.0, p.ailes + 0.12), 8, p.envergure, p.griffes);

    // Tail (when lying, it curls round in front of the body, further down).
    if (!p.couche) {
        const double qx = bx - p.rx - 62, qy = by + 8 + p.queue;
        Courbe(t, bx - p.rx + 8, by + 8, bx - p.rx - 30, by + 32, qx, qy, 20, 5, contour);
        Courbe(t, bx - p.rx + 8, by + 8, bx - p.rx - 30, by + 30, qx, qy, 17, 3.5, corps);
        t.Polygone({qx + 2, qy + 1, qx - 8, qy - 9, qx - 12, qy + 3, qx - 5, qy + 9}, T(Palette::Orange, 10));
    }

    // Legs.
    const double pied = p.piedsY;
    if (!p.couche) {
        for (double dx : {-14.0, 26.0}) {
            const double hx = bx + dx, hy = by + p.ry * 0.45;
            t.Trait(hx, hy, hx + 2, pied - 5, 15, contour);
            t.Trait(hx, hy, hx + 2, pied - 5, 12, dx < 0 ? sombre : corps);
            t.Ellipse(hx + 6, pied - 3, 11, 4.5, contour);
            t.Ellipse(hx + 6, pied - 3.5, 9.5, 3.5, T(Palette::Vert, 7));
            for (int g = 0; g < 3; ++g)
                t.Disque(hx + 11 + g * 3, pied - 2, 1.3, Palette::Blanc);
        }
    }
    // Spikes along the back and the body itself.
    for (int i = 0; i < 5; ++i) {
        const double a = Pi * (0.95 - i * 0.16);
        const double sx = bx + p.rx * 0.98 * std::cos(a), sy = by - p.ry * 0.98 * std::sin(a);
        t.Polygone({sx - 6, sy + 3, sx + 6, sy + 3, sx - 3, sy - 9}, T(Palette::Orange, 11));
    }
    t.Ellipse(bx, by, p.rx + 1.5, p.ry + 1.5, contour);
    t.EllipseOmbree(bx, by, p.rx, p.ry, Palette::Vert, 13);
    if (p.couche) {
        // Curled up like a cat: the hind leg folded against the flank, its foot forward, and
        // the tail wrapped round the front of the body with its tip under the chin.
        const double hx = bx - p.rx * 0.42, hy = by + p.ry * 0.25;
        t.Ellipse(hx, hy, 17.5, 14.5, contour);
        t.EllipseOmbree(hx, hy, 16, 13, Palette::Vert, 12);
        t.Trait(hx + 6, hy + 7, hx + 18, Sol - 4, 9, contour);
        t.Ellipse(hx + 20, Sol - 3.5, 10, 4.5, contour);
        t.Ellipse(hx + 20, Sol - 4, 8.5, 3.5, T(Palette::Vert, 7));
        for (int g = 0; g < 3; ++g)
            t.Disque(hx + 25 + g * 2.8, Sol - 3, 1.2, Palette::Blanc);
        const double qx = p.hx + 34, qy = Sol - 3;
        Courbe(t, bx - p.rx + 4, by + 4, bx - p.rx - 22, Sol + 4, bx + 4, Sol - 1, 17, 12, contour);
        Courbe(t, bx - p.rx + 4, by + 4, bx - p.rx - 20, Sol + 2, bx + 4, Sol - 2, 14.5, 9.5, corps);
        Courbe(t, bx + 2, Sol - 2, bx + 40, Sol, qx, qy, 14, 6, contour);
        Courbe(t, bx + 2, Sol - 3, bx + 40, Sol - 1.5, qx, qy, 11.5, 4, corps);
        t.Polygone({qx - 2, qy - 5, qx + 13, qy - 1, qx - 2, qy + 4}, T(Palette::Orange, 10));
    } else {
        t.Ellipse(bx + p.rx * 0.3, by + p.ry * 0.2, p.rx * 0.55, p.ry * 0.7, T(Palette::Jaune, 12));
        for (int i = -2; i <= 2; ++i)
            t.Trait(bx + p.rx * 0.3 - p.rx * 0.45 * std::sqrt(1 - i * i / 9.0), by + p.ry * 0.2 + i * p.ry * 0.22,
                    bx + p.rx * 0.3 + p.rx * 0.45 * std::sqrt(1 - i * i / 9.0), by + p.ry * 0.2 + i * p.ry * 0.22, 1,
                    T(Palette::Jaune, 9));
    }

    // Neck (lying, it arches over and down to the head resting on the tail).
    if (p.couche) {
        const double cx0 = bx + p.rx * 0.5, cy0 = by - p.ry * 0.45;
        const double mx = (cx0 + p.hx) / 2 - 2, my = std::min(cy0, p.hy) - 16;
        Courbe(t, cx0, cy0, mx, my, p.hx - 8, p.hy + 2, 27, 20, contour);
        Courbe(t, cx0, cy0, mx, my, p.hx - 8, p.hy + 2, 24, 17, corps);
        Courbe(t, cx0 + 6, cy0 + 8, mx + 4, my + 11, p.hx - 4, p.hy + 9, 9, 6, T(Palette::Jaune, 12));
        for (int i = 1; i <= 3; ++i) {
            const double u = i / 4.0, v = 1 - u;
            const double sx = v * v * cx0 + 2 * u * v * mx + u * u * (p.hx - 8);
            const double sy = v * v * cy0 + 2 * u * v * my + u * u * (p.hy + 2) - 11.5 + 2 * u;
            t.Polygone({sx - 4, sy + 3, sx + 4, sy + 3, sx - 2, sy - 5}, T(Palette::Orange, 11));
        }
    } else {
        const double cx0 = bx + p.rx * 0.55, cy0 = by - p.ry * 0.55;
        Courbe(t, cx0, cy0, (cx0 + p.hx) / 2 + 6, (cy0 + p.hy) / 2 + 8, p.hx - 6, p.hy + 6, 32, 25, contour);
        Courbe(t, cx0, cy0, (cx0 + p.hx) / 2 + 6, (cy0 + p.hy) / 2 + 8, p.hx - 6, p.hy + 6, 29, 22, corps);
        Courbe(t, cx0 + 8, cy0 + 6, (cx0 + p.hx) / 2 + 12, (cy0 + p.hy) / 2 + 12, p.hx, p.hy + 10, 12, 8,
               T(Palette::Jaune, 12));
    }

    // Front paw, raised or at rest on the belly.
    if (!p.couche || p.bras > 0) {
        const double ex = bx + p.rx * 0.55, ey = by - 4;
        const double a = (60 - 150 * p.bras) * Pi / 180;
        const double mx = ex + 18 * std::cos(a), my = ey + 18 * std::sin(a);
        t.Trait(ex, ey, mx, my, 10, contour);
        t.Trait(ex, ey, mx, my, 7.5, corps);
        t.Disque(mx, my, 5, T(Palette::Vert, 11));
    }

    // Near wing.
    if (p.couche && p.ailes == 0)
        AileRepliee(t, bx, by, p.rx, p.ry);
    else
        Aile(t, bx + 6, by - p.ry + 8, p.ailes, 11, p.envergure, p.griffes);

    // Head: horns, skull, snout, lower jaw.
    const double hx = p.hx, hy = p.hy;
    t.Polygone({hx - 14, hy - 8, hx - 6, hy - 13, hx - 26, hy - 26}, T(Palette::Jaune, 14));
    t.Polygone({hx - 4, hy - 12, hx + 4, hy - 14, hx - 10, hy - 30}, T(Palette::Jaune, 13));
    if (p.bouche > 0) {
        const double o = p.bouche;
        t.Ellipse(hx + 18, hy + 12 + 4 * o, 17, 6 + 2 * o, contour);
        t.Ellipse(hx + 18, hy + 12 + 4 * o, 15.5, 5 + 2 * o, T(Palette::Vert, 8));
        t.Ellipse(hx + 22, hy + 9 + 2 * o, 13, 3 + 5 * o, T(Palette::Rouge, 4));
        t.Ellipse(hx + 20, hy + 11 + 4 * o, 7, 2 + o, T(Palette::Rose, 10));
    }
    t.Ellipse(hx, hy, 22.5, 18, contour);
    t.EllipseOmbree(hx, hy, 21, 16.5, Palette::Vert, 13);
    t.Ellipse(hx + 22, hy + 4 - 2 * p.bouche, 16, 10.5, contour);
    t.EllipseOmbree(hx + 21, hy + 3 - 2 * p.bouche, 15, 9.5, Palette::Vert, 14);
    if (p.joues) {
        t.Ellipse(hx + 12, hy + 8, 13, 11, contour);
        t.EllipseOmbree(hx + 12, hy + 7, 12, 10, Palette::Vert, 15);
    }
    if (p.rougit || p.joues)
        t.Ellipse(hx + 8, hy + 8, 5, 3, T(Palette::Rose, 11));
    t.Disque(hx + 31, hy - 1 - 2 * p.bouche, 1.8, contour);
    t.Disque(hx + 26, hy - 2 - 2 * p.bouche, 1.5, contour);
    if (p.bouche == 0) {
        // The smile along the snout.
        for (int i = 0; i <= 18; ++i) {
            const double u = i / 18.0;
            const double y = hy + 10 + (p.sourire ? -3 * std::sin(u * Pi * 0.9) + 3 * u : 0);
            t.Disque(hx + 14 + 20 * u, y, 0.9, contour);
        }
    } else {
        t.Polygone({hx + 30, hy + 7 - 2 * p.bouche, hx + 33, hy + 7 - 2 * p.bouche, hx + 31, hy + 11}, Palette::Blanc);
        t.Polygone({hx + 22, hy + 7 - 2 * p.bouche, hx + 25, hy + 7 - 2 * p.bouche, hx + 23, hy + 11}, Palette::Blanc);
    }
    Oeil(t, hx + 2, hy - 5, p.yeux, 0);

    if (p.flamme > 0)
        Flamme(t, hx + 36, hy + 11, p.flamme, p.graine);
}

PoseDragon Assis()
{
    PoseDragon p;
    p.by = 108;
    p.ry = 27;
    p.hx = 230;
    p.hy = 60;
    return p;
}

PoseDragon Debout()
{
    PoseDragon p;
    p.by = 98;
    p.hx = 236;
    p.hy = 52;
    p.ailes = 0.45;
    return p;
}

PoseDragon Couche()
{
    PoseDragon p;
    p.couche = true;
    p.bx = 136;
    p.by = 112;
    p.rx = 38;
    p.ry = 28;
    p.hx = 216;
    p.hy = 120;
    p.ailes = 0;
    p.yeux = Fermes;
    return p;
}

PoseDragon Saut(double hauteur, double ailes)
{
    PoseDragon p = Debout();
    p.by -= hauteur;
    p.hy -= hauteur;
    p.piedsY = Sol - hauteur;
    p.ailes = ailes;
    p.yeux = Rieurs;
    p.bouche = 0.6;
    return p;
}

// The pictures, each with its width.
struct Image {
    int id, largeur;
};

const Image k_images[] = {
    {2, 270},  {3, 260},  {4, 260},  {5, 260},  {6, 270},  {7, 260},  {8, 270},  {9, 270},  {10, 280}, {11, 350},
    {12, 410}, {13, 465}, {14, 465}, {17, 270}, {18, 270}, {19, 270}, {20, 270}, {21, 260}, {22, 260}, {25, 260},
    {26, 260}, {27, 270}, {28, 270}, {29, 270}, {30, 260}, {31, 260}, {32, 260}, {33, 260}, {34, 260}, {35, 260},
    {36, 260}, {37, 260}, {38, 260}, {39, 260}, {40, 260}, {41, 260}, {43, 260}, {44, 260},
};

void Dessiner(Toile& t, int id)
{
    PoseDragon p = Assis();
    switch (id) {
    // Asleep, waking, sitting up.
    case 3: p = Couche(); break;
    case 4: p = Couche(); p.hx = 220; p.hy = 104; p.yeux = MiClos; break;
    case 5: break;
    case 6: p.ailes = 1; p.yeux = Fermes; p.bouche = 0.35; p.hy = 54; break;
    case 7: p = Debout(); p.ailes = 0.25; break;
    case 2: p = Debout(); p.ailes = 0.7; break;
    // The flame.
    case 8: p = Debout(); p.ailes = 0.8; p.hx = 224; p.hy = 42; p.rx = 45; p.ry = 32; p.yeux = Fermes; p.sourire = false; break;
    case 9: p = Debout(); p.ailes = 0.6; p.hx = 240; p.hy = 54; p.joues = true; p.yeux = Grands; p.sourire = false; break;
    case 10: p = Debout(); p.ailes = 0.5; p.hx = 240; p.hy = 54; p.bouche = 0.7; p.yeux = Serres; p.flamme = XCalque + 280 - 4; p.graine = 10; break;
    case 11: p = Debout(); p.ailes = 0.5; p.hx = 240; p.hy = 54; p.bouche = 1; p.yeux = Serres; p.flamme = XCalque + 350 - 6; p.graine = 11; break;
    case 12: p = Debout(); p.ailes = 0.5; p.hx = 240; p.hy = 54; p.bouche = 1; p.yeux = Serres; p.flamme = XCalque + 410 - 6; p.graine = 12; break;
    case 13: p = Debout(); p.ailes = 0.55; p.hx = 240; p.hy = 54; p.bouche = 1; p.yeux = Serres; p.flamme = XCalque + 465 - 6; p.graine = 13; break;
    case 14: p = Debout(); p.ailes = 0.45; p.hx = 240; p.hy = 55; p.bouche = 1; p.yeux = Serres; p.flamme = XCalque + 465 - 4; p.graine = 14; break;
    // The dance.
    // Through the whole hop the wings carry no claws at the finger tips, which would only show
    // as specks round the membranes.
    case 27: p = Saut(0, 0.3); p.by += 4; p.hy += 6; p.ry = 27; p.griffes = false; break;
    // At the top of the hop the wings stand up from the shoulders, a little shorter so that
    // their tips stay inside the picture.
    case 28: p = Saut(18, 1); p.envergure = 0.85; p.griffes = false; p.bras = 1; p.queue = -12; break;
    case 29: p = Saut(9, 0.1); p.bras = 0.5; p.queue = 10; p.bouche = 0.9; p.griffes = false; break;
    case 30: p.yeux = Rieurs; p.bouche = 0.5; break;
    case 19: p.bouche = 0.45; p.yeux = Ouverts; break;
    // Off to sleep again.
    case 31: p.hy = 50; p.hx = 226; p.bouche = 1; p.yeux = Fermes; break;
    case 32: p.by = 112; p.hy = 72; p.hx = 228; p.yeux = MiClos; break;
    case 33: p = Couche(); p.hx = 222; p.hy = 94; p.yeux = MiClos; break;
    case 34: p = Couche(); p.hx = 218; p.hy = 112; p.yeux = MiClos; break;
    case 35: p = Couche(); break;
    case 36: p = Couche(); break;
    // The butterfly.
    case 37: p.yeux = EnHaut; break;
    case 38: p.yeux = Louche; p.sourire = false; break;
    case 39: p.hx = 226; p.hy = 48; p.yeux = Serres; p.bouche = 0.4; break;
    case 40: p.hx = 236; p.hy = 66; p.yeux = Fermes; p.bouche = 1; p.ailes = 0.9; break;
    case 41: p.yeux = Grands; p.ailes = 0.4; break;
    case 43: p.hy = 52; p.hx = 228; p.yeux = Rieurs; p.bouche = 0.9; p.ailes = 0.3; break;
    case 44: p.hy = 60; p.hx = 233; p.yeux = Rieurs; p.bouche = 0.7; p.ailes = 0.6; p.bras = 0.7; break;
    // After the fire, and the puff that did not catch.
    case 21: p = Debout(); p.ailes = 0.9; p.yeux = Fermes; p.rx = 45; break;
    case 22: p = Debout(); p.ailes = 0.2; p.hx = 236; p.hy = 86; p.by = 102; p.yeux = Fermes; p.bras = 0.3; break;
    case 20: p.yeux = Fermes; p.rougit = true; p.sourire = false; p.hy = 64; break;
    // Two poses that no sequence shows: flapping.
    case 17: p = Debout(); p.ailes = 1; p.queue = -8; break;
    case 18: p = Debout(); p.ailes = 0; p.queue = 8; break;
    // ... and waving.
    case 25: p.bras = 1; p.bouche = 0.4; break;
    case 26: p.bras = 0.6; p.yeux = Rieurs; break;
    }
    Dragon(t, p);

    const double nez = p.hx + 36, museau = p.hy;
    switch (id) {
    case 3: Z(t, 252, 96, 7); break;
    case 36: Z(t, 246, 100, 6); Z(t, 258, 84, 9); Z(t, 272, 64, 12); Fumee(t, 250, 118, 5, 36); break;
    case 35: Z(t, 250, 98, 6); break;
    case 8:
        for (int i = 0; i < 3; ++i)
            Courbe(t, nez + 22, museau - 12 + i * 9, nez + 12, museau - 6 + i * 7, nez + 2, museau - 2 + i * 3, 2, 1,
                   Palette::Blanc);
        break;
    case 9: Fumee(t, nez + 4, museau - 6, 6, 9); break;
    case 19: Fumee(t, nez + 12, museau + 8, 15, 19); break;
    case 20:
        t.Anneau(nez + 14, museau - 6, 8, 3, T(Palette::Gris, 11));
        t.Ellipse(p.hx - 18, p.hy - 12, 2.5, 3.5, T(Palette::Cyan, 13));
        break;
    case 21: Fumee(t, nez - 4, museau - 10, 5, 21); Fumee(t, nez + 6, museau - 20, 4, 22); break;
    case 37: Papillon(t, 262, 22, true); break;
    case 38: Papillon(t, nez - 2, museau - 8, false); break;
    case 39: Papillon(t, nez + 2, museau - 12, true); break;
    case 40: Fumee(t, nez + 6, museau + 12, 10, 40); Papillon(t, 268, 18, true); break;
    case 41: t.Disque(nez - 6, museau + 2, 5, T(Palette::Gris, 4)); Papillon(t, 205, 22, false); break;
    case 43: Papillon(t, 140, 30, true); break;
    case 44: Papillon(t, 112, 44, false); break;
    }
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    Toile t = fond;
    Dessiner(t, image.id);
    // Nothing of the drawing may fall outside the place where the picture is pasted.
    const int deborde = Debordement(t, fond, XCalque, 0, image.largeur, Hauteur, image.id);
    return EcrireImage(dossier, image.id, t.Decouper(XCalque, image.largeur), palette) && deborde == 0;
}

// ---- The sounds ----

double Env(double t, double attaque, double tenue, double chute)
{
    if (t < 0)
        return 0;
    if (t < attaque)
        return t / attaque;
    if (t < attaque + tenue)
        return 1;
    return std::exp(-(t - attaque - tenue) / chute);
}

// 1: a big sleepy yawn, a sliding "aaah" that sinks into a sigh.
Son SonBaillement()
{
    Son s(1, 22050, 8, 1.27);
    Hasard h(1);
    double phase = 0;
    PasseBas f1{0.18}, souffle{0.08};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double hauteur = 330 - 120 * t + 25 * std::sin(2 * Pi * 5 * t) * std::exp(-t * 2);
        phase += 2 * Pi * hauteur / s.frequence;
        // A few harmonics shaped like an open vowel.
        double v = 0;
        for (int k = 1; k <= 8; ++k)
            v += std::sin(k * phase) * std::exp(-std::pow((k * hauteur - 750) / 500, 2)) / std::sqrt(double(k));
        const double env = std::min(1.0, t / 0.15) * (t < 0.75 ? 1 : std::exp(-(t - 0.75) / 0.18));
        const double air = souffle(h.Entre(-1, 1)) * 2.5 * std::min(1.0, t / 0.6) * std::exp(-std::pow(t - 1.0, 2) / 0.03);
        s.Ajouter(i, 0.85 * (f1(v) * 1.6 * env + air));
    }
    return s;
}

// 2: the roar of the flame: a rush of wind that swells, crackles and moves to the right.
Son SonFlamme()
{
    Son s(2, 22050, 8, 2.77);
    Hasard h(2);
    PasseBas grave{0.05}, medium{0.25};
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double b = h.Entre(-1, 1);
        const double g = grave(b), m = medium(b);
        phase += 2 * Pi * (75 + 20 * std::sin(t * 3)) / s.frequence;
        const double env = std::min(1.0, t / 0.3) * (t < 2.1 ? 1 : std::max(0.0, 1 - (t - 2.1) / 0.67));
        // The rush lies mostly in the middle of the range, where it is heard best.
        const double v = env * (1.4 * g + 1.6 * (m - g) + 0.08 * std::sin(phase));
        const double pan = -0.3 + 0.8 * std::min(1.0, t / 1.5);
        s.Ajouter(i, 0.6 * v, pan);
        if (t > 0.2 && t < 2.5 && h.Uniforme() < 0.0015) {
            const double force = h.Entre(0.3, 0.7), p2 = h.Entre(-0.6, 1);
            Claquement(s, i, force, p2, 50, 8.0);
        }
    }
    return s;
}

// 3: the dragon's tune, a jolly plucked melody that fades away.
Son SonAir()
{
    Son s(1, 22050, 8, 9.50);
    // Notes as semitones above C4 and lengths in eighths; -1 is a rest.
    const int melodie[][2] = {{0, 1}, {4, 1}, {7, 1}, {12, 2}, {7, 1}, {9, 1}, {7, 1}, {4, 1}, {5, 1}, {7, 3},
                              {-1, 1}, {2, 1}, {5, 1}, {9, 1}, {14, 2}, {12, 1}, {11, 1}, {9, 1}, {7, 1}, {4, 1},
                              {7, 3}, {-1, 1}, {0, 1}, {4, 1}, {7, 1}, {12, 2}, {14, 1}, {16, 1}, {14, 1}, {12, 1},
                              {9, 1}, {11, 1}, {12, 4}, {7, 1}, {4, 1}, {0, 4}};
    const double croche = 0.22;
    double debut = 0.05;
    for (const auto& n : melodie) {
        const double duree = n[1] * croche;
        if (n[0] >= 0) {
            const double f = 261.63 * std::pow(2.0, n[0] / 12.0);
            const size_t i0 = size_t(debut * s.frequence), i1 = std::min(s.Longueur(), size_t((debut + duree + 0.4) * s.frequence));
            for (size_t i = i0; i < i1; ++i) {
                const double t = double(i - i0) / s.frequence;
                const double env = Env(t, 0.006, 0.02, duree * 0.6);
                const double v = std::sin(2 * Pi * f * t) + 0.45 * std::sin(4 * Pi * f * t) * std::exp(-t * 8) +
                                 0.2 * std::sin(6 * Pi * f * t) * std::exp(-t * 12);
                s.Ajouter(i, 0.33 * env * v);
            }
            // A soft bass note on the beat.
            const double fb = 65.41 * std::pow(2.0, (n[0] % 12) / 12.0);
            for (size_t i = i0; i < std::min(s.Longueur(), i0 + size_t(0.25 * s.frequence)); ++i) {
                const double t = double(i - i0) / s.frequence;
                s.Ajouter(i, 0.22 * Env(t, 0.01, 0.02, 0.1) * std::sin(2 * Pi * fb * t) * Fin(t, 0.25));
            }
        }
        debut += duree;
    }
    // Fade out the last second.
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        if (t > 8.5)
            s.echantillons[0][i] *= float(std::max(0.0, (9.5 - t)));
    }
    return s;
}

// 4: a deep breath in, rising and quickening.
Son SonInspiration()
{
    Son s(2, 22050, 8, 0.72);
    Hasard h(4);
    PasseBas f{0.02};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        f.k = 0.03 + 0.25 * t / 0.72;
        const double v = f(h.Entre(-1, 1));
        const double env = std::min(1.0, t / 0.5) * (t > 0.62 ? std::max(0.0, 1 - (t - 0.62) / 0.1) : 1);
        s.Ajouter(i, 2.2 * env * v * (1 + 0.3 * std::sin(2 * Pi * 6 * t)), 0.3 * std::sin(2 * Pi * 1.3 * t));
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteJour();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 50, fond, palette);
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {
            {1, SonBaillement}, {2, SonFlamme}, {3, SonAir}, {4, SonInspiration}};
        return EcrireSons(dossier, sons) && ok;
    });
}
