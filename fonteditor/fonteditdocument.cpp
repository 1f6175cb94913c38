/*
 * Loads each font's FontGlyphs into mFonts the first time it is asked for, records every change as
 * a GlyphEditCommand on mHistory, and keeps mEdits as a copy of the unsaved glyphs of every loaded
 * font, keyed by font × 256 + code. Edit and RestoreBuiltIn only push commands. QUndoStack::push
 * runs the command's redo at once, which comes back through Apply to set the value, rebuild that
 * font's part of mEdits and emit GlyphChanged. Save, Discard and Reload write, drop or reread the
 * loaded fonts and then emit Reloaded so every view redraws.
 */
#include "fonteditdocument.h"

#include <iterator>

#include "flexled.h"
#include "glypheditcommand.h"
#include "qtext.h"
#include "usertexts.h"

namespace {

// Packs a font and a code into one map key: font 3 and code 65 give 3 × 256 + 65 = 833. Because a
// code is always below 256, key / 256 gives the font back and key % 256 gives the code.
int Key(TTipoFonte font, unsigned char code)
{
    return static_cast<int>(font) * 256 + code;
}

} // namespace

FontEditDocument::FontEditDocument(QObject* parent) : QObject(parent)
{
}

FontGlyphs& FontEditDocument::Glyphs(TTipoFonte font)
{
    // std::array::at throws for a font number past kUltimaFonte. If the FontGlyphs constructor
    // throws, the slot stays empty, so the next call tries to read the file again.
    auto& glyphs = mFonts.at(static_cast<size_t>(font));
    if (!glyphs) {
        glyphs = std::make_unique<FontGlyphs>(font);
    }
    return *glyphs;
}

bool FontEditDocument::Edited(TTipoFonte font, unsigned char code) const
{
    return mEdits.count(Key(font, code)) != 0;
}

void FontEditDocument::PushValue(TTipoFonte font, unsigned char code, std::string after,
                                 const char* textKey)
{
    // Glyph reads the font file first if it has not been read yet. An unchanged value pushes no
    // step, so a stroke that ends where it began leaves the history as it was.
    std::string before = Glyph(font, code);
    if (before != after) {
        // The stack owns the command and runs its redo during push, so `after` is already applied
        // when this returns.
        mHistory.push(new GlyphEditCommand(*this, font, code, std::move(before), std::move(after),
                                           KeyText(textKey)));
    }
}

GlyphProblem FontEditDocument::Edit(TTipoFonte font, unsigned char code,
                                    const GlyphPicture& picture, const char* textKey)
{
    // A picture the font refuses is reported without touching the history or the glyph.
    const GlyphProblem problem = Glyphs(font).Check(picture);
    if (problem == GlyphProblem::None) {
        PushValue(font, code, picture.ToGlyphString(), textKey);
    }
    return problem;
}

void FontEditDocument::RestoreBuiltIn(TTipoFonte font, unsigned char code)
{
    FontGlyphs& glyphs = Glyphs(font);
    // A character with no built-in glyph is restored to the empty value, which means no glyph.
    PushValue(font, code, glyphs.HasBuiltIn(code) ? glyphs.BuiltInValue(code) : std::string(),
              "RESTAURAR_FONTES");
}

void FontEditDocument::Apply(TTipoFonte font, unsigned char code, const std::string& value)
{
    Glyphs(font).SetValue(code, value);
    // Each change rebuilds the font's entries from FontGlyphs, so mEdits follows whatever
    // FontGlyphs now counts as edited, including an undo that goes back to the file's value.
    NoteEdits(font);
    emit GlyphChanged(font, code);
}

void FontEditDocument::NoteEdits(TTipoFonte font)
{
    for (auto it = mEdits.begin(); it != mEdits.end();) {
        // erase returns the next iterator, which is why the loop advances only on the keys it
        // keeps.
        it = it->first / 256 == static_cast<int>(font) ? mEdits.erase(it) : std::next(it);
    }
    FontGlyphs& glyphs = Glyphs(font);
    for (unsigned char code : glyphs.Edited()) {
        mEdits[Key(font, code)] = glyphs.Value(code);
    }
}

int FontEditDocument::Save()
{
    int saved = 0;
    for (auto& glyphs : mFonts) {
        if (glyphs && glyphs->Modified()) {
            // The count is taken before glyphs->Save() runs. If that call throws, the exception
            // leaves the loop, and fonts saved earlier in it stay saved.
            const int count = static_cast<int>(glyphs->Edited().size());
            glyphs->Save();
            NoteEdits(glyphs->Font());
            saved += count;
        }
    }
    // A step undone after a save is an edit to save again.
    mHistory.setClean();
    emit Reloaded();
    return saved;
}

void FontEditDocument::Discard()
{
    mHistory.clear();
    mEdits.clear();
    for (auto& glyphs : mFonts) {
        // An empty slot makes the next Glyphs call read the font file again, with no edits.
        glyphs.reset();
    }
    emit Reloaded();
}

void FontEditDocument::Reload()
{
    for (auto& glyphs : mFonts) {
        if (!glyphs) {
            continue;
        }
        const TTipoFonte font = glyphs->Font();
        // Only fonts already loaded are reread; the others read the new file on their first use
        // anyway. The fresh copy takes the file's values, and the unsaved ones from mEdits are
        // laid over them.
        auto fresh = std::make_unique<FontGlyphs>(font);
        for (const auto& [key, value] : mEdits) {
            if (key / 256 == static_cast<int>(font)) {
                fresh->SetValue(static_cast<unsigned char>(key % 256), value);
            }
        }
        glyphs = std::move(fresh);
        // Runs after the loop over mEdits, because NoteEdits erases and refills that same map.
        NoteEdits(font);
    }
    emit Reloaded();
}

std::string GlyphProblemText(GlyphProblem problem, const GlyphPicture& picture,
                             const FontGlyphs& font)
{
    const char* key = GlyphProblemKey(problem);
    // A null key, as for a problem that has no text, gives an empty string.
    if (!key) {
        return {};
    }
    std::string name;
    TFlexLed::NomeFonte(font.Font(), name);
    // A too-wide picture is reported as its width against the font's column limit; any other
    // problem is reported as its height against the font's height. A picture 12 wide in a font of
    // 10 columns gives the arguments {12, name, 10}.
    const bool wide = problem == GlyphProblem::WiderThanFile;
    return RenderText(platform::UserText(key, {wide ? picture.Width() : picture.Height(),
                                               platform::Cp1252Text(name),
                                               wide ? font.MaxColumns() : font.Height()}))
        .Bytes();
}
