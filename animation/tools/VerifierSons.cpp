// Host-side check of the scenes' generated sounds: prints the peak, the RMS and the loudest
// 50 ms (A-weighted) of every "wave*.wav" file of the folders given, and fails when a sound
// reaches full scale, peaks above the limit, leaves the loudness band around the target, or
// starts or stops on a jump.
#include "animation/tools/Medias.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace medias;

namespace {

// How far from the target a sound's loudest 50 ms may lie.
constexpr double Bande = 3;
// The largest first or last sample: a sound starts and stops near silence, not on a click.
constexpr double Bord = 0.02;

// Samples at the rails of their format: the highest or lowest code.
size_t AuxButees(const Son& son)
{
    size_t n = 0;
    for (int c = 0; c < son.canaux; ++c)
        for (float v : son.echantillons[c])
            n += son.bits == 8 ? std::lround(128 + v * 127) >= 255 || std::lround(128 + v * 127) <= 1
                               : std::fabs(v) * 32767 >= 32766.5;
    return n;
}

double Extremite(const Son& son, bool fin)
{
    double m = 0;
    for (int c = 0; c < son.canaux; ++c)
        if (!son.echantillons[c].empty())
            m = std::max(m, double(std::fabs(fin ? son.echantillons[c].back() : son.echantillons[c].front())));
    return m;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s media-folder...\n", argv[0]);
        return 2;
    }
    std::printf("target %.1f dB over the loudest 50 ms (A-weighted), band +/-%.1f dB, peaks at most %.1f dBFS\n",
                NiveauCible, Bande, CreteMaximale);
    std::printf("peak, RMS, 50ms(A) (the RMS of the loudest 50 ms, A-weighted): dB of full scale; start and end:\n"
                "the first and the last sample (the larger of the channels) as a fraction of full scale, at most %.3f\n"
                "(a sound starts and stops near silence)\n",
                Bord);
    std::printf("%-28s %9s %9s %9s %7s %7s\n", "sound", "peak", "RMS", "50ms(A)", "start", "end");
    int fautes = 0;
    for (int a = 1; a < argc; ++a) {
        std::vector<std::filesystem::path> fichiers;
        std::error_code erreur;
        const std::filesystem::file_status etat = std::filesystem::status(argv[a], erreur);
        if (!std::filesystem::is_directory(etat)) {
            std::printf("%s: %s\n", argv[a], std::filesystem::exists(etat) ? "not a folder" : "no such folder");
            ++fautes;
            continue;
        }
        for (const auto& e : std::filesystem::directory_iterator(argv[a], erreur)) {
            const std::string nom = e.path().filename().string();
            if (nom.rfind("wave", 0) == 0 && e.path().extension() == ".wav")
                fichiers.push_back(e.path());
        }
        // In the order of their ids.
        std::sort(fichiers.begin(), fichiers.end(), [](const auto& x, const auto& y) {
            const std::string a = x.filename().string(), b = y.filename().string();
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        if (erreur) {
            std::printf("%s: cannot be read (%s)\n", argv[a], erreur.message().c_str());
            ++fautes;
            continue;
        }
        if (fichiers.empty()) {
            std::printf("%s: no sound found (no wave*.wav file)\n", argv[a]);
            ++fautes;
            continue;
        }
        for (const auto& f : fichiers) {
            // Named by its scene: the folder above "medias".
            std::filesystem::path dossier = f.parent_path();
            if (dossier.filename() == "medias")
                dossier = dossier.parent_path();
            const std::string nom = dossier.filename().string() + "/" + f.filename().string();
            Son son(1, 22050, 8, 0);
            if (!LireWAV(f.string(), son)) {
                std::printf("%-28s unreadable\n", nom.c_str());
                ++fautes;
                continue;
            }
            const Niveaux n = Mesurer(son);
            const size_t butees = AuxButees(son);
            const double debut = Extremite(son, false), fin = Extremite(son, true);
            std::string probleme;
            if (butees)
                probleme += " " + std::to_string(butees) + " samples at full scale;";
            if (n.crete > CreteMaximale + 0.05)
                probleme += " peak too high;";
            if (!(std::fabs(n.fort50 - NiveauCible) <= Bande))
                probleme += " loudness out of the band;";
            if (debut > Bord)
                probleme += " starts on a jump;";
            if (fin > Bord)
                probleme += " ends on a jump;";
            std::printf("%-28s %9.1f %9.1f %9.1f %7.3f %7.3f%s%s\n", nom.c_str(), n.crete, n.efficace, n.fort50, debut,
                        fin, probleme.empty() ? "" : "  FAULT:", probleme.c_str());
            fautes += !probleme.empty();
        }
    }
    if (fautes)
        std::printf("%d %s\n", fautes, fautes == 1 ? "fault" : "faults");
    return fautes ? 1 : 0;
}
