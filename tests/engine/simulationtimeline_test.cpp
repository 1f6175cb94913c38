/*
 * Tests the simulator's stepping helpers and SimulationTimeline, which takes a list of PanelTimes
 * and the index of a pacing panel. From these it gives a cycle length, the slot shown at a given
 * millisecond, the times slots change and each panel's scrolling view column. The helpers are
 * checked alone first: how the view column wraps, how the next slot is chosen, and how a missing
 * slot borrows an exposure time. The timeline cases then show them working together.
 */
#include <gtest/gtest.h>

#include "simulationtimeline.h"

using simulation::PanelTimes;
using simulation::SimulationTimeline;

namespace {

// Builds a scrolling panel whose text ends at lastLitColumn; it still holds slot 1 at 2 seconds.
PanelTimes Scrolling(int lastLitColumn)
{
    PanelTimes p;
    p.scrolls = true;
    p.lastLitColumn = lastLitColumn;
    p.hasSlot[0] = true;
    p.exposureSeconds[0] = 2;
    return p;
}

// Slots as {number, seconds}.
PanelTimes Rotating(std::initializer_list<std::pair<int, int>> slots)
{
    PanelTimes p;
    for (const auto& [slot, seconds] : slots) {
        // Slot numbers are 1-based, so slot n is stored at index n - 1.
        p.hasSlot[static_cast<std::size_t>(slot - 1)] = true;
        p.exposureSeconds[static_cast<std::size_t>(slot - 1)] = seconds;
    }
    return p;
}

} // namespace

TEST(SimulatorSteps, ViewColumnRunsPastTheLastLitColumnAndStartsOver)
{
    int v = 1;
    std::vector<int> seen;
    for (int step = 0; step < 5; ++step) {
        v = simulation::NextViewColumn(3, v);
        seen.push_back(v);
    }
    // The view reaches column 4, one past the last lit column 3, before it returns to 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(simulation::NextViewColumn(0, 1), 1); // nothing lit: the view stays
}

TEST(SimulatorSteps, NextSlotSkipsNumbersNoPanelHas)
{
    const auto oneAndThree = [](int slot) { return slot == 1 || slot == 3; };
    EXPECT_EQ(simulation::NextSlot(0, oneAndThree), 1);
    EXPECT_EQ(simulation::NextSlot(1, oneAndThree), 3);
    EXPECT_EQ(simulation::NextSlot(3, oneAndThree), 1);
    // A current slot above every present one wraps to the lowest present slot, 1.
    EXPECT_EQ(simulation::NextSlot(8, oneAndThree), 1);
    // When no slot is present, NextSlot gives a false value rather than a slot number.
    EXPECT_FALSE(simulation::NextSlot(2, [](int) { return false; }));
}

TEST(SimulatorSteps, AMissingSlotWaitsAsLongAsTheSlotBelowIt)
{
    const PanelTimes p = Rotating({{1, 5}, {3, 7}});
    EXPECT_EQ(simulation::ExposureSeconds(p, 1), 5);
    EXPECT_EQ(simulation::ExposureSeconds(p, 2), 5);
    EXPECT_EQ(simulation::ExposureSeconds(p, 4), 7);
    // Slot 1 has no slot below it to borrow from, so the default applies.
    EXPECT_EQ(simulation::ExposureSeconds(Rotating({{2, 9}}), 1),
              simulation::kDefaultExposureSeconds);
}

TEST(SimulationTimelineTest, ScrollingFrontAndRotatingSidesRunTogether)
{
    // A 400-column text scrolls on the front; the side shows slot 1 for 2 s
    // and slot 2 for 3 s; the rear has slot 1 only and follows the side.
    const SimulationTimeline t({Scrolling(400), Rotating({{1, 2}, {2, 3}}), Rotating({{1, 9}})}, 0);
    // The front scrolls, so the side paces: 2 s + 3 s = 5000 ms, and the rear's 9 s is not
    // counted.
    EXPECT_EQ(t.CycleMs(), 5000);
    EXPECT_TRUE(t.AnyScrolls());
    struct Case {
        int ms;
        int frontView;
        int slot;
    };
    // The front view moves one column per 5 ms from column 2. At 1995 ms it is on column 401, one
    // past the 400 lit; at 2000 it wraps to 1. At 5000 it is 1 + 1001 % 401 = 200, so the view
    // does not restart with the cycle.
    for (const Case& c : std::vector<Case>{{0, 2, 1},
                                           {4, 2, 1},
                                           {5, 3, 1},
                                           {1990, 400, 1},
                                           {1995, 401, 1},
                                           {2000, 1, 2},
                                           {4999, 1 + (1 + 999) % 401, 2},
                                           {5000, 1 + (1 + 1000) % 401, 1}}) {
        EXPECT_EQ(t.ViewColumnAt(0, c.ms), c.frontView) << c.ms;
        // The side panel does not scroll, so its view stays on column 1.
        EXPECT_EQ(t.ViewColumnAt(1, c.ms), 1) << c.ms;
        EXPECT_EQ(t.SlotAt(c.ms), c.slot) << c.ms;
    }
    // The changes at 0 and 2000 repeat one 5000 ms cycle later.
    EXPECT_EQ(t.SlotChangesBefore(10000), (std::vector<int>{0, 2000, 5000, 7000}));
}

TEST(SimulationTimelineTest, ThePacingPanelsTimesLeadAndEveryPanelsSlotsCount)
{
    // Slot 2 exists on the second panel only; the first paces: its slot 2
    // lasts as its slot 1.
    const std::vector<PanelTimes> panels{Rotating({{1, 4}, {3, 1}}), Rotating({{2, 6}})};
    const SimulationTimeline first(panels, 0);
    // The first panel paces over slots 1 to 3: 4 + 4 + 1 = 9 s.
    EXPECT_EQ(first.CycleMs(), 9000);
    EXPECT_EQ(first.SlotChangesBefore(9000), (std::vector<int>{0, 4000, 8000}));
    const SimulationTimeline second(panels, 1);
    // The second lacks slot 1 (2 s by default); its slot 3 lasts as its slot 2.
    EXPECT_EQ(second.CycleMs(), 14000);
    // The second panel paces: 2 + 6 + 6 = 14 s. Its next cycle starts at 14000, and that cycle's
    // slot 2 starts at 16000.
    EXPECT_EQ(second.SlotChangesBefore(20000), (std::vector<int>{0, 2000, 8000, 14000, 16000}));
    // A pacing panel that scrolls hands the pace to the first that does not.
    const SimulationTimeline scrolling({Scrolling(10), Rotating({{1, 1}, {2, 1}})}, 0);
    // The rotating panel paces instead: 1 s + 1 s.
    EXPECT_EQ(scrolling.CycleMs(), 2000);
}

TEST(SimulationTimelineTest, ASlotOfZeroSecondsIsHeldForGood)
{
    const SimulationTimeline t({Rotating({{1, 2}, {2, 0}, {3, 5}})}, 0);
    EXPECT_EQ(t.SlotAt(1999), 1);
    EXPECT_EQ(t.SlotAt(2000), 2);
    // The zero-second slot 2 is never left, so slot 3 is never reached.
    EXPECT_EQ(t.SlotAt(1000000), 2);
    EXPECT_EQ(t.CycleMs(), 2000 + simulation::kHeldSlotMs);
    EXPECT_EQ(t.SlotChangesBefore(60000), (std::vector<int>{0, 2000}));
}

TEST(SimulationTimelineTest, NothingToShowGivesOneStep)
{
    const SimulationTimeline none({}, 0);
    // With no panels, the cycle is a single scroll step and slot 1 is reported.
    EXPECT_EQ(none.CycleMs(), simulation::kScrollStepMs);
    EXPECT_EQ(none.SlotAt(100), 1);
    const SimulationTimeline empty({Scrolling(0)}, 0);
    // With no lit column, the view stays on column 1 at any time.
    EXPECT_EQ(empty.ViewColumnAt(0, 12345), 1);
}
