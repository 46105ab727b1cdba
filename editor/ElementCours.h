// One entry of a course: a type, four int32 values, a text and two flags,
// stored as a record led by the version byte 1.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "editor/Evaluateur.h"

class CElementCours {
public:
    CElementCours();
    CElementCours(const CElementCours& autre) = default;
    CElementCours& operator=(const CElementCours& autre) = default;
    virtual ~CElementCours() = default;

    virtual int32_t RetourneType() const;
    virtual int32_t RetourneEntier1() const;
    virtual int32_t RetourneEntier2() const;
    virtual std::string RetourneTexte() const;
    virtual int32_t RetourneObjectif1() const;
    virtual int32_t RetourneObjectif2() const;
    // True at once when either goal is 0; else the first value against the first goal
    // and the second value against 60000 / (factor x second goal).
    virtual bool ObjectifAtteint(CEvaluateur& evaluateur) const;
    virtual bool RetourneDrapeau1() const;
    virtual bool RetourneDrapeau2() const;
    // Types 2 and 4: the text is two parts around its first "|".
    virtual std::string TexteApresBarreType2() const;
    virtual std::string TexteAvantBarreType2() const;
    virtual std::string TexteApresBarreType4() const;
    virtual std::string TexteAvantBarreType4() const;
    virtual std::string TexteType5() const;
    virtual void FixerType(int32_t valeur);
    virtual void FixerEntier1(int32_t valeur);
    virtual void FixerEntier2(int32_t valeur);
    virtual void FixerTexte(const std::string& valeur);
    virtual void FixerObjectif1(int32_t valeur);
    virtual void FixerObjectif2(int32_t valeur);
    virtual void FixerDrapeau1(uint8_t valeur);
    virtual void FixerDrapeau2(uint8_t valeur);
    virtual bool Ecrire(std::ostream& flux) const;
    // A version above 1 is read as version 1 and answers false; a version of 0 or
    // below reads nothing more.
    virtual bool Lire(std::istream& flux);
    // Types 0 to 3 compare one key; every other type is never equal.
    virtual bool EstEgal(const CElementCours& autre) const;
    virtual bool EstDifferent(const CElementCours& autre) const;
    virtual bool RetourneVrai(int32_t) const;
    virtual bool RetourneFaux(int32_t) const;

    // Version byte of the records this program writes.
    static const int VersionEnregistrement = 1;

private:
    std::string TexteAvantBarre(int32_t type) const;
    std::string TexteApresBarre(int32_t type) const;

    int32_t m_type;
    int32_t m_entier1;
    int32_t m_entier2;
    std::string m_texte;
    int32_t m_objectif1;
    int32_t m_objectif2;
    uint8_t m_drapeau1;
    uint8_t m_drapeau2;
};
