#include "settings/ParametresRegistre.h"

#include <cstdlib>

#include "settings/CleRegistre.h"
#include "settings/NomsValeursRegistre.h"
#include "settings/TableChaines.h"
#include "settings/TableChainesIds.h"
#include "settings/Utilitaires.h"

namespace NV = NomsValeursRegistre;

namespace {

// The product path, or the path of the named group below its subkey "Groupes".
std::string CheminGroupe(const std::string& cheminProduit, const std::string& nomGroupe)
{
    std::string chemin = cheminProduit;
    if (!nomGroupe.empty())
        chemin += "\\" + NV::Groupes + "\\" + nomGroupe;
    return chemin;
}

} // namespace

CParametresRegistre::CParametresRegistre(std::string nomGroupe) : CParametres(std::move(nomGroupe))
{
    {
        CTableChainesRessources table;
        m_cheminCleProduit = table.RetourneChaine(IDS_CLE_PRODUIT);
    }
    m_pCleStandard = new CCleRegistreWin32(m_cheminCleProduit, true);
    std::string cheminGroupe = m_cheminCleProduit;
    if (GroupeDefini())
        cheminGroupe = CheminGroupe(m_cheminCleProduit, m_nomGroupe);
    m_pCleGroupe = new CCleRegistreWin32(cheminGroupe, true);
}

CParametresRegistre::~CParametresRegistre()
{
    delete m_pCleStandard;
    m_pCleStandard = nullptr;
    delete m_pCleGroupe;
    m_pCleGroupe = nullptr;
}

void CParametresRegistre::ChoisirGroupe(std::string nomGroupe)
{
    const std::string chemin = CheminGroupe(m_cheminCleProduit, nomGroupe);
    delete m_pCleGroupe;
    m_pCleGroupe = new CCleRegistreWin32(chemin, true);
    if (!nomGroupe.empty() && !m_pCleGroupe->CleMachineOuverte())
        ChoisirGroupe("");
}

std::string CParametresRegistre::RetirerBarresFinales(std::string chemin) const
{
    while (!chemin.empty() && chemin.back() == '\\')
        chemin.pop_back();
    return chemin;
}

std::string CParametresRegistre::LireValeurChaine(std::string nom) const
{
    if (m_pCleGroupe->ValeurExiste(nom))
        return m_pCleGroupe->LireChaine(nom);
    return m_pCleStandard->LireChaine(nom);
}

bool CParametresRegistre::LireValeurBooleen(std::string nom) const
{
    if (m_pCleGroupe->ValeurExiste(nom))
        return m_pCleGroupe->LireBooleen(nom);
    return m_pCleStandard->LireBooleen(nom);
}

int32_t CParametresRegistre::LireValeurEntier(std::string nom) const
{
    if (m_pCleGroupe->ValeurExiste(nom))
        return m_pCleGroupe->LireEntier(nom);
    return m_pCleStandard->LireEntier(nom);
}

std::string CParametresRegistre::RepertoireGroupeDabord(const std::string& nom) const
{
    return NormaliserChemin(RetirerBarresFinales(LireValeurChaine(nom)));
}

std::string CParametresRegistre::CheminFichierBase(const std::string& nomFichier) const
{
    const std::string fichier = LireValeurChaine(nomFichier);
    const std::string repertoire = RetourneRepBase();
    return NormaliserChemin(repertoire + "\\" + fichier);
}

// Directories.
std::string CParametresRegistre::RetourneRepBase() const
{
    return RepertoireGroupeDabord(NV::RepBase);
}

std::string CParametresRegistre::RetourneRepDLSurCD() const
{
    return RepertoireGroupeDabord(NV::RepDLSurCD);
}

std::string CParametresRegistre::RetourneRepUsagers() const
{
    return RepertoireGroupeDabord(NV::RepUsagers);
}

std::string CParametresRegistre::RetourneRepMethodes() const
{
    return RepertoireGroupeDabord(NV::RepMethodes);
}

std::string CParametresRegistre::RetourneRepInternet() const
{
    return RepertoireGroupeDabord(NV::RepInternet);
}

std::string CParametresRegistre::RetourneRepModeles() const
{
    return RepertoireGroupeDabord(NV::RepModeles);
}

std::string CParametresRegistre::RetourneRepBanqueMots() const
{
    return RepertoireGroupeDabord(NV::RepBanqueMots);
}

std::string CParametresRegistre::RetourneRepSaisies() const
{
    return RepertoireGroupeDabord(NV::RepSaisies);
}

std::string CParametresRegistre::RetourneRepEspion() const
{
    return RepertoireGroupeDabord(NV::RepEspion);
}

std::string CParametresRegistre::RetourneRepJeux() const
{
    return RepertoireGroupeDabord(NV::RepJeux);
}

std::string CParametresRegistre::RetourneRepJeuxSurCD() const
{
    return RepertoireGroupeDabord(NV::RepJeuxSurCD);
}

std::string CParametresRegistre::RetourneRepObjet() const
{
    return RepertoireGroupeDabord(NV::RepObjet);
}

std::string CParametresRegistre::RetourneRepObjetSurCD() const
{
    return RepertoireGroupeDabord(NV::RepObjetSurCD);
}

std::string CParametresRegistre::RetourneRepDictee() const
{
    return RepertoireGroupeDabord(NV::RepDictee);
}

std::string CParametresRegistre::RetourneRepDicteeSurCD() const
{
    return RepertoireGroupeDabord(NV::RepDicteeSurCD);
}

std::string CParametresRegistre::RetourneRepAnimations() const
{
    return RepertoireGroupeDabord(NV::RepAnimations);
}

std::string CParametresRegistre::RetourneRepModules() const
{
    return RepertoireGroupeDabord(NV::RepModules);
}

std::string CParametresRegistre::RetourneRepConseillers() const
{
    return RepertoireGroupeDabord(NV::RepConseillers);
}

std::string CParametresRegistre::RetourneRepErgonomieSurCD() const
{
    return RepertoireGroupeDabord(NV::RepErgonomieSurCD);
}

std::string CParametresRegistre::RetourneRepDocsErgonomieAjoutes() const
{
    return RepertoireGroupeDabord(NV::RepDocsErgonomieAjoutes);
}

std::string CParametresRegistre::RetourneRepSons() const
{
    return RepertoireGroupeDabord(NV::RepSons);
}

std::string CParametresRegistre::RetourneRepSonsSurCD() const
{
    return RepertoireGroupeDabord(NV::RepSonsSurCD);
}

std::string CParametresRegistre::RetourneRepIntro() const
{
    return RepertoireGroupeDabord(NV::RepIntro);
}

std::string CParametresRegistre::RetourneRepIntroSurCD() const
{
    return RepertoireGroupeDabord(NV::RepIntroSurCD);
}

std::string CParametresRegistre::RetourneBanqueMots() const
{
    return RepertoireGroupeDabord(NV::BanqueMots);
}

// Files in the base directory.
std::string CParametresRegistre::RetourneCheminFichierDL() const
{
    return CheminFichierBase(NV::NomFichierDL);
}

std::string CParametresRegistre::RetourneCheminFichierEspion() const
{
    return CheminFichierBase(NV::NomFichierEspion);
}

std::string CParametresRegistre::RetourneCheminFichierErgonomie() const
{
    return CheminFichierBase(NV::NomFichierErgonomie);
}

std::string CParametresRegistre::RetourneCheminFichierUsagers() const
{
    return RetourneRepUsagers() + "\\" + NV::FichierUsagers;
}

// Texts.
std::string CParametresRegistre::RetourneCleConseils() const
{
    return LireValeurChaine(NV::CleConseils);
}

std::string CParametresRegistre::RetourneNomModelePropose() const
{
    return LireValeurChaine(NV::NomModelePropose);
}

std::string CParametresRegistre::RetourneConseils() const
{
    return NormaliserChemin(LireValeurChaine(NV::Conseils));
}

// Texts of the product key alone.
std::string CParametresRegistre::RetourneNomGroupeStandard() const
{
    return m_pCleStandard->LireChaine(NV::nomGroupeStandard);
}

std::string CParametresRegistre::RetourneCheminAccesFichierRegistres() const
{
    return NormaliserChemin(
        RetirerBarresFinales(m_pCleStandard->LireChaine(NV::CheminAccesFichierRegistres)));
}

// Options and access rights.
bool CParametresRegistre::RetourneOptSauteEtapes() const
{
    return LireValeurBooleen(NV::OptSauteEtapes);
}

bool CParametresRegistre::RetourneOptSons() const
{
    return LireValeurBooleen(NV::OptSons);
}

bool CParametresRegistre::RetourneOptLeconSons() const
{
    return LireValeurBooleen(NV::OptLeconSons);
}

bool CParametresRegistre::RetourneOptLeconAnimations() const
{
    return LireValeurBooleen(NV::OptLeconAnimations);
}

bool CParametresRegistre::RetourneOptLeconBoutons() const
{
    return LireValeurBooleen(NV::OptLeconBoutons);
}

bool CParametresRegistre::RetourneOptLeconStatBar() const
{
    return LireValeurBooleen(NV::OptLeconStatBar);
}

bool CParametresRegistre::RetourneOptLeconMinuterie() const
{
    return LireValeurBooleen(NV::OptLeconMinuterie);
}

bool CParametresRegistre::RetourneOptLeconCadreCars() const
{
    return LireValeurBooleen(NV::OptLeconCadreCars);
}

bool CParametresRegistre::RetourneOptShiftGaucheDroite() const
{
    return LireValeurBooleen(NV::OptShiftGaucheDroite);
}

bool CParametresRegistre::RetourneOutilEnseignantDisponible() const
{
    return LireValeurBooleen(NV::OutilEnseignantDisponible);
}

bool CParametresRegistre::RetourneOptConseillers() const
{
    return LireValeurBooleen(NV::OptConseillers);
}

bool CParametresRegistre::RetourneOptNarrations() const
{
    return LireValeurBooleen(NV::OptNarrations);
}

bool CParametresRegistre::RetourneDiplomation() const
{
    return LireValeurBooleen(NV::Diplomation);
}

bool CParametresRegistre::RetournePermettreModifierOptionsSons() const
{
    return LireValeurBooleen(NV::PermettreModifierOptionsSons);
}

bool CParametresRegistre::RetournePermettreModifierOptionLeconSons() const
{
    return LireValeurBooleen(NV::PermettreModifierOptionLeconSons);
}

bool CParametresRegistre::RetournePermettreModifierOptionLeconAnimations() const
{
    return LireValeurBooleen(NV::PermettreModifierOptionLeconAnimations);
}

bool CParametresRegistre::RetourneDroitChangerObjectifs() const
{
    return LireValeurBooleen(NV::DroitChangerObjectifs);
}

bool CParametresRegistre::RetourneOptCreerUtilisateurs() const
{
    return LireValeurBooleen(NV::OptCreerUtilisateurs);
}

bool CParametresRegistre::RetourneBloquerExportationEnCopiant() const
{
    return LireValeurBooleen(NV::BloquerExportationEnCopiant);
}

bool CParametresRegistre::RetourneBloquerExportation() const
{
    return LireValeurBooleen(NV::BloquerExportation);
}

bool CParametresRegistre::RetourneBloquerImportation() const
{
    return LireValeurBooleen(NV::BloquerImportation);
}

bool CParametresRegistre::RetourneDroitAccederOngletApprentissage() const
{
    return LireValeurBooleen(NV::DroitAccederOngletApprentissage);
}

bool CParametresRegistre::RetourneDroitAccederOngletJournal() const
{
    return LireValeurBooleen(NV::DroitAccederOngletJournal);
}

bool CParametresRegistre::RetourneDroitAccederOngletStatistiques() const
{
    return LireValeurBooleen(NV::DroitAccederOngletStatistiques);
}

bool CParametresRegistre::RetourneDroitAccederOngletPerfectionnement() const
{
    return LireValeurBooleen(NV::DroitAccederOngletPerfectionnement);
}

bool CParametresRegistre::RetourneDroitAccederOngletPratique() const
{
    return LireValeurBooleen(NV::DroitAccederOngletPratique);
}

bool CParametresRegistre::RetourneDroitAccederOngletEspion() const
{
    return LireValeurBooleen(NV::DroitAccederOngletEspion);
}

bool CParametresRegistre::RetourneDroitAccederOngletErgonomie() const
{
    return LireValeurBooleen(NV::DroitAccederOngletErgonomie);
}

bool CParametresRegistre::RetourneDroitAccederOngletModules() const
{
    return LireValeurBooleen(NV::DroitAccederOngletModules);
}

bool CParametresRegistre::RetourneDroitAccederOngletJeux() const
{
    return LireValeurBooleen(NV::DroitAccederOngletJeux);
}

bool CParametresRegistre::RetourneDroitAccederOngletDictee() const
{
    return LireValeurBooleen(NV::DroitAccederOngletDictee);
}

bool CParametresRegistre::RetourneDroitAccederOngletInternet() const
{
    return LireValeurBooleen(NV::DroitAccederOngletInternet);
}

bool CParametresRegistre::RetournePlusEtMoinsUtilises() const
{
    return LireValeurBooleen(NV::PlusEtMoinsUtilises);
}

// Numbers.
int32_t CParametresRegistre::RetourneSystemeNotationUtilise() const
{
    return LireValeurEntier(NV::SystemeNotationUtilise);
}

int32_t CParametresRegistre::RetourneNoteMinimale() const
{
    return LireValeurEntier(NV::NoteMinimale);
}

int32_t CParametresRegistre::RetourneNoteMaximale() const
{
    return LireValeurEntier(NV::NoteMaximale);
}

int32_t CParametresRegistre::RetourneNotePassagePourcentage() const
{
    return LireValeurEntier(NV::NotePassagePourcentage);
}

int32_t CParametresRegistre::RetournePourcentageSeuilNoteMaximale() const
{
    return LireValeurEntier(NV::PourcentageSeuilNoteMaximale);
}

// Constants.
std::string CParametresRegistre::RetourneStats() const
{
    return NV::Stats;
}

std::string CParametresRegistre::RetourneStatsEsp() const
{
    return NV::StatsEsp;
}

int32_t CParametresRegistre::RetourneNombreChaine133() const
{
    CTableChainesRessources table;
    return static_cast<int32_t>(std::atoi(table.RetourneChaine(IDS_CLE_PRODUIT).c_str()));
}
