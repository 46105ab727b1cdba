// The model repository on the file system: one "dms" file per model in the
// models directory, enumerated in the order the platform delivers them.
#pragma once

#include <string>
#include <vector>

#include "editor/DepotModeles.h"

// Extension of the model files, without the dot.
extern const char ExtensionModeles[];

class CDepotModelesFichiers : public CDepotModeles {
public:
    ~CDepotModelesFichiers() override = default;

    // Every entry that matches "*.dms", directories included.
    int32_t Nombre() override;
    bool RepertoireExiste() override;
    bool Existe(CModeleCours& modele) override;
    // Directory, "\", the model's file name, "." and the extension.
    std::string CheminDe(CModeleCours& modele) override;
    bool SupprimerFichier(const std::string& chemin) override;
    // Makes the last level of the directory only.
    bool CreerRepertoire() override;
    // The index-th match, 1 to Nombre(); "" for any other index.
    std::string CheminA(int32_t index) override;
    std::string Extension() override;

    // The paths CheminA(1) to CheminA(Nombre()) give, in that order, from one pass over
    // the directory.
    std::vector<std::string> Chemins();

private:
    std::string Repertoire() const;
    std::string Motif();
};
