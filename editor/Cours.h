// A course: its elements, a name, the name of its word bank, a list of integers,
// two values and four options; stored as a body and a version-2 trailer.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "editor/Evaluateur.h"
#include "editor/ListeEntiers.h"
#include "editor/SequenceElements.h"

class CCours : public CSequenceElements {
public:
    CCours();
    ~CCours() override;

    // Body: elements, options 1, 3, 2, 4, the two values, the name, the integers.
    bool Ecrire(std::ostream& flux) override;
    bool Lire(std::istream& flux) override;
    // Body then trailer; the load fails when the trailer is missing.
    bool Sauvegarder(std::string chemin) override;
    bool Charger(std::string chemin) override;

    virtual std::string RetourneNom() const;
    virtual std::string RetourneNomBanqueMots() const;
    virtual int32_t RetourneValeur1() const;
    virtual int32_t RetourneValeur2() const;
    virtual bool RetourneOption1() const;
    virtual bool RetourneOption2() const;
    virtual bool RetourneOption3() const;
    virtual bool RetourneOption4() const;
    virtual bool ContientEntier(int32_t valeur) const;
    // Still owned by the course.
    virtual CListeEntiers* RetourneListeEntiers();
    // The setters of a course never refuse; a model may.
    virtual bool FixerNom(const std::string& valeur);
    virtual bool FixerNomBanqueMots(const std::string& valeur);
    virtual bool FixerValeur1(int32_t valeur);
    virtual bool FixerValeur2(int32_t valeur);
    virtual bool FixerOption1(uint8_t valeur);
    virtual bool FixerOption2(uint8_t valeur);
    virtual bool FixerOption3(uint8_t valeur);
    virtual bool FixerOption4(uint8_t valeur);
    // Positions from 1; 0 when there is none.
    virtual int32_t PremierElementNonCoche() const;
    virtual int32_t PremierElementNonAtteint(CEvaluateur& evaluateur) const;
    virtual int32_t NombreElementsAtteints(CEvaluateur& evaluateur) const;
    // Reached elements x 100 / elements, 0 for an empty course.
    virtual int32_t PourcentageAtteint(CEvaluateur& evaluateur) const;
    // Adds a value once; true also when it was already there.
    virtual bool AjouterEntier(int32_t valeur);
    // Removes the first occurrence; false when absent.
    virtual bool RetirerEntier(int32_t valeur);
    // Trailer: the byte 2, then the word bank's name.
    virtual bool EcrireSuite(std::ostream& flux);
    // Reads the name only after a version byte of 2.
    virtual bool LireSuite(std::istream& flux);

    static const int VersionSuite = 2;

protected:
    std::string m_nom;
    std::string m_nomBanqueMots;
    CListeEntiers* m_pEntiers;
    int32_t m_valeur1;
    int32_t m_valeur2;
    uint8_t m_option1;
    uint8_t m_option2;
    uint8_t m_option3;
    uint8_t m_option4;
};
