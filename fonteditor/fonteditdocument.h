#pragma once

#include <QObject>
#include <QUndoStack>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "fontedit.h"
#include "tipofonte.h"

// The fonts as the font editor edits them: the glyphs of each font the user
// opened, as the core's FontGlyphs holds them with the edits not yet saved,
// and the undo history of those edits, across fonts. A glyph travels as its
// font-file value; an empty one is no glyph.
class FontEditDocument final : public QObject {
    Q_OBJECT
  public:
    explicit FontEditDocument(QObject* parent = nullptr);

    QUndoStack* History() noexcept { return &mHistory; }

    // The font's glyphs, read from the font file at the first call.
    // Raises platform::ReadError when the file cannot be read.
    FontGlyphs& Glyphs(TTipoFonte font);
    bool Loaded(TTipoFonte font) const { return mFonts.at(static_cast<size_t>(font)) != nullptr; }

    std::string Glyph(TTipoFonte font, unsigned char code) { return Glyphs(font).Value(code); }
    bool HasGlyph(TTipoFonte font, unsigned char code) { return Glyphs(font).Has(code); }
    bool DiffersFromBuiltIn(TTipoFonte font, unsigned char code)
    {
        return Glyphs(font).DiffersFromBuiltIn(code);
    }
    bool Edited(TTipoFonte font, unsigned char code) const;
    bool HasEdits() const { return !mEdits.empty(); }

    // Pushes the picture as the character's glyph on the history; a picture
    // the font cannot take changes nothing and says why. `textKey` names
    // the step in the undo menu.
    GlyphProblem Edit(TTipoFonte font, unsigned char code, const GlyphPicture& picture,
                      const char* textKey);
    // The built-in glyph, or none, as a step of the history.
    void RestoreBuiltIn(TTipoFonte font, unsigned char code);
    // Puts a value without history: the commands call it.
    void Apply(TTipoFonte font, unsigned char code, const std::string& value);

    // Every edit not yet saved, by font × 256 + code, for typing the preview.
    const std::unordered_map<int, std::string>& PendingGlyphs() const noexcept { return mEdits; }

    // Writes the edits of every font to the font file. Raises
    // platform::WriteError or platform::ReadError; a font whose save failed
    // keeps its edits. Gives how many glyphs were written.
    int Save();
    // Drops every edit not yet saved and the history.
    void Discard();
    // Reads the fonts again from the file (after another writer changed
    // it), the edits not yet saved put back over it.
    void Reload();

  signals:
    void GlyphChanged(TTipoFonte font, unsigned char code);
    void Reloaded();

  private:
    void PushValue(TTipoFonte font, unsigned char code, std::string after, const char* textKey);
    void NoteEdits(TTipoFonte font);

    QUndoStack mHistory;
    std::array<std::unique_ptr<FontGlyphs>, kUltimaFonte + 1> mFonts;
    std::unordered_map<int, std::string> mEdits;
};

// The text that says why a glyph cannot go into a font.
std::string GlyphProblemText(GlyphProblem problem, const GlyphPicture& picture,
                             const FontGlyphs& font);
