// What the caller of a course's progress operations measures and judges.
#pragma once

#include <cstdint>

class CElementCours;

class CEvaluateur {
public:
    virtual ~CEvaluateur() = default;

    // Whether this evaluator counts the element's goals as reached.
    virtual bool ElementAtteint(const CElementCours& element) = 0;
    // Factor of the second goal in the divisor of the second threshold.
    virtual int32_t RetourneFacteurObjectif2() = 0;
    // Measured value compared with the first goal.
    virtual int32_t RetourneValeurObjectif1() = 0;
    // Measured value compared with the second threshold.
    virtual int32_t RetourneValeurObjectif2() = 0;
};
