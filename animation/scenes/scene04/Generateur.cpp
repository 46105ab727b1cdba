// Draws the pictures and synthesises the sounds of scene04 into the directory given.
//
// A little theatre stage: curtains, a spotlight and a round table on the right. The
// magician (centred on x = 215) tips his hat, puts it upside down on the table and taps it
// with his wand until a white rabbit comes out, or waves the wand to the left where a puff
// of smoke lets out three doves. Each picture is drawn on a whole frame over the
// background and cut out where the step tables paste it.
#include "animation/tools/Medias.h"
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace medias;

namespace {

constexpr int Largeur = 495, Hauteur = 150;
constexpr int Plancher = 116;                 // top of the stage floor
constexpr double MagoX = 215, MagoSol = 134;  // the magician's feet
constexpr double TableX = 318, TableHaut = 99;

int T(Palette::Rampe r, int n) { return Palette::Teinte(r, n); }

// ---- The background ----

int Rideau(int x, int y)
{
    // Deep folds, lighter on their crests.
    const double pli = 0.5 + 0.5 * std::sin(x * 0.55 + y * 0.01);
    return T(Palette::Rouge, 4 + int(std::lround(pli * 7)));
}

void Table(Toile& t)
{
    t.Cylindre(TableX - 3, TableHaut + 4, TableX + 3, MagoSol - 3, Palette::Brun, 11);
    t.Ellipse(TableX, MagoSol - 2, 12, 3, T(Palette::Brun, 5));
    t.Ellipse(TableX, MagoSol - 3, 10, 2, T(Palette::Brun, 8));
    // The cloth, with its golden fringe.
    t.Polygone({TableX - 24, TableHaut, TableX + 24, TableHaut, TableX + 19, TableHaut + 14, TableX - 19,
                TableHaut + 14},
               T(Palette::Bleu, 7));
    for (int i = 0; i < 8; ++i)
        t.Disque(TableX - 17.5 + i * 5, TableHaut + 14, 2, T(Palette::Jaune, 12));
    t.Ellipse(TableX, TableHaut, 24, 4, T(Palette::Bleu, 10));
    t.Etoile(TableX, TableHaut + 8, 3.5, 1.5, 5, 0, T(Palette::Jaune, 14));
}

Toile Fond()
{
    Toile t(Largeur, Hauteur);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            if (y < Plancher) {
                // The backdrop, lit by a soft spotlight behind the magician.
                const double dx = (x - 225) / 150.0, dy = (y - 70) / 85.0;
                const double lumiere = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy));
                t.at(x, y) = uint8_t(Palette::Ciel + std::min(63, y * 40 / Plancher + int(lumiere * 28)));
            } else {
                // Floor boards, in perspective, with dark joints.
                const int rangee = (y - Plancher) / 6;
                const double decale = (x - 247.5) * (1 + (y - Plancher) / 34.0);
                const bool joint = (y - Plancher) % 6 == 5 || int(std::floor((decale + rangee * 37) / 70)) !=
                                                                   int(std::floor((decale + 1 + rangee * 37) / 70));
                t.at(x, y) = uint8_t(joint ? T(Palette::Brun, 4) : T(Palette::Brun, 7 + (rangee + x / 70) % 3));
            }
        }
    Hasard h(404);
    for (int i = 0; i < 40; ++i) {
        const double x = h.Entre(45, 450), y = h.Entre(20, 100);
        t.Etoile(x, y, h.Entre(1.5, 3), 0.8, 4, 0, Palette::Ciel + 50);
    }
    // The front edge of the stage and its footlights.
    t.Rectangle(0, 143, Largeur, 150, T(Palette::Brun, 3));
    for (int x = 60; x < Largeur - 40; x += 62) {
        t.Ellipse(x, 145, 9, 3, T(Palette::Gris, 6));
        t.Ellipse(x, 144, 6, 2, T(Palette::Jaune, 14));
    }
    // Curtains on both sides, tied back, and the valance along the top.
    for (int y = 0; y < 143; ++y) {
        const double bord = 30 + 10 * std::sin(y / 143.0 * Pi) * (y > 70 ? 0.4 : 1.0) - (y > 60 && y < 75 ? 4 : 0);
        for (int x = 0; x < bord; ++x)
            t.at(x, y) = uint8_t(Rideau(x, y));
        for (int x = Largeur - int(bord); x < Largeur; ++x)
            t.at(x, y) = uint8_t(Rideau(x, y));
    }
    t.Trait(14, 66, 38, 68, 4, T(Palette::Jaune, 11));
    t.Trait(Largeur - 14, 66, Largeur - 38, 68, 4, T(Palette::Jaune, 11));
    for (int x = 0; x < Largeur; ++x) {
        const int bas = 9 + int(3 * std::fabs(std::sin(x * Pi / 30)));
        for (int y = 0; y < bas; ++y)
            t.at(x, y) = uint8_t(Rideau(x / 3, y + 40));
        t.at(x, bas) = uint8_t(T(Palette::Jaune, 12));
        t.at(x, bas + 1) = uint8_t(T(Palette::Jaune, 8));
    }
    Table(t);
    return t;
}

// ---- Small actors ----

void Etincelles(Toile& t, double cx, double cy, double rayon, int nombre, int graine, double ymin = 0)
{
    Hasard h(uint32_t(graine) * 977u + 3);
    for (int i = 0; i < nombre; ++i) {
        const double a = h.Entre(0, 2 * Pi), r = rayon * std::sqrt(h.Uniforme());
        const double y = std::max(ymin + 4, cy + r * std::sin(a));
        const int c = i % 3 == 0 ? Palette::Blanc : T(i % 3 == 1 ? Palette::Jaune : Palette::Cyan, 14);
        t.Etoile(cx + r * std::cos(a), y, h.Entre(2.5, 4.5), 1.1, 4, h.Entre(0, 1), c);
    }
}

void Nuage(Toile& t, double cx, double cy, double taille, double densite, int graine)
{
    Hasard h(uint32_t(graine) * 31u + 7);
    const int n = int(8 + 14 * densite);
    for (int i = 0; i < n; ++i) {
        const double a = h.Entre(0, 2 * Pi), r = taille * 0.7 * std::sqrt(h.Uniforme());
        const double rr = taille * h.Entre(0.28, 0.42) * (0.5 + 0.5 * densite);
        t.EllipseOmbree(cx + r * std::cos(a) * 1.3, cy + r * std::sin(a) * 0.8, rr * 1.15, rr, Palette::Gris,
                        int(10 + 5 * densite));
    }
}

struct PoseLapin {
    double x = 0, y = 0;   // centre of the head
    double sorti = 1;      // how much of it stands above the hat's brim (0 .. 1)
    double bords = 0;      // y of the brim when it is in a hat; nothing is drawn below it
    bool bras = false;     // paws up
    bool saut = false;     // stretched out in a jump
    bool clin = false;     // eyes shut with joy
};

void Lapin(Toile& t, const PoseLapin& p)
{
    Toile l(t.largeur(), t.hauteur(), 0);
    // Drawn on its own sheet with index 0 as "nothing", then copied above the brim.
    const int blanc = T(Palette::Gris, 15), ombre = T(Palette::Gris, 11), rose = T(Palette::Rose, 12);
    const double x = p.x, y = p.y;
    const double penche = p.saut ? 0.2 : 0.08;
    l.EllipseTournee(x - 5, y - 16, 3.6, 11, -penche, ombre);
    l.EllipseTournee(x + 5, y - 16, 3.6, 11, penche, ombre);
    l.EllipseTournee(x - 5, y - 16, 2.8, 10, -penche, blanc);
    l.EllipseTournee(x + 5, y - 16, 2.8, 10, penche, blanc);
    l.EllipseTournee(x - 5, y - 15, 1.3, 7, -penche, rose);
    l.EllipseTournee(x + 5, y - 15, 1.3, 7, penche, rose);
    if (p.sorti > 0.4) {
        const double corps = p.saut ? 15 : 12;
        l.Ellipse(x, y + corps, 10, corps * 0.9, ombre);
        l.Ellipse(x - 1, y + corps - 1, 9, corps * 0.85, blanc);
        l.Ellipse(x, y + corps + 3, 5, corps * 0.45, T(Palette::Rose, 14));
        if (p.saut) {
            l.Ellipse(x - 6, y + corps * 2 + 2, 4, 6, blanc);
            l.Ellipse(x + 6, y + corps * 2 + 2, 4, 6, blanc);
        } else {
            l.Ellipse(x - 7, y + corps * 1.8, 6, 3, blanc);
            l.Ellipse(x + 7, y + corps * 1.8, 6, 3, blanc);
        }
        l.Disque(x + 10, y + corps + 6, 3.5, blanc);
        for (double cote : {-1.0, 1.0}) {
            if (p.bras)
                l.Trait(x + cote * 7, y + 8, x + cote * 14, y - 3, 3.5, blanc);
            else
                l.Trait(x + cote * 6, y + 8, x + cote * 8, y + 15, 3.5, blanc);
        }
    }
    l.Ellipse(x, y, 10, 8.5, ombre);
    l.Ellipse(x - 0.5, y - 0.5, 9.3, 7.8, blanc);
    l.Disque(x - 7, y + 3, 1.6, T(Palette::Rose, 13));
    l.Disque(x + 7, y + 3, 1.6, T(Palette::Rose, 13));
    if (p.clin) {
        l.Trait(x - 5.5, y - 2, x - 2, y - 2.5, 1.2, Palette::Noir);
        l.Trait(x + 2, y - 2.5, x + 5.5, y - 2, 1.2, Palette::Noir);
    } else {
        l.Disque(x - 3.5, y - 1.5, 1.7, Palette::Noir);
        l.Disque(x + 3.5, y - 1.5, 1.7, Palette::Noir);
        l.Point(int(x - 4), int(y - 3), Palette::Blanc);
        l.Point(int(x + 3), int(y - 3), Palette::Blanc);
    }
    l.Polygone({x - 1.8, y + 2, x + 1.8, y + 2, x, y + 4}, rose);
    l.Point(int(x), int(y + 5), T(Palette::Gris, 6));
    l.Point(int(x - 1), int(y + 6), T(Palette::Gris, 6));
    l.Point(int(x + 1), int(y + 6), T(Palette::Gris, 6));
    const double limite = p.bords > 0 ? p.bords : 1e9;
    for (int yy = 0; yy < t.hauteur() && yy < limite; ++yy)
        for (int xx = 0; xx < t.largeur(); ++xx)
            if (l.at(xx, yy) != 0)
                t.at(xx, yy) = l.at(xx, yy);
}

// The top hat; `renverse` turns it upside down, opening up, brim at y.
void Chapeau(Toile& t, double x, double y, double inclinaison, bool renverse)
{
    if (renverse) {
        t.Polygone({x - 11, y, x + 11, y, x + 10, y + 16, x - 10, y + 16}, T(Palette::Gris, 0));
        t.Rectangle(x - 10.5, y + 3, x + 10.5, y + 7, T(Palette::Rouge, 8));
        t.Ellipse(x, y + 17, 15, 3, T(Palette::Gris, 3));
        t.Ellipse(x, y, 11, 3, T(Palette::Gris, 4));
        t.Ellipse(x, y + 0.5, 9, 2, Palette::Noir);
        return;
    }
    const double c = std::cos(inclinaison), s = std::sin(inclinaison);
    auto P = [&](double dx, double dy) { return std::vector<double>{x + dx * c - dy * s, y + dx * s + dy * c}; };
    std::vector<double> haut;
    for (auto p : {P(-10, 0), P(10, 0), P(9, -17), P(-9, -17)})
        haut.insert(haut.end(), p.begin(), p.end());
    t.Polygone(haut, T(Palette::Gris, 0));
    std::vector<double> ruban;
    for (auto p : {P(-10, -1), P(10, -1), P(9.7, -5), P(-9.7, -5)})
        ruban.insert(ruban.end(), p.begin(), p.end());
    t.Polygone(ruban, T(Palette::Rouge, 9));
    t.EllipseTournee(x, y, 15, 2.6, inclinaison, T(Palette::Gris, 3));
    t.EllipseTournee(x + 9 * s, y - 17 * c, 9, 2, inclinaison, T(Palette::Gris, 5));
}

struct PoseColombe {
    double x, y;
    double aile;      // -1 wings down .. 1 wings up
    bool posee;       // perched, wings folded
    int sens = 1;     // 1 looks right, -1 left
    bool eventail = false;  // the tail a white fan growing out from under the body
};

void Colombe(Toile& t, const PoseColombe& c)
{
    const int blanc = T(Palette::Gris, 15), ombre = T(Palette::Gris, 10);
    const double x = c.x, y = c.y, s = c.sens;
    if (c.eventail) {
        // Rooted well inside the body, which covers its start, and spreading a little down.
        t.Polygone({x - s * 2, y - 2.5, x - s * 2, y + 3, x - s * 12.5, y + 5.5, x - s * 15.5, y + 2.5, x - s * 14, y - 2},
                   ombre);
        t.Polygone({x - s * 2, y - 1.6, x - s * 2, y + 2, x - s * 12, y + 4.4, x - s * 14.4, y + 2.2, x - s * 13.2, y - 1.1},
                   blanc);
        t.Trait(x - s * 8, y + 1.5, x - s * 13.5, y + 2.5, 0.8, ombre);
    } else {
        t.Polygone({x - s * 8, y, x - s * 15, y - 3, x - s * 15, y + 4}, ombre);
    }
    t.Ellipse(x, y, 8, 4.5, ombre);
    t.Ellipse(x - 0.5, y - 0.5, 7.3, 3.8, blanc);
    t.Disque(x + s * 7, y - 4, 3.6, blanc);
    t.Disque(x + s * 8, y - 4.8, 0.9, Palette::Noir);
    t.Polygone({x + s * 10, y - 5, x + s * 14, y - 3.5, x + s * 10, y - 2.5}, T(Palette::Orange, 11));
    if (c.posee) {
        t.Ellipse(x - s * 2, y - 0.5, 5, 2.5, ombre);
        t.Trait(x - 1, y + 4, x - 1, y + 7, 1, T(Palette::Rose, 8));
        t.Trait(x + 2, y + 4, x + 2, y + 7, 1, T(Palette::Rose, 8));
        return;
    }
    const double bout = -c.aile * 13;
    t.Polygone({x - s * 4, y - 1, x + s * 3, y - 1, x - s * 6, y + bout, x - s * 12, y + bout * 0.8}, ombre);
    t.Polygone({x - s * 3, y - 1.5, x + s * 2, y - 1.5, x - s * 5.5, y + bout * 0.9, x - s * 10.5, y + bout * 0.7},
               blanc);
}

// ---- The magician ----

struct Bras {
    double epaule, coude;  // degrees from straight down, outwards positive
};

enum ChapeauMago { SurLaTete, DansLaMain, SurLaTable, Leve };

struct PoseMago {
    Bras gauche{12, 6}, droit{12, 6};
    double salut = 0;          // 0 upright .. 1 bowing
    ChapeauMago chapeau = SurLaTete;
    double leve = 0;           // hat lifted above the head, pixels
    bool baguette = true;      // the wand in the right hand
    bool baguetteGauche = false;  // in the left hand instead
    double baguetteAngle = 0;  // extra turn of the wand, degrees
    bool yeuxFermes = false;
    bool bouche = false;       // open mouth
    bool sourcils = false;     // raised eyebrows (a shrug)
    bool oreilles = false;     // the rabbit's ears out of the hat on his head
};

void DessinerBras(Toile& t, double ex, double ey, double cote, const Bras& b, double* mx, double* my,
                  double* angleMain)
{
    const double a1 = b.epaule * Pi / 180, a2 = b.coude * Pi / 180;
    const double cx = ex + cote * 12 * std::sin(a1), cy = ey + 12 * std::cos(a1);
    *mx = cx + cote * 11 * std::sin(a2);
    *my = cy + 11 * std::cos(a2);
    *angleMain = a2;
    t.Trait(ex, ey, cx, cy, 6.5, T(Palette::Bleu, 3));
    t.Trait(cx, cy, *mx, *my, 6, T(Palette::Bleu, 3));
    t.Trait(*mx - cote * 2 * std::sin(a2), *my - 2 * std::cos(a2), *mx, *my, 6.5, Palette::Blanc);
    t.Disque(*mx + cote * std::sin(a2) * 2, *my + std::cos(a2) * 2, 3.4, Palette::Blanc);
}

struct Mains {
    double gx, gy, dx, dy, chapeauX, chapeauY;  // both hands and the top of the hat
};

// The head, turned a little to the right: neck at (nx, ny), head centred on (tx, ty). Skin is the
// light end of the orange ramp; hair, eyebrows and moustache are dark brown. The features are
// laid out on whole pixels so that they keep their shape at this size.
void Tete(Toile& t, double nx, double ny, double tx, double ty, const PoseMago& p)
{
    const int peau = T(Palette::Orange, 14), peauClaire = T(Palette::Orange, 15), peauOmbre = T(Palette::Orange, 13);
    const int contour = T(Palette::Brun, 10), cheveux = T(Palette::Brun, 4), reflet = T(Palette::Brun, 7);
    const int x = int(std::lround(tx)), y = int(std::lround(ty));
    auto Pixels = [&](int x0, int y0, int largeur, int hauteur, int index) {
        for (int j = 0; j < hauteur; ++j)
            for (int i = 0; i < largeur; ++i)
                t.Point(x0 + i, y0 + j, index);
    };
    t.Trait(nx, ny + 1, nx + 1, ny - 5, 6, peauOmbre);
    // Hair at the back of the head, then the ear in front of it.
    for (int j = -12; j <= 5; ++j)
        for (int i = -12; i <= 9; ++i) {
            const double u = (i + 0.5 + 1.5) / 10.5, v = (j + 0.5 + 1.5) / 10;
            if (u * u + v * v <= 1)
                t.Point(x + i, y + j, cheveux);
        }
    // The face: an outline, then the skin lit from the upper left.
    t.Ellipse(x + 1.5, y + 1, 9, 10, contour);
    for (int j = -10; j <= 11; ++j)
        for (int i = -9; i <= 10; ++i) {
            const double u = (i + 0.5 - 1.5) / 8.2, v = (j + 0.5 - 1) / 9.2;
            const double d = u * u + v * v;
            if (d > 1)
                continue;
            const double lumiere = -0.5 * u - 0.4 * v + 0.35 * std::sqrt(1 - d);
            t.Point(x + i, y + j, lumiere > 0.45 ? peauClaire : lumiere > -0.2 ? peau : peauOmbre);
        }
    // Hair: a thick crop parted on the left, sideburns down to the ear.
    for (int j = -12; j <= -3; ++j)
        for (int i = -11; i <= 10; ++i) {
            const double u = (i + 0.5 - 0.5) / 10.2, v = (j + 0.5 + 1) / 10.8;
            const double frange = -4.5 - 0.22 * (i + 3) - (i > 4 ? 0.5 * (i - 4) : 0);
            if (u * u + v * v <= 1 && j + 0.5 < frange)
                t.Point(x + i, y + j, cheveux);
        }
    Pixels(x - 3, y - 4, 1, 3, cheveux);
    Pixels(x - 3, y - 11, 7, 1, reflet);
    Pixels(x - 5, y - 10, 2, 1, reflet);
    // The ear.
    t.Ellipse(x - 6, y + 1.5, 2.8, 3.4, contour);
    t.Ellipse(x - 6, y + 1.5, 2, 2.6, peau);
    Pixels(x - 6, y + 1, 1, 2, peauOmbre);
    // Eyebrows, lifted in surprise.
    const int sourcil = p.sourcils ? y - 8 : y - 6;
    Pixels(x - 1, sourcil, 4, 1, cheveux);
    Pixels(x + 5, sourcil, 4, 1, cheveux);
    Pixels(x + 8, sourcil + 1, 1, 1, cheveux);
    if (p.yeuxFermes) {
        // Shut with pleasure: two little arches.
        for (int ex : {x - 1, x + 5}) {
            Pixels(ex, y - 3, 1, 1, cheveux);
            Pixels(ex + 1, y - 4, 2, 1, cheveux);
            Pixels(ex + 3, y - 3, 1, 1, cheveux);
        }
    } else {
        // Whites of 3 x 4 pixels looking to the right, each with a dark pupil of 2 x 3.
        for (int ex : {x - 1, x + 5}) {
            Pixels(ex, y - 4, 3, 4, Palette::Blanc);
            Pixels(ex + 1, y - 3, 2, 3, T(Palette::Bleu, 1));
            Pixels(ex + 1, y - 3, 1, 1, Palette::Blanc);
        }
    }
    // The nose, a rosy cheek, the curled moustache and the mouth.
    t.Ellipse(x + 9.5, y + 1.5, 2.6, 2.4, contour);
    t.Ellipse(x + 9.2, y + 1.2, 2.0, 1.8, peau);
    t.Point(x + 9, y, peauClaire);
    Pixels(x + 1, y + 1, 3, 2, T(Palette::Rose, 14));
    Pixels(x + 4, y + 4, 9, 2, cheveux);
    Pixels(x + 3, y + 3, 1, 2, cheveux);
    Pixels(x + 13, y + 3, 1, 2, cheveux);
    Pixels(x + 2, y + 2, 1, 1, cheveux);
    if (p.bouche) {
        Pixels(x + 6, y + 6, 3, 2, T(Palette::Rouge, 3));
        Pixels(x + 6, y + 8, 3, 1, T(Palette::Rouge, 9));
    } else {
        Pixels(x + 6, y + 7, 4, 1, T(Palette::Rouge, 5));
        Pixels(x + 10, y + 6, 1, 1, T(Palette::Rouge, 5));
    }
}

Mains Mago(Toile& t, const PoseMago& p)
{
    const double x = MagoX;
    const double hanche = MagoSol - 22;
    const double penche = p.salut * 0.5;  // radians of the bow
    // Shadow, legs and shoes.
    t.Ellipse(x, MagoSol + 1, 22, 3, T(Palette::Brun, 4));
    for (double cote : {-1.0, 1.0}) {
        t.Trait(x + cote * 5, hanche, x + cote * 6, MagoSol - 3, 7, T(Palette::Gris, 0));
        t.Ellipse(x + cote * 7 + 3, MagoSol - 1.5, 6, 2.8, Palette::Noir);
        t.Point(int(x + cote * 7 + 1), int(MagoSol - 3), T(Palette::Gris, 9));
    }
    // The body bends forward from the hips in a bow.
    auto B = [&](double dx, double dy) {  // dy: height above the hips
        return std::pair<double, double>{x + dx * std::cos(penche) + dy * std::sin(penche),
                                         hanche - dy * std::cos(penche) + dx * std::sin(penche)};
    };
    // Tails of the coat.
    {
        auto a = B(-11, 4), b = B(-5, 4);
        t.Polygone({a.first, a.second, b.first, b.second, x - 7, hanche + 16, x - 14, hanche + 13}, T(Palette::Bleu, 2));
    }
    std::vector<double> torse;
    for (auto q : {B(-12, 0), B(12, 0), B(12, 30), B(-12, 30)}) {
        torse.push_back(q.first);
        torse.push_back(q.second);
    }
    t.Polygone(torse, T(Palette::Bleu, 3));
    std::vector<double> plastron;
    for (auto q : {B(-4, 2), B(4, 2), B(6, 29), B(-6, 29)}) {
        plastron.push_back(q.first);
        plastron.push_back(q.second);
    }
    t.Polygone(plastron, Palette::Blanc);
    for (double h : {9.0, 15.0, 21.0}) {
        auto q = B(0, h);
        t.Disque(q.first, q.second, 1, Palette::Noir);
    }
    {
        auto q = B(0, 27);
        t.Polygone({q.first - 5, q.second - 2.5, q.first + 5, q.second + 2.5, q.first + 5, q.second - 2.5,
                    q.first - 5, q.second + 2.5},
                   T(Palette::Rouge, 10));
        t.Disque(q.first, q.second, 1.6, T(Palette::Rouge, 7));
    }
    t.Disque(B(-12, 27).first, B(-12, 27).second, 1.2, T(Palette::Bleu, 3));

    // Arms, and what the hands hold.
    const auto eg = B(-11, 26), ed = B(11, 26);
    double gx, gy, ga, dx, dy, da;
    DessinerBras(t, eg.first, eg.second, -1, p.gauche, &gx, &gy, &ga);
    DessinerBras(t, ed.first, ed.second, 1, p.droit, &dx, &dy, &da);
    if (p.baguette) {
        // The wand points on past the hand.
        const double cote = p.baguetteGauche ? -1 : 1;
        const double hx = p.baguetteGauche ? gx : dx, hy = p.baguetteGauche ? gy : dy;
        const double a = (p.baguetteGauche ? ga : da) + p.baguetteAngle * Pi / 180;
        const double bx = hx + cote * 24 * std::sin(a), by = hy + 24 * std::cos(a);
        const double ax = hx - cote * 4 * std::sin(a), ay = hy - 4 * std::cos(a);
        t.Trait(ax, ay, bx, by, 2.2, Palette::Noir);
        t.Trait(bx - 4 * std::sin(a) * 0.25, by - 4 * std::cos(a) * 0.25, bx, by, 2.4, Palette::Blanc);
    }

    // Head.
    const auto cou = B(0, 31);
    const double tx = cou.first + 7 * std::sin(penche) * 1.2, ty = cou.second - 9 * std::cos(penche);
    Tete(t, cou.first, cou.second, tx, ty, p);

    // The hat.
    switch (p.chapeau) {
    case SurLaTete:
        if (p.oreilles) {
            for (double cote : {-1.0, 1.0}) {
                t.EllipseTournee(tx + cote * 4, ty - 30, 3.2, 9, cote * 0.2, T(Palette::Gris, 15));
                t.EllipseTournee(tx + cote * 4, ty - 29, 1.3, 6, cote * 0.2, T(Palette::Rose, 12));
            }
        }
        Chapeau(t, tx + 1, ty - 7, penche, false);
        break;
    case Leve:
        Chapeau(t, gx, gy - 3, -0.25, false);
        break;
    case DansLaMain:
        Chapeau(t, gx - 2, gy - 10, 0.9, false);
        break;
    case SurLaTable:
        break;
    }
    return Mains{gx, gy, dx, dy, tx + 1 + 17 * std::sin(penche), ty - 7 - 17 * std::cos(penche)};
}

// ---- The pictures ----

struct Image {
    int id, x, y, largeur, hauteur;
};

const Image k_images[] = {
    {1, 100, 0, 300, 150},  {2, 100, 0, 305, 150},  {3, 100, 0, 305, 150},  {4, 100, 0, 365, 150},
    {5, 100, 0, 305, 150},  {6, 100, 0, 300, 150},  {7, 100, 5, 300, 145},  {8, 100, 5, 300, 145},
    {9, 100, 5, 300, 145},  {10, 100, 5, 300, 145}, {11, 100, 5, 300, 145}, {12, 100, 5, 300, 145},
    {13, 100, 5, 300, 145}, {14, 100, 0, 305, 150}, {15, 100, 0, 305, 150}, {16, 100, 0, 305, 150},
    {17, 100, 0, 300, 150}, {18, 100, 0, 300, 150}, {19, 100, 0, 305, 150}, {20, 0, 0, 405, 150},
    {21, 0, 0, 405, 150},   {22, 0, 0, 405, 150},   {23, 0, 0, 405, 150},   {24, 0, 0, 405, 150},
    {25, 0, 0, 405, 150},   {26, 0, 0, 405, 150},   {27, 0, 0, 405, 150},   {28, 0, 0, 405, 150},
    {29, 0, 0, 405, 150},   {30, 100, 0, 300, 150}, {31, 100, 0, 300, 150}, {35, 100, 0, 305, 150},
    {36, 100, 0, 305, 150}, {37, 0, 0, 405, 150},   {38, 0, 0, 405, 150},   {39, 0, 0, 405, 150},
};

// The hat upside down on the table, and the rabbit as far out of it as the trick has got.
void ChapeauSurTable(Toile& t, double lapin)
{
    const double bord = TableHaut - 13;
    if (lapin > 0) {
        PoseLapin l;
        l.x = TableX;
        l.y = bord + 24 - 30 * lapin;
        l.sorti = lapin;
        l.bords = bord;
        Lapin(t, l);
    }
    Chapeau(t, TableX, bord, 0, true);
}

void Dessiner(Toile& t, int id)
{
    PoseMago m;
    const Bras repos{10, 4}, hanche{40, 110}, baguetteHaute{150, 175};
    switch (id) {
    case 2:
        m.droit = {25, 40};
        break;
    case 3:  // the left hand goes up to the hat
        m.droit = {25, 40};
        m.gauche = {120, 200};
        break;
    case 4: {  // hat off, swept out wide in a flourish
        m.droit = {25, 40};
        m.gauche = {100, 130};
        m.chapeau = DansLaMain;
        m.bouche = true;
        Hasard h(4);
        // A trail of sparkles after the hat, out to the right.
        for (int i = 0; i < 14; ++i) {
            const double u = i / 13.0;
            const double x = 300 + 150 * u, y = 40 + 35 * std::sin(u * Pi) + h.Entre(-6, 6);
            t.Etoile(x, y, 4.5 - 2.5 * u, 1.3, 4, h.Entre(0, 1), i % 2 ? T(Palette::Jaune, 14) : Palette::Blanc);
        }
        break;
    }
    case 5:  // the hat goes down upside down on the table
        m.gauche = repos;
        m.droit = {70, 80};
        m.baguette = false;
        m.chapeau = SurLaTable;
        ChapeauSurTable(t, 0);
        break;
    case 6:  // the wand up high
        m.gauche = hanche;
        m.droit = baguetteHaute;
        m.chapeau = SurLaTable;
        m.bouche = true;
        ChapeauSurTable(t, 0);
        break;
    case 1:  // the hat back on his head, and the rabbit's ears out of it
        m.gauche = {60, 150};
        m.droit = {60, 30};
        m.sourcils = true;
        m.oreilles = true;
        break;
    case 14:  // a hand to the brim
        m.droit = {25, 40};
        m.gauche = {125, 205};
        m.bouche = true;
        break;
    case 15:  // the hat raised
        m.droit = {25, 40};
        m.gauche = {150, 185};
        m.chapeau = Leve;
        m.bouche = true;
        break;
    case 16:  // raised high, and a little nod
        m.droit = {25, 40};
        m.gauche = {165, 178};
        m.chapeau = Leve;
        m.salut = 0.25;
        m.yeuxFermes = true;
        m.bouche = true;
        t.Etoile(148, 30, 4, 1.4, 4, 0.2, T(Palette::Jaune, 15));
        t.Etoile(124, 58, 3, 1.1, 4, 0, Palette::Blanc);
        break;
    case 36:  // the wand raised, in the left hand
        m.droit = hanche;
        m.gauche = {150, 175};
        m.baguetteGauche = true;
        Etincelles(t, 196, 24, 6, 3, 36);
        break;
    case 19:  // the wand points to the far left
        m.droit = hanche;
        m.gauche = {110, 120};
        m.baguetteGauche = true;
        m.bouche = true;
        Etincelles(t, 160, 50, 9, 6, 19);
        break;
    default:
        break;
    }
    if (id >= 7 && id <= 13) {
        // The wand taps the hat: a flash, sparkles, and the rabbit slowly comes up.
        m.chapeau = SurLaTable;
        m.gauche = hanche;
        const bool tape = id == 7 || id == 9;
        m.droit = tape ? Bras{75, 95} : Bras{105, 150};
        m.baguetteAngle = tape ? 35 : 10;
        m.bouche = id >= 11;
        m.sourcils = id >= 12;
        const double lapin = id <= 10 ? 0 : (id - 10) * 0.18;
        ChapeauSurTable(t, lapin);
        if (id == 8)
            t.Etoile(TableX, TableHaut - 20, 16, 6, 8, 0.2, T(Palette::Jaune, 15));
        if (id >= 8 && id <= 11)
            Etincelles(t, TableX, TableHaut - 26, 12 + (id - 8) * 9, 4 + (id - 8) * 3, id, 5);
    }
    if (id == 17 || id == 35 || id == 18 || id == 30 || id == 31) {
        m.chapeau = SurLaTable;
        ChapeauSurTable(t, 0);
        PoseLapin l;
        switch (id) {
        case 17:  // out of the hat in one leap
            m.gauche = hanche;
            m.droit = {110, 150};
            m.bouche = true;
            m.sourcils = true;
            l.x = TableX + 14;
            l.y = 44;
            l.saut = true;
            l.bras = true;
            break;
        case 35:  // landing on the stage
            m.gauche = {60, 80};
            m.droit = {70, 100};
            m.bouche = true;
            l.x = 362;
            l.y = 104;
            break;
        case 18:  // ta-da!
            m.gauche = {140, 160};
            m.droit = {140, 160};
            m.bouche = true;
            l.x = 362;
            l.y = 100;
            l.bras = true;
            Etincelles(t, 260, 40, 70, 14, 18, 20);
            break;
        case 30:  // the bow
            m.gauche = {30, 20};
            m.droit = {80, 140};
            m.salut = 0.8;
            m.yeuxFermes = true;
            l.x = 362;
            l.y = 104;
            l.clin = true;
            l.bras = true;
            break;
        case 31:  // the rabbit hops for joy
            m.gauche = {100, 150};
            m.droit = {65, 95};
            m.bouche = true;
            l.x = 362;
            l.y = 78;
            l.saut = true;
            l.bras = true;
            l.clin = true;
            break;
        }
        Lapin(t, l);
    }
    if ((id >= 20 && id <= 29) || (id >= 37 && id <= 39)) {
        // The doves' trick, to the left of the magician.
        m.droit = hanche;
        m.gauche = {110, 120};
        m.baguetteGauche = true;
        m.bouche = true;
        const double fumee[][3] = {{37, 1.0, 1.0}, {21, 1.5, 1.0}, {22, 1.4, 0.55}, {20, 1.2, 0.2}};
        for (const auto& f : fumee)
            if (id == int(f[0])) {
                Nuage(t, 62, 64, 30 * f[1], f[2], id);
                if (id == 37)
                    t.Etoile(70, 62, 34, 10, 8, 0, T(Palette::Jaune, 15));
                if (id == 21)
                    Etincelles(t, 62, 64, 50, 10, id, 10);
            }
        // Three doves: where they hover, and their wing beat in each picture.
        const double place[3][2] = {{58, 42}, {118, 24}, {178, 48}};
        double battement = -2;
        switch (id) {
        case 22: battement = 0.2; break;
        case 20: battement = 0.8; break;
        case 23: battement = 1; break;
        case 38: battement = 0.5; break;
        case 24: battement = 0; break;
        case 25: battement = -0.6; break;
        case 26: battement = -1; break;
        }
        if (id == 22 || id == 20) {
            // Coming out of the smoke.
            for (int i = 0; i < 3; ++i) {
                const double u = id == 22 ? 0.35 : 0.75;
                Colombe(t, {62 + (place[i][0] - 62) * u, 64 + (place[i][1] - 64) * u, i % 2 ? -battement : battement,
                            false, i == 2 ? 1 : -1});
            }
        } else if (battement > -2) {
            m.gauche = {150, 170};
            m.droit = {150, 170};
            for (int i = 0; i < 3; ++i) {
                const double a = i == 1 ? -battement : battement;
                Colombe(t, {place[i][0], place[i][1] + a * 2, a, false, i == 0 ? 1 : (i == 1 ? -1 : 1)});
            }
        } else if ((id >= 27 && id <= 29) || id == 39) {
            // Gliding down, then perched on his stretched-out arms.
            m.gauche = {90, 90};
            m.droit = {90, 90};
            m.baguette = id != 27;
            if (id == 27) {
                Colombe(t, {150, 60, 0.6, false, 1});
                Colombe(t, {168, 38, -0.4, false, 1});
                Colombe(t, {255, 56, 0.7, false, -1});
            } else {
                m.salut = id == 28 ? 0.3 : (id == 29 ? 0.55 : 0);
                m.yeuxFermes = id == 29;
                m.bouche = id != 29;
                m.baguette = false;
                if (id == 29)
                    Etincelles(t, 215, 40, 90, 22, 29, 15);
            }
        }
        const Mains mains = Mago(t, m);
        if (id == 39 || id == 28 || id == 29) {
            // Perched on both hands and on the hat, their tails fanned out from under them.
            Colombe(t, {mains.gx + 2, mains.gy - 9, 0, true, -1, true});
            Colombe(t, {mains.dx - 2, mains.dy - 9, 0, true, 1, true});
            Colombe(t, {mains.chapeauX - 1, mains.chapeauY - 6, 0, true, 1, true});
        }
        return;
    }
    Mago(t, m);
}

bool Ecrire(const std::string& dossier, const Image& image, const Toile& fond, const Palette& palette)
{
    Toile t = fond;
    Dessiner(t, image.id);
    return EcrireImage(dossier, image.id, t.Decouper(image.x, image.y, image.largeur, image.hauteur), palette);
}

// ---- The sounds ----

double Clochette(double t, double f)
{
    return std::sin(2 * Pi * f * t) + 0.4 * std::sin(2 * Pi * f * 2.76 * t) * std::exp(-t * 8) +
           0.2 * std::sin(2 * Pi * f * 5.4 * t) * std::exp(-t * 14);
}

// 1: "pouf!": a burst of noise, then a shower of little bells.
Son SonPouf()
{
    Son s(2, 22050, 8, 0.93);
    Hasard h(1);
    double filtre = 0;
    const double notes[6] = {1318.5, 1568, 1760, 2093, 2349.3, 2637};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        filtre += 0.35 * (h.Entre(-1, 1) - filtre);
        double v = 1.8 * filtre * std::min(1.0, t / 0.004) * std::exp(-t / 0.07);
        double pan = 0;
        for (int k = 0; k < 6; ++k) {
            const double t0 = 0.08 + k * 0.09;
            const double e = Enveloppe(t - t0, 0.002, 0.35, 4);
            v += 0.22 * e * Clochette(t - t0, notes[k]);
            pan += (k % 2 ? 0.6 : -0.6) * e;
        }
        s.Ajouter(i, 0.75 * v, std::clamp(pan, -0.7, 0.7));
    }
    return s;
}

// 2: a little music-box tune for the greeting.
Son SonAirDeSalut()
{
    Son s(2, 22050, 8, 4.07);
    // C major: a rising phrase, an answer and a held ending.
    const double melodie[][2] = {{523.25, 0.25}, {659.25, 0.25}, {783.99, 0.25}, {1046.5, 0.5}, {987.77, 0.25},
                                 {880, 0.25},    {783.99, 0.5},  {698.46, 0.25}, {659.25, 0.25}, {587.33, 0.25},
                                 {659.25, 0.25}, {523.25, 0.8}};
    double debut = 0.05;
    for (const auto& n : melodie) {
        const size_t i0 = size_t(debut * s.frequence);
        const size_t longueur = size_t((n[1] + 0.6) * s.frequence);
        for (size_t k = 0; k < longueur; ++k) {
            const double t = double(k) / s.frequence;
            const double e = Enveloppe(t, 0.003, n[1] + 0.6, 4);
            s.Ajouter(i0 + k, 0.32 * e * Clochette(t, n[0]), (n[0] - 780) / 900);
            // A soft bass note under each strong beat.
            s.Ajouter(i0 + k, 0.18 * e * std::sin(2 * Pi * n[0] / 4 * t), 0);
        }
        debut += n[1];
    }
    // Fade out the last tenth of a second.
    const size_t n = s.Longueur();
    for (size_t i = n - 2205; i < n; ++i)
        for (auto& c : s.echantillons)
            if (!c.empty())
                c[i] *= float(double(n - i) / 2205);
    return s;
}

// 3: "ta-da!": two brassy chords, the second held.
Son SonFanfare()
{
    Son s(2, 44100, 16, 1.03);
    const double accord1[3] = {392, 493.88, 587.33}, accord2[4] = {523.25, 659.25, 783.99, 1046.5};
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        double v = 0;
        auto cuivre = [](double t, double f) {
            double x = 0;
            for (int k = 1; k <= 6; ++k)
                x += std::sin(2 * Pi * f * k * t + 0.003 * std::sin(2 * Pi * 5 * t) * k) / k;
            return x;
        };
        if (t < 0.2) {
            const double e = std::min(1.0, t / 0.02) * (t > 0.16 ? (0.2 - t) / 0.04 : 1);
            for (int k = 0; k < 3; ++k)
                v += 0.16 * e * cuivre(t, accord1[k]);
        }
        if (t >= 0.22) {
            const double u = t - 0.22;
            const double e = std::min(1.0, u / 0.03) * (t > 0.85 ? std::max(0.0, (1.03 - t) / 0.18) : 1);
            for (int k = 0; k < 4; ++k)
                v += 0.13 * e * cuivre(u, accord2[k]);
        }
        s.Ajouter(i, 0.8 * v, t < 0.2 ? -0.3 : 0.3 * std::sin(2 * Pi * 1.5 * t));
    }
    return s;
}

// 4: wings beating and a soft cooing.
Son SonColombes()
{
    Son s(2, 22050, 8, 1.10);
    Hasard h(4);
    double filtre = 0, phase = 0;
    for (size_t i = 0; i < s.Longueur(); ++i) {
        const double t = double(i) / s.frequence;
        filtre += 0.3 * (h.Entre(-1, 1) - filtre);
        // Eleven beats a second, each a short swish.
        const double battement = std::pow(0.5 + 0.5 * std::sin(2 * Pi * 11 * t), 2);
        const double envol = std::min(1.0, t / 0.05) * (t > 0.7 ? std::max(0.0, 1 - (t - 0.7) / 0.4) : 1);
        double v = 1.6 * filtre * battement * envol;
        if (t > 0.45) {
            const double u = t - 0.45;
            phase += 2 * Pi * (330 + 40 * std::sin(2 * Pi * 3 * u)) / s.frequence;
            const double roucoule = std::sin(Pi * std::min(1.0, u / 0.6)) * (0.5 + 0.5 * std::sin(2 * Pi * 6 * u));
            v += 0.35 * roucoule * (std::sin(phase) + 0.3 * std::sin(2 * phase));
        }
        s.Ajouter(i, 0.8 * v, std::sin(2 * Pi * 0.9 * t) * 0.6);
    }
    return s;
}

}

int main(int argc, char** argv)
{
    return Generer(argc, argv, [](const std::string& dossier) {
        const Palette palette;
        const Toile fond = Fond();
        bool ok = EcrireImage(dossier, 50, fond, palette);
        for (const Image& image : k_images)
            ok = Ecrire(dossier, image, fond, palette) && ok;
        const ListeSons sons = {
            {1, SonPouf}, {2, SonAirDeSalut}, {3, SonFanfare}, {4, SonColombes}};
        return EcrireSons(dossier, sons) && ok;
    });
}
