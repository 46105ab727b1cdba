// Contact sheets of a plug-in: every frame of sequences 0 to 5 in playing order, one row
// block a sequence labelled with its number, each frame with its step number above it; and
// the truecolour PNG writer that saves them.
#pragma once

#include "tests/animation/HoteAnimation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace planches {

constexpr int Colonnes = 6;  // frames a row
constexpr int Marge = 30;    // left margin, for the sequence numbers
constexpr int Bande = 14;    // band above each row of frames, for the step numbers
constexpr int EchelleEtapes = 2;  // step numbers: digits of 3 x 5 pixels, each pixel drawn 2 x 2
constexpr int Espace = 4;    // between two frames

struct ImageRGB {
    int largeur = 0, hauteur = 0;
    std::vector<uint8_t> rgb;  // red, green, blue, top row first
    void Point(int x, int y, uint8_t r, uint8_t g, uint8_t b);
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * largeur + x) * 3]; }
};

// The frames of sequences 0 to 5, each played from step 0 until it hands over to another
// sequence or back to its own step 0 (at most 500 frames).
std::vector<std::vector<PixelsImage>> JouerSequences(CHoteAnimation& hote);

// The sheet of these sequences (empty when there is no frame).
ImageRGB Composer(const std::vector<std::vector<PixelsImage>>& sequences);
// Where the top-left pixel of frame `etape` of sequence `sequence` lies on that sheet.
void PositionFrame(const std::vector<std::vector<PixelsImage>>& sequences, int sequence, int etape, int* x, int* y);

// A PNG file (8-bit truecolour, no interlace) of the image.
std::vector<uint8_t> EncoderPNG(const ImageRGB& image);
bool EcrireFichier(const std::string& chemin, const std::vector<uint8_t>& octets);

}
