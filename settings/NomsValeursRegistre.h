// Registry value names of the tutor's settings, each spelled once, with the subkey of the
// user groups, the two statistics texts and the users' file name.
#pragma once

#include <string>

namespace NomsValeursRegistre {

// The whole table, in its fixed order.
constexpr int Nombre = 75;
extern const std::string Table[Nombre];

extern const std::string& Stats;
extern const std::string& StatsEsp;
extern const std::string& Groupes;
extern const std::string& RepBase;
extern const std::string& RepDLSurCD;
extern const std::string& NomFichierDL;
extern const std::string& NomFichierEspion;
extern const std::string& NomFichierErgonomie;
extern const std::string& RepUsagers;
extern const std::string& RepMethodes;
extern const std::string& RepInternet;
extern const std::string& RepModeles;
extern const std::string& RepSaisies;
extern const std::string& RepEspion;
extern const std::string& RepJeux;
extern const std::string& RepObjet;
extern const std::string& RepJeuxSurCD;
extern const std::string& RepObjetSurCD;
extern const std::string& RepDictee;
extern const std::string& RepDicteeSurCD;
extern const std::string& RepAnimations;
extern const std::string& RepModules;
extern const std::string& RepBanqueMots;
extern const std::string& RepConseillers;
extern const std::string& RepErgonomieSurCD;
extern const std::string& RepDocsErgonomieAjoutes;
extern const std::string& RepSons;
extern const std::string& RepSonsSurCD;
extern const std::string& RepIntro;
extern const std::string& RepIntroSurCD;
extern const std::string& OptSons;
extern const std::string& OptLeconSons;
extern const std::string& OptLeconAnimations;
extern const std::string& OptLeconBoutons;
extern const std::string& OptLeconStatBar;
extern const std::string& OptLeconMinuterie;
extern const std::string& OptLeconCadreCars;
extern const std::string& OptShiftGaucheDroite;
extern const std::string& OutilEnseignantDisponible;
extern const std::string& OptConseillers;
extern const std::string& OptNarrations;
extern const std::string& Diplomation;
extern const std::string& PermettreModifierOptionsSons;
extern const std::string& PermettreModifierOptionLeconSons;
extern const std::string& PermettreModifierOptionLeconAnimations;
extern const std::string& DroitChangerObjectifs;
extern const std::string& OptSauteEtapes;
extern const std::string& OptCreerUtilisateurs;
extern const std::string& BanqueMots;
extern const std::string& FichierUsagers;
extern const std::string& Conseils;
extern const std::string& CleConseils;
extern const std::string& BloquerExportationEnCopiant;
extern const std::string& BloquerImportation;
extern const std::string& BloquerExportation;
extern const std::string& DroitAccederOngletApprentissage;
extern const std::string& DroitAccederOngletJournal;
extern const std::string& DroitAccederOngletStatistiques;
extern const std::string& DroitAccederOngletPerfectionnement;
extern const std::string& DroitAccederOngletPratique;
extern const std::string& DroitAccederOngletEspion;
extern const std::string& DroitAccederOngletErgonomie;
extern const std::string& DroitAccederOngletModules;
extern const std::string& DroitAccederOngletJeux;
extern const std::string& DroitAccederOngletDictee;
extern const std::string& DroitAccederOngletInternet;
extern const std::string& SystemeNotationUtilise;
extern const std::string& PlusEtMoinsUtilises;
extern const std::string& NoteMinimale;
extern const std::string& NoteMaximale;
extern const std::string& NotePassagePourcentage;
extern const std::string& PourcentageSeuilNoteMaximale;
extern const std::string& NomModelePropose;
extern const std::string& CheminAccesFichierRegistres;
extern const std::string& nomGroupeStandard;

} // namespace NomsValeursRegistre
