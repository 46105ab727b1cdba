#include "settings/ImportationRegistres.h"

#include <windows.h>

#include <vector>

#include "settings/CleRegistre.h"
#include "settings/ListeChaines.h"
#include "settings/NomsValeursRegistre.h"
#include "settings/ParametresRegistre.h"

namespace NV = NomsValeursRegistre;

namespace {

// Values the current user keeps across an import, when the teacher's tool is available.
const std::string* const ListeChemins[] = {
    &NV::RepUsagers,
    &NV::RepMethodes,
    &NV::RepInternet,
    &NV::RepModeles,
    &NV::RepBanqueMots,
    &NV::RepSaisies,
    &NV::RepEspion,
    &NV::RepJeux,
    &NV::RepObjet,
    &NV::RepObjetSurCD,
    &NV::RepJeuxSurCD,
    &NV::RepDictee,
    &NV::RepDicteeSurCD,
    &NV::RepAnimations,
    &NV::RepModules,
    &NV::RepConseillers,
    &NV::RepErgonomieSurCD,
    &NV::RepDocsErgonomieAjoutes,
    &NV::RepSons,
    &NV::RepSonsSurCD,
    &NV::RepIntro,
    &NV::RepIntroSurCD,
    &NV::BanqueMots,
    &NV::Conseils,
    &NV::CleConseils,
    &NV::RepBase,
    &NV::RepDLSurCD,
    &NV::NomFichierDL,
    &NV::NomFichierEspion,
    &NV::NomFichierErgonomie,
    &NV::BanqueMots,
    &NV::CheminAccesFichierRegistres,
};

// Values the current user keeps across an import otherwise.
const std::string* const ListeOptions[] = {
    &NV::OptSons,
    &NV::OptLeconSons,
    &NV::OptLeconAnimations,
    &NV::OptLeconBoutons,
    &NV::OptLeconStatBar,
    &NV::OptLeconMinuterie,
    &NV::OptLeconCadreCars,
    &NV::OptShiftGaucheDroite,
    &NV::OptConseillers,
    &NV::OptNarrations,
    &NV::Diplomation,
    &NV::PermettreModifierOptionsSons,
    &NV::PermettreModifierOptionLeconSons,
    &NV::PermettreModifierOptionLeconAnimations,
    &NV::DroitChangerObjectifs,
    &NV::OptSauteEtapes,
    &NV::OptCreerUtilisateurs,
    &NV::DroitAccederOngletApprentissage,
    &NV::DroitAccederOngletJournal,
    &NV::DroitAccederOngletStatistiques,
    &NV::DroitAccederOngletPerfectionnement,
    &NV::DroitAccederOngletPratique,
    &NV::DroitAccederOngletEspion,
    &NV::DroitAccederOngletErgonomie,
    &NV::DroitAccederOngletModules,
    &NV::DroitAccederOngletJeux,
    &NV::DroitAccederOngletDictee,
    &NV::DroitAccederOngletInternet,
};

static_assert(sizeof ListeChemins / sizeof ListeChemins[0] == 32, "path list");
static_assert(sizeof ListeOptions / sizeof ListeOptions[0] == 28, "option list");

} // namespace

std::string CommandeRegedit(const std::string& chemin)
{
    const bool guillemetDebut = !chemin.empty() && chemin.front() == '"';
    const bool guillemetFin = !chemin.empty() && chemin.back() == '"';
    std::string commande = "regedit.exe -s ";
    if (!guillemetDebut)
        commande += '"';
    commande += chemin;
    if (!guillemetFin)
        commande += '"';
    return commande;
}

namespace {

std::string RepertoireWow64Systeme()
{
    char repertoire[MAX_PATH];
    const UINT longueur = GetSystemWow64DirectoryA(repertoire, MAX_PATH);
    if (longueur == 0 || longueur >= MAX_PATH)
        return std::string();
    return std::string(repertoire, longueur);
}

SourceRepertoireWow64 g_sourceWow64 = &RepertoireWow64Systeme;

// Waits for the process to end, at most DelaiRegeditMs, answering the messages that other
// threads and programs send to this thread's windows meanwhile (posted ones stay queued).
void AttendreFin(HANDLE processus)
{
    const DWORD debut = GetTickCount();
    for (;;) {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const DWORD ecoule = GetTickCount() - debut;
        if (ecoule >= DelaiRegeditMs)
            return;
        const DWORD r = MsgWaitForMultipleObjects(1, &processus, FALSE, DelaiRegeditMs - ecoule, QS_SENDMESSAGE);
        if (r != WAIT_OBJECT_0 + 1)
            return;
    }
}

} // namespace

SourceRepertoireWow64 FixerSourceRepertoireWow64(SourceRepertoireWow64 source)
{
    const SourceRepertoireWow64 ancienne = g_sourceWow64;
    g_sourceWow64 = source ? source : &RepertoireWow64Systeme;
    return ancienne;
}

std::string CheminRegedit()
{
    // On 64-bit Windows the editor of the Windows folder is the 64-bit one: it would write the
    // file's machine values into the view that this 32-bit program does not read.
    const std::string wow64 = g_sourceWow64();
    if (!wow64.empty())
        return wow64 + "\\regedit.exe";
    char repertoire[MAX_PATH];
    const UINT longueur = GetWindowsDirectoryA(repertoire, MAX_PATH);
    if (longueur == 0 || longueur >= MAX_PATH)
        return std::string();
    return std::string(repertoire, longueur) + "\\regedit.exe";
}

bool LancerRegedit(std::string chemin)
{
    // Always by full path, never one found in the current directory.
    const std::string programme = CheminRegedit();
    if (programme.empty())
        return true;

    const std::string commande = CommandeRegedit(chemin);
    std::vector<char> ligne(commande.begin(), commande.end());
    ligne.push_back('\0');

    STARTUPINFOA demarrage = {};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESHOWWINDOW;
    demarrage.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION processus = {};
    if (CreateProcessA(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &demarrage, &processus)) {
        // The saved values go back only once the editor has applied the file.
        AttendreFin(processus.hProcess);
        CloseHandle(processus.hThread);
        CloseHandle(processus.hProcess);
    }
    return true;
}

void CParametresRegistre::RouvrirCleStandard()
{
    // The file may have deleted and re-created the key: a handle opened before would then
    // write nowhere.
    delete m_pCleStandard;
    m_pCleStandard = new CCleRegistreWin32(m_cheminCleProduit, true);
}

bool CParametresRegistre::ImporterFichierRegistres()
{
    const std::string chemin = RetourneCheminAccesFichierRegistres();
    if (chemin.empty())
        return false;

    CListeChaines noms;
    CListeChaines valeurs;
    if (RetourneOutilEnseignantDisponible()) {
        for (const std::string* nom : ListeChemins)
            if (m_pCleStandard->ValeurExistePourUtilisateur(*nom))
                noms.m_items.push_back(*nom);
    } else {
        for (const std::string* nom : ListeOptions)
            if (m_pCleStandard->ValeurExistePourUtilisateur(*nom))
                noms.m_items.push_back(*nom);
    }
    if (noms.m_items.empty())
        return LancerRegedit(chemin);

    bool resultat;
    if (RetourneOutilEnseignantDisponible()) {
        for (const std::string& nom : noms.m_items)
            valeurs.m_items.push_back(m_pCleStandard->LireChaine(nom));
        resultat = LancerRegedit(chemin);
        RouvrirCleStandard();
        for (size_t i = 0; i < noms.m_items.size(); ++i)
            m_pCleStandard->EcrireChaine(noms.m_items[i], valeurs.m_items[i]);
    } else {
        for (const std::string& nom : noms.m_items)
            valeurs.m_items.push_back(m_pCleStandard->LireBooleen(nom) ? "1" : "0");
        resultat = LancerRegedit(chemin);
        RouvrirCleStandard();
        for (size_t i = 0; i < noms.m_items.size(); ++i)
            m_pCleStandard->EcrireBooleen(noms.m_items[i], valeurs.m_items[i] == "1");
    }
    return resultat;
}
