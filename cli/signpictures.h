#pragma once

// What the commands that draw signs share: Qt's painting without a screen,
// the numbers asked for, and the picture of one number.
#include <memory>
#include <string>
#include <vector>

#include "projectfile.h"

class SignPicture;
class TDtm_Destino;
class CliArgs;
class QImage;

// Starts Qt's painting (fonts, images, PDF) without a screen, once.
void StartOffscreenPainting();

// "--number N", "--number A-B" or "--all", read before the project is open.
struct NumbersAsked {
    bool all = false;
    int first = 0;
    int last = 0;
    bool Several() const noexcept { return all || last > first; }
};
// Throws UsageError when none or both are given.
NumbersAsked ReadNumbersAsked(CliArgs& args);
// The numbers themselves; --all gives every number of the shown kind that
// has a label.
// The rows whose content streams a picture of the numbers asked for needs:
// those of the kind shown, with a number in the range (every one for --all),
// so that a picture of one number never reads a whole large project.
store::ProjectFile::ContentWanted RowsDrawn(TDtm_Destino& dados, const NumbersAsked& asked,
                                            bool extras);
std::vector<int> ListNumbers(const NumbersAsked& asked, TDtm_Destino& dados);

// The panels of `number` of the shown kind under their captions, with LEDs
// of `ledSize` pixels; raises the user's error when it has none.
// `smoothText` smooths the captions (a still picture) or keeps them to
// exact colours (an animation).
// `only` keeps one panel number (0 keeps all).
std::unique_ptr<SignPicture> OpenSignPicture(TDtm_Destino& dados, int number, int ledSize,
                                             bool smoothText, int only = 0);

// Writes a picture as a PNG file, whole or not at all.
void WritePng(const QImage& picture, const std::string& path);

// The --led-size option: pixels per LED, 1 to 32.
int LedSizeOption(CliArgs& args);
