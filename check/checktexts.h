#pragma once

#include <string>
#include <vector>

#include "usertext.h"

// The check's own words: what a finding means on the bus, and what the user
// can do about it, as keys of the language texts (VERIFICACAO_...) with
// their arguments, which the command line and the designer render in the
// user's language. Names and labels from the project are Windows-1252.
class CheckTexts final {
  public:
    using UserText = platform::UserText;
    using Cp1252Text = platform::Cp1252Text;

    struct Words {
        UserText message;
        UserText action;
    };

    // "destino 3", "extra 1".
    static UserText Number(bool extra, int number);
    // "3 destinos", "1 extra".
    static UserText Counted(bool extra, int count);
    // A character as a message quotes it: itself, or its code.
    static Cp1252Text Character(unsigned char character);

    UserText PanelSizeAction(int rows, int columns) const;
    Words StoredAtOtherSize(int rows, int columns, int panelRows, int panelColumns,
                            int sizingNumber) const;
    UserText FieldValueAction() const;
    UserText ExtrasWithoutDestinationAction() const;
    UserText NoDestinationAction() const;
    UserText DepartureTimeFontAction() const;
    Words UnreadableContent(const platform::TextArgument& reason) const;
    Words NumberBelowOne(int number) const;
    Words Unreachable(bool extra, int number, int counted, const std::string& firstPanel) const;
    Words TooWide(int excess, int panelColumns, unsigned char first) const;
    Words TooTall(int excess, int panelRows, unsigned char first) const;
    Words MissingGlyph(unsigned char character, const std::string& font) const;
    Words Blank(bool extra, int number, bool hasRow, const std::string& shownOn) const;
    Words SameFrontLabel(const std::string& label, bool extra, int firstNumber) const;
    Words StillSlot(int slot) const;
    Words Empty(bool extra, int number) const;
    Words SlowScroll(int passMs, int columns, int stepMs, int longestMs) const;
    // `empty` and `withText` are lists of slot numbers, as SlotList writes them.
    Words SlotGap(const platform::TextArgument& empty, const platform::TextArgument& withText,
                  int blankFrames) const;
    // "1–3, 5", "4 and 7".
    platform::TextArgument SlotList(const std::vector<int>& slots) const;
    Words SmallLetters(const std::string& line, int fontRows, int partRows,
                       const std::string& tallerFont, bool scrolls) const;
};
