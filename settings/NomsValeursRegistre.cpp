#include "settings/NomsValeursRegistre.h"

namespace NomsValeursRegistre {

const std::string Table[Nombre] = {
    "Stats",
    "StatsEsp",
    "Groupes",
    "RepBase",
    "RepDLSurCD",
    "NomFichierDL",
    "NomFichierEspion",
    "NomFichierErgonomie",
    "RepUsagers",
    "RepMethodes",
    "RepInternet",
    "RepModeles",
    "RepSaisies",
    "RepEspion",
    "RepJeux",
    "RepObjet",
    "RepJeuxSurCD",
    "RepObjetSurCD",
    "RepDictee",
    "RepDicteeSurCD",
    "RepAnimations",
    "RepModules",
    "RepBanqueMots",
    "RepConseillers",
    "RepErgonomieSurCD",
    "RepDocsErgonomieAjoutes",
    "RepSons",
    "RepSonsSurCD",
    "RepIntro",
    "RepIntroSurCD",
    "OptSons",
    "OptLeconSons",
    "OptLeconAnimations",
    "OptLeconBoutons",
    "OptLeconStatBar",
    "OptLeconMinuterie",
    "OptLeconCadreCars",
    "OptShiftGaucheDroite",
    "OutilEnseignantDisponible",
    "OptConseillers",
    "OptNarrations",
    "Diplomation",
    "PermettreModifierOptionsSons",
    "PermettreModifierOptionLeconSons",
    "PermettreModifierOptionLeconAnimations",
    "DroitChangerObjectifs",
    "OptSauteEtapes",
    "OptCreerUtilisateurs",
    "BanqueMots",
    "Dlune.dlg",
    "Conseils",
    "CleConseils",
    "BloquerExportationEnCopiant",
    "BloquerImportation",
    "BloquerExportation",
    "DroitAccederOngletApprentissage",
    "DroitAccederOngletJournal",
    "DroitAccederOngletStatistiques",
    "DroitAccederOngletPerfectionnement",
    "DroitAccederOngletPratique",
    "DroitAccederOngletEspion",
    "DroitAccederOngletErgonomie",
    "DroitAccederOngletModules",
    "DroitAccederOngletJeux",
    "DroitAccederOngletDictee",
    "DroitAccederOngletInternet",
    "SystemeNotationUtilise",
    "PlusEtMoinsUtilises",
    "NoteMinimale",
    "NoteMaximale",
    "NotePassagePourcentage",
    "PourcentageSeuilNoteMaximale",
    "NomModelePropose",
    "CheminAccesFichierRegistres",
    "nomGroupeStandard",
};

const std::string& Stats = Table[0];
const std::string& StatsEsp = Table[1];
const std::string& Groupes = Table[2];
const std::string& RepBase = Table[3];
const std::string& RepDLSurCD = Table[4];
const std::string& NomFichierDL = Table[5];
const std::string& NomFichierEspion = Table[6];
const std::string& NomFichierErgonomie = Table[7];
const std::string& RepUsagers = Table[8];
const std::string& RepMethodes = Table[9];
const std::string& RepInternet = Table[10];
const std::string& RepModeles = Table[11];
const std::string& RepSaisies = Table[12];
const std::string& RepEspion = Table[13];
const std::string& RepJeux = Table[14];
const std::string& RepObjet = Table[15];
const std::string& RepJeuxSurCD = Table[16];
const std::string& RepObjetSurCD = Table[17];
const std::string& RepDictee = Table[18];
const std::string& RepDicteeSurCD = Table[19];
const std::string& RepAnimations = Table[20];
const std::string& RepModules = Table[21];
const std::string& RepBanqueMots = Table[22];
const std::string& RepConseillers = Table[23];
const std::string& RepErgonomieSurCD = Table[24];
const std::string& RepDocsErgonomieAjoutes = Table[25];
const std::string& RepSons = Table[26];
const std::string& RepSonsSurCD = Table[27];
const std::string& RepIntro = Table[28];
const std::string& RepIntroSurCD = Table[29];
const std::string& OptSons = Table[30];
const std::string& OptLeconSons = Table[31];
const std::string& OptLeconAnimations = Table[32];
const std::string& OptLeconBoutons = Table[33];
const std::string& OptLeconStatBar = Table[34];
const std::string& OptLeconMinuterie = Table[35];
const std::string& OptLeconCadreCars = Table[36];
const std::string& OptShiftGaucheDroite = Table[37];
const std::string& OutilEnseignantDisponible = Table[38];
const std::string& OptConseillers = Table[39];
const std::string& OptNarrations = Table[40];
const std::string& Diplomation = Table[41];
const std::string& PermettreModifierOptionsSons = Table[42];
const std::string& PermettreModifierOptionLeconSons = Table[43];
const std::string& PermettreModifierOptionLeconAnimations = Table[44];
const std::string& DroitChangerObjectifs = Table[45];
const std::string& OptSauteEtapes = Table[46];
const std::string& OptCreerUtilisateurs = Table[47];
const std::string& BanqueMots = Table[48];
const std::string& FichierUsagers = Table[49];
const std::string& Conseils = Table[50];
const std::string& CleConseils = Table[51];
const std::string& BloquerExportationEnCopiant = Table[52];
const std::string& BloquerImportation = Table[53];
const std::string& BloquerExportation = Table[54];
const std::string& DroitAccederOngletApprentissage = Table[55];
const std::string& DroitAccederOngletJournal = Table[56];
const std::string& DroitAccederOngletStatistiques = Table[57];
const std::string& DroitAccederOngletPerfectionnement = Table[58];
const std::string& DroitAccederOngletPratique = Table[59];
const std::string& DroitAccederOngletEspion = Table[60];
const std::string& DroitAccederOngletErgonomie = Table[61];
const std::string& DroitAccederOngletModules = Table[62];
const std::string& DroitAccederOngletJeux = Table[63];
const std::string& DroitAccederOngletDictee = Table[64];
const std::string& DroitAccederOngletInternet = Table[65];
const std::string& SystemeNotationUtilise = Table[66];
const std::string& PlusEtMoinsUtilises = Table[67];
const std::string& NoteMinimale = Table[68];
const std::string& NoteMaximale = Table[69];
const std::string& NotePassagePourcentage = Table[70];
const std::string& PourcentageSeuilNoteMaximale = Table[71];
const std::string& NomModelePropose = Table[72];
const std::string& CheminAccesFichierRegistres = Table[73];
const std::string& nomGroupeStandard = Table[74];

} // namespace NomsValeursRegistre
