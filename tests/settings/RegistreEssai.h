// Registry fixtures: raw reads and writes below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE,
// and a test base that clears the product's keys in both hives before and after each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/Registre.h"
#include "tests/common/RepertoireTemporaire.h"

namespace essai {

// Every key that the tests write lies below this one.
const char* const RacineProduit = "SOFTWARE\\ABV";
using registre_essai::CheminProduit;

using registre_essai::SupprimerArbre;

inline bool CleExiste(HKEY racine, const std::string& chemin)
{
    HKEY cle;
    if (RegOpenKeyExA(racine, chemin.c_str(), 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(cle);
    return true;
}

inline void EcrireBrut(HKEY racine, const std::string& chemin, const std::string& nom, DWORD type,
                       const std::string& donnees, DWORD options = REG_OPTION_NON_VOLATILE)
{
    HKEY cle;
    ASSERT_EQ(RegCreateKeyExA(racine, chemin.c_str(), 0, nullptr, options, KEY_ALL_ACCESS, nullptr,
                              &cle, nullptr),
              ERROR_SUCCESS)
        << chemin;
    EXPECT_EQ(RegSetValueExA(cle, nom.c_str(), 0, type,
                             reinterpret_cast<const BYTE*>(donnees.data()),
                             static_cast<DWORD>(donnees.size())),
              ERROR_SUCCESS)
        << nom;
    RegCloseKey(cle);
}

// A REG_SZ with its terminating NUL.
inline void EcrireTexte(HKEY racine, const std::string& chemin, const std::string& nom,
                        const std::string& texte)
{
    EcrireBrut(racine, chemin, nom, REG_SZ, std::string(texte.c_str(), texte.size() + 1));
}

inline void EcrireNombre(HKEY racine, const std::string& chemin, const std::string& nom, int32_t n)
{
    EcrireBrut(racine, chemin, nom, REG_DWORD, std::string(reinterpret_cast<const char*>(&n), 4));
}

// A key created volatile below ordinary parents: no ordinary key can be created below it.
inline void CreerCleVolatile(HKEY racine, const std::string& chemin)
{
    const std::string parent = chemin.substr(0, chemin.rfind('\\'));
    HKEY cle;
    ASSERT_EQ(RegCreateKeyExA(racine, parent.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &cle, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(cle);
    ASSERT_EQ(RegCreateKeyExA(racine, chemin.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &cle, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(cle);
}

struct ValeurBrute {
    bool existe = false;
    DWORD type = REG_NONE;
    std::string donnees;
};

inline ValeurBrute LireBrut(HKEY racine, const std::string& chemin, const std::string& nom)
{
    ValeurBrute v;
    HKEY cle;
    if (RegOpenKeyExA(racine, chemin.c_str(), 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return v;
    DWORD taille = 0;
    if (RegQueryValueExA(cle, nom.c_str(), nullptr, &v.type, nullptr, &taille) == ERROR_SUCCESS) {
        std::vector<char> tampon(taille + 1);
        if (RegQueryValueExA(cle, nom.c_str(), nullptr, &v.type,
                             reinterpret_cast<BYTE*>(tampon.data()), &taille) == ERROR_SUCCESS) {
            v.existe = true;
            v.donnees.assign(tampon.data(), taille);
        }
    }
    RegCloseKey(cle);
    return v;
}

inline ValeurBrute Texte(const std::string& texte)
{
    return ValeurBrute{true, REG_SZ, std::string(texte.c_str(), texte.size() + 1)};
}

inline ValeurBrute Nombre(int32_t n)
{
    return ValeurBrute{true, REG_DWORD, std::string(reinterpret_cast<const char*>(&n), 4)};
}

inline bool operator==(const ValeurBrute& a, const ValeurBrute& b)
{
    return a.existe == b.existe && (!a.existe || (a.type == b.type && a.donnees == b.donnees));
}

inline std::ostream& operator<<(std::ostream& o, const ValeurBrute& v)
{
    if (!v.existe)
        return o << "(absent)";
    o << "type " << v.type << ", " << v.donnees.size() << " bytes:";
    for (unsigned char c : v.donnees)
        o << ' ' << std::hex << static_cast<int>(c) << std::dec;
    return o;
}

} // namespace essai

// Starts and ends with no key of the product in either hive.
class RegistreTest : public ::testing::Test {
protected:
    void SetUp() override { Nettoyer(); }
    void TearDown() override { Nettoyer(); }
    static void Nettoyer()
    {
        essai::SupprimerArbre(HKEY_CURRENT_USER, essai::RacineProduit);
        essai::SupprimerArbre(HKEY_LOCAL_MACHINE, essai::RacineProduit);
    }
};
