#pragma once

#include <string>
#include <vector>

// The check's own words, in the language chosen when it starts: what a
// finding means on the bus, and what the user can do about it. Like the
// export's reasons, they are fixed here rather than read from the language
// file. Windows-1252.
class CheckTexts final {
  public:
    explicit CheckTexts(int idioma) : mIdioma(idioma) {}

    struct Words {
        std::string message;
        std::string action;
    };

    // "destino 3", "extra 1".
    std::string Number(bool extra, int number) const;
    // "3 destinos", "1 extra".
    std::string Counted(bool extra, int count) const;
    // A character as a message quotes it: itself, or its code.
    static std::string Character(unsigned char character);

    std::string PanelSizeAction(int rows, int columns) const;
    Words StoredAtOtherSize(int rows, int columns, int panelRows, int panelColumns,
                            int sizingNumber) const;
    std::string FieldValueAction() const;
    std::string ExtrasWithoutDestinationAction() const;
    std::string NoDestinationAction() const;
    std::string DepartureTimeFontAction() const;
    Words UnreadableContent(const std::string& reason) const;
    Words NumberBelowOne(int number) const;
    Words Unreachable(bool extra, int number, int counted, const std::string& firstPanel) const;
    Words TooWide(int excess, int panelColumns, unsigned char first) const;
    Words TooTall(int excess, int panelRows, unsigned char first) const;
    Words MissingGlyph(unsigned char character, const std::string& font) const;
    // A character typed before its glyph was redrawn in the font file.
    Words ChangedGlyph(unsigned char character, const std::string& font) const;
    Words Blank(bool extra, int number, bool hasRow, const std::string& shownOn) const;
    Words SameFrontLabel(const std::string& label, bool extra, int firstNumber) const;
    Words StillSlot(int slot) const;
    Words Empty(bool extra, int number) const;
    Words SlowScroll(int passMs, int columns, int stepMs, int longestMs) const;
    // `empty` and `withText` are lists of slot numbers, as SlotList writes them.
    Words SlotGap(const std::string& empty, const std::string& withText, int blankFrames) const;
    // "1–3, 5", "4 and 7".
    std::string SlotList(const std::vector<int>& slots) const;
    Words SmallLetters(const std::string& line, int fontRows, int partRows,
                       const std::string& tallerFont, bool scrolls) const;

  private:
    int mIdioma;
};
