#include "settings/CleRegistre.h"

#include <algorithm>
#include <cstring>

namespace {

// Texts and existence tests go through a buffer of this size.
constexpr DWORD TailleTampon = 1024;

// KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS: the machine side of a per-user key.
constexpr REGSAM AccesLecture = 0x0009;
// STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY
// | KEY_ENUMERATE_SUB_KEYS: the user side, and the machine side of a machine-wide key.
constexpr REGSAM AccesEcriture = 0x2000F;

bool Ouvrir(HKEY racine, const std::string& chemin, REGSAM acces, HKEY& cle)
{
    return RegCreateKeyExA(racine, chemin.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, acces,
                           nullptr, &cle, nullptr) == ERROR_SUCCESS;
}

// A REG_SZ that fits the buffer, up to its first NUL, into texte ("" for any other type).
// Answers the query's status.
LONG LireTexte(HKEY cle, const std::string& nom, std::string& texte)
{
    char tampon[TailleTampon];
    std::memset(tampon, 0, sizeof tampon);
    DWORD type = 0;
    DWORD taille = TailleTampon;
    const LONG r = RegQueryValueExA(cle, nom.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(tampon), &taille);
    texte.clear();
    if (r == ERROR_SUCCESS && type == REG_SZ) {
        const char* debut = tampon;
        texte.assign(debut, std::find(debut, debut + TailleTampon, '\0'));
    }
    return r;
}

// A REG_DWORD into *valeur, which *trouve tells; any other type is not found. Answers the
// query's status.
LONG LireNombre(HKEY cle, const std::string& nom, int32_t* valeur, bool* trouve)
{
    DWORD nombre = 0;
    DWORD type = 0;
    DWORD taille = sizeof nombre;
    const LONG r = RegQueryValueExA(cle, nom.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&nombre), &taille);
    *trouve = r == ERROR_SUCCESS && type == REG_DWORD;
    if (*trouve)
        *valeur = static_cast<int32_t>(nombre);
    return r;
}

LONG Existe(HKEY cle, const std::string& nom)
{
    char tampon[TailleTampon];
    std::memset(tampon, 0, sizeof tampon);
    DWORD taille = TailleTampon;
    return RegQueryValueExA(cle, nom.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(tampon), &taille);
}

} // namespace

CCleRegistre::CCleRegistre(std::string chemin, bool parUtilisateur)
    : m_chemin(std::move(chemin)), m_parUtilisateur(parUtilisateur)
{
    std::replace(m_chemin.begin(), m_chemin.end(), '/', '\\');
}

CCleRegistre::~CCleRegistre() = default;

bool CCleRegistre::EstParUtilisateur() const { return m_parUtilisateur; }

CCleRegistreWin32::CCleRegistreWin32(std::string chemin, bool parUtilisateur)
    : CCleRegistre(std::move(chemin), parUtilisateur),
      m_hCleMachine(nullptr),
      m_cleMachineOuverte(false),
      m_hCleUtilisateur(nullptr),
      m_cleUtilisateurOuverte(false),
      m_ecritureParUtilisateur(parUtilisateur)
{
    m_chemin = "SOFTWARE\\" + m_chemin;
    OuvrirCote(true);
    OuvrirCote(false);
}

CCleRegistreWin32::~CCleRegistreWin32()
{
    FermerCote(true);
    FermerCote(false);
}

void CCleRegistreWin32::OuvrirCote(bool machine) const
{
    const REGSAM accesMachine = m_parUtilisateur ? AccesLecture : AccesEcriture;
    if (machine) {
        m_cleMachineOuverte = Ouvrir(HKEY_LOCAL_MACHINE, m_chemin, accesMachine, m_hCleMachine);
        if (!m_cleMachineOuverte)
            m_hCleMachine = nullptr;
    } else {
        m_cleUtilisateurOuverte = Ouvrir(HKEY_CURRENT_USER, m_chemin, accesMachine | KEY_WRITE, m_hCleUtilisateur);
        if (!m_cleUtilisateurOuverte)
            m_hCleUtilisateur = nullptr;
    }
}

void CCleRegistreWin32::FermerCote(bool machine) const
{
    HKEY& cle = machine ? m_hCleMachine : m_hCleUtilisateur;
    bool& ouverte = machine ? m_cleMachineOuverte : m_cleUtilisateurOuverte;
    if (ouverte)
        RegCloseKey(cle);
    cle = nullptr;
    ouverte = false;
}

template <class Operation>
LONG CCleRegistreWin32::SurCote(bool machine, Operation operation) const
{
    const bool& ouverte = machine ? m_cleMachineOuverte : m_cleUtilisateurOuverte;
    const HKEY& cle = machine ? m_hCleMachine : m_hCleUtilisateur;
    if (!ouverte)
        return ERROR_INVALID_HANDLE;
    const LONG r = operation(cle);
    if (r != ERROR_KEY_DELETED)
        return r;
    // The key was deleted since it was opened (a registry file may delete it and make it
    // again): the path is opened afresh, as at construction.
    FermerCote(machine);
    OuvrirCote(machine);
    if (!ouverte)
        return ERROR_INVALID_HANDLE;
    return operation(cle);
}

void CCleRegistreWin32::EcrireChaine(std::string nom, std::string texte)
{
    const BYTE* donnees = reinterpret_cast<const BYTE*>(texte.c_str());
    const DWORD taille = static_cast<DWORD>(texte.size() + 1);
    auto ecrire = [&](HKEY cle) { return RegSetValueExA(cle, nom.c_str(), 0, REG_SZ, donnees, taille); };
    if (m_ecritureParUtilisateur && SurCote(false, ecrire) == ERROR_SUCCESS)
        return;
    SurCote(true, ecrire);
}

void CCleRegistreWin32::EcrireEntier(std::string nom, int32_t valeur)
{
    const DWORD nombre = static_cast<DWORD>(valeur);
    const BYTE* donnees = reinterpret_cast<const BYTE*>(&nombre);
    auto ecrire = [&](HKEY cle) { return RegSetValueExA(cle, nom.c_str(), 0, REG_DWORD, donnees, sizeof nombre); };
    if (m_ecritureParUtilisateur && SurCote(false, ecrire) == ERROR_SUCCESS)
        return;
    SurCote(true, ecrire);
}

void CCleRegistreWin32::EcrireBooleen(std::string nom, bool valeur)
{
    EcrireEntier(std::move(nom), valeur ? 1 : 0);
}

std::string CCleRegistreWin32::LireChaine(std::string nom) const
{
    std::string resultat;
    auto lire = [&](HKEY cle) { return LireTexte(cle, nom, resultat); };
    SurCote(false, lire);
    if (resultat.empty())
        SurCote(true, lire);
    return resultat;
}

int32_t CCleRegistreWin32::LireEntier(std::string nom) const
{
    int32_t valeur = -1;
    bool trouve = false;
    auto lire = [&](HKEY cle) { return LireNombre(cle, nom, &valeur, &trouve); };
    SurCote(false, lire);
    if (trouve && valeur != -1)
        return valeur;
    trouve = false;
    SurCote(true, lire);
    return trouve ? valeur : -1;
}

bool CCleRegistreWin32::LireBooleen(std::string nom) const
{
    return LireEntier(std::move(nom)) != 0;
}

bool CCleRegistreWin32::CleMachineOuverte() const { return m_cleMachineOuverte; }

bool CCleRegistreWin32::CleUtilisateurOuverte() const { return m_cleUtilisateurOuverte; }

bool CCleRegistreWin32::ValeurExiste(std::string nom) const
{
    auto existe = [&](HKEY cle) { return Existe(cle, nom); };
    return SurCote(false, existe) == ERROR_SUCCESS || SurCote(true, existe) == ERROR_SUCCESS;
}

bool CCleRegistreWin32::ValeurExistePourUtilisateur(std::string nom) const
{
    return SurCote(false, [&](HKEY cle) { return Existe(cle, nom); }) == ERROR_SUCCESS;
}

bool CCleRegistreWin32::SupprimerSousCle(std::string sousCle)
{
    auto supprimer = [&](HKEY cle) { return RegDeleteKeyA(cle, sousCle.c_str()); };
    if (m_ecritureParUtilisateur && SurCote(false, supprimer) == ERROR_SUCCESS)
        return true;
    return SurCote(true, supprimer) == ERROR_SUCCESS;
}

bool CCleRegistreWin32::EcritureParUtilisateur() const { return m_ecritureParUtilisateur; }
