// Makes a demo tutor set-up for vocabox: course models with their word banks and a standard
// bank in one folder, and the product's registry values of the current user pointing at it.
// Usage: demo_setup FOLDER
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/EnregistrementBanque.h"
#include "editor/ModeleCours.h"

namespace {

const char CheminProduit[] = "SOFTWARE\\ABV\\Dactylune Cadet\\3.0";

bool EcrireValeur(const char* nom, const std::string& texte)
{
    HKEY cle;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, CheminProduit, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG r = RegSetValueExA(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.c_str()),
                                  static_cast<DWORD>(texte.size() + 1));
    RegCloseKey(cle);
    return r == ERROR_SUCCESS;
}

struct Cours {
    const char* titre;
    const char* banque;
    std::vector<std::string> mots;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_setup FOLDER\n");
        return 2;
    }
    const std::string dossier = argv[1];
    const std::string modeles = dossier + "\\Modeles", banques = dossier + "\\Banques", usagers = dossier + "\\Usagers";
    for (const std::string& d : {dossier, modeles, banques, usagers})
        CreateDirectoryA(d.c_str(), nullptr);

    const Cours cours[] = {
        {"Les animaux", "animaux", {"chien", "chat", "cheval", "lapin", "oiseau", "poisson", "souris", "\xE9l\xE9phant"}},
        {"Fruits et l\xE9gumes", "fruits", {"pomme", "poire", "cerise", "fraise", "carotte", "tomate", "p\xEA" "che"}},
        {"Premiers mots", "debutant", {"le", "la", "un", "une", "et", "il", "elle", "est"}},
    };
    bool ok = true;
    for (const Cours& c : cours) {
        CModeleCours modele;
        modele.FixerTitre(c.titre);
        modele.FixerNomBanqueMots(c.banque);
        ok = modele.Sauvegarder(modeles + "\\" + modele.RetourneNomFichier() + ".dms") && ok;
        ok = EnregistrerBanque(banques + "\\" + c.banque, c.mots).empty() && ok;
    }
    // The standard bank: "dlbm1" of the banks directory, also named by BanqueMots.
    ok = EnregistrerBanque(banques + "\\dlbm1", {"maison", "\xE9" "cole", "arbre", "soleil", "jardin",
                                                 "fen\xEAtre", "lune", "\xE9toile", "papier", "crayon"})
             .empty() &&
         ok;

    ok = EcrireValeur("RepUsagers", usagers) && ok;
    ok = EcrireValeur("RepModeles", modeles) && ok;
    ok = EcrireValeur("RepBanqueMots", banques) && ok;
    ok = EcrireValeur("BanqueMots", banques + "\\dlbm1") && ok;
    ok = EcrireValeur("RepBase", dossier) && ok;
    ok = EcrireValeur("NomFichierDL", "Dlune.exe") && ok;
    if (!ok) {
        std::fprintf(stderr, "demo_setup: the set-up in %s is incomplete\n", dossier.c_str());
        return 1;
    }
    std::printf("demo set-up ready in %s\n", dossier.c_str());
    return 0;
}
