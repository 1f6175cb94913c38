// The font editor on real widgets: strokes, clicks and keys as a user makes
// them, the font file read back, and the glyph typed on a panel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "bdffixture.h"
#include "flexled.h"
#include "fontedit.h"
#include "glyphgridwidget.h"
#include "glyphpreview.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "qtext.h"
#include "repertoirewidget.h"
#include "savefile.h"
#include "testsupport.h"
#include "tfrm_editorfontes.h"

namespace {

// The character code of Ú, which the font file stores under key 218.
constexpr unsigned char kUacute = 0xDA; // Ú

// The lit LEDs of a matrix, rows 1..linhas by columns 1..colunas.
std::vector<std::string> Leds(TFlexLed& m, int linhas, int primeira, int colunas)
{
    // One string per row: '#' for a lit LED, '.' for a dark one or one Led() does not return.
    // Columns run from primeira to primeira + colunas - 1.
    std::vector<std::string> rows;
    for (int linha = 1; linha <= linhas; ++linha) {
        std::string row;
        for (int coluna = primeira; coluna < primeira + colunas; ++coluna) {
            const TLed* led = m.Led(linha, coluna, false);
            row += led && led->Acesa() ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The font file with a line changed: `key` of `section` holding `value`.
std::string WithValue(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value)
{
    // The key is searched from the section header on, so a line with the same key in an earlier
    // section is not taken. The section and the key must both be present.
    const auto start = file.find("[" + section + "]");
    const auto line = file.find("\n" + key + "=", start);
    // The text up to and including the newline before the key is kept, and so is the line ending
    // after the old value. For "218=abc\r\n" only "abc" is replaced.
    const auto end = file.find_first_of("\r\n", line + 1);
    return file.substr(0, line + 1) + key + "=" + value + file.substr(end);
}

class FontEditorTest : public ::testing::Test {
  protected:
    // Default fonts are written first, so every test starts from the same font file. Its bytes are
    // kept so a test can check that the file was or was not rewritten.
    void SetUp() override
    {
        TFlexLed::GravarFontesPadrao();
        mFileBefore = testsupport::ReadFile(TFlexLed::CaminhoFontes());
        window = std::make_unique<TFrm_EditorFontes>();
        // The window has to be shown and exposed before the simulated mouse and key events reach
        // its widgets.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Picks the font in the box and the character in the grid, with the mouse.
    void Choose(TTipoFonte font, unsigned char code)
    {
        // The box is moved one arrow key at a time, as a user would, until the item holding the
        // font is current. The character is then picked by a click on its cell's centre.
        QComboBox* box = window->Cbx_Fonte();
        box->setFocus();
        const int index = box->findData(static_cast<int>(font));
        while (box->currentIndex() != index) {
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
        QTest::mouseClick(window->Repertorio(), Qt::LeftButton, Qt::NoModifier,
                          window->Repertorio()->CellCentre(code));
    }

    // A press on one LED, a drag over the next ones of the row, a release.
    void Stroke(int row, int firstColumn, int lastColumn)
    {
        GlyphGridWidget* grid = window->Grade();
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->CellCentre(row, firstColumn));
        for (int c = firstColumn + 1; c <= lastColumn; ++c) {
            // The move events are built by hand so that each one carries the held left button.
            // Without it the grid would see a hover, not a drag.
            QMouseEvent move(QEvent::MouseMove, grid->CellCentre(row, c),
                             grid->mapToGlobal(grid->CellCentre(row, c)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid, &move);
        }
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier,
                            grid->CellCentre(row, lastColumn));
    }

    std::string mFileBefore;
    std::unique_ptr<TFrm_EditorFontes> window;
};

TEST_F(FontEditorTest, DrawnGlyphIsUndoneRedoneSavedAndTypedOnAPanelAsDrawn)
{
    // Ú in the 8-row font: the accent sits in the top row.
    Choose(tfLumivaria8x5, kUacute);
    ASSERT_EQ(window->Font(), tfLumivaria8x5);
    ASSERT_EQ(window->Character(), kUacute);
    const std::vector<std::string> original = window->Grade()->Rows();

    // The accent's row cleared and a bar drawn across the top instead.
    Stroke(1, 1, 4);
    std::vector<std::string> drawn = window->Grade()->Rows();
    EXPECT_NE(drawn, original);
    // A stroke paints the opposite of the cell it starts on. All four cells take the inverse of
    // the first cell's original state.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(drawn[0][static_cast<size_t>(c)], original[0][0] == '#' ? '.' : '#') << c;
    }
    EXPECT_TRUE(window->Btn_Desfazer()->isEnabled());

    // One stroke is one undo step: a single undo brings back the whole original, and a single redo
    // brings back the whole drawing.
    QTest::mouseClick(window->Btn_Desfazer(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), original);
    QTest::mouseClick(window->Btn_Refazer(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), drawn);

    // The preview types the unsaved glyph as a panel would.
    window->Edt_Texto()->setFocus();
    // Typing into the text box lays the glyph out on the preview matrix from column 1, over its 8
    // rows.
    QTest::keyClicks(window->Edt_Texto(), QStringLiteral("\u00DA"));
    const int width = static_cast<int>(drawn.front().size());
    EXPECT_EQ(Leds(window->PreviaTexto()->Matrix(), 8, 1, width), drawn);

    QTest::mouseClick(window->Btn_Salvar(), Qt::LeftButton);
    const std::string drawnValue = GlyphPicture::FromRows(drawn).ToGlyphString();
    // The save rewrites only the value of key 218 in that font's section; every other byte of the
    // file is as before.
    EXPECT_EQ(testsupport::ReadFile(TFlexLed::CaminhoFontes()),
              WithValue(mFileBefore, "Lumivaria 8x5", "218", drawnValue));
    // With nothing left unsaved, the save button is disabled.
    EXPECT_FALSE(window->Btn_Salvar()->isEnabled());

    // Typed on a panel after the save: the panel's LEDs are the drawn ones.
    LedMatrixWidget panel;
    panel.Matriz().SetNroLinhas(8);
    panel.Matriz().SetNroColunas(40);
    panel.Matriz().SetFonteUtilizada(tfLumivaria8x5);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The click gives the panel keyboard focus, so the typed Ú reaches it.
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::keyClicks(&panel, QStringLiteral("\u00DA"));
    ASSERT_EQ(panel.Matriz().TextoDigitado().size(), 1u);
    // The typed character's own starting column is used, so the comparison does not depend on
    // where typing begins on the panel.
    EXPECT_EQ(Leds(panel.Matriz(), 8, panel.Matriz().TextoDigitado()[0].Coluna, width), drawn);
}

TEST_F(FontEditorTest, RestoreOriginalPutsTheBuiltInGlyphBackAndClearsTheMark)
{
    Choose(tfLumivaria6x5, 'A');
    const std::vector<std::string> builtIn = window->Grade()->Rows();
    // A glyph that still matches the built-in one has nothing to restore.
    EXPECT_FALSE(window->Btn_Restaurar()->isEnabled());
    Stroke(3, 1, 2);
    FontEditDocument& document = window->Document();
    // After a stroke the glyph is both different from the built-in one and marked as edited, and
    // restore becomes available.
    EXPECT_TRUE(document.DiffersFromBuiltIn(tfLumivaria6x5, 'A'));
    EXPECT_TRUE(document.Edited(tfLumivaria6x5, 'A'));
    ASSERT_TRUE(window->Btn_Restaurar()->isEnabled());

    QTest::mouseClick(window->Btn_Restaurar(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), builtIn);
    // Restoring clears both marks, not only the picture.
    EXPECT_FALSE(document.DiffersFromBuiltIn(tfLumivaria6x5, 'A'));
    EXPECT_FALSE(document.Edited(tfLumivaria6x5, 'A'));
    EXPECT_FALSE(window->Btn_Restaurar()->isEnabled());
    // The restore is a step of its own: undone, the drawing is back.
    QTest::mouseClick(window->Btn_Desfazer(), Qt::LeftButton);
    EXPECT_NE(window->Grade()->Rows(), builtIn);
}

TEST_F(FontEditorTest, AdvanceWidthSpinBoxWidensAndNarrowsTheGlyphAsSteps)
{
    Choose(tfLumivaria8x5, 'I');
    const std::vector<std::string> before = window->Grade()->Rows();
    const int width = static_cast<int>(before.front().size());
    QSpinBox* spin = window->Spn_Largura();
    // The spin box starts at the glyph's current width in columns.
    ASSERT_EQ(spin->value(), width);
    spin->setFocus();
    // One step up adds exactly one column.
    QTest::keyClick(spin, Qt::Key_Up);
    ASSERT_EQ(window->Grade()->Rows().front().size(), static_cast<size_t>(width + 1));
    // The new column is dark, at the right; the old ones are as they were.
    for (size_t r = 0; r < before.size(); ++r) {
        EXPECT_EQ(window->Grade()->Rows()[r], before[r] + ".");
    }
    // The widening is a single undo step. Undoing it narrows the grid and also puts the spin box
    // back.
    QTest::mouseClick(window->Btn_Desfazer(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), before);
    EXPECT_EQ(spin->value(), width);
}

TEST_F(FontEditorTest, GlyphTallerThanTheFontIsRefusedWithTheReasonAndNothingChanges)
{
    Choose(tfLumivaria8x5, 'B');
    const std::vector<std::string> before = window->Grade()->Rows();
    // A 9-row picture with an LED lit in its ninth row (index 8), one row more than the 8-row font
    // has.
    GlyphPicture tall(9, 5);
    tall.Set(8, 0, true);

    // The refusal is reported in the return value and in the status text, which names the height
    // and the font.
    EXPECT_FALSE(window->SetGlyph('B', tall, "EDICAO_GLIFO_FONTES"));
    const std::string status = FromQString(window->StatusText());
    EXPECT_TRUE(testsupport::Has(status, "9")) << status;
    EXPECT_TRUE(testsupport::Has(status, "Lumivaria 8x5")) << status;
    EXPECT_EQ(window->Grade()->Rows(), before);
    // No edit is recorded, no undo step is pushed and the font file is untouched.
    EXPECT_FALSE(window->Document().HasEdits());
    EXPECT_FALSE(window->Btn_Desfazer()->isEnabled());
    EXPECT_EQ(testsupport::ReadFile(TFlexLed::CaminhoFontes()), mFileBefore);
}

TEST_F(FontEditorTest, FailedSaveLeavesTheFileAndKeepsTheEditsToSaveAgain)
{
    Choose(tfLumivaria8x5, 'C');
    Stroke(4, 2, 3);
    // Every write made through the platform layer now fails with "no space left on device". The
    // hook is cleared right after the click, so the second save writes for real.
    platform::SetWriteCallForTests([](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    QTest::mouseClick(window->Btn_Salvar(), Qt::LeftButton);
    platform::SetWriteCallForTests(nullptr);

    // A failed save leaves the old file intact, the glyph still marked as edited and the save
    // button enabled for a retry.
    EXPECT_EQ(testsupport::ReadFile(TFlexLed::CaminhoFontes()), mFileBefore);
    EXPECT_TRUE(window->Document().Edited(tfLumivaria8x5, 'C'));
    EXPECT_TRUE(window->Btn_Salvar()->isEnabled());
    EXPECT_FALSE(window->StatusText().isEmpty());

    QTest::mouseClick(window->Btn_Salvar(), Qt::LeftButton);
    EXPECT_NE(testsupport::ReadFile(TFlexLed::CaminhoFontes()), mFileBefore);
    EXPECT_FALSE(window->Document().HasEdits());
}

TEST_F(FontEditorTest, UndoAfterChangingFontBringsTheEditedGlyphBackIntoView)
{
    Choose(tfLumivaria8x5, 'D');
    Stroke(2, 2, 2);
    const std::vector<std::string> drawn = window->Grade()->Rows();
    // Switching to another font and character before undoing.
    Choose(tfLumivaria16x7, 'E');
    ASSERT_EQ(window->Font(), tfLumivaria16x7);

    // Undo returns to the font and character of the step it undoes, then reverts that step. This
    // leaves no edits at all.
    QTest::mouseClick(window->Btn_Desfazer(), Qt::LeftButton);
    EXPECT_EQ(window->Font(), tfLumivaria8x5);
    EXPECT_EQ(window->Character(), 'D');
    EXPECT_NE(window->Grade()->Rows(), drawn);
    EXPECT_FALSE(window->Document().HasEdits());
}

TEST_F(FontEditorTest, ImportTakesGlyphsFromABitmapFontAsOneStepThatUndoes)
{
    // The bitmap font's 'A', 7 rows tall and 5 columns wide.
    const std::vector<std::string> drawnA = {"..#..", ".#.#.", "#...#", "#####",
                                             "#...#", "#...#", "#...#"};
    testsupport::TempDir folder;
    const std::string bdf = folder.File("tiny.bdf");
    testsupport::WriteFile(bdf, testsupport::Bdf({{'A', 6, 0, 0, drawnA}}, 7, 1));
    Choose(tfLumivaria8x5, 'A');
    const std::vector<std::string> builtIn = window->Grade()->Rows();
    // The file dialog is replaced by a function that always answers with the fixture's path.
    window->AskFontFile = [&](QWidget*) { return QString::fromStdString(bdf); };

    // 'A' is there already: nothing is taken unless replacing is asked.
    QTest::mouseClick(window->Btn_Importar(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), builtIn);
    EXPECT_FALSE(window->Document().HasEdits());

    QTest::mouseClick(window->Chk_Substituir(), Qt::LeftButton);
    QTest::mouseClick(window->Btn_Importar(), Qt::LeftButton);
    const std::vector<std::string> imported = window->Grade()->Rows();
    ASSERT_NE(imported, builtIn) << FromQString(window->StatusText());
    // The file's rows, on consecutive rows of the font, from its first column.
    size_t top = 0;
    // The first row with a lit LED marks where the imported picture starts. The seven rows from
    // there must match the file's, in their first five columns.
    while (top < imported.size() && imported[top].find('#') == std::string::npos) {
        ++top;
    }
    ASSERT_LE(top + drawnA.size(), imported.size());
    for (size_t r = 0; r < drawnA.size(); ++r) {
        EXPECT_EQ(imported[top + r].substr(0, 5), drawnA[r]) << r;
    }
    // The status reports how many glyphs were taken, here one.
    EXPECT_TRUE(testsupport::Has(FromQString(window->StatusText()), "1"))
        << FromQString(window->StatusText());

    // The whole import is one undo step.
    QTest::mouseClick(window->Btn_Desfazer(), Qt::LeftButton);
    EXPECT_EQ(window->Grade()->Rows(), builtIn);
}

TEST_F(FontEditorTest, ImportOfAFileThatIsNoFontSaysSoAndChangesNothing)
{
    testsupport::TempDir folder;
    // A .ttf name on plain text. The refusal must come from the content, and the status names the
    // file.
    const std::string path = folder.File("notes.ttf");
    testsupport::WriteFile(path, "not a font at all\n");
    Choose(tfLumivaria8x5, 'A');
    window->AskFontFile = [&](QWidget*) { return QString::fromStdString(path); };
    QTest::mouseClick(window->Chk_Substituir(), Qt::LeftButton);
    QTest::mouseClick(window->Btn_Importar(), Qt::LeftButton);
    EXPECT_TRUE(testsupport::Has(FromQString(window->StatusText()), "notes.ttf"))
        << FromQString(window->StatusText());
    EXPECT_FALSE(window->Document().HasEdits());
    EXPECT_FALSE(window->Btn_Desfazer()->isEnabled());
}

// Answers every message box with one answer and counts them.
class Answer final : public TMensagem::Hospedeiro {
  public:
    // Each question is answered with the same result, and asked counts how many were posed.
    explicit Answer(int answer) : mAnswer(answer) {}
    int Dialogo(const std::string&, int, unsigned, int, int, bool) override
    {
        ++asked;
        return mAnswer;
    }
    int asked = 0;

  private:
    int mAnswer;
};

TEST_F(FontEditorTest, ClosingWithUnsavedGlyphsAsksAndCancelKeepsEverything)
{
    Choose(tfLumivaria8x5, 'E');
    Stroke(5, 2, 3);
    {
        // Cancelling the question keeps the window open and the edit in place, after exactly one
        // question.
        Answer cancel(TMensagem::kResultadoCancelar);
        TMensagem::HospedeiroNoEscopo scope(cancel);
        EXPECT_FALSE(window->close());
        EXPECT_EQ(cancel.asked, 1);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Document().Edited(tfLumivaria8x5, 'E'));
    {
        // Answering "no" closes the window without saving. The edits are dropped and the font file
        // keeps its old bytes.
        Answer no(TMensagem::kResultadoNao);
        TMensagem::HospedeiroNoEscopo scope(no);
        EXPECT_TRUE(window->close());
    }
    EXPECT_FALSE(window->Document().HasEdits());
    EXPECT_EQ(testsupport::ReadFile(TFlexLed::CaminhoFontes()), mFileBefore);
    // With nothing to save, no question.
    window->show();
    Answer none(TMensagem::kResultadoCancelar);
    TMensagem::HospedeiroNoEscopo scope(none);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(none.asked, 0);
}

} // namespace
