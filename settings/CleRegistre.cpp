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

// A REG_SZ that fits the buffer, up to its first NUL; "" otherwise.
std::string LireTexte(HKEY cle, const std::string& nom)
{
    char tampon[TailleTampon];
    std::memset(tampon, 0, sizeof tampon);
    DWORD type = 0;
    DWORD taille = TailleTampon;
    if (RegQueryValueExA(cle, nom.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(tampon),
                         &taille) != ERROR_SUCCESS ||
        type != REG_SZ)
        return "";
    const char* debut = tampon;
    const char* fin = std::find(debut, debut + TailleTampon, '\0');
    return std::string(debut, fin);
}

// A REG_DWORD into *valeur; false for any other type or a failed query.
bool LireNombre(HKEY cle, const std::string& nom, int32_t* valeur)
{
    DWORD nombre = 0;
    DWORD type = 0;
    DWORD taille = sizeof nombre;
    if (RegQueryValueExA(cle, nom.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&nombre),
                         &taille) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return false;
    *valeur = static_cast<int32_t>(nombre);
    return true;
}

bool Existe(HKEY cle, const std::string& nom)
{
    char tampon[TailleTampon];
    std::memset(tampon, 0, sizeof tampon);
    DWORD taille = TailleTampon;
    return RegQueryValueExA(cle, nom.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(tampon),
                            &taille) == ERROR_SUCCESS;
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
    const REGSAM accesMachine = parUtilisateur ? AccesLecture : AccesEcriture;
    m_cleMachineOuverte = Ouvrir(HKEY_LOCAL_MACHINE, m_chemin, accesMachine, m_hCleMachine);
    if (!m_cleMachineOuverte)
        m_hCleMachine = nullptr;
    m_cleUtilisateurOuverte =
        Ouvrir(HKEY_CURRENT_USER, m_chemin, accesMachine | KEY_WRITE, m_hCleUtilisateur);
    if (!m_cleUtilisateurOuverte)
        m_hCleUtilisateur = nullptr;
}

CCleRegistreWin32::~CCleRegistreWin32()
{
    if (m_cleMachineOuverte) {
        RegCloseKey(m_hCleMachine);
        m_hCleMachine = nullptr;
        m_cleMachineOuverte = false;
    }
    if (m_cleUtilisateurOuverte) {
        RegCloseKey(m_hCleUtilisateur);
        m_hCleUtilisateur = nullptr;
        m_cleUtilisateurOuverte = false;
    }
}

void CCleRegistreWin32::EcrireChaine(std::string nom, std::string texte)
{
    const BYTE* donnees = reinterpret_cast<const BYTE*>(texte.c_str());
    const DWORD taille = static_cast<DWORD>(texte.size() + 1);
    if (m_ecritureParUtilisateur && m_cleUtilisateurOuverte &&
        RegSetValueExA(m_hCleUtilisateur, nom.c_str(), 0, REG_SZ, donnees, taille) == ERROR_SUCCESS)
        return;
    if (m_cleMachineOuverte)
        RegSetValueExA(m_hCleMachine, nom.c_str(), 0, REG_SZ, donnees, taille);
}

void CCleRegistreWin32::EcrireEntier(std::string nom, int32_t valeur)
{
    const DWORD nombre = static_cast<DWORD>(valeur);
    const BYTE* donnees = reinterpret_cast<const BYTE*>(&nombre);
    if (m_ecritureParUtilisateur && m_cleUtilisateurOuverte &&
        RegSetValueExA(m_hCleUtilisateur, nom.c_str(), 0, REG_DWORD, donnees, sizeof nombre) ==
            ERROR_SUCCESS)
        return;
    if (m_cleMachineOuverte)
        RegSetValueExA(m_hCleMachine, nom.c_str(), 0, REG_DWORD, donnees, sizeof nombre);
}

void CCleRegistreWin32::EcrireBooleen(std::string nom, bool valeur)
{
    EcrireEntier(std::move(nom), valeur ? 1 : 0);
}

std::string CCleRegistreWin32::LireChaine(std::string nom) const
{
    std::string resultat;
    if (m_cleUtilisateurOuverte)
        resultat = LireTexte(m_hCleUtilisateur, nom);
    if (resultat.empty() && m_cleMachineOuverte)
        resultat = LireTexte(m_hCleMachine, nom);
    return resultat;
}

int32_t CCleRegistreWin32::LireEntier(std::string nom) const
{
    int32_t valeur = -1;
    if (m_cleUtilisateurOuverte && LireNombre(m_hCleUtilisateur, nom, &valeur) && valeur != -1)
        return valeur;
    valeur = -1;
    if (m_cleMachineOuverte && LireNombre(m_hCleMachine, nom, &valeur))
        return valeur;
    return -1;
}

bool CCleRegistreWin32::LireBooleen(std::string nom) const
{
    return LireEntier(std::move(nom)) != 0;
}

bool CCleRegistreWin32::CleMachineOuverte() const { return m_cleMachineOuverte; }

bool CCleRegistreWin32::CleUtilisateurOuverte() const { return m_cleUtilisateurOuverte; }

bool CCleRegistreWin32::ValeurExiste(std::string nom) const
{
    if (m_cleUtilisateurOuverte && Existe(m_hCleUtilisateur, nom))
        return true;
    if (m_cleMachineOuverte)
        return Existe(m_hCleMachine, nom);
    return false;
}

bool CCleRegistreWin32::ValeurExistePourUtilisateur(std::string nom) const
{
    return m_cleUtilisateurOuverte && Existe(m_hCleUtilisateur, nom);
}

bool CCleRegistreWin32::SupprimerSousCle(std::string sousCle)
{
    if (m_ecritureParUtilisateur && m_cleUtilisateurOuverte &&
        RegDeleteKeyA(m_hCleUtilisateur, sousCle.c_str()) == ERROR_SUCCESS)
        return true;
    if (m_cleMachineOuverte && RegDeleteKeyA(m_hCleMachine, sousCle.c_str()) == ERROR_SUCCESS)
        return true;
    return false;
}

bool CCleRegistreWin32::EcritureParUtilisateur() const { return m_ecritureParUtilisateur; }
