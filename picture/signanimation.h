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

struct Result {
    std::string bytes;
    int frames = 0;
    int lengthMs = 0;
};

// The GIF of `picture` (drawn with exact colours) over `lengthMs`, or one
// whole cycle when it is 0. `pacingPanel` is the panel whose exposure times
// pace the slots.
Result EncodeAnimation(SignPicture& picture, int pacingPanel, int lengthMs = 0);

} // namespace animation
