#pragma once

#include <cstdint>

class SignPicture;

// The largest GIF `animate` writes: a longer or larger one is refused
// before its first frame is drawn.
inline constexpr std::uint64_t kLargestAnimationBytes = 200'000'000;

// Estimates the GIF of `picture` over `lengthMs` (one whole cycle when 0)
// as its frames times the bytes of one frame encoded, and raises
// CommandError naming --seconds and --led-size when it passes
// kLargestAnimationBytes.
void CheckAnimationSize(SignPicture& picture, int pacingPanel, int lengthMs, int stepMs);
