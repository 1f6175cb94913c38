#include "signanimation.h"

#include <algorithm>
#include <numeric>

#include "gifwriter.h"
#include "signpicture.h"

namespace animation {

namespace {

int Centiseconds(int ms)
{
    return (ms + 5) / 10;
}

} // namespace

std::vector<PlannedFrame> PlanFrames(const simulation::SimulationTimeline& timeline, int lengthMs)
{
    lengthMs = std::max(lengthMs, kFrameMs);
    std::vector<int> edges = timeline.SlotChangesBefore(lengthMs);
    if (timeline.AnyScrolls()) {
        for (int t = kFrameMs; t < lengthMs; t += kFrameMs) {
            edges.push_back(t);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    edges.push_back(lengthMs);

    std::vector<PlannedFrame> frames;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int delay = Centiseconds(edges[i + 1]) - Centiseconds(edges[i]);
        if (delay > 0) {
            frames.push_back({edges[i], delay});
        }
    }
    // A last scrap shorter than a frame (a cycle that ends between two
    // frames) stays with the frame before it.
    if (frames.size() > 1 && frames.back().delayCs < Centiseconds(kFrameMs)) {
        const int scrap = frames.back().delayCs;
        frames.pop_back();
        frames.back().delayCs += scrap;
    }
    return frames;
}

Length LoopLength(const std::vector<int>& passes, int turnMs, int limitMs, bool fill)
{
    // Far past any limit: the least common length stops growing there.
    constexpr long long kFar = 1000LL * 1000 * 1000;
    std::vector<int> periods = passes;
    periods.push_back(turnMs);
    Length length;
    length.cycleMs = 0;
    for (int period : periods) {
        if (period > 0) {
            const long long ms = length.cycleMs == 0 ? 1 : length.cycleMs;
            length.cycleMs = std::min(kFar, ms / std::gcd(ms, 1LL * period) * period);
        }
    }
    if (length.cycleMs == 0) {
        // Nothing moves: one frame, or the time asked for.
        length.ms = fill ? limitMs : kFrameMs;
        return length;
    }
    if (length.cycleMs <= limitMs) {
        const long long times = fill ? limitMs / length.cycleMs : 1;
        length.ms = static_cast<int>(times * length.cycleMs);
        return length;
    }
    // The longest scrolling text stops at the end of a pass.
    int unit = turnMs;
    if (!passes.empty()) {
        unit = *std::max_element(passes.begin(), passes.end());
    }
    length.whole = false;
    length.passCut = limitMs < unit && fill;
    // Seconds asked for that hold no whole pass are kept all the same: they
    // are how a user keeps a long text's GIF small.
    length.ms = limitMs >= unit ? limitMs / unit * unit : (fill ? limitMs : unit);
    return length;
}

namespace {

simulation::SimulationTimeline TimelineOf(SignPicture& picture, int pacingPanel, int stepMs)
{
    return simulation::SimulationTimeline(picture.Times(), picture.IndexOfPanel(pacingPanel),
                                          stepMs);
}

Plan PlanOn(const simulation::SimulationTimeline& timeline, int lengthMs)
{
    Plan plan;
    const int limit = lengthMs > 0 ? lengthMs : std::max(kLongestPlainMs, timeline.CycleMs());
    plan.length = LoopLength(timeline.ScrollPassesMs(), timeline.RotationMs(), limit, lengthMs > 0);
    plan.lengthMs = std::max(plan.length.ms, kFrameMs);
    plan.frames = PlanFrames(timeline, plan.lengthMs);
    return plan;
}

} // namespace

Plan PlanAnimation(SignPicture& picture, int pacingPanel, int lengthMs, int stepMs)
{
    return PlanOn(TimelineOf(picture, pacingPanel, stepMs), lengthMs);
}

Result EncodeAnimation(SignPicture& picture, int pacingPanel, int lengthMs, int stepMs)
{
    const simulation::SimulationTimeline timeline = TimelineOf(picture, pacingPanel, stepMs);
    const Plan plan = PlanOn(timeline, lengthMs);
    Result result;
    result.lengthMs = plan.lengthMs;
    result.cycleMs = plan.length.cycleMs;
    result.whole = plan.length.whole;
    result.passCut = plan.length.passCut;
    QImage frame = picture.Draw(1);
    GifWriter writer(frame.size());
    for (const PlannedFrame& planned : plan.frames) {
        picture.DrawMoment(frame, timeline, planned.startMs);
        writer.AddFrame(frame, planned.delayCs);
    }
    result.bytes = writer.Finish();
    result.frames = writer.FrameCount();
    return result;
}

} // namespace animation
