// Comparisons of texts and lists of lines that may be long (whole files, lists of thousands of
// lines): when they differ, the failure gives both sizes and the first difference, with what
// each side holds there, instead of printing them whole. Used as
// EXPECT_PRED_FORMAT2(MemesOctets, obtenu, attendu).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace difference_essai {

// The index of the first element at which the two sequences differ (the shorter one's size when
// one begins the other).
template <typename Suite>
size_t PremiereDifference(const Suite& a, const Suite& b)
{
    const size_t n = std::min(a.size(), b.size());
    return static_cast<size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first -
                               a.begin());
}

inline ::testing::AssertionResult MemesOctets(const char* expressionA, const char* expressionB, const std::string& a,
                                              const std::string& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    const size_t i = PremiereDifference(a, b);
    const size_t debut = i < 8 ? 0 : i - 8;
    auto extrait = [&](const std::string& s) {
        return debut >= s.size() ? std::string("(end)") : ::testing::PrintToString(s.substr(debut, 24));
    };
    return ::testing::AssertionFailure() << expressionA << " (" << a.size() << " bytes) and " << expressionB << " ("
                                         << b.size() << " bytes) differ first at byte " << i << "; from byte " << debut
                                         << ":\n  " << extrait(a) << "\n  " << extrait(b);
}

inline ::testing::AssertionResult MemesLignes(const char* expressionA, const char* expressionB,
                                              const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    const size_t i = PremiereDifference(a, b);
    auto ligne = [i](const std::vector<std::string>& l) {
        return i < l.size() ? ::testing::PrintToString(l[i]) : std::string("(none)");
    };
    return ::testing::AssertionFailure() << expressionA << " (" << a.size() << " lines) and " << expressionB << " ("
                                         << b.size() << " lines) differ first at line " << i << ":\n  " << ligne(a)
                                         << "\n  " << ligne(b);
}

}  // namespace difference_essai
