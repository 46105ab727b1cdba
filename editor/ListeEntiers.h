// A list of int32: count, then 4 bytes per value, least significant first.
#pragma once

#include <cstdint>

#include "settings/ListeSerialisable.h"

class CListeEntiers : public CListeSerialisable<int32_t> {
public:
    ~CListeEntiers() override = default;

    bool EcrireItem(std::ostream& flux, const int32_t& valeur) override;
    bool LireItem(std::istream& flux, int32_t& valeur) override;
    virtual bool Contient(int32_t valeur) const;
};
