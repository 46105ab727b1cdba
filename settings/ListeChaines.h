// A list of strings: ChaineBinaire items, and a text form of one string per line.
#pragma once

#include <string>

#include "settings/ListeSerialisable.h"

class CListeChaines : public CListeSerialisable<std::string> {
public:
    ~CListeChaines() override = default;

    bool EcrireItem(std::ostream& flux, const std::string& item) override;
    bool LireItem(std::istream& flux, std::string& item) override;

    // Text mode: CR LF between strings, none after the last one.
    virtual bool SauvegarderTexte(std::string chemin);
    // One string per line; a file with k line ends gives k + 1 strings.
    virtual bool ChargerTexte(std::string chemin);
};
