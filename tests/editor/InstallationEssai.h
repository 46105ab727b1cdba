// A tutor set-up for the editor's tests: a temporary folder with the users, models and banks
// directories and a standard bank, named by the product's registry values of the current user.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ModeleCours.h"
#include "tests/common/Registre.h"
#include "tests/common/RepertoireTemporaire.h"

namespace essai_editeur {

using registre_essai::CheminProduit;

using registre_essai::SupprimerArbre;

inline void EcrireTexte(const std::string& nom, const std::string& texte)
{
    HKEY cle;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, CheminProduit, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(cle, nom.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.c_str()),
                   static_cast<DWORD>(texte.size() + 1));
    RegCloseKey(cle);
}

// The word-bank dialog's question on closing after a change (string 131).
const char Question131[] = "D\xE9sirez-vous enregistrer vos modifications ?";

// The word-bank dialog's message for a file that cannot be saved (string 132 naming the file).
inline std::string Message132(const std::string& chemin)
{
    return "L'application ne peut cr\xE9" "er le fichier " + chemin + ". Les modifications ne seront pas enregistr\xE9" "es.";
}

// Word list bytes as the editor writes them: CR LF after every word.
inline std::string ListeDlm(const std::vector<std::string>& mots)
{
    std::string s;
    for (const std::string& m : mots)
        s += m + "\r\n";
    return s;
}

// Another program's hold on a file: open for reading with the given sharing until the hold
// ends, or until a thread of its own closes it after a delay.
class TenueFichier {
public:
    TenueFichier(const std::string& chemin, DWORD partage)
        : m_fichier(CreateFileA(chemin.c_str(), GENERIC_READ, partage, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr))
    {
        EXPECT_NE(m_fichier, INVALID_HANDLE_VALUE) << chemin << ": error " << GetLastError();
    }
    ~TenueFichier()
    {
        if (m_fil) {
            WaitForSingleObject(m_fil, INFINITE);
            CloseHandle(m_fil);
        }
        Liberer();
    }
    TenueFichier(const TenueFichier&) = delete;
    TenueFichier& operator=(const TenueFichier&) = delete;

    void LibererApres(DWORD millisecondes)
    {
        m_delai = millisecondes;
        m_fil = CreateThread(nullptr, 0, &LibererPlusTard, this, 0, nullptr);
        ASSERT_NE(m_fil, nullptr);
    }

private:
    void Liberer()
    {
        if (m_fichier != INVALID_HANDLE_VALUE)
            CloseHandle(m_fichier);
        m_fichier = INVALID_HANDLE_VALUE;
    }
    static DWORD WINAPI LibererPlusTard(LPVOID tenue)
    {
        auto* t = static_cast<TenueFichier*>(tenue);
        Sleep(t->m_delai);
        t->Liberer();
        return 0;
    }

    HANDLE m_fichier;
    HANDLE m_fil = nullptr;
    DWORD m_delai = 0;
};

class InstallationEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        SupprimerArbre(HKEY_CURRENT_USER, "SOFTWARE\\ABV");
        SupprimerArbre(HKEY_LOCAL_MACHINE, "SOFTWARE\\ABV");
        for (const char* d : {"Usagers", "Modeles", "Banques", "Standard"})
            CreateDirectoryA(m_dossier.Fichier(d).c_str(), nullptr);
        EcrireTexte("RepUsagers", Usagers());
        EcrireTexte("RepModeles", Modeles());
        EcrireTexte("RepBanqueMots", Banques());
        EcrireTexte("BanqueMots", Standard());
        EcrireTexte("RepBase", m_dossier.Chemin());
        EcrireTexte("NomFichierDL", "Dlune.exe");
    }
    void TearDown() override
    {
        SupprimerArbre(HKEY_CURRENT_USER, "SOFTWARE\\ABV");
        SupprimerArbre(HKEY_LOCAL_MACHINE, "SOFTWARE\\ABV");
    }

    std::string Usagers() const { return m_dossier.Fichier("Usagers"); }
    std::string Modeles() const { return m_dossier.Fichier("Modeles"); }
    std::string Banques() const { return m_dossier.Fichier("Banques"); }
    // Base path of the standard bank (the setting BanqueMots).
    std::string Standard() const { return m_dossier.Fichier("Standard") + "\\std"; }
    std::string Banque(const std::string& nom) const { return Banques() + "\\" + nom; }

    // A course model file in the models directory, with its title and the name of its bank.
    void Modele(const std::string& fichier, const std::string& titre, const std::string& banque)
    {
        CModeleCours m;
        m.FixerTitre(titre);
        m.FixerNomBanqueMots(banque);
        ASSERT_TRUE(m.Sauvegarder(Modeles() + "\\" + fichier));
    }

    RepertoireTemporaire m_dossier;
};

}  // namespace essai_editeur
