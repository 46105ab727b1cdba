// Writes one contact sheet per plug-in as a PNG file (tests/animation/PlanchesContact.h):
//   planches_contact output-directory [plugin.scn ...]
// Without plug-ins named, takes scene01.scn ... scene10.scn beside the program. The sheet of
// "sceneNN.scn" is "sceneNN.png". The output directory is made if missing (not its parents), as
// the test host makes its own.
#include "tests/animation/PlanchesContact.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string NomSansExtension(const std::string& chemin)
{
    const size_t barre = chemin.find_last_of("\\/");
    std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const size_t point = nom.find_last_of('.');
    return point == std::string::npos ? nom : nom.substr(0, point);
}

bool Planche(const std::string& plugin, const std::string& sortie)
{
    CHoteAnimation hote;
    if (!hote.Charger(plugin)) {
        std::fprintf(stderr, "cannot load %s\n", plugin.c_str());
        return false;
    }
    hote.InitAnimation(0, 0);
    const auto sequences = planches::JouerSequences(hote);
    const planches::ImageRGB planche = planches::Composer(sequences);
    if (planche.largeur == 0) {
        std::fprintf(stderr, "%s gives no frame\n", plugin.c_str());
        return false;
    }
    if (!planches::EcrireFichier(sortie, planches::EncoderPNG(planche))) {
        std::fprintf(stderr, "cannot write %s\n", sortie.c_str());
        return false;
    }
    size_t total = 0;
    for (const auto& s : sequences)
        total += s.size();
    std::printf("%s: %u frames\n", sortie.c_str(), unsigned(total));
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: planches_contact output-directory [plugin.scn ...]\n");
        return 2;
    }
    const std::string dossier = argv[1];
    const std::string pourquoi = CreerDossier(dossier);
    if (!pourquoi.empty()) {
        std::fprintf(stderr, "planches_contact: cannot create the output folder %s: %s\n", dossier.c_str(),
                     pourquoi.c_str());
        return 1;
    }
    std::vector<std::string> plugins(argv + 2, argv + argc);
    if (plugins.empty())
        for (int n = 1; n <= 10; ++n) {
            char nom[16];
            std::snprintf(nom, sizeof nom, "scene%02d.scn", n);
            plugins.push_back(CheminProgramme(nom));
        }
    bool ok = true;
    for (const std::string& plugin : plugins)
        ok = Planche(plugin, CheminDans(dossier, NomSansExtension(plugin) + ".png")) && ok;
    return ok ? 0 : 1;
}
