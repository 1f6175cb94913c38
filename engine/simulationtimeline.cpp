/*
 * Works out what each panel shows at a given time since the simulator's start. A scrolling panel's
 * view column follows from the step count alone. The constructor builds one pass of the rotating
 * slots, each slot starting when the pacing panel's exposure for the slot before it ends. SlotAt,
 * SlotChangesBefore and RotationMs read only that stored pass, its length and whether its last
 * slot is held.
 */
#include "simulationtimeline.h"

#include <algorithm>

namespace simulation {

// With last lit column 3 the view runs 1, 2, 3, 4, then back to 1: only a column past the last lit
// one wraps.
int NextViewColumn(int lastLitColumn, int viewColumn) noexcept
{
    return lastLitColumn < viewColumn ? 1 : viewColumn + 1;
}

// A negative last column counts as 0, so a pass lasts at least one step; last column 9 at 5 ms
// makes 50 ms.
int ScrollPassMs(int lastLitColumn, int stepMs) noexcept
{
    return (std::max(lastLitColumn, 0) + 1) * stepMs;
}

std::optional<int> NextSlot(int counter, const std::function<bool(int slot)>& hasSlot)
{
    for (int attempt = 0; attempt < kSlotCount; ++attempt) {
        // A counter of 8 or more wraps to 1, and eight tries reach every slot once, with `counter`
        // itself tried last: from 8 with only slot 3 had, the tries go 1, 2, 3.
        counter = counter >= kSlotCount ? 1 : counter + 1;
        if (hasSlot(counter)) {
            return counter;
        }
    }
    return std::nullopt;
}

int ExposureSeconds(const PanelTimes& panel, int slot) noexcept
{
    // A slot above 8 reads as 8; a slot below 1, or one with no had slot at or below it, gets the
    // default.
    for (int s = std::min(slot, kSlotCount); s >= 1; --s) {
        const auto i = static_cast<std::size_t>(s - 1);
        if (panel.hasSlot[i]) {
            return std::max(panel.exposureSeconds[i], 0);
        }
    }
    return kDefaultExposureSeconds;
}

SimulationTimeline::SimulationTimeline(std::vector<PanelTimes> panels, std::size_t pacingPanel,
                                       int stepMs)
    : mPanels(std::move(panels)), mStepMs(std::max(stepMs, 1)), mCycleMs(mStepMs)
{
    const auto rotates = [](const PanelTimes& p) { return !p.scrolls; };
    // find_if yields the panel count when no panel rotates, which the check below treats as having
    // no pacing panel.
    if (pacingPanel >= mPanels.size() || !rotates(mPanels[pacingPanel])) {
        pacingPanel = static_cast<std::size_t>(std::find_if(mPanels.begin(), mPanels.end(), rotates)
                                               - mPanels.begin());
    }
    for (const PanelTimes& p : mPanels) {
        if (p.scrolls) {
            mCycleMs = std::max(mCycleMs, ScrollPassMs(p.lastLitColumn, mStepMs));
        }
    }
    if (pacingPanel >= mPanels.size()) {
        return; // every panel scrolls: no slot ever changes
    }
    const PanelTimes& pacing = mPanels[pacingPanel];
    const auto anyHas = [this](int slot) {
        return std::any_of(mPanels.begin(), mPanels.end(), [slot](const PanelTimes& p) {
            return p.hasSlot[static_cast<std::size_t>(slot - 1)];
        });
    };
    // One pass walks the slots upwards from the first; the next pass starts
    // over with the same slots.
    int counter = 0;
    int startMs = 0;
    // With slots 2 and 5 timed 3 s and 4 s: slot 2 starts at 0 and slot 5 at 3000. The next slot
    // found is 2, which is not above 5, so the pass ends at 7000 ms.
    while (const auto slot = NextSlot(counter, anyHas)) {
        if (!mRotation.empty() && *slot <= mRotation.back().slot) {
            break;
        }
        mRotation.push_back({*slot, startMs});
        const int seconds = ExposureSeconds(pacing, *slot);
        // Zero exposure ends the pass here, so any slots after a held one are never reached.
        if (seconds == 0) {
            mRotationHolds = true;
            mRotationMs = startMs + kHeldSlotMs;
            break;
        }
        startMs += seconds * 1000;
        mRotationMs = startMs;
        counter = *slot;
    }
    mCycleMs = std::max(mCycleMs, mRotationMs);
}

int SimulationTimeline::ViewColumnAt(std::size_t panel, int ms) const
{
    const PanelTimes& p = mPanels.at(panel);
    if (!p.scrolls) {
        return 1;
    }
    // The simulator takes its first step as it starts: the view shows
    // column 2 at once.
    const long steps = 1 + std::max(ms, 0) / mStepMs;
    // Step 5 ms, last lit column 3: ms 0 is step 1, column 2; ms 15 is step 4, and 4 mod 4 = 0
    // gives column 1.
    return 1 + static_cast<int>(steps % (std::max(p.lastLitColumn, 0) + 1));
}

int SimulationTimeline::SlotAt(int ms) const
{
    if (mRotation.empty()) {
        return 1;
    }
    int within = std::max(ms, 0);
    // A held pass is not wrapped: past its end, the last slot stays shown.
    if (!mRotationHolds) {
        within %= mRotationMs;
    }
    int slot = mRotation.front().slot;
    for (const Shown& shown : mRotation) {
        if (shown.startMs <= within) {
            slot = shown.slot;
        }
    }
    return slot;
}

std::vector<int> SimulationTimeline::SlotChangesBefore(int lengthMs) const
{
    std::vector<int> changes{0};
    if (mRotation.size() < 2) {
        return changes;
    }
    // With a 7000 ms pass as above and length 15000, the changes are 0, 3000, 7000, 10000, 14000;
    // a held pass is walked once only.
    for (int passStart = 0; passStart < lengthMs; passStart += mRotationMs) {
        for (const Shown& shown : mRotation) {
            const int at = passStart + shown.startMs;
            if (at > 0 && at < lengthMs) {
                changes.push_back(at);
            }
        }
        if (mRotationHolds) {
            break;
        }
    }
    return changes;
}

std::vector<int> SimulationTimeline::ScrollPassesMs() const
{
    std::vector<int> passes;
    for (const PanelTimes& p : mPanels) {
        if (p.scrolls) {
            passes.push_back(ScrollPassMs(p.lastLitColumn, mStepMs));
        }
    }
    return passes;
}

bool SimulationTimeline::AnyScrolls() const noexcept
{
    return std::any_of(mPanels.begin(), mPanels.end(),
                       [](const PanelTimes& p) { return p.scrolls; });
}

} // namespace simulation
