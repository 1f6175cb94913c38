#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The panel simulator's clock: how far a scrolling text moves per step, which
// rotating slot follows which and for how long. The designer's simulator
// takes its steps from here one timer tick at a time; an animation asks the
// whole timeline at once.
namespace simulation {

inline constexpr int kScrollStepMs = 5; // one column per step
inline constexpr int kSimulatorColumnsPerSecond = 1000 / kScrollStepMs;
// About how fast a sign on the street scrolls: a text can be read as it passes.
inline constexpr int kStreetColumnsPerSecond = 25;
inline constexpr int kSlotCount = 8;
// A slot record made for a panel that had none keeps this time.
inline constexpr int kDefaultExposureSeconds = 2;
// How long an animation shows a slot whose exposure time is 0 (the
// simulator stays on it until it is switched off) before it starts over.
inline constexpr int kHeldSlotMs = 1000;

// The view column after one scroll step: 1, 2, ..., last lit column + 1,
// then 1 again.
int NextViewColumn(int lastLitColumn, int viewColumn) noexcept;

// How long one pass of a scrolling text lasts: the view column runs from 1
// to one past the last lit column, one step each.
int ScrollPassMs(int lastLitColumn, int stepMs = kScrollStepMs) noexcept;

// The slot after `counter` (0..8) that some panel has, counting 8 back to 1
// and trying eight numbers; none when no number is had.
std::optional<int> NextSlot(int counter, const std::function<bool(int slot)>& hasSlot);

// What the timeline needs of one panel.
struct PanelTimes {
    bool scrolls = false;
    int lastLitColumn = 0;
    std::array<bool, kSlotCount> hasSlot{};
    std::array<int, kSlotCount> exposureSeconds{}; // of the slots it has
};

// The exposure time the simulator waits on `slot` of this panel: its own, or,
// for a slot it lacks, that of its nearest lower slot, as the record made
// for it copies it.
int ExposureSeconds(const PanelTimes& panel, int slot) noexcept;

// All panels of one number from the simulator's start: scrolling panels move
// one column per step; the others change slot together, each slot shown for
// the exposure time of the pacing panel.
class SimulationTimeline final {
  public:
    // `pacingPanel` is the panel whose times pace the slots (the designer's
    // active one); when it scrolls, the first panel that does not. A
    // scrolling text moves a column every `stepMs`.
    SimulationTimeline(std::vector<PanelTimes> panels, std::size_t pacingPanel,
                       int stepMs = kScrollStepMs);

    // One whole cycle of the panel that takes longest, at least one step.
    int CycleMs() const noexcept { return mCycleMs; }
    // One pass of every scrolling panel.
    std::vector<int> ScrollPassesMs() const;
    // One turn of the rotating slots; 0 when they never change.
    int RotationMs() const noexcept { return mRotation.size() > 1 ? mRotationMs : 0; }
    // The view column of a panel at `ms` since the start (1 when it does not
    // scroll).
    int ViewColumnAt(std::size_t panel, int ms) const;
    // The slot the rotating panels show at `ms`.
    int SlotAt(int ms) const;
    // When the slot changes within [0, lengthMs), 0 first.
    std::vector<int> SlotChangesBefore(int lengthMs) const;
    bool AnyScrolls() const noexcept;
    std::size_t PanelCount() const noexcept { return mPanels.size(); }

  private:
    struct Shown {
        int slot;
        int startMs;
    };
    std::vector<PanelTimes> mPanels;
    std::vector<Shown> mRotation; // one pass, from the start
    int mRotationMs = 0;          // length of one pass
    bool mRotationHolds = false;  // the last slot of the pass is held for good
    int mStepMs = kScrollStepMs;
    int mCycleMs = kScrollStepMs;
};

} // namespace simulation
