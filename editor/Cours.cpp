/*
 * Keeps a course's fields in memory, answers progress questions by walking the inherited elements,
 * and moves the whole to and from a binary stream. Sauvegarder and Charger open the file and run
 * two stages on one stream: Ecrire or Lire for the body, then EcrireSuite or LireSuite for the
 * trailer. The stream carries no field names, so a reader must take the fields in the exact order
 * its writer put them. What counts as reached is left to the CEvaluateur that the caller passes
 * in.
 */
#include "editor/Cours.h"

#include <algorithm>
#include <fstream>
#include <new>

#include "editor/LectureBinaire.h"
#include "settings/Utilitaires.h"

CCours::CCours()
    : m_pEntiers(new CListeEntiers), m_valeur1(0), m_valeur2(0), m_option1(1), m_option2(1), m_option3(1),
      m_option4(1)
{
}

CCours::~CCours()
{
    // The course owns this list from construction on, so a pointer got from RetourneListeEntiers
    // must not be used after this.
    delete m_pEntiers;
}

std::string CCours::RetourneNom() const { return m_nom; }
std::string CCours::RetourneNomBanqueMots() const { return m_nomBanqueMots; }
int32_t CCours::RetourneValeur1() const { return m_valeur1; }
int32_t CCours::RetourneValeur2() const { return m_valeur2; }
// Options are kept as raw bytes and a non-zero one reads as true: FixerOption1(5) stores and saves
// 5, yet this returns true.
bool CCours::RetourneOption1() const { return m_option1 != 0; }
bool CCours::RetourneOption2() const { return m_option2 != 0; }
bool CCours::RetourneOption3() const { return m_option3 != 0; }
bool CCours::RetourneOption4() const { return m_option4 != 0; }
CListeEntiers* CCours::RetourneListeEntiers() { return m_pEntiers; }

bool CCours::FixerNom(const std::string& valeur) { m_nom = valeur; return true; }
bool CCours::FixerNomBanqueMots(const std::string& valeur) { m_nomBanqueMots = valeur; return true; }
bool CCours::FixerValeur1(int32_t valeur) { m_valeur1 = valeur; return true; }
bool CCours::FixerValeur2(int32_t valeur) { m_valeur2 = valeur; return true; }
bool CCours::FixerOption1(uint8_t valeur) { m_option1 = valeur; return true; }
bool CCours::FixerOption2(uint8_t valeur) { m_option2 = valeur; return true; }
bool CCours::FixerOption3(uint8_t valeur) { m_option3 = valeur; return true; }
bool CCours::FixerOption4(uint8_t valeur) { m_option4 = valeur; return true; }

bool CCours::ContientEntier(int32_t valeur) const
{
    return m_pEntiers->Contient(valeur);
}

bool CCours::AjouterEntier(int32_t valeur)
{
    // Uniqueness is kept here, not by the list: code that pushes into m_items through
    // RetourneListeEntiers bypasses this test.
    if (!ContientEntier(valeur))
        m_pEntiers->m_items.push_back(valeur);
    return true;
}

bool CCours::RetirerEntier(int32_t valeur)
{
    std::vector<int32_t>& v = m_pEntiers->m_items;
    const auto it = std::find(v.begin(), v.end(), valeur);
    if (it == v.end())
        return false;
    v.erase(it);
    return true;
}

int32_t CCours::PremierElementNonCoche() const
{
    // The index counts from 0 and the result from 1: with elements 0 and 1 flagged and 2 not, i
    // stops at 2 and 3 is returned, which leaves 0 free to mean none.
    for (int32_t i = 0; i < Nombre(); ++i)
        if (!m_pListe->m_items[static_cast<size_t>(i)].RetourneDrapeau1())
            return i + 1;
    return 0;
}

int32_t CCours::NombreElementsAtteints(CEvaluateur& evaluateur) const
{
    int32_t n = 0;
    for (const CElementCours& e : m_pListe->m_items)
        if (evaluateur.ElementAtteint(e))
            ++n;
    return n;
}

int32_t CCours::PremierElementNonAtteint(CEvaluateur& evaluateur) const
{
    // An empty course also stops here, since 0 equals 0.
    if (NombreElementsAtteints(evaluateur) == Nombre())
        return 0;
    for (int32_t i = 0; i < Nombre(); ++i)
        if (!evaluateur.ElementAtteint(m_pListe->m_items[static_cast<size_t>(i)]))
            return i + 1;
    // The evaluator changed its mind between the two passes.
    return 0;
}

int32_t CCours::PourcentageAtteint(CEvaluateur& evaluateur) const
{
    if (Nombre() < 1)
        return 0;
    // Multiplying first keeps the fraction from being lost: 2 of 3 gives 200 / 3 = 66, while 2 / 3
    // * 100 would give 0. The result is rounded down.
    return NombreElementsAtteints(evaluateur) * 100 / Nombre();
}

bool CCours::Ecrire(std::ostream& flux)
{
    CSequenceElements::Ecrire(flux);
    flux.put(static_cast<char>(m_option1));
    // Option 3 goes before option 2 in the file. Lire uses the same order; changing one side alone
    // would swap the two options of saved courses.
    flux.put(static_cast<char>(m_option3));
    flux.put(static_cast<char>(m_option2));
    flux.put(static_cast<char>(m_option4));
    EcrireEntier32(flux, m_valeur1);
    EcrireEntier32(flux, m_valeur2);
    EcrireChaineBinaire(flux, m_nom);
    m_pEntiers->Ecrire(flux);
    return FluxSansErreur(flux);
}

bool CCours::Lire(std::istream& flux)
{
    CSequenceElements::Lire(flux);
    LireChampOctet(flux, m_option1);
    LireChampOctet(flux, m_option3);
    LireChampOctet(flux, m_option2);
    LireChampOctet(flux, m_option4);
    LireChampEntier32(flux, m_valeur1);
    LireChampEntier32(flux, m_valeur2);
    m_nom = LireChaineBinaire(flux);
    m_pEntiers->Lire(flux);
    return FluxSansErreur(flux);
}

bool CCours::EcrireSuite(std::ostream& flux)
{
    flux.put(static_cast<char>(VersionSuite));
    EcrireChaineBinaire(flux, m_nomBanqueMots);
    return FluxSansErreur(flux);
}

bool CCours::LireSuite(std::istream& flux)
{
    char version;
    // get is tested first, so version is compared only once a byte has been read. Another value
    // leaves the bank name as it was.
    if (flux.get(version) && version == VersionSuite)
        m_nomBanqueMots = LireChaineBinaire(flux);
    return FluxSansErreur(flux);
}

bool CCours::Sauvegarder(std::string chemin)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    bool ok = Ecrire(fichier);
    if (ok)
        ok = EcrireSuite(fichier);
    return ok;
}

bool CCours::Charger(std::string chemin)
{
    // Lire assigns straight into the members, so after a false result the course may hold a mix of
    // old and new fields and is best discarded.
    try {
        std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
        bool ok = fichier.is_open() ? Lire(fichier) : false;
        if (!fichier.eof())
            ok = LireSuite(fichier);
        return ok;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
