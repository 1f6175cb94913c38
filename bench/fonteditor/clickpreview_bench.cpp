// The font editor's answer to a click: one LED of the glyph toggled on the
// drawing grid, the step pushed on the history, and the window painted again
// with the sample line and the user's own line typed anew through the matrix,
// on the 16-row font, offscreen.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include "benchapplication.h"
#include "flexled.h"
#include "glyphgridwidget.h"
#include "glyphpreview.h"
#include "repertoirewidget.h"
#include "tfrm_editorfontes.h"

namespace {

void BM_ClickToRedrawnPreview16Rows(benchmark::State& state)
{
    BenchApplication<QApplication>();
    TFlexLed::GravarFontesPadrao();
    TFrm_EditorFontes window;
    window.show();
    window.ChooseFont(tfLumivaria16x7);
    window.ChooseCharacter('A');
    // The user's line as long as the sample: both lines hold the letter.
    window.Edt_Texto()->setText(QStringLiteral("AVENIDA PAULISTA — ANHANGABAÚ 8000"));
    QApplication::processEvents();
    GlyphGridWidget* grid = window.Grade();
    const QPoint led = grid->CellCentre(8, 3);
    for (auto _ : state) {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, led);
        // Everything the click asked to repaint, painted now.
        window.PreviaExemplo()->repaint();
        window.PreviaTexto()->repaint();
        window.Repertorio()->repaint();
        grid->repaint();
        QApplication::processEvents();
    }
    state.counters["history"] = static_cast<double>(window.Document().History()->count());
}
BENCHMARK(BM_ClickToRedrawnPreview16Rows)->Unit(benchmark::kMillisecond);

} // namespace
