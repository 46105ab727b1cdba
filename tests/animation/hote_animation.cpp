// Writes the frames of one sequence of a plug-in as BMP files, with a list of each frame's
// delay and sound:
//   hote_animation PLUGIN.scn SEQUENCE OUTPUT-FOLDER
// Status: 0 frames written, 1 the plug-in, the folder or a file failed, 2 a wrong command line.
#include "tests/animation/HoteAnimation.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char Usage[] =
    "usage: hote_animation PLUGIN.scn SEQUENCE OUTPUT-FOLDER\n"
    "  SEQUENCE: 0 idle, 1 stop, 2 to 5 the scene's own sequences\n"
    "  writes OUTPUT-FOLDER/frame000.bmp, frame001.bmp ... (one a frame, until the sequence ends)\n"
    "  and OUTPUT-FOLDER/frames.txt (each frame's delay and sound); the folder is made if missing\n"
    "  (its parent must exist), and the frames and list of an earlier run in it are removed first\n";

// Both the range check and its messages use this bound; the usage text spells the 5 out and has to
// be changed with it.
const int DerniereSequence = 5;

// The whole text as a decimal number, or false.
bool LireNombre(const char* texte, long& valeur)
{
    // On an empty text strtol would leave `fin` on the terminator, and the final test would accept
    // it as 0.
    if (*texte == '\0')
        return false;
    char* fin = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    valeur = std::strtol(texte, &fin, 10);
    // "12a" fails because reading stops at the a. A sign is accepted, so "-1" passes here and is
    // refused by the range check in main.
    return errno == 0 && *fin == '\0';
}

// "frameNNN.bmp" (three digits), as this tool names its pictures.
bool EstNomDeFrame(const char* nom)
{
    // Twelve characters are 5 for "frame", 3 digits and 4 for ".bmp". Checking the length first
    // makes the fixed positions below valid, and frame1000.bmp does not match.
    if (std::strlen(nom) != 12 || _strnicmp(nom, "frame", 5) != 0 || _stricmp(nom + 8, ".bmp") != 0)
        return false;
    // isdigit is only defined for unsigned char values and EOF, so a negative char has to be
    // converted first.
    return std::isdigit(static_cast<unsigned char>(nom[5])) && std::isdigit(static_cast<unsigned char>(nom[6])) &&
           std::isdigit(static_cast<unsigned char>(nom[7]));
}

// Removes the pictures and the list that an earlier run wrote into the folder (frameNNN.bmp and
// frames.txt; every other file stays). Answers how many pictures it removed, or -1 with the file
// that could not be removed.
int EffacerFramesPrecedentes(const std::string& dossier, std::string& echec)
{
    // Names are gathered first and deleted after the search is closed, so the folder does not
    // change while it is being listed. When nothing matches, the list stays empty and the answer
    // is 0.
    std::vector<std::string> noms;
    WIN32_FIND_DATAA trouve;
    HANDLE recherche = FindFirstFileA(CheminDans(dossier, "frame*").c_str(), &trouve);
    if (recherche != INVALID_HANDLE_VALUE) {
        do {
            if ((trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                (EstNomDeFrame(trouve.cFileName) || _stricmp(trouve.cFileName, "frames.txt") == 0))
                noms.push_back(trouve.cFileName);
        } while (FindNextFileA(recherche, &trouve));
        FindClose(recherche);
    }
    int images = 0;
    for (const std::string& nom : noms) {
        const std::string chemin = CheminDans(dossier, nom);
        // The first failure ends the work; files deleted before it stay deleted.
        if (!DeleteFileA(chemin.c_str())) {
            echec = chemin;
            return -1;
        }
        // The list file is removed too but not counted, so the total speaks of pictures only.
        if (EstNomDeFrame(nom.c_str()))
            ++images;
    }
    return images;
}

// A kind other than these two is written with its raw numbers, so the list still shows what the
// plug-in gave.
std::string TexteSon(const SonAnimation& son)
{
    if (son.typeSon == SonAucun)
        return "none";
    if (son.typeSon == SonRessourceWAVE)
        return "WAVE " + std::to_string(son.idRessource);
    return "kind " + std::to_string(son.typeSon) + " id " + std::to_string(son.idRessource);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string plugin = argv[1], dossier = argv[3];
    long sequence = 0;
    if (!LireNombre(argv[2], sequence)) {
        std::fprintf(stderr, "hote_animation: the sequence \"%s\" is not a number: give 0 to %d\n", argv[2],
                     DerniereSequence);
        return 2;
    }
    if (sequence < 0 || sequence > DerniereSequence) {
        std::fprintf(stderr, "hote_animation: there is no sequence %ld: a plug-in plays sequences 0 to %d\n", sequence,
                     DerniereSequence);
        return 2;
    }
    CHoteAnimation hote;
    // The plug-in is loaded before the folder is touched: a wrong plug-in path leaves the results
    // of an earlier run in place.
    if (!hote.Charger(plugin)) {
        std::fprintf(stderr, "hote_animation: cannot load the plug-in %s (no such file, or not a plug-in)\n",
                     plugin.c_str());
        return 1;
    }
    const std::string pourquoi = CreerDossier(dossier);
    if (!pourquoi.empty()) {
        std::fprintf(stderr, "hote_animation: cannot create the output folder %s: %s\n", dossier.c_str(),
                     pourquoi.c_str());
        return 1;
    }
    std::string echec;
    // Without this, a shorter run would leave old pictures behind: 25 new frames after 40 would
    // keep frame025.bmp to frame039.bmp, which the new list does not mention.
    const int anciennes = EffacerFramesPrecedentes(dossier, echec);
    if (anciennes < 0) {
        std::fprintf(stderr, "hote_animation: cannot remove %s, left by an earlier run\n", echec.c_str());
        return 1;
    }
    hote.InitAnimation(0, 0);
    std::vector<FrameAnimation> frames;
    bool echecImage = false;
    const int n = EcrireSequence(hote, static_cast<int32_t>(sequence), dossier, "frame", 500, &frames, &echecImage);
    if (echecImage || n == 0) {
        char nom[32];
        // Numbering starts at 0, so after n frames the next name carries n itself: with n = 3 the
        // message names frame003.bmp.
        std::snprintf(nom, sizeof nom, "frame%03d.bmp", n);
        std::fprintf(stderr, "hote_animation: cannot write %s\n", CheminDans(dossier, nom).c_str());
        return 1;
    }

    const std::string liste = CheminDans(dossier, "frames.txt");
    FILE* sortie = std::fopen(liste.c_str(), "w");
    bool ok = sortie != nullptr;
    if (ok) {
        std::fprintf(sortie, "# %s sequence %ld: %d %s; delay in ms, sound to play with the frame\n",
                     plugin.c_str(), sequence, n, n == 1 ? "frame" : "frames");
        // `n` comes from EcrireSequence and indexes `frames`, so the vector must hold a record for
        // each frame counted.
        for (int i = 0; i < n; ++i)
            std::fprintf(sortie, "frame%03d.bmp delay %d sound %s\n", i, static_cast<int>(frames[i].image.delai),
                         TexteSon(frames[i].son).c_str());
        // Output is buffered, so a full disk may only show when fclose flushes it; its result
        // decides whether the list counts as written.
        ok = std::fclose(sortie) == 0;
    }
    if (!ok) {
        std::fprintf(stderr, "hote_animation: cannot write %s\n", liste.c_str());
        return 1;
    }
    if (n == 1)
        std::printf("1 frame written to %s, its delay and sound in %s", dossier.c_str(), liste.c_str());
    else
        std::printf("%d frames written to %s, their delays and sounds in %s", n, dossier.c_str(), liste.c_str());
    if (anciennes > 0)
        std::printf(" (%d %s of an earlier run removed)", anciennes, anciennes == 1 ? "frame" : "frames");
    std::printf("\n");
    return 0;
}
