#include "editor/ModeleCours.h"

#include <fstream>
#include <new>

#include "editor/LectureBinaire.h"
#include "settings/Utilitaires.h"

CModeleCours::CModeleCours()
    : m_verrouNom(0), m_permetOption1(1), m_permetOption2(1), m_verrouValeur1(0), m_verrouValeur2(0),
      m_permetRetrait(1), m_permetAjout(1), m_permetOption3(1), m_entiersSup{0, 0, 0, 0, 0},
      m_octetsSup{0, 0, 0, 0, 0}
{
}

std::string CModeleCours::RetourneTitre() const { return m_titre; }
std::string CModeleCours::RetourneTexte2() const { return m_texte2; }
uint8_t CModeleCours::RetourneOctetSup1() const { return m_octetsSup[0]; }
bool CModeleCours::RetourneVerrouNom() const { return m_verrouNom != 0; }
bool CModeleCours::RetournePermetOption1() const { return m_permetOption1 != 0; }
bool CModeleCours::RetournePermetOption2() const { return m_permetOption2 != 0; }
bool CModeleCours::RetourneVerrouValeur1() const { return m_verrouValeur1 != 0; }
bool CModeleCours::RetourneVerrouValeur2() const { return m_verrouValeur2 != 0; }
bool CModeleCours::RetournePermetRetrait() const { return m_permetRetrait != 0; }
bool CModeleCours::RetournePermetAjout() const { return m_permetAjout != 0; }
bool CModeleCours::RetournePermetOption3() const { return m_permetOption3 != 0; }

void CModeleCours::FixerTitre(const std::string& valeur) { m_titre = valeur; }
void CModeleCours::FixerTexte2(const std::string& valeur) { m_texte2 = valeur; }
void CModeleCours::FixerVerrouNom(uint8_t valeur) { m_verrouNom = valeur; }
void CModeleCours::FixerPermetOption1(uint8_t valeur) { m_permetOption1 = valeur; }
void CModeleCours::FixerPermetOption2(uint8_t valeur) { m_permetOption2 = valeur; }
void CModeleCours::FixerVerrouValeur1(uint8_t valeur) { m_verrouValeur1 = valeur; }
void CModeleCours::FixerVerrouValeur2(uint8_t valeur) { m_verrouValeur2 = valeur; }
void CModeleCours::FixerPermetRetrait(uint8_t valeur) { m_permetRetrait = valeur; }
void CModeleCours::FixerPermetAjout(uint8_t valeur) { m_permetAjout = valeur; }
void CModeleCours::FixerPermetOption3(uint8_t valeur) { m_permetOption3 = valeur; }

bool CModeleCours::FixerNom(const std::string& valeur)
{
    return RetourneVerrouNom() ? false : CCours::FixerNom(valeur);
}

bool CModeleCours::FixerValeur1(int32_t valeur)
{
    return RetourneVerrouValeur1() ? false : CCours::FixerValeur1(valeur);
}

bool CModeleCours::FixerValeur2(int32_t valeur)
{
    return RetourneVerrouValeur2() ? false : CCours::FixerValeur2(valeur);
}

bool CModeleCours::FixerOption1(uint8_t valeur)
{
    return RetournePermetOption1() ? CCours::FixerOption1(valeur) : false;
}

bool CModeleCours::FixerOption2(uint8_t valeur)
{
    return RetournePermetOption2() ? CCours::FixerOption2(valeur) : false;
}

bool CModeleCours::FixerOption3(uint8_t valeur)
{
    return RetournePermetOption3() ? CCours::FixerOption3(valeur) : false;
}

bool CModeleCours::AjouterEntier(int32_t valeur)
{
    return RetournePermetAjout() ? CCours::AjouterEntier(valeur) : false;
}

bool CModeleCours::RetirerEntier(int32_t valeur)
{
    return RetournePermetRetrait() ? CCours::RetirerEntier(valeur) : false;
}

std::string CModeleCours::RetourneNomFichier() const
{
    std::string nom = RetourneTitre();
    RetirerAccents(nom);
    RemplacerNonAlphanumeriques(nom, '_');
    return nom;
}

bool CModeleCours::Ecrire(std::ostream& flux)
{
    CCours::Ecrire(flux);
    EcrireChaineBinaire(flux, m_titre);
    EcrireChaineBinaire(flux, m_texte2);
    const uint8_t drapeaux[8] = {m_verrouNom,  m_verrouValeur1, m_verrouValeur2, m_permetAjout,
                                 m_permetRetrait, m_permetOption1, m_permetOption3, m_permetOption2};
    flux.write(reinterpret_cast<const char*>(drapeaux), 8);
    return FluxSansErreur(flux);
}

bool CModeleCours::Lire(std::istream& flux)
{
    CCours::Lire(flux);
    m_titre = LireChaineBinaire(flux);
    m_texte2 = LireChaineBinaire(flux);
    LireChampOctet(flux, m_verrouNom);
    LireChampOctet(flux, m_verrouValeur1);
    LireChampOctet(flux, m_verrouValeur2);
    LireChampOctet(flux, m_permetAjout);
    LireChampOctet(flux, m_permetRetrait);
    LireChampOctet(flux, m_permetOption1);
    LireChampOctet(flux, m_permetOption3);
    LireChampOctet(flux, m_permetOption2);
    return FluxSansErreur(flux);
}

bool CModeleCours::EcrireSuites(std::ostream& flux)
{
    EcrireSuite(flux);
    flux.put(static_cast<char>(VersionSuites));
    for (const std::string& s : m_chainesSup)
        EcrireChaineBinaire(flux, s);
    for (int32_t v : m_entiersSup)
        EcrireEntier32(flux, v);
    flux.write(reinterpret_cast<const char*>(m_octetsSup), NombreSup);
    return FluxSansErreur(flux);
}

bool CModeleCours::LireSuites(std::istream& flux)
{
    LireSuite(flux);
    char version;
    flux.get(version);
    if (!FluxSansErreur(flux))
        return false;
    if (static_cast<signed char>(version) >= VersionSuites) {
        for (std::string& s : m_chainesSup)
            s = LireChaineBinaire(flux);
        for (int32_t& v : m_entiersSup)
            LireChampEntier32(flux, v);
        for (uint8_t& o : m_octetsSup)
            LireChampOctet(flux, o);
    }
    return !flux.fail() && !flux.bad();
}

bool CModeleCours::Sauvegarder(std::string chemin)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    const bool ok = Ecrire(fichier);
    if (ok)
        EcrireSuites(fichier);
    return ok;
}

bool CModeleCours::Charger(std::string chemin)
{
    try {
        std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
        const bool ok = Lire(fichier);
        if (!fichier.eof())
            LireSuites(fichier);
        return ok;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
