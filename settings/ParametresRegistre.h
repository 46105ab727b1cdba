// The tutor's settings read from the registry: a product key (string-table entry 133)
// and a group key below its subkey "Groupes", whose values come first. Nothing is cached.
#pragma once

#include <string>

#include "settings/Parametres.h"

class CParametresRegistre : public CParametres {
public:
    // "" names no group: the group key is then the product key's path.
    explicit CParametresRegistre(std::string nomGroupe);
    ~CParametresRegistre() override;

    std::string RetourneRepBase() const override;
    std::string RetourneRepDLSurCD() const override;
    std::string RetourneCheminAccesFichierRegistres() const override;
    bool ImporterFichierRegistres() override;
    std::string RetourneCheminFichierDL() const override;
    std::string RetourneCheminFichierEspion() const override;
    std::string RetourneCheminFichierErgonomie() const override;
    std::string RetourneNomGroupeStandard() const override;
    std::string RetourneRepUsagers() const override;
    std::string RetourneRepMethodes() const override;
    std::string RetourneRepInternet() const override;
    std::string RetourneRepModeles() const override;
    std::string RetourneRepBanqueMots() const override;
    std::string RetourneRepSaisies() const override;
    std::string RetourneRepEspion() const override;
    std::string RetourneRepJeux() const override;
    std::string RetourneRepJeuxSurCD() const override;
    std::string RetourneRepObjet() const override;
    std::string RetourneRepObjetSurCD() const override;
    std::string RetourneRepDictee() const override;
    std::string RetourneRepDicteeSurCD() const override;
    std::string RetourneRepAnimations() const override;
    std::string RetourneRepModules() const override;
    std::string RetourneRepConseillers() const override;
    std::string RetourneRepErgonomieSurCD() const override;
    std::string RetourneRepDocsErgonomieAjoutes() const override;
    std::string RetourneRepSons() const override;
    std::string RetourneRepSonsSurCD() const override;
    std::string RetourneRepIntro() const override;
    std::string RetourneRepIntroSurCD() const override;
    std::string RetourneStats() const override;
    std::string RetourneStatsEsp() const override;
    bool RetourneOptSauteEtapes() const override;
    bool RetourneOptSons() const override;
    bool RetourneOptLeconSons() const override;
    bool RetourneOptLeconAnimations() const override;
    bool RetourneOptLeconBoutons() const override;
    bool RetourneOptLeconStatBar() const override;
    bool RetourneOptLeconMinuterie() const override;
    bool RetourneOptLeconCadreCars() const override;
    bool RetourneOptShiftGaucheDroite() const override;
    bool RetourneOutilEnseignantDisponible() const override;
    bool RetourneOptConseillers() const override;
    bool RetourneOptNarrations() const override;
    bool RetourneDiplomation() const override;
    bool RetournePermettreModifierOptionsSons() const override;
    bool RetournePermettreModifierOptionLeconSons() const override;
    bool RetournePermettreModifierOptionLeconAnimations() const override;
    bool RetourneDroitChangerObjectifs() const override;
    bool RetourneOptCreerUtilisateurs() const override;
    std::string RetourneBanqueMots() const override;
    std::string RetourneCheminFichierUsagers() const override;
    std::string RetourneCleConseils() const override;
    std::string RetourneConseils() const override;
    bool RetourneBloquerExportationEnCopiant() const override;
    bool RetourneBloquerExportation() const override;
    bool RetourneBloquerImportation() const override;
    bool RetourneDroitAccederOngletApprentissage() const override;
    bool RetourneDroitAccederOngletJournal() const override;
    bool RetourneDroitAccederOngletStatistiques() const override;
    bool RetourneDroitAccederOngletPerfectionnement() const override;
    bool RetourneDroitAccederOngletPratique() const override;
    bool RetourneDroitAccederOngletEspion() const override;
    bool RetourneDroitAccederOngletErgonomie() const override;
    bool RetourneDroitAccederOngletModules() const override;
    bool RetourneDroitAccederOngletJeux() const override;
    bool RetourneDroitAccederOngletDictee() const override;
    bool RetourneDroitAccederOngletInternet() const override;
    int32_t RetourneNombreChaine133() const override;
    std::string RetourneNomModelePropose() const override;
    int32_t RetourneSystemeNotationUtilise() const override;
    bool RetournePlusEtMoinsUtilises() const override;
    int32_t RetourneNoteMinimale() const override;
    int32_t RetourneNoteMaximale() const override;
    int32_t RetourneNotePassagePourcentage() const override;
    int32_t RetournePourcentageSeuilNoteMaximale() const override;
    std::string LireValeurChaine(std::string nom) const override;
    bool LireValeurBooleen(std::string nom) const override;
    int32_t LireValeurEntier(std::string nom) const override;

    // Points the group key at another group; falls back to the product key's path when
    // the group's key cannot be opened or created in HKEY_LOCAL_MACHINE.
    virtual void ChoisirGroupe(std::string nomGroupe);
    // The path without its trailing backslashes.
    virtual std::string RetirerBarresFinales(std::string chemin) const;

private:
    // Opens the product key afresh by its path.
    void RouvrirCleStandard();
    std::string RepertoireGroupeDabord(const std::string& nom) const;
    std::string CheminFichierBase(const std::string& nomFichier) const;

    std::string m_cheminCleProduit;
};
