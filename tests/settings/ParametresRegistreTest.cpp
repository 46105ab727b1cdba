#include "settings/ParametresRegistre.h"

#include <gtest/gtest.h>

#include "settings/NomsValeursRegistre.h"
#include "tests/settings/RegistreEssai.h"

using namespace essai;

namespace {

HKEY const HKCU = HKEY_CURRENT_USER;
HKEY const HKLM = HKEY_LOCAL_MACHINE;
const std::string Produit = CheminProduit;
const std::string Groupes = Produit + "\\Groupes";

using Parametres = RegistreTest;
using Chaine = std::string (CParametres::*)() const;
using Booleen = bool (CParametres::*)() const;
using Entier = int32_t (CParametres::*)() const;

struct Repertoire { Chaine getter; const char* nom; };
const Repertoire Repertoires[] = {
    {&CParametres::RetourneRepBase, "RepBase"},
    {&CParametres::RetourneRepDLSurCD, "RepDLSurCD"},
    {&CParametres::RetourneRepUsagers, "RepUsagers"},
    {&CParametres::RetourneRepMethodes, "RepMethodes"},
    {&CParametres::RetourneRepInternet, "RepInternet"},
    {&CParametres::RetourneRepModeles, "RepModeles"},
    {&CParametres::RetourneRepBanqueMots, "RepBanqueMots"},
    {&CParametres::RetourneRepSaisies, "RepSaisies"},
    {&CParametres::RetourneRepEspion, "RepEspion"},
    {&CParametres::RetourneRepJeux, "RepJeux"},
    {&CParametres::RetourneRepJeuxSurCD, "RepJeuxSurCD"},
    {&CParametres::RetourneRepObjet, "RepObjet"},
    {&CParametres::RetourneRepObjetSurCD, "RepObjetSurCD"},
    {&CParametres::RetourneRepDictee, "RepDictee"},
    {&CParametres::RetourneRepDicteeSurCD, "RepDicteeSurCD"},
    {&CParametres::RetourneRepAnimations, "RepAnimations"},
    {&CParametres::RetourneRepModules, "RepModules"},
    {&CParametres::RetourneRepConseillers, "RepConseillers"},
    {&CParametres::RetourneRepErgonomieSurCD, "RepErgonomieSurCD"},
    {&CParametres::RetourneRepDocsErgonomieAjoutes, "RepDocsErgonomieAjoutes"},
    {&CParametres::RetourneRepSons, "RepSons"},
    {&CParametres::RetourneRepSonsSurCD, "RepSonsSurCD"},
    {&CParametres::RetourneRepIntro, "RepIntro"},
    {&CParametres::RetourneRepIntroSurCD, "RepIntroSurCD"},
    {&CParametres::RetourneBanqueMots, "BanqueMots"},
};

struct Option { Booleen getter; const char* nom; };
const Option Options[] = {
    {&CParametres::RetourneOptSauteEtapes, "OptSauteEtapes"},
    {&CParametres::RetourneOptSons, "OptSons"},
    {&CParametres::RetourneOptLeconSons, "OptLeconSons"},
    {&CParametres::RetourneOptLeconAnimations, "OptLeconAnimations"},
    {&CParametres::RetourneOptLeconBoutons, "OptLeconBoutons"},
    {&CParametres::RetourneOptLeconStatBar, "OptLeconStatBar"},
    {&CParametres::RetourneOptLeconMinuterie, "OptLeconMinuterie"},
    {&CParametres::RetourneOptLeconCadreCars, "OptLeconCadreCars"},
    {&CParametres::RetourneOptShiftGaucheDroite, "OptShiftGaucheDroite"},
    {&CParametres::RetourneOutilEnseignantDisponible, "OutilEnseignantDisponible"},
    {&CParametres::RetourneOptConseillers, "OptConseillers"},
    {&CParametres::RetourneOptNarrations, "OptNarrations"},
    {&CParametres::RetourneDiplomation, "Diplomation"},
    {&CParametres::RetournePermettreModifierOptionsSons, "PermettreModifierOptionsSons"},
    {&CParametres::RetournePermettreModifierOptionLeconSons, "PermettreModifierOptionLeconSons"},
    {&CParametres::RetournePermettreModifierOptionLeconAnimations,
     "PermettreModifierOptionLeconAnimations"},
    {&CParametres::RetourneDroitChangerObjectifs, "DroitChangerObjectifs"},
    {&CParametres::RetourneOptCreerUtilisateurs, "OptCreerUtilisateurs"},
    {&CParametres::RetourneBloquerExportationEnCopiant, "BloquerExportationEnCopiant"},
    {&CParametres::RetourneBloquerExportation, "BloquerExportation"},
    {&CParametres::RetourneBloquerImportation, "BloquerImportation"},
    {&CParametres::RetourneDroitAccederOngletApprentissage, "DroitAccederOngletApprentissage"},
    {&CParametres::RetourneDroitAccederOngletJournal, "DroitAccederOngletJournal"},
    {&CParametres::RetourneDroitAccederOngletStatistiques, "DroitAccederOngletStatistiques"},
    {&CParametres::RetourneDroitAccederOngletPerfectionnement,
     "DroitAccederOngletPerfectionnement"},
    {&CParametres::RetourneDroitAccederOngletPratique, "DroitAccederOngletPratique"},
    {&CParametres::RetourneDroitAccederOngletEspion, "DroitAccederOngletEspion"},
    {&CParametres::RetourneDroitAccederOngletErgonomie, "DroitAccederOngletErgonomie"},
    {&CParametres::RetourneDroitAccederOngletModules, "DroitAccederOngletModules"},
    {&CParametres::RetourneDroitAccederOngletJeux, "DroitAccederOngletJeux"},
    {&CParametres::RetourneDroitAccederOngletDictee, "DroitAccederOngletDictee"},
    {&CParametres::RetourneDroitAccederOngletInternet, "DroitAccederOngletInternet"},
    {&CParametres::RetournePlusEtMoinsUtilises, "PlusEtMoinsUtilises"},
};

struct Numero { Entier getter; const char* nom; };
const Numero Nombres[] = {
    {&CParametres::RetourneSystemeNotationUtilise, "SystemeNotationUtilise"},
    {&CParametres::RetourneNoteMinimale, "NoteMinimale"},
    {&CParametres::RetourneNoteMaximale, "NoteMaximale"},
    {&CParametres::RetourneNotePassagePourcentage, "NotePassagePourcentage"},
    {&CParametres::RetournePourcentageSeuilNoteMaximale, "PourcentageSeuilNoteMaximale"},
};

TEST_F(Parametres, ConstructionOuvreLaCleProduitDansLesDeuxRuches)
{
    CParametresRegistre p("");
    EXPECT_TRUE(CleExiste(HKCU, Produit));
    EXPECT_TRUE(CleExiste(HKLM, Produit));
    EXPECT_FALSE(CleExiste(HKCU, Groupes));
    EXPECT_FALSE(p.GroupeDefini());

    CParametresRegistre a("A");
    EXPECT_TRUE(a.GroupeDefini());
    EXPECT_TRUE(CleExiste(HKCU, Groupes + "\\A"));
    EXPECT_TRUE(CleExiste(HKLM, Groupes + "\\A"));
}

TEST_F(Parametres, ChaqueRepertoireLitSaValeurNettoyee)
{
    for (const auto& r : Repertoires)
        EcrireTexte(HKCU, Produit, r.nom, std::string("C:\\X\\..\\") + r.nom + "\\\\");
    CParametresRegistre p("");
    for (const auto& r : Repertoires)
        EXPECT_EQ((p.*r.getter)(), std::string("C:\\") + r.nom) << r.nom;
}

TEST_F(Parametres, NettoyageDesRepertoires)
{
    struct { const char* stocke; const char* attendu; } cas[] = {
        {"C:\\Jeu\\\\", "C:\\Jeu"},
        {"\\\\\\", ""},
        {"C:\\A\\B\\..\\C", "C:\\A\\C"},
        {"C:\\Jeu/", "C:\\Jeu/"},
        {"C:\\A\\.\\B\\", "C:\\A\\B"},
    };
    CParametresRegistre p("");
    for (const auto& c : cas) {
        EcrireTexte(HKCU, Produit, "RepBase", c.stocke);
        EXPECT_EQ(p.RetourneRepBase(), c.attendu) << c.stocke;
    }
    EXPECT_EQ(p.RetirerBarresFinales("a\\b\\\\"), "a\\b");
    EXPECT_EQ(p.RetirerBarresFinales("\\\\"), "");
    EXPECT_EQ(p.RetirerBarresFinales("a/"), "a/");
    EXPECT_EQ(p.RetirerBarresFinales(""), "");
}

TEST_F(Parametres, RepertoireAbsentOuVideUtilisateur)
{
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneRepModeles(), "");
    EcrireTexte(HKLM, Produit, "RepModeles", "C:\\Machine");
    EXPECT_EQ(p.RetourneRepModeles(), "C:\\Machine");
    EcrireTexte(HKCU, Produit, "RepModeles", "");
    EXPECT_EQ(p.RetourneRepModeles(), "C:\\Machine");
    EcrireTexte(HKCU, Produit, "RepModeles", "C:\\Utilisateur");
    EXPECT_EQ(p.RetourneRepModeles(), "C:\\Utilisateur");
}

TEST_F(Parametres, CheminsDeFichiers)
{
    struct Fichier { Chaine getter; const char* nom; };
    const Fichier fichiers[] = {
        {&CParametres::RetourneCheminFichierDL, "NomFichierDL"},
        {&CParametres::RetourneCheminFichierEspion, "NomFichierEspion"},
        {&CParametres::RetourneCheminFichierErgonomie, "NomFichierErgonomie"},
    };
    for (const auto& f : fichiers) {
        Nettoyer();
        CParametresRegistre p("");
        EXPECT_EQ((p.*f.getter)(), "\\") << f.nom;
        EcrireTexte(HKCU, Produit, f.nom, "prog.exe");
        EXPECT_EQ((p.*f.getter)(), "\\prog.exe") << f.nom;
        EcrireTexte(HKCU, Produit, "RepBase", "C:\\Base\\");
        EXPECT_EQ((p.*f.getter)(), "C:\\Base\\prog.exe") << f.nom;
        EcrireTexte(HKCU, Produit, f.nom, "..\\Autre\\x.exe\\");
        EXPECT_EQ((p.*f.getter)(), "C:\\Autre\\x.exe\\") << f.nom;
        EcrireTexte(HKCU, Produit, f.nom, "");
        EXPECT_EQ((p.*f.getter)(), "C:\\Base\\") << f.nom;
    }
}

TEST_F(Parametres, CheminFichierUsagers)
{
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneCheminFichierUsagers(), "\\Dlune.dlg");
    EcrireTexte(HKCU, Produit, "RepUsagers", "C:\\U\\V\\..\\\\");
    EXPECT_EQ(p.RetourneCheminFichierUsagers(), "C:\\U\\Dlune.dlg");
}

TEST_F(Parametres, Textes)
{
    const std::string brut = "C:\\a\\..\\b\\";
    for (const char* nom :
         {"CleConseils", "NomModelePropose", "Conseils", "nomGroupeStandard",
          "CheminAccesFichierRegistres"})
        EcrireTexte(HKCU, Produit, nom, brut);
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneCleConseils(), brut);
    EXPECT_EQ(p.RetourneNomModelePropose(), brut);
    EXPECT_EQ(p.RetourneConseils(), "C:\\b\\");
    EXPECT_EQ(p.RetourneNomGroupeStandard(), brut);
    EXPECT_EQ(p.RetourneCheminAccesFichierRegistres(), "C:\\b");
    EXPECT_EQ(p.LireValeurChaine("Conseils"), brut);
}

TEST_F(Parametres, NomGroupeStandardSansEgardALaCasse)
{
    EcrireTexte(HKLM, Produit, "NomGroupeStandard", "Classe");
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneNomGroupeStandard(), "Classe");
}

TEST_F(Parametres, ChaqueOptionLitSaValeur)
{
    CParametresRegistre p("");
    for (const auto& o : Options)
        EXPECT_TRUE((p.*o.getter)()) << o.nom << " absent";
    for (const auto& o : Options) {
        EcrireNombre(HKCU, Produit, o.nom, 0);
        EXPECT_FALSE((p.*o.getter)()) << o.nom << " = 0";
        EcrireNombre(HKCU, Produit, o.nom, 2);
        EXPECT_TRUE((p.*o.getter)()) << o.nom << " = 2";
        EcrireTexte(HKCU, Produit, o.nom, "0");
        EXPECT_TRUE((p.*o.getter)()) << o.nom << " as text";
    }
}

TEST_F(Parametres, ChaqueNombreLitSaValeur)
{
    CParametresRegistre p("");
    for (const auto& n : Nombres)
        EXPECT_EQ((p.*n.getter)(), -1) << n.nom << " absent";
    int32_t v = 10;
    for (const auto& n : Nombres)
        EcrireNombre(HKCU, Produit, n.nom, ++v);
    v = 10;
    for (const auto& n : Nombres)
        EXPECT_EQ((p.*n.getter)(), ++v) << n.nom;

    EcrireNombre(HKCU, Produit, "NoteMinimale", -1);
    EcrireNombre(HKLM, Produit, "NoteMinimale", 5);
    EXPECT_EQ(p.RetourneNoteMinimale(), 5);
}

TEST_F(Parametres, Constantes)
{
    EcrireTexte(HKCU, Produit, "Stats", "autre");
    EcrireTexte(HKCU, Produit, "StatsEsp", "autre");
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneStats(), "Stats");
    EXPECT_EQ(p.RetourneStatsEsp(), "StatsEsp");
    const CParametres& i = p;
    EXPECT_EQ(i.RetourneConstante1(), 50);
    EXPECT_EQ(i.RetourneConstante2(), 30);
    EXPECT_EQ(i.RetourneConstante3(), 25);
    EXPECT_EQ(i.RetourneConstante4(), 35);
    EXPECT_EQ(i.RetourneConstante5(), 80);
    EXPECT_EQ(i.RetourneConstante6(), 400);
    EXPECT_EQ(i.RetourneConstante7(), 4000);
    EXPECT_EQ(i.RetourneNombreChaine133(), 0);
}

TEST_F(Parametres, LeGroupePasseAvantLeProduit)
{
    const std::string g = Groupes + "\\G";
    for (const std::string& cle : {Produit, g}) {
        const bool groupe = cle == g;
        EcrireTexte(HKCU, cle, "RepBase", groupe ? "C:\\Groupe" : "C:\\Produit");
        EcrireNombre(HKCU, cle, "OptSons", groupe ? 0 : 1);
        EcrireNombre(HKCU, cle, "NoteMinimale", groupe ? 4 : 3);
        EcrireTexte(HKCU, cle, "CleConseils", groupe ? "g" : "p");
        EcrireTexte(HKCU, cle, "nomGroupeStandard", groupe ? "g" : "p");
        EcrireTexte(HKCU, cle, "CheminAccesFichierRegistres", groupe ? "C:\\g.reg" : "C:\\p.reg");
    }
    // Only in the product key, and only in the group's machine side.
    EcrireTexte(HKCU, Produit, "RepSons", "C:\\Sons");
    EcrireTexte(HKLM, g, "RepJeux", "C:\\JeuxGroupe");
    EcrireTexte(HKCU, Produit, "RepJeux", "C:\\JeuxProduit");

    CParametresRegistre p("G");
    EXPECT_EQ(p.RetourneRepBase(), "C:\\Groupe");
    EXPECT_FALSE(p.RetourneOptSons());
    EXPECT_EQ(p.RetourneNoteMinimale(), 4);
    EXPECT_EQ(p.RetourneCleConseils(), "g");
    EXPECT_EQ(p.RetourneRepSons(), "C:\\Sons");
    EXPECT_EQ(p.RetourneRepJeux(), "C:\\JeuxGroupe");
    EXPECT_EQ(p.RetourneNomGroupeStandard(), "p");
    EXPECT_EQ(p.RetourneCheminAccesFichierRegistres(), "C:\\p.reg");

    CParametresRegistre sansGroupe("");
    EXPECT_EQ(sansGroupe.RetourneRepBase(), "C:\\Produit");
    EXPECT_TRUE(sansGroupe.RetourneOptSons());
}

TEST_F(Parametres, ValeurDuGroupeDeMauvaisTypeMasqueLeProduit)
{
    const std::string g = Groupes + "\\G";
    EcrireTexte(HKCU, Produit, "RepBase", "C:\\Produit");
    EcrireNombre(HKCU, Produit, "OptSons", 0);
    EcrireNombre(HKCU, Produit, "NoteMinimale", 3);
    EcrireTexte(HKCU, Produit, "RepSons", "C:\\Sons");
    EcrireNombre(HKCU, g, "RepBase", 1);
    EcrireTexte(HKCU, g, "OptSons", "0");
    EcrireTexte(HKCU, g, "NoteMinimale", "3");
    EcrireBrut(HKLM, g, "RepSons", REG_EXPAND_SZ, B("C:\\Autre\0", 9));

    CParametresRegistre p("G");
    EXPECT_EQ(p.RetourneRepBase(), "");
    EXPECT_TRUE(p.RetourneOptSons());
    EXPECT_EQ(p.RetourneNoteMinimale(), -1);
    EXPECT_EQ(p.RetourneRepSons(), "");
}

TEST_F(Parametres, GroupeAvecBarreOblique)
{
    EcrireTexte(HKCU, Groupes + "\\A\\B", "RepBase", "C:\\AB");
    EcrireTexte(HKCU, Produit, "RepBase", "C:\\Produit");
    CParametresRegistre p("A/B");
    EXPECT_EQ(p.RetourneRepBase(), "C:\\AB");
    EXPECT_TRUE(CleExiste(HKLM, Groupes + "\\A\\B"));
}

TEST_F(Parametres, ChoisirGroupe)
{
    EcrireTexte(HKCU, Produit, "RepBase", "C:\\Produit");
    EcrireTexte(HKCU, Produit, "RepSons", "C:\\SonsProduit");
    EcrireTexte(HKCU, Groupes + "\\G", "RepBase", "C:\\G");
    // A group that HKEY_LOCAL_MACHINE refuses: no ordinary key below a volatile one.
    CreerCleVolatile(HKLM, Groupes + "\\V");
    EcrireTexte(HKCU, Groupes + "\\V\\Sous", "RepBase", "C:\\Refuse");

    CParametresRegistre p("");
    p.ChoisirGroupe("G");
    EXPECT_EQ(p.RetourneRepBase(), "C:\\G");
    p.ChoisirGroupe("V/Sous");
    EXPECT_EQ(p.RetourneRepBase(), "C:\\Produit");
    EXPECT_FALSE(p.GroupeDefini());
    EXPECT_TRUE(CleExiste(HKCU, Groupes + "\\V\\Sous"));

    // The constructor keeps such a group key: its user side still answers.
    CParametresRegistre q("V/Sous");
    EXPECT_TRUE(q.GroupeDefini());
    EXPECT_EQ(q.RetourneRepBase(), "C:\\Refuse");
    EXPECT_EQ(q.RetourneRepSons(), "C:\\SonsProduit");
    q.ChoisirGroupe("");
    EXPECT_EQ(q.RetourneRepBase(), "C:\\Produit");
    EXPECT_TRUE(q.GroupeDefini());
}

TEST_F(Parametres, AucuneCleOuverte)
{
    CreerCleVolatile(HKCU, RacineProduit);
    CreerCleVolatile(HKLM, RacineProduit);
    CParametresRegistre p("");
    EXPECT_EQ(p.RetourneRepBase(), "");
    EXPECT_EQ(p.RetourneBanqueMots(), "");
    EXPECT_EQ(p.RetourneConseils(), "");
    EXPECT_EQ(p.RetourneCheminAccesFichierRegistres(), "");
    EXPECT_EQ(p.RetourneCheminFichierDL(), "\\");
    EXPECT_EQ(p.RetourneCheminFichierEspion(), "\\");
    EXPECT_EQ(p.RetourneCheminFichierErgonomie(), "\\");
    EXPECT_EQ(p.RetourneCheminFichierUsagers(), "\\Dlune.dlg");
    EXPECT_TRUE(p.RetourneOptSons());
    EXPECT_EQ(p.RetourneNoteMaximale(), -1);
    EXPECT_EQ(p.RetourneStats(), "Stats");
    EXPECT_FALSE(p.ImporterFichierRegistres());
}

TEST(NomsValeursRegistre, TableDansSonOrdre)
{
    namespace NV = NomsValeursRegistre;
    ASSERT_EQ(NV::Nombre, 75);
    EXPECT_EQ(NV::Table[0], "Stats");
    EXPECT_EQ(NV::Table[1], "StatsEsp");
    EXPECT_EQ(NV::Table[2], "Groupes");
    EXPECT_EQ(NV::Table[3], "RepBase");
    EXPECT_EQ(NV::Table[49], "Dlune.dlg");
    EXPECT_EQ(NV::Table[74], "nomGroupeStandard");
    EXPECT_EQ(&NV::FichierUsagers, &NV::Table[49]);
    EXPECT_EQ(&NV::CheminAccesFichierRegistres, &NV::Table[73]);
    // Every getter's value name is in the table, and each name once.
    for (int i = 0; i < NV::Nombre; ++i)
        for (int j = i + 1; j < NV::Nombre; ++j)
            EXPECT_NE(NV::Table[i], NV::Table[j]);
    auto present = [&](const std::string& nom) {
        for (const auto& t : NV::Table)
            if (t == nom)
                return true;
        return false;
    };
    for (const auto& r : Repertoires)
        EXPECT_TRUE(present(r.nom)) << r.nom;
    for (const auto& o : Options)
        EXPECT_TRUE(present(o.nom)) << o.nom;
    for (const auto& n : Nombres)
        EXPECT_TRUE(present(n.nom)) << n.nom;
}

} // namespace
