/*
 * Refuses an animation whose estimated GIF passes kLargestAnimationBytes, before the whole
 * animation is encoded.
 */
#include "animationsize.h"

#include <algorithm>
#include <string>

#include "command.h"
#include "gifwriter.h"
#include "signanimation.h"
#include "signpicture.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

void CheckAnimationSize(SignPicture& picture, int pacingPanel, int lengthMs, int stepMs)
{
    // Only the frame count of the plan is used here.
    const std::uint64_t frames =
        animation::PlanAnimation(picture, pacingPanel, lengthMs, stepMs).frames.size();
    // Every frame of a sign is alike in what it costs: one encoded alone
    // measures them all.
    GifWriter one(picture.Size());
    one.AddFrame(picture.Draw(1), 2);
    const std::uint64_t frameBytes = one.Finish().size();
    // Example: 3000 frames of 70000 bytes give 210000000, above 200000000, so CommandError is
    // raised. The message's megabytes are integer quotients, here 210 and 200.
    const std::uint64_t bytes = frames * frameBytes;
    if (bytes > kLargestAnimationBytes) {
        throw CommandError(UserText("CLI_GIF_GRANDE_DEMAIS",
                                    {bytes / 1000000, frames, picture.Size().width(),
                                     picture.Size().height(), kLargestAnimationBytes / 1000000}));
    }
}
