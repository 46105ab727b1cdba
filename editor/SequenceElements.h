// The ordered course elements, positions 1 to Nombre().
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "editor/ElementCours.h"
#include "editor/ListeElements.h"

class CSequenceElements {
public:
    CSequenceElements();
    virtual ~CSequenceElements();
    CSequenceElements(const CSequenceElements&) = delete;
    CSequenceElements& operator=(const CSequenceElements&) = delete;

    virtual void Ajouter(const CElementCours& element);
    // Index 1 to Nombre() + 1; the element then stands at that index.
    virtual bool InsererA(const CElementCours& element, int32_t index);
    virtual bool SupprimerA(int32_t index);
    virtual int32_t Nombre() const;
    // A new copy that the caller deletes; null outside 1 ... Nombre().
    virtual CElementCours* CopieA(int32_t index) const;
    // The element inside the sequence, valid until the sequence next changes; null outside 1 ... Nombre().
    virtual CElementCours* ElementA(int32_t index);
    // An element equal to the argument whose first flag is set.
    virtual bool ContientEgalCoche(const CElementCours& element) const;
    virtual bool Ecrire(std::ostream& flux);
    virtual bool Lire(std::istream& flux);
    virtual bool Sauvegarder(std::string chemin);
    virtual bool Charger(std::string chemin);

protected:
    CListeElements* m_pListe;
};
