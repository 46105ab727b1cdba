// Draws the pictures and synthesises the sounds of scene08 into the directory given.
//
// A little turquoise dragon sits in a spring meadow (centred on x = 268, its feet on
// y = 138), below a castle on a hill to the left and an apple tree to the right. It
// blinks, looks aside and puffs a flame to the left, sneezes a shower of stars to the
// right, yawns and falls asleep, or jumps for joy and blows a fiery heart. Each picture is
// drawn on a whole frame over the background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

constexpr int Largeur = 495, Hauteur = 150;
// Rows 0 to 91 are sky and rows from 92 down are ground. The hills, the castle, the path and the
// sizes of the tufts and flowers are measured from this row, so moving it moves them too, but not
// the sun, the clouds, the tree or the dragon.
constexpr int Horizon = 92;
// DragonSol is the row the feet stand on. Poses, stars and sparks are placed relative to these two
// values, while the sleeping dragon, the heart and the cut rectangles use fixed columns that would
// have to be moved by hand.
constexpr double DragonX = 268, DragonSol = 138;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The shared table with a daytime sky and a grass ramp in place of the night and the dust.
Palette PaletteScene()
{
    Palette p;
    p.Degrade(Palette::Ciel, 64, {74, 136, 222}, {150, 196, 240}, {228, 238, 226}, 0.7);
    p.Degrade(Palette::Sol, 32, {28, 70, 26}, {92, 160, 58}, {196, 226, 128}, 0.6);
    return p;
}

// Spreads the 92 sky rows over the 64 entries of the sky ramp: row 0 gives entry 0, row 45 gives
// 31 and row 91 gives 63. The clamp keeps other rows from reaching into a neighbouring ramp.
int Ciel(int y) { return Palette::Ciel + std::clamp(y * 63 / (Horizon - 1), 0, 63); }

void Nuage(Toile& t, double cx, double cy, double l)
{
    // The puffs are proportions of the length l, so one number scales the cloud. They are drawn
    // first because the flat ellipse below has to hide their round bottoms.
    t.EllipseOmbree(cx - l * 0.25, cy, l * 0.22, l * 0.16, Palette::Gris, 15);
    t.EllipseOmbree(cx + l * 0.05, cy - l * 0.08, l * 0.26, l * 0.2, Palette::Gris, 15);
    t.EllipseOmbree(cx + l * 0.32, cy + l * 0.02, l * 0.2, l * 0.14, Palette::Gris, 15);
    // A flat underside over the bottoms of the puffs.
    t.Ellipse(cx, cy + l * 0.12, l * 0.55, l * 0.14, T(Palette::Gris, 14));
}

void Tour(Toile& t, double x0, double x1, double haut, double bas, Palette::Rampe toit)
{
    // The wall goes first, since the roof overhangs it by 3 pixels on each side and covers its top
    // row.
    t.Cylindre(x0, haut, x1, bas, Palette::Gris, 13);
    const double m = (x0 + x1) / 2, l = x1 - x0;
    t.Polygone({x0 - 3, haut + 1, x1 + 3, haut + 1, m, haut - l * 1.3}, T(toit, 8));
    // The right half of the roof is painted again in a darker shade, to give the cone a lit and a
    // shaded side.
    t.Polygone({m, haut + 1, x1 + 3, haut + 1, m, haut - l * 1.3}, T(toit, 6));
    // The roof is 1.3 times as high as the tower is wide and the pole adds 8 pixels. The blue
    // tower, 14 wide with its top at 26, thus ends at 26 - 18.2 - 8 = -0.2, the very top of the
    // frame, and has no room to grow.
    t.Trait(m, haut - l * 1.3, m, haut - l * 1.3 - 8, 1, T(Palette::Brun, 5));
    t.Polygone({m + 0.5, haut - l * 1.3 - 8, m + 8, haut - l * 1.3 - 6, m + 0.5, haut - l * 1.3 - 4}, T(Palette::Jaune, 12));
    t.Rectangle(m - 1.5, haut + 6, m + 1.5, haut + 11, T(Palette::Gris, 3));
}

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    // The ground takes entry 20 of its ramp at the horizon and goes down to 13 on the last row, 57
    // * 8 / 58 being 7 in whole numbers.
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Ciel(y) : Palette::Sol + 20 - (y - Horizon) * 8 / (Hauteur - Horizon));
    // The sun with its halo, and clouds.
    for (int k = 0; k < 12; ++k) {
        // Twelve rays, 30 degrees apart, run from radius 17 to 23. The disc drawn next has radius
        // 15, which leaves a ring of sky between the sun and its rays.
        const double a = k * Pi / 6;
        t.Trait(150 + 17 * std::cos(a), 22 + 17 * std::sin(a), 150 + 23 * std::cos(a), 22 + 23 * std::sin(a), 2,
                T(Palette::Jaune, 14));
    }
    t.Disque(150, 22, 15, T(Palette::Jaune, 14));
    t.Disque(150, 22, 12.5, T(Palette::Jaune, 12));
    Nuage(t, 62, 16, 60);
    Nuage(t, 318, 12, 54);
    Nuage(t, 420, 30, 44);
    // Far hills, the castle's hill on the left and the meadow's edge.
    for (int x = 0; x < Largeur; ++x) {
        // The two sines keep this height between 1 and 17 pixels, so the far hills cover at least
        // the last sky row in each column.
        const double loin = 9 + 5 * std::sin(x * 0.018 + 0.7) + 3 * std::sin(x * 0.051);
        // Rows 89 to 91 are two entries darker, which marks the foot of the hills against the
        // meadow.
        for (int y = int(Horizon - loin); y < Horizon; ++y)
            t.Point(x, y, Palette::Sol + 24 + (y > Horizon - 4 ? -2 : 0));
        // A quarter wave that peaks at 30 pixels at x = 52 and reaches 0 at x = 130. At the left
        // edge the angle is -60 degrees, so the hill is still 15 high where the frame cuts it.
        const double colline = x < 130 ? 30 * std::cos((x - 52) / 78.0 * Pi / 2) : 0;
        // Where the hill has no height this loop is empty. The shade gains one entry for each 8
        // rows of depth, so under the summit it goes from 17 to 20, the entry of the meadow's
        // first rows, and the two join without a visible edge.
        for (int y = int(Horizon + 4 - colline); y < Horizon + 4; ++y)
            t.Point(x, y, Palette::Sol + 17 + (y - int(Horizon + 4 - colline)) / 8);
    }
    // The castle.
    const double base = Horizon - 22;
    // With base at 70 the walls end on row 74. The hill's surface is on row 74 or above it from x
    // = 16 to 90, the full width of the castle, so no wall hangs in the air.
    t.Rectangle(26, base - 18, 80, base + 4, T(Palette::Gris, 11));
    for (int x = 26; x < 80; x += 8)
        t.Rectangle(x, base - 23, x + 4, base - 18, T(Palette::Gris, 11));
    t.Polygone({45, base + 4, 61, base + 4, 61, base - 6, 53, base - 12, 45, base - 6}, T(Palette::Brun, 4));
    t.Rectangle(52.5, base - 12, 53.5, base + 4, T(Palette::Brun, 2));
    // The side towers are drawn after the wall to cover its two ends. The blue one stands on top
    // of the wall, its foot at base - 18, and hides the battlements behind it.
    Tour(t, 16, 30, base - 30, base + 4, Palette::Rouge);
    Tour(t, 76, 90, base - 26, base + 4, Palette::Rouge);
    Tour(t, 46, 60, base - 44, base - 18, Palette::Bleu);
    // A path from the castle gate down to the dragon's meadow.
    for (int y = int(base + 4); y < Hauteur; ++y) {
        // u goes from 0 at the gate to almost 1 on the last row. Its square makes the path drop
        // steeply from the castle and then sweep right: the centre goes from 53 to about 146 while
        // the width grows from 4 to about 26.
        const double u = (y - base - 4) / (Hauteur - base - 4);
        const double cx = 53 + 95 * u * u, l = 4 + 22 * u;
        // The path is laid as one-row rectangles, so its centre and width can change on each row.
        t.Rectangle(cx - l / 2, y, cx + l / 2, y + 1, Palette::Sol + 28 - int(4 * u));
    }
    // The apple tree on the right.
    t.Cylindre(452, 60, 466, 126, Palette::Brun, 10);
    t.Trait(459, 84, 440, 66, 5, T(Palette::Brun, 7));
    t.Trait(460, 78, 478, 62, 4, T(Palette::Brun, 7));
    t.Ellipse(459, 127, 26, 4, Palette::Sol + 6);
    // Centre and radius of each clump. They are drawn over the trunk and branches to hide their
    // upper ends, and the two on the right run past the frame's edge at 495.
    const double feuillage[][3] = {{440, 54, 20}, {478, 52, 19}, {458, 38, 24}, {432, 72, 14}, {486, 72, 14}, {459, 64, 18}};
    for (const auto& f : feuillage)
        t.EllipseOmbree(f[0], f[1], f[2], f[2] * 0.85, Palette::Vert, 13);
    const double pommes[][2] = {{444, 60}, {470, 44}, {484, 66}, {452, 30}, {466, 72}, {433, 76}};
    for (const auto& p : pommes)
        t.EllipseOmbree(p[0], p[1], 3.4, 3.2, Palette::Rouge, 14);
    // Tufts of grass and flowers over the meadow.
    Hasard h(808);
    // The generator has a fixed seed, so each run paints the same meadow. The flowers draw from it
    // after the tufts: changing the number of tufts, or of draws for each one, moves the flowers
    // as well.
    for (int i = 0; i < 140; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 6, Hauteur - 1);
        // Blades grow towards the viewer for depth: about 2.4 pixels at row 98 and 6 near the
        // bottom. The flower radius below follows the same idea.
        const double l = 2 + (y - Horizon) * 0.07;
        t.Trait(x, y, x - 1.2, y - l, 1, Palette::Sol + 6);
        t.Trait(x + 1.5, y, x + 2.8, y - l * 0.8, 1, Palette::Sol + 8);
    }
    for (int i = 0; i < 38; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 8, Hauteur - 2);
        const Palette::Rampe r = i % 3 == 0 ? Palette::Jaune : i % 3 == 1 ? Palette::Rose : Palette::Gris;
        const double rayon = 1.2 + (y - Horizon) * 0.025;
        for (int k = 0; k < 4; ++k)
            t.Disque(x + rayon * std::cos(k * Pi / 2), y + rayon * std::sin(k * Pi / 2), rayon * 0.8, T(r, 14));
        // The heart goes last, over the place where the four petals meet.
        t.Disque(x, y, rayon * 0.6, T(Palette::Orange, 12));
    }
    return t;
}

// ---- The dragon ----

enum Yeux { Ouverts, Grands, MiClos, Fermes, Plisses, Serres };
enum Bouche { Sourire, GrandSourire, Baillement, Souffle, Eternuement };

// Both angles are measured from the vertical, so coude is not relative to the upper arm.
// DessinerBras mirrors them by side, which lets one value serve both arms.
struct Bras {
    double epaule, coude;  // degrees from straight down, outwards positive
};

// The default values are the dragon at rest, so a picture sets only what differs from it. Dragon
// reads the body fields and hands the pose to Tete, which hands it to Oeil.
struct PoseDragon {
    double levee = 0;              // pixels above the ground
    double ecrase = 0;             // 0 .. 1, squashed on crouching or landing
    double teteX = 0, teteY = 0;   // head offset
    // In steps of 1.6 pixels. The largest value used, 2, moves the iris 3.2 pixels; with its
    // radius of 3.4 it then reaches the eye's rim at 6.5, so a larger one would leave the eye.
    double regardX = 0, regardY = 0;
    Yeux yeux = Ouverts;
    Bouche bouche = Sourire;
    // Read only for Baillement and Eternuement; the other mouths have a fixed size.
    double ouverture = 1;          // how far the mouth opens (yawn, sneeze)
    double ailes = 0;              // 0 folded .. 1 spread
    Bras gauche{-25, -70}, droit{-25, -70};  // at rest the paws lie on the belly
    double queue = 0;              // tail tip swing, pixels, upwards positive
    bool jouesGonflees = false;
    bool narinesOuvertes = false;
    bool patteAuNez = false;       // the right paw rubs the snout
};

// A thick curve from p0 to p2 bent towards p1, tapering from e0 to e1.
// A curve with three discs to every two pixels of its span, 40 at the least.
void Courbe(Toile& t, double x0, double y0, double x1, double y1, double x2, double y2, double e0, double e1, int index)
{
    // The count comes from the straight distance between the ends, not the length of the bend. A
    // tail 75 pixels from root to tip gets 113 discs; a short curve that bends far still gets 40.
    t.Courbe(x0, y0, x1, y1, x2, y2, e0, e1, index, std::max(40, int(std::hypot(x2 - x0, y2 - y0) * 1.5)));
}

void Aile(Toile& t, double ex, double ey, double cote, double ouverture)
{
    const double a = ouverture;
    // Folded, the tip lies 26 pixels out and 18 above the shoulder; spread, 76 out and 48 above.
    // At full spread the tips are at x = 178 and 358, barely inside the columns 175 to 364 kept
    // for pictures 32 and 34.
    const double pointeX = ex + cote * (26 + 50 * a), pointeY = ey - 18 - 30 * a;
    const double basX = ex + cote * 6, basY = ey + 24 - 4 * a;
    // Scallops of the trailing edge, from the tip back to the body.
    std::vector<double> xy{ex, ey, ex + cote * (12 + 24 * a), ey - 14 - 28 * a, pointeX, pointeY};
    const int n = 3;
    double ribs[n][2];
    for (int i = 1; i <= n; ++i) {
        // The straight line from tip to body is divided at 1/4, 1/2 and 3/4. Each division adds
        // one point near the line, shifted towards the body, and one well below it, and these make
        // the scallops.
        const double u = double(i) / (n + 1);
        const double bx = pointeX + (basX - pointeX) * u, by = pointeY + (basY - pointeY) * u;
        xy.push_back(bx - cote * (5 + 4 * a));
        xy.push_back(by + 1);
        xy.push_back(bx);
        xy.push_back(by + 8 + 5 * a);
        // The low point of the scallop is kept so that the rib drawn later ends exactly on it.
        ribs[i - 1][0] = bx;
        ribs[i - 1][1] = by + 8 + 5 * a;
    }
    xy.push_back(basX);
    xy.push_back(basY);
    t.Polygone(xy, T(Palette::Rose, 9));
    for (const auto& r : ribs)
        t.Trait(ex + cote * (12 + 24 * a) * 0.5, ey - (14 + 28 * a) * 0.5, r[0], r[1], 1.2, T(Palette::Rose, 5));
    // The arm bones are drawn after the membrane and ribs, covering the wing's front edge.
    t.Trait(ex, ey, ex + cote * (12 + 24 * a), ey - 14 - 28 * a, 3, T(Palette::Cyan, 7));
    t.Trait(ex + cote * (12 + 24 * a), ey - 14 - 28 * a, pointeX, pointeY, 2.2, T(Palette::Cyan, 7));
    t.Disque(pointeX, pointeY, 1.8, T(Palette::Orange, 11));
}

void DessinerBras(Toile& t, double ex, double ey, double cote, const Bras& b)
{
    const double a1 = b.epaule * Pi / 180, a2 = b.coude * Pi / 180;
    // For the resting right arm, -25 and -70 degrees put the elbow 4.2 pixels inwards and 9.1
    // down, then the paw 12.7 inwards and 12.1 down, on the belly. Angles above 90 make the cosine
    // negative and raise the arm.
    const double cx = ex + cote * 10 * std::sin(a1), cy = ey + 10 * std::cos(a1);
    const double mx = cx + cote * 9 * std::sin(a2), my = cy + 9 * std::cos(a2);
    t.Trait(ex, ey, cx, cy, 8, T(Palette::Cyan, 9));
    t.Trait(cx, cy, mx, my, 7, T(Palette::Cyan, 10));
    t.EllipseOmbree(mx, my, 4.5, 4.5, Palette::Cyan, 14);
    for (int k = -1; k <= 1; ++k) {
        // The three claws fan out by half a radian around the direction of the forearm, so they
        // turn with it.
        const double a = a2 + k * 0.5;
        t.Disque(mx + cote * 4.5 * std::sin(a), my + 4.5 * std::cos(a), 1.1, Palette::Blanc);
    }
}

void Oeil(Toile& t, double x, double y, const PoseDragon& p)
{
    const int trait = T(Palette::Cyan, 2);
    switch (p.yeux) {
    case Ouverts:
    case Grands: {
        const double g = p.yeux == Grands ? 1.15 : 1;
        // The dark ellipse is 0.9 pixel larger than the white one drawn over it, which leaves a
        // thin rim.
        t.Ellipse(x, y, 6.5 * g, 7.5 * g, T(Palette::Cyan, 3));
        t.Ellipse(x, y, 5.6 * g, 6.6 * g, Palette::Blanc);
        const double px = x + p.regardX * 1.6, py = y + p.regardY * 1.6 + 0.5;
        t.Disque(px, py, 3.4 * g, T(Palette::Brun, 3));
        t.Disque(px, py, 2.2 * g, Palette::Noir);
        t.Disque(px - 1.2, py - 1.6, 1.1 * g, Palette::Blanc);
        if (p.yeux == Grands)
            t.Disque(px + 1.4, py + 1.2, 0.6, Palette::Blanc);
        break;
    }
    case MiClos:
        t.Ellipse(x, y, 6.5, 7.5, T(Palette::Cyan, 3));
        t.Ellipse(x, y, 5.6, 6.6, Palette::Blanc);
        // The pupil sits at a fixed 2.5 pixels below the centre and ignores regardY, otherwise the
        // lid, which comes down to the middle of the eye, could hide it.
        t.Disque(x + p.regardX * 1.6, y + 2.5, 2.6, Palette::Noir);
        // The heavy upper lid over half the eye.
        for (int py = int(std::floor(y - 7.5)); py < int(std::floor(y + 0.5)); ++py)
            for (int px = int(std::floor(x - 6.5)); px <= int(std::ceil(x + 6.5)); ++px) {
                // The pixel centre is tested against the same ellipse as the eye's rim, so the lid
                // fills the top of the eye and does not spill onto the head.
                const double dx = (px + 0.5 - x) / 6.5, dy = (py + 0.5 - y) / 7.5;
                if (dx * dx + dy * dy <= 1.0)
                    t.Point(px, py, T(Palette::Cyan, 10));
            }
        t.Trait(x - 6, y + 0.5, x + 6, y + 0.5, 1.4, trait);
        break;
    case Fermes:
        // The lid line is lowest in the middle, 1 pixel below the centre, and rises to 1.5 above
        // it at both ends.
        for (int i = -5; i <= 5; ++i)
            t.Disque(x + i, y + 1 - 0.1 * i * i, 0.8, trait);
        break;
    case Plisses:  // happy: ^ ^
        t.Trait(x - 5, y + 2, x, y - 3, 1.8, trait);
        t.Trait(x, y - 3, x + 5, y + 2, 1.8, trait);
        break;
    case Serres: {  // squeezed shut: > <
        // An eye left of the head's centre points right and the other points left. The centre is
        // worked out as Dragon places it; DragonEndormi has its head elsewhere, at x = 212, and
        // may use this function because it only asks for Fermes.
        const double c = x < DragonX + p.teteX ? 1 : -1;
        t.Trait(x - c * 5, y - 4, x + c * 3, y, 1.8, trait);
        t.Trait(x + c * 3, y, x - c * 5, y + 4, 1.8, trait);
        break;
    }
    }
}

void Tete(Toile& t, double hx, double hy, const PoseDragon& p)
{
    // Horns and ear fins.
    for (double c : {-1.0, 1.0}) {
        // Horns and fins come before the head ellipse, which covers their roots. The second
        // polygon shares the horn's tip and outer corner and darkens its outer side.
        t.Polygone({hx + c * 8, hy - 16, hx + c * 17, hy - 13, hx + c * 19, hy - 33}, T(Palette::Orange, 11));
        t.Polygone({hx + c * 13, hy - 15, hx + c * 17, hy - 13, hx + c * 19, hy - 33}, T(Palette::Orange, 8));
        t.Polygone({hx + c * 21, hy - 8, hx + c * 36, hy - 15, hx + c * 31, hy - 5, hx + c * 23, hy + 2}, T(Palette::Rose, 9));
        t.Trait(hx + c * 22, hy - 4, hx + c * 34, hy - 13, 1, T(Palette::Rose, 5));
    }
    t.EllipseOmbree(hx, hy, 25, 21, Palette::Cyan, 15);
    // Little spikes on the crown.
    for (int k = -1; k <= 1; ++k)
        t.Polygone({hx + k * 6 - 3, hy - 19.5, hx + k * 6 + 3, hy - 19.5, hx + k * 6, hy - 26 + std::abs(k) * 2},
                   T(Palette::Orange, 12));
    // Snout, turned a little with the head.
    const double sx = hx + p.teteX * 0.25, sy = hy + 10;
    t.EllipseOmbree(sx, sy, 17, 11, Palette::Cyan, 15);
    const double narine = p.narinesOuvertes ? 2.2 : 1.4;
    t.Ellipse(sx - 5, sy - 3, narine, narine * 0.8, T(Palette::Cyan, 2));
    t.Ellipse(sx + 5, sy - 3, narine, narine * 0.8, T(Palette::Cyan, 2));
    // Cheeks.
    const double joue = p.jouesGonflees ? 6.5 : 3.6;
    t.Disque(hx - 18, hy + 5, joue, T(Palette::Rose, p.jouesGonflees ? 12 : 13));
    t.Disque(hx + 18, hy + 5, joue, T(Palette::Rose, p.jouesGonflees ? 12 : 13));
    Oeil(t, hx - 10, hy - 5, p);
    Oeil(t, hx + 10, hy - 5, p);
    // Mouth.
    const double mx = sx, my = sy + 5;
    switch (p.bouche) {
    case Sourire:
        // The middle of the line is 0.9 pixel lower than its ends, which is enough to read as a
        // smile at this size.
        for (int i = -6; i <= 6; ++i)
            t.Disque(mx + i, my - 1 + 0.05 * (36 - i * i) * 0.5, 0.7, T(Palette::Cyan, 2));
        break;
    case GrandSourire:
        t.Ellipse(mx, my, 7, 5, T(Palette::Rouge, 3));
        // A skin-coloured rectangle wipes the upper half of the mouth and leaves a half-moon. It
        // stops at my - 6 so as not to touch the nostrils, centred at my - 8, and must come before
        // the teeth and tongue.
        t.Rectangle(mx - 8, my - 6, mx + 8, my, T(Palette::Cyan, 14));
        t.Ellipse(mx, my + 2.5, 3.5, 2, T(Palette::Rose, 11));
        t.Polygone({mx - 5, my, mx - 3, my, mx - 4, my + 2}, Palette::Blanc);
        t.Polygone({mx + 3, my, mx + 5, my, mx + 4, my + 2}, Palette::Blanc);
        break;
    case Baillement:
    case Eternuement: {
        // A full yawn gives radii of 8 and 10, a full sneeze 8 and 7. At an opening of 0.25 the
        // yawn is only 4 high, under the limit of 5 below which no tongue is drawn.
        const double rx = 3 + 5 * p.ouverture, ry = 2 + (p.bouche == Baillement ? 8 : 5) * p.ouverture;
        // The centre moves down as the mouth grows, so the jaw drops much more than the upper lip
        // rises: from 7 above my to 13 below it in a full yawn.
        t.Ellipse(mx, my + ry * 0.4 - 1, rx, ry, T(Palette::Rouge, 2));
        if (ry > 5)
            t.Ellipse(mx, my + ry * 1.1 - 3.5, rx * 0.6, ry * 0.35, T(Palette::Rose, 10));
        t.Polygone({mx - rx * 0.6, my + ry * 0.4 - ry + 0.5, mx - rx * 0.6 + 2.4, my + ry * 0.4 - ry + 0.5,
                    mx - rx * 0.6 + 1.2, my + ry * 0.4 - ry + 3},
                   Palette::Blanc);
        t.Polygone({mx + rx * 0.6 - 2.4, my + ry * 0.4 - ry + 0.5, mx + rx * 0.6, my + ry * 0.4 - ry + 0.5,
                    mx + rx * 0.6 - 1.2, my + ry * 0.4 - ry + 3},
                   Palette::Blanc);
        break;
    }
    case Souffle:
        t.Ellipse(mx, my, 3.4, 3.2, T(Palette::Rouge, 2));
        t.Anneau(mx, my, 3.6, 1.2, T(Palette::Cyan, 6));
        break;
    }
}

void Dragon(Toile& t, const PoseDragon& p)
{
    // The parts are painted from back to front: shadow, tail, wings, hind legs, body, arms, head.
    // The order alone decides what hides what.
    const double x = DragonX, sol = DragonSol, l = p.levee;
    const double e = p.ecrase;
    // The squash cancels out at the bottom: centre plus radius is sol - 3 - l for any e. The feet
    // thus stay put while the top of the body sinks by 6 * e and each side widens by 4 * e.
    const double corpsY = sol - 34 - l + 3 * e, ry = 31 - 3 * e, rx = 31 + 4 * e;

    // Shadow on the grass, smaller the higher the jump.
    t.Ellipse(x + 4, sol + 1, 46 - l * 1.2, 4 - l * 0.08, Palette::Sol + 3);

    // Tail, curling to the right behind the body, with a spade tip.
    const double bx = x + 80, by = sol - 42 - l - p.queue;
    // The tail is drawn twice, a thick dark curve and then a thinner, lighter one slightly higher,
    // which gives it a lit upper edge.
    Courbe(t, x + 10, sol - 14 - l, x + 70, sol + 2 - l, bx, by, 15, 5, T(Palette::Cyan, 10));
    Courbe(t, x + 12, sol - 16 - l, x + 68, sol - 2 - l, bx - 1, by + 1, 8, 2.5, T(Palette::Cyan, 12));
    // Leans the spade as the tail lifts: its point is 2 pixels left of centre at rest and 6 when
    // queue is 10.
    const double dx = 0.3 + p.queue * 0.04;
    t.Polygone({bx - 7, by + 2, bx + 1 - dx * 10, by - 13, bx + 7, by + 2, bx, by + 5}, T(Palette::Orange, 11));
    for (int k = 0; k < 4; ++k) {
        // Walks the quadratic curve through the same three points as the thick tail above, so the
        // spikes sit on it. If those points change, the ones written out here must change too.
        const double u = 0.25 + k * 0.18, v = 1 - u;
        const double px = v * v * (x + 10) + 2 * u * v * (x + 70) + u * u * bx;
        const double py = v * v * (sol - 14 - l) + 2 * u * v * (sol + 2 - l) + u * u * by;
        t.Polygone({px - 3, py - 5, px + 3, py - 5, px, py - 10}, T(Palette::Orange, 10));
    }

    // Wings behind the shoulders.
    Aile(t, x - 14, corpsY - 16, -1, p.ailes);
    Aile(t, x + 14, corpsY - 16, 1, p.ailes);

    // Hind legs and feet (they dangle a little in a jump).
    const double pied = sol - 3 - l + std::min(l, 6.0) * 0.5;
    for (double c : {-1.0, 1.0}) {
        t.EllipseOmbree(x + c * 22, sol - 11 - l, 15 + 2 * e, 11, Palette::Cyan, 13);
        // The feet trail the body by half the jump height, 3 pixels at most: 1 pixel at a height
        // of 2, and 3 from a height of 6 on.
        t.EllipseOmbree(x + c * 28, pied, 11, 5, Palette::Cyan, 12);
        for (int k = -1; k <= 1; ++k)
            t.Polygone({x + c * 28 + k * 5 - 1.6, pied + 2, x + c * 28 + k * 5 + 1.6, pied + 2, x + c * 28 + k * 5,
                        pied + 5.5},
                       Palette::Blanc);
    }

    // Body and striped belly.
    t.EllipseOmbree(x, corpsY, rx, ry, Palette::Cyan, 14);
    t.Ellipse(x, corpsY + 4, rx * 0.62, ry * 0.8, T(Palette::Jaune, 13));
    // Six stripes, from 12 above the body's centre to 23 below it.
    for (double s = corpsY - 12; s < corpsY + 26; s += 7) {
        // Height of the stripe within the belly ellipse, as a fraction of its radius. It gives the
        // ellipse's half-width there, so that the stripe ends one pixel inside the edge; the test
        // that follows keeps the square root's argument positive.
        const double dy = (s - corpsY - 4) / (ry * 0.8);
        if (std::abs(dy) < 0.95)
            t.Rectangle(x - rx * 0.62 * std::sqrt(1 - dy * dy) + 1, s, x + rx * 0.62 * std::sqrt(1 - dy * dy) - 1, s + 1.2,
                        T(Palette::Jaune, 9));
    }

    // Front legs.
    const double epauleY = corpsY - 14;
    DessinerBras(t, x - 19, epauleY, -1, p.gauche);
    // An arm that rubs the snout has to lie over the face, so it is left out here and drawn after
    // the head.
    if (!p.patteAuNez)
        DessinerBras(t, x + 19, epauleY, 1, p.droit);

    // Neck and head.
    const double hx = x + p.teteX, hy = sol - 86 - l + p.teteY + 2 * e;
    // The neck follows the head by only 0.4 of its offset, bridging body and head when the head
    // leans.
    t.Ellipse(x + p.teteX * 0.4, corpsY - 26, 14, 10, T(Palette::Cyan, 11));
    Tete(t, hx, hy, p);

    if (p.patteAuNez) {
        const double sx = hx + p.teteX * 0.25 + 4, sy = hy + 12;
        t.Trait(x + 19, epauleY, x + 28, epauleY - 8, 8, T(Palette::Cyan, 9));
        t.Trait(x + 28, epauleY - 8, sx + 10, sy, 7, T(Palette::Cyan, 10));
        t.EllipseOmbree(sx + 9, sy - 1, 5, 4.5, Palette::Cyan, 14);
    }
}

// The dragon curled up on the grass, its head on its paws and a wing over its back.
void DragonEndormi(Toile& t, bool ronfle)
{
    const double sol = DragonSol;
    t.Ellipse(268, sol + 1, 90, 4.5, Palette::Sol + 3);
    // Tail round the front.
    Courbe(t, 320, sol - 12, 360, sol + 4, 300, sol - 2, 14, 9, T(Palette::Cyan, 10));
    // Starts at the point where the first curve ends and with the same thickness of 9, so the two
    // look like one tail.
    Courbe(t, 300, sol - 2, 250, sol + 2, 226, sol - 4, 9, 4, T(Palette::Cyan, 10));
    t.Polygone({226, sol - 11, 214, sol - 4, 226, sol + 3, 230, sol - 4}, T(Palette::Orange, 11));
    // Body mound with its back spikes.
    for (int k = 0; k < 6; ++k) {
        // Six spikes over the back, from about 166 degrees down to 49, tilted outwards. They come
        // before the body, which covers their bases.
        const double a = Pi * (0.92 - k * 0.13);
        const double px = 282 + 52 * std::cos(a), py = sol - 20 - 30 * std::sin(a);
        t.Polygone({px - 4, py + 3, px + 4, py + 3, px + 2 * std::cos(a), py - 7}, T(Palette::Orange, 10));
    }
    t.EllipseOmbree(282, sol - 20, 52, 28, Palette::Cyan, 14);
    Courbe(t, 250, sol - 8, 290, sol + 6, 330, sol - 10, 6, 6, T(Palette::Jaune, 12));
    // Hind leg tucked in.
    t.EllipseOmbree(312, sol - 14, 17, 12, Palette::Cyan, 13);
    t.EllipseOmbree(318, sol - 3, 11, 4.5, Palette::Cyan, 12);
    // The wing folded over the back like a blanket.
    t.Polygone({246, sol - 40, 282, sol - 52, 326, sol - 36, 316, sol - 30, 300, sol - 34, 288, sol - 28, 272, sol - 32,
                256, sol - 27},
               T(Palette::Rose, 9));
    for (double rx : {272.0, 288.0, 300.0})
        t.Trait(282, sol - 50, rx, sol - 31, 1.2, T(Palette::Rose, 5));
    t.Trait(246, sol - 40, 282, sol - 52, 2.4, T(Palette::Cyan, 7));
    t.Trait(282, sol - 52, 326, sol - 36, 2, T(Palette::Cyan, 7));
    // Front paws on the grass, the head resting on them.
    t.EllipseOmbree(222, sol - 5, 14, 5, Palette::Cyan, 13);
    t.EllipseOmbree(240, sol - 4, 13, 5, Palette::Cyan, 12);
    // Serves only to pass closed eyes to Oeil; nothing else of this pose is used, as the sleeping
    // figure has fixed coordinates.
    PoseDragon p;
    p.yeux = Fermes;
    const double hx = 212, hy = sol - 27;
    for (double c : {-1.0, 1.0})
        t.Polygone({hx + c * 8, hy - 16, hx + c * 17, hy - 13, hx + 6 + c * 18, hy - 30}, T(Palette::Orange, 11));
    t.Polygone({hx + 21, hy - 8, hx + 37, hy - 10, hx + 31, hy, hx + 23, hy + 2}, T(Palette::Rose, 9));
    t.EllipseOmbree(hx, hy, 24, 19, Palette::Cyan, 15);
    // The snout is set 14 pixels to the left of the head's centre, which turns the face towards
    // the left.
    t.EllipseOmbree(hx - 14, hy + 8, 17, 10, Palette::Cyan, 15);
    t.Ellipse(hx - 24, hy + 5, 1.6, 1.2, T(Palette::Cyan, 2));
    t.Ellipse(hx - 16, hy + 4, 1.6, 1.2, T(Palette::Cyan, 2));
    t.Disque(hx + 8, hy + 6, 3.6, T(Palette::Rose, 13));
    Oeil(t, hx - 6, hy - 5, p);
    Oeil(t, hx + 10, hy - 5, p);
    for (int i = -4; i <= 4; ++i)
        t.Disque(hx - 14 + i, hy + 13 + 0.04 * (16 - i * i), 0.6, T(Palette::Cyan, 2));
    t.EllipseOmbree(hx - 2, hy + 17, 10, 5, Palette::Cyan, 14);

    if (ronfle) {
        // A wisp of smoke from the nostrils and the Zs of sleep rising to the left.
        t.EllipseOmbree(hx - 32, hy + 2, 4, 3, Palette::Gris, 14);
        t.EllipseOmbree(hx - 38, hy - 3, 3, 2.4, Palette::Gris, 14);
        // Centre and half-size of each Z: they grow from 6 to 10 as they rise. The leftmost
        // strokes begin near x = 170, inside the cut at 160.
        const double zs[][3] = {{190, 70, 6}, {178, 50, 8}, {192, 26, 10}};
        for (const auto& z : zs) {
            const double cx = z[0], cy = z[1], r = z[2];
            const int c = T(Palette::Bleu, 8);
            t.Trait(cx - r, cy - r, cx + r, cy - r, 2.4, c);
            t.Trait(cx + r, cy - r, cx - r, cy + r, 2.4, c);
            t.Trait(cx - r, cy + r, cx + r, cy + r, 2.4, c);
        }
    }
}

// A flame from (x, y) leftwards over `longueur` pixels.
void FlammeGauche(Toile& t, double x, double y, double longueur, int graine)
{
    // The ragged edge comes from a seed made of graine, so a flame is the same on each run and
    // differs from one with another number.
    Hasard h(uint32_t(graine) * 977u + 3);
    const int couches[3] = {T(Palette::Rouge, 10), T(Palette::Orange, 12), T(Palette::Jaune, 15)};
    for (int c = 0; c < 3; ++c) {
        // The layers have 1, 0.72 and 0.44 of the full length and thickness, and go from the
        // largest to the smallest so that the yellow core ends on top.
        const double k = 1 - c * 0.28, l = longueur * k, e = (5 + longueur * 0.09) * k;
        // The outline runs along the upper edge from the mouth to the tip, then back along the
        // lower edge. The second loop must count down, or the polygon would cross itself.
        std::vector<double> xy{x + 2, y - e * 0.45};
        const int n = 7;
        for (int i = 1; i <= n; ++i) {
            const double u = double(i) / n;
            xy.push_back(x - l * u);
            xy.push_back(y - e * (0.45 + 0.8 * std::sin(Pi * u * 0.85)) * (1 - u * 0.6) + h.Entre(-1.5, 1.5));
        }
        xy.push_back(x - l - e * 0.3);
        xy.push_back(y + h.Entre(-1, 1));
        for (int i = n; i >= 1; --i) {
            const double u = double(i) / n;
            xy.push_back(x - l * u);
            xy.push_back(y + e * (0.45 + 0.8 * std::sin(Pi * u * 0.85)) * (1 - u * 0.6) + h.Entre(-1.5, 1.5));
        }
        xy.push_back(x + 2);
        xy.push_back(y + e * 0.45);
        t.Polygone(xy, couches[c]);
    }
}

void Fumee(Toile& t, double x0, double x1, double y, int graine, int clair)
{
    Hasard h(uint32_t(graine) * 31u + 11);
    for (int i = 0; i < 9; ++i) {
        const double u = i / 8.0;
        const double cx = x0 + (x1 - x0) * u + h.Entre(-3, 3), cy = y - 10 * u + h.Entre(-3, 3);
        // Puffs shrink from x0 to x1: the radius is 11.6 to 14.8 at the far end and exactly 6 at
        // x1. Picture 9 puts x1 at the dragon, so the smoke spreads as it drifts away.
        const double r = 6 + 8 * (1 - u) * h.Entre(0.7, 1.1);
        t.EllipseOmbree(cx, cy, r * 1.15, r, Palette::Gris, clair);
    }
}

void Etincelle(Toile& t, double x, double y, double r, int index)
{
    t.Etoile(x, y, r, r * 0.35, 4, 0, index);
}

// The stars of the sneeze at time u (0 .. 1): they fly out to the right and fall on the grass.
void Etoiles(Toile& t, double u)
{
    const double x0 = DragonX + 24, y0 = DragonSol - 74;
    // The seed does not depend on u, so each call draws the same numbers in the same order and
    // star i keeps its own flight from picture to picture.
    Hasard h(1808);
    const Palette::Rampe rampes[4] = {Palette::Jaune, Palette::Rose, Palette::Cyan, Palette::Orange};
    for (int i = 0; i < 10; ++i) {
        double distance = h.Entre(45, 112), hauteur = h.Entre(10, 42), chute = h.Entre(34, 76);
        const double r = h.Entre(4.2, 6.2), angle = h.Entre(0, 1);
        // The values are replaced after they have been drawn, which leaves the other stars
        // unchanged. At u = 1 this star is at x = 398, y = 146, which is why picture 18 is cut 150
        // high and not 145.
        if (i == 0) {  // the one that lands at the very foot of the frame
            distance = 106;
            hauteur = 6;
            chute = 84;
        }
        // Fast at first, then slowing: three quarters of the distance is covered at u = 0.5. The
        // fourth power in the fall below does the opposite and keeps most of the drop for the end.
        const double x = x0 + distance * (1 - (1 - u) * (1 - u));
        const double y = y0 - hauteur * std::sin(Pi * u * 0.9) + chute * u * u * u * u;
        const double taille = r * (0.55 + 0.45 * std::min(1.0, u * 3));
        // The trail shows only in flight. Of the five moments used, 0.12 and 1.0 get none, so the
        // stars start and land without one.
        if (u > 0.2 && u < 0.95)
            t.Trait(x - taille - 10 * (1 - u), y + 2 * (u - 0.5), x - taille, y, 1.6, T(rampes[i % 4], 15));
        t.Etoile(x, y, taille, taille * 0.45, 5, angle + u * 2, T(rampes[i % 4], i % 4 == 0 ? 14 : 12));
        t.Disque(x, y, taille * 0.22, T(rampes[i % 4], 15));
    }
}

// ---- The pictures ----

struct Image {
    // No row is given because the pictures are cut from the top of the frame. What is drawn
    // outside the rectangle is left out, so a pose that reaches further needs a wider entry.
    int id, x, largeur, hauteur;
};

const Image k_images[] = {
    {1, 175, 187, 145},  {2, 175, 187, 145},  {3, 165, 197, 145},  {4, 100, 262, 145},  {6, 100, 262, 145},
    {8, 100, 262, 145},  {9, 100, 262, 145},  {10, 175, 187, 145}, {11, 175, 187, 145}, {13, 175, 187, 145},
    {14, 175, 187, 145}, {15, 175, 230, 145}, {16, 175, 245, 145}, {17, 175, 245, 145}, {18, 175, 245, 150},
    {19, 175, 190, 145}, {21, 175, 190, 145}, {22, 175, 190, 145}, {23, 175, 190, 145}, {25, 160, 205, 145},
    {26, 160, 205, 145}, {27, 160, 205, 145}, {28, 160, 205, 145}, {29, 175, 190, 145}, {30, 175, 190, 145},
    {31, 175, 190, 145}, {32, 175, 190, 145}, {33, 175, 190, 145}, {34, 175, 190, 145}, {35, 175, 190, 145},
    {36, 175, 190, 145}, {37, 175, 250, 145}, {38, 175, 255, 145},
};

void DessinerImage(Toile& t, int id)
{
    // Asleep, the dragon has a different figure altogether, so no pose is built and none of the
    // effects below apply.
    if (id == 27 || id == 28) {
        DragonEndormi(t, id == 28);
        return;
    }
    PoseDragon p;
    const Bras leve{120, 150}, hautLeve{160, 176}, etire{55, 80};
    // An id without a case keeps the resting pose.
    switch (id) {
    // At rest, blinking, looking aside and puffing a flame to the left.
    case 1: break;
    case 2: p.yeux = Fermes; p.queue = 4; break;
    case 3: p.teteX = -9; p.regardX = -2; p.queue = 8; break;
    case 4: p.teteX = -12; p.regardX = -2; p.jouesGonflees = true; p.bouche = Souffle; p.narinesOuvertes = true; break;
    case 6: case 8:
        p.teteX = -12; p.regardX = -2; p.yeux = id == 8 ? Plisses : Ouverts; p.bouche = Souffle; p.ailes = 0.2;
        break;
    case 9: p.teteX = -12; p.regardX = -2; p.bouche = GrandSourire; p.queue = 6; break;
    // The sneeze.
    case 11: p.teteY = -2; p.yeux = MiClos; p.narinesOuvertes = true; p.bouche = Eternuement; p.ouverture = 0.2; break;
    // The numbers do not follow the growth of the sneeze: 11 opens the mouth by 0.2, 10 by 0.6 and
    // 13 fully.
    case 10: p.teteY = -4; p.yeux = Fermes; p.narinesOuvertes = true; p.bouche = Eternuement; p.ouverture = 0.6;
        p.gauche = {10, -10}; p.droit = {10, -10}; break;
    case 13: p.teteY = -6; p.levee = 2; p.yeux = Serres; p.narinesOuvertes = true; p.bouche = Eternuement;
        p.ouverture = 1; p.ailes = 0.2; p.gauche = {30, 10}; p.droit = {30, 10}; break;
    case 14: case 15: case 16:
        p.teteX = 7; p.teteY = 4; p.ecrase = id == 14 ? 0.6 : 0.3; p.yeux = Serres; p.bouche = Eternuement;
        p.ouverture = 0.8; p.ailes = id == 14 ? 0.6 : 0.4; p.gauche = {40, 30}; p.droit = {40, 30}; p.queue = 8;
        break;
    case 17: case 18:
        p.teteX = 5; p.regardX = 2; p.regardY = id == 18 ? 2 : -1; p.yeux = Grands; p.bouche = GrandSourire; break;
    case 19: p.teteX = 3; p.yeux = Plisses; p.bouche = Sourire; p.patteAuNez = true; break;
    // The yawn and drowsing off.
    case 21: p.teteY = -2; p.yeux = MiClos; p.bouche = Baillement; p.ouverture = 0.4; p.gauche = etire; p.droit = etire; break;
    case 23: p.teteY = -4; p.yeux = Fermes; p.bouche = Baillement; p.ouverture = 1; p.gauche = hautLeve;
        p.droit = hautLeve; p.ailes = 0.5; break;
    case 22: p.yeux = MiClos; p.bouche = Baillement; p.ouverture = 0.25; p.gauche = {10, -20}; p.droit = {10, -20}; break;
    case 25: p.teteX = -18; p.teteY = 12; p.ecrase = 0.5; p.yeux = MiClos; p.gauche = {5, 0}; p.droit = {5, 0}; break;
    case 26: p.teteX = -24; p.teteY = 19; p.ecrase = 0.8; p.yeux = Fermes; p.gauche = {0, 0}; p.droit = {0, 0}; break;
    // The jump for joy and the fiery heart.
    case 29: p.yeux = Grands; p.bouche = GrandSourire; p.gauche = etire; p.droit = etire; p.ailes = 0.1; break;
    case 30: p.yeux = Grands; p.bouche = GrandSourire; p.gauche = leve; p.droit = leve; p.ailes = 0.4; break;
    // Pictures 31 to 35 make up the jump: a crouch, heights of 8, 14 and 7, and a squashed
    // landing.
    case 31: p.ecrase = 1; p.yeux = Plisses; p.bouche = GrandSourire; p.gauche = leve; p.droit = leve; p.ailes = 0.7; break;
    case 32: p.levee = 8; p.yeux = Plisses; p.bouche = GrandSourire; p.gauche = hautLeve; p.droit = hautLeve;
        p.ailes = 1; p.queue = 6; break;
    case 33: p.levee = 14; p.yeux = Plisses; p.bouche = GrandSourire; p.gauche = hautLeve; p.droit = hautLeve;
        p.ailes = 0.75; p.queue = 10; break;
    case 34: p.levee = 7; p.yeux = Plisses; p.bouche = GrandSourire; p.gauche = leve; p.droit = leve; p.ailes = 1;
        p.queue = 4; break;
    case 35: p.ecrase = 1; p.yeux = Grands; p.bouche = GrandSourire; p.ailes = 0.5; p.gauche = etire; p.droit = etire; break;
    case 36: p.teteX = 8; p.regardX = 2; p.jouesGonflees = true; p.bouche = Souffle; p.ailes = 0.3; break;
    case 37: case 38:
        p.teteX = 8; p.regardX = 2; p.yeux = Plisses; p.bouche = id == 38 ? Souffle : GrandSourire; p.ailes = 0.5;
        p.droit = {70, 100};
        break;
    }

    // What lies behind the dragon is drawn first, what it blows out after.
    if (id == 9)
        Fumee(t, 122, 200, DragonSol - 76 + 12, 9, 15);
    Dragon(t, p);

    // The left part of the lips, where the flame leaves. With teteX = -12 this gives x = 239, y =
    // 67. Height and squash are not counted, which fits pictures 4, 6 and 8, as they set neither.
    const double snoutX = DragonX + p.teteX * 1.25 - 14, snoutY = DragonSol - 86 + p.teteY + 15;
    if (id == 4) {
        t.EllipseOmbree(snoutX - 8, snoutY - 6, 3.5, 3, Palette::Gris, 14);
        t.EllipseOmbree(snoutX - 14, snoutY - 11, 2.6, 2.2, Palette::Gris, 14);
    }
    if (id == 6)
        FlammeGauche(t, snoutX, snoutY, 62, 6);
    // The length is chosen to end the flame at x = 108 whatever the snout's place. Here it is 131,
    // and the tip goes 5 pixels further, to about 103, still inside the cut at 100.
    if (id == 8)
        FlammeGauche(t, snoutX, snoutY, snoutX - 108, 8);
    if (id == 13)
        for (int k = 0; k < 3; ++k)
            Etincelle(t, DragonX - 30 + k * 30, DragonSol - 112 - (k % 2) * 5, 3, T(Palette::Jaune, 15));
    if (id >= 14 && id <= 18) {
        // One moment for each of pictures 14 to 18. The enclosing test keeps the index within the
        // five values.
        const double u[] = {0.12, 0.38, 0.62, 0.84, 1.0};
        Etoiles(t, u[id - 14]);
    }
    if (id == 19)
        Etincelle(t, DragonX + 30, DragonSol - 110, 3.5, T(Palette::Jaune, 15));
    if (id == 36) {
        // Wisps of smoke from the nostrils while it takes a deep breath.
        const double nx = DragonX + p.teteX * 1.25, ny = DragonSol - 86 + 5;
        t.EllipseOmbree(nx - 6, ny - 6, 2.6, 2.2, Palette::Gris, 14);
        t.EllipseOmbree(nx + 6, ny - 7, 2.8, 2.4, Palette::Gris, 14);
        t.EllipseOmbree(nx + 9, ny - 12, 2, 1.8, Palette::Gris, 14);
    }
    if (id == 37 || id == 38) {
        // The heart floats up from the dragon's mouth on a ribbon of fire.
        const double r = id == 37 ? 21 : 24, cx = 394, cy = 46;
        const double bx = DragonX + p.teteX * 1.25 + 6, by = DragonSol - 86 + 16;
        // Both ribbons follow one path and end under the lower part of the heart, which is drawn
        // afterwards and hides their ends.
        Courbe(t, bx, by, 345, 92, cx - 6, cy + r * 0.85, 7, 3, T(Palette::Orange, 12));
        Courbe(t, bx, by, 345, 92, cx - 6, cy + r * 0.85, 3, 1.4, T(Palette::Jaune, 15));
        // A larger orange heart behind the red one leaves a rim of fire around it.
        t.Coeur(cx, cy, r + 3, T(Palette::Orange, 12));
        t.Coeur(cx, cy, r, T(Palette::Rouge, 11));
        t.Coeur(cx - 1, cy - 2, r * 0.55, T(Palette::Rouge, 13));
        t.Ellipse(cx - r * 0.5, cy - r * 0.4, r * 0.2, r * 0.13, T(Palette::Rose, 15));
        if (id == 38) {
            // The spark at 424 with radius 5 reaches x = 429, the last column of picture 38, cut
            // 255 wide from 175.
            const double e[][3] = {{422, 22, 6}, {366, 22, 5}, {424, 72, 5}, {364, 64, 4}, {398, 10, 4.5}};
            for (const auto& s : e)
                Etincelle(t, s[0], s[1], s[2], T(Palette::Jaune, 15));
        } else {
            Etincelle(t, 418, 20, 5, T(Palette::Jaune, 15));
            Etincelle(t, 368, 28, 4, T(Palette::Jaune, 14));
        }
    }
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    // Each picture starts from a fresh copy of the background, so nothing is left of the one
    // before, and the pixels around the figure match the scene it is pasted on.
    Toile t = fond;
    DessinerImage(t, image.id);
    return EcrireImage(dossier, image.id, t.Decouper(image.x, 0, image.largeur, image.hauteur), palette);
}

// ---- The sounds ----

// 1: "ah... tchoo!" and the stars tinkling down on the grass.
Son SonEternuement()
{
    Son s(1, 22050, 8, 2.00);
    Hasard h(1);
    // The phase is summed sample by sample because the pitch changes; multiplying time by a moving
    // frequency would give the wrong pitch.
    double phase = 0, bruit = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        if (t < 0.2) {
            // A rising, breathy "ah".
            phase += 2 * Pi * (240 + 260 * t) / s.frequence;
            // Rises in 0.03 s and falls to 0 between 0.16 and 0.2 s, so the voice ends without a
            // click when this branch stops.
            const double env = std::min(1.0, t / 0.03) * (t > 0.16 ? (0.2 - t) / 0.04 : 1);
            v += 0.45 * env * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
        }
        // Smoothed noise, each sample moving 45% of the way to a new random value, which takes off
        // the harshest highs. It runs from the start, so it is already settled when the sneeze
        // begins.
        bruit += 0.45 * (h.Entre(-1, 1) - bruit);
        if (t >= 0.2 && t < 0.55) {
            const double u = t - 0.2;
            v += 1.6 * std::min(1.0, u / 0.01) * std::exp(-u / 0.08) * bruit;
        }
        s.Ajouter(i, v);
    }
    // Tinkles, one for each star, lower as they fall.
    for (int k = 0; k < 13; ++k) {
        const double t0 = 0.45 + k * 0.11 + h.Entre(0, 0.05);
        // The pitch goes down from about 2600 Hz to 1520 for the last tinkle, and the loudness
        // below falls to 0.4 of the first.
        const double f = 2600 - k * 90 + h.Entre(-80, 80);
        const size_t debut = size_t(t0 * s.frequence);
        for (size_t j = 0; j < size_t(0.3 * s.frequence); ++j) {
            const double u = double(j) / s.frequence;
            // A 2 ms attack and a quick decay, together with a second tone at 2.76 times the
            // pitch, outside the harmonic series, make it sound like a small bell.
            const double env = std::min(1.0, u / 0.002) * std::exp(-u / 0.06) * (1 - k * 0.05);
            s.Ajouter(debut + j, 0.45 * env * (std::sin(2 * Pi * f * u) + 0.3 * std::sin(2 * Pi * f * 2.76 * u)));
        }
    }
    return s;
}

// 2: a long yawn sliding down, and a sleepy hum.
Son SonBaillement()
{
    Son s(2, 22050, 8, 1.13);
    Hasard h(2);
    double phase = 0, souffle = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        const double u = t / 1.13;
        // Slides from 420 Hz to 190, with a 5 Hz waver that grows from nothing to 12 Hz either way
        // at the end.
        const double f = 420 - 230 * u + 12 * std::sin(2 * Pi * 5 * t) * u;
        phase += 2 * Pi * f / s.frequence;
        souffle += 0.2 * (h.Entre(-1, 1) - souffle);
        const double env = std::min(1.0, t / 0.12) * std::min(1.0, (1.13 - t) / 0.2);
        // The second harmonic fades out along the yawn, so the voice grows duller as it falls.
        const double voix = std::sin(phase) + 0.45 * std::sin(2 * phase) * (1 - u) + 0.2 * std::sin(3 * phase);
        // The last value is the balance: it drifts from -0.15 to 0.15 at mid-yawn and back.
        s.Ajouter(i, env * (0.42 * voix + 0.5 * souffle * (1 - u * 0.6)), 0.3 * std::sin(Pi * u) - 0.15);
    }
    return s;
}

// 3: a leaping arpeggio from left to right, the whoosh of the flame and a bright chord.
Son SonJoie()
{
    Son s(2, 22050, 8, 2.33);
    Hasard h(3);
    const double notes[5] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    double bruit = 0, lent = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double g = 0, d = 0;
        for (int k = 0; k < 5; ++k) {
            // One note each tenth of a second, moving from -0.8 on the left to 0.8 on the right.
            const double t0 = k * 0.1, pan = -0.8 + k * 0.4;
            const double v = 0.3 * Enveloppe(t - t0, 0.006, 0.35) * Tonalite(t - t0, notes[k]);
            // The nearer side stays at full level and only the other is lowered: at -0.8 the left
            // gets 1 and the right 0.2, and in the middle both get 1.
            g += v * std::min(1.0, 1 - pan);
            d += v * std::min(1.0, 1 + pan);
        }
        bruit = h.Entre(-1, 1);
        lent += 0.08 * (bruit - lent);
        if (t > 0.5 && t < 1.2) {
            // The whoosh is slow noise that swells and dies between 0.5 and 1.2 s while its weight
            // passes from the left channel to the right.
            const double u = (t - 0.5) / 0.7;
            const double w = 1.4 * std::sin(Pi * u) * lent;
            g += w * (1 - u);
            d += w * u;
        }
        if (t > 0.9) {
            // The chord enters before the whoosh has ended and sounds equally on both sides, with
            // a tremolo of 6 Hz.
            const double u = t - 0.9;
            const double env = std::min(1.0, u / 0.05) * std::exp(-u / 0.6) * (1 + 0.25 * std::sin(2 * Pi * 6 * t));
            const double accord = Tonalite(u, 523.25) + Tonalite(u, 659.25) + Tonalite(u, 783.99) + 0.5 * Tonalite(u, 1046.5);
            g += 0.16 * env * accord;
            d += 0.16 * env * accord;
        }
        // Left and right have been mixed separately, so they are added straight to the two
        // channels.
        s.echantillons[0][i] += float(1.1 * g);
        s.echantillons[1][i] += float(1.1 * d);
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteScene();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 50, fond, palette);
        // The call stands before ok in the condition, so a picture that fails does not stop the
        // rest from being written; the failure is still remembered.
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {{1, SonEternuement}, {2, SonBaillement}, {3, SonJoie}};
        // Here too the sounds are written first, and success is reported only if the pictures went
        // well too.
        return EcrireSons(dossier, sons) && ok;
    });
}
