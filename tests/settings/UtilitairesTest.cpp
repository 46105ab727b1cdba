#include "settings/Utilitaires.h"

#include <gtest/gtest.h>

#include "tests/common/AllocationsEssai.h"
#include "tests/common/RepertoireTemporaire.h"

#include <sstream>

namespace {

struct CasChemin { const char* entree; const char* attendu; };

TEST(NormaliserChemin, TableDeCas)
{
    const CasChemin cas[] = {
        {"C:\\a\\b\\..\\c", "C:\\a\\c"},
        {"C:\\a\\.\\b", "C:\\a\\b"},
        {"C:\\a\\..\\..\\b", "C:.\\b"},
        {"a\\..", "a."},
        {"\\..\\x", ".\\x"},
        {"C:\\dir\\.hidden", "C:\\dirhidden"},
        {"C:", "C:"},
        {"", ""},
        {"C:\\a\\", "C:\\a\\"},
        {"C:/a/../b", "C:/a/../b"},
        {"C:\\a\\\\b", "C:\\a\\\\b"},
        {"C:\\A\\B\\..\\..\\c", "C:\\c"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NormaliserChemin(c.entree), c.attendu) << "path: " << c.entree;
}

TEST(RemplacerNonAlphanumeriques, TitreAccentue)
{
    std::string titre = "Le\xE7on 1: \xE9t\xE9";
    RemplacerNonAlphanumeriques(titre, '_');
    EXPECT_EQ(titre, "Le_on 1_ _t_");

    std::string plie = "Le\xE7on 1: \xE9t\xE9";
    RetirerAccents(plie);
    RemplacerNonAlphanumeriques(plie, '_');
    EXPECT_EQ(plie, "Lecon 1_ ete");

    std::string controle = B("a\0\x1F\x7F\x80~", 6);
    RemplacerNonAlphanumeriques(controle, '_');
    EXPECT_EQ(controle, "a_____");
}

TEST(InverserChaine, Longueurs)
{
    std::string vide, un = "x", pair = B("ab\0d", 4), impair = "abc";
    InverserChaine(vide);
    InverserChaine(un);
    InverserChaine(pair);
    InverserChaine(impair);
    EXPECT_EQ(vide, "");
    EXPECT_EQ(un, "x");
    EXPECT_EQ(pair, B("d\0ba", 4));
    EXPECT_EQ(impair, "cba");
}

TEST(Majuscules, SeulesLesLettresAscii)
{
    const std::string texte = "abc\xE9z09-_{";
    EXPECT_EQ(EnMajuscules(texte), "ABC\xE9Z09-_{");
    EXPECT_EQ(texte, "abc\xE9z09-_{");
    std::string modifie = "aZ\xFF";
    EXPECT_EQ(&MettreEnMajuscules(modifie), &modifie);
    EXPECT_EQ(modifie, "AZ\xFF");
}

TEST(Brouilleur, CleNulleOuNegativeNeChangeRien)
{
    for (int32_t cle : {0, -1, INT32_MIN}) {
        EXPECT_EQ(BrouillerChaine("abc", cle), "abc");
        EXPECT_EQ(DebrouillerChaine("abc", cle), "abc");
    }
}

TEST(Brouilleur, OctetsConnus)
{
    // a(0x61)+1+0+1 = 0x63, b(0x62)+1+1+1 = 0x65, then reversed.
    EXPECT_EQ(BrouillerChaine("ab", 1), "\x65\x63");
    // Only the low eight bits of the sum count.
    EXPECT_EQ(BrouillerChaine("\xFF", 0x100), B("\x00", 1));
}

TEST(Brouilleur, AllerRetour)
{
    const std::string textes[] = {"", "x", "motdepasse", B("\0\x80\xFF\x01\0", 5), std::string(300, '\xFE')};
    for (int32_t cle : {1, 7, 255, 256, 0x7FFFFFFF, 0x1234567}) {
        for (const auto& t : textes) {
            const std::string b = BrouillerChaine(t, cle);
            EXPECT_EQ(b.size(), t.size());
            EXPECT_EQ(DebrouillerChaine(b, cle), t);
            if (t.size() > 1) {
                EXPECT_NE(b, t);
            }
        }
    }
}

TEST(ChaineBinaire, Ecriture)
{
    std::ostringstream vide(std::ios::binary), abc(std::ios::binary), nul(std::ios::binary);
    EcrireChaineBinaire(vide, "");
    EcrireChaineBinaire(abc, "abc");
    EcrireChaineBinaire(nul, B("\0\xE9", 2));
    EXPECT_EQ(vide.str(), B("\0\0\0\0", 4));
    EXPECT_EQ(abc.str(), B("\x03\0\0\0abc", 7));
    EXPECT_EQ(nul.str(), B("\x02\0\0\0\0\xE9", 6));
}

struct CasLecture {
    std::string octets;
    std::string attendu;
    bool echoue;
};

TEST(ChaineBinaire, Lecture)
{
    const CasLecture cas[] = {
        {"", "", true},
        {B("\x05\0\0\0ab", 6), B("ab\0\0\0", 5), true},
        {B("\x02\0\0\0a\0", 6), B("a\0", 2), false},
        {B("\x03\0\0\0abcd", 8), "abc", false},
        {B("\0\0\0\0", 4), "", false},
        // A cut count keeps the bytes it got.
        {B("\x02\0", 2), B("\0\0", 2), true},
        {B("\xFF\xFF\xFF\xFF" "abc", 7), "", true},
        {B("\x00\x00\x00\x40" "abc", 7), "", true},
    };
    for (const auto& c : cas) {
        std::istringstream in(c.octets, std::ios::binary);
        EXPECT_EQ(LireChaineBinaire(in), c.attendu);
        EXPECT_EQ(in.fail(), c.echoue);
    }
}

TEST(ChaineBinaire, FluxVideEnFinDeFichier)
{
    std::istringstream in(std::string(), std::ios::binary);
    EXPECT_EQ(LireChaineBinaire(in), "");
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(in.fail());
}

// Long strings: sized as their bytes arrive, so that a count costs no more than the stream holds.
TEST(ChaineBinaire, LongueChaineEtCompteAbime)
{
    const std::string longue(70000, 'q');
    const std::string compte70000 = B("\x70\x11\x01\x00", 4);
    const struct { const char* nom; std::string octets; std::string attendu; bool echoue; } cas[] = {
        {"entiere", compte70000 + longue + "suite", longue, false},
        {"coupee d'un octet", compte70000 + longue.substr(1), "", true},
        {"compte de 16 Mio - 1, trois octets", B("\xFF\xFF\xFF\x00" "abc", 7), "", true},
        {"compte de 16 Mio, trois octets", B("\x00\x00\x00\x01" "abc", 7), "", true},
    };
    for (const auto& c : cas) {
        std::istringstream in(c.octets, std::ios::binary);
        std::string lue;
        const size_t pic = allocations_essai::PicPendant([&] { lue = LireChaineBinaire(in); });
        EXPECT_TRUE(lue == c.attendu) << c.nom << ": " << lue.size() << " bytes";
        EXPECT_EQ(in.fail(), c.echoue) << c.nom;
        EXPECT_LT(pic, 3 * c.octets.size() + 256 * 1024) << c.nom;
    }
}

TEST(ChaineBinaire, LaMemoireQuiManqueFaitEchouerLaLecture)
{
    const std::string deuxMio(2 * 1024 * 1024, 'z');
    std::string octets = B("\x00\x00\x20\x00", 4) + deuxMio;
    std::istringstream in(octets, std::ios::binary);
    allocations_essai::RefusAuDela refus(1024 * 1024);
    std::string lue = "avant";
    EXPECT_NO_THROW(lue = LireChaineBinaire(in));
    EXPECT_EQ(lue, "");
    EXPECT_TRUE(in.fail());
}

TEST(OctetsRestants, FluxConnusEtInconnus)
{
    std::istringstream in(std::string(10, 'a'), std::ios::binary);
    EXPECT_EQ(OctetsRestants(in), 10);
    in.ignore(3);
    EXPECT_EQ(OctetsRestants(in), 7);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(in.tellg(), std::streampos(3));
    in.ignore(20);
    EXPECT_EQ(OctetsRestants(in), -1);  // at the end: no longer good
    EXPECT_TRUE(in.eof());

    RepertoireTemporaire rep;
    EcrireFichierEntier(rep.Fichier("f.bin"), "0123456789");
    std::ifstream f(rep.Fichier("f.bin"), std::ios::binary);
    EXPECT_EQ(f.get(), '0');
    EXPECT_EQ(OctetsRestants(f), 9);
    EXPECT_EQ(f.get(), '1');
}

TEST(RetirerAccents, Cas)
{
    std::string eleve = "\xC9L\xC8VE";
    RetirerAccents(eleve);
    EXPECT_EQ(eleve, "ELEVE");

    std::string y = "\x9F\xFF\xFD\xE7\xC7";
    RetirerAccents(y);
    EXPECT_EQ(y, "YyycC");

    std::string garde = "\x9C\xC6\xDF\x8A\xD8";
    RetirerAccents(garde);
    EXPECT_EQ(garde, "\x9C\xC6\xDF\x8A\xD8");

    std::string nul = B("\xE9\0\xE9", 3);
    RetirerAccents(nul);
    EXPECT_EQ(nul, B("e\0\xE9", 3));
}

TEST(RetirerAccents, TableComplete)
{
    std::string tout =
        "\xE9\xE8\xEA\xEB\xE0\xE2\xE1\xE4\xE3\xE5\xE7\xF4\xF3\xF2\xF5\xF6\xEE\xEF\xEC\xED\xFB\xF9\xFA\xFC\xF1\xFD\xFF"
        "\xC9\xC8\xCA\xCB\xC0\xC2\xC1\xC4\xC3\xC5\xC7\xD4\xD3\xD2\xD5\xD6\xCE\xCF\xCC\xCD\xDB\xD9\xDA\xDC\xD1\xDD\x9F";
    RetirerAccents(tout);
    EXPECT_EQ(tout, "eeeeaaaaaacoooooiiiiuuuunyyEEEEAAAAAACOOOOOIIIIUUUUNYY");
}

}  // namespace
