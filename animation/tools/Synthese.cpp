/*
 * Computes envelopes and tones for one instant at a time, and adds crackles to a `Son`.
 */
#include "animation/tools/Synthese.h"

#include <algorithm>
#include <cmath>

namespace medias {

double Enveloppe(double t, double attaque, double duree, double pente)
{
    if (t < 0 || t > duree)
        return 0;
    // `attaque` may be 0: negative times have already returned, so the division is skipped.
    const double a = t < attaque ? t / attaque : 1;
    return a * std::exp(-pente * (t - std::min(t, attaque)) / duree) * Fin(t, duree);
}

// Gives 0.5 at 10 ms before `duree`, and goes negative after it.
double Fin(double t, double duree) { return std::min(1.0, (duree - t) / 0.02); }

double Tonalite(double t, double f)
{
    return std::sin(2 * Pi * f * t) + 0.3 * std::sin(4 * Pi * f * t) + 0.12 * std::sin(6 * Pi * f * t);
}

void Claquement(Son& son, size_t debut, double force, double pan, int longueur, double chute)
{
    // Even k are positive, so the click opens at +`force`.
    for (int k = 0; k < longueur; ++k)
        son.Ajouter(debut + size_t(k), force * std::exp(-k / chute) * (k % 2 ? -1 : 1), pan);
}

}
