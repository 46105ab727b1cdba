#include "editor/MotDePasse.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/editor/InstallationEssai.h"
#include "tests/common/PremiereDifference.h"

namespace {

using essai_editeur::InstallationEssai;
using essai_editeur::TenueFichier;

// A password store whose key the test chooses.
class MotDePasseEssai : public CMotDePasseFichier {
public:
    explicit MotDePasseEssai(int32_t cle = CleGestion) : CMotDePasseFichier("GESTION", cle) {}
};

class MotDePasse : public InstallationEssai {
protected:
    std::string Fichier() const { return Usagers() + "\\GESTION.DRS"; }
    DWORD Attributs() const { return GetFileAttributesA(Fichier().c_str()); }
    // Writes the password file holding "Secret" and answers its bytes.
    std::string EcrireSecret()
    {
        CMotDePasseGestion m;
        m.FixerMotDePasse("Secret");
        m.Sauvegarder();
        return LireFichierEntier(Fichier());
    }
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

// A file that opens but does not read whole (a count that its bytes cannot honour, whatever its
// size, or a count cut short) keeps the gate shut: the password is asked for, no text matches,
// and the file is left as it is.
TEST_F(MotDePasse, FichierAbimeGardeLaPorteFermee)
{
    {
        CMotDePasseGestion m;
        m.FixerMotDePasse("Secret");
        m.Sauvegarder();
    }
    const std::string valide = LireFichierEntier(Fichier());
    ASSERT_EQ(valide.size(), 10u);
    const std::string corps = valide.substr(4);
    struct Cas {
        const char* description;
        std::string contenu;
    };
    const Cas cas[] = {
        {"one bit flipped in the count: 0x10006", B("\x06\x00\x01\x00", 4) + corps},
        {"count 7, six bytes", B("\x07\0\0\0", 4) + corps},
        {"count 64 KiB + 1, six bytes", B("\x01\x00\x01\x00", 4) + corps},
        {"count 16 MiB, six bytes", B("\x00\x00\x00\x01", 4) + corps},
        {"count 16 MiB + 1, no byte", B("\x01\x00\x00\x01", 4)},
        {"count 4 GiB - 1", B("\xFF\xFF\xFF\xFF", 4) + corps},
        {"count cut to one byte", B("\x06", 1)},
        {"count of zero cut to three bytes", B("\0\0\0", 3)},
    };
    for (const Cas& c : cas) {
        SetFileAttributesA(Fichier().c_str(), FILE_ATTRIBUTE_NORMAL);
        EcrireFichierEntier(Fichier(), c.contenu);
        SetFileAttributesA(Fichier().c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
        CMotDePasseGestion m;
        EXPECT_TRUE(m.FichierAbime()) << c.description;
        EXPECT_TRUE(m.Exige()) << c.description;
        for (const char* saisie : {"", "Secret", "SECRET", "\xFF", "a"})
            EXPECT_FALSE(m.Verifier(saisie)) << c.description << " / " << saisie;
        EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(Fichier()), c.contenu) << c.description;
        EXPECT_EQ(Attributs() & 0x27u, 0x23u) << c.description;
    }
}

// Files that read whole, and the file without a byte, are not damaged: only a set password is
// asked for.
TEST_F(MotDePasse, FichiersLusEntiersNeSontPasAbimes)
{
    struct Cas {
        std::string contenu;
        bool exige;
    };
    const Cas cas[] = {
        {B("\0\0\0\0", 4), false},
        {"", false},
        {B("\x01\0\0\0" "a", 5), true},
    };
    for (const Cas& c : cas) {
        SetFileAttributesA(Fichier().c_str(), FILE_ATTRIBUTE_NORMAL);
        EcrireFichierEntier(Fichier(), c.contenu);
        CMotDePasseGestion m;
        EXPECT_FALSE(m.FichierAbime()) << c.contenu.size();
        EXPECT_EQ(m.Exige(), c.exige) << c.contenu.size();
        EXPECT_EQ(m.Verifier(""), !c.exige) << c.contenu.size();
        EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(Fichier()), c.contenu) << c.contenu.size();
    }
}

// Only a password file that is absent means that no password is set, and only then is the file
// written. One that is there but does not open (held by another program that does not share
// reading, a folder of that name) keeps the gate shut, as a damaged file does, and is left as it
// is; one held with reading shared reads as usual.
TEST_F(MotDePasse, SeulUnFichierAbsentVeutDireSansMotDePasse)
{
    enum class Chemin { Absent, Fichier, Dossier };
    enum class Attendu { SansMotDePasse, Secret, PorteFermee };
    struct Cas {
        const char* description;
        Chemin chemin;
        bool tenu;
        DWORD partage;
        Attendu attendu;
    };
    const Cas cas[] = {
        {"absent", Chemin::Absent, false, 0, Attendu::SansMotDePasse},
        {"held, no sharing", Chemin::Fichier, true, 0, Attendu::PorteFermee},
        {"held, writing shared only", Chemin::Fichier, true, FILE_SHARE_WRITE, Attendu::PorteFermee},
        {"held, reading shared", Chemin::Fichier, true, FILE_SHARE_READ, Attendu::Secret},
        {"held, reading and writing shared", Chemin::Fichier, true, FILE_SHARE_READ | FILE_SHARE_WRITE,
         Attendu::Secret},
        {"a folder of that name", Chemin::Dossier, false, 0, Attendu::PorteFermee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.description);
        SetFileAttributesA(Fichier().c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(Fichier().c_str());
        RemoveDirectoryA(Fichier().c_str());
        std::string avant;
        if (c.chemin == Chemin::Fichier) {
            avant = EcrireSecret();
        } else if (c.chemin == Chemin::Dossier) {
            ASSERT_TRUE(CreateDirectoryA(Fichier().c_str(), nullptr));
        }
        {
            std::unique_ptr<TenueFichier> tenue;
            if (c.tenu)
                tenue.reset(new TenueFichier(Fichier(), c.partage));
            CMotDePasseGestion m;
            switch (c.attendu) {
            case Attendu::SansMotDePasse:
                EXPECT_FALSE(m.FichierAbime());
                EXPECT_FALSE(m.Exige());
                EXPECT_TRUE(m.Verifier(""));
                break;
            case Attendu::Secret:
                EXPECT_FALSE(m.FichierAbime());
                EXPECT_EQ(m.RetourneMotDePasse(), "Secret");
                EXPECT_TRUE(m.Verifier("sECRET"));
                break;
            case Attendu::PorteFermee:
                EXPECT_TRUE(m.FichierAbime());
                EXPECT_TRUE(m.Exige());
                for (const char* saisie : {"", "Secret", "SECRET"})
                    EXPECT_FALSE(m.Verifier(saisie)) << saisie;
                break;
            }
        }
        if (c.chemin == Chemin::Dossier) {
            EXPECT_NE(Attributs(), INVALID_FILE_ATTRIBUTES);
            EXPECT_TRUE(Attributs() & FILE_ATTRIBUTE_DIRECTORY);
        } else if (c.chemin == Chemin::Absent) {
            EXPECT_EQ(LireFichierEntier(Fichier()), B("\0\0\0\0", 4));
            EXPECT_EQ(Attributs() & 0x27u, 0x23u);
        } else {
            EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(Fichier()), avant);
            EXPECT_EQ(Attributs() & 0x27u, 0x23u);
        }
    }
}

// A hold that ends within about a second is waited for: the password is read once it ends.
TEST_F(MotDePasse, UneTenueBreveEstAttendue)
{
    const std::string avant = EcrireSecret();
    TenueFichier tenue(Fichier(), 0);
    tenue.LibererApres(200);
    CMotDePasseGestion m;
    EXPECT_FALSE(m.FichierAbime());
    EXPECT_EQ(m.RetourneMotDePasse(), "Secret");
    EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(Fichier()), avant);
}

// A users directory that does not exist holds no password file: no password, and the file that
// cannot be written there is not reported (nor the directory made).
TEST_F(MotDePasse, RepertoireUsagersAbsentSansMotDePasse)
{
    const std::string absent = Usagers() + "\\Absent";
    essai_editeur::EcrireTexte("RepUsagers", absent);
    CMotDePasseGestion m;
    EXPECT_FALSE(m.FichierAbime());
    EXPECT_FALSE(m.Exige());
    EXPECT_EQ(m.RetourneChemin(), absent + "\\GESTION.DRS");
    EXPECT_EQ(GetFileAttributesA(absent.c_str()), INVALID_FILE_ATTRIBUTES);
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
