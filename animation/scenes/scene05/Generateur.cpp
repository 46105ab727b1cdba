// Draws the pictures and synthesises the sounds of scene05 into the directory given.
//
// A garden on a sunny day: a fence, flowers and a bucket of water on the right. A golden
// puppy (sitting on x = 280) jumps for joy, begs, or plays with its red ball until the ball
// drops into the bucket; the splash soaks it, it shakes itself dry under a rainbow and
// catches the ball when it springs back out. Each picture is drawn on a whole frame over
// the background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

// The full working frame, 495 by 150 pixels with y growing downwards. The background and each
// drawing use these coordinates, and the cut-out comes last.
constexpr int Largeur = 495, Hauteur = 150;
constexpr int Horizon = 104;       // foot of the fence, top of the lawn
// Inside this namespace a bare Sol is this height in pixels, while Palette::Sol is the first
// colour index of the lawn. Mixing them up still compiles, since both end up as numbers.
constexpr double Sol = 134;        // the puppy's feet
constexpr double SeauX = 440, SeauHaut = 104, SeauBas = 136;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// The shared table, with a day sky and green grass in place of the night and the dust.
Palette PaletteJardin()
{
    Palette p;
    // Fond() spreads rows 0 to 103 over indices 0 to 63 of this ramp, so its length of 64 and the
    // factor 63 used there go together.
    p.Degrade(Palette::Ciel, 64, {70, 140, 230}, {205, 232, 250});
    // The lawn itself uses steps 10 to 25. The darker steps below 10 stay free for shadows and
    // tufts, and the lighter ones above for bright blades of grass.
    p.Degrade(Palette::Sol, 32, {30, 90, 25}, {150, 215, 90});
    return p;
}

// ---- The background ----

void Seau(Toile& t)
{
    t.Ellipse(SeauX, SeauBas + 1, 22, 4, Palette::Sol + 4);
    std::vector<double> corps = {SeauX - 19, SeauHaut, SeauX + 19, SeauHaut, SeauX + 15, SeauBas, SeauX - 15, SeauBas};
    t.Polygone(corps, T(Palette::Bleu, 8));
    // Shades the bucket column by column as a cylinder lit from the left. The peak is at u =
    // -0.35: x = 433 gives step 12, while the right edge, u = 1, is clamped to step 5.
    for (int x = int(SeauX - 19); x <= int(SeauX + 19); ++x) {
        const double u = (x - SeauX) / 19.0;
        const int n = int(std::lround(5 + 7 * std::max(0.0, 1 - std::fabs(u + 0.35) * 1.4)));
        for (int y = int(SeauHaut); y < int(SeauBas); ++y) {
            // Half the width at this height, from 19 at the rim to 15 at the base, so 17 at y =
            // 120. It follows the slanted sides of the polygon above, so the shading does not
            // spill over them.
            const double bord = 19 - 4 * (y - SeauHaut) / (SeauBas - SeauHaut);
            if (std::fabs(x + 0.5 - SeauX) <= bord)
                t.Point(x, y, T(Palette::Bleu, n));
        }
    }
    t.Rectangle(SeauX - 18, SeauHaut + 9, SeauX + 18, SeauHaut + 11, T(Palette::Bleu, 5));
    t.Rectangle(SeauX - 16, SeauBas - 8, SeauX + 16, SeauBas - 6, T(Palette::Bleu, 5));
    t.Ellipse(SeauX, SeauHaut, 19, 4, T(Palette::Bleu, 12));
    t.Ellipse(SeauX, SeauHaut + 0.5, 17, 3, T(Palette::Cyan, 9));
    t.Ellipse(SeauX - 5, SeauHaut, 5, 1, T(Palette::Cyan, 13));
    t.Anneau(SeauX, SeauHaut - 2, 15, 1.5, T(Palette::Gris, 8));
    // This band paints over part of the ring and of the water, so the rim and the water are laid
    // down a second time on top of it.
    t.Rectangle(SeauX - 16, SeauHaut - 2, SeauX + 16, SeauHaut + 2, T(Palette::Bleu, 12));
    t.Ellipse(SeauX, SeauHaut, 19, 4, T(Palette::Bleu, 12));
    t.Ellipse(SeauX, SeauHaut + 0.5, 17, 3, T(Palette::Cyan, 9));
}

// (x, y) is the heart of the flower and the stem runs down from it by `tige` pixels. The stem and
// leaf are painted first so that the petals cover the top of the stem.
void Fleur(Toile& t, double x, double y, Palette::Rampe couleur, double tige)
{
    t.Trait(x, y, x, y + tige, 1.4, T(Palette::Vert, 6));
    t.Ellipse(x + 3, y + tige * 0.6, 3, 1.4, T(Palette::Vert, 8));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * Pi / 5;
        t.Disque(x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), 2.4, T(couleur, 12));
    }
    t.Disque(x, y, 1.8, T(Palette::Jaune, 13));
}

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    // Integer arithmetic keeps both ramps in range: the sky goes from step 0 at y = 0 to step 63
    // at y = 103, the lawn from step 10 at y = 104 to step 25 at y = 149.
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            t.at(x, y) = uint8_t(y < Horizon ? Palette::Ciel + y * 63 / (Horizon - 1)
                                             : Palette::Sol + 10 + (y - Horizon) * 16 / (Hauteur - Horizon));
    // The sun and a few clouds.
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, run from radius 17 to 24. The disc has radius 13, which
        // leaves a ring of sky between it and the rays.
        const double a = i * Pi / 6;
        t.Trait(40 + 17 * std::cos(a), 26 + 17 * std::sin(a), 40 + 24 * std::cos(a), 26 + 24 * std::sin(a), 2.5,
                T(Palette::Jaune, 12));
    }
    t.Disque(40, 26, 13, T(Palette::Jaune, 13));
    t.Disque(37, 23, 7, T(Palette::Jaune, 15));
    // Centre x, centre y and scale of each cloud; the scale multiplies the radii and the sideways
    // offsets of its puffs.
    const double nuages[][3] = {{150, 22, 1}, {330, 14, 0.8}, {455, 30, 0.9}};
    for (const auto& n : nuages) {
        const double k = n[2];
        t.Ellipse(n[0] - 16 * k, n[1] + 3, 14 * k, 8 * k, T(Palette::Gris, 14));
        t.Ellipse(n[0] + 16 * k, n[1] + 3, 14 * k, 8 * k, T(Palette::Gris, 14));
        t.Ellipse(n[0], n[1], 18 * k, 11 * k, T(Palette::Gris, 15));
        t.Ellipse(n[0] - 4 * k, n[1] + 5, 28 * k, 6 * k, T(Palette::Gris, 15));
    }
    // The fence.
    t.Rectangle(0, 76, Largeur, 80, T(Palette::Brun, 8));
    t.Rectangle(0, 94, Largeur, 98, T(Palette::Brun, 8));
    // Pickets 12 wide every 17 pixels leave gaps of 5 where the rails show. The last one starts at
    // x = 480 and ends at 492, inside the frame.
    for (int x = 4; x < Largeur; x += 17) {
        t.Polygone({double(x), 70, x + 6.0, 64, x + 12.0, 70, x + 12.0, double(Horizon), double(x), double(Horizon)},
                   T(Palette::Brun, 11));
        t.Rectangle(x + 10, 70, x + 12, Horizon, T(Palette::Brun, 8));
    }
    // A bush and flowers at the foot of the fence, tufts of grass on the lawn.
    Hasard h(505);
    // The bush, the flowers and the tufts draw from one generator with a fixed seed, one loop
    // after the other. Adding a draw in one loop therefore moves everything placed by the later
    // ones.
    for (int i = 0; i < 9; ++i)
        t.EllipseOmbree(h.Entre(0, 80), h.Entre(92, 104), h.Entre(9, 15), h.Entre(8, 12), Palette::Vert, 12);
    const Palette::Rampe couleurs[4] = {Palette::Rouge, Palette::Rose, Palette::Jaune, Palette::Bleu};
    for (int i = 0; i < 16; ++i)
        Fleur(t, 12 + i * 31 + h.Entre(-6, 6), h.Entre(92, 99), couleurs[i % 4], h.Entre(7, 11));
    for (int i = 0; i < 70; ++i) {
        // Blades rise at most 4 pixels from y, so starting at Horizon + 4 keeps their tips from
        // climbing over the foot of the fence.
        const double x = h.Entre(0, Largeur), y = h.Entre(Horizon + 4, Hauteur - 1);
        t.Trait(x, y, x - 1.5, y - 4, 1, Palette::Sol + 3);
        t.Trait(x + 2, y, x + 3, y - 3.5, 1, Palette::Sol + 22);
    }
    // The bucket goes in last so that it stands in front of the flowers and the grass. It belongs
    // to the background, hence the splashes and the puppy are painted over it.
    Seau(t);
    return t;
}

// ---- The puppy ----

enum Posture { Assis, Debout, Reverence, Dresse };

// Everything Chiot() needs to draw the puppy. The defaults are the calm sitting pose of picture 1,
// so each case in Dessiner() sets just what differs.
struct PoseChiot {
    double x = 280;          // middle of the body
    int sens = 1;            // 1 faces right, -1 left
    Posture posture = Assis;
    double saut = 0;         // pixels above the ground
    // Read in the Debout posture alone: -1 keeps the legs straight, 0 puts the near pair forward
    // and any other value from 0 up the far pair.
    int pas = -1;            // trotting: which pair of legs is forward
    bool bouche = false;     // barking
    bool langue = false;
    double queue = 40;       // degrees above the horizontal
    // A negative value lowers the muzzle.
    double tete = 0;         // looks up by this many degrees
    // Read in the Dresse posture alone, to choose between paws lifted beside the head and paws
    // held out in front.
    bool pattesHautes = false;
    bool yeuxFermes = false;
    bool mouille = false;    // soaked: darker coat and drops
    bool balle = false;      // the ball in its mouth
};

const double RayonBalle = 7;

void Balle(Toile& t, double x, double y, double tour = 0)
{
    // The shadow stays on the grass and shrinks as the ball rises: radius 6.7 for a ball at rest
    // (y = 127), while at y = 14 the factor would be 0.25 and is held at 0.3, giving 2.1.
    t.Ellipse(x + 1, Sol + 1, RayonBalle * std::max(0.3, 1 - (Sol - y) / 160), 1.8, Palette::Sol + 4);
    t.EllipseOmbree(x, y, RayonBalle, RayonBalle, Palette::Rouge, 15);
    // A yellow band around it, turning as it rolls.
    const double c = std::cos(tour), s = std::sin(tour);
    // The band is a row of small overlapping discs along a line just off the centre, turned by
    // `tour` radians. It stops at 0.95 of the radius.
    for (double u = -1; u <= 1; u += 0.05) {
        const double px = u * RayonBalle * 0.95, py = 1.2;
        t.Disque(x + px * c - py * s, y + px * s + py * c, 1.2, T(Palette::Jaune, 13));
    }
}

// Paints from back to front: shadow, haunches, tail, far legs, body, near legs, head, then ear and
// drops. Changing that order changes what hides what. Horizontal offsets are multiplied by s, so a
// single set of numbers serves both directions.
void Chiot(Toile& t, const PoseChiot& p)
{
    // `sol` is the height of the paws, raised by the jump, whereas the shadow keeps using Sol and
    // so stays on the grass.
    const double s = p.sens, x = p.x, sol = Sol - p.saut;
    const int robe = p.mouille ? 11 : 14;
    const int pelage = T(Palette::Orange, p.mouille ? 8 : 12), oreille = T(Palette::Brun, p.mouille ? 5 : 7);
    const int patte = T(Palette::Orange, p.mouille ? 7 : 11);

    // Shadow on the grass.
    t.Ellipse(x + s * 4, Sol + 1, 24 - p.saut * 0.2, 3, Palette::Sol + 5);

    // These values suit the Debout posture; the other cases overwrite the ones that differ.
    // Reverence, for instance, keeps the radii and the tail's x given here.
    double corpsX = x, corpsY = sol - 20, rx = 20, ry = 10, angle = 0;
    double teteX = x + s * 24, teteY = sol - 36;
    double queueX = x - s * 19, queueY = sol - 24;
    struct Segment {
        double x0, y0, x1, y1;
    };
    // Two lists because the body is painted between them: the far legs pass behind it and the near
    // ones in front.
    std::vector<Segment> loin, pres;  // far and near legs
    switch (p.posture) {
    case Debout: {
        // With pas = 0, a is 5 and b is -5: both near paws move 5 pixels forward and both far ones
        // 5 back. With pas = 1 the signs swap, and with -1 all offsets are zero.
        const double avance = p.pas < 0 ? 0 : 5;
        const double a = p.pas == 0 ? avance : -avance, b = -a;
        loin = std::vector<Segment>{{x + s * 12, sol - 18, x + s * (14 + b), sol}, {x - s * 12, sol - 18, x - s * (12 + a), sol}};
        pres = std::vector<Segment>{{x + s * 9, sol - 16, x + s * (10 + a), sol}, {x - s * 15, sol - 16, x - s * (15 + b), sol}};
        break;
    }
    case Assis:
        corpsX = x;
        corpsY = sol - 19;
        rx = 13;
        ry = 16;
        angle = s * 0.35;
        teteX = x + s * 10;
        teteY = sol - 42;
        queueX = x - s * 12;
        queueY = sol - 6;
        // Only the front legs are listed when sitting; the haunches and back paw painted after the
        // switch stand for the hind ones.
        loin = std::vector<Segment>{{x + s * 9, sol - 24, x + s * 11, sol}};
        pres = std::vector<Segment>{{x + s * 5, sol - 24, x + s * 6, sol}};
        break;
    case Reverence:
        corpsY = sol - 18;
        angle = s * 0.35;
        teteX = x + s * 26;
        teteY = sol - 22;
        queueY = sol - 32;
        loin = std::vector<Segment>{{x + s * 12, sol - 10, x + s * 28, sol - 1}, {x - s * 12, sol - 24, x - s * 12, sol}};
        pres = std::vector<Segment>{{x + s * 9, sol - 9, x + s * 26, sol}, {x - s * 15, sol - 22, x - s * 16, sol}};
        break;
    case Dresse:
        corpsX = x;
        corpsY = sol - 25;
        rx = 10;
        ry = 19;
        angle = s * 0.12;
        teteX = x + s * 6;
        teteY = sol - 52;
        queueX = x - s * 8;
        queueY = sol - 10;
        if (p.pattesHautes) {
            loin = std::vector<Segment>{{x + s * 6, sol - 34, x + s * 12, sol - 50}, {x - s * 2, sol - 10, x - s * 4, sol}};
            pres = std::vector<Segment>{{x + s * 3, sol - 34, x + s * 16, sol - 44}, {x + s * 4, sol - 10, x + s * 8, sol}};
        } else {
            loin = std::vector<Segment>{{x + s * 6, sol - 34, x + s * 14, sol - 32}, {x - s * 2, sol - 10, x - s * 4, sol}};
            pres = std::vector<Segment>{{x + s * 3, sol - 34, x + s * 13, sol - 28}, {x + s * 4, sol - 10, x + s * 8, sol}};
        }
        break;
    }
    if (p.posture == Assis) {
        // Haunches on the ground, the back paw forward.
        t.EllipseOmbree(x - s * 4, sol - 8, 12, 8, Palette::Orange, robe);
        t.Ellipse(x + s * 6, sol - 1, 6, 2.4, patte);
    }
    // The tail wags up and down.
    const double qa = p.queue * Pi / 180;
    // y grows downwards, so subtracting the sine lifts the tail. At 40 degrees its end lies about
    // 10 pixels behind the root and 8 above it.
    t.Trait(queueX, queueY, queueX - s * 13 * std::cos(qa), queueY - 13 * std::sin(qa), 4, pelage);
    t.Disque(queueX - s * 14 * std::cos(qa), queueY - 14 * std::sin(qa), 2.5, T(Palette::Orange, 14));
    for (const Segment& g : loin) {
        t.Trait(g.x0, g.y0, g.x1, g.y1, 5.5, T(Palette::Orange, p.mouille ? 6 : 9));
        t.Ellipse(g.x1 + s * 1.5, g.y1 - 1, 4, 2.2, T(Palette::Orange, 8));
    }
    // The dark tilted ellipse goes under a shaded one that is 0.8 smaller and takes no angle, so
    // the dark colour shows as an edge and the tilt is seen there.
    t.EllipseTournee(corpsX, corpsY, rx, ry, angle, T(Palette::Orange, 6));
    t.EllipseOmbree(corpsX, corpsY, rx - 0.8, ry - 0.8, Palette::Orange, robe);
    t.Ellipse(corpsX + s * 2, corpsY + ry * 0.35, rx * 0.55, ry * 0.4, T(Palette::Orange, 14));
    for (const Segment& g : pres) {
        t.Trait(g.x0, g.y0, g.x1, g.y1, 6, patte);
        t.Ellipse(g.x1 + s * 1.5, g.y1 - 1, 4.5, 2.5, T(Palette::Orange, 13));
    }

    // Head, looking up by `tete` degrees.
    const double ta = p.tete * Pi / 180;
    // The muzzle turns around the head at a distance of 9. Level, it sits 9 ahead and 3 below the
    // centre; looking up by 30 degrees, 7.8 ahead and 1.5 above. The nose continues along the same
    // line.
    const double mx = teteX + s * 9 * std::cos(ta), my = teteY + 3 - 9 * std::sin(ta);  // the muzzle
    // The collar and its tag come before the head, which then covers their upper part.
    t.Ellipse(teteX - s * 2, teteY + 8, 7, 4, T(Palette::Rouge, 9));  // the collar
    t.Disque(teteX - s * 1, teteY + 12, 2.2, T(Palette::Jaune, 13));
    t.EllipseOmbree(teteX, teteY, 11, 10, Palette::Orange, robe);
    t.EllipseTournee(mx, my, 8, 5.5, -s * ta, T(Palette::Orange, 14));
    const double nx = mx + s * 7 * std::cos(ta), ny = my - 7 * std::sin(ta) - 1.5;
    t.Disque(nx, ny, 2.8, Palette::Noir);
    t.Point(int(nx - 1), int(ny - 1), T(Palette::Gris, 12));
    if (p.bouche) {
        t.EllipseTournee(mx + s * 2, my + 4, 4.5, 2.6, -s * ta, T(Palette::Rouge, 4));
        t.EllipseTournee(mx + s * 2, my + 5, 2.4, 1.2, -s * ta, T(Palette::Rose, 11));
    } else {
        t.Trait(mx, my + 3, mx + s * 4, my + 2.5, 1, T(Palette::Brun, 4));
    }
    if (p.langue)
        t.EllipseTournee(mx + s * 1, my + 6, 2.4, 3.8, 0.2 * s, T(Palette::Rose, 11));
    // Balle() also paints the shadow on the grass. In picture 30 the ball lands at (274, 99) and
    // its shadow at y = 135.
    if (p.balle)
        Balle(t, mx + s * 5, my + 4, 0.3);
    const double ox = teteX + s * 2, oy = teteY - 4 - 3 * std::sin(ta);
    if (p.yeuxFermes) {
        t.Trait(ox - 2, oy, ox + 2, oy - 1, 1.2, Palette::Noir);
    } else {
        t.Disque(ox, oy, 2.2, Palette::Noir);
        t.Point(int(ox - s * 0.5), int(oy - 1), Palette::Blanc);
    }
    // The floppy ear, lifted by a jump.
    t.EllipseTournee(teteX - s * 5, teteY + 2 - std::min(p.saut, 10.0) * 0.4, 4.5, 9, s * (0.3 + p.saut * 0.02),
                   oreille);
    if (p.mouille) {
        // The seed depends on the place and the posture, so pictures 22 and 23 (both sitting at x
        // = 380, seed 2660) carry their drops in the same spots and the coat does not flicker
        // between them.
        Hasard h(uint32_t(x * 7 + p.posture));
        for (int i = 0; i < 10; ++i) {
            const double dx = h.Entre(-20, 20), dy = h.Entre(-46, -6);
            t.Ellipse(x + dx, sol + dy, 1.2, 2, T(Palette::Cyan, 12));
        }
    }
}

// ---- Water ----

void Goutte(Toile& t, double x, double y, double taille = 1)
{
    t.Disque(x, y, 2 * taille, T(Palette::Cyan, 11));
    // The point of the drop, 4.5 times `taille` above its centre.
    t.Polygone({x - 1.8 * taille, y - 0.5, x + 1.8 * taille, y - 0.5, x, y - 4.5 * taille}, T(Palette::Cyan, 11));
    t.Point(int(x - 0.5), int(y - 0.5), T(Palette::Cyan, 15));
}

void Gerbe(Toile& t, double hauteur, int graine)
{
    // Callers pass the picture number as seed, which gives each splash picture its own scatter.
    Hasard h{uint32_t(graine)};
    for (int i = 0; i < 18; ++i) {
        const double u = h.Entre(-1, 1);
        // The drops fill a dome: 1 - u * u is 1 over the middle and 0 at the edges. With hauteur =
        // 44, the middle drops lie between y = 60 and 77.6, and the splash spans 37.6 pixels on
        // either side of the bucket's centre.
        const double x = SeauX + u * (20 + hauteur * 0.4), y = SeauHaut - hauteur * (1 - u * u) * h.Entre(0.6, 1);
        Goutte(t, x, y, h.Entre(0.8, 1.4));
    }
    t.Ellipse(SeauX, SeauHaut - 2, 15, 4 + hauteur * 0.1, T(Palette::Cyan, 13));
}

void ArcEnCiel(Toile& t, double cx, double cy, double rayon, double part)
{
    const Palette::Rampe bandes[6] = {Palette::Rouge, Palette::Orange, Palette::Jaune,
                                      Palette::Vert,  Palette::Cyan,   Palette::Bleu};
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            // Negating both coordinates makes the angle start at the left foot of the arch and
            // grow over the top, so `part` reveals the arch from left to right: 0.3 shows 54
            // degrees, 0.9 shows 162.
            const double a = std::atan2(-dy, -dx);  // 0 on the left, pi on the right
            if (dy > 0 || a > Pi * part)
                continue;
            // Bands are 3 pixels wide, counted inwards from the outer edge. With rayon = 52, a
            // distance of 50 gives band 0 (red), 36 gives band 5 (blue), and 34 or less gives
            // nothing.
            const int b = int((rayon - d) / 3);
            if (b >= 0 && b < 6)
                t.at(x, y) = uint8_t(T(bandes[b], 11));
        }
}

// ---- The pictures ----

struct Image {
    // The window cut from the full frame; its top is fixed at y = 0 by Ecrire().
    int id, x, largeur, hauteur;
};

// Each x must equal the one given to Calque() for that picture in Scene.cpp, otherwise the cut-out
// background no longer lines up with the real one. The windows must also fit the frame: 27 to 29
// end exactly at 130 + 365 = 495.
const Image k_images[] = {
    {1, 190, 180, 145},  {2, 190, 185, 145},  {3, 190, 180, 145},  {4, 190, 180, 145},  {5, 190, 180, 145},
    {6, 190, 180, 145},  {7, 190, 180, 145},  {8, 170, 240, 145},  {9, 170, 200, 145},  {10, 180, 195, 145},
    {11, 170, 295, 145}, {12, 170, 240, 145}, {13, 170, 295, 145}, {15, 185, 280, 140}, {16, 185, 280, 140},
    {17, 150, 315, 140}, {18, 105, 360, 140}, {19, 105, 360, 140}, {20, 105, 360, 140}, {21, 105, 360, 140},
    {22, 105, 360, 140}, {23, 105, 360, 140}, {24, 105, 360, 140}, {25, 130, 335, 140}, {26, 130, 355, 140},
    {27, 130, 365, 145}, {28, 130, 365, 145}, {29, 130, 365, 145}, {30, 130, 240, 145}, {31, 170, 200, 145},
    {32, 170, 200, 145}, {33, 170, 200, 145}, {40, 170, 295, 145}, {41, 170, 245, 145}, {51, 185, 280, 140},
};

// Each group below adjusts the pose `c` and paints its own props straight away. The puppy is
// painted once, at the very end, so it stands in front of the ball, the water and the rainbow.
void Dessiner(Toile& t, int id)
{
    PoseChiot c;
    switch (id) {
    // Jumping for joy, and sitting down again.
    case 1: break;
    case 2: c.tete = 15; c.langue = true; c.queue = 60; break;
    case 3: c.posture = Debout; c.bouche = true; c.queue = 70; c.x = 270; break;
    case 4: c.posture = Reverence; c.queue = 80; c.x = 270; c.langue = true; break;
    // The leap over three pictures: heights of 10, 24 and 6 pixels, while x drifts from 272 to
    // 278, back towards the sitting place at 280.
    case 5: c.posture = Debout; c.saut = 10; c.queue = 55; c.x = 272; c.tete = 10; c.bouche = true; break;
    case 6: c.posture = Debout; c.saut = 24; c.queue = 30; c.x = 276; c.tete = 20; c.bouche = true; break;
    case 7: c.posture = Debout; c.saut = 6; c.queue = 75; c.x = 278; c.tete = -10; c.langue = true; break;
    // Begging.
    case 31: c.posture = Dresse; c.x = 270; c.queue = 40; c.tete = 10; break;
    case 32: c.posture = Dresse; c.x = 270; c.queue = 70; c.tete = 15; c.pattesHautes = true; c.bouche = true; break;
    case 33: c.posture = Dresse; c.x = 270; c.queue = 15; c.tete = 5; c.yeuxFermes = true; c.langue = true; break;
    default: break;
    }
    // The two pictures alternate while the puppy begs, so the hearts bob against each other: in
    // picture 32 the first is 4 pixels higher and the second 2 lower than in 33.
    if (id == 32 || id == 33) {
        t.Coeur(310, 36 - (id == 32 ? 4 : 0), 6, T(Palette::Rose, 11));
        t.Coeur(330, 52 + (id == 32 ? 2 : 0), 4, T(Palette::Rouge, 11));
    }

    // Playing with the ball in front of the puppy.
    if (id == 8 || id == 9 || id == 10 || id == 12 || id == 41) {
        // A common pose for the group, which the inner switch then corrects; picture 9 replaces
        // the posture and the tail.
        c.posture = Debout;
        c.x = 260;
        c.queue = 60;
        switch (id) {
        case 8: Balle(t, 392, Sol - RayonBalle); c.tete = -5; break;
        case 9: c.posture = Reverence; c.queue = 80; Balle(t, 300, Sol - RayonBalle, 1); break;
        case 10: c.tete = 40; Balle(t, 302, 50, 2); c.bouche = true; break;
        case 12: c.tete = 25; c.bouche = true; Balle(t, 352, 26, 3); break;
        case 41: c.tete = 10; Balle(t, 402, 56, 4); break;
        }
    }
    // The ball by the bucket; the puppy goes after it.
    if (id == 11 || id == 40 || id == 13 || id == 15 || id == 16 || id == 51) {
        c.posture = Debout;
        c.queue = 50;
        // The ball covers x = 401 to 415, just short of the bucket's rim at 421. The puppy's x
        // then goes up from 260 to 352 over the pictures, with the legs swapping through `pas`.
        Balle(t, 408, Sol - RayonBalle, 5);
        switch (id) {
        case 11: c.x = 260; c.bouche = true; c.queue = 75; break;
        case 40: c.x = 282; c.pas = 0; break;
        case 13: c.x = 306; c.pas = 1; break;
        case 15: c.x = 334; c.pas = 0; c.bouche = true; break;
        case 16: c.x = 352; c.posture = Reverence; c.queue = 80; break;
        case 51: c.x = 352; c.tete = -15; break;
        }
    }
    switch (id) {
    case 17:  // a nudge: the ball flies up
        c.posture = Debout;
        c.x = 352;
        c.tete = 35;
        c.bouche = true;
        Balle(t, 420, 46, 6);
        break;
    case 18:  // it has dropped into the bucket; the puppy stares
    case 19:  // and barks at it
        c.posture = Debout;
        c.x = 370;
        c.tete = 5;
        c.bouche = id == 19;
        c.queue = id == 19 ? 70 : 40;
        t.Ellipse(SeauX, SeauHaut, 11, 2, T(Palette::Cyan, 14));
        break;
    case 20:  // paws up on the rim
        c.posture = Dresse;
        c.x = 400;
        // Held out in front, the paws reach heights 102 and 106, on either side of the rim at 104.
        // The raised position would put them far above it.
        c.pattesHautes = false;
        c.tete = -10;
        break;
    case 21:  // splash!
        c.posture = Dresse;
        c.x = 396;
        c.yeuxFermes = true;
        c.tete = 10;
        c.mouille = true;
        break;
    case 22:
        c.posture = Assis;
        c.x = 380;
        c.yeuxFermes = true;
        c.mouille = true;
        c.queue = 10;
        break;
    case 23:
        c.posture = Assis;
        c.x = 380;
        c.mouille = true;
        c.queue = 10;
        c.tete = -10;
        break;
    case 24:  // shaking itself dry
        c.posture = Debout;
        c.x = 360;
        c.yeuxFermes = true;
        c.queue = 80;
        // The coat is back to its dry colours here; the water is shown by the spray painted below.
        c.mouille = false;
        break;
    case 25:
        c.posture = Assis;
        c.x = 330;
        c.langue = true;
        c.queue = 60;
        break;
    case 26:  // the ball springs out of the bucket
        c.posture = Assis;
        c.x = 330;
        c.tete = 30;
        c.bouche = true;
        break;
    case 27: case 28: case 29:
        c.posture = Debout;
        c.sens = -1;
        // Running left after the ball: x = 300, 282, 264, the head rising 30, 38, 46 degrees, and
        // a leap of 16 pixels in picture 29.
        c.x = 300 - (id - 27) * 18;
        c.saut = id == 29 ? 16 : 0;
        c.tete = 30 + (id - 27) * 8;
        c.bouche = id == 29;
        c.pas = id == 28 ? 1 : 0;
        break;
    case 30:
        c.posture = Assis;
        c.x = 250;
        c.balle = true;
        c.queue = 70;
        break;
    }
    if (id >= 21 && id <= 24)
        Gerbe(t, id == 21 ? 44 : (id == 22 ? 24 : 8), id);
    if (id == 24) {
        // Spray all around the shaking puppy.
        Hasard h(24);
        for (int i = 0; i < 40; ++i) {
            // Angles from 9 to 171 degrees keep the spray above the puppy's middle. The factors
            // 1.6 and 0.8 flatten the ring into a wide oval.
            const double a = h.Entre(Pi * 0.05, Pi * 0.95), r = h.Entre(30, 80);
            Goutte(t, c.x + r * std::cos(a) * 1.6, Sol - 22 - r * std::sin(a) * 0.8, h.Entre(0.7, 1.2));
        }
        for (double dx : {-26.0, 26.0})
            for (int k = 0; k < 3; ++k)
                t.Trait(c.x + dx + k * 2 * (dx > 0 ? 1 : -1), Sol - 30 + k * 7, c.x + dx + (k * 2 + 5) * (dx > 0 ? 1 : -1),
                        Sol - 32 + k * 7, 1, T(Palette::Brun, 6));
    }
    if (id >= 26 && id <= 29) {
        // A rainbow over the bucket, growing, and the ball's flight back to the puppy.
        ArcEnCiel(t, 470, 120, 52, 0.3 + 0.2 * (id - 26));
        // One position per picture, indexed by id - 26, so the range tested above and the number
        // of entries must change together.
        const double vol[][2] = {{452, 64}, {440, 24}, {360, 14}, {268, 40}};
        Balle(t, vol[id - 26][0], vol[id - 26][1], id);
        if (id == 26)
            for (int i = 0; i < 4; ++i)
                t.Trait(SeauX - 8 + i * 5, SeauHaut - 8, SeauX - 10 + i * 6, SeauHaut - 18, 1.2, T(Palette::Gris, 15));
        // The star is centred on x = 482. The window of picture 26 stops at 485, while those of 27
        // to 29 reach 495.
        if (id >= 27)
            t.Etoile(482, 60, 5, 2, 4, 0, Palette::Blanc);
    }
    Chiot(t, c);
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    // Work on a copy, so that nothing painted for one picture is left in the next.
    Toile t = fond;
    Dessiner(t, image.id);
    return EcrireImage(dossier, image.id, t.Decouper(image.x, 0, image.largeur, image.hauteur), palette);
}

// ---- The sounds ----

double Aboiement(double t, double duree, double hauteur, Hasard& h)
{
    // Silence outside the bark lets SonAboiements() call this for each bark at each sample, with
    // times before its start or after its end.
    if (t < 0 || t > duree)
        return 0;
    const double u = t / duree;
    const double env = std::min(1.0, t / 0.008) * std::pow(1 - u, 1.5);
    // The pitch climbs to 1.5 times `hauteur` at u = 0.31, is back at its start by u = 0.625 and
    // stays there: 720, 1080, then 720 Hz for sound 3.
    const double f = hauteur * (1 + 0.5 * std::sin(Pi * std::min(1.0, u * 1.6)));
    const double voix = std::sin(2 * Pi * f * t) + 0.6 * std::sin(4 * Pi * f * t) + 0.4 * std::sin(6 * Pi * f * t + 1);
    return env * (0.7 * voix + 0.35 * h.Entre(-1, 1));
}

// A springy "boing": a falling tone with a fast wobble.
Son Boing(double secondes, double f0, double f1, int canaux = 1)
{
    Son s(canaux, 22050, 8, secondes);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence, u = t / secondes;
        // The pitch changes at each sample, so the phase is summed step by step to keep the wave
        // continuous. With f1 above f0 the tone rises instead, as in sound 10 (260 to 900 Hz).
        phase += 2 * Pi * (f0 + (f1 - f0) * u) * (1 + 0.08 * std::sin(2 * Pi * 28 * t)) / s.frequence;
        const double env = std::min(1.0, t / 0.004) * std::exp(-3 * u);
        s.Ajouter(i, 0.85 * env * std::sin(phase) * Fin(t, secondes));
    }
    return s;
}

Son SonAboiements(double secondes, std::initializer_list<double> debuts, double duree, double hauteur, uint32_t graine)
{
    // `secondes` must leave room for the last bark: in sound 11 it starts at 0.3 and lasts 0.28,
    // ending at 0.58 of 0.62 seconds.
    Son s(1, 22050, 8, secondes);
    Hasard h(graine);
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        for (double d : debuts)
            v += Aboiement(t - d, duree, hauteur, h);
        s.Ajouter(i, 0.7 * v);
    }
    return s;
}

// A drop falling in water: a short rising "plop".
Son Plouf(double secondes, double f0, int canaux = 1)
{
    Son s(canaux, 22050, 8, secondes);
    double phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence, u = t / secondes;
        // The pitch rises to 2.5 times f0 by the end, so from 380 to 950 Hz for sound 4.
        phase += 2 * Pi * f0 * (1 + 1.5 * u) / s.frequence;
        const double env = std::min(1.0, t / 0.002) * std::exp(-4 * u);
        s.Ajouter(i, 0.9 * env * std::sin(phase), canaux == 2 ? 0.5 : 0);
    }
    return s;
}

// 6: two taps of paws on the tin bucket.
Son SonSeau()
{
    Son s(1, 22050, 8, 0.20);
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        for (double d : {0.0, 0.09}) {
            const double u = t - d;
            // Without this test the exponential would grow instead of fade before the second tap
            // has started. By then, 0.09 s in, the first is down to about 3 %.
            if (u >= 0)
                v += std::exp(-u / 0.025) * (std::sin(2 * Pi * 1240 * u) + 0.6 * std::sin(2 * Pi * 1980 * u) +
                                             0.3 * std::sin(2 * Pi * 3150 * u));
        }
        s.Ajouter(i, 0.45 * v);
    }
    return s;
}

// 7: the splash: a burst of water noise and bubbles.
Son SonEclaboussure()
{
    Son s(1, 22050, 8, 0.74);
    Hasard h(7);
    double filtre = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        // A simple low-pass filter: the value moves 45 % of the way to each new random one, which
        // takes the hiss off the noise. A smaller share, such as the 0.3 in SonSecouer(), sounds
        // duller.
        filtre += 0.45 * (h.Entre(-1, 1) - filtre);
        double v = 1.6 * filtre * std::min(1.0, t / 0.01) * std::exp(-t / 0.18);
        for (int k = 0; k < 5; ++k) {
            // Five bubbles start between 0.2 and 0.6 s and last 0.06 each, so the last ends at
            // 0.66, within the 0.74 of the sound. Each starts higher than the one before, and its
            // own pitch nearly doubles as it goes.
            const double d = 0.2 + k * 0.1, u = t - d;
            if (u >= 0 && u < 0.06)
                v += 0.4 * std::exp(-u / 0.02) * std::sin(2 * Pi * (500 + 90 * k) * (1 + 8 * u) * u);
        }
        s.Ajouter(i, 0.75 * v);
    }
    return s;
}

// 14: "brrr": the puppy shakes itself, the spray swinging from side to side.
Son SonSecouer()
{
    Son s(2, 22050, 8, 0.62);
    Hasard h(14);
    double filtre = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        filtre += 0.3 * (h.Entre(-1, 1) - filtre);
        // Fades in over 0.03 s and out over the last 0.1 s. The 0.62 repeats the length given to
        // the constructor, so both must change together.
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.62 - t) / 0.1);
        // The noise swells 14 times a second between 0.3 and 1; the growl below beats at the same
        // rate, slightly ahead.
        const double battement = 0.65 + 0.35 * std::sin(2 * Pi * 14 * t);
        const double grogne = 0.3 * (std::sin(2 * Pi * 190 * t) + 0.4 * std::sin(2 * Pi * 380 * t)) *
                              (0.5 + 0.5 * std::sin(2 * Pi * 14 * t + 1));
        // The last argument swings between -0.8 and 0.8 at 3.2 Hz, about two full swings over the
        // sound.
        s.Ajouter(i, env * (1.5 * filtre * battement + grogne), 0.8 * std::sin(2 * Pi * 3.2 * t));
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette = PaletteJardin();
        const Toile fond = Fond();
        // The background is written whole, as number 50, which Scene.cpp names as its background
        // picture.
        bool ok = EcrireImage(dossier, 50, fond, palette);
        // Ecrire() stands before `&& ok` so that it still runs after a failure: the other pictures
        // are written and the error is kept for the result.
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        // The numbers are those that the step tables give to WAVE(), so a sound added there needs
        // an entry here.
        const ListeSons sons = {
            {1, [] { return Boing(0.28, 420, 180); }},
            {2, [] { return Boing(0.30, 620, 260); }},
            {3, [] { return SonAboiements(0.16, {0.0}, 0.15, 720, 3); }},
            {4, [] { return Plouf(0.13, 380); }},
            {5, [] { return SonAboiements(0.39, {0.0}, 0.36, 300, 5); }},
            {6, SonSeau},
            {7, SonEclaboussure},
            {8, [] { return Plouf(0.13, 560); }},
            {9, [] { return Plouf(0.07, 900, 2); }},
            {10, [] { return Boing(0.48, 260, 900); }},
            {11, [] { return SonAboiements(0.62, {0.0, 0.3}, 0.28, 340, 11); }},
            {14, SonSecouer},
        };
        // The sounds come first in the test for the same reason: they are written even when a
        // picture failed.
        return EcrireSons(dossier, sons) && ok;
    });
}
