#include "settings/TableChaines.h"

#include <gtest/gtest.h>

#include "settings/TableChainesIds.h"

namespace {

struct CasChaine {
    int id;
    const char* texte; // code page 1252
};

TEST(TableChaines, EntreesEnPage1252)
{
    const CasChaine cas[] = {
        {1, "Dactylune - Banque de mots"},
        {128, "Voulez-vous supprimer le mot s\xE9lectionn\xE9 ?"},
        {129, "Voulez-vous supprimer les mots s\xE9lectionn\xE9s ?"},
        {130, "Il ne doit pas y avoir d'espace dans un mot !"},
        {131, "D\xE9sirez-vous enregistrer vos modifications ?"},
        {132, "L'application ne peut cr\xE9" "er le fichier %s. Les modifications ne seront pas "
              "enregistr\xE9" "es."},
        {133, "ABV\\Dactylune Cadet\\3.0"},
        {134, "["},
        {135, "]"},
        {136, "Mot de passe invalide."},
        {137, "\xC9" "diteur de banque de mots"},
    };
    CTableChainesRessources table;
    for (const auto& c : cas)
        EXPECT_EQ(table.RetourneChaine(c.id), c.texte) << "entry " << c.id;
    EXPECT_EQ(table.RetourneChaine(IDS_CLE_PRODUIT).size(), 23u);
    EXPECT_EQ(table.RetourneChaine(IDS_TITRE_EDITEUR_BANQUE).size(), 25u);
}

TEST(TableChaines, IdentifiantsAbsents)
{
    CTableChainesRessources table;
    for (int id : {0, 2, 127, 138, 144, -1})
        EXPECT_EQ(table.RetourneChaine(id), "") << "entry " << id;
}

TEST(TableChaines, ParLInterface)
{
    const CTableChaines& table = CTableChainesRessources();
    EXPECT_EQ(table.RetourneChaine(135), "]");
}

} // namespace
