// Host-side building blocks of the scenes' sounds: envelopes, tones and filters, computed
// sample by sample on times in seconds.
#pragma once

#include "animation/tools/Medias.h"

#include <cstddef>

namespace medias {

// Zero outside [0, duree]; rises linearly over `attaque`, then falls exponentially,
// towards e^-pente of its height at `duree`; its last 20 ms fade out (see `Fin`).
double Enveloppe(double t, double attaque, double duree, double pente = 3.5);

// The last 20 ms before `duree` fade out, so that a sound stops without a click.
double Fin(double t, double duree);

// A soft tone of frequency `f` with its second and third harmonics (about 1.4 at its peak).
double Tonalite(double t, double f);

// A one-pole low-pass filter: each sample moves the output the fraction `k` of the way
// to the input.
struct PasseBas {
    double k, y = 0;
    double operator()(double x) { return y += k * (x - y); }
};

// A crackle: a click of alternating samples from `debut`, of height `force` falling by e
// every `chute` samples, over `longueur` samples, panned by `pan`.
void Claquement(Son& son, size_t debut, double force, double pan, int longueur, double chute);

}
