#pragma once

#include <QUndoCommand>
#include <string>

#include "tipofonte.h"

class FontEditDocument;

// One edit of one glyph: a stroke on the drawing grid, a change of the
// advance width, a restore or an import. It keeps the glyph's font-file
// value before and after and puts either back.
class GlyphEditCommand final : public QUndoCommand {
  public:
    GlyphEditCommand(FontEditDocument& document, TTipoFonte font, unsigned char code,
                     std::string before, std::string after, const QString& text);

    void undo() override;
    void redo() override;

  private:
    FontEditDocument& mDocument;
    TTipoFonte mFont;
    unsigned char mCode;
    std::string mBefore;
    std::string mAfter;
};
