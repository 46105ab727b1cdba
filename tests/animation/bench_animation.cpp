// Cost of one RetourneProchainFrame of scene01 sequence 2, averaged over its steps, beside
// the cost of copying the same number of bytes (one frame bitmap) with memcpy.
#include "tests/animation/HoteAnimation.h"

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

    const int tours = 200, etapes = 37;
    EtatAnimation etat = {};
    FrameAnimation frame = {};
    etat.sequence = 2;
    hote.RetourneProchainFrame(&etat, &frame);  // warm-up
    QueryPerformanceCounter(&t0);
    for (int t = 0; t < tours; ++t) {
        etat = EtatAnimation{};
        etat.sequence = 2;
        for (int e = 0; e < etapes; ++e)
            hote.RetourneProchainFrame(&etat, &frame);
    }
    QueryPerformanceCounter(&t1);
    const double parFrame = Secondes(t0, t1, f) / (tours * etapes);

    const size_t octets = GlobalSize(frame.image.hDib);
    std::vector<char> source(octets, 1), destination(octets);
    const int copies = tours * etapes;
    volatile char puits = 0;
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < copies; ++i) {
        source[size_t(i) % octets] = char(i);
        std::memcpy(destination.data(), source.data(), octets);
        puits = puits + destination[size_t(i * 7) % octets];
    }
    QueryPerformanceCounter(&t1);
    const double parCopie = Secondes(t0, t1, f) / copies;

    std::printf("RetourneProchainFrame, scene01 sequence 2: %.1f us a frame (%d frames)\n", parFrame * 1e6, copies);
    std::printf("memcpy of %u bytes (one frame bitmap): %.1f us\n", unsigned(octets), parCopie * 1e6);
    std::printf("ratio: %.1f\n", parFrame / parCopie);
    return 0;
}
