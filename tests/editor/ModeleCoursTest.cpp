#include "editor/ModeleCours.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/RepertoireTemporaire.h"

namespace {

// Opens the spare fields, which have no accessors, to the tests.
class CModeleOuvert : public CModeleCours {
public:
    using CModeleCours::m_chainesSup;
    using CModeleCours::m_entiersSup;
    using CModeleCours::m_octetsSup;
};

const std::string ModeleNeuf =
    B("\0\0\0\0" "\x01\x01\x01\x01" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0"  // course body
      "\0\0\0\0" "\0\0\0\0"                                                    // title, second text
      "\0\0\0\x01\x01\x01\x01\x01"                                             // flags
      "\x02" "\0\0\0\0"                                                        // course trailer
      "\x03"
      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
      "\0\0\0\0\0",
      91);
const size_t FinCorps = 40;   // rows 1 to 19 of a new model

// A model with every field set to a value that is not its initial one.
void Remplir(CModeleOuvert& m)
{
    CElementCours e;
    e.FixerType(2);
    e.FixerTexte("avant|apr\xE8s");
    e.FixerObjectif1(90);
    e.FixerObjectif2(5);
    e.FixerDrapeau1(1);
    m.Ajouter(e);
    e.FixerType(0);
    e.FixerEntier2(12);
    m.Ajouter(e);
    m.FixerNom("Nom");
    m.FixerNomBanqueMots("banque1");
    m.FixerValeur1(3);
    m.FixerValeur2(-4);
    m.FixerOption1(0);
    m.FixerOption2(0);
    m.FixerOption3(0);
    m.FixerOption4(0);
    m.AjouterEntier(8);
    m.AjouterEntier(9);
    m.FixerTitre("Cours A-1 (bis)");
    m.FixerTexte2("Deuxi\xE8me texte");
    for (int i = 0; i < 5; ++i) {
        m.m_chainesSup[i] = "s" + std::to_string(i);
        m.m_entiersSup[i] = 100 + i;
        m.m_octetsSup[i] = static_cast<uint8_t>(200 + i);
    }
    m.FixerVerrouNom(1);
    m.FixerPermetOption1(0);
    m.FixerPermetOption2(0);
    m.FixerVerrouValeur1(1);
    m.FixerVerrouValeur2(1);
    m.FixerPermetRetrait(0);
    m.FixerPermetAjout(0);
    m.FixerPermetOption3(0);
}

std::string Sauve(CModeleCours& m, const RepertoireTemporaire& rep)
{
    const std::string chemin = rep.Fichier("m.dms");
    EXPECT_TRUE(m.Sauvegarder(chemin));
    return LireFichierEntier(chemin);
}

TEST(ModeleCours, ValeursInitiales)
{
    CModeleCours m;
    EXPECT_EQ(m.RetourneTitre(), "");
    EXPECT_EQ(m.RetourneTexte2(), "");
    EXPECT_EQ(m.RetourneOctetSup1(), 0);
    EXPECT_FALSE(m.RetourneVerrouNom());
    EXPECT_FALSE(m.RetourneVerrouValeur1());
    EXPECT_FALSE(m.RetourneVerrouValeur2());
    EXPECT_TRUE(m.RetournePermetOption1());
    EXPECT_TRUE(m.RetournePermetOption2());
    EXPECT_TRUE(m.RetournePermetOption3());
    EXPECT_TRUE(m.RetournePermetAjout());
    EXPECT_TRUE(m.RetournePermetRetrait());
}

TEST(ModeleCours, NeufEnQuatreVingtOnzeOctets)
{
    RepertoireTemporaire rep;
    CModeleCours m;
    EXPECT_EQ(Sauve(m, rep), ModeleNeuf);
}

TEST(ModeleCours, OrdreDesDrapeaux)
{
    // Rows 12 to 19: lock name, lock value 1, lock value 2, add, remove, option 1, option 3, option 2.
    const struct { void (CModeleCours::*fixer)(uint8_t); size_t ligne; } cas[] = {
        {&CModeleCours::FixerVerrouNom, 12},     {&CModeleCours::FixerVerrouValeur1, 13},
        {&CModeleCours::FixerVerrouValeur2, 14}, {&CModeleCours::FixerPermetAjout, 15},
        {&CModeleCours::FixerPermetRetrait, 16}, {&CModeleCours::FixerPermetOption1, 17},
        {&CModeleCours::FixerPermetOption3, 18}, {&CModeleCours::FixerPermetOption2, 19},
    };
    for (const auto& c : cas) {
        CModeleCours m;
        (m.*c.fixer)(0x42);
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(m.Ecrire(out));
        ASSERT_EQ(out.str().size(), FinCorps);
        EXPECT_EQ(out.str()[32 + c.ligne - 12], '\x42') << c.ligne;
    }
}

TEST(ModeleCours, SettersGardes)
{
    CModeleCours m;
    EXPECT_TRUE(m.FixerNom("a"));
    EXPECT_TRUE(m.FixerValeur1(1));
    EXPECT_TRUE(m.FixerValeur2(2));
    EXPECT_TRUE(m.FixerOption1(0));
    EXPECT_TRUE(m.FixerOption2(0));
    EXPECT_TRUE(m.FixerOption3(0));
    EXPECT_TRUE(m.AjouterEntier(3));
    EXPECT_TRUE(m.RetirerEntier(3));
    EXPECT_FALSE(m.RetirerEntier(3));
    m.AjouterEntier(4);

    m.FixerVerrouNom(1);
    m.FixerVerrouValeur1(1);
    m.FixerVerrouValeur2(1);
    m.FixerPermetOption1(0);
    m.FixerPermetOption2(0);
    m.FixerPermetOption3(0);
    m.FixerPermetAjout(0);
    m.FixerPermetRetrait(0);
    EXPECT_FALSE(m.FixerNom("b"));
    EXPECT_FALSE(m.FixerValeur1(10));
    EXPECT_FALSE(m.FixerValeur2(20));
    EXPECT_FALSE(m.FixerOption1(1));
    EXPECT_FALSE(m.FixerOption2(1));
    EXPECT_FALSE(m.FixerOption3(1));
    EXPECT_FALSE(m.AjouterEntier(3));
    EXPECT_FALSE(m.RetirerEntier(4));
    EXPECT_EQ(m.RetourneNom(), "a");
    EXPECT_EQ(m.RetourneValeur1(), 1);
    EXPECT_EQ(m.RetourneValeur2(), 2);
    EXPECT_FALSE(m.RetourneOption1());
    EXPECT_FALSE(m.RetourneOption2());
    EXPECT_FALSE(m.RetourneOption3());
    EXPECT_EQ(m.RetourneListeEntiers()->m_items, (std::vector<int32_t>{4}));
    // Not guarded.
    EXPECT_TRUE(m.FixerNomBanqueMots("b"));
    EXPECT_TRUE(m.FixerOption4(0));
    EXPECT_FALSE(m.RetourneOption4());
}

TEST(ModeleCours, NomDeFichier)
{
    const struct { std::string titre, nom; } cas[] = {
        {"Cours A-1 (bis)", "Cours A_1 _bis_"},
        {"", ""},
        {"\xC9t\xE9 \xE0 l'\xEEle", "Ete a l_ile"},
        {"a\\b/c*?.dms", "a_b_c___dms"},
    };
    for (const auto& c : cas) {
        CModeleCours m;
        m.FixerTitre(c.titre);
        EXPECT_EQ(m.RetourneNomFichier(), c.nom) << c.titre;
        EXPECT_EQ(m.RetourneTitre(), c.titre);
    }
}

TEST(ModeleCours, AllerRetourDeTousLesChamps)
{
    RepertoireTemporaire rep;
    CModeleOuvert m;
    Remplir(m);
    const std::string octets = Sauve(m, rep);

    CModeleOuvert relu;
    ASSERT_TRUE(relu.Charger(rep.Fichier("m.dms")));
    EXPECT_EQ(relu.Nombre(), 2);
    EXPECT_EQ(relu.ElementA(1)->TexteApresBarreType2(), "apr\xE8s");
    EXPECT_EQ(relu.ElementA(2)->RetourneEntier2(), 12);
    EXPECT_EQ(relu.RetourneNom(), "Nom");
    EXPECT_EQ(relu.RetourneNomBanqueMots(), "banque1");
    EXPECT_EQ(relu.RetourneTitre(), "Cours A-1 (bis)");
    EXPECT_EQ(relu.RetourneTexte2(), "Deuxi\xE8me texte");
    EXPECT_EQ(relu.RetourneValeur2(), -4);
    EXPECT_TRUE(relu.RetourneVerrouNom());
    EXPECT_FALSE(relu.RetournePermetOption3());
    EXPECT_EQ(relu.RetourneOctetSup1(), 200);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(relu.m_chainesSup[i], "s" + std::to_string(i));
        EXPECT_EQ(relu.m_entiersSup[i], 100 + i);
        EXPECT_EQ(relu.m_octetsSup[i], 200 + i);
    }
    EXPECT_EQ(Sauve(relu, rep), octets);
}

// Damaged or shortened model files, made from a full one.
TEST(ModeleCours, FichiersAbimes)
{
    RepertoireTemporaire rep;
    CModeleOuvert plein;
    Remplir(plein);
    const std::string octets = Sauve(plein, rep);
    std::ostringstream corps(std::ios::binary);
    plein.Ecrire(corps);
    const size_t finCorps = corps.str().size();
    const size_t finLigne21 = finCorps + 1 + 4 + 7;  // "banque1"
    const size_t debutSup = finLigne21 + 1;

    auto avecOctet = [&](size_t pos, char c) { std::string s = octets; s[pos] = c; return s; };

    // sup: 1 the spare fields are read, 0 they keep their values, -1 not looked at.
    const struct { const char* nom; std::string octets; bool ok; const char* banque; int sup; } cas[] = {
        {"complet", octets, true, "banque1", 1},
        {"coupe apres le corps", octets.substr(0, finCorps), true, "avant", 0},
        {"coupe apres la ligne 21", octets.substr(0, finLigne21), true, "banque1", 0},
        {"coupe dans les suites", octets.substr(0, debutSup + 6), true, "banque1", -1},
        {"seconde suite en version 4", avecOctet(finLigne21, '\x04') + "reste", true, "banque1", 1},
        {"seconde suite en version 2", avecOctet(finLigne21, '\x02'), true, "banque1", 0},
        {"seconde suite en version 0x80", avecOctet(finLigne21, '\x80'), true, "banque1", 0},
        {"seconde suite en version 0xFF", avecOctet(finLigne21, '\xFF'), true, "banque1", 0},
        {"premiere suite en version 0", avecOctet(finCorps, '\0'), true, "avant", -1},
        {"premiere suite en version 3", avecOctet(finCorps, '\x03'), true, "avant", -1},
        {"coupe dans le corps", octets.substr(0, finCorps - 1), false, "avant", 0},
        {"coupe dans un element", octets.substr(0, 20), false, "avant", 0},
        {"vide", "", false, "avant", 0},
        {"elements : -1", B("\xFF\xFF\xFF\xFF", 4) + ModeleNeuf.substr(4), true, "", -1},
        {"elements : enorme", B("\xF0\xFF\xFF\x7F", 4) + ModeleNeuf.substr(4), false, "avant", 0},
        {"titre : enorme", ModeleNeuf.substr(0, 24) + B("\xFF\xFF\xFF\xFF", 4) + ModeleNeuf.substr(28), false,
         "avant", 0},
    };
    for (const auto& c : cas) {
        EcrireFichierEntier(rep.Fichier("abime.dms"), c.octets);
        CModeleOuvert m;
        m.FixerNomBanqueMots("avant");
        m.m_chainesSup[4] = "avant";
        m.m_octetsSup[0] = 7;
        EXPECT_EQ(m.Charger(rep.Fichier("abime.dms")), c.ok) << c.nom;
        EXPECT_EQ(m.RetourneNomBanqueMots(), c.banque) << c.nom;
        if (c.sup == 1) {
            EXPECT_EQ(m.m_chainesSup[4], "s4") << c.nom;
            EXPECT_EQ(m.RetourneOctetSup1(), 200) << c.nom;
        } else if (c.sup == 0) {
            EXPECT_EQ(m.m_chainesSup[4], "avant") << c.nom;
            EXPECT_EQ(m.RetourneOctetSup1(), 7) << c.nom;
        }
    }
}

TEST(ModeleCours, FichierAbsent)
{
    RepertoireTemporaire rep;
    CModeleOuvert m;
    Remplir(m);
    EXPECT_FALSE(m.Charger(rep.Fichier("absent.dms")));
    EXPECT_EQ(m.Nombre(), 0);
    EXPECT_TRUE(m.RetourneListeEntiers()->m_items.empty());
    EXPECT_EQ(m.RetourneNom(), "");
    EXPECT_EQ(m.RetourneTitre(), "");
    EXPECT_EQ(m.RetourneTexte2(), "");
    EXPECT_EQ(m.RetourneValeur2(), -4);
    EXPECT_EQ(m.RetourneNomBanqueMots(), "banque1");
    EXPECT_FALSE(m.Sauvegarder(rep.Fichier("absent\\m.dms")));
}

}  // namespace
