#include "editor/MotDePasse.h"

#include <gtest/gtest.h>

#include "tests/editor/InstallationEssai.h"

namespace {

using essai_editeur::InstallationEssai;

// A password store whose key the test chooses.
class MotDePasseEssai : public CMotDePasseFichier {
public:
    explicit MotDePasseEssai(int32_t cle = CleGestion) : CMotDePasseFichier("GESTION", cle) {}
};

class MotDePasse : public InstallationEssai {
protected:
    std::string Fichier() const { return Usagers() + "\\GESTION.DRS"; }
    DWORD Attributs() const { return GetFileAttributesA(Fichier().c_str()); }
};

TEST_F(MotDePasse, SansFichierCreeLeMotDePasseVide)
{
    CMotDePasseGestion gestion;
    EXPECT_EQ(gestion.RetourneMotDePasse(), "");
    EXPECT_EQ(gestion.RetourneChemin(), Fichier());
    EXPECT_EQ(LireFichierEntier(Fichier()), B("\0\0\0\0", 4));
    EXPECT_EQ(Attributs() & 0x27u, 0x23u);  // read-only, hidden, archive
}

TEST_F(MotDePasse, FichierLectureSeuleReecritPuisLectureSeule)
{
    {
        MotDePasseEssai m;
        ASSERT_TRUE(Attributs() & FILE_ATTRIBUTE_READONLY);
        m.FixerMotDePasse("Directeur");
        m.Sauvegarder();
    }
    EXPECT_TRUE(Attributs() & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(LireFichierEntier(Fichier()).size(), 4u + 9u);
    MotDePasseEssai relu;
    EXPECT_EQ(relu.RetourneMotDePasse(), "Directeur");
}

TEST_F(MotDePasse, AllerRetourDeTousLesOctets)
{
    std::string tous;
    for (int c = 0; c < 256; ++c)
        tous += static_cast<char>(c);
    {
        CMotDePasseGestion m;
        m.FixerMotDePasse(tous);
        m.Sauvegarder();
    }
    const std::string fichier = LireFichierEntier(Fichier());
    ASSERT_EQ(fichier.size(), 4u + 256u);
    EXPECT_EQ(fichier.substr(0, 4), B("\0\1\0\0", 4));
    EXPECT_NE(fichier.substr(4), tous);  // scrambled, not in clear
    CMotDePasseGestion relu;
    EXPECT_EQ(relu.RetourneMotDePasse(), tous);
}

TEST_F(MotDePasse, FichierBrouilleAvecLaCleDuProgramme)
{
    // The tutor reads this file with the key of the build: byte i of the password plus the key
    // plus i + 1, modulo 256, the whole reversed, after the count.
    const std::string motDePasse = B("Cl\xE9\0z\xFF", 6);
    const uint32_t cle = static_cast<uint32_t>(VOCABOX_CLE_GESTION);
    std::string attendu = B("\x06\0\0\0", 4);
    for (size_t i = motDePasse.size(); i-- > 0;)
        attendu.push_back(static_cast<char>((static_cast<unsigned char>(motDePasse[i]) + cle + i + 1) & 0xFF));
    {
        CMotDePasseGestion m;
        m.FixerMotDePasse(motDePasse);
        m.Sauvegarder();
    }
    EXPECT_EQ(LireFichierEntier(Fichier()), attendu);
    CMotDePasseGestion relu;
    EXPECT_EQ(relu.RetourneMotDePasse(), motDePasse);
}

TEST_F(MotDePasse, FichierVideDonneLeMotDePasseVide)
{
    EcrireFichierEntier(Fichier(), "");
    CMotDePasseGestion m;
    EXPECT_EQ(m.RetourneMotDePasse(), "");
}

TEST(Verifier, CasseDesLettresAaZSeulement)
{
    struct Cas {
        const char* motDePasse;
        const char* saisie;
        bool accepte;
    } cas[] = {
        {"Secret", "sECRET", true},
        {"Secret", "Secret", true},
        {"Secret", "Secret ", false},
        {"\xE9t\xE9", "\xE9T\xE9", true},      // été / éTé: only t changes case
        {"\xE9t\xE9", "\xC9T\xC9", false},     // été / ÉTÉ: the accented letters differ
        {"", "", true},
        {"", "a", false},
        {"a", "", false},
    };
    for (const Cas& c : cas) {
        struct : CMotDePasse {
            void Sauvegarder() override {}
        } m;
        m.FixerMotDePasse(c.motDePasse);
        EXPECT_EQ(m.Verifier(c.saisie), c.accepte) << c.motDePasse << " / " << c.saisie;
    }
}

}  // namespace
