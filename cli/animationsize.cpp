#include "animationsize.h"

#include <algorithm>
#include <string>

#include "command.h"
#include "gifwriter.h"
#include "signanimation.h"
#include "signpicture.h"

void CheckAnimationSize(SignPicture& picture, int pacingPanel, int lengthMs, int stepMs)
{
    const std::uint64_t frames =
        animation::PlanAnimation(picture, pacingPanel, lengthMs, stepMs).frames.size();
    // Every frame of a sign is alike in what it costs: one encoded alone
    // measures them all.
    GifWriter one(picture.Size());
    one.AddFrame(picture.Draw(1), 2);
    const std::uint64_t frameBytes = one.Finish().size();
    const std::uint64_t bytes = frames * frameBytes;
    if (bytes > kLargestAnimationBytes) {
        throw CommandError("the GIF would take about " + std::to_string(bytes / 1000000) + " MB ("
                           + std::to_string(frames) + " frames of "
                           + std::to_string(picture.Size().width()) + " x "
                           + std::to_string(picture.Size().height()) + " pixels), more than the "
                           + std::to_string(kLargestAnimationBytes / 1000000)
                           + " MB written at the most; nothing written (a shorter --seconds or a "
                             "smaller --led-size makes it smaller)");
    }
}
