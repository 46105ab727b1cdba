// A course model: a course with a title, a second text, locks and permissions on
// some of the course's setters, and spare fields carried through its "dms" file.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "editor/Cours.h"

class CModeleCours : public CCours {
public:
    CModeleCours();
    ~CModeleCours() override = default;

    // Course body, then title, second text and the eight flag bytes.
    bool Ecrire(std::ostream& flux) override;
    bool Lire(std::istream& flux) override;
    // Both answer with the body alone; the trailers follow it in the file.
    bool Sauvegarder(std::string chemin) override;
    bool Charger(std::string chemin) override;

    // Refused (false, nothing changes) while the lock is set or the permission clear.
    bool FixerNom(const std::string& valeur) override;
    bool FixerValeur1(int32_t valeur) override;
    bool FixerValeur2(int32_t valeur) override;
    bool FixerOption1(uint8_t valeur) override;
    bool FixerOption2(uint8_t valeur) override;
    bool FixerOption3(uint8_t valeur) override;
    bool AjouterEntier(int32_t valeur) override;
    bool RetirerEntier(int32_t valeur) override;

    virtual std::string RetourneTitre() const;
    // The title with accents folded and every byte other than a letter, digit or space as "_".
    virtual std::string RetourneNomFichier() const;
    virtual std::string RetourneTexte2() const;
    virtual uint8_t RetourneOctetSup1() const;
    virtual bool RetourneVerrouNom() const;
    virtual bool RetournePermetOption1() const;
    virtual bool RetournePermetOption2() const;
    virtual bool RetourneVerrouValeur1() const;
    virtual bool RetourneVerrouValeur2() const;
    virtual bool RetournePermetRetrait() const;
    virtual bool RetournePermetAjout() const;
    virtual bool RetournePermetOption3() const;
    virtual void FixerTitre(const std::string& valeur);
    virtual void FixerTexte2(const std::string& valeur);
    virtual void FixerVerrouNom(uint8_t valeur);
    virtual void FixerPermetOption1(uint8_t valeur);
    virtual void FixerPermetOption2(uint8_t valeur);
    virtual void FixerVerrouValeur1(uint8_t valeur);
    virtual void FixerVerrouValeur2(uint8_t valeur);
    virtual void FixerPermetRetrait(uint8_t valeur);
    virtual void FixerPermetAjout(uint8_t valeur);
    virtual void FixerPermetOption3(uint8_t valeur);
    // The course's trailer, then the byte 3 and the spare fields.
    virtual bool EcrireSuites(std::ostream& flux);
    virtual bool LireSuites(std::istream& flux);

    static const int VersionSuites = 3;
    static const int NombreSup = 5;

protected:
    uint8_t m_verrouNom;
    uint8_t m_permetOption1;
    uint8_t m_permetOption2;
    uint8_t m_verrouValeur1;
    uint8_t m_verrouValeur2;
    uint8_t m_permetRetrait;
    uint8_t m_permetAjout;
    uint8_t m_permetOption3;
    std::string m_chainesSup[NombreSup];
    int32_t m_entiersSup[NombreSup];
    uint8_t m_octetsSup[NombreSup];
    std::string m_titre;
    std::string m_texte2;
};
