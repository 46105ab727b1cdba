// Damaged element lists, courses and models: a count that the file cannot honour is refused
// within memory of the order of the file's size, and memory that runs out skips the model
// instead of ending the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/Cours.h"
#include "editor/DepotModelesFichiers.h"
#include "editor/DlgBanquesCours.h"
#include "editor/ModeleCours.h"
#include "editor/MotDePasse.h"
#include "editor/Ressources.h"
#include "editor/SequenceElements.h"
#include "tests/common/AllocationsEssai.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/PiloteDialogue.h"
#include "tests/editor/ProgrammeEssai.h"

namespace {

using allocations_essai::PicPendant;
using allocations_essai::RefusAuDela;
using essai_editeur::InstallationEssai;
using essai_editeur::ListeDlm;
using Mots = std::vector<std::string>;

constexpr size_t UnMio = 1024 * 1024;

std::string Octets(CModeleCours& m)
{
    std::ostringstream o(std::ios::binary);
    m.Ecrire(o);
    m.EcrireSuites(o);
    return o.str();
}

// An element count that claims far more than the file holds, then `taille` bytes that each
// read as one element record of version 0 (0x00) or below (0x80 to 0xFF).
std::string CompteEnorme(char octet, size_t taille)
{
    return B("\xFF\xFF\xFF\x7F", 4) + std::string(taille, octet);
}

// The bytes 0x80 to 0xFF over and over.
std::string OctetsHauts(size_t taille)
{
    std::string s(taille, '\0');
    for (size_t i = 0; i < taille; ++i)
        s[i] = static_cast<char>(0x80 + i % 0x80);
    return s;
}

TEST(LectureAbimee, UnCompteQueLeFluxNePeutTenirEstRefuseSansMemoireALaMesureDuCompte)
{
    RepertoireTemporaire rep;
    const std::string fichier = rep.Fichier("abime.dms");
    // What one reader makes of the file; answers its answer.
    const struct { const char* nom; std::function<bool()> lire; } lecteurs[] = {
        {"sequence", [&] { CSequenceElements s; return s.Charger(fichier); }},
        {"cours", [&] { CCours c; return c.Charger(fichier); }},
        {"modele", [&] { CModeleCours m; return m.Charger(fichier); }},
        {"liste d'entiers", [&] { CListeEntiers l; return l.Charger(fichier); }},
    };
    const struct { const char* nom; std::string octets; } fichiers[] = {
        {"octets 00", CompteEnorme('\0', UnMio)},
        {"octets 80 a FF", B("\xFF\xFF\xFF\x7F", 4) + OctetsHauts(UnMio)},
        {"octets FF", CompteEnorme('\xFF', UnMio)},
    };
    for (const auto& f : fichiers) {
        EcrireFichierEntier(fichier, f.octets);
        for (const auto& l : lecteurs) {
            bool ok = true;
            const size_t pic = PicPendant([&] { ok = l.lire(); });
            EXPECT_FALSE(ok) << f.nom << ", " << l.nom;
            // Some times the file's size: the count would ask for about 110 GB.
            EXPECT_LT(pic, 4 * UnMio) << f.nom << ", " << l.nom;
        }
    }

    // In a stream, the reader leaves the stream failed; the items it read stay.
    const std::string octets = CompteEnorme('\0', UnMio);
    std::istringstream in(octets, std::ios::binary);
    CSequenceElements s;
    EXPECT_FALSE(s.Lire(in));
    EXPECT_TRUE(in.fail());
    EXPECT_GT(s.Nombre(), 64);
    EXPECT_LT(s.Nombre(), 1000000);
}

TEST(LectureAbimee, LesCompteEnormesDesEntiersEtDuNomDansUnCours)
{
    CModeleCours neuf;
    const std::string corps = Octets(neuf);
    const size_t finElements = 4, finNom = 16;
    const struct { const char* nom; std::string octets; } cas[] = {
        // The name's count claims 16 MiB - 1 and the file holds a few bytes.
        {"nom", corps.substr(0, finNom) + B("\xFF\xFF\xFF\x00", 4) + corps.substr(finNom + 4)},
        // The integer list's count claims 2^31 - 1 values; 1 MiB of them follow.
        {"entiers", corps.substr(0, 20) + B("\xFF\xFF\xFF\x7F", 4) + std::string(UnMio, '\x01')},
        // The element list claims 2^31 - 1 elements; then the model's own bytes.
        {"elements", B("\xFF\xFF\xFF\x7F", 4) + corps.substr(finElements) + std::string(UnMio, '\0')},
    };
    RepertoireTemporaire rep;
    for (const auto& c : cas) {
        EcrireFichierEntier(rep.Fichier("m.dms"), c.octets);
        CModeleCours m;
        bool ok = true;
        const size_t pic = PicPendant([&] { ok = m.Charger(rep.Fichier("m.dms")); });
        EXPECT_FALSE(ok) << c.nom;
        EXPECT_LT(pic, 4 * UnMio) << c.nom;
    }
}

// Lists longer than the few items read unchecked: the count is weighed against the file
// and the reading goes on where it was.
TEST(LectureAbimee, UnModeleDeNombreuxElementsSeRelitEntier)
{
    CModeleCours m;
    for (int i = 0; i < 300; ++i) {
        CElementCours e;
        e.FixerType(i % 6);
        e.FixerEntier1(i);
        e.FixerTexte(std::string(static_cast<size_t>(i % 40), 'a' + i % 26));
        m.Ajouter(e);
        m.AjouterEntier(i * 7);
    }
    m.FixerTitre("Long");
    m.FixerNomBanqueMots("longue");
    RepertoireTemporaire rep;
    ASSERT_TRUE(m.Sauvegarder(rep.Fichier("long.dms")));
    CModeleCours relu;
    ASSERT_TRUE(relu.Charger(rep.Fichier("long.dms")));
    EXPECT_EQ(Octets(relu), Octets(m));
    EXPECT_EQ(relu.Nombre(), 300);
    EXPECT_EQ(relu.RetourneNomBanqueMots(), "longue");
}

// A good model whose one element's text is two MiB: reading it needs a block of that size.
void ModeleAGrosTexte(CModeleCours& m)
{
    CElementCours e;
    e.FixerType(1);
    e.FixerTexte(std::string(2 * UnMio, 'x'));
    m.Ajouter(e);
    m.FixerTitre("Gros");
    m.FixerNomBanqueMots("gros");
}

TEST(LectureAbimee, LaMemoireQuiManqueFaitEchouerLaLectureSansException)
{
    // An element count that the file honours, with one-byte records of version 0: the list
    // would need about 7 MB for the 100 000 bytes.
    const std::string versions0 = B("\xA0\x86\x01\x00", 4) + std::string(100000, '\0');
    CModeleCours gros;
    ModeleAGrosTexte(gros);
    const std::string octetsGros = Octets(gros);

    std::istringstream fluxVersions0(versions0, std::ios::binary);
    std::istringstream fluxGros(octetsGros, std::ios::binary);
    RepertoireTemporaire rep;
    EcrireFichierEntier(rep.Fichier("gros.dms"), octetsGros);
    EcrireFichierEntier(rep.Fichier("v0.dms"), versions0);

    RefusAuDela refus(UnMio);
    {
        CSequenceElements s;
        bool ok = true;
        EXPECT_NO_THROW(ok = s.Lire(fluxVersions0));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(fluxVersions0.fail());
        EXPECT_GT(s.Nombre(), 0);
    }
    {
        CModeleCours m;
        bool ok = true;
        EXPECT_NO_THROW(ok = m.Lire(fluxGros));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(fluxGros.fail());
    }
    for (const char* nom : {"gros.dms", "v0.dms"}) {
        CModeleCours m;
        CCours c;
        CSequenceElements s;
        bool ok[3] = {true, true, true};
        EXPECT_NO_THROW(ok[0] = m.Charger(rep.Fichier(nom))) << nom;
        EXPECT_NO_THROW(ok[1] = c.Charger(rep.Fichier(nom))) << nom;
        EXPECT_NO_THROW(ok[2] = s.Charger(rep.Fichier(nom))) << nom;
        EXPECT_FALSE(ok[0] || ok[1] || ok[2]) << nom;
    }
}

class LectureAbimeeInstallee : public InstallationEssai {
protected:
    void Banque(const std::string& nom) { EcrireFichierEntier(InstallationEssai::Banque(nom) + ".dlm", ListeDlm({"un"})); }
};

TEST_F(LectureAbimeeInstallee, LaMemoireQuiManqueSauteLeModele)
{
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais");
    Banque("gros");
    CModeleCours gros;
    ModeleAGrosTexte(gros);
    ASSERT_TRUE(gros.Sauvegarder(Modeles() + "\\gros.dms"));

    {
        CDepotModelesFichiers depot;
        ASSERT_EQ(depot.Nombre(), 2);
        int charges = 0;
        for (int i = 1; i <= 2; ++i) {
            std::unique_ptr<CModeleCours> m(depot.ChargerA(i));
            charges += m != nullptr;
        }
        EXPECT_EQ(charges, 2);
    }

    RefusAuDela refus(UnMio);
    CDepotModelesFichiers depot;
    for (int i = 1; i <= 2; ++i) {
        std::unique_ptr<CModeleCours> m;
        EXPECT_NO_THROW(m.reset(depot.ChargerA(i)));
        EXPECT_EQ(m != nullptr, depot.CheminA(i) == Modeles() + "\\a.dms") << depot.CheminA(i);
    }

    PiloteDialogue pilote;
    HWND dlg = nullptr;
    pilote.Etape([&] {
        dlg = PiloteDialogue::Dialogue(IDC_LISTE_BANQUES);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Lignes(GetDlgItem(dlg, IDC_LISTE_BANQUES)), (Mots{"anglais[Anglais]", "dlbm1[Standard]"}));
        Cliquer(dlg, IDOK);
    });
    CDlgBanquesCours dialogue(nullptr);
    EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), IDOK);
    EXPECT_TRUE(pilote.EtapesFinies());
    EXPECT_TRUE(pilote.Boites().empty());
}

TEST_F(LectureAbimeeInstallee, UnFichierDeMotDePasseAuCompteAbimeSeLitSansMemoireALaMesureDuCompte)
{
    // The count claims 16 MiB - 1 bytes; two follow.
    const std::string abime = B("\xFF\xFF\xFF\x00" "ab", 6);
    const std::string fichier = Usagers() + "\\GESTION.DRS";
    EcrireFichierEntier(fichier, abime);
    const size_t pic = PicPendant([] { CMotDePasseGestion m; });
    EXPECT_LT(pic, UnMio);
    EXPECT_EQ(LireFichierEntier(fichier), abime);  // it opened: it is not written again
}

TEST_F(LectureAbimeeInstallee, LeProgrammeDemarreAvecDeGrosModelesAbimes)
{
    Modele("a.dms", "Anglais", "anglais");
    Banque("anglais");
    EcrireFichierEntier(Modeles() + "\\abime8.dms", CompteEnorme('\0', 8 * UnMio));
    EcrireFichierEntier(Modeles() + "\\abime30.dms", B("\xFF\xFF\xFF\x7F", 4) + OctetsHauts(30 * UnMio));

    essai_programme::ProgrammeVocabox programme;
    if (HWND principal = programme.Attendre(essai_programme::Fenetre::Principal)) {
        EXPECT_EQ(essai_programme::LignesDAilleurs(GetDlgItem(principal, IDC_LISTE_BANQUES)),
                  (Mots{"anglais[Anglais]", "dlbm1[Standard]"}));
        essai_programme::CliquerDAilleurs(principal, IDOK);
    } else {
        ADD_FAILURE() << "the main dialog did not show";
    }
    EXPECT_EQ(programme.Fin(), 0) << "the program did not end, or ended with a failure";
}

}  // namespace
