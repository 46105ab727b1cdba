// Draws the pictures and synthesises the sounds of scene01 into the directory given.
//
// Left: a space cadet (centred on x = 105) who jumps, points, waves and sits. Right: a
// rocket on its pad (centred on x = 365) that fires its engine and takes off before a
// firework, or opens its hatch to let a small green visitor out. Each picture is drawn on
// a whole frame over the background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <cmath>
#include <string>

using namespace medias;

namespace {

// Every strip cut from the frame has to end within Largeur: one at 290 that is 205 wide ends
// exactly at 495.
constexpr int Largeur = 495, Hauteur = 150;
constexpr int Horizon = 115;
// y grows downwards. The cadet's feet at 131 are on the ground below the horizon line at 115,
// while 110 is the top of the launch pad, where the rocket's base rests.
constexpr double CadetX = 105, CadetSol = 131;
constexpr double FuseeX = 365, FuseeBase = 110;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// Built once in main and copied for each picture, so that a cut-out pasted back over picture 120
// meets the same sky and ground at its edges.
Toile Fond()
{
    Toile t(Largeur, Hauteur);
    // The sky runs from Ciel at the top to Ciel + 63 at y = 114, the ground from Sol + 6 at y =
    // 115 to Sol + 31 at y = 149. The divisors are the last offsets of each zone, so both ends are
    // reached.
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Palette::Ciel + y * 63 / (Horizon - 1)
                                             : Palette::Sol + 6 + (y - Horizon) * 25 / (Hauteur - 1 - Horizon));
    // Seeded with a constant and not with the clock, so the stars do not depend on when the tool
    // runs.
    Hasard h(2024);
    for (int i = 0; i < 90; ++i) {
        // The upper bound of 103 keeps stars clear of the hills, which rise at most 5 + 4 + 3 = 12
        // pixels above the horizon.
        const int x = int(h.Entre(0, Largeur)), y = int(h.Entre(2, Horizon - 12));
        const int c = h.Uniforme() < 0.7 ? Palette::Blanc : T(Palette::Jaune, 14);
        t.Point(x, y, c);
        if (h.Uniforme() < 0.15) {
            t.Point(x - 1, y, T(Palette::Gris, 10));
            t.Point(x + 1, y, T(Palette::Gris, 10));
            t.Point(x, y - 1, T(Palette::Gris, 10));
            t.Point(x, y + 1, T(Palette::Gris, 10));
        }
    }
    // A ringed planet in the free strip between the two figures.
    t.Ellipse(262, 31, 22, 5, T(Palette::Jaune, 9));
    // The sphere goes over the whole ring, which hides its back part; the front part must then be
    // drawn again on top.
    t.EllipseOmbree(262, 30, 12, 12, Palette::Rose, 13);
    t.Rectangle(240, 31, 284, 34, 0);  // the front of the ring, redrawn below
    // Repaints the band pixel by pixel. Rows 31 to 33, blanked above, each get ring, planet or
    // sky, so no pixel keeps the 0. The sky formula has to match the gradient at the start of the
    // function, or a patch would show.
    for (int x = 240; x < 285; ++x)
        for (int y = 28; y < 36; ++y) {
            // The pixel centre is put into the equation of an ellipse of 22 by 5. d is a squared
            // distance, so the limit 0.45 starts the ring at about 0.67 of its radius.
            const double dx = (x + 0.5 - 262) / 22, dy = (y + 0.5 - 31) / 5;
            const double d = dx * dx + dy * dy;
            const bool devant = y >= 31;
            // Above row 31 the ring passes behind the planet, so it is painted only outside the
            // circle of radius 12.
            if (d <= 1.0 && d >= 0.45 && (devant || std::hypot(x + 0.5 - 262, y + 0.5 - 30) > 12))
                t.at(x, y) = uint8_t(T(Palette::Jaune, 10));
            else if (devant && y < 34 && std::hypot(x + 0.5 - 262, y + 0.5 - 30) <= 12)
                t.at(x, y) = uint8_t(T(Palette::Rose, 8));
            else if (devant && y < 34)
                t.at(x, y) = uint8_t(Palette::Ciel + y * 63 / (Horizon - 1));
        }
    // Low hills on the horizon, and craters.
    for (int x = 0; x < Largeur; ++x) {
        // The height varies between -2 and 12, and a negative one draws nothing. At x = 0 it is
        // about 7.9, which fills rows 107 to 114.
        const double h1 = 5 + 4 * std::sin(x * 0.021) + 3 * std::sin(x * 0.057 + 1.3);
        for (int y = int(Horizon - h1); y < Horizon; ++y)
            t.Point(x, y, Palette::Sol + 3);
    }
    const double crateres[][4] = {{28, 138, 15, 4}, {200, 142, 19, 5}, {468, 134, 13, 3}, {250, 123, 10, 2.5}, {150, 146, 10, 2.5}};
    for (const auto& c : crateres) {
        // The second ellipse is 2 narrower and moved 1 to the right, which leaves 3 pixels of dark
        // rim on the left and 1 on the right.
        t.Ellipse(c[0], c[1], c[2], c[3], Palette::Sol + 2);
        t.Ellipse(c[0] + 1, c[1] + 0.6, c[2] - 2, c[3] - 1.2, Palette::Sol + 12);
    }
    // The launch pad.
    t.Cylindre(326, FuseeBase, 404, FuseeBase + 5, Palette::Gris, 11);
    t.Rectangle(332, FuseeBase + 5, 336, Horizon + 6, T(Palette::Gris, 5));
    t.Rectangle(394, FuseeBase + 5, 398, Horizon + 6, T(Palette::Gris, 5));
    return t;
}

// Draws the tail before the balloon so that the ellipses cover its base. Each part is a grey shape
// with a smaller white one over it; the white tip is pulled 1 pixel towards the centre and 2 up,
// which leaves a grey edge round the point.
void Bulle(Toile& t, double x0, double y0, double x1, double y1, double queueX, double queueY)
{
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    t.Polygone({cx - 6, y1 - 4, cx + 6, y1 - 4, queueX, queueY}, T(Palette::Gris, 6));
    t.Polygone({cx - 4, y1 - 5, cx + 4, y1 - 5, queueX + (queueX < cx ? 1 : -1), queueY - 2}, Palette::Blanc);
    t.Ellipse(cx, cy, (x1 - x0) / 2, (y1 - y0) / 2, T(Palette::Gris, 6));
    t.Ellipse(cx, cy, (x1 - x0) / 2 - 2, (y1 - y0) / 2 - 2, Palette::Blanc);
}

// ---- The cadet ----

struct Bras {
    // coude is the forearm's own angle and not a bend added to epaule: {15, 8} hangs loosely,
    // {165, 178} points both halves upwards.
    double epaule, coude;  // degrees from straight down, outwards positive
};

enum Bouche { Sourire, GrandSourire, Appel };

struct PoseCadet {
    double saut = 0;         // pixels above the ground
    double accroupi = 0;     // 0 standing .. 1 crouched
    Bras gauche{15, 8}, droit{15, 8};
    // Moves the visor and the face together; the helmet stays where it is.
    double regardX = 0, regardY = 0;  // where the face looks, in pixels
    Bouche bouche = Sourire;
    // Sets the hip at a fixed height above the ground, so saut no longer lifts the body.
    bool assis = false;
    bool jambesRepliees = false;
    int bulle = 0;           // 1 or 2: a speech bubble with a heart
    bool drapeau = false;
    bool etincelles = false;
};

// cote is -1 or 1 and mirrors the arm, so that a positive angle moves away from the body on both
// sides. The upper arm is 11 long and the forearm 10: 90 degrees at the shoulder puts the elbow 11
// pixels out at shoulder height. Only mainX is tested, so a caller passes both pointers or
// neither.
void DessinerBras(Toile& t, double ex, double ey, double cote, const Bras& b, double* mainX = nullptr,
                  double* mainY = nullptr)
{
    const double a1 = b.epaule * Pi / 180, a2 = b.coude * Pi / 180;
    const double cx = ex + cote * 11 * std::sin(a1), cy = ey + 11 * std::cos(a1);
    const double mx = cx + cote * 10 * std::sin(a2), my = cy + 10 * std::cos(a2);
    t.Trait(ex, ey, cx, cy, 6, T(Palette::Gris, 13));
    t.Trait(cx, cy, mx, my, 5.5, T(Palette::Gris, 12));
    t.EllipseOmbree(mx, my, 3.6, 3.6, Palette::Orange, 14);
    if (mainX) {
        *mainX = mx;
        *mainY = my;
    }
}

// Stacks the figure from the feet up, then paints it from back to front: backpack, legs, body,
// arms, helmet. Standing, the feet at 131 give a hip at 116, shoulders at 93 and a head at 81.
// Crouched, the leg shrinks to 8, and these become 123, 102 and 90.
void Cadet(Toile& t, const PoseCadet& p)
{
    const double x = CadetX;
    double pieds = CadetSol - p.saut;
    const double jambe = p.assis ? 0 : 15 - 7 * p.accroupi;
    double hanche = pieds - jambe - (p.assis ? 4 : 0);
    if (p.assis)
        hanche = CadetSol - 6;
    const double epaule = hanche - 23 + 2 * p.accroupi;
    const double tete = epaule - 12;

    // Shadow on the ground, smaller the higher the jump.
    const double ombre = 17 - p.saut * 0.25;
    // Placed from CadetSol and not from the feet, so it stays on the ground during a jump: saut 24
    // leaves a half-width of 17 - 6 = 11. Seated, it shifts 10 to the right and widens by 14 to
    // reach under the legs.
    t.Ellipse(x + (p.assis ? 10 : 0), CadetSol + 1, ombre + (p.assis ? 14 : 0), 2.6, Palette::Sol + 1);

    // Backpack.
    t.Cylindre(x - 17, epaule - 1, x - 9, hanche - 2, Palette::Gris, 9);
    // Legs.
    if (p.assis) {
        // The upper leg comes first so that the one 5 pixels lower overlaps it.
        for (double dy : {-2.0, 3.0}) {
            t.Trait(x - 4, hanche + dy - 1, x + 30, hanche + dy, 7, T(Palette::Gris, 12));
            t.EllipseOmbree(x + 33, hanche + dy - 3, 4.5, 5, Palette::Gris, 8);
        }
    } else {
        const double ecart = p.jambesRepliees ? 7 : 6;
        for (double cote : {-1.0, 1.0}) {
            // Folded legs push the knee 11 pixels out instead of 7 and bring the foot back to 7,
            // at three quarters of the leg, which leaves the foot clear of the full leg length.
            const double genouX = x + cote * (ecart + (p.jambesRepliees ? 4 : 1)), genouY = hanche + jambe * 0.5;
            const double piedX = x + cote * ecart, piedY = p.jambesRepliees ? hanche + jambe * 0.75 : pieds - 3;
            t.Trait(x + cote * 5, hanche, genouX, genouY, 7, T(Palette::Gris, 12));
            t.Trait(genouX, genouY, piedX, piedY, 7, T(Palette::Gris, 12));
            t.Rectangle(piedX - 5 + cote * 1.5, piedY - 1, piedX + 5 + cote * 1.5, piedY + 4, T(Palette::Gris, 5));
        }
    }
    // Body, belt and badge.
    t.Cylindre(x - 12, epaule - 2, x + 12, hanche + 2, Palette::Gris, 15);
    t.Ellipse(x, epaule - 1, 12, 3, T(Palette::Gris, 13));
    t.Rectangle(x - 12, hanche - 4, x + 12, hanche, T(Palette::Orange, 10));
    t.Etoile(x + 4, epaule + 7, 4.5, 2, 5, 0, T(Palette::Jaune, 12));
    t.Rectangle(x - 8, epaule + 4, x - 2, epaule + 10, T(Palette::Bleu, 9));

    // Arms.
    double mainX = 0, mainY = 0;
    DessinerBras(t, x - 11, epaule + 2, -1, p.gauche);
    // Only this hand's position is kept, because the flag is held in it.
    DessinerBras(t, x + 11, epaule + 2, 1, p.droit, &mainX, &mainY);
    if (p.drapeau) {
        t.Trait(mainX, mainY + 6, mainX, mainY - 34, 2, T(Palette::Brun, 7));
        t.Polygone({mainX + 1, mainY - 34, mainX + 40, mainY - 26, mainX + 1, mainY - 17}, T(Palette::Rouge, 11));
        t.Etoile(mainX + 13, mainY - 26, 4, 1.8, 5, 0, T(Palette::Jaune, 14));
    }

    // Helmet with the face behind the visor.
    t.EllipseOmbree(x, tete, 15, 14.5, Palette::Gris, 15);
    // Every part of the face is placed from vx and vy, so one shift turns the whole look: regardX
    // = 3 moves visor, eyes, cheeks and mouth by 3 pixels.
    const double vx = x + 1 + p.regardX, vy = tete + 1 + p.regardY;
    t.Ellipse(vx, vy, 10.5, 9, T(Palette::Bleu, 5));
    t.Ellipse(vx, vy, 9, 7.6, T(Palette::Brun, 12));
    t.Disque(vx - 3.5, vy - 1.5, 1.4, Palette::Noir);
    t.Disque(vx + 3.5, vy - 1.5, 1.4, Palette::Noir);
    t.Disque(vx - 6, vy + 2, 1.5, T(Palette::Rose, 11));
    t.Disque(vx + 6, vy + 2, 1.5, T(Palette::Rose, 11));
    switch (p.bouche) {
    case Sourire:
        // The three middle points sit one pixel lower than the outer four, which turns the corners
        // up.
        for (int i = -3; i <= 3; ++i)
            t.Point(int(vx + i), int(vy + 3 + (std::abs(i) < 2 ? 1 : 0)), T(Palette::Rouge, 6));
        break;
    case GrandSourire:
        t.Ellipse(vx, vy + 3, 4, 2.5, T(Palette::Rouge, 5));
        // Covers the top of the mouth ellipse with the face colour and leaves a half-moon. The
        // shade has to stay equal to that of the face ellipse above.
        t.Rectangle(vx - 4.5, vy + 0.5, vx + 4.5, vy + 3, T(Palette::Brun, 12));
        break;
    case Appel:
        t.Ellipse(vx, vy + 3.5, 2, 2.4, T(Palette::Rouge, 4));
        break;
    }
    t.Ellipse(vx - 5, vy - 5, 2.6, 1.5, T(Palette::Gris, 15));
    // Antenna.
    t.Trait(x + 8, tete - 12, x + 12, tete - 20, 1.5, T(Palette::Gris, 8));
    t.Disque(x + 12, tete - 21, 2.2, T(Palette::Rouge, 12));

    if (p.bulle) {
        // The larger bubble spans 160 to 234 instead of 160 to 222; its middle moves from 191 to
        // 197, and the heart moves with it by the same 6 pixels.
        const double gros = p.bulle == 2 ? 1 : 0;
        Bulle(t, 160, 14 - gros * 3, 222 + gros * 12, 54 + gros * 3, 145, 66);
        t.Coeur(191 + gros * 6, 34, 10 + gros * 4, T(Palette::Rouge, 11));
    }
    if (p.etincelles) {
        t.Etoile(x - 30, tete - 6, 5, 1.8, 4, 0, T(Palette::Jaune, 15));
        t.Etoile(x + 32, tete - 12, 6, 2, 4, 0.4, T(Palette::Jaune, 14));
        t.Etoile(x + 24, tete + 16, 3.5, 1.4, 4, 0, T(Palette::Gris, 15));
    }
}

// ---- The rocket and its visitor ----

struct EtatFusee {
    double levee = 0;      // pixels above the pad
    double tremble = 0;
    double flamme = 0;     // 0 .. 1
    double fumee = 0;      // 0 .. 1, how far the smoke has spread
    double clarte = 1;     // 0 .. 1, how thick the smoke still is
    // Seeds the puffs and the flame; DessinerDroite puts the picture id here, so neighbouring
    // pictures flicker.
    int graine = 1;
    double trappe = 0;     // 0 closed .. 1 open
    bool hublotAllume = false;
    bool yeux = false;     // the visitor's eyes in the dark hatch
    bool presente = true;
};

// xMax is the right edge of the strip that will be cut, which differs between pictures.
void Fumee(Toile& t, const EtatFusee& f, double xMax)
{
    if (f.fumee <= 0 || f.clarte <= 0)
        return;
    Hasard h(uint32_t(f.graine) * 7919u + 17);
    // Thinner smoke has fewer puffs as well as smaller and darker ones: fumee 0.4 with clarte 1
    // gives int(20.4) = 20 puffs.
    const int n = int(10 + 26 * f.fumee * f.clarte);
    for (int i = 0; i < n; ++i) {
        const double u = h.Entre(-1, 1);
        const double etendue = 30 + 95 * f.fumee;
        const double r = (5 + h.Entre(0, 8) * (0.5 + f.fumee)) * (0.4 + 0.6 * f.clarte);
        // Puffs stay whole inside the picture, which is cut at x = 290 and at xMax.
        double cx = FuseeX + u * etendue * (u > 0 ? 1.0 : 0.62);
        // The two limits keep a puff of half-width r * 1.2 inside the strip. The factor 0.62 above
        // already narrows the left side, where only 75 pixels separate the rocket from the cut at
        // 290.
        cx = std::min(cx, xMax - r * 1.2 - 1);
        cx = std::max(cx, 291 + r * 1.2);
        // Puffs pile highest under the rocket; at the ends of the spread, where |u| is 1, their
        // rise is halved.
        const double cy = FuseeBase + 6 - h.Entre(0, 10 + 16 * f.fumee) * (1 - std::abs(u) * 0.5);
        t.EllipseOmbree(cx, cy, r * 1.2, r, Palette::Gris, int(10 + 5 * f.clarte));
    }
}

// Lays three flames over each other, from the outer red to the inner yellow, at 1, 0.7 and 0.4 of
// the size. With force 1 the nominal length is 50, and each tip is stretched or shortened at
// random.
void Flamme(Toile& t, double x, double y, double force, int graine)
{
    if (force <= 0)
        return;
    Hasard h(uint32_t(graine) * 131u + 5);
    const double l = 10 + 40 * force;
    const int couches[3] = {T(Palette::Rouge, 10), T(Palette::Orange, 12), T(Palette::Jaune, 15)};
    for (int c = 0; c < 3; ++c) {
        const double k = 1 - c * 0.3;
        const double bout = y + l * k * h.Entre(0.85, 1.1);
        t.Polygone({x - 9 * k, y, x + 9 * k, y, x + 3 * k, bout - l * 0.3 * k, x + h.Entre(-2, 2), bout, x - 3 * k,
                    bout - l * 0.3 * k},
                   couches[c]);
    }
}

// Places all parts from the axis x and the base b, so raising b or shaking x moves the rocket
// whole. xMax is only passed on to the smoke.
void Fusee(Toile& t, const EtatFusee& f, double xMax)
{
    if (f.presente) {
        const double x = FuseeX + f.tremble, b = FuseeBase - f.levee;
        // Painted before the hull so that the nozzle covers the top of the flame.
        Flamme(t, x, b + 2, f.flamme, f.graine);
        // Fins, body, nose.
        t.Polygone({x - 15, b - 32, x - 31, b, x - 15, b - 6}, T(Palette::Rouge, 9));
        t.Polygone({x + 15, b - 32, x + 31, b, x + 15, b - 6}, T(Palette::Rouge, 7));
        t.Polygone({x - 10, b - 6, x + 10, b - 6, x + 7, b + 2, x - 7, b + 2}, T(Palette::Gris, 4));
        t.Cylindre(x - 17, b - 86, x + 17, b - 4, Palette::Gris, 15);
        for (int y = int(b - 106); y < int(b - 85); ++y) {
            // The half-width grows with the square root of the depth, which rounds the nose: a
            // quarter of the way down it is already 8.5 of 17. y starts truncated and can lie just
            // above the tip, so the maximum keeps the root's argument from going negative.
            const double demi = 17 * std::sqrt(std::max(0.0, (y - (b - 106)) / 21.0));
            // Both bounds use the same rounding and select the pixels whose centres lie between
            // the two edges.
            for (int xx = int(std::ceil(x - demi - 0.5)); xx < int(std::ceil(x + demi - 0.5)); ++xx) {
                // u goes from -1 at the left edge to 1 at the right, which takes the shade from 13
                // down to 7. The divisor is at least 1 because demi is 0 at the tip.
                const double u = (xx + 0.5 - x) / std::max(demi, 1.0);
                t.Point(xx, y, T(Palette::Rouge, int(std::lround(13 - 5 * (u + 1) * 0.6))));
            }
        }
        t.Rectangle(x - 17, b - 44, x + 17, b - 39, T(Palette::Rouge, 10));
        t.Rectangle(x - 17, b - 87, x + 17, b - 84, T(Palette::Gris, 7));
        // Porthole.
        t.Disque(x, b - 68, 8.5, T(Palette::Gris, 6));
        if (f.hublotAllume)
            t.EllipseOmbree(x, b - 68, 6.5, 6.5, Palette::Jaune, 15);
        else
            t.EllipseOmbree(x, b - 68, 6.5, 6.5, Palette::Cyan, 13);
        t.Ellipse(x - 2, b - 71, 2, 1.3, Palette::Blanc);
        // Hatch.
        const double hx0 = x - 10, hx1 = x + 10, hy0 = b - 34, hy1 = b - 10;
        t.Rectangle(hx0 - 1.5, hy0 - 1.5, hx1 + 1.5, hy1 + 1.5, T(Palette::Gris, 5));
        if (f.trappe > 0) {
            t.Rectangle(hx0, hy0, hx1, hy1, T(Palette::Bleu, 1));
            if (f.yeux) {
                t.Ellipse(x - 3, hy0 + 9, 2.4, 3, Palette::Blanc);
                t.Ellipse(x + 4, hy0 + 9, 2.4, 3, Palette::Blanc);
                t.Disque(x - 2.4, hy0 + 10, 1.1, Palette::Noir);
                t.Disque(x + 4.6, hy0 + 10, 1.1, Palette::Noir);
            }
        }
        // The door keeps its left edge and shortens towards it: 0.45 open leaves 20 * 0.55 = 11
        // pixels, and fully open leaves none to draw.
        const double porte = (hx1 - hx0) * (1 - f.trappe);
        if (porte > 0.5) {
            t.Cylindre(hx0, hy0, hx0 + porte, hy1, Palette::Gris, 12);
            t.Disque(hx0 + porte - 3, (hy0 + hy1) / 2, 1.4, T(Palette::Gris, 4));
        }
    }
    // Drawn even when the rocket is gone, so the smoke lingers over the empty pad, and drawn last,
    // so it hides the foot of the rocket.
    Fumee(t, f, xMax);
}

struct PoseVisiteur {
    double x = 0, y = 0;     // centre of the head
    double ecrase = 1;       // 1 normal, < 1 squashed on landing
    // brasG is the arm on the left of the picture and brasD the one on the right.
    double brasG = 20, brasD = 20;  // degrees from straight down, outwards
    int pas = -1;            // walking: which leg is forward, -1 standing
    bool corps = true;       // false: only the head and arms, leaning out of the hatch
    bool sourire = true;
};

// Hangs the whole figure from the centre of the head. ecrase shortens vertical distances only: at
// 0.7 the body's centre is 8.4 below the head instead of 12. The hand returned is the one on the
// right, and both pointers must be given together.
void Visiteur(Toile& t, const PoseVisiteur& p, double* mainDX = nullptr, double* mainDY = nullptr)
{
    const double x = p.x, y = p.y;
    if (p.corps) {
        const double cy = y + 12 * p.ecrase;
        for (double cote : {-1.0, 1.0}) {
            // With pas 0 the left leg goes 4 pixels to the left and the right one 3 to the right;
            // pas 1 swaps them. Left is forward, as the visitor walks towards smaller x.
            const double avance = p.pas < 0 ? 0 : (p.pas == (cote < 0 ? 0 : 1) ? -4 : 3);
            t.Trait(x + cote * 3, cy + 4, x + cote * 4 + avance, cy + 13 * p.ecrase, 3, T(Palette::Vert, 7));
            t.Ellipse(x + cote * 4 + avance - 1, cy + 13 * p.ecrase + 1, 3.5, 1.8, T(Palette::Vert, 5));
        }
        t.EllipseOmbree(x, cy, 7, 8 * p.ecrase, Palette::Vert, 13);
        t.Disque(x, cy + 1, 2, T(Palette::Jaune, 12));
    }
    const double ay = y + (p.corps ? 10 * p.ecrase : 10);
    for (double cote : {-1.0, 1.0}) {
        const double a = (cote < 0 ? p.brasG : p.brasD) * Pi / 180;
        const double mx = x + cote * (6 + 12 * std::sin(a)), my = ay + 12 * std::cos(a);
        t.Trait(x + cote * 6, ay, mx, my, 2.5, T(Palette::Vert, 9));
        t.Disque(mx, my, 2.4, T(Palette::Vert, 11));
        if (cote > 0 && mainDX) {
            *mainDX = mx;
            *mainDY = my;
        }
    }
    // Head, antennae, eyes.
    t.Trait(x - 4, y - 8, x - 8, y - 16 * p.ecrase, 1.5, T(Palette::Vert, 6));
    t.Trait(x + 4, y - 8, x + 8, y - 16 * p.ecrase, 1.5, T(Palette::Vert, 6));
    t.Disque(x - 8, y - 17 * p.ecrase, 2.2, T(Palette::Jaune, 14));
    t.Disque(x + 8, y - 17 * p.ecrase, 2.2, T(Palette::Jaune, 14));
    // Painted after the antennae so that the head covers their roots.
    t.EllipseOmbree(x, y, 10.5, 9 * p.ecrase, Palette::Vert, 14);
    t.Ellipse(x - 4, y - 1, 3.2, 4 * p.ecrase, Palette::Blanc);
    t.Ellipse(x + 4, y - 1, 3.2, 4 * p.ecrase, Palette::Blanc);
    t.Disque(x - 3.4, y, 1.6, Palette::Noir);
    t.Disque(x + 4.6, y, 1.6, Palette::Noir);
    if (p.sourire)
        for (int i = -3; i <= 3; ++i)
            t.Point(int(x + i), int(y + 4 + (std::abs(i) < 2 ? 1 : 0)), T(Palette::Vert, 3));
}

// The visitor leaning out of the open hatch, waving, with an answering bubble.
void VisiteurALaTrappe(Toile& t, bool brasHaut)
{
    const double b = FuseeBase;
    PoseVisiteur p;
    p.x = FuseeX;
    // Puts the head at y = 86, within the hatch opening that spans 76 to 100.
    p.y = b - 24;
    p.corps = false;
    p.brasG = 25;
    // The two arm positions, with the two sizes of star, make a wave when pictures 64 and 65
    // alternate.
    p.brasD = brasHaut ? 150 : 100;
    Visiteur(t, p);
    Bulle(t, 408, 18, 482, 58, 396, 66);
    if (brasHaut)
        t.Etoile(445, 38, 13, 5.5, 5, 0, T(Palette::Jaune, 13));
    else
        t.Etoile(445, 38, 15, 6.5, 5, 0.3, T(Palette::Jaune, 14));
}

void Ballon(Toile& t, double mainX, double mainY, double rayon, bool enCoeur)
{
    // The balloon rises as it grows, so that it does not sink onto the hand: with a radius of 17
    // its centre is 41.2 above the hand and its lowest point 24.2.
    const double cx = mainX - 9, cy = mainY - 14 - rayon * 1.6;
    t.Trait(mainX, mainY, cx, cy + rayon, 1, T(Palette::Gris, 12));
    if (enCoeur) {
        t.Coeur(cx, cy, rayon, T(Palette::Rose, 10));
        t.Ellipse(cx - rayon * 0.5, cy - rayon * 0.35, rayon * 0.22, rayon * 0.15, T(Palette::Rose, 15));
    } else {
        t.EllipseOmbree(cx, cy, rayon * 0.85, rayon, Palette::Rose, 15);
    }
}

void Feu(Toile& t, double cx, double cy, double rayon, double eclat)
{
    const int couleurs[5] = {T(Palette::Jaune, 15), T(Palette::Rose, 12), T(Palette::Cyan, 13),
                             T(Palette::Orange, 13), T(Palette::Vert, 13)};
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8 + 0.2;
        // Odd rays stop at 0.8 of the radius. With a radius of 36 the rays start 9 from the centre
        // and end at 36 or 28.8 in turn.
        const double r0 = rayon * 0.25, r1 = rayon * (i % 2 ? 0.8 : 1.0);
        t.Trait(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a), 2,
                couleurs[i % 5]);
        t.Disque(cx + r1 * std::cos(a), cy + r1 * std::sin(a), 2.2, couleurs[(i + 2) % 5]);
    }
    t.Disque(cx, cy, 5 * eclat, Palette::Blanc);
}

// ---- The pictures ----

struct Image {
    // x also decides who is drawn: Ecrire gives a strip that starts left of 250 to the cadet, and
    // the others to the rocket and its visitor.
    int id, x, largeur;
};

// Every picture, at the place where the tables paste it.
const Image k_images[] = {
    {1, 60, 100},   {2, 40, 190},   {6, 40, 200},   {7, 60, 95},    {8, 5, 150},    {9, 40, 115},
    {10, 60, 135},  {11, 60, 135},  {12, 5, 155},   {32, 10, 165},  {33, 50, 185},  {45, 50, 135},
    {60, 290, 150}, {61, 290, 150}, {64, 290, 200}, {65, 290, 200}, {66, 290, 150}, {67, 290, 150},
    {68, 290, 150}, {69, 290, 150}, {70, 290, 150}, {94, 290, 205}, {95, 290, 205}, {96, 290, 205},
    {97, 290, 205}, {98, 285, 190}, {99, 290, 205}, {100, 290, 205}, {101, 290, 205}, {102, 290, 205},
    {103, 290, 150}, {104, 290, 150}, {105, 290, 150}, {106, 290, 150}, {107, 290, 150}, {108, 290, 150},
    {109, 290, 150}, {110, 290, 150}, {111, 290, 150}, {112, 290, 150}, {115, 290, 205},
};

void DessinerCadet(Toile& t, int id)
{
    // The default pose is picture 8; each other case states only what differs from it. An id
    // without a case would also come out as this resting pose.
    PoseCadet p;
    switch (id) {
    case 8: break;
    case 9: p.accroupi = 1; p.gauche = {55, 30}; p.droit = {55, 30}; p.bouche = GrandSourire; p.regardY = 1; break;
    case 10: p.saut = 14; p.gauche = {130, 155}; p.droit = {130, 155}; p.bouche = GrandSourire; p.regardY = -1; break;
    // Pictures 9, 10 and 11 build the jump: a crouch, then 14 and 24 pixels off the ground with
    // the arms rising.
    case 11:
        p.saut = 24; p.gauche = {165, 178}; p.droit = {165, 178}; p.bouche = GrandSourire; p.jambesRepliees = true;
        p.etincelles = true; p.regardY = -2;
        break;
    case 12: p.droit = {105, 140}; p.regardX = 3; p.regardY = -3; break;
    case 32: p.droit = {150, 195}; p.regardX = 3; p.regardY = -2; p.bouche = GrandSourire; break;
    case 33: p.saut = 3; p.gauche = {160, 172}; p.droit = {155, 178}; p.bouche = GrandSourire; p.drapeau = true; break;
    case 1: p.gauche = {10, 5}; p.droit = {10, 5}; p.regardX = 3; break;
    case 2: p.droit = {115, 160}; p.regardX = 3; p.bouche = Appel; p.bulle = 1; break;
    case 6: p.droit = {80, 115}; p.regardX = 3; p.bouche = Appel; p.bulle = 2; break;
    case 7: p.droit = {45, 30}; p.regardX = 3; break;
    case 45: p.assis = true; p.gauche = {30, 20}; p.droit = {125, 165}; p.regardX = 2; p.bouche = GrandSourire; break;
    }
    Cadet(t, p);
}

// Sets the rocket's state from the id and draws it first, then adds what the id calls for in
// front: visitor, firework shell, burst or balloon. The id ranges must stay in step with k_images
// and with the loop over 71 to 89 in main.
void DessinerDroite(Toile& t, int id, double xMax)
{
    EtatFusee f;
    f.graine = id;
    switch (id) {
    case 67: break;
    case 60: f.hublotAllume = true; break;
    case 61: f.trappe = 1; f.yeux = true; f.hublotAllume = true; break;
    case 66: f.trappe = 0.45; break;
    case 64: case 65: f.trappe = 1; f.hublotAllume = true; break;
    case 68: f.flamme = 0.2; f.fumee = 0.1; f.tremble = 1; break;
    case 69: f.flamme = 0.5; f.fumee = 0.25; f.tremble = -1; break;
    case 70: f.flamme = 0.9; f.fumee = 0.4; f.levee = 1; break;
    default: break;
    }
    if (id >= 71 && id <= 89) {
        const int k = id - 71;
        // The square of k makes the climb accelerate: k = 0 gives 3 pixels, 5 gives 63 and 10
        // gives 243. At k = 11 it is 293.4, past the limit of 260, so the rocket is absent from
        // picture 82 on.
        f.levee = 3 + 2.4 * k * k;
        f.presente = f.levee < 260;
        f.flamme = 1;
        f.fumee = std::min(1.0, 0.45 + k * 0.07);
        // The smoke stays thick up to k = 8, then loses 0.16 a picture. k = 14 leaves 0.04, and
        // from k = 15, picture 86, Fumee draws nothing.
        f.clarte = k < 9 ? 1.0 : std::max(0.0, 1 - (k - 8) * 0.16);
    }
    if (id == 115)
        f.presente = false;
    // The hatch stays open and the porthole lit for as long as the visitor is outside.
    if (id >= 94 && id <= 112) {
        f.trappe = 1;
        f.hublotAllume = true;
    }
    Fusee(t, f, xMax);

    if (id == 64 || id == 65)
        VisiteurALaTrappe(t, id == 64);
    if (id >= 83 && id <= 88) {
        // The firework shell climbs after the rocket has gone.
        const double u = (id - 83) / 5.0;
        // u reaches 1 at picture 88, so the shell ends at y = 110 - 72 = 38, the same centre that
        // picture 89 gives the burst.
        const double y = 110 - 72 * u, x = 440;
        for (int i = 1; i <= 4; ++i)
            t.Disque(x, y + i * 5, 2.2 - i * 0.4, T(Palette::Orange, 14 - i));
        t.Disque(x, y, 2.6, T(Palette::Jaune, 15));
    }
    if (id == 89)
        Feu(t, 440, 38, 36, 1);
    if (id == 115) {
        Hasard h(115);
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * Pi / 14, r = h.Entre(30, 42);
            // Fourteen sparks go twice through the seven ramps that start at 1.
            const int c = Palette::Teinte(Palette::Rampe(1 + i % 7), 13);
            t.Etoile(440 + r * std::cos(a), 44 + r * std::sin(a) * 0.9 + 6, 4, 1.6, 4, a, c);
        }
        t.Etoile(440, 44, 18, 7.5, 5, 0, T(Palette::Jaune, 13));
        t.Etoile(440, 44, 10, 4.2, 5, 0, T(Palette::Jaune, 15));
    }

    // The visitor's outing.
    PoseVisiteur v;
    // Both arms are raised for the hop; the later phases set their own angles.
    v.brasG = 150;
    v.brasD = 150;
    if (id >= 94 && id <= 97) {
        // u takes 0.2, 0.43, 0.66 and 0.89. The path is a straight line from the hatch at (365,
        // 88) to (452, 104) with a sine arch added, which lifts the visitor by up to 42 pixels
        // near the middle.
        const double u = 0.2 + (id - 94) * 0.23;
        v.x = FuseeX + (452 - FuseeX) * u;
        v.y = (FuseeBase - 22) + (104 - (FuseeBase - 22)) * u - 42 * std::sin(Pi * u);
        Visiteur(t, v);
    } else if (id == 98) {
        v.x = 452;
        // The head drops 5 pixels below its standing height of 104 while the body is squashed,
        // with dust on both sides.
        v.y = 109;
        v.ecrase = 0.7;
        v.brasG = 80;
        v.brasD = 80;
        Visiteur(t, v);
        for (double dx : {-16.0, -10.0, 10.0, 16.0})
            t.EllipseOmbree(452 + dx, 126, 3.5, 2.5, Palette::Gris, 10);
    } else if (id >= 99 && id <= 102) {
        const int k = id - 99;
        // Walks from 448 through 440 and 432 to 424, close to the 420 where the next pictures
        // stand. The parity of k alternates the legs, swaps the arm angles 30 and 50 and lifts the
        // head by 2 pixels.
        v.x = 448 - k * 8;
        v.y = 104 - (k % 2) * 2;
        v.pas = k % 2;
        v.brasG = 30 + 20 * (k % 2);
        v.brasD = 50 - 20 * (k % 2);
        Visiteur(t, v);
    } else if (id >= 103 && id <= 112) {
        v.x = 420;
        v.y = 104;
        double mx = 0, my = 0;
        if (id == 103) {
            v.brasG = 160;
            v.brasD = 20;
            Visiteur(t, v);
        } else {
            v.brasG = 20;
            v.brasD = 150;
            // The visitor has to be drawn before the balloon, since this call yields the hand that
            // holds the string.
            Visiteur(t, v, &mx, &my);
            // The radius grows by 1.8 a picture: 3 at 104, 10.2 at 108. At 112 it would be 17.4
            // and is held to 17, and the balloon becomes a heart.
            const double rayon = id == 104 ? 3 : 3 + (id - 104) * 1.8;
            Ballon(t, mx, my, std::min(rayon, 17.0), id == 112);
        }
    }
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    // Works on a copy, so nothing drawn for one picture shows in the next.
    Toile t = fond;
    if (image.x < 250)
        DessinerCadet(t, image.id);
    else
        DessinerDroite(t, image.id, image.x + image.largeur);
    return EcrireImage(dossier, image.id, t.Decouper(image.x, image.largeur), palette);
}

// ---- The sounds ----

// 1: "hop!" three rising notes and a slide up.
Son SonSaut()
{
    Son s(2, 22050, 8, 0.97);
    const double notes[3] = {523.25, 659.25, 783.99};
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0, pan = 0;
        for (int k = 0; k < 3; ++k) {
            // The notes C, E and G start at 0, 0.16 and 0.32 seconds and move from left to right,
            // as the pan weights are -0.5, 0 and 0.5.
            const double t0 = k * 0.16;
            v += 0.38 * Enveloppe(t - t0, 0.01, 0.3) * Tonalite(t - t0, notes[k]);
            pan += (k - 1) * 0.5 * Enveloppe(t - t0, 0.01, 0.3);
        }
        if (t > 0.5) {
            // u covers the last 0.47 seconds. The slide starts at 784 Hz, the pitch of the third
            // note, and rises to 1584 Hz. The phase is summed sample by sample because the
            // frequency changes; multiplying the current frequency by t would bend the pitch
            // wrongly.
            const double u = (t - 0.5) / 0.47;
            phase += 2 * Pi * (784 + 800 * u * u) / s.frequence;
            v += 0.35 * std::sin(phase) * std::sin(Pi * std::min(1.0, u)) * (1 - u * 0.3);
        }
        // Notes that overlap add up their pans, so the sum is held within 0.6 on either side.
        s.Ajouter(i, v * 0.8, std::clamp(pan, -0.6, 0.6));
    }
    return s;
}

// 2: a soft landing thump.
Son SonAtterrissage()
{
    Son s(1, 22050, 16, 0.13);
    Hasard h(2);
    PasseBas sourd{0.25};
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // A low body with a few overtones, so that small speakers give it too.
        phase += 2 * Pi * (280 - 500 * t) / s.frequence;
        // Rises in 8 ms, holds until 15 ms, then falls by a factor of e every 50 ms. Meanwhile the
        // pitch drops from 280 Hz to 215 Hz at 0.13 seconds.
        const double env = std::min(1.0, t / 0.008) * std::exp(-std::max(0.0, t - 0.015) / 0.05);
        const double corps = std::sin(phase) + 0.6 * std::sin(2 * phase) + 0.35 * std::sin(3 * phase);
        // A brush of filtered noise that is mostly over after a few times 15 ms, under the attack
        // of the thump.
        const double frottement = std::min(1.0, t / 0.001) * std::exp(-t / 0.015) * sourd(h.Entre(-1, 1));
        s.Ajouter(i, (0.6 * env * corps + 0.4 * frottement) * Fin(t, 0.13));
    }
    return s;
}

// 5: a two-tone chime, then the visitor's wobbling "hello".
Son SonBonjour()
{
    Son s(2, 22050, 8, 1.07);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0.4 * Enveloppe(t, 0.005, 0.45) * Tonalite(t, 880) + 0.4 * Enveloppe(t - 0.25, 0.005, 0.45) * Tonalite(t - 0.25, 698.46);
        if (t > 0.62) {
            const double u = (t - 0.62) / 0.45;
            // The pitch climbs from 420 to 680 Hz while a 9 Hz wobble swings it by 60 Hz either
            // way.
            phase += 2 * Pi * (420 + 260 * u + 60 * std::sin(2 * Pi * 9 * t)) / s.frequence;
            v += 0.4 * std::sin(Pi * std::min(u, 1.0)) * (std::sin(phase) + 0.4 * std::sin(2 * phase));
        }
        // The pan changes at 0.6, just before the voice enters at 0.62, so the voice is on the
        // right from its first sample.
        s.Ajouter(i, v * 0.7, t < 0.6 ? -0.3 : 0.5);
    }
    return s;
}

// 6: the firework's bang and crackle.
Son SonFeu()
{
    Son s(2, 22050, 8, 0.57);
    Hasard h(6);
    double filtre = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // A simple low-pass filter: the value moves 0.4 of the way towards each new noise sample,
        // which takes the hiss off the bang.
        filtre += 0.4 * (h.Entre(-1, 1) - filtre);
        const double coup = std::min(1.0, t / 0.003) * std::exp(-t / 0.12) * (filtre * 1.8 + 0.25 * std::sin(2 * Pi * 110 * t));
        double crepite = 0, pan = 0;
        // Tested on each sample after 0.12 seconds: a chance of 0.004 at 22050 samples a second
        // makes about 88 crackles a second, or some 40 in the sound.
        if (t > 0.12 && h.Uniforme() < 0.004) {
            crepite = h.Entre(0.5, 0.9) * (h.Uniforme() < 0.5 ? -1 : 1);
            pan = h.Entre(-1, 1);
        }
        s.Ajouter(i, 0.8 * coup, 0);
        // A crackle is a short decaying click.
        if (crepite != 0)
            Claquement(s, i, crepite, pan, 60, 12.0);
    }
    return s;
}

// 7: the rocket's roar, swelling and moving to the right.
Son SonDecollage()
{
    Son s(2, 22050, 8, 1.13);
    Hasard h(7);
    double bas = 0, moyen = 0, tres = 0, phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double bruit = h.Entre(-1, 1);
        // The same noise passes through three filters, and a larger factor lets more of the high
        // part through. The difference moyen - bas keeps the band between the first two.
        bas += 0.06 * (bruit - bas);
        moyen += 0.15 * (bruit - moyen);
        tres += 0.3 * (bruit - tres);
        phase += 2 * Pi * (60 + 140 * t) / s.frequence;
        // Swells for 0.25 seconds, holds, and from 0.85 fades over 0.28 seconds to reach zero at
        // 1.13.
        const double env = std::min(1.0, t / 0.25) * (t > 0.85 ? std::max(0.0, 1 - (t - 0.85) / 0.28) : 1);
        // The roar lies mostly in the middle of the range, where it is heard best.
        const double v = env * (1.2 * bas + 1.4 * (moyen - bas) + 0.25 * tres * std::min(1.0, t * 2) + 0.1 * std::sin(phase));
        s.Ajouter(i, 0.7 * v, -0.2 + 0.8 * t / 1.13);
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette;
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 120, fond, palette);
        // Ecrire stands before && ok so that it runs even after a failure; the other way round,
        // the first failed picture would stop all later ones from being written.
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        // The take-off pictures share one strip that reaches the right edge of the frame, so they
        // are generated here and not listed in k_images.
        for (int id = 71; id <= 89; ++id)
            ok = Ecrire(dossier, Image{id, 290, 205}, fond, palette) && ok;
        const ListeSons sons = {
            {1, SonSaut}, {2, SonAtterrissage}, {5, SonBonjour}, {6, SonFeu}, {7, SonDecollage}};
        // The sounds are written even when a picture failed, and the result still reports that
        // failure.
        return EcrireSons(dossier, sons) && ok;
    });
}
