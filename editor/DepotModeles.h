// The course models kept in the models directory of the tutor settings.
#pragma once

#include <cstdint>
#include <string>

#include "editor/ModeleCours.h"

class CParametresRegistre;

class CDepotModeles {
public:
    CDepotModeles();
    virtual ~CDepotModeles();
    CDepotModeles(const CDepotModeles&) = delete;
    CDepotModeles& operator=(const CDepotModeles&) = delete;

    // A model that has no file yet; false when its file is already there.
    virtual bool Ajouter(CModeleCours& modele);
    // Writes the model to its file, replacing it.
    virtual bool Sauvegarder(CModeleCours& modele);
    virtual bool SupprimerA(int32_t index);
    virtual bool Supprimer(CModeleCours& modele);
    virtual int32_t Nombre() = 0;
    // A new model that the caller deletes; null when the index or the file is bad.
    virtual CModeleCours* ChargerA(int32_t index);
    // The model of one file, as ChargerA loads it: a new model that the caller deletes, or
    // null when the file cannot be loaded.
    CModeleCours* ChargerDe(const std::string& chemin);
    virtual bool RepertoireExiste() = 0;
    virtual bool Existe(CModeleCours& modele) = 0;
    virtual std::string CheminDe(CModeleCours& modele) = 0;
    virtual bool SupprimerFichier(const std::string& chemin) = 0;
    virtual bool CreerRepertoire() = 0;
    // The directory exists or could be made.
    virtual bool AssurerRepertoire();
    virtual std::string CheminA(int32_t index) = 0;
    virtual std::string Extension() = 0;

protected:
    // Source of the models directory, read again at every use.
    CParametresRegistre* m_pParametres;
};
