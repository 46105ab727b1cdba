// Writes the frames of one sequence of a plug-in as BMP files:
//   hote_animation plugin.scn sequence output-directory
#include "tests/animation/HoteAnimation.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: hote_animation plugin.scn sequence output-directory\n");
        return 2;
    }
    CHoteAnimation hote;
    if (!hote.Charger(argv[1])) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    hote.InitAnimation(0, 0);
    CreateDirectoryA(argv[3], nullptr);
    const int n = EcrireSequence(hote, std::atoi(argv[2]), argv[3], "frame");
    std::printf("%d frames written to %s\n", n, argv[3]);
    return n > 0 ? 0 : 1;
}
