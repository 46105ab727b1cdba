// Draws the pictures and synthesises the sounds of scene09 into the directory given.
//
// A small theatre stage under a spotlight. Right: a young magician (centred on x = 300)
// beside his magic box (x 339 to 385), who lifts his hat, wakes the box with his wand and
// pulls a rabbit out of it, or taps it to send a dove out of a puff on the left. Left: the
// dove, and a magic ball that bounces in from a burst of stars. Each picture is drawn on a
// whole frame over the background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

// Size of the whole frame. The right curtain runs from x = 460 to Largeur, and the places in
// k_images are counted in this same frame.
constexpr int Largeur = 495, Hauteur = 150;
constexpr int Plancher = 118;        // where the floor meets the backdrop
// The magician's robe, head and default arms are placed from MX, but the box, the puffs and the
// cut-outs in k_images use fixed x values, so moving MX alone would pull them apart.
constexpr double MX = 300;           // the magician's middle
// These are the sides of the box itself; the lid overhangs by 2 on both sides, which gives the 339
// to 385 it takes up when it stands still.
constexpr double BoiteX0 = 341, BoiteX1 = 383, BoiteHaut = 106, BoiteBas = 128;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }
constexpr int Peau = 14;             // the fixed peach of the shared table

// The shared table with a velvet backdrop in place of the sky and wooden boards for the ground.
Palette PaletteScene()
{
    // The 64 and 32 shades asked for here match the clamps to 0..63 and 0..31 in Fond. A shorter
    // ramp would need a lower clamp, or the brightest pixels would take indices beyond it.
    Palette p;
    p.Degrade(Palette::Ciel, 64, {16, 8, 42}, {150, 100, 190});
    p.Degrade(Palette::Sol, 32, {58, 30, 16}, {222, 170, 104});
    return p;
}

// Fills the columns from x0 up to but not including x1. The folds are a sine with a period of
// about 11 pixels, giving shades 3 to 11, one step darker below y = 120. The phase starts at x0,
// so a curtain looks the same wherever it is moved.
void Rideau(Toile& t, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        const int n = int(std::lround(7 + 4 * std::sin((x - x0) * 0.55)));
        for (int y = 0; y < Hauteur; ++y)
            t.Point(x, y, T(Palette::Rouge, n - (y > 120 ? 1 : 0)));
    }
}

// Paints from back to front: backdrop, stars, moon, floor, skirting, curtains, valance. main calls
// it once and Scene copies the result for each picture, so the cut-outs join the background at
// their edges.
Toile Fond()
{
    Toile t(Largeur, Hauteur);
    // Backdrop: dark at the top, folds of velvet, a spotlight behind the magician.
    for (int y = 0; y < Plancher; ++y)
        for (int x = 0; x < Largeur; ++x) {
            // Scaling y by 1.25 makes the spotlight an ellipse 95 pixels wide and 76 high on
            // either side of (318, 72). It adds 28 shades in the middle and falls to 0 at the rim,
            // so no edge shows.
            const double d = std::hypot(x - 318.0, (y - 72.0) * 1.25);
            const double spot = d < 95 ? 28 * (1 - (d / 95) * (d / 95)) : 0;
            // At (318, 72) this is 6 + 11 for the height, 28 for the spot and about 1 for the
            // fold, so shade 46 of the 64.
            const double v = 6 + 18.0 * y / Plancher + spot + 2.5 * std::sin(x * 0.12);
            t.at(x, y) = uint8_t(Palette::Ciel + std::clamp(int(v), 0, 63));
        }
    // Painted stars and moons on the backdrop.
    Hasard h(909);
    // The ranges keep the stars clear of what is painted later: with a radius of at most 3.2 they
    // stay between the curtains (12 and 460), below the fringe and above the floor. The values
    // come from one generator in turn, so an extra draw in the loop moves the stars that follow.
    for (int i = 0; i < 34; ++i) {
        const double x = h.Entre(20, 455), y = h.Entre(16, 100);
        const double r = h.Entre(1.6, 3.2);
        t.Etoile(x, y, r, r * 0.45, 5, h.Entre(0, 1), T(Palette::Jaune, h.Uniforme() < 0.5 ? 12 : 9));
    }
    // A painted crescent moon.
    for (int y = 30; y < 51; ++y)
        for (int x = 170; x < 191; ++x)
            if (std::hypot(x + 0.5 - 180, y + 0.5 - 40) <= 9 && std::hypot(x + 0.5 - 184, y + 0.5 - 37) > 8)
                t.at(x, y) = uint8_t(T(Palette::Jaune, 12));
    // Floor boards, lit under the spotlight.
    for (int y = Plancher; y < Hauteur; ++y) {
        // Boards are 7 pixels high, counted from the edge of the floor; the last row, from y =
        // 146, is cut short by the frame.
        const int rang = (y - Plancher) / 7;
        for (int x = 0; x < Largeur; ++x) {
            // Dividing x by 2.2 flattens the pool of light: it reaches 88 pixels to the sides but
            // 40 up and down.
            const double d = std::hypot((x - 318.0) / 2.2, (y - 134.0));
            double v = 8 + (y - Plancher) * 0.25 + (d < 40 ? 9 * (1 - d / 40) : 0);
            // Darkens the top line of a board and its end joints. The joints are 83 pixels apart
            // and shift by 37 from row to row: row 0 has them at x = 0, 83, 166, row 1 at 46, 129,
            // so they don't line up.
            if ((y - Plancher) % 7 == 0 || (x + rang * 37) % 83 == 0)
                v -= 5;
            t.at(x, y) = uint8_t(Palette::Sol + std::clamp(int(v), 0, 31));
        }
    }
    t.Rectangle(0, Plancher - 2, Largeur, Plancher, Palette::Sol + 2);
    // Curtains at both sides and a valance with a golden fringe.
    Rideau(t, 0, 12);
    // The curtains come after the backdrop and the floor so that they cover both, and before the
    // valance, which hangs in front of them.
    Rideau(t, 460, Largeur);
    for (int x = 0; x < Largeur; ++x) {
        // Scallops 30 pixels wide: the lower edge is at y = 8 for x = 0 and at 11 for x = 15. The
        // gold line follows that edge, with a tassel one pixel lower in every third column.
        const double bas = 8 + 3 * std::abs(std::sin(x * Pi / 30));
        for (int y = 0; y < int(bas); ++y)
            t.Point(x, y, T(Palette::Rouge, 6 + (y % 3 == 0 ? 2 : 0)));
        t.Point(x, int(bas), T(Palette::Jaune, 11));
        if (x % 3 == 0)
            t.Point(x, int(bas) + 1, T(Palette::Jaune, 9));
    }
    return t;
}

// ---- The magician ----

struct Point2 {
    double x, y;
};

enum Bouche { Sourire, GrandSourire, Oh };

// The defaults are the resting pose of picture 1. Scene starts from them and sets just the fields
// that differ, so a changed default shows up in other pictures too.
struct PoseMagicien {
    // Elbows and hands are points in the frame, not offsets from the shoulder or head; a bow or a
    // lifted hat doesn't carry them along.
    Point2 coudeG{MX - 21, 83}, mainG{MX - 19, 93};
    Point2 coudeD{MX + 21, 82}, mainD{MX + 25, 90};
    int baguette = 2;              // the hand that holds the wand: 1 left, 2 right, 0 none
    double angleBaguette = 40;     // degrees from straight up, clockwise
    double longueurBaguette = 26;
    double etincelle = 0;          // radius of the star at the wand's tip
    // chapeauLeve and chapeauDX move the whole hat, upwards and sideways; chapeauPenche moves its
    // tip and, in part, its stars, while the brim stays level.
    double chapeauLeve = 0, chapeauDX = 0, chapeauPenche = 0;
    double salut = 0;              // how far the head bows, in pixels
    Bouche bouche = Sourire;
    bool yeuxRieurs = false;
    // Shifts both eyes sideways, negative to the left, in either eye style.
    double regardX = 0;
};

// The forearm goes over the upper arm and is a shade lighter, which keeps the elbow readable; the
// hand covers the end of the sleeve.
void Bras(Toile& t, Point2 epaule, Point2 coude, Point2 main)
{
    t.Trait(epaule.x, epaule.y, coude.x, coude.y, 7, T(Palette::Bleu, 8));
    t.Trait(coude.x, coude.y, main.x, main.y, 6, T(Palette::Bleu, 9));
    t.Disque(main.x, main.y, 3.6, Peau);
}

// cx and by give the middle of the brim. The brim ellipses come last because they hide the
// straight base of the cone.
void Chapeau(Toile& t, double cx, double by, double penche)
{
    const double tipX = cx + 7 + penche, tipY = by - 34;
    t.Polygone({cx - 13, by, cx + 13, by, tipX + 2, tipY + 6, tipX, tipY, tipX - 3, tipY + 7}, T(Palette::Bleu, 6));
    t.Polygone({cx - 13, by, cx - 2, by, tipX - 3, tipY + 7}, T(Palette::Bleu, 5));
    t.Rectangle(cx - 13, by - 5, cx + 13, by - 1, T(Palette::Jaune, 11));
    // The stars follow the lean by 0.3 and 0.6 of it, the higher one more. With penche = -6 the
    // tip moves 6 to the left and the stars 1.8 and 3.6.
    t.Etoile(cx + 1 + penche * 0.3, by - 15, 4, 1.7, 5, 0, T(Palette::Jaune, 14));
    t.Etoile(cx + 5 + penche * 0.6, by - 26, 2.4, 1.1, 5, 0.3, T(Palette::Jaune, 13));
    t.Ellipse(cx, by, 19, 4.2, T(Palette::Bleu, 4));
    t.Ellipse(cx, by - 0.8, 17, 2.6, T(Palette::Bleu, 7));
}

// Paints from back to front, so the order of the calls is what puts the robe over the cape, the
// hat over the head and the arms over the hat. Scene calls it after the box, which lets the hand
// and wand pass in front of it.
void Magicien(Toile& t, const PoseMagicien& p)
{
    const double x = MX;
    // Cape behind, then shoes, trousers and the starry robe.
    t.Polygone({x - 16, 66, x + 16, 66, x + 30, 121, x - 30, 121}, T(Palette::Rouge, 6));
    t.Ellipse(x - 9, 136, 7.5, 3.2, T(Palette::Brun, 2));
    t.Ellipse(x + 9, 136, 7.5, 3.2, T(Palette::Brun, 2));
    t.Rectangle(x - 11, 112, x - 2, 135, T(Palette::Gris, 4));
    t.Rectangle(x + 2, 112, x + 11, 135, T(Palette::Gris, 4));
    t.Polygone({x - 14, 67, x + 14, 67, x + 24, 118, x - 24, 118}, T(Palette::Bleu, 8));
    // A darker panel over the right side of the robe gives it its shade; the trim, belt and stars
    // have to come after it.
    t.Polygone({x + 4, 67, x + 14, 67, x + 24, 118, x + 9, 118}, T(Palette::Bleu, 6));
    t.Trait(x - 24, 117, x + 24, 117, 2.5, T(Palette::Jaune, 11));
    t.Rectangle(x - 17, 90, x + 17, 94, T(Palette::Jaune, 10));
    const double etoiles[][2] = {{-10, 78}, {6, 84}, {-4, 103}, {13, 106}, {-16, 111}};
    for (const auto& e : etoiles)
        t.Etoile(x + e[0], e[1], 3, 1.3, 5, 0, T(Palette::Jaune, 14));
    t.Ellipse(x, 67, 9, 3, Palette::Blanc);

    // Head.
    const double hx = x + p.salut * 0.35, hy = 55 + p.salut;
    t.Ellipse(hx - 11, hy + 1, 3.5, 6, T(Palette::Brun, 6));
    t.Ellipse(hx + 11, hy + 1, 3.5, 6, T(Palette::Brun, 6));
    t.Disque(hx, hy, 11.5, Peau);
    const double ox = hx + p.regardX;
    // Laughing eyes are small arches, five points wide with the two outer points one pixel lower.
    if (p.yeuxRieurs) {
        for (double c : {-4.5, 4.5})
            for (int i = -2; i <= 2; ++i)
                t.Point(int(ox + c + i), int(hy - 2 + (std::abs(i) == 2 ? 1 : 0)), Palette::Noir);
    } else {
        t.Disque(ox - 4.5, hy - 1.5, 1.6, Palette::Noir);
        t.Disque(ox + 4.5, hy - 1.5, 1.6, Palette::Noir);
    }
    t.Disque(hx - 7, hy + 3, 1.8, T(Palette::Rose, 11));
    t.Disque(hx + 7, hy + 3, 1.8, T(Palette::Rose, 11));
    switch (p.bouche) {
    case Sourire:
        for (int i = -3; i <= 3; ++i)
            t.Point(int(hx + i), int(hy + 5 + (std::abs(i) < 2 ? 1 : 0)), T(Palette::Rouge, 6));
        break;
    case GrandSourire:
        t.Ellipse(hx, hy + 5, 4.2, 2.8, T(Palette::Rouge, 5));
        // Skin painted over the upper half of the ellipse leaves the lower half as an open grin,
        // so this has to follow the ellipse.
        t.Rectangle(hx - 4.5, hy + 2, hx + 4.5, hy + 5, Peau);
        break;
    case Oh:
        t.Ellipse(hx, hy + 6, 2.2, 2.6, T(Palette::Rouge, 4));
        break;
    }
    // Hat, on the head or lifted by the left hand.
    Chapeau(t, hx + p.chapeauDX, hy - 10 - p.chapeauLeve, p.chapeauPenche);

    // Arms and wand.
    Bras(t, {x - 13, 72}, p.coudeG, p.mainG);
    Bras(t, {x + 13, 72}, p.coudeD, p.mainD);
    if (p.baguette) {
        // The wand starts from whichever hand holds it; with baguette at 0 the whole block is
        // skipped, the sparkle included.
        const Point2 m = p.baguette == 1 ? p.mainG : p.mainD;
        const double a = p.angleBaguette * Pi / 180;
        // y grows downwards, hence the minus before the cosine: 0 degrees points up, 90 to the
        // right, negative angles to the left. At rest the hand is at (325, 90), and 40 degrees
        // with length 26 puts the tip near (342, 70).
        const double bx = m.x + p.longueurBaguette * std::sin(a), by = m.y - p.longueurBaguette * std::cos(a);
        t.Trait(m.x - 3 * std::sin(a), m.y + 3 * std::cos(a), bx, by, 2.2, Palette::Noir);
        t.Trait(bx - 4 * std::sin(a), by + 4 * std::cos(a), bx, by, 2.2, Palette::Blanc);
        // The hand is painted again over the wand, which starts 3 pixels behind it, so that the
        // fingers seem to close round it.
        t.Disque(m.x, m.y, 3.6, Peau);
        if (p.etincelle > 0) {
            t.Etoile(bx, by, p.etincelle, p.etincelle * 0.4, 4, 0, T(Palette::Jaune, 15));
            t.Etoile(bx, by, p.etincelle * 0.5, p.etincelle * 0.2, 4, Pi / 4, Palette::Blanc);
        }
    }
}

// ---- The box, the rabbit and the puffs ----

struct EtatBoite {
    // Applies to the box and its lid; the shadow on the floor stays where it is while the box
    // shakes.
    double dx = 0;          // shaking
    double couvercle = 0;   // how far the lid rises
    bool ouverte = false;   // the lid thrown back
    bool lueur = false;
};

// The half of the box that lies behind the rabbit. It must come before BoiteAvant, whose front
// panel covers the lower half of the dark opening and leaves a rim to climb out of.
void BoiteArriere(Toile& t, const EtatBoite& b)
{
    if (!b.ouverte)
        return;
    // The lid thrown back behind the box, and the dark inside.
    t.Polygone({BoiteX0 - 2 + b.dx, BoiteHaut, BoiteX1 + 2 + b.dx, BoiteHaut, BoiteX1 + b.dx, BoiteHaut - 16,
                BoiteX0 + b.dx, BoiteHaut - 16},
               T(Palette::Rouge, 5));
    t.Trait(BoiteX0 + b.dx, BoiteHaut - 16, BoiteX1 + b.dx, BoiteHaut - 16, 2, T(Palette::Jaune, 11));
    t.Ellipse((BoiteX0 + BoiteX1) / 2 + b.dx, BoiteHaut, 20, 3.5, T(Palette::Bleu, 1));
}

void BoiteAvant(Toile& t, const EtatBoite& b)
{
    const double x0 = BoiteX0 + b.dx, x1 = BoiteX1 + b.dx;
    // The glow is a plain yellow block 3 pixels larger than the box and its raised lid. The box is
    // painted over it, and what sticks out forms the halo.
    if (b.lueur)
        t.Rectangle(x0 - 3, BoiteHaut - 9 - b.couvercle, x1 + 3, BoiteBas + 1, T(Palette::Jaune, 13));
    t.Ellipse((BoiteX0 + BoiteX1) / 2, BoiteBas + 1, 26, 2.5, Palette::Sol + 3);
    t.Rectangle(x0, BoiteHaut, x1, BoiteBas, T(Palette::Rouge, 9));
    t.Rectangle(x1 - 9, BoiteHaut, x1, BoiteBas, T(Palette::Rouge, 7));
    t.Rectangle(x0, BoiteHaut, x1, BoiteHaut + 2, T(Palette::Jaune, 11));
    t.Rectangle(x0, BoiteBas - 2, x1, BoiteBas, T(Palette::Jaune, 10));
    t.Etoile((x0 + x1) / 2 - 3, (BoiteHaut + BoiteBas) / 2 + 1, 7, 3, 5, 0, T(Palette::Jaune, 14));
    if (!b.ouverte) {
        // h is the underside of the lid. With couvercle = 3 the lid goes up from y = 103, and the
        // gap from there to the box at 106 is filled with the dark inside.
        const double h = BoiteHaut - b.couvercle;
        t.Rectangle(x0 - 2, h - 6, x1 + 2, h, T(Palette::Rouge, 6));
        t.Rectangle(x0 - 2, h - 6, x1 + 2, h - 4.5, T(Palette::Jaune, 12));
        if (b.couvercle > 0)
            t.Rectangle(x0 + 1, h, x1 - 1, BoiteHaut, T(Palette::Bleu, 1));
    }
}

// Nine shaded lobes in a ring and one in the middle. Lobe centres lie at 0.35 to 0.6 of r, so the
// puff reaches at most 1.1 r sideways and 0.84 r up or down. graine picks the shape, and clair is
// the brightness handed to the shading.
void Nuage(Toile& t, double cx, double cy, double r, int graine, int clair = 15)
{
    Hasard h(uint32_t(graine) * 31u + 7);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * Pi / 9 + h.Entre(0, 0.5);
        const double d = r * h.Entre(0.35, 0.6);
        t.EllipseOmbree(cx + d * std::cos(a), cy + d * std::sin(a) * 0.7, r * 0.5, r * 0.42, Palette::Gris, clair);
    }
    t.EllipseOmbree(cx, cy, r * 0.6, r * 0.5, Palette::Gris, clair);
}

void Paillettes(Toile& t, double cx, double cy, double r, int n, int graine)
{
    Hasard h(uint32_t(graine) * 97u + 3);
    for (int i = 0; i < n; ++i) {
        // The square root spreads the sparkles evenly over the disc; without it they would crowd
        // around the middle.
        const double a = h.Entre(0, 2 * Pi), d = r * std::sqrt(h.Uniforme());
        const double s = h.Entre(1.8, 3.6);
        // Cycles through the palette ramps numbered 1 to 7, so the colours depend on the order of
        // the Rampe enumeration.
        const int c = Palette::Teinte(Palette::Rampe(1 + i % 7), 13);
        t.Etoile(cx + d * std::cos(a), cy + d * std::sin(a), s, s * 0.4, 4, h.Entre(0, 1), c);
    }
}

// Scene fills this with brace lists such as {364, 66, 1.25, 25, true}, so the order of the fields
// matters: a new field belongs at the end.
struct PoseLapin {
    double x = 362, y = 100;   // middle of the body
    double etire = 1;          // > 1 stretched in a leap
    double oreilles = 0;       // degrees the ears lean back
    bool brasLeves = false;
    double salut = 0;
};

// etire stretches the body and moves head and feet apart, but the head keeps its size. For y = 66
// and etire = 1.25 the head is at 47.25 and the feet at 78.5.
void Lapin(Toile& t, const PoseLapin& p)
{
    const double x = p.x, y = p.y, e = p.etire;
    // In a bow the head sinks by salut and moves half as far to the left, towards the magician.
    // The ears hang on tx and ty and follow.
    const double tx = x - p.salut * 0.5, ty = y - 15 * e + p.salut;
    // Ears.
    for (double c : {-1.0, 1.0}) {
        // The ears stand 12 degrees to either side of oreilles: 25 gives 13 and 37, so both lean
        // to the right, as if trailing behind a leap.
        const double a = (c * 12 + p.oreilles) * Pi / 180;
        const double bx = tx + c * 4 + 15 * std::sin(a), by = ty - 6 - 15 * std::cos(a);
        t.Trait(tx + c * 4, ty - 5, bx, by, 6.5, T(Palette::Gris, 15));
        t.Trait(tx + c * 4, ty - 6, bx - std::sin(a), by + 2, 2.5, T(Palette::Rose, 12));
    }
    // Feet, body, tail, arms.
    t.Ellipse(x - 6, y + 10 * e, 5, 2.8, T(Palette::Gris, 13));
    t.Ellipse(x + 6, y + 10 * e, 5, 2.8, T(Palette::Gris, 13));
    t.Disque(x + 9, y + 4, 3.5, Palette::Blanc);
    t.EllipseOmbree(x, y, 9, 11 * e, Palette::Gris, 15);
    t.Ellipse(x, y + 2, 5, 6 * e, Palette::Blanc);
    for (double c : {-1.0, 1.0}) {
        // Raised arms end 14 above the middle, scaled with the stretch, just below the height of
        // the head's centre; lowered ones end beside the belly.
        const double mx = x + c * (p.brasLeves ? 12 : 9), my = p.brasLeves ? y - 14 * e : y + 2;
        t.Trait(x + c * 6, y - 5 * e, mx, my, 4, T(Palette::Gris, 14));
    }
    // Head.
    t.EllipseOmbree(tx, ty, 8.5, 7.5, Palette::Gris, 15);
    t.Disque(tx - 3, ty - 1, 1.3, Palette::Noir);
    t.Disque(tx + 3, ty - 1, 1.3, Palette::Noir);
    t.Disque(tx, ty + 2.2, 1.3, T(Palette::Rose, 10));
    t.Point(int(tx - 1), int(ty + 4), T(Palette::Gris, 6));
    t.Point(int(tx + 1), int(ty + 4), T(Palette::Gris, 6));
}

// ---- The dove and the ball on the left ----

struct PoseColombe {
    double x = 64, y = 50;
    double aile = 0;       // -1 wings down .. 1 wings up
    double envergure = 1;  // > 1: wings spread wide, gliding
    double nuage = 0;      // the puff it comes out of
    bool visible = true;
    int cadeau = 0;        // 1 a flower in its beak, 2 and a heart beside it
};

// The puff goes first so that the bird comes out in front of it. With visible false nothing but
// the puff is drawn, as in picture 16.
void Colombe(Toile& t, const PoseColombe& p)
{
    if (p.nuage > 0) {
        // nuage sets the size and also the seed, so the puff changes shape as it shrinks: 1 gives
        // radius 30 and seed 26, 0.45 gives 13.5 and seed 20.
        Nuage(t, p.x, p.y + 4, 30 * p.nuage, 16 + int(p.nuage * 10));
        Paillettes(t, p.x, p.y, 38 * p.nuage, 9, 3 + int(p.nuage * 10));
    }
    if (!p.visible)
        return;
    const double x = p.x, y = p.y;
    // Far wing, tail, body, near wing, head.
    const double levee = p.aile * 20, large = 20 * p.envergure;
    t.Polygone({x + 2, y - 3, x + 8 + large * 0.5, y - 3 - levee * 0.8, x + 14 + large * 0.6, y - 2 - levee * 0.9,
                x + 12, y + 3},
               T(Palette::Gris, 11));
    t.Polygone({x - 10, y + 1, x - 24, y - 3, x - 25, y + 4, x - 22, y + 8}, T(Palette::Gris, 12));
    t.EllipseOmbree(x, y + 1, 13, 7, Palette::Gris, 15);
    // levee is subtracted from y, so a positive aile lifts the wing tips by up to 20 pixels.
    // envergure stretches them sideways alone.
    t.Polygone({x - 4, y - 2, x - 4 - large * 0.6, y - 4 - levee, x - 14 - large * 0.7, y - 1 - levee * 0.9,
                x - 10 - large * 0.2, y + 3 - levee * 0.3, x + 4, y + 4},
               T(Palette::Gris, 14));
    t.Trait(x - 4 - large * 0.6, y - 4 - levee, x - 14 - large * 0.7, y - 1 - levee * 0.9, 1.5, T(Palette::Gris, 10));
    t.EllipseOmbree(x + 12, y - 6, 5.5, 5, Palette::Gris, 15);
    t.Disque(x + 13.5, y - 7, 1.1, Palette::Noir);
    t.Polygone({x + 16.5, y - 6.5, x + 22, y - 4.5, x + 16.5, y - 3.5}, T(Palette::Orange, 11));
    if (p.cadeau >= 1) {
        t.Trait(x + 20, y - 4.5, x + 26, y + 6, 1.2, T(Palette::Vert, 7));
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * Pi / 5;
            t.Disque(x + 26 + 3 * std::cos(a), y + 8 + 3 * std::sin(a), 2.2, T(Palette::Rose, 12));
        }
        t.Disque(x + 26, y + 8, 1.6, T(Palette::Jaune, 14));
    }
    if (p.cadeau >= 2) {
        const double cx = x - 8, cy = y - 30, r = 8;
        t.Disque(cx - r * 0.5, cy - r * 0.25, r * 0.55, T(Palette::Rouge, 11));
        t.Disque(cx + r * 0.5, cy - r * 0.25, r * 0.55, T(Palette::Rouge, 11));
        t.Polygone({cx - r * 1.02, cy - r * 0.05, cx + r * 1.02, cy - r * 0.05, cx, cy + r}, T(Palette::Rouge, 11));
        t.Ellipse(cx - r * 0.5, cy - r * 0.4, 1.8, 1.2, T(Palette::Rose, 15));
    }
}

// A beach ball: coloured segments that turn as it rolls, squashed on landing.
void Balle(Toile& t, double cx, double cy, double r, double ecrase, double tour)
{
    // Height of the floor under the ball. The shadow is widest when the ball touches it and
    // narrows with the distance: in picture 7 the ball is about 43 above, and the half-width goes
    // from 14.3 to about 10.8.
    const double sol = 141;
    const double haut = std::max(0.0, sol - (cy + r * ecrase));
    t.Ellipse(cx, sol, std::max(4.0, r * 1.1 - haut * 0.08), 2.5, Palette::Sol + 3);
    // Dividing one radius by ecrase and multiplying the other keeps the area: 0.7 turns a radius
    // of 13 into about 18.6 by 9.1. ecrase must therefore never be 0.
    const double rx = r / ecrase, ry = r * ecrase;
    const int couleurs[4] = {T(Palette::Rouge, 11), Palette::Blanc, T(Palette::Bleu, 10), T(Palette::Jaune, 13)};
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Measured from the pixel's centre and scaled by the radii, so the squashed ball is
            // tested as a unit circle and its segments are squashed with it.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1)
                continue;
            const double a = std::atan2(dy, dx) + tour;
            // Segments are 60 degrees wide and take the four colours in turn. Adding 4 Pi keeps
            // the index from going negative, as atan2 goes down to -Pi and the turns used here are
            // 0 or more.
            int c = couleurs[int(std::floor((a + 4 * Pi) / (Pi / 3))) % 4];
            if (d2 < 0.06)
                c = Palette::Blanc;
            else if (dx * 0.5 + dy * 0.7 > 0.55)
                c = c == Palette::Blanc ? T(Palette::Gris, 10) : c - 3;
            t.Point(x, y, c);
        }
    t.Ellipse(cx - rx * 0.4, cy - ry * 0.45, rx * 0.22, ry * 0.14, Palette::Blanc);
}

// Three parallel speed lines, 6 pixels apart. Each covers 35% of the way and starts a quarter
// further on: 0 to 0.35, 0.25 to 0.6, 0.5 to 0.85.
void Trainee(Toile& t, double x0, double y0, double x1, double y1)
{
    for (int i = 0; i < 3; ++i) {
        const double u = i * 0.25;
        t.Trait(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u - 6 + i * 6, x0 + (x1 - x0) * (u + 0.35),
                y0 + (y1 - y0) * (u + 0.35) - 6 + i * 6, 1.4, T(Palette::Gris, 12));
    }
}

// ---- The pictures ----

// The whole frame as the picture of this id shows it.
Toile Scene(const Toile& fond, int id)
{
    // A copy, so that one picture leaves no trace in the next. The dove and ball pictures return
    // early; the remaining ids go on to the magician and his box.
    Toile t = fond;
    // Left-side pictures: the dove (rows 0 to 99) and the ball (full height).
    if (id == 16 || id == 17 || id == 18 || id == 20 || id == 21 || id == 22 || id == 23 || id == 24 || id == 25) {
        PoseColombe c;
        switch (id) {
        case 16: c.nuage = 0.7; c.visible = false; break;
        case 17: c.nuage = 1; c.x = 66; c.y = 54; c.aile = 0.6; c.envergure = 0.5; break;
        case 18: c.nuage = 0.45; c.x = 68; c.y = 46; c.aile = 1; break;
        case 20: c.x = 66; c.y = 44; c.aile = 0.3; break;
        case 21: c.nuage = 0.2; c.x = 64; c.y = 42; c.aile = -0.8; break;
        // The spread wings reach further left than in the other dove pictures: here to about x =
        // 19, in picture 22 to 18. That is why k_images cuts these two from x = 10 and the others
        // from 25.
        case 25: c.x = 60; c.y = 40; c.aile = 0.5; c.envergure = 1.9; break;
        case 22: c.x = 60; c.y = 44; c.aile = -0.2; c.envergure = 2.0; break;
        case 23: c.x = 64; c.y = 50; c.aile = 0.8; c.cadeau = 1; break;
        case 24: c.x = 64; c.y = 52; c.aile = -0.4; c.cadeau = 2; break;
        }
        Colombe(t, c);
        return t;
    }
    if (id >= 4 && id <= 9) {
        switch (id) {
        case 5:
            // The burst reaches past x = 134, so picture 5 is cut 140 wide while the other ball
            // pictures make do with 110. The small ball comes last, in front of the stars.
            Paillettes(t, 92, 62, 42, 22, 5);
            t.Etoile(92, 62, 26, 9, 8, 0.2, T(Palette::Jaune, 14));
            t.Etoile(92, 62, 15, 6, 8, 0.6, Palette::Blanc);
            Balle(t, 92, 62, 7, 1, 0);
            break;
        case 4:
            Trainee(t, 112, 22, 96, 40);
            Balle(t, 84, 52, 13, 1, 0.5);
            break;
        case 6:
            Balle(t, 68, 133, 13, 0.7, 1.1);
            t.Trait(50, 138, 44, 134, 1.5, T(Palette::Gris, 12));
            t.Trait(86, 138, 92, 134, 1.5, T(Palette::Gris, 12));
            break;
        case 7: Balle(t, 53, 84, 13, 1.05, 1.8); break;
        case 8: Balle(t, 40, 131, 13, 0.82, 2.4); break;
        case 9:
            Balle(t, 30, 128, 13, 1, 2.9);
            t.Etoile(48, 108, 5, 1.8, 4, 0, T(Palette::Jaune, 15));
            break;
        }
        return t;
    }

    PoseMagicien m;
    EtatBoite b;
    bool lapin = false;
    PoseLapin l;
    double nuage = 0;
    int paillettes = 0;
    Point2 pCentre{362, 80};
    switch (id) {
    case 1: case 99: break;
    case 2:
        m.coudeG = {MX - 27, 58};
        m.mainG = {MX - 19, 36};
        m.chapeauLeve = 11;
        m.chapeauDX = -2;
        m.chapeauPenche = -6;
        m.bouche = GrandSourire;
        break;
    case 3:
        m.coudeD = {MX + 25, 66};
        m.mainD = {MX + 25, 50};
        m.angleBaguette = 15;
        m.etincelle = 8;
        m.bouche = GrandSourire;
        m.yeuxRieurs = true;
        break;
    case 10: case 11: case 12:
        // The three rattling pictures: the box is at -2, 2 and 0, and the lid at 0, 3 and 6.
        b.dx = id == 10 ? -2 : id == 11 ? 2 : 0;
        b.couvercle = (id - 10) * 3;
        if (id == 12) {
            paillettes = 6;
            pCentre = {362, 84};
        }
        break;
    case 35: case 36: case 27:
        // The hand at (334, 81) and an angle of 105 degrees bring the tip to about (359, 88), just
        // above the lid. The three pictures build up: 35 has the spark alone, 36 adds the glow and
        // 5 sparkles, 27 has 10, a shifted box and a lifted lid.
        m.coudeD = {MX + 24, 76};
        m.mainD = {MX + 34, 81};
        m.angleBaguette = 105;
        m.etincelle = id == 35 ? 4 : 6;
        m.regardX = 2;
        if (id != 35) {
            b.lueur = true;
            paillettes = id == 36 ? 5 : 10;
            pCentre = {366, 92};
        }
        if (id == 27) {
            b.dx = 1.5;
            b.couvercle = 3;
        }
        break;
    case 28:
        m.coudeG = {MX - 26, 70}; m.mainG = {MX - 33, 60};
        m.coudeD = {MX + 25, 70}; m.mainD = {MX + 32, 60};
        m.angleBaguette = 60;
        m.bouche = Oh;
        // The box is still closed here. This large puff lies over the lid, and picture 29 shows
        // the box open behind a smaller one, so the lid is never seen swinging back.
        nuage = 24;
        break;
    case 29:
        m.coudeG = {MX - 26, 70}; m.mainG = {MX - 33, 60};
        m.coudeD = {MX + 25, 70}; m.mainD = {MX + 32, 60};
        m.angleBaguette = 60;
        m.bouche = Oh;
        m.regardX = 2;
        b.ouverte = true;
        lapin = true;
        // The middle of the body is below the rim at 106, so the front of the box hides most of
        // it.
        l.y = 112;
        nuage = 14;
        break;
    case 30: case 31: case 32: case 33: case 34:
        b.ouverte = true;
        lapin = true;
        m.bouche = GrandSourire;
        m.coudeG = {MX - 25, 60}; m.mainG = {MX - 29, 42};
        m.coudeD = {MX + 25, 60}; m.mainD = {MX + 29, 42};
        m.angleBaguette = 25;
        if (id == 31) {
            l = {364, 66, 1.25, 25, true};
            paillettes = 12;
            pCentre = {360, 60};
        } else if (id == 30) {
            l = {360, 50, 1.15, 15, true};
        } else if (id == 32) {
            l = {358, 42, 1.1, 10, true};
            m.etincelle = 6;
            paillettes = 8;
            pCentre = {352, 30};
        } else if (id == 33) {
            l = {362, 83, 1, 0, true};
            m.yeuxRieurs = true;
        } else {
            l = {362, 84, 1, -10, false, 6};
            // Goes back to the resting pose and drops the raised arms and the grin set above for
            // this group, so what the bow needs is set again below. The open box and the rabbit
            // are kept in other variables and stay.
            m = PoseMagicien{};
            m.salut = 5;
            m.coudeG = {MX - 22, 80}; m.mainG = {MX - 10, 88};
            m.coudeD = {MX + 26, 80}; m.mainD = {MX + 36, 76};
            m.baguette = 2;
            m.angleBaguette = 70;
            m.bouche = GrandSourire;
            m.yeuxRieurs = true;
        }
        break;
    case 13:
        // With the hand at (337, 84) and 122 degrees the tip comes down to about (359, 98), right
        // above the closed lid, whose top is at 100.
        m.coudeD = {MX + 26, 78};
        m.mainD = {MX + 37, 84};
        m.angleBaguette = 122;
        m.etincelle = 5;
        m.regardX = 2;
        b.dx = 1;
        break;
    case 14:
        // The right arm, wand and box repeat picture 13, because the step table pastes this narrow
        // cut-out on top of it. A change to one pose has to be made in the other, or the join will
        // show.
        m.coudeD = {MX + 26, 78};
        m.mainD = {MX + 37, 84};
        m.angleBaguette = 122;
        m.etincelle = 5;
        m.regardX = 2;
        b.dx = 1;
        m.coudeG = {MX - 25, 56};
        m.mainG = {MX - 27, 37};
        m.bouche = Oh;
        break;
    case 15:
        b.ouverte = true;
        m.coudeG = {MX - 25, 60}; m.mainG = {MX - 29, 42};
        m.coudeD = {MX + 25, 60}; m.mainD = {MX + 29, 42};
        m.angleBaguette = 25;
        m.bouche = GrandSourire;
        m.regardX = -2.5;
        paillettes = 7;
        pCentre = {362, 86};
        break;
    case 98:
        m.coudeG = {MX - 25, 73};
        m.mainG = {MX - 37, 71};
        m.coudeD = {MX + 20, 84};
        m.mainD = {MX + 14, 93};
        m.baguette = 1;
        m.angleBaguette = -65;
        // The wand is shorter than usual because the picture is cut at x = 240: from the hand at
        // 263 it ends near 243, while the default 26 would put the tip just outside.
        m.longueurBaguette = 22;
        m.etincelle = 4;
        m.regardX = -3;
        m.bouche = GrandSourire;
        break;
    }
    // Done before the magician is painted, so his hand stays in front of the sparkles.
    if (id == 14) {
        // The raised left hand calls up the magic.
        Paillettes(t, MX - 27, 30, 12, 6, 14);
    }
    // The magician's shadow on the boards, reaching into the columns left of the box's picture.
    t.Ellipse(MX - 8, 137, 50, 5, Palette::Sol + 3);
    BoiteArriere(t, b);
    // Picture 29 is the one case where the rabbit goes between the back and the front of the box;
    // afterwards he has jumped out and is painted in front of it.
    if (lapin && id == 29) {
        // Only the ears show above the rim at first.
        Lapin(t, l);
        BoiteAvant(t, b);
    } else {
        BoiteAvant(t, b);
        if (lapin)
            Lapin(t, l);
    }
    // From here on the order is magician, puff, sparkles, so the puff can hide the wand and the
    // box, and the sparkles are never covered.
    Magicien(t, m);
    if (nuage > 0)
        Nuage(t, 362, 100, nuage, id, id == 28 ? 15 : 13);
    if (paillettes > 0)
        Paillettes(t, pCentre.x, pCentre.y, 22, paillettes, id);
    return t;
}

// The place and size of a cut-out. x and y must equal the position given to Calque in
// scene09/Scene.cpp, since the cut-out carries its piece of background with it. Pictures 2 and 3
// stop at a height of 100: the legs come from picture 1 underneath.
struct Image {
    int id, x, y, largeur, hauteur;
};

// Every picture, at the place where the tables paste it (20 and 30 are spare frames).
const Image k_images[] = {
    {1, 240, 0, 160, 150},  {98, 240, 0, 160, 150}, {2, 240, 0, 140, 100},  {3, 240, 0, 140, 100},
    {5, 0, 0, 140, 150},    {4, 0, 0, 110, 150},    {6, 0, 0, 110, 150},    {7, 0, 0, 110, 150},
    {8, 0, 0, 110, 150},    {9, 0, 0, 110, 150},    {10, 330, 60, 65, 70},  {11, 330, 60, 65, 70},
    {12, 330, 60, 65, 70},  {13, 250, 0, 150, 150}, {14, 250, 10, 60, 90},  {15, 250, 0, 150, 150},
    {16, 25, 0, 90, 100},   {17, 25, 0, 90, 100},   {18, 25, 0, 90, 100},   {20, 25, 0, 90, 100},
    {21, 25, 0, 90, 100},   {23, 25, 0, 90, 100},   {24, 25, 0, 90, 100},   {22, 10, 0, 105, 100},
    {25, 10, 0, 105, 100},  {27, 290, 0, 100, 150}, {35, 290, 0, 100, 150}, {36, 290, 0, 100, 150},
    {28, 240, 0, 150, 150}, {29, 240, 0, 150, 150}, {30, 240, 0, 150, 150}, {31, 240, 0, 150, 150},
    {32, 240, 0, 150, 150}, {33, 240, 0, 150, 150}, {34, 240, 0, 150, 150},
};

// ---- The sounds ----

// 1: a magic shimmer that ends in a springy "boing".
Son SonBoing()
{
    // The same 0.50 is passed to Fin at the end of the loop; a new length has to be changed in
    // both places.
    Son s(1, 22050, 8, 0.50);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        // Five chimes, 35 ms apart, each 12% higher than the one before: from 1568 Hz to about
        // 2467 Hz, the last starting at 0.14 s.
        for (int k = 0; k < 5; ++k) {
            const double t0 = k * 0.035;
            const double f = 1568 * std::pow(1.12, k);
            v += 0.22 * Enveloppe(t - t0, 0.004, 0.14) * std::sin(2 * Pi * f * (t - t0));
        }
        if (t > 0.16) {
            const double u = t - 0.16;
            // The pitch changes all the time, so the phase is summed sample by sample; computing
            // it from the current pitch times the elapsed time would bend the tone. It falls from
            // 330 Hz by 160 Hz per second and wobbles by 40 Hz, 14 times a second, which makes the
            // spring.
            phase += 2 * Pi * (330 - 160 * u + 40 * std::sin(2 * Pi * 14 * u)) / s.frequence;
            v += 0.7 * std::min(1.0, u / 0.01) * std::exp(-u / 0.13) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        }
        s.Ajouter(i, v * 0.85 * Fin(t, 0.50));
    }
    return s;
}

// 2: the puff: a short hiss of filtered noise with a low thud.
Son SonPouf()
{
    Son s(1, 22050, 8, 0.20);
    Hasard h(2);
    double filtre = 0, phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // A simple low-pass: the value moves 35% of the way to each new noise sample, which takes
        // the sharpness off the hiss. filtre must keep its value between samples.
        filtre += 0.35 * (h.Entre(-1, 1) - filtre);
        phase += 2 * Pi * (180 - 300 * t) / s.frequence;
        // Rises within 6 ms and then dies away with a time constant of 55 ms; at 0.20 s under 3%
        // is left.
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.055);
        const double sourd = std::sin(phase) + 0.4 * std::sin(2 * phase);
        s.Ajouter(i, env * (1.8 * filtre + 0.3 * sourd) * Fin(t, 0.20));
    }
    return s;
}

// 3: a fanfare for the rabbit: a rising call on a bright brassy tone, then the chord.
Son SonFanfare()
{
    Son s(1, 22050, 8, 2.20);
    struct Note {
        double debut, duree, frequence;
    };
    // Start, length and pitch. Three G4, a held C5 and a short E5 lead to the C major chord, whose
    // three notes share the start 1.20. They end at 2.15, inside the 2.20 s of the sound.
    const Note notes[] = {{0.00, 0.16, 392.00}, {0.18, 0.16, 392.00}, {0.36, 0.16, 392.00}, {0.54, 0.42, 523.25},
                          {1.00, 0.18, 659.25}, {1.20, 0.95, 783.99}, {1.20, 0.95, 523.25}, {1.20, 0.95, 659.25}};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        for (const Note& n : notes) {
            const double u = t - n.debut;
            if (u < 0 || u > n.duree)
                continue;
            // 20 ms of attack and 50 ms of release take each note from and to zero, so it starts
            // and stops without a click. After 0.3 s a held note drops to 85%.
            const double env = std::min(1.0, u / 0.02) * std::min(1.0, (n.duree - u) / 0.05) * (u > 0.3 ? 0.85 : 1);
            // The vibrato comes in over the first 0.25 s, so the notes of 0.16 s hardly waver and
            // the held ones do.
            const double vib = 1 + 0.006 * std::sin(2 * Pi * 5.5 * u) * std::min(1.0, u / 0.25);
            double son = 0;
            for (int k = 1; k <= 6; ++k)
                son += std::sin(2 * Pi * n.frequence * k * vib * u) / (k * 0.9 + 0.3);
            // The six partials add up to at most about 2.28, so a note stays below 0.32 and the
            // chord of three below 0.96. A louder factor or a fourth note could pass 1.
            v += 0.14 * env * son;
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
        // The bare background, under the number the scene description gives as IdImageFond. In the
        // loop below the write stands before && ok, so a failure doesn't stop the remaining
        // pictures from being written, yet still counts in the result.
        bool ok = EcrireImage(dossier, 99, fond, palette);
        for (const Image& i : k_images)
            ok = EcrireImage(dossier, i.id, Scene(fond, i.id).Decouper(i.x, i.y, i.largeur, i.hauteur), palette) && ok;
        // The numbers are those the step tables name with WAVE: 2 and 3 for the rabbit, 1 for the
        // ball.
        const ListeSons sons = {{1, SonBoing}, {2, SonPouf}, {3, SonFanfare}};
        return EcrireSons(dossier, sons) && ok;
    });
}
