#include "signanimation.h"

#include <algorithm>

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

Result EncodeAnimation(SignPicture& picture, int pacingPanel, int lengthMs)
{
    const simulation::SimulationTimeline timeline(picture.Times(),
                                                  picture.IndexOfPanel(pacingPanel));
    Result result;
    result.lengthMs = std::max(lengthMs > 0 ? lengthMs : timeline.CycleMs(), kFrameMs);
    QImage frame = picture.Draw(1);
    GifWriter writer(frame.size());
    for (const PlannedFrame& planned : PlanFrames(timeline, result.lengthMs)) {
        picture.DrawMoment(frame, timeline, planned.startMs);
        writer.AddFrame(frame, planned.delayCs);
    }
    result.bytes = writer.Finish();
    result.frames = writer.FrameCount();
    return result;
}

} // namespace animation
