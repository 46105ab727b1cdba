// An evaluator of the tests: fixed answers, and a record of the calls.
#pragma once

#include "editor/ElementCours.h"
#include "editor/Evaluateur.h"

#include <functional>
#include <string>

// Each override appends its own mark to one shared string before it answers, so order and number
// of calls compare as text: ElementAtteint, then RetourneFacteurObjectif2, then
// RetourneValeurObjectif2 gives "EF2".
class CEvaluateurTest : public CEvaluateur {
public:
    bool ElementAtteint(const CElementCours& element) override
    {
        appels += "E";
        return atteint ? atteint(element) : false;
    }
    int32_t RetourneFacteurObjectif2() override { appels += "F"; return facteur; }
    int32_t RetourneValeurObjectif1() override { appels += "1"; return valeur1; }
    int32_t RetourneValeurObjectif2() override { appels += "2"; return valeur2; }

    // While empty, ElementAtteint answers false without calling it, since an empty std::function
    // throws.
    std::function<bool(const CElementCours&)> atteint;
    int32_t facteur = 0;
    int32_t valeur1 = 0;
    int32_t valeur2 = 0;
    std::string appels;
};
