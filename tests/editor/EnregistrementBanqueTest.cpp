#include "editor/EnregistrementBanque.h"

#include <gtest/gtest.h>

#include "tests/common/RepertoireTemporaire.h"

namespace {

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

TEST(EnregistrementBanque, DossierAbsentSignaleLeDlm)
{
    RepertoireTemporaire d;
    const std::string base = d.Fichier("absent\\b");
    EXPECT_EQ(EnregistrerBanque(base, {"a"}), base + ".dlm");
}

}  // namespace
