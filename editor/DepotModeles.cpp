#include "editor/DepotModeles.h"

#include "settings/ParametresRegistre.h"

CDepotModeles::CDepotModeles() : m_pParametres(new CParametresRegistre(""))
{
}

CDepotModeles::~CDepotModeles()
{
    delete m_pParametres;
}

bool CDepotModeles::Ajouter(CModeleCours& modele)
{
    if (!AssurerRepertoire())
        return false;
    if (Existe(modele))
        return false;
    return Sauvegarder(modele);
}

bool CDepotModeles::Sauvegarder(CModeleCours& modele)
{
    if (!AssurerRepertoire())
        return false;
    const std::string chemin = CheminDe(modele);
    if (chemin.empty())
        return false;
    return modele.Sauvegarder(chemin);
}

bool CDepotModeles::SupprimerA(int32_t index)
{
    return SupprimerFichier(CheminA(index));
}

bool CDepotModeles::Supprimer(CModeleCours& modele)
{
    return SupprimerFichier(CheminDe(modele));
}

CModeleCours* CDepotModeles::ChargerA(int32_t index)
{
    const std::string chemin = CheminA(index);
    if (chemin.empty())
        return nullptr;
    CModeleCours* modele = new CModeleCours;
    if (!modele->Charger(chemin)) {
        delete modele;
        return nullptr;
    }
    return modele;
}

bool CDepotModeles::AssurerRepertoire()
{
    return RepertoireExiste() || CreerRepertoire();
}
