/*
 * Holds the steps of adding, saving, deleting and loading models that do not depend on how they
 * are stored, and leaves paths, existence tests and deletion to pure virtual methods. Ajouter and
 * Sauvegarder first make sure of the directory through AssurerRepertoire. ChargerA turns an index
 * into a path with CheminA, then hands over to ChargerDe.
 */
#include "editor/DepotModeles.h"

#include <memory>
#include <new>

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
    // Tested before saving because Sauvegarder replaces an existing file without asking.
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
    try {
        const std::string chemin = CheminA(index);
        if (chemin.empty())
            return nullptr;
        return ChargerDe(chemin);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CModeleCours* CDepotModeles::ChargerDe(const std::string& chemin)
{
    // Memory that cannot be had skips the model like a file that cannot be read.
    try {
        // Freed on a failed load or an exception; release passes ownership to the caller only
        // after success.
        std::unique_ptr<CModeleCours> modele(new CModeleCours);
        if (!modele->Charger(chemin))
            return nullptr;
        return modele.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool CDepotModeles::AssurerRepertoire()
{
    return RepertoireExiste() || CreerRepertoire();
}
