// Draws the pictures and synthesises the sounds of scene03 into the directory given.
//
// A jungle clearing: a big tree on the left whose branch runs across the top of the
// frame. A little monkey comes in from the right, hops, leaps up to the branch, swings
// along it, drops and climbs the trunk, or dances on the path. Each picture is drawn on
// a whole frame over the background and cut out at the rectangle where the steps paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

// Size in pixels of the full frame on which the background and the pictures are drawn. The
// rectangles in k_images all lie inside it.
constexpr int Largeur = 495, Hauteur = 150;
// y grows downwards, so this is 9 rows above the bottom edge. It is a height in the frame, unlike
// Palette::Sol, which is the start of a range of colour indices.
constexpr double Sol = 141;  // where the monkey's feet stand

// Shorthand for a colour index. The drawing code below uses low n for outlines and shadows and
// high n for highlights.
int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The shared table with a jungle: a pale misty sky and deep to bright leaf greens.
Palette PaletteJungle()
{
    // Starts from the default table and replaces two ranges only, so the brown, orange or yellow
    // shades taken through T keep their shared values.
    Palette p;
    // The 64 shades match Fond, which spreads offsets 0 to 63 over the height of the frame.
    p.Degrade(Palette::Ciel, 64, {150, 205, 210}, {232, 242, 196});
    // Runs from dark to bright, so a larger offset from Palette::Sol gives a lighter leaf.
    p.Degrade(Palette::Sol, 32, {14, 52, 28}, {150, 210, 80});
    return p;
}

// A curve of 60 discs.
void Courbe(Toile& t, double x0, double y0, double x1, double y1, double x2, double y2, double e0, double e1,
            int index)
{
    t.Courbe(x0, y0, x1, y1, x2, y2, e0, e1, index, 60);
}

// A diamond-shaped leaf with its stem at (x, y), its length l and its angle a in radians. It is
// widest half way along, 0.22 l on either side: l = 10 and a = 0 give the corners (0, 0), (5,
// 2.2), (10, 0) and (5, -2.2) from the stem.
void Feuille(Toile& t, double x, double y, double l, double a, int index)
{
    const double c = std::cos(a), s = std::sin(a);
    t.Polygone({x, y, x + l * 0.5 * c - l * 0.22 * s, y + l * 0.5 * s + l * 0.22 * c, x + l * c, y + l * s,
                x + l * 0.5 * c + l * 0.22 * s, y + l * 0.5 * s - l * 0.22 * c},
               index);
}

// The branch across the top: its centre line at x.
double BrancheY(double x) { return 11 + 3 * std::sin(x * 0.012 + 0.5); }

// ---- The background ----

Toile Fond()
{
    // Painted from back to front, each layer covering the one before, so the order of the blocks
    // decides what is hidden.
    Toile t(Largeur, Hauteur);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(Palette::Ciel + y * 63 / (Hauteur - 1));
    // One generator feeds all the scattered details below. Adding or removing a draw therefore
    // changes everything that is placed after it.
    Hasard h(14);
    // Far jungle: two layers of foliage and a few pale trunks.
    for (int i = 0; i < 9; ++i) {
        // Nine trunks 52 pixels apart, from about x = 60 to x = 476, each shifted by up to 10 so
        // that the row does not look regular.
        const double x = 60 + i * 52 + h.Entre(-10, 10);
        t.Rectangle(x - 2.5, 0, x + 2.5, 130, Palette::Sol + 14);
        // A lighter strip 1.5 pixels wide down the left edge gives the flat trunk some roundness.
        t.Rectangle(x - 2.5, 0, x - 1, 130, Palette::Sol + 17);
    }
    // The far layer sits higher and uses lighter greens, from offset 16. The nearer one that
    // follows sits lower and starts at offset 9, which gives the depth.
    for (int i = 0; i < 40; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(45, 95);
        t.Ellipse(x, y, h.Entre(18, 34), h.Entre(10, 18), Palette::Sol + 16 + int(h.Entre(0, 4)));
    }
    for (int i = 0; i < 34; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(90, 125);
        t.Ellipse(x, y, h.Entre(16, 30), h.Entre(10, 16), Palette::Sol + 9 + int(h.Entre(0, 4)));
    }
    // The path.
    for (int y = 126; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(T(Palette::Brun, 9 + (y - 126) / 8));
    for (int i = 0; i < 60; ++i) {
        const double x = h.Entre(0, Largeur), y = h.Entre(128, Hauteur);
        t.Ellipse(x, y, h.Entre(1.5, 3.5), 1.2, T(Palette::Brun, 6));
    }
    // Tufts of grass rooted at y = 127, just below the top row of the path, break up the straight
    // seam between the foliage and the path.
    for (int x = 0; x < Largeur; x += 3) {
        const double hh = h.Entre(3, 8);
        t.Trait(x, 127, x + h.Entre(-2, 2), 127 - hh, 1.4, Palette::Sol + 12 + int(h.Entre(0, 6)));
    }
    // Flowers in the undergrowth.
    for (int i = 0; i < 14; ++i) {
        // x starts at 70 to keep the flowers clear of the trunk, which is drawn later and spans 8
        // to 54.
        const double x = h.Entre(70, Largeur - 5), y = h.Entre(100, 124);
        const int c = i % 3 == 0 ? T(Palette::Rose, 12) : i % 3 == 1 ? T(Palette::Orange, 12) : T(Palette::Jaune, 14);
        // Five petals on a circle of radius 3; 1.2566 is a fifth of a full turn in radians. The
        // centre is drawn after them so that it stays on top.
        for (int k = 0; k < 5; ++k)
            t.Disque(x + 3 * std::cos(k * 1.2566), y + 3 * std::sin(k * 1.2566), 2, c);
        t.Disque(x, y, 1.5, T(Palette::Jaune, 10));
    }
    // The big tree: trunk, roots and bark.
    t.Cylindre(8, 0, 54, 134, Palette::Brun, 12);
    t.Polygone({0, 140, 8, 112, 22, 130, 14, 142}, T(Palette::Brun, 7));
    t.Polygone({54, 112, 76, 140, 60, 142, 44, 128}, T(Palette::Brun, 8));
    for (int i = 0; i < 9; ++i) {
        // Bark marks every 14 pixels down the trunk, moved by up to 3, in two columns with the
        // right one 5 pixels lower.
        const double y = 10 + i * 14 + h.Entre(-3, 3);
        t.Trait(16 + h.Entre(0, 8), y, 20 + h.Entre(0, 8), y + 9, 1.4, T(Palette::Brun, 5));
        t.Trait(36 + h.Entre(0, 8), y + 5, 34 + h.Entre(0, 8), y + 13, 1.4, T(Palette::Brun, 6));
    }
    t.Ellipse(32, 78, 5, 7, T(Palette::Brun, 3));
    // The branch, leaves along it and hanging vines.
    for (int x = 30; x < 470; ++x) {
        // The branch tapers from 12 pixels thick at x = 30 to about 7 at its right end. Each
        // column is shaded in three bands: light on top, dark underneath.
        const double e = 12 - 5 * (x - 30) / 440.0;
        const double y = BrancheY(x);
        for (int yy = int(y - e / 2); yy < int(y + e / 2); ++yy)
            t.Point(x, yy, T(Palette::Brun, yy < y - e / 4 ? 12 : yy > y + e / 4 ? 6 : 9));
    }
    // Each vine is a chain of 40 small discs 1.2 pixels apart, about 47 pixels long, swaying 3
    // pixels to either side. BrancheY gives its start, so it follows the branch if that curve is
    // changed.
    for (double x : {150.0, 300.0, 415.0}) {
        const double y0 = BrancheY(x) + 3;
        for (int k = 0; k < 40; ++k) {
            const double y = y0 + k * 1.2;
            t.Disque(x + 3 * std::sin(k * 0.25), y, 1, Palette::Sol + 6);
            if (k % 8 == 4)
                Feuille(t, x + 3 * std::sin(k * 0.25), y, 8, 0.6 + (k % 16 ? 0 : 1.9), Palette::Sol + 10);
        }
    }
    // The angles from -2.8 to -0.3 radians point upwards because y grows downwards. These leaves
    // come after the branch and so cover its upper edge.
    for (int i = 0; i < 70; ++i) {
        const double x = h.Entre(20, 495);
        Feuille(t, x, BrancheY(x) - 3, h.Entre(8, 13), h.Entre(-2.8, -0.3), Palette::Sol + 8 + int(h.Entre(0, 10)));
    }
    // Leaves at any angle fill the top left corner, over the trunk and the start of the branch.
    for (int i = 0; i < 26; ++i) {
        const double x = h.Entre(0, 70), y = h.Entre(0, 16);
        Feuille(t, x, y, h.Entre(10, 16), h.Entre(0, 6.28), Palette::Sol + 6 + int(h.Entre(0, 10)));
    }
    return t;
}

// ---- The monkey ----

enum Bouche { Sourire, Rire, Oh };

// All the positions are in pixels of the full frame, not relative to the body, and angle does not
// turn them. Moving cx alone would stretch the limbs; Pose and Suspendu compute a matching set.
struct PoseSinge {
    double cx = 0, cy = 0;     // centre of the body
    double angle = 0;          // body tilt in degrees: 0 upright, 180 upside down
    double mg[2] = {0, 0}, md[2] = {0, 0};  // hands (left and right of the picture)
    double pg[2] = {0, 0}, pd[2] = {0, 0};  // feet
    // Holds two points, x before y. The root of the tail is not stored: Singe derives it from the
    // body.
    double queue[4] = {0, 0, 0, 0};         // tail: control point, then tip
    // Singe shifts the pupil by 1.2 pixels per unit in frame directions, so -1 looks to the left
    // of the picture even when the body is upside down.
    double regard = 0;         // pupils to the side: -1 left .. 1 right
    double regardY = 0;
    bool yeuxFermes = false;
    Bouche bouche = Sourire;
    // When set, Singe uses only cx and cy; hands, feet, tail, gaze and mouth are ignored.
    bool boule = false;        // curled up in a somersault
    bool banane = false;       // a banana in the right hand
};

// Limbs, body, head, seen from the front.
struct Repere {
    // Centre of the body with the cosine and sine of its tilt.
    double cx, cy, c, s;
    // Turns body coordinates, u to the right and v downwards from the centre, into frame
    // coordinates. With a tilt of 90 degrees c = 0 and s = 1, so the head at (0, -27) lands at (cx
    // + 27, cy): positive angles lean the head to the right.
    void Vers(double u, double v, double& x, double& y) const
    {
        x = cx + u * c - v * s;
        y = cy + u * s + v * c;
    }
};

// An ellipse with radii ru and rv along the axes of the body, built as a polygon of 28 points
// passed through Vers so that it tilts with the body.
void EllipseTournee(Toile& t, const Repere& r, double u, double v, double ru, double rv, int index)
{
    std::vector<double> xy;
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * Pi / 28;
        double x, y;
        r.Vers(u + ru * std::cos(a), v + rv * std::sin(a), x, y);
        xy.push_back(x);
        xy.push_back(y);
    }
    t.Polygone(xy, index);
}

// A limb of two straight segments. The joint is the midpoint pushed sideways by coude, whose sign
// selects the side: from (0, 0) to (0, 10) with coude = 4 it falls at (-4, 5).
void Membre(Toile& t, double x0, double y0, double x1, double y1, double coude, double epaisseur, int couleur,
            int bout)
{
    // The tiny term keeps the divisions below finite when both ends coincide; the joint then stays
    // at the midpoint.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, l = std::hypot(x1 - x0, y1 - y0) + 1e-9;
    const double ex = mx - (y1 - y0) / l * coude, ey = my + (x1 - x0) / l * coude;
    // Both outline segments come before both coloured ones. Finishing one segment at a time would
    // leave a dark line across the joint.
    t.Trait(x0, y0, ex, ey, epaisseur + 2, T(Palette::Brun, 2));
    t.Trait(ex, ey, x1, y1, epaisseur + 2, T(Palette::Brun, 2));
    t.Trait(x0, y0, ex, ey, epaisseur, couleur);
    t.Trait(ex, ey, x1, y1, epaisseur, couleur);
    t.Disque(x1, y1, epaisseur * 0.62, bout);
}

// (x, y) is the hand; the fruit reaches from 12 pixels above it to 2 below. The thinner, lighter
// curve on top is the highlight.
void Banane(Toile& t, double x, double y)
{
    Courbe(t, x - 2, y - 12, x + 9, y - 10, x + 10, y + 2, 6, 3, T(Palette::Jaune, 12));
    Courbe(t, x - 1, y - 12, x + 7, y - 10, x + 8, y + 1, 2, 1, T(Palette::Jaune, 14));
    t.Disque(x - 2, y - 12, 1.6, T(Palette::Brun, 4));
}

// Paints from back to front: tail, legs, body, arms, banana, head. Hips, shoulders and face are
// placed through the tilted frame r, while hands and feet come straight from the pose, so a limb
// always reaches its given point however the body leans.
void Singe(Toile& t, const PoseSinge& p)
{
    const int fourrure = T(Palette::Brun, 8), peau = T(Palette::Orange, 13), contour = T(Palette::Brun, 2);
    const Repere r{p.cx, p.cy, std::cos(p.angle * Pi / 180), std::sin(p.angle * Pi / 180)};
    double x, y, bx, by;

    if (p.boule) {
        // A ball of fur with the tail round it and a face peeping out.
        t.Disque(p.cx, p.cy, 21, contour);
        t.EllipseOmbree(p.cx, p.cy, 19.5, 19.5, Palette::Brun, 11);
        Courbe(t, p.cx + 14, p.cy + 14, p.cx + 26, p.cy - 4, p.cx + 12, p.cy - 20, 4, 3, fourrure);
        t.Ellipse(p.cx - 4, p.cy - 2, 10, 8, peau);
        t.Disque(p.cx - 8, p.cy - 4, 1.8, Palette::Noir);
        t.Disque(p.cx, p.cy - 4, 1.8, Palette::Noir);
        t.Ellipse(p.cx - 4, p.cy + 2, 3, 2, T(Palette::Rouge, 5));
        // Three short strokes from radius 26 to radius 31, each swept by half a radian, suggest
        // the spin.
        for (double a : {0.6, 2.3, 4.0})
            t.Trait(p.cx + 26 * std::cos(a), p.cy + 26 * std::sin(a), p.cx + 31 * std::cos(a + 0.5),
                    p.cy + 31 * std::sin(a + 0.5), 1.5, Palette::Blanc);
        return;
    }

    // Tail.
    r.Vers(0, 13, bx, by);
    Courbe(t, bx, by, p.queue[0], p.queue[1], p.queue[2], p.queue[3], 6, 4, contour);
    Courbe(t, bx, by, p.queue[0], p.queue[1], p.queue[2], p.queue[3], 4, 2.5, fourrure);
    // A small ring just above the tip makes the tail end in a curl.
    t.Anneau(p.queue[2], p.queue[3] - 3, 4, 2.4, fourrure);

    // Legs, then arms.
    for (int cote = -1; cote <= 1; cote += 2) {
        // Hips sit 6 pixels to either side of the centre and 11 below it, in body coordinates.
        r.Vers(cote * 6, 11, bx, by);
        const double* pied = cote < 0 ? p.pg : p.pd;
        Membre(t, bx, by, pied[0], pied[1], cote * 4, 6.5, fourrure, peau);
    }
    r.Vers(0, 0, x, y);
    EllipseTournee(t, r, 0, 0, 13, 17, contour);
    EllipseTournee(t, r, 0, 0, 11.5, 15.5, fourrure);
    EllipseTournee(t, r, 0, 3, 7.5, 10, T(Palette::Orange, 11));
    for (int cote = -1; cote <= 1; cote += 2) {
        r.Vers(cote * 9, -10, bx, by);
        const double* main = cote < 0 ? p.mg : p.md;
        // The sign is the reverse of the one used for the legs. For the left arm coude is 4, so
        // with the hand below the shoulder the elbow moves outwards to the left; the right arm
        // mirrors it.
        Membre(t, bx, by, main[0], main[1], -cote * 4, 5.5, fourrure, peau);
    }
    if (p.banane)
        Banane(t, p.md[0], p.md[1]);

    // Head: ears, fur, face, eyes, mouth.
    const double hu = 0, hv = -27;
    // The ears come before the head. Their centres lie 14 pixels out, on its rim, so the disc of
    // the head hides their inner halves.
    for (int cote = -1; cote <= 1; cote += 2) {
        r.Vers(hu + cote * 14, hv + 1, x, y);
        t.Disque(x, y, 6.5, contour);
        t.Disque(x, y, 5.2, fourrure);
        t.Disque(x, y, 3, peau);
    }
    r.Vers(hu, hv, x, y);
    t.Disque(x, y, 14, contour);
    t.EllipseOmbree(x, y, 12.7, 12.7, Palette::Brun, 11);
    EllipseTournee(t, r, hu, hv + 4, 9.5, 7.5, peau);
    for (int cote = -1; cote <= 1; cote += 2) {
        r.Vers(hu + cote * 4.2, hv - 2.5, x, y);
        t.Disque(x, y, 4.2, peau);
    }
    for (int cote = -1; cote <= 1; cote += 2) {
        r.Vers(hu + cote * 4.2, hv - 2.5, x, y);
        // A closed eye is two strokes meeting at a raised middle point, which gives a small arch.
        if (p.yeuxFermes) {
            double x0, y0, x1, y1;
            r.Vers(hu + cote * 4.2 - 2.5, hv - 2, x0, y0);
            r.Vers(hu + cote * 4.2 + 2.5, hv - 2, x1, y1);
            t.Trait(x0, y0, x, y - 1, 1.2, contour);
            t.Trait(x, y - 1, x1, y1, 1.2, contour);
        } else {
            t.Disque(x, y, 2.8, Palette::Blanc);
            t.Disque(x + p.regard * 1.2, y + p.regardY * 1.2, 1.7, Palette::Noir);
        }
    }
    r.Vers(hu, hv + 2, x, y);
    t.Disque(x - 1.3, y, 0.8, contour);
    t.Disque(x + 1.3, y, 0.8, contour);
    switch (p.bouche) {
    case Sourire:
        // Nine dots along a parabola. The corners, i = -4 and 4, are at hv + 6 and the middle is
        // 1.6 lower, at hv + 7.6, so the mouth curves upwards.
        for (int i = -4; i <= 4; ++i) {
            r.Vers(hu + i, hv + 6 + (16 - i * i) * 0.1, x, y);
            t.Disque(x, y, 0.8, contour);
        }
        break;
    case Rire:
        EllipseTournee(t, r, hu, hv + 7, 5, 3.4, T(Palette::Rouge, 4));
        // Skin painted over the top of the dark ellipse leaves an open mouth with a flatter upper
        // edge; the tongue is then added low inside it.
        EllipseTournee(t, r, hu, hv + 5, 5.4, 1.5, peau);
        EllipseTournee(t, r, hu, hv + 8.5, 2.6, 1.3, T(Palette::Rose, 10));
        break;
    case Oh:
        EllipseTournee(t, r, hu, hv + 7, 2.4, 3, T(Palette::Rouge, 4));
        break;
    }
}

// A pose from the body centre, tilt, hands, feet and tail given as offsets from the centre.
PoseSinge Pose(double cx, double cy, double angle, std::initializer_list<double> mains,
               std::initializer_list<double> pieds, std::initializer_list<double> queue)
{
    // The offsets are added as they are, without being turned by angle. Each list must hold at
    // least four values, since they are read through begin() with no check of the size: x and y of
    // the left hand or foot, then of the right; for the tail, the control point, then the tip.
    PoseSinge p;
    p.cx = cx;
    p.cy = cy;
    p.angle = angle;
    const double* m = mains.begin();
    p.mg[0] = cx + m[0]; p.mg[1] = cy + m[1]; p.md[0] = cx + m[2]; p.md[1] = cy + m[3];
    const double* f = pieds.begin();
    p.pg[0] = cx + f[0]; p.pg[1] = cy + f[1]; p.pd[0] = cx + f[2]; p.pd[1] = cy + f[3];
    const double* q = queue.begin();
    for (int i = 0; i < 4; ++i)
        p.queue[i] = (i % 2 ? cy : cx) + q[i];
    return p;
}

// Standing on the path with the feet at Sol.
PoseSinge Debout(double cx, std::initializer_list<double> mains = {-16, 12, 16, 12})
{
    // The body is at y = 103 and the feet at 139, two pixels above Sol, so that the foot discs,
    // about 4 in radius, straddle the ground line.
    return Pose(cx, Sol - 38, 0, mains, {-9, 36, 9, 36}, {24, 22, 26, -6});
}

// Hanging from the branch by both hands at hx.
PoseSinge Suspendu(double hx, double angle, double ecart = 7)
{
    // The grip is taken from the curve of the branch, 2 pixels below its centre line, so the hands
    // stay on the branch at any hx.
    const double hy = BrancheY(hx) + 2;
    const double a = angle * Pi / 180;
    // The body hangs like a pendulum 30 pixels from the grip. A positive angle carries it to the
    // left of the hands: at 62 degrees it is about 26 pixels left and 14 below.
    const double cx = hx - 30 * std::sin(a), cy = hy + 30 * std::cos(a);
    // Only the centre and the tilt matter in this call; the limbs and the tail are filled in
    // below.
    PoseSinge p = Pose(cx, cy, angle, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    p.mg[0] = hx - ecart; p.mg[1] = hy;
    p.md[0] = hx + ecart; p.md[1] = hy;
    // The legs carry on along the line from the grip through the body, 34 pixels past the centre,
    // with the feet 8 pixels to either side of that line.
    const double fx = cx - 34 * std::sin(a), fy = cy + 34 * std::cos(a);
    p.pg[0] = fx - 8 * std::cos(a); p.pg[1] = fy - 8 * std::sin(a);
    p.pd[0] = fx + 8 * std::cos(a); p.pd[1] = fy + 8 * std::sin(a);
    p.queue[0] = cx + 30 * std::cos(a) + 10; p.queue[1] = cy + 20;
    p.queue[2] = cx + 26 * std::cos(a) + 16; p.queue[3] = cy + 2;
    return p;
}

void Traits(Toile& t, double x0, double y0, double x1, double y1, int n)
{
    for (int i = 0; i < n; ++i) {
        const double d = (i - (n - 1) / 2.0) * 7;
        t.Trait(x0, y0 + d, x1, y1 + d, 1.5, Palette::Blanc);
    }
}

// Scatters 70 pieces, every third one a star, to the right of the trunk and below the branch. The
// colour ramp is chosen by number, so the result depends on the order of the Palette::Rampe
// values.
void Confettis(Toile& t, int graine)
{
    Hasard h{uint32_t(graine)};
    for (int i = 0; i < 70; ++i) {
        const double x = h.Entre(70, 490), y = h.Entre(22, 125);
        const int c = Palette::Teinte(Palette::Rampe(1 + int(h.Entre(0, 7))), 12);
        if (i % 3 == 0)
            t.Etoile(x, y, 4.5, 1.8, 5, h.Entre(0, 1), c);
        else
            t.Rectangle(x, y, x + 3, y + 2, c);
    }
}

// The id selects the drawing in Dessiner and is passed on as the picture's number; the rest is the
// rectangle to cut out of the frame.
struct Image {
    int id, x, y, largeur, hauteur;
};

// Each rectangle must enclose everything Dessiner paints for its id, strokes included, or Ecrire
// reports a failure. Number 14 is absent because main writes it directly as the bare background.
const Image k_images[] = {
    {1, 270, 35, 155, 110},  {2, 270, 35, 155, 110},  {3, 225, 0, 175, 145},  {4, 225, 0, 155, 115},
    {7, 160, 0, 155, 65},    {10, 45, 25, 155, 105},  {13, 0, 30, 120, 105},  {15, 430, 40, 65, 90},
    {16, 355, 30, 140, 110}, {17, 200, 0, 160, 90},   {18, 145, 0, 155, 85},  {19, 131, 0, 155, 90},
    {20, 128, 0, 160, 90},   {21, 235, 0, 140, 95},   {22, 300, 50, 120, 95}, {24, 50, 0, 120, 120},
    {25, 20, 5, 140, 130},   {27, 0, 50, 140, 95},    {28, 0, 70, 140, 80},   {29, 0, 50, 140, 90},
    {31, 0, 0, 70, 125},     {32, 270, 35, 155, 110}, {33, 270, 35, 155, 110}, {34, 270, 35, 155, 110},
    {35, 270, 35, 155, 110}, {36, 270, 35, 155, 110}, {37, 105, 0, 310, 80},  {39, 105, 0, 270, 95},
    {41, 105, 0, 270, 95},   {43, 140, 0, 235, 95},   {45, 260, 0, 130, 90},  {47, 330, 35, 60, 70},
    {48, 0, 0, 495, 150},
};

// The first switch sets the pose, the monkey is painted, then the second switch lays speed lines
// over it. An id added to k_images needs a case here: the default pose has its body and limbs at
// (0, 0).
void Dessiner(Toile& t, int id)
{
    PoseSinge p;
    switch (id) {
    // Coming in from the right and sitting down.
    case 15:
        p = Pose(482, 82, -10, {-18, -14, 16, -18}, {-6, 34, 10, 32}, {28, 12, 30, -14});
        p.regard = -1; p.bouche = Rire;
        break;
    case 16:
        p = Pose(420, Sol - 62, -12, {-20, -10, 18, -14}, {-6, 32, 12, 30}, {30, 10, 34, -16});
        p.bouche = Rire;
        break;
    case 1: p = Pose(345, Sol - 30, 0, {-14, 16, 14, 16}, {-16, 28, 16, 28}, {30, 20, 34, -6}); break;
    case 2:
        // Same body, feet and tail as picture 1, with the right hand raised, so only the arm and
        // the face change between the two.
        p = Pose(345, Sol - 30, 0, {-14, 16, 16, -34}, {-16, 28, 16, 28}, {30, 20, 34, -6});
        p.regardY = -1; p.regard = 0.5; p.bouche = Oh;
        break;
    // Up to the branch.
    case 3:
        p = Pose(312, 62, 0, {-8, -50, 8, -50}, {-8, 36, 8, 40}, {26, 30, 24, 6});
        // Replaces both hand heights with one taken from the branch, so the fingers meet it even
        // if its curve changes.
        p.mg[1] = p.md[1] = BrancheY(312) + 4; p.regardY = -1; p.bouche = Oh;
        break;
    case 4: p = Suspendu(300, 0); p.bouche = Rire; break;
    case 37: p = Suspendu(262, 62); p.yeuxFermes = true; p.bouche = Rire; break;
    case 39: p = Suspendu(240, -40); p.bouche = Rire; break;
    case 41: {
        // Upside down, hanging by the tail, arms swinging.
        const double bx = 240, by = BrancheY(bx);
        // Upside down, the head is below the body. Pose does not turn its offsets, so the positive
        // y values lower the hands towards the head and the negative ones lift the feet towards
        // the branch.
        p = Pose(bx, by + 42, 180, {-20, 18, 20, 16}, {-8, -30, 8, -30}, {0, 0, 0, 0});
        p.pg[1] = p.pd[1] = by + 12;
        p.queue[0] = bx + 10; p.queue[1] = by + 16; p.queue[2] = bx + 4; p.queue[3] = by + 4;
        p.bouche = Rire;
        break;
    }
    case 43: {
        p = Suspendu(260, 10);
        // Lets go with the left hand only; the right one keeps the grip set by Suspendu.
        p.mg[0] = p.cx - 24; p.mg[1] = p.cy + 4;
        p.bouche = Rire; p.regard = -1;
        break;
    }
    case 45:
        p = Pose(325, 52, 0, {-16, -28, 16, -28}, {-12, 30, 12, 30}, {26, -10, 28, -26});
        p.bouche = Oh;
        break;
    case 47: p.boule = true; p.cx = 360; p.cy = 70; break;
    case 48: p = Debout(250, {-18, -30, 18, -34}); p.bouche = Rire; p.banane = true; break;
    // The dance on the path.
    case 32: p = Debout(345, {-16, 10, 16, 10}); break;
    case 33: p = Pose(345, Sol - 34, 18, {-2, 8, 6, 4}, {-14, 32, 8, 32}, {-28, 16, -30, -10}); p.yeuxFermes = true; break;
    case 34: p = Debout(340, {-20, -30, 18, 8}); p.bouche = Rire; p.regard = -1; break;
    case 35: p = Pose(345, Sol - 44, 0, {-20, -28, 20, -28}, {-14, 34, 14, 34}, {26, 18, 30, -10}); p.bouche = Rire; break;
    case 36: p = Debout(350, {-18, 8, 20, -30}); p.bouche = Rire; p.regard = 1; break;
    // Along the branch to the left, down, and up the trunk.
    case 17: p = Suspendu(290, 35); break;
    // Widens the grip unevenly for a long reach to the left: the hands end at x = 198 and x = 234
    // instead of 208 and 236.
    case 18: p = Suspendu(222, 20, 14); p.md[0] -= 2; p.mg[0] -= 10; break;
    case 19: p = Suspendu(208, -15, 12); p.regard = -1; break;
    case 20: p = Suspendu(200, 30, 9); p.bouche = Rire; break;
    case 24:
        p = Pose(110, 62, 0, {-16, -34, 16, -34}, {-12, 32, 12, 34}, {26, -4, 30, -26});
        p.bouche = Oh;
        break;
    case 25:
        p = Pose(88, 84, -10, {-20, -30, 18, -34}, {-14, 32, 14, 34}, {30, -2, 36, -24});
        p.bouche = Oh;
        break;
    case 27: p = Pose(70, Sol - 32, 0, {-22, 6, 22, 6}, {-16, 30, 16, 30}, {30, 18, 34, -8}); break;
    case 28:
        // A crouch: the body is 22 pixels above Sol instead of the 38 of Debout, with the feet
        // spread wider.
        p = Pose(72, Sol - 22, 0, {-22, 16, 22, 16}, {-20, 20, 20, 20}, {34, 14, 38, -6});
        p.yeuxFermes = true;
        break;
    case 29: p = Pose(62, Sol - 42, 0, {-20, -30, 20, -20}, {-9, 36, 9, 36}, {24, 22, 30, -4}); p.regardY = -1; break;
    case 31:
        p = Pose(34, 62, 0, {-10, -24, 10, -34}, {-12, 30, 12, 18}, {20, 24, 24, 4});
        p.regard = 1; p.bouche = Rire;
        break;
    // The quick crossing.
    case 7: p = Suspendu(238, 75, 6); p.yeuxFermes = true; p.bouche = Rire; break;
    case 10:
        // A tilt of -60 degrees throws the head forward, about 23 pixels left of the body and 13
        // above it.
        p = Pose(122, 78, -60, {-36, -10, -26, -26}, {20, 26, 30, 16}, {36, 22, 44, 4});
        p.bouche = Rire;
        break;
    case 13:
        // The standing pose raised by 8 pixels, which puts the feet at y = 131, off the ground.
        p = Pose(74, Sol - 46, 0, {-20, 8, 20, -32}, {-9, 36, 9, 36}, {24, 22, 26, -6});
        p.bouche = Rire; p.regard = 1;
        break;
    // Two poses that no step shows: a snack on the branch, and a wave.
    case 21: p = Suspendu(300, 0); p.md[0] = p.cx + 14; p.md[1] = p.cy - 8; p.banane = true; break;
    case 22: p = Debout(360, {-18, 10, 20, -32}); p.regard = -1; break;
    }
    // Scattered before the monkey is painted, so that no piece covers it.
    if (id == 48)
        Confettis(t, 48);
    Singe(t, p);
    switch (id) {
    case 37: Traits(t, 120, 40, 190, 44, 3); break;
    case 39: Traits(t, 330, 70, 368, 74, 3); break;
    case 10: Traits(t, 160, 60, 196, 40, 3); break;
    case 7: Traits(t, 168, 36, 196, 36, 3); break;
    case 17: Traits(t, 328, 60, 352, 56, 2); break;
    case 45: Traits(t, 300, 8, 300, 22, 1); Traits(t, 350, 8, 350, 22, 1); break;
    }
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    // Works on a copy: the untouched background is needed to detect paint outside the rectangle
    // and to start the next picture.
    Toile t = fond;
    Dessiner(t, image.id);
    const int deborde = Debordement(t, fond, image.x, image.y, image.largeur, image.hauteur, image.id);
    // The picture is written before the overflow is tested, so a badly framed one still reaches
    // the directory while the result is false.
    return EcrireImage(dossier, image.id, t.Decouper(image.x, image.y, image.largeur, image.hauteur), palette) &&
           deborde == 0;
}

// ---- The sounds ----

// A monkey's "hoo": a voice with a rising, then falling pitch.
void Cri(Son& s, double debut, double duree, double f0, double f1, double force, double pan)
{
    // The phase is accumulated sample by sample, which lets the pitch glide without jumps in the
    // wave.
    double phase = 0;
    const size_t i0 = size_t(debut * s.frequence);
    for (size_t i = i0; i < std::min(s.Longueur(), i0 + size_t(duree * s.frequence)); ++i) {
        const double u = double(i - i0) / (duree * s.frequence);
        // The pitch is f0 at both ends and f1 half way: a cry from 420 to 620 reaches 620 at its
        // middle.
        const double f = f0 + (f1 - f0) * std::sin(Pi * u);
        phase += 2 * Pi * f / s.frequence;
        // Loudness follows a half sine, held down further during the first eighth, so the cry
        // starts and ends at silence.
        const double env = std::sin(Pi * u) * std::min(1.0, u * 8);
        s.Ajouter(i, force * env * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase)), pan);
    }
}

// 1: a short hop, a springy "boing".
Son SonHop()
{
    Son s(2, 22050, 8, 0.13);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // The pitch climbs from 260 to about 377 Hz over the 0.13 seconds, with a wobble of 40 Hz
        // at 45 times a second for the spring.
        phase += 2 * Pi * (260 + 900 * t + 40 * std::sin(2 * Pi * 45 * t)) / s.frequence;
        s.Ajouter(i, 0.8 * std::min(1.0, t / 0.004) * std::exp(-t / 0.1) * std::sin(phase) * Fin(t, 0.13), -0.2 + 3 * t);
    }
    return s;
}

// 2: "wheee!" as it swings along the branch, passing from right to left.
Son SonBalancement()
{
    Son s(2, 22050, 8, 1.13);
    Hasard h(2);
    PasseBas vent{0.04};
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence, u = t / 1.13;
        // The pitch rises from 520 to about 1000 Hz a little past the middle, then falls to about
        // 670, with a light vibrato 7 times a second.
        const double f = 520 + 480 * std::sin(Pi * u * 0.9) + 15 * std::sin(2 * Pi * 7 * t);
        phase += 2 * Pi * f / s.frequence;
        // Fades in over 0.05 seconds and out over the last quarter. The same envelope is applied
        // to the voice and to the filtered noise that serves as wind.
        const double env = std::min(1.0, t / 0.05) * (u > 0.75 ? std::max(0.0, (1 - u) / 0.25) : 1);
        const double v = env * (0.45 * std::sin(phase) + 0.15 * std::sin(2 * phase)) + 1.2 * vent(h.Entre(-1, 1)) * env;
        s.Ajouter(i, v, 0.8 - 1.6 * u);
    }
    return s;
}

// 3: a jungle drum beat under the dance.
Son SonTambour()
{
    Son s(2, 22050, 8, 1.57);
    Hasard h(3);
    // Each row is a start in seconds, a pitch and a strength. A beat lasts 0.2 seconds, so the
    // last one, at 1.37, ends exactly with the sound at 1.57.
    const double coups[][3] = {{0.00, 110, 1.0}, {0.20, 165, 0.6}, {0.39, 110, 0.9}, {0.49, 165, 0.6},
                               {0.59, 220, 0.7}, {0.78, 110, 1.0}, {0.98, 165, 0.6}, {1.17, 110, 0.9},
                               {1.27, 220, 0.7}, {1.37, 165, 0.8}};
    for (const auto& c : coups) {
        const size_t i0 = size_t(c[0] * s.frequence);
        double phase = 0;
        for (size_t i = i0; i < std::min(s.Longueur(), i0 + size_t(0.2 * s.frequence)); ++i) {
            const double t = double(i - i0) / s.frequence;
            // The pitch from the table is multiplied by 2.2 and starts 30 percent higher before
            // settling: 110 begins near 315 Hz and drops to 242.
            phase += 2 * Pi * 2.2 * c[1] * (1 + 0.3 * std::exp(-t / 0.02)) / s.frequence;
            // A skin: its fundamental, an overtone of the membrane and the slap of the hand.
            const double peau = std::sin(phase) + 0.5 * std::sin(1.59 * phase) * std::exp(-t / 0.03);
            const double claque = std::min(1.0, t / 0.001) * std::exp(-t / 0.008) * h.Entre(-1, 1);
            const double v = (std::min(1.0, t / 0.002) * std::exp(-t / 0.08) * peau + 0.3 * claque) * Fin(t, 0.2);
            // Beats at 165 and 220 go to one side and those at 110 to the other, as if two drums
            // were played.
            s.Ajouter(i, 0.8 * c[2] * v, c[1] > 150 ? 0.4 : -0.3);
        }
    }
    return s;
}

// 4: a curious chatter (held by the plug-in, named by no step).
Son SonBavardage()
{
    // Five cries of 0.12 seconds start 0.15 apart and alternate sides; the last ends at 0.74,
    // inside the 0.80 available.
    Son s(2, 22050, 8, 0.80);
    for (int k = 0; k < 5; ++k)
        Cri(s, 0.02 + k * 0.15, 0.12, 700 + 60 * k, 1000 + 80 * (k % 2), 0.6, k % 2 ? 0.4 : -0.4);
    return s;
}

// 5: "ooh!" as it catches the branch.
Son SonOh()
{
    Son s(2, 22050, 8, 0.80);
    Cri(s, 0.02, 0.35, 420, 620, 0.7, 0);
    Cri(s, 0.40, 0.36, 520, 760, 0.7, 0.2);
    return s;
}

// 6: the monkey laughs, hanging by its tail: "ooh ooh aah aah".
Son SonRire()
{
    Son s(2, 22050, 8, 2.20);
    // Each row is a start, the pitch at both ends and the pitch at the peak. The loop below counts
    // seven rows, so it must change along with the table.
    const double cris[][3] = {{0.00, 450, 650}, {0.25, 470, 680}, {0.50, 500, 720}, {0.78, 700, 1100},
                              {1.10, 720, 1150}, {1.42, 740, 1200}, {1.74, 760, 1250}};
    for (int k = 0; k < 7; ++k)
        Cri(s, cris[k][0] + 0.02, k < 3 ? 0.2 : 0.28, cris[k][1], cris[k][2], 0.65, std::sin(k * 1.3) * 0.5);
    return s;
}

}

// Generer supplies the output directory to the function below, whose result is true only if all
// the pictures and sounds succeed.
int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteJungle();
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 14, fond, palette);
        // Ecrire stands to the left of the && so that it still runs after an earlier failure: the
        // remaining pictures are attempted and ok stays false.
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {{1, SonHop},       {2, SonBalancement}, {3, SonTambour},
                                {4, SonBavardage}, {5, SonOh},          {6, SonRire}};
        // The sounds come first in the expression for the same reason: they are written even when
        // a picture has failed.
        return EcrireSons(dossier, sons) && ok;
    });
}
