#pragma once

#include <string>
#include <vector>

#include "simulationtimeline.h"

class SignPicture;

// The simulation of one number as an animated GIF.
namespace animation {

// The shortest time a frame is shown: browsers and messengers show a frame
// of 0 or 10 ms for 100 ms, so a scroll drawn in 10 ms frames would crawl.
// The simulator's 5 ms steps are drawn 4 at a time, as a 60 Hz screen shows
// them too.
inline constexpr int kFrameMs = 20;

struct PlannedFrame {
    int startMs;
    int delayCs; // hundredths of a second; the delays add up to the length
};

// When each frame starts and how long it shows: at every slot change and,
// while a panel scrolls, every kFrameMs. Frame edges are rounded to the
// GIF's 10 ms unit from the start, so the rounding never adds up.
std::vector<PlannedFrame> PlanFrames(const simulation::SimulationTimeline& timeline, int lengthMs);

// Unless asked for more, an animation lasts at most this long, or one
// cycle of its longest panel when that is longer.
inline constexpr int kLongestPlainMs = 10000;

// How long an animation that loops without a jump lasts: the least common
// length of the scroll passes and the turn of the slots (0 for none), as
// many times as fit in `limitMs` when `fill`, once otherwise. When even one
// is longer than `limitMs`, it stops after as many passes of the longest
// scrolling text (or turns of the slots) as fit, at least one, and `whole`
// is false; a limit asked for (`fill`) shorter than one pass is kept, and
// `passCut` says so.
struct Length {
    int ms = 0;
    long long cycleMs = 0; // the least common length, capped far past any limit
    bool whole = true;
    bool passCut = false;
};
Length LoopLength(const std::vector<int>& passes, int turnMs, int limitMs, bool fill);

struct Result {
    std::string bytes;
    int frames = 0;
    int lengthMs = 0;
    long long cycleMs = 0; // after how long every panel starts over together
    bool whole = true;     // whether the GIF holds whole cycles of every panel
    bool passCut = false;  // whether it stops inside a pass, as the seconds asked
};

// What an animation of `picture` will hold: its length and its frames, as
// EncodeAnimation draws them (arguments as there), so its size can be
// judged before a frame is drawn.
struct Plan {
    Length length;
    int lengthMs = 0;
    std::vector<PlannedFrame> frames;
};
Plan PlanAnimation(SignPicture& picture, int pacingPanel, int lengthMs = 0,
                   int stepMs = simulation::kScrollStepMs);

// The GIF of `picture` (drawn with exact colours): as many whole cycles of
// every panel as fit in `lengthMs`, or one when it is 0. `pacingPanel` is
// the panel whose exposure times pace the slots; a scrolling text moves a
// column every `stepMs`.
Result EncodeAnimation(SignPicture& picture, int pacingPanel, int lengthMs = 0,
                       int stepMs = simulation::kScrollStepMs);

} // namespace animation
