// The tutor's settings, one operation per setting; answered from the registry by
// CParametresRegistre.
#pragma once

#include <cstdint>
#include <string>

class CCleRegistre;

class CParametres {
public:
    explicit CParametres(std::string nomGroupe);
    virtual ~CParametres();

    virtual std::string RetourneRepBase() const = 0;
    virtual std::string RetourneRepDLSurCD() const = 0;
    virtual std::string RetourneCheminAccesFichierRegistres() const = 0;
    // Applies the registry file that the settings name; false when they name none.
    virtual bool ImporterFichierRegistres() = 0;
    virtual std::string RetourneCheminFichierDL() const = 0;
    virtual std::string RetourneCheminFichierEspion() const = 0;
    virtual std::string RetourneCheminFichierErgonomie() const = 0;
    virtual std::string RetourneNomGroupeStandard() const = 0;
    virtual std::string RetourneRepUsagers() const = 0;
    virtual std::string RetourneRepMethodes() const = 0;
    virtual std::string RetourneRepInternet() const = 0;
    virtual std::string RetourneRepModeles() const = 0;
    virtual std::string RetourneRepBanqueMots() const = 0;
    virtual std::string RetourneRepSaisies() const = 0;
    virtual std::string RetourneRepEspion() const = 0;
    virtual std::string RetourneRepJeux() const = 0;
    virtual std::string RetourneRepJeuxSurCD() const = 0;
    virtual std::string RetourneRepObjet() const = 0;
    virtual std::string RetourneRepObjetSurCD() const = 0;
    virtual std::string RetourneRepDictee() const = 0;
    virtual std::string RetourneRepDicteeSurCD() const = 0;
    virtual std::string RetourneRepAnimations() const = 0;
    virtual std::string RetourneRepModules() const = 0;
    virtual std::string RetourneRepConseillers() const = 0;
    virtual std::string RetourneRepErgonomieSurCD() const = 0;
    virtual std::string RetourneRepDocsErgonomieAjoutes() const = 0;
    virtual std::string RetourneRepSons() const = 0;
    virtual std::string RetourneRepSonsSurCD() const = 0;
    virtual std::string RetourneRepIntro() const = 0;
    virtual std::string RetourneRepIntroSurCD() const = 0;
    virtual std::string RetourneStats() const = 0;
    virtual std::string RetourneStatsEsp() const = 0;
    virtual bool RetourneOptSauteEtapes() const = 0;
    virtual bool RetourneOptSons() const = 0;
    virtual bool RetourneOptLeconSons() const = 0;
    virtual bool RetourneOptLeconAnimations() const = 0;
    virtual bool RetourneOptLeconBoutons() const = 0;
    virtual bool RetourneOptLeconStatBar() const = 0;
    virtual bool RetourneOptLeconMinuterie() const = 0;
    virtual bool RetourneOptLeconCadreCars() const = 0;
    virtual bool RetourneOptShiftGaucheDroite() const = 0;
    virtual bool RetourneOutilEnseignantDisponible() const = 0;
    virtual bool RetourneOptConseillers() const = 0;
    virtual bool RetourneOptNarrations() const = 0;
    virtual bool RetourneDiplomation() const = 0;
    virtual bool RetournePermettreModifierOptionsSons() const = 0;
    virtual bool RetournePermettreModifierOptionLeconSons() const = 0;
    virtual bool RetournePermettreModifierOptionLeconAnimations() const = 0;
    virtual bool RetourneDroitChangerObjectifs() const = 0;
    virtual bool RetourneOptCreerUtilisateurs() const = 0;
    // The standard word bank's path without extension.
    virtual std::string RetourneBanqueMots() const = 0;
    virtual std::string RetourneCheminFichierUsagers() const = 0;
    virtual std::string RetourneCleConseils() const = 0;
    virtual std::string RetourneConseils() const = 0;
    virtual bool RetourneBloquerExportationEnCopiant() const = 0;
    virtual bool RetourneBloquerExportation() const = 0;
    virtual bool RetourneBloquerImportation() const = 0;
    virtual bool RetourneDroitAccederOngletApprentissage() const = 0;
    virtual bool RetourneDroitAccederOngletJournal() const = 0;
    virtual bool RetourneDroitAccederOngletStatistiques() const = 0;
    virtual bool RetourneDroitAccederOngletPerfectionnement() const = 0;
    virtual bool RetourneDroitAccederOngletPratique() const = 0;
    virtual bool RetourneDroitAccederOngletEspion() const = 0;
    virtual bool RetourneDroitAccederOngletErgonomie() const = 0;
    virtual bool RetourneDroitAccederOngletModules() const = 0;
    virtual bool RetourneDroitAccederOngletJeux() const = 0;
    virtual bool RetourneDroitAccederOngletDictee() const = 0;
    virtual bool RetourneDroitAccederOngletInternet() const = 0;
    virtual int32_t RetourneConstante1() const;
    virtual int32_t RetourneConstante2() const;
    virtual int32_t RetourneConstante3() const;
    virtual int32_t RetourneConstante4() const;
    virtual int32_t RetourneNombreChaine133() const = 0;
    virtual int32_t RetourneConstante5() const;
    virtual int32_t RetourneConstante6() const;
    virtual int32_t RetourneConstante7() const;
    virtual std::string RetourneNomModelePropose() const = 0;
    virtual int32_t RetourneSystemeNotationUtilise() const = 0;
    virtual bool RetournePlusEtMoinsUtilises() const = 0;
    virtual int32_t RetourneNoteMinimale() const = 0;
    virtual int32_t RetourneNoteMaximale() const = 0;
    virtual int32_t RetourneNotePassagePourcentage() const = 0;
    virtual int32_t RetournePourcentageSeuilNoteMaximale() const = 0;
    // A group name was given at construction.
    virtual bool GroupeDefini() const;
    // Any value, from the group's key when it holds the name, else from the product key.
    virtual std::string LireValeurChaine(std::string nom) const = 0;
    virtual bool LireValeurBooleen(std::string nom) const = 0;
    virtual int32_t LireValeurEntier(std::string nom) const = 0;

    CParametres(const CParametres&) = delete;
    CParametres& operator=(const CParametres&) = delete;

protected:
    // Both keys are made and deleted by the implementation.
    CCleRegistre* m_pCleStandard;
    CCleRegistre* m_pCleGroupe;
    std::string m_nomGroupe;
};
