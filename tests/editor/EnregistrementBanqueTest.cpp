#include "editor/EnregistrementBanque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "editor/BanqueMots.h"

#include "tests/common/CheminsLongs.h"
#include "tests/common/RepertoireTemporaire.h"
#include "tests/common/PremiereDifference.h"

namespace {

const char* const Extensions[] = {".dlm", ".dal", ".dim"};

// The save's disk operations, one of which falls short or fails when the test says so.
class OperationsEssai : public COperationsEnregistrement {
public:
    // File written one byte short (its writer still answers true), or whose writer answers false.
    std::string court, enEchec;
    // Replacement that fails, counted from 1 (0: none), and the replacements asked for.
    int remplacementEnEchec = 0;
    int remplacements = 0;
    // No hard link can be made (as on a disk that has none); the copy that stands for one falls
    // one byte short or fails for the file of that extension.
    bool sansLiens = false;
    std::string copieCourte, copieEnEchec;
    // Base path of the bank: every one of its files that existed when the test began must still be
    // under its name at every step of the save.
    std::string base;
    std::vector<std::string> presents;
    int absences = 0;

    bool EcrireListeMots(const std::string& chemin, const std::vector<std::string>& mots) override
    {
        return Apres(chemin, COperationsEnregistrement::EcrireListeMots(chemin, mots));
    }
    bool EcrireAlphabet(const std::string& chemin, const std::string& alphabet) override
    {
        return Apres(chemin, COperationsEnregistrement::EcrireAlphabet(chemin, alphabet));
    }
    bool EcrireIndexMasques(const std::string& chemin, const std::string& alphabet,
                            const std::vector<std::string>& mots) override
    {
        return Apres(chemin, COperationsEnregistrement::EcrireIndexMasques(chemin, alphabet, mots));
    }
    bool Lier(const std::string& fichier, const std::string& lien) override
    {
        Verifier();
        return !sansLiens && COperationsEnregistrement::Lier(fichier, lien);
    }
    bool Copier(const std::string& fichier, const std::string& copie) override
    {
        Verifier();
        const bool ok = COperationsEnregistrement::Copier(fichier, copie);
        if (!copieCourte.empty() && Extension(fichier) == copieCourte) {
            const std::string contenu = LireFichierEntier(copie);
            EcrireFichierEntier(copie, contenu.substr(0, contenu.size() - 1));
        }
        return ok && !(Extension(fichier) == copieEnEchec);
    }
    bool Remplacer(const std::string& nouveau, const std::string& fichier) override
    {
        Verifier();
        if (++remplacements == remplacementEnEchec)
            return false;
        const bool ok = COperationsEnregistrement::Remplacer(nouveau, fichier);
        Verifier();
        return ok;
    }

private:
    static bool Fin(const std::string& chemin, const std::string& extension)
    {
        return !extension.empty() && chemin.size() >= extension.size() + 4 &&
               chemin.compare(chemin.size() - extension.size() - 4, extension.size() + 4, extension + ".tmp") == 0;
    }
    static std::string Extension(const std::string& chemin) { return chemin.substr(chemin.size() - 4); }
    void Verifier()
    {
        for (const std::string& e : presents)
            if (!FichierExiste(base + e))
                ++absences;
    }
    bool Apres(const std::string& chemin, bool ok)
    {
        if (Fin(chemin, court)) {
            const std::string contenu = LireFichierEntier(chemin);
            EcrireFichierEntier(chemin, contenu.substr(0, contenu.empty() ? 0 : contenu.size() - 1));
        }
        return ok && !Fin(chemin, enEchec);
    }
};

class EtapesEnregistrement : public ::testing::Test {
protected:
    RepertoireTemporaire rep;
    const std::string base = rep.Fichier("b");

    void Suivre(OperationsEssai& operations, const char* absent = nullptr)
    {
        operations.base = base;
        for (const char* e : Extensions)
            if (!absent || std::string(e) != absent)
                operations.presents.push_back(e);
    }
    void AnciensFichiers()
    {
        for (const char* e : Extensions)
            EcrireFichierEntier(base + e, std::string("ancien") + e);
    }
    // The bank still has its old files, and no new or set-aside file is left.
    void VerifierAnciensFichiers(const std::string& cas, const char* absent = nullptr)
    {
        for (const char* e : Extensions) {
            if (absent && std::string(e) == absent)
                EXPECT_FALSE(FichierExiste(base + e)) << cas << e;
            else
                EXPECT_EQ(LireFichierEntier(base + e), std::string("ancien") + e) << cas;
            EXPECT_FALSE(FichierExiste(base + e + ".tmp")) << cas << e;
            EXPECT_FALSE(FichierExiste(base + e + ".old")) << cas << e;
        }
    }
};

// A replacement that fails puts back, in one step, the files already replaced, byte for byte,
// whether the old files were kept by hard links or by copies; none of the bank's files ever
// leaves its name, and nothing is left beside them.
TEST_F(EtapesEnregistrement, RemplacementEnEchecRemetChaqueAncienFichier)
{
    const struct {
        const char* absent;  // old file that the bank lacks
        int remplacement;    // the .dlm, .dal, then .dim are replaced
        const char* signale;
    } cas[] = {
        {nullptr, 1, ".dlm"}, {nullptr, 2, ".dal"}, {nullptr, 3, ".dim"},
        {".dal", 2, ".dal"},  {".dal", 3, ".dim"},  {".dlm", 3, ".dim"},
    };
    for (const bool sansLiens : {false, true}) {
        for (const auto& c : cas) {
            const std::string nom = std::string(sansLiens ? "copies, " : "links, ") + "replacement " +
                                    std::to_string(c.remplacement) + (c.absent ? c.absent : "");
            AnciensFichiers();
            if (c.absent)
                DeleteFileA((base + c.absent).c_str());
            OperationsEssai operations;
            Suivre(operations, c.absent);
            operations.remplacementEnEchec = c.remplacement;
            operations.sansLiens = sansLiens;
            EXPECT_EQ(EnregistrerBanque(base, {"mer", "Bal"}, operations), base + c.signale) << nom;
            EXPECT_EQ(operations.remplacements, c.remplacement) << nom;
            EXPECT_EQ(operations.absences, 0) << nom;
            VerifierAnciensFichiers(nom, c.absent);
        }
    }
}

// An old file that cannot be kept (no hard link, and a copy that fails or falls short) stops the
// save before any file is replaced.
TEST_F(EtapesEnregistrement, AncienFichierQuiNePeutEtreGardeArreteLEnregistrement)
{
    for (const char* e : Extensions) {
        for (const bool courte : {false, true}) {
            const std::string nom = std::string(e) + (courte ? " copy short" : " copy failed");
            AnciensFichiers();
            OperationsEssai operations;
            Suivre(operations);
            operations.sansLiens = true;
            (courte ? operations.copieCourte : operations.copieEnEchec) = e;
            EXPECT_EQ(EnregistrerBanque(base, {"mer", "Bal"}, operations), base + e) << nom;
            EXPECT_EQ(operations.remplacements, 0) << nom;
            VerifierAnciensFichiers(nom);
        }
    }
}

// Saved through links or through copies, the bank has its new files, and no second name is
// left, not even one that an earlier save cut off left behind (read-only, or a link to the file).
TEST_F(EtapesEnregistrement, EnregistreeSansLaisserDeSecondNom)
{
    for (const bool sansLiens : {false, true}) {
        AnciensFichiers();
        EcrireFichierEntier(base + ".dlm.old", "reste");
        SetFileAttributesA((base + ".dlm.old").c_str(), FILE_ATTRIBUTE_READONLY);
        ASSERT_TRUE(CreateHardLinkA((base + ".dim.old").c_str(), (base + ".dim").c_str(), nullptr));
        OperationsEssai operations;
        Suivre(operations);
        operations.sansLiens = sansLiens;
        EXPECT_EQ(EnregistrerBanque(base, {"mer", "Bal"}, operations), "") << sansLiens;
        EXPECT_EQ(operations.remplacements, 3);
        EXPECT_EQ(operations.absences, 0);
        EXPECT_EQ(LireFichierEntier(base + ".dlm"), "mer\r\nBal\r\n");
        EXPECT_EQ(LireFichierEntier(base + ".dal"), B("\x06\0\0\0" "Baelmr", 10));
        EXPECT_EQ(LireFichierEntier(base + ".dim"), B("\x34\x0B", 2));
        for (const char* e : Extensions) {
            EXPECT_FALSE(FichierExiste(base + e + ".tmp")) << e;
            EXPECT_FALSE(FichierExiste(base + e + ".old")) << e;
        }
    }
}

TEST_F(EtapesEnregistrement, FichierIncompletSignaleEtGardeLaBanque)
{
    const struct {
        const char* court;
        const char* enEchec;
        const char* signale;
    } cas[] = {
        {".dlm", "", ".dlm"}, {".dal", "", ".dal"}, {".dim", "", ".dim"},
        {"", ".dlm", ".dlm"}, {"", ".dal", ".dal"}, {"", ".dim", ".dim"},
    };
    for (const auto& c : cas) {
        const std::string nom = std::string("short ") + c.court + ", failed " + c.enEchec;
        AnciensFichiers();
        OperationsEssai operations;
        operations.court = c.court;
        operations.enEchec = c.enEchec;
        EXPECT_EQ(EnregistrerBanque(base, {"mer", "Bal", "ciel"}, operations), base + c.signale) << nom;
        EXPECT_EQ(operations.remplacements, 0) << nom;
        VerifierAnciensFichiers(nom);
    }
}

TEST_F(EtapesEnregistrement, MasquesDeUnADeuxOctetsAuxBornes)
{
    // The first word holds the whole alphabet, the second its first letter only.
    const struct { int lettres; size_t octets; } cas[] = {{7, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    for (const auto& c : cas) {
        std::string alphabet;
        for (int i = 0; i < c.lettres; ++i)
            alphabet.push_back(static_cast<char>('A' + i));
        std::string plein(c.octets, '\0'), premier(c.octets, '\0');
        for (int i = 0; i < c.lettres; ++i)
            plein[size_t(i / 8)] = static_cast<char>(plein[size_t(i / 8)] | (1 << (i % 8)));
        premier[0] = 1;
        ASSERT_EQ(EnregistrerBanque(base, {alphabet, "A"}), "") << c.lettres;
        EXPECT_EQ(LireFichierEntier(base + ".dal"), std::string(1, static_cast<char>(c.lettres)) + B("\0\0\0", 3) + alphabet);
        EXPECT_EQ(LireFichierEntier(base + ".dim"), plein + premier) << c.lettres;
    }
}

TEST(EnregistrementBanque, EcritLesTroisFichiersEtRemplaceLesAnciens)
{
    RepertoireTemporaire d;
    const std::string base = d.Fichier("b");
    EcrireFichierEntier(base + ".dlm", "vieux\r\n");
    EcrireFichierEntier(base + ".dal", "x");
    EXPECT_EQ(EnregistrerBanque(base, {"Bal", "\xE9t\xE9"}), "");
    EXPECT_EQ(LireFichierEntier(base + ".dlm"), "Bal\r\n\xE9t\xE9\r\n");
    EXPECT_EQ(LireFichierEntier(base + ".dal"), B("\x05\0\0\0\xE9\x42\x61\x6C\x74", 9));
    EXPECT_EQ(LireFichierEntier(base + ".dim"), B("\x0E\x11", 2));
    for (const char* e : {".dlm", ".dal", ".dim"}) {
        EXPECT_FALSE(FichierExiste(base + e + ".tmp"));
        EXPECT_FALSE(FichierExiste(base + e + ".old"));
    }
}

// The alphabet saved is the one of the list file as it reads back in text mode, whatever the
// words hold: a CR before the line end, a NUL inside a word, a Ctrl-Z that ends the text.
TEST(EnregistrementBanque, AlphabetDeLaListeTelleQuElleSeRelit)
{
    const std::vector<std::vector<std::string>> listes = {
        {"a\r", "\r", "b\rc"},
        {B("n\0ul", 4), "\xFF\x80"},
        {"ab\x1A" "cd", "ef"},
        {"un", "\x1A", "deux"},
        {"x", "\x1Az"},
    };
    RepertoireTemporaire d;
    for (const auto& mots : listes) {
        SCOPED_TRACE(mots.front());
        const std::string base = d.Fichier("b");
        ASSERT_EQ(EnregistrerBanque(base, mots), "");
        const std::string alphabet = ExtraireAlphabetFichier(base + ".dlm");
        const uint32_t n = static_cast<uint32_t>(alphabet.size());
        const std::string attendu = std::string(1, static_cast<char>(n)) + B("\0\0\0", 3) + alphabet;
        EXPECT_EQ(LireFichierEntier(base + ".dal"), attendu);
        EXPECT_EQ(LireFichierEntier(base + ".dim").size(), mots.size() * ((n + 7) / 8));
    }
}

TEST(EnregistrementBanque, EchecAvantLeRemplacementNeToucheAucunFichier)
{
    RepertoireTemporaire d;
    const std::string base = d.Fichier("b");
    const struct {
        const char* bloque;  // extension of the file that cannot be replaced
        std::vector<std::string> mots;
        const char* signale;
    } cas[] = {
        {nullptr, {"", ""}, ".dlm"},  // empty alphabet
        {nullptr, {}, ".dlm"},        // empty list
        {".dlm", {"a"}, ".dlm"},
        {".dal", {"a"}, ".dal"},
        {".dim", {"a"}, ".dim"},
    };
    for (const auto& c : cas) {
        for (const char* e : {".dlm", ".dal", ".dim"})
            EcrireFichierEntier(base + e, std::string("ancien") + e);
        if (c.bloque)
            SetFileAttributesA((base + c.bloque).c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(EnregistrerBanque(base, c.mots), base + c.signale);
        for (const char* e : {".dlm", ".dal", ".dim"}) {
            SetFileAttributesA((base + e).c_str(), FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(LireFichierEntier(base + e), std::string("ancien") + e) << c.signale;
            EXPECT_FALSE(FichierExiste(base + e + ".tmp"));
        }
    }
}

// The three files of a list, computed here byte by byte: every word followed by CR LF; the
// distinct bytes of the words in ascending signed order behind their count; one mask of
// ceil(n / 8) bytes a word, least significant bit first.
struct FichiersAttendus {
    std::string dlm, dal, dim;
};

FichiersAttendus Attendus(const std::vector<std::string>& mots)
{
    FichiersAttendus f;
    bool presente[256] = {};
    for (const std::string& mot : mots) {
        f.dlm += mot + "\r\n";
        for (char c : mot)
            presente[static_cast<unsigned char>(c)] = true;
    }
    std::string alphabet;
    for (int c = -128; c < 128; ++c)
        if (presente[static_cast<unsigned char>(c)])
            alphabet.push_back(static_cast<char>(c));
    const size_t n = alphabet.size();
    for (int i = 0; i < 4; ++i)
        f.dal.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    f.dal += alphabet;
    const size_t k = (n + 7) / 8;
    for (const std::string& mot : mots) {
        std::string masque(k, '\0');
        for (size_t p = 0; p < n; ++p)
            if (mot.find(alphabet[p]) != std::string::npos)
                masque[p / 8] = static_cast<char>(masque[p / 8] | (1 << (p % 8)));
        f.dim += masque;
    }
    return f;
}

// Banks whose index takes more than one 256 KB block of masks, or exactly one, or one mask
// more: every word has its own mask, in list order, and the save succeeds.
TEST(EnregistrementBanque, IndexDePlusieursBlocsDeMasques)
{
    // Letters: 8 (1-byte masks, 262,144 a block), 26 (4 bytes, 65,536 a block), and 222 bytes
    // of both halves of the code page (28 bytes, 9,362 a block).
    std::string minuscules, octets;
    for (char c = 'a'; c <= 'z'; ++c)
        minuscules.push_back(c);
    for (int c = 0x21; c <= 0xFF; ++c)
        if (c != 0x7F)
            octets.push_back(static_cast<char>(c));
    const struct {
        std::string lettres;
        size_t mots;
    } cas[] = {
        {"abcdefgh", 262145},
        {minuscules, 65536},
        {minuscules, 65537},
        {minuscules, 70000},
        {minuscules, 2 * 65536 + 1},
        {octets, 2 * 9362 + 1},
    };
    RepertoireTemporaire d;
    const std::string base = d.Fichier("b");
    for (const auto& c : cas) {
        const std::string nom = std::to_string(c.lettres.size()) + " letters, " + std::to_string(c.mots) + " words";
        // Each word its own letters: the i-th letter, then a few drawn at random.
        std::vector<std::string> mots(c.mots);
        unsigned graine = 1;
        for (size_t i = 0; i < c.mots; ++i) {
            mots[i].push_back(c.lettres[i % c.lettres.size()]);
            graine = graine * 1103515245u + 12345u;
            for (unsigned j = 0; j < (graine >> 16) % 6; ++j) {
                graine = graine * 1103515245u + 12345u;
                mots[i].push_back(c.lettres[(graine >> 16) % c.lettres.size()]);
            }
        }
        const FichiersAttendus attendus = Attendus(mots);
        ASSERT_EQ(EnregistrerBanque(base, mots), "") << nom;
        EXPECT_PRED_FORMAT2(difference_essai::MemesOctets, LireFichierEntier(base + ".dlm"), attendus.dlm) << nom;
        EXPECT_EQ(LireFichierEntier(base + ".dal"), attendus.dal) << nom;
        const std::string dim = LireFichierEntier(base + ".dim");
        ASSERT_EQ(dim.size(), attendus.dim.size()) << nom;
        const auto ecart = std::mismatch(dim.begin(), dim.end(), attendus.dim.begin());
        EXPECT_TRUE(ecart.first == dim.end()) << nom << ": first wrong byte at " << (ecart.first - dim.begin());
    }
}

TEST(EnregistrementBanque, DossierAbsentSignaleLeDlm)
{
    RepertoireTemporaire d;
    const std::string base = d.Fichier("absent\\b");
    EXPECT_EQ(EnregistrerBanque(base, {"a"}), base + ".dlm");
}

// A word-list path of 257 to 260 characters leaves room for no name beside it (".dlm.tmp",
// ".dlm.old" pass the path limit): the save is refused naming the ".dlm", the old files stay
// byte for byte and the folder holds what it held. At 256 characters the bank is saved.
TEST(EnregistrementBanque, CheminTropLongPourLesNomsVoisinsLaisseLeDossierTelQuel)
{
    RepertoireTemporaire d;
    const std::string dossier = d.Chemin();
    for (const size_t longueur : {256u, 257u, 258u, 259u, 260u}) {
        SCOPED_TRACE(longueur);
        const std::string base = dossier + "\\" + chemins_longs::NomPourLongueur(dossier, longueur, ".dlm");
        ASSERT_EQ((base + ".dlm").size(), longueur);
        for (const char* e : Extensions)
            EcrireFichierEntier(base + e, std::string("ancien") + e);
        const auto avant = chemins_longs::Contenu(dossier);
        ASSERT_EQ(avant.size(), 3u);
        const std::string signale = EnregistrerBanque(base, {"mer", "Bal"});
        if (longueur == 256) {
            EXPECT_EQ(signale, "");
            EXPECT_EQ(LireFichierEntier(base + ".dlm"), "mer\r\nBal\r\n");
            EXPECT_EQ(chemins_longs::Contenu(dossier).size(), 3u);
        } else {
            EXPECT_EQ(signale, base + ".dlm");
            for (const char* e : Extensions)
                EXPECT_EQ(LireFichierEntier(base + e), std::string("ancien") + e) << e;
            EXPECT_EQ(chemins_longs::Contenu(dossier), avant);
        }
        chemins_longs::Vider(dossier);
    }
}

}  // namespace
