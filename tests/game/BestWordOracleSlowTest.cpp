#include "BestWordOracle.h"

#include <gtest/gtest.h>

// The finder against the brute force on all three hundred seeded boards.
TEST(BestWordFinder, AgreesWithBruteForceOnThreeHundredSeededBoards)
{
    expectAgreementWithBruteForce(1, 300);
}
