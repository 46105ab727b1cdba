// A test program that crashes in its one test, as a plug-in that writes where it must not would:
// run by plantage_test.sh to check that a crash under Wine ends the program at once.
#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Read at run time, so that the compiler cannot see the write's address.
volatile std::uintptr_t g_adresse = 0;

TEST(Plantage, EcritureAUneAdresseInterdite)
{
    *reinterpret_cast<volatile int*>(g_adresse) = 1;
    ADD_FAILURE() << "the write did not crash";
}

}  // namespace
