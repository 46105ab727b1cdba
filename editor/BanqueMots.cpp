#include "editor/BanqueMots.h"

#include <fstream>

#include "editor/IndexLettres.h"
#include "editor/MasqueAlphabet.h"
#include "settings/Utilitaires.h"

const char FichierListeMots[] = ".dlm";
const char FichierAlphabet[] = ".dal";
const char FichierIndexMasques[] = ".dim";

namespace {

// Closes a file being written: false when a write or the last flush failed (full disk).
bool Fermer(std::ofstream& fichier)
{
    fichier.close();
    return !fichier.fail();
}

}  // namespace

std::string ExtraireAlphabetFichier(const std::string& chemin)
{
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return std::string();
    CIndexLettres lettres;
    int32_t compte = 0;
    char c;
    while (fichier.get(c)) {
        if (c == '\n')
            continue;
        ++compte;
        if (!lettres.m_table.count(c))
            lettres.m_table[c] = compte;
    }
    std::string alphabet;
    for (const auto& lettre : lettres.m_table)
        alphabet.push_back(lettre.first);
    return alphabet;
}

bool EcrireFichierListeMots(const std::string& chemin, const std::vector<std::string>& mots)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    for (const std::string& mot : mots) {
        fichier.write(mot.data(), static_cast<std::streamsize>(mot.size()));
        fichier.put('\n');
    }
    return Fermer(fichier);
}

bool LireFichierListeMots(const std::string& chemin, std::vector<std::string>& mots)
{
    mots.clear();
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return false;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        mots.push_back(ligne);
    }
    return true;
}

bool EcrireFichierAlphabet(const std::string& chemin, const std::string& alphabet)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    EcrireChaineBinaire(fichier, alphabet);
    return Fermer(fichier);
}

bool EcrireFichierIndexMasques(const std::string& chemin, const std::string& alphabet,
                               const std::vector<std::string>& mots)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    CMasqueAlphabet masque(alphabet);
    for (const std::string& mot : mots) {
        // A letter missing from the alphabet simply leaves no bit.
        masque.CocherMot(mot);
        masque.EcrireBits(fichier);
        masque.Reinitialiser();
    }
    return Fermer(fichier);
}
