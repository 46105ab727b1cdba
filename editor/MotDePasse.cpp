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
        const std::string brouille = LireChaineBinaire(fichier);
        fichier.close();
        FixerMotDePasse(DebrouillerChaine(brouille, m_cle));
    } else {
        FixerMotDePasse("");
        Sauvegarder();
    }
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
