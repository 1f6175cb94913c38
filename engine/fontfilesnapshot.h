#pragma once

// While one lives, glyph look-ups take the font file as they found it at the
// first look, instead of looking at the file again before every glyph, and
// a matrix made finds the file complete if it was so before: a command that
// types many lines holds one for all of them. Without one (the designer), a
// hand edit of the file is seen at the next key typed. A write of the file
// by this process is always seen.
class FontFileSnapshot final {
  public:
    FontFileSnapshot() noexcept;
    ~FontFileSnapshot();
    FontFileSnapshot(const FontFileSnapshot&) = delete;
    FontFileSnapshot& operator=(const FontFileSnapshot&) = delete;
};

// The font file was written by this process (a glyph edited and saved): the
// next glyph looked up reads it, snapshot or not.
void FontFileWritten() noexcept;
