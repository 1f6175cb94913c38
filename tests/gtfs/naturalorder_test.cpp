/*
 * Checks gtfs::NaturallyBefore against every ordered pair of a list already in the expected order.
 */
#include <gtest/gtest.h>

#include "naturalorder.h"

TEST(NaturalOrder, ReadsRunsOfDigitsAsNumbers)
{
    // Each name comes before the next.
    const std::vector<std::string> ordered = {"",    "1",     "2",   "02A", "2A",   "10",
                                              "10A", "100",   "Q5",  "Q10", "Q10a", "X",
                                              "X9",  "X0010", "X10", "q5"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            // Pairs with i >= j must compare false, and that includes a name compared with itself,
            // so both directions are checked.
            EXPECT_EQ(gtfs::NaturallyBefore(ordered[i], ordered[j]), i < j)
                << "\"" << ordered[i] << "\" and \"" << ordered[j] << "\"";
        }
    }
}
