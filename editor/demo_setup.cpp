// Makes a demo tutor set-up for vocabox: course models with their word banks and a standard
// bank in one folder, and the product's registry values of the current user pointing at it.
// Usage: demo_setup FOLDER
//        demo_setup --password TEXT   sets the management password of the set-up that the registry
//                                     names (an empty TEXT removes it)
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/EnregistrementBanque.h"
#include "editor/ModeleCours.h"
#include "editor/MotDePasse.h"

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

// Writes the management password file through the editor's own store, then reads it back.
int FixerMotDePasseGestion(const std::string& motDePasse)
{
    std::string chemin;
    {
        CMotDePasseGestion gestion;
        chemin = gestion.RetourneChemin();
        gestion.FixerMotDePasse(motDePasse);
        gestion.Sauvegarder();
    }
    if (CMotDePasseGestion().RetourneMotDePasse() != motDePasse) {
        std::fprintf(stderr, "demo_setup: cannot write the password file %s\n", chemin.c_str());
        return 1;
    }
    if (motDePasse.empty())
        std::printf("no management password any more (%s)\n", chemin.c_str());
    else
        std::printf("management password set (%s): vocabox asks for it at start\n", chemin.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--password")
        return FixerMotDePasseGestion(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_setup FOLDER\n       demo_setup --password TEXT\n");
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
