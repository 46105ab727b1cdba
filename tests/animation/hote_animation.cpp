// Writes the frames of one sequence of a plug-in as BMP files, with a list of each frame's
// delay and sound:
//   hote_animation PLUGIN.scn SEQUENCE OUTPUT-FOLDER
// Status: 0 frames written, 1 the plug-in, the folder or a file failed, 2 a wrong command line.
#include "tests/animation/HoteAnimation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char Usage[] =
    "usage: hote_animation PLUGIN.scn SEQUENCE OUTPUT-FOLDER\n"
    "  SEQUENCE: 0 idle, 1 stop, 2 to 5 the scene's own sequences\n"
    "  writes OUTPUT-FOLDER\\frame000.bmp, frame001.bmp ... (one a frame, until the sequence ends)\n"
    "  and OUTPUT-FOLDER\\frames.txt (each frame's delay and sound)\n";

const int DerniereSequence = 5;

// The whole text as a decimal number, or false.
bool LireNombre(const char* texte, long& valeur)
{
    if (*texte == '\0')
        return false;
    char* fin = nullptr;
    errno = 0;
    valeur = std::strtol(texte, &fin, 10);
    return errno == 0 && *fin == '\0';
}

bool EstDossier(const std::string& chemin)
{
    const DWORD attributs = GetFileAttributesA(chemin.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Creates the folder (not its parents); answers an empty text or why it failed.
std::string CreerDossier(const std::string& chemin)
{
    if (EstDossier(chemin) || CreateDirectoryA(chemin.c_str(), nullptr))
        return "";
    const DWORD erreur = GetLastError();
    if (erreur == ERROR_ALREADY_EXISTS || GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES)
        return "a file of that name is in the way";
    if (erreur == ERROR_PATH_NOT_FOUND)
        return "its parent folder does not exist";
    return "error " + std::to_string(erreur);
}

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
    hote.InitAnimation(0, 0);
    std::vector<FrameAnimation> frames;
    const int n = EcrireSequence(hote, static_cast<int32_t>(sequence), dossier, "frame", 500, &frames);
    if (n == 0) {
        std::fprintf(stderr, "hote_animation: cannot write %s\\frame000.bmp\n", dossier.c_str());
        return 1;
    }

    const std::string liste = dossier + "\\frames.txt";
    FILE* sortie = std::fopen(liste.c_str(), "w");
    bool ok = sortie != nullptr;
    if (ok) {
        std::fprintf(sortie, "# %s sequence %ld: %d frames; delay in ms, sound to play with the frame\n",
                     plugin.c_str(), sequence, n);
        for (int i = 0; i < n; ++i)
            std::fprintf(sortie, "frame%03d.bmp delay %d sound %s\n", i, static_cast<int>(frames[i].image.delai),
                         TexteSon(frames[i].son).c_str());
        ok = std::fclose(sortie) == 0;
    }
    if (!ok) {
        std::fprintf(stderr, "hote_animation: cannot write %s\n", liste.c_str());
        return 1;
    }
    std::printf("%d frames written to %s, their delays and sounds in %s\n", n, dossier.c_str(), liste.c_str());
    return 0;
}
