#include "editor/MotDePasse.h"

#include <windows.h>

#include <fstream>

#include "settings/ParametresRegistre.h"
#include "settings/Utilitaires.h"

bool CMotDePasse::Verifier(const std::string& saisie) const
{
    return EnMajuscules(m_motDePasse) == EnMajuscules(saisie);
}

bool CMotDePasse::FixerMotDePasse(const std::string& motDePasse)
{
    m_motDePasse = motDePasse;
    return true;
}

CMotDePasseFichier::CMotDePasseFichier(const std::string& nomFichier, int32_t cle)
    : m_nomFichier(nomFichier), m_cle(cle)
{
    std::ifstream fichier(RetourneChemin(), std::ios::in | std::ios::binary);
    if (fichier.is_open()) {
        // A file without a byte holds no count at all: no password, as the empty file.
        const bool vide = fichier.peek() == std::ifstream::traits_type::eof() && !fichier.bad();
        fichier.clear();
        const std::string brouille = vide ? std::string() : LireChaineBinaire(fichier);
        // The count and every byte it names, or the file is damaged.
        m_fichierAbime = !vide && fichier.fail();
        fichier.close();
        FixerMotDePasse(m_fichierAbime ? std::string() : DebrouillerChaine(brouille, m_cle));
    } else {
        FixerMotDePasse("");
        Sauvegarder();
    }
}

bool CMotDePasseFichier::Verifier(const std::string& saisie) const
{
    return !m_fichierAbime && CMotDePasse::Verifier(saisie);
}

bool CMotDePasseFichier::Exige() const
{
    return m_fichierAbime || CMotDePasse::Exige();
}

void CMotDePasseFichier::Sauvegarder()
{
    const std::string chemin = RetourneChemin();
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
    {
        std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
        EcrireChaineBinaire(fichier, BrouillerChaine(m_motDePasse, m_cle));
    }
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
}

std::string CMotDePasseFichier::RetourneChemin() const
{
    CParametresRegistre parametres("");
    return parametres.RetourneRepUsagers() + "\\" + m_nomFichier + ".DRS";
}
