// Draws the pictures and synthesises the sounds of scene10 into the directory given.
//
// A pond on a summer day. In the middle, a frog on its lily pad (centred on x = 310) who
// sleeps, wakes, bobs, catches a fly with its tongue, stands up to cheer, leaps high over
// the pad, or looks in vain for the fly, sheds a tear and falls asleep again. Each picture
// is drawn on a whole frame over the background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

// Every picture is drawn on a frame of this size, so the rectangles in k_images must stay within
// it: Decouper copies pixels without clipping.
constexpr int Largeur = 495, Hauteur = 150;
constexpr int Rive = 62;             // where the far shore meets the water
// Oeil also compares an eye's x with this value to tell the left eye from the right, so the frog's
// drawing and its sad lids depend on the same middle.
constexpr double FX = 310;           // the frog's middle
constexpr double Pied = 131;         // the top of its pad, under its feet

// Teinte clamps the level to 0..15, so sums such as clair - 3 cannot slip into the neighbouring
// ramp.
int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The shared table with a summer sky and the pond's water in place of the ground.
Palette PaletteScene()
{
    // The constructor fills the whole shared table first; the two gradients then replace the 64
    // sky entries and the 32 ground entries, and the colour ramps stay as they were.
    Palette p;
    p.Degrade(Palette::Ciel, 64, {84, 150, 230}, {214, 236, 250});
    p.Degrade(Palette::Sol, 32, {18, 64, 96}, {132, 200, 210});
    return p;
}

// Painted from back to front: a water-coloured shadow two pixels lower, the dark rim, then the
// lighter face shifted up and left so that more rim shows below. `clair` is the face's level; with
// 9, the rim takes 6 and the veins 7.
void Nenuphar(Toile& t, double cx, double cy, double rx, double ry, int clair)
{
    t.Ellipse(cx, cy + 2, rx, ry, Palette::Sol + 4);
    t.Ellipse(cx, cy, rx, ry, T(Palette::Vert, clair - 3));
    t.Ellipse(cx - rx * 0.08, cy - ry * 0.12, rx * 0.85, ry * 0.75, T(Palette::Vert, clair));
    // The notch, and veins.
    t.Polygone({cx, cy, cx + rx * 0.95, cy + ry * 0.1, cx + rx * 0.9, cy + ry * 0.55}, Palette::Sol + 12);
    for (int i = 0; i < 6; ++i) {
        // Six veins 54 degrees apart, from 27 to 297 degrees. The factors 0.75 and 0.7 end them
        // inside the face.
        const double a = Pi * 0.15 + i * Pi * 0.3;
        t.Trait(cx, cy, cx + rx * 0.75 * std::cos(a), cy + ry * 0.7 * std::sin(a), 1, T(Palette::Vert, clair - 2));
    }
}

void Fleur(Toile& t, double cx, double cy, double r)
{
    // The petals sit on a flattened ring, 0.6 r wide but 0.35 r high, as seen from the side. The
    // upright petal and the yellow heart come afterwards because they must cover the ring.
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3 + 0.3;
        t.Ellipse(cx + r * 0.6 * std::cos(a), cy + r * 0.35 * std::sin(a) - r * 0.2, r * 0.45, r * 0.3, T(Palette::Rose, 12));
    }
    t.Ellipse(cx, cy - r * 0.45, r * 0.35, r * 0.45, T(Palette::Rose, 14));
    t.Disque(cx, cy - r * 0.15, r * 0.22, T(Palette::Jaune, 14));
}

// The stem leans two pixels to the right on its way up, and the head follows it: centred 7 below
// `haut` with a half-height of 7, it ends level with the stem's tip.
void Roseau(Toile& t, double x, double bas, double haut, bool massette)
{
    t.Trait(x, bas, x + 2, haut, 1.6, T(Palette::Vert, 6));
    if (massette)
        t.Ellipse(x + 2, haut + 7, 2.6, 7, T(Palette::Brun, 5));
}

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    // The integer division gives sky entry 0 on the top row and 61 * 63 / 62 = 61 on the last row
    // above the shore, so the index stays within the 64 entries.
    for (int y = 0; y < Rive; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(Palette::Ciel + y * 63 / Rive);
    // Sun and clouds.
    t.Disque(60, 22, 14, T(Palette::Jaune, 14));
    t.Disque(60, 22, 11, T(Palette::Jaune, 15));
    // Centre x, centre y and a scale that multiplies the radii and offsets of the three puffs
    // alike.
    const double nuages[][3] = {{150, 20, 1.0}, {420, 15, 0.8}, {250, 8, 0.6}};
    for (const auto& c : nuages) {
        t.Ellipse(c[0], c[1], 22 * c[2], 7 * c[2], Palette::Blanc);
        t.Ellipse(c[0] - 9 * c[2], c[1] - 4 * c[2], 10 * c[2], 7 * c[2], Palette::Blanc);
        t.Ellipse(c[0] + 7 * c[2], c[1] - 6 * c[2], 11 * c[2], 8 * c[2], Palette::Blanc);
    }
    // The far shore: rounded bushes.
    for (int x = 0; x < Largeur; ++x) {
        // The two waves keep the height between 1 and 19 pixels, so the bushes always touch the
        // water and never rise above row 43.
        const double h = 10 + 5 * std::sin(x * 0.045) + 4 * std::sin(x * 0.13 + 2);
        for (int y = int(Rive - h); y < Rive; ++y)
            t.Point(x, y, T(Palette::Vert, 5 + int(3 * std::sin(x * 0.2 + y * 0.3) + 3) / 2));
    }
    // Water, darker towards the front, with ripples.
    Hasard h(1010);
    for (int y = Rive; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            // The level runs from about 22 at the shore to 8 on the last row, give or take 1.5 for
            // the waves. These numbers stay inside the 32 entries; the clamp keeps the index there
            // if they are changed.
            const double v = 22 - (y - Rive) * 0.16 + 1.5 * std::sin(x * 0.09 + y * 0.7);
            t.at(x, y) = uint8_t(Palette::Sol + std::clamp(int(v), 0, 31));
        }
    for (int i = 0; i < 40; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Rive + 4, Hauteur - 2);
        t.Trait(x, y, x + h.Entre(6, 16), y, 1, Palette::Sol + 27);
    }
    // Lily pads, a flower, reeds.
    Nenuphar(t, 120, 128, 30, 8, 9);
    Nenuphar(t, 190, 96, 18, 5, 10);
    Nenuphar(t, 430, 112, 24, 6, 9);
    Fleur(t, 124, 124, 9);
    // The remainders only vary the reeds: the tips come out at 62, 68, 74 and 68, and the reeds at
    // 14 and 30 carry a head.
    for (double x : {14.0, 22.0, 30.0, 40.0})
        Roseau(t, x, 150, 74 - (int(x) % 3) * 6, int(x) % 20 == 14 || x == 30.0);
    // The tips come out at 76, 70 and 70, with a head on the first and the last.
    for (double x : {462.0, 472.0, 484.0})
        Roseau(t, x, 150, 70 + (int(x) % 4) * 3, x != 472.0);
    // The frog's own pad.
    Nenuphar(t, FX, Pied + 4, 52, 11, 10);
    return t;
}

// ---- The frog ----

struct Point2 {
    double x, y;
};

enum Yeux { Ouverts, Mi, Fermes, Tristes };
enum Bouche { Sourire, Ouverte, Triste, Contente };

// The defaults describe the frog sitting awake and smiling, so Scene sets only what differs from
// that.
struct PoseAssise {
    double accroupi = 0;       // 0 sitting up .. 1 crouched
    double tete = 0;           // head turned, in pixels
    double regardX = 0, regardY = 0;
    Yeux yeux = Ouverts;
    Bouche bouche = Sourire;
    bool couchee = false;      // lying on the pad, chin on its hands
    bool langue = false;
    // In frame coordinates, unlike `tete`, which is an offset from the frog's middle.
    Point2 bout{0, 0};         // where the tongue reaches
    // Tested by ranges, so a value between two stages counts as the lower one.
    double larme = 0;          // 0 none, 1 on the cheek, 2 falling, 3 a splash on the pad
};

// The gaze (gx, gy) shifts the pupil inside the white. A half-closed eye follows gx alone, and a
// closed one ignores both.
void Oeil(Toile& t, double x, double y, double r, Yeux yeux, double gx, double gy)
{
    t.EllipseOmbree(x, y, r, r, Palette::Vert, 13);
    switch (yeux) {
    case Ouverts:
    case Tristes:
        t.Disque(x, y + 0.5, r * 0.72, Palette::Blanc);
        t.Disque(x + gx, y + 1 + gy, r * 0.38, Palette::Noir);
        t.Point(int(x + gx - 1), int(y + gy), Palette::Blanc);
        // The sad lid slopes down towards the outer side of the face, mirrored by comparing x with
        // FX. The eyes sit 11 pixels off the head's middle, so the comparison holds while the head
        // is turned by less than that.
        if (yeux == Tristes)
            t.Trait(x - r * 0.9, y - r * 0.2 + (x < FX ? 1.5 : -1.5), x + r * 0.9, y - r * 0.2 + (x < FX ? -1.5 : 1.5),
                    2, T(Palette::Vert, 6));
        break;
    case Mi:
        t.Disque(x, y + 1, r * 0.7, Palette::Blanc);
        t.Disque(x + gx, y + 2, r * 0.36, Palette::Noir);
        // The lid is painted over the upper half of a finished eye, then its dark edge over the
        // cut; drawn earlier, both would vanish under the white and the pupil.
        t.Rectangle(x - r, y - r, x + r, y + 0.5, T(Palette::Vert, 10));
        t.Trait(x - r * 0.8, y + 0.5, x + r * 0.8, y + 0.5, 1.2, T(Palette::Vert, 4));
        break;
    case Fermes:
        // Nine pixels whose two outer ones on each side are one row higher, so the closed lid sags
        // in the middle.
        for (int i = -4; i <= 4; ++i)
            t.Point(int(x + i), int(y + 1 + (std::abs(i) > 2 ? -1 : 0)), T(Palette::Vert, 3));
        break;
    }
}

// (hx, hy) is the middle of the face. The eyes reach 18 pixels above it, which matters when a pose
// is raised towards the top of its cut.
void Tete(Toile& t, double hx, double hy, const PoseAssise& p)
{
    t.EllipseOmbree(hx, hy, 22, 13.5, Palette::Vert, 13);
    Oeil(t, hx - 11, hy - 11, 7, p.yeux, p.regardX, p.regardY);
    Oeil(t, hx + 11, hy - 11, 7, p.yeux, p.regardX, p.regardY);
    t.Disque(hx - 3, hy - 2, 0.9, T(Palette::Vert, 4));
    t.Disque(hx + 3, hy - 2, 0.9, T(Palette::Vert, 4));
    t.Ellipse(hx - 14, hy + 3, 3.5, 2.2, T(Palette::Rose, 11));
    t.Ellipse(hx + 14, hy + 3, 3.5, 2.2, T(Palette::Rose, 11));
    switch (p.bouche) {
    case Sourire:
    case Contente:
        // A parabola with one point per column, so the line has no gaps: the middle lies at hy + 6
        // and the corners at hy + 3, which turns them up.
        for (int i = -15; i <= 15; ++i) {
            const double u = i / 15.0;
            t.Point(int(hx + i), int(hy + 3 + 3 * (1 - u * u)), T(Palette::Vert, 3));
        }
        if (p.bouche == Contente)
            t.Ellipse(hx, hy + 6, 5, 2, T(Palette::Rouge, 8));
        break;
    case Ouverte:
        // Set two pixels to the right, the side on which GrenouilleAssise lets the tongue out.
        t.Ellipse(hx + 2, hy + 5, 11, 5, T(Palette::Rouge, 4));
        t.Ellipse(hx + 2, hy + 7, 6, 2.2, T(Palette::Rose, 10));
        break;
    case Triste:
        // The same curve turned over: the middle at hy + 4 and the corners at hy + 7.
        for (int i = -12; i <= 12; ++i) {
            const double u = i / 12.0;
            t.Point(int(hx + i), int(hy + 7 - 3 * (1 - u * u)), T(Palette::Vert, 3));
        }
        break;
    }
}

// Paints from back to front: pad shadow, legs, body, arms, head, and last the tongue and the tear,
// which must lie over the face.
void GrenouilleAssise(Toile& t, const PoseAssise& p)
{
    const double c = p.accroupi, x = FX;
    t.Ellipse(x, Pied + 2, 34, 4, T(Palette::Vert, 5));
    // The lying pose has fixed heights and ignores `accroupi` for the body and the head.
    if (p.couchee) {
        // Lying flat, legs out behind, chin on the hands.
        t.Ellipse(x - 21, 126, 12, 6, T(Palette::Vert, 9));
        t.Ellipse(x + 21, 126, 12, 6, T(Palette::Vert, 9));
        t.EllipseOmbree(x, 122, 26, 11, Palette::Vert, 12);
        t.Ellipse(x - 9, Pied - 1, 7, 3, T(Palette::Vert, 10));
        t.Ellipse(x + 9, Pied - 1, 7, 3, T(Palette::Vert, 10));
        Tete(t, x + p.tete, 114, p);
    } else {
        // Crouching lowers the body's middle from 112 to 117 while flattening it from 18 to 15, so
        // its underside only moves from 130 to 132 and stays on the pad. The head sinks by 9, from
        // 92 to 101.
        const double by = 112 + 5 * c, bry = 18 - 3 * c, brx = 24 + 2 * c;
        // Haunches and feet, body and belly, arms, head.
        for (double s : {-1.0, 1.0}) {
            t.EllipseOmbree(x + s * 21, 122 + 1.5 * c, 10, 7.5, Palette::Vert, 11);
            t.Ellipse(x + s * 26, Pied, 7, 3, T(Palette::Vert, 8));
        }
        t.EllipseOmbree(x, by, brx, bry, Palette::Vert, 12);
        t.Ellipse(x, by + 5, brx * 0.6, bry * 0.6, T(Palette::Jaune, 13));
        for (double s : {-1.0, 1.0}) {
            t.Trait(x + s * 11, by + 1, x + s * 13, Pied - 1, 4.5, T(Palette::Vert, 10));
            t.Ellipse(x + s * 13.5, Pied, 4.5, 2.2, T(Palette::Vert, 9));
        }
        Tete(t, x + p.tete, 92 + 9 * c, p);
    }
    if (p.langue) {
        // The root lies inside the open mouth and follows the turn and the crouch of the head. In
        // picture 14 the tongue runs from (320, 97) to (354, 70).
        const double mx = x + p.tete + 10, my = 97 + 9 * c;
        t.Trait(mx, my, p.bout.x, p.bout.y, 3, T(Palette::Rose, 10));
        t.Disque(p.bout.x, p.bout.y, 3, T(Palette::Rose, 11));
    }
    if (p.larme >= 1) {
        // The first two stages hang from the head's position; the splash takes its height from the
        // pad instead, with five drops alternately at 129 and 127.
        const double lx = x + p.tete + 12, ly = p.couchee ? 112 : 92 + 9 * c;
        if (p.larme < 2)
            t.Ellipse(lx + 2, ly + 2, 2, 3, T(Palette::Cyan, 14));
        else if (p.larme < 3)
            t.Ellipse(lx + 8, ly + 22, 2, 3, T(Palette::Cyan, 14));
        else
            for (int i = 0; i < 5; ++i)
                t.Disque(lx + 8 + (i - 2) * 3, Pied - 2 - (i % 2) * 2, 1.1, T(Palette::Cyan, 14));
    }
}

struct PoseDebout {
    double saut = 0;
    double bras = 0;      // 0 down .. 1 straight up
    bool etoiles = false;
};

// `saut` is subtracted from the height of each body part, but the shadow stays on the pad and
// shrinks with it: its half-width goes from 22 to 14.8 at a jump of 12.
void GrenouilleDebout(Toile& t, const PoseDebout& p)
{
    // Standing, it stands a little to the right of where it sits.
    const double x = FX + 6, s = p.saut;
    t.Ellipse(x, Pied + 2, 22 - s * 0.6, 3.5, T(Palette::Vert, 5));
    for (double c : {-1.0, 1.0}) {
        t.Trait(x + c * 7, 108 - s, x + c * 10, Pied - 2 - s, 6, T(Palette::Vert, 10));
        t.Ellipse(x + c * 12, Pied - s, 6.5, 2.6, T(Palette::Vert, 8));
    }
    t.EllipseOmbree(x, 97 - s, 15, 19, Palette::Vert, 12);
    t.Ellipse(x, 101 - s, 9, 13, T(Palette::Jaune, 13));
    const double hy = 70 - s;
    t.EllipseOmbree(x, hy, 17, 11.5, Palette::Vert, 13);
    Oeil(t, x - 9, hy - 9, 6.5, Ouverts, 0, -1);
    Oeil(t, x + 9, hy - 9, 6.5, Ouverts, 0, -1);
    t.Ellipse(x - 11, hy + 3, 3, 2, T(Palette::Rose, 11));
    t.Ellipse(x + 11, hy + 3, 3, 2, T(Palette::Rose, 11));
    for (int i = -11; i <= 11; ++i) {
        const double u = i / 11.0;
        t.Point(int(x + i), int(hy + 3 + 3 * (1 - u * u)), T(Palette::Vert, 3));
    }
    if (p.bras > 0.5)
        t.Ellipse(x, hy + 5.5, 4, 1.8, T(Palette::Rouge, 8));
    // Arms in front, from hanging down to raised high beside the head.
    const Point2 bas[2] = {{x - 17, 106}, {x + 17, 106}}, mi[2] = {{x - 19, 80}, {x + 30, 78}},
                 haut[2] = {{x - 22, 44}, {x + 28, 42}};
    // Hands go from `bas` through `mi` to `haut`, one half of `bras` for each stretch. With 0.9
    // the second stretch is 0.8 done: the left hand stands at x 294.6 and height 51.2, before the
    // jump is taken off.
    for (int c = 0; c < 2; ++c) {
        const double b = p.bras;
        const Point2 m = b < 0.5 ? Point2{bas[c].x + (mi[c].x - bas[c].x) * b * 2, bas[c].y + (mi[c].y - bas[c].y) * b * 2}
                                 : Point2{mi[c].x + (haut[c].x - mi[c].x) * (b - 0.5) * 2,
                                          mi[c].y + (haut[c].y - mi[c].y) * (b - 0.5) * 2};
        // `ey` already contains the jump and `m.y` does not, hence the single `- s` in the elbow's
        // height. The elbow is the midpoint of the arm pushed 5 pixels outwards.
        const double ex = x + (c ? 12 : -12), ey = 86 - s;
        const double cx = (ex + m.x) / 2 + (c ? 5 : -5), cy = (ey + m.y - s) / 2;
        t.Trait(ex, ey, cx, cy, 4.5, T(Palette::Vert, 10));
        t.Trait(cx, cy, m.x, m.y - s, 4, T(Palette::Vert, 10));
        t.Disque(m.x, m.y - s, 3, T(Palette::Vert, 9));
    }
    if (p.etoiles) {
        // Only this star moves with the jump, and by less than a third of it; the others stay put.
        // They must keep within the cut of pictures 16 to 20, columns 290 to 354.
        t.Etoile(346, 40 - s * 0.3, 5, 2, 5, 0, T(Palette::Jaune, 14));
        t.Etoile(300, 28, 3.5, 1.5, 5, 0.4, T(Palette::Jaune, 15));
        t.Etoile(348, 74, 3.5, 1.5, 5, 0.2, T(Palette::Rose, 13));
    }
}

// The frog in the air: legs stretched below (etire 1) or tucked and spread (0).
void GrenouilleEnVol(Toile& t, double x, double y, double etire, double bras, bool etoiles)
{
    // (x, y) is the middle of the body. Stretched, the feet hang 38 below it and 6 to each side;
    // tucked, 22 below and 24 to each side. In picture 50 they end near row 91, inside a cut that
    // is 95 high.
    for (double c : {-1.0, 1.0}) {
        const double gx = x + c * (10 + 8 * (1 - etire)), gy = y + 14;
        const double px = x + c * (6 + 18 * (1 - etire)), py = y + 22 + 16 * etire;
        t.Trait(x + c * 6, y + 8, gx, gy, 6, T(Palette::Vert, 10));
        t.Trait(gx, gy, px, py, 5, T(Palette::Vert, 10));
        t.Ellipse(px + c * 2, py + 2, 5.5, 3, T(Palette::Vert, 8));
    }
    t.EllipseOmbree(x, y, 15, 15 + 3 * etire, Palette::Vert, 12);
    t.Ellipse(x, y + 3, 9, 10, T(Palette::Jaune, 13));
    for (double c : {-1.0, 1.0}) {
        // The angle is counted from straight down: 40 degrees leaves the hand below the shoulder,
        // 150 degrees lifts it about 12 pixels above.
        const double a = (40 + 110 * bras) * Pi / 180;
        const double mx = x + c * (11 + 12 * std::sin(a)), my = y - 6 + 14 * std::cos(a);
        t.Trait(x + c * 11, y - 6, mx, my, 4, T(Palette::Vert, 10));
        t.Disque(mx, my, 2.8, T(Palette::Vert, 9));
    }
    const double hy = y - 20;
    t.EllipseOmbree(x, hy, 16, 10.5, Palette::Vert, 13);
    Oeil(t, x - 9, hy - 8, 6, Ouverts, 0, etire > 0.5 ? -1.5 : 1.5);
    Oeil(t, x + 9, hy - 8, 6, Ouverts, 0, etire > 0.5 ? -1.5 : 1.5);
    t.Ellipse(x, hy + 4, 6, 3, T(Palette::Rouge, 5));
    if (etoiles) {
        t.Etoile(x - 32, hy, 6, 2.4, 5, 0, T(Palette::Jaune, 15));
        t.Etoile(x + 34, hy + 8, 5, 2, 5, 0.3, T(Palette::Jaune, 14));
        t.Etoile(x + 24, hy - 10, 3, 1.2, 5, 0.1, Palette::Blanc);
    }
}

// `ailes` raises both wings by two pixels per unit, so alternating 0 and 1 makes them beat.
void Mouche(Toile& t, double x, double y, double ailes)
{
    t.Ellipse(x - 2, y - 3 - ailes * 2, 3.5, 2, T(Palette::Cyan, 15));
    t.Ellipse(x + 2, y - 3 - ailes * 2, 3.5, 2, T(Palette::Cyan, 14));
    t.Ellipse(x, y, 3.2, 2.4, T(Palette::Gris, 3));
    t.Disque(x + 3, y - 0.5, 1.6, T(Palette::Rouge, 9));
}

void Zzz(Toile& t, double x, double y, double taille)
{
    const double s = taille;
    t.Trait(x, y, x + s, y, 1.6, Palette::Blanc);
    t.Trait(x + s, y, x, y + s, 1.6, Palette::Blanc);
    t.Trait(x, y + s, x + s, y + s, 1.6, Palette::Blanc);
}

// ---- The pictures ----

Toile Scene(const Toile& fond, int id)
{
    // Works on a copy, so no picture leaves traces in the background used for the next one.
    Toile t = fond;
    PoseAssise a;
    switch (id) {
    // Cases that add something over the frog, or draw another pose, return by themselves. The
    // others only fill `a` and break to the common drawing at the end.
    case 98:
        a.yeux = Fermes;
        a.accroupi = 0.5;
        GrenouilleAssise(t, a);
        Zzz(t, 338, 66, 6);
        Zzz(t, 350, 50, 8);
        Zzz(t, 366, 30, 10);
        return t;
    case 8: a.yeux = Mi; a.accroupi = 0.3; break;
    case 7: break;
    // Three steps of the crouch: 1/3, 2/3 and 1, with the pupils sinking by 0.5, 1 and 1.5.
    case 4: case 5: case 6: a.accroupi = (id - 3) / 3.0; a.regardY = 0.5 * (id - 3); break;
    case 12: a.regardX = 2.5; a.regardY = -1; Mouche(t, 360, 66, 0); break;
    case 13: a.regardX = 2.5; a.bouche = Ouverte; a.langue = true; a.bout = {338, 78}; Mouche(t, 356, 70, 1); break;
    // The fly is painted before the frog, so the tongue's tip, two pixels from the fly's middle,
    // covers part of it. In 13 the tip is still 18 pixels short.
    case 14: a.regardX = 2.5; a.bouche = Ouverte; a.langue = true; a.bout = {354, 70}; Mouche(t, 356, 70, 0); break;
    case 15: a.yeux = Fermes; a.bouche = Contente; break;
    case 21: a.tete = -5; a.regardX = -2.5; a.bouche = Triste; a.yeux = Ouverts; break;
    case 22: a.tete = 5; a.regardX = 2.5; a.bouche = Triste; a.yeux = Ouverts; break;
    case 23: a.yeux = Tristes; a.bouche = Triste; a.regardY = 1.5; break;
    case 24: a.yeux = Tristes; a.bouche = Triste; a.regardY = 1.5; a.accroupi = 0.4; a.larme = 1; break;
    case 25: a.yeux = Tristes; a.bouche = Triste; a.regardY = 1.5; a.accroupi = 0.6; a.larme = 2; break;
    case 26: a.couchee = true; a.yeux = Mi; a.bouche = Triste; a.larme = 3; break;
    case 27:
        a.couchee = true;
        a.yeux = Fermes;
        GrenouilleAssise(t, a);
        Zzz(t, 330, 82, 5);
        Zzz(t, 336, 66, 7);
        return t;
    case 16: case 17: case 18: case 19: case 20: {
        PoseDebout d;
        // Both arrays are indexed by id - 16 and need one entry for each id of this case.
        const double bras[] = {0, 0.45, 0.9, 0.95, 1};
        const double saut[] = {0, 0, 0, 6, 12};
        d.bras = bras[id - 16];
        d.saut = saut[id - 16];
        d.etoiles = id >= 19;
        GrenouilleDebout(t, d);
        return t;
    }
    case 50: GrenouilleEnVol(t, 304, 48, 1, 0.2, false); return t;
    case 51: GrenouilleEnVol(t, 294, 40, 0.3, 0.9, true); return t;
    case 52: GrenouilleEnVol(t, 286, 38, 0, 1, true); return t;
    case 53: GrenouilleEnVol(t, 294, 42, 0.4, 0.7, false); return t;
    case 54: GrenouilleEnVol(t, 302, 48, 0.8, 0.4, false); return t;
    }
    // An id without a case also arrives here and gives the same frog as picture 7.
    GrenouilleAssise(t, a);
    return t;
}

// `id` names the file, and the rectangle is what is cut from the frame. Its corner must equal the
// position given with that id in the step tables, since the cut carries its piece of background
// along.
struct Image {
    int id, x, y, largeur, hauteur;
};

// Every picture, at the place where the tables paste it.
const Image k_images[] = {
    {98, 0, 0, 495, 150},   {4, 240, 15, 125, 125},  {5, 240, 15, 125, 125},  {6, 240, 15, 125, 125},
    {7, 240, 15, 125, 125}, {8, 240, 15, 125, 125},  {12, 270, 20, 105, 130}, {13, 270, 20, 105, 130},
    {14, 270, 20, 105, 130}, {15, 270, 20, 105, 130}, {16, 290, 20, 65, 130},  {17, 290, 20, 65, 130},
    {18, 290, 20, 65, 130}, {19, 290, 20, 65, 130},  {20, 290, 20, 65, 130},  {21, 270, 20, 75, 120},
    {23, 270, 20, 75, 120}, {22, 265, 20, 80, 120},  {24, 265, 20, 80, 120},  {25, 265, 20, 80, 120},
    {26, 265, 20, 80, 120}, {27, 265, 20, 80, 120},  {50, 220, 0, 140, 95},   {51, 220, 0, 140, 95},
    {52, 220, 0, 140, 95},  {53, 220, 0, 140, 95},   {54, 220, 0, 140, 95},
};

// ---- The sounds ----

// 1: the leap: a springy "boing" that rises and falls.
Son SonSaut()
{
    Son s(1, 22050, 8, 0.53);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // The pitch climbs from 220 Hz to 740 Hz at 0.225 s and is back at 220 Hz from 0.45 s on,
        // with a wobble of 30 Hz, 18 times a second. The phase is summed sample by sample, because
        // a changing pitch multiplied by t would bend the wave wrongly.
        const double f = 220 + 520 * std::sin(Pi * std::min(1.0, t / 0.45)) + 30 * std::sin(2 * Pi * 18 * t);
        phase += 2 * Pi * f / s.frequence;
        // A soft onset, the loudest at the top of the leap, then a decay into the landing.
        const double attaque = std::pow(std::min(1.0, t / 0.04), 2);
        // The last factor brings the sound to zero over its final 80 ms, so that it ends without a
        // click; its 0.53 must equal the length given to `s`.
        const double env = attaque * (0.45 + 0.55 * std::sin(Pi * std::min(1.0, t / 0.45))) * std::exp(-1.5 * t) *
                           std::min(1.0, (0.53 - t) / 0.08);
        s.Ajouter(i, 0.8 * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)) / 1.3);
    }
    return s;
}

// 2: the tongue's slurp, a gulp, then two happy croaks.
Son SonMiam()
{
    Son s(1, 22050, 8, 1.10);
    Hasard h(20);
    double filtre = 0, phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        if (t < 0.18) {
            // Noise through a one-pole low-pass that opens from 0.1 to 0.9, so the slurp
            // brightens. The half sine makes it start and end at zero.
            const double coef = 0.1 + 0.8 * t / 0.18;
            filtre += coef * (h.Entre(-1, 1) - filtre);
            v += 1.6 * filtre * std::sin(Pi * t / 0.18);
        }
        if (t > 0.2 && t < 0.34) {
            const double u = t - 0.2;
            // The pitch heard is the slope of the phase, 300 - 2400 u, so it falls from 300 Hz to
            // zero at u = 0.125, twice as fast as the bracket suggests.
            v += 0.8 * std::sin(2 * Pi * (300 - 1200 * u) * u) * std::exp(-u / 0.05) * Fin(u, 0.14);
        }
        // The first croak ends at 0.71 s, before the second begins, so one phase can serve both;
        // overlapping croaks would need one each.
        for (double t0 : {0.45, 0.78}) {
            const double u = t - t0;
            if (u < 0 || u > 0.26)
                continue;
            phase += 2 * Pi * (180 + 60 * u) / s.frequence;
            // Opens and shuts the tone 32 times a second, which gives the rattle of a croak.
            const double pulse = 0.5 + 0.5 * std::sin(2 * Pi * 32 * u);
            const double env = std::sin(Pi * u / 0.26);
            v += 0.8 * env * pulse * (std::sin(phase) + 0.5 * std::sin(3 * phase) + 0.25 * std::sin(5 * phase)) / 1.4;
        }
        s.Ajouter(i, v);
    }
    return s;
}

// 3: the tear falls: a small water drop's "plip".
Son SonGoutte()
{
    Son s(1, 22050, 8, 0.40);
    // The second drop starts 0.17 s after the first, which is still running, so each keeps its own
    // phase.
    double phases[2] = {0, 0};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        for (int k = 0; k < 2; ++k) {
            const double u = t - k * 0.17;
            if (u < 0)
                continue;
            // The pitch shoots up from 500 Hz towards 1900 Hz and is near 1385 Hz after 25 ms. The
            // 2 ms onset below avoids a click at the start of each drop.
            const double f = 500 + 1400 * (1 - std::exp(-u / 0.025));
            phases[k] += 2 * Pi * f / s.frequence;
            v += (k == 0 ? 0.9 : 0.35) * std::min(1.0, u / 0.002) * std::exp(-u / 0.05) * std::sin(phases[k]);
        }
        s.Ajouter(i, v);
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteScene();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 99, fond, palette);
        // The write stands before `&& ok`, so one failure is remembered without stopping the
        // pictures that follow. The sounds below are handled the same way.
        for (const Image& i : k_images)
            ok = EcrireImage(dossier, i.id, Scene(fond, i.id).Decouper(i.x, i.y, i.largeur, i.hauteur), palette) && ok;
        // The numbers become the file names and are those that the step tables pass to WAVE.
        const ListeSons sons = {{1, SonSaut}, {2, SonMiam}, {3, SonGoutte}};
        return EcrireSons(dossier, sons) && ok;
    });
}
