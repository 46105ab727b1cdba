// Texts of the program's string table, by identifier (identifiers in TableChainesIds.h).
#pragma once

#include <string>

class CTableChaines {
public:
    virtual ~CTableChaines();
    // The entry's text, or "" when the table has none.
    virtual std::string RetourneChaine(int identifiant) const = 0;
};

// The string table of the executable's own resources, whatever module the caller runs in.
class CTableChainesRessources : public CTableChaines {
public:
    ~CTableChainesRessources() override;
    std::string RetourneChaine(int identifiant) const override;
};
