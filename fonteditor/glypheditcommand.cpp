/*
 * Undo and redo each hand one of the two stored font-file values to FontEditDocument::Apply. The
 * command holds a reference to the document, whose own member stack owns it.
 */
#include "glypheditcommand.h"

#include "fonteditdocument.h"

GlyphEditCommand::GlyphEditCommand(FontEditDocument& document, TTipoFonte font, unsigned char code,
                                   std::string before, std::string after, const QString& text)
    : QUndoCommand(text), mDocument(document), mFont(font), mCode(code), mBefore(std::move(before)),
      mAfter(std::move(after))
{
}

void GlyphEditCommand::undo()
{
    mDocument.Apply(mFont, mCode, mBefore);
}

void GlyphEditCommand::redo()
{
    mDocument.Apply(mFont, mCode, mAfter);
}
