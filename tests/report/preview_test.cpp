/*
 * Drives TFrm_PreviewQuickReport through key presses and its actions. It covers paging and the
 * enabled state of previous and next, zoom limits, texts in each language, closing with Escape,
 * scrolling with Alt and the arrows, and saving a PDF. It also checks the static helpers that
 * propose a file name and convert a file-dialog filter. The fixture builds the data module, the
 * painter and the window in that order. Dialogs are driven from QTimer::singleShot callbacks that
 * run inside their modal loop.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "frm_previewquickreport.h"
#include "idiomas.h"
#include "listingfixture.h"
#include "rpt_listagemdestinos.h"
#include "testsupport.h"

using listing::ListingContent;
using listing::ListingPainter;
using listingtest::App;
using listingtest::Fill;
using listingtest::Flags;
using listingtest::FrontNumbers;

namespace {

// A preview of `numbers` front-panel numbers (25 to a page), shown.
class Preview : public ::testing::Test {
  protected:
    // Each Open fills the module, builds a painter over its label rows, and shows a window over
    // that painter.
    void Open(int numbers)
    {
        App();
        Fill(dtm, FrontNumbers(numbers));
        painter = std::make_unique<ListingPainter>(ListingContent{
            "T", {}, Flags({PanelPosition::F}), listing::ReadListingRows(dtm.Cds_Rotulos())});
        window = std::make_unique<TFrm_PreviewQuickReport>(*painter);
        window->show();
        // Processing events lets the shown window settle before the first key or query.
        QApplication::processEvents();
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // QTest::keyClick sends both the press and the release to the window.
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }

    // "page/enabled": the page shown and which of previous and next are on.
    std::string State() const
    {
        // For example, "2<>" means page 2 with both previous and next enabled.
        return std::to_string(window->PaginaAtual())
               + (window->Act_Anterior()->isEnabled() ? "<" : "-")
               + (window->Act_Proximo()->isEnabled() ? ">" : "-");
    }

    // The language is global, so it is set back to 0 for the tests that follow.
    void TearDown() override { TIdiomas::DefinirIdioma(0); }

    // Members are destroyed in reverse order, so the window goes first, then the painter it was
    // built on, then the module.
    TDtm_Destino dtm;
    std::unique_ptr<ListingPainter> painter;
    std::unique_ptr<TFrm_PreviewQuickReport> window;
};

TEST_F(Preview, PagingKeysMoveAndSwitchPreviousAndNext)
{
    // 60 numbers at 25 rows per page make 3 pages: 25, 25 and 10.
    Open(60);
    ASSERT_EQ(window->TotalPaginas(), 3);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* state;
    };
    const Step steps[] = {
        {0, Qt::NoModifier, "1->"},
        {Qt::Key_PageUp, Qt::NoModifier, "1->"}, // nothing before the first page
        {Qt::Key_PageDown, Qt::NoModifier, "2<>"},
        {Qt::Key_End, Qt::NoModifier, "3<-"},
        {Qt::Key_PageDown, Qt::NoModifier, "3<-"},
        {Qt::Key_PageUp, Qt::NoModifier, "2<>"},
        {Qt::Key_Home, Qt::NoModifier, "1->"},
    };
    for (const Step& step : steps) {
        if (step.key) {
            Press(step.key, step.modifiers);
        }
        EXPECT_EQ(State(), step.state) << "after key " << step.key;
    }
    // Triggering the next action moves the page just as PageDown does.
    window->Act_Proximo()->trigger();
    EXPECT_EQ(State(), "2<>");
    EXPECT_EQ(window->TextoPagina(), QStringLiteral("Página 2 de 3"));
}

TEST_F(Preview, OnePageHasNeitherPreviousNorNext)
{
    Open(3);
    EXPECT_EQ(State(), "1--");
}

TEST_F(Preview, ZoomMovesInStepsOfTenAndStopsAtTen)
{
    Open(3);
    EXPECT_EQ(window->ZoomPercentual(), 100);
    // Ctrl+PageUp and Ctrl+PageDown change the zoom by 10 percentage points at a time.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercentual(), 110);
    // From 110, ten steps reach 10 and the last two change nothing, so the zoom never goes below
    // 10.
    for (int i = 0; i < 12; ++i) {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
    }
    EXPECT_EQ(window->ZoomPercentual(), 10);
    window->Act_ZoomOut()->trigger();
    EXPECT_EQ(window->ZoomPercentual(), 10);
    window->Act_ZoomIn()->trigger();
    EXPECT_EQ(window->ZoomPercentual(), 20);
}

TEST_F(Preview, TitleStatusAndHintsFollowTheLanguage)
{
    struct Case {
        int language;
        int numbers;
        const char* title;
        const char* page;
        const char* status;
        const char* saveHint;
    };
    const Case cases[] = {
        {0, 60, "Paineis Eletrônicos Orvane [Lista de Destinos] - 3 páginas", "Página 1 de 3",
         "Concluído", "Salva Relatório em Formato PDF."},
        {1, 3, "Paneles electrónicos Orvane [Lista de Destinos] - 1 página", "Página 1 de 1",
         "Terminado", "Guardar informe en formato PDF."},
        {2, 60, "Panels Electronic Orvane [Lista de Destinos] - 3 pages", "Page 1 of 3", "Finished",
         "Save reports in PDF format."},
        {2, 3, "Panels Electronic Orvane [Lista de Destinos] - 1 page", "Page 1 of 1", "Finished",
         "Save reports in PDF format."},
    };
    for (const Case& c : cases) {
        TIdiomas::DefinirIdioma(c.language);
        // The module is closed so that Fill on this pass opens its table again.
        dtm.Fechar();
        Open(c.numbers);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window->TextoPagina(), QString::fromUtf8(c.page));
        EXPECT_EQ(window->TextoStatus(), QString::fromUtf8(c.status));
        EXPECT_EQ(window->Act_Salvar()->toolTip(), QString::fromUtf8(c.saveHint));
        // The window is destroyed before the next language is set and a new window is built.
        window.reset();
    }
}

TEST_F(Preview, EscapeClosesTheWindow)
{
    Open(3);
    ASSERT_TRUE(window->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Preview, AltArrowsScrollATenthOfTheRange)
{
    Open(3);
    // Ten steps raise the zoom to 200 %, which gives both scroll bars a range to move in.
    for (int i = 0; i < 10; ++i) {
        window->Act_ZoomIn()->trigger();
    }
    QApplication::processEvents();
    auto* view = window->findChild<QAbstractScrollArea*>();
    ASSERT_NE(view, nullptr);
    const std::pair<Qt::Key, QScrollBar*> cases[] = {
        {Qt::Key_Right, view->horizontalScrollBar()},
        {Qt::Key_Down, view->verticalScrollBar()},
    };
    for (const auto& [key, bar] : cases) {
        // A tenth is the integer part of the range divided by 10, and it must be above zero for
        // the checks to mean anything.
        const int tenth = (bar->maximum() - bar->minimum()) / 10;
        ASSERT_GT(tenth, 0);
        bar->setValue(bar->minimum());
        Press(key, Qt::AltModifier);
        EXPECT_EQ(bar->value(), bar->minimum() + tenth);
        // The opposite arrow with Alt moves back by the same tenth.
        Press(key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(bar->value(), bar->minimum());
    }
}

TEST_F(Preview, SavesThePdfUnderTheChosenName)
{
    Open(30);
    testsupport::TempDir dir;
    QString title;
    QString proposed;
    // The save dialog is modal, so this callback reads it and accepts it from inside its own loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        proposed = dialog->selectedFiles().value(0);
        // A name without an extension gets the dialog's default one.
        dialog->selectFile(QString::fromStdString(dir.File("linha 12")));
        // Invoking accept acts like confirming the dialog, which lets the save go ahead.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window->Act_Salvar()->trigger();
    EXPECT_EQ(title, QStringLiteral("Salvar Arquivo"));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Lista de Destinos.PDF")))
        << proposed.toStdString();
    EXPECT_EQ(testsupport::ReadFile(dir.File("linha 12.PDF")).substr(0, 5), "%PDF-");
}

TEST(PreviewSave, ProposesTheReportTitleAsAPdfName)
{
    EXPECT_EQ(TFrm_PreviewQuickReport::NomeArquivoProposto(listing::ReportTitle()),
              QStringLiteral("Lista de Destinos.PDF"));
    // FiltroQt turns a "description|patterns" filter into Qt's "description (patterns)" form. A
    // pattern already in the description is merged with the given ones, and patterns split by ";"
    // end up separated by spaces.
    const std::pair<const char*, const char*> filters[] = {
        {"Arquivo PDF (*.pdf)|*.PDF", "Arquivo PDF (*.pdf *.PDF)"},
        {"PDF File (*.pdf)|*.PDF", "PDF File (*.pdf *.PDF)"},
        {"Texto|*.txt;*.TXT", "Texto (*.txt *.TXT)"},
    };
    for (const auto& [given, expected] : filters) {
        EXPECT_EQ(TFrm_PreviewQuickReport::FiltroQt(QString::fromUtf8(given)),
                  QString::fromUtf8(expected));
    }
}

} // namespace
