// A list of course elements: int32 count, then one element record per element.
#pragma once

#include "editor/ElementCours.h"
#include "settings/ListeSerialisable.h"

class CListeElements : public CListeSerialisable<CElementCours> {
public:
    ~CListeElements() override = default;

    bool EcrireItem(std::ostream& flux, const CElementCours& element) override;
    bool LireItem(std::istream& flux, CElementCours& element) override;
};
