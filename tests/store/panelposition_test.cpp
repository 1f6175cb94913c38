/*
 * Checks the panel position table: each position's code, addresses, main number, order and label
 * column, and the lookups back from code and number. Positions with two addresses are found only
 * by their first one. Second addresses, out-of-range numbers and unknown or lowercase codes give
 * no position and an empty label column.
 */
#include <gtest/gtest.h>

#include "panelposition.h"

TEST(PanelPosition, CodesAddressesAndLabelColumns)
{
    struct Case {
        PanelPosition position;
        const char* code;
        std::vector<int> addresses;
    };
    const std::vector<Case> cases = {
        {PanelPosition::F, "F", {1}},          {PanelPosition::L, "L", {2, 5}},
        {PanelPosition::T, "T", {3}},          {PanelPosition::A, "A", {4}},
        {PanelPosition::LA1, "LA1", {6, 7}},   {PanelPosition::LA2, "LA2", {8, 9}},
        {PanelPosition::LA3, "LA3", {10, 11}}, {PanelPosition::LA4, "LA4", {12, 13}},
        {PanelPosition::I1, "I1", {14}},       {PanelPosition::I2, "I2", {15}},
        {PanelPosition::I3, "I3", {16}},
    };
    // Cases follow AllPanelPositions order, so each case's index plus one is that position's
    // order.
    ASSERT_EQ(cases.size(), store::AllPanelPositions().size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(store::AllPanelPositions()[i], c.position);
        EXPECT_EQ(store::PanelCode(c.position), c.code);
        EXPECT_EQ(store::PanelAddresses(c.position), c.addresses);
        EXPECT_EQ(store::PanelNumber(c.position), c.addresses.front());
        EXPECT_EQ(store::PanelOrder(c.position), static_cast<int>(i) + 1);
        EXPECT_EQ(store::PanelPositionFromCode(c.code), c.position);
        EXPECT_EQ(store::PanelPositionFromNumber(c.addresses.front()), c.position);
        // The label column is ROTULO followed by the first address, for example ROTULO6 for LA1.
        EXPECT_EQ(store::LabelColumnOfPanel(c.addresses.front()),
                  "ROTULO" + std::to_string(c.addresses.front()));
    }
    for (int second : {0, 5, 7, 9, 11, 13, 17, -1}) {
        EXPECT_FALSE(store::PanelPositionFromNumber(second)) << second;
        EXPECT_EQ(store::LabelColumnOfPanel(second), "") << second;
    }
    EXPECT_FALSE(store::PanelPositionFromCode("f"));
    EXPECT_FALSE(store::PanelPositionFromCode("LA5"));
}
