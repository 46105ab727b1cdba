// Cost of one RetourneProchainFrame of scene01 sequence 2, averaged over its steps, beside
// the cost of copying the same number of bytes (one frame bitmap) with memcpy.
//
// The machine is shared, so both are measured in turn over several rounds: the ratio of the
// best round of each is the figure to read, the median of the rounds' own ratios shows the
// spread.
#include "tests/animation/HoteAnimation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double Secondes(LARGE_INTEGER a, LARGE_INTEGER b, LARGE_INTEGER f)
{
    return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

}

int main()
{
    CHoteAnimation hote;
    if (!hote.Charger(CheminProgramme("scene01.scn"))) {
        std::fprintf(stderr, "cannot load scene01.scn\n");
        return 1;
    }
    hote.InitAnimation(0, 0);
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);

    const int tours = 20, etapes = 37, manches = 15;
    const int copies = tours * etapes;
    EtatAnimation etat = {};
    FrameAnimation frame = {};
    etat.sequence = 2;
    hote.RetourneProchainFrame(&etat, &frame);  // warm-up
    const size_t octets = GlobalSize(frame.image.hDib);
    std::vector<char> source(octets, 1), destination(octets);
    volatile char puits = 0;

    std::vector<double> parFrame, parCopie, ratios;
    for (int m = 0; m < manches; ++m) {
        QueryPerformanceCounter(&t0);
        for (int t = 0; t < tours; ++t) {
            etat = EtatAnimation{};
            etat.sequence = 2;
            for (int e = 0; e < etapes; ++e)
                hote.RetourneProchainFrame(&etat, &frame);
        }
        QueryPerformanceCounter(&t1);
        parFrame.push_back(Secondes(t0, t1, f) / copies);

        QueryPerformanceCounter(&t0);
        for (int i = 0; i < copies; ++i) {
            source[size_t(i) % octets] = char(i);
            std::memcpy(destination.data(), source.data(), octets);
            puits = puits + destination[size_t(i * 7) % octets];
        }
        QueryPerformanceCounter(&t1);
        parCopie.push_back(Secondes(t0, t1, f) / copies);
        ratios.push_back(parFrame.back() / parCopie.back());
    }
    const double meilleurFrame = *std::min_element(parFrame.begin(), parFrame.end());
    const double meilleureCopie = *std::min_element(parCopie.begin(), parCopie.end());
    std::sort(ratios.begin(), ratios.end());

    std::printf("RetourneProchainFrame, scene01 sequence 2: %.1f us a frame (best of %d rounds of %d frames)\n",
                meilleurFrame * 1e6, manches, copies);
    std::printf("memcpy of %u bytes (one frame bitmap): %.1f us (best of %d rounds)\n", unsigned(octets),
                meilleureCopie * 1e6, manches);
    std::printf("ratio: %.1f (median of the rounds' ratios %.1f, from %.1f to %.1f)\n", meilleurFrame / meilleureCopie,
                ratios[ratios.size() / 2], ratios.front(), ratios.back());
    return 0;
}
