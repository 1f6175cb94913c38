// The matrix on screen: the pencil, clicks in each mode, the right button,
// the keys and the clipboard, and what the paint puts on the pixels.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "ledmatrixwidget.h"
#include "qtext.h"

namespace {

// Shows one matrix of 8 rows by 40 columns with 7-pixel LEDs, so cell (r, c) covers seven pixels
// from x = (c - 1) * 7 and seven from y = (r - 1) * 7.
class MatrizNaTela : public ::testing::Test {
  protected:
    void SetUp() override
    {
        widget.Matriz().SetTamanhoLed(7);
        widget.Matriz().SetNroLinhas(8);
        widget.Matriz().SetNroColunas(40);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    TFlexLed& m() { return widget.Matriz(); }
    // Grabs what the widget paints, so single pixels can be checked.
    QImage Imagem() { return widget.grab().toImage(); }

    LedMatrixWidget widget;
};

TEST_F(MatrizNaTela, PencilClickTogglesOneCellEachTime)
{
    m().SetModo(ModoGrafico);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(3, 5));
    EXPECT_TRUE(m().Led(3, 5, true)->Acesa());
    EXPECT_EQ(m().UltimaColunaAcesa(), 5);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(3, 5));
    EXPECT_FALSE(m().Led(3, 5, true)->Acesa());
    EXPECT_TRUE(m().EstaVazio());
}

TEST_F(MatrizNaTela, PencilDragTogglesEachCellOnceAndWigglingDoesNotFlicker)
{
    m().SetModo(ModoGrafico);
    m().Led(2, 4, true)->SetAcesa(true); // a lit cell on the way goes dark
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(2, 2));
    // Each cell of row 2, columns 2 to 6, is visited at its centre and at offsets of up to 2
    // pixels, which stay inside the 7-pixel cell (its pixels 1 to 5).
    for (int coluna = 2; coluna <= 6; ++coluna) {
        const QPoint centro = CentroDoLed(2, coluna);
        for (const QPoint passo :
             {QPoint(-2, -2), QPoint(0, 0), QPoint(2, 1), QPoint(-1, 2), QPoint(1, -1)}) {
            QTest::mouseMove(&widget, centro + passo);
        }
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(2, 6));
    // Columns 2, 3, 5 and 6 were lit once; column 4, lit before, went dark.
    EXPECT_EQ(Desenho(m(), 3, 8), "........\n"
                                  ".##.##..\n"
                                  "........\n");
    // Leaving a cell and entering it again toggles it again.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
    QTest::mouseMove(&widget, CentroDoLed(1, 1));
    QTest::mouseMove(&widget, CentroDoLed(1, 2));
    QTest::mouseMove(&widget, CentroDoLed(1, 1));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
    // Cell (1, 1) was toggled on the press and again on re-entry, so it is dark; cell (1, 2) was
    // entered once.
    EXPECT_EQ(Desenho(m(), 1, 3), ".#.\n");
}

TEST_F(MatrizNaTela, ClicksChangeNothingInSimulatorOrMarkingMode)
{
    for (TModo modo : {ModoSimulador, ModoMarcacao}) {
        m().SetModo(modo);
        // These modes show the arrow cursor, and neither clicks nor drags light any cell.
        EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(4, 1));
        QTest::mouseMove(&widget, CentroDoLed(4, 9));
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, CentroDoLed(4, 9));
        EXPECT_TRUE(m().EstaVazio()) << modo;
    }
}

TEST_F(MatrizNaTela, RightButtonGoesToTheOptionsHandlerOnly)
{
    Digitar(widget, QStringLiteral("AB"));
    const std::string antes = Desenho(m(), 8, 40);
    const int colunaCursor = m().ColunaCursor();
    ASSERT_GT(colunaCursor, 1);
    QPoint recebido(-1, -1);
    // The handler receives the click's pixel position, not a cell.
    m().AoClicarMouseOpcoes = [&](TFlexLed&, int x, int y) { recebido = QPoint(x, y); };
    for (TModo modo : {ModoTexto, ModoGrafico}) {
        m().SetModo(modo);
        QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, CentroDoLed(6, 30));
        EXPECT_EQ(recebido, CentroDoLed(6, 30));
        // In both text and graphic mode the right button leaves the cells and the text cursor
        // column alone.
        EXPECT_EQ(Desenho(m(), 8, 40), antes);
        EXPECT_EQ(m().ColunaCursor(), colunaCursor);
    }
}

TEST_F(MatrizNaTela, TypingTakesTheKeysAndTheClipboard)
{
    EXPECT_EQ(widget.cursor().shape(), Qt::IBeamCursor);
    Digitar(widget, QStringLiteral("A1"));
    EXPECT_EQ(m().Rotulo(), "A1");
    EXPECT_FALSE(m().EstaVazio());
    EXPECT_TRUE(widget.CursorTimerActive());

    QTest::keyClick(&widget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A1"));

    QApplication::clipboard()->setText(QString::fromUtf8("\xC3\x89")); // É
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    // The pasted character is kept as one byte, not as the two UTF-8 bytes that were on the
    // clipboard.
    EXPECT_EQ(m().Rotulo(), "A1\xC9");

    QTest::keyClick(&widget, Qt::Key_Backspace);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    // Two backspaces remove the pasted character and the 1.
    EXPECT_EQ(m().Rotulo(), "A");
}

TEST_F(MatrizNaTela, OnlyOneMatrixTakesTheKeys)
{
    LedMatrixWidget outra;
    outra.Matriz().SetTamanhoLed(7);
    outra.Matriz().SetNroLinhas(8);
    outra.Matriz().SetNroColunas(40);
    outra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outra));
    Digitar(widget, QStringLiteral("A"));
    Digitar(outra, QStringLiteral("B"));
    // Keys sent to the first matrix after the second one took the typing are ignored.
    QTest::keyClicks(&widget, QStringLiteral("C"));
    EXPECT_EQ(m().Rotulo(), "A");
    EXPECT_EQ(outra.Matriz().Rotulo(), "B");
    // Only the matrix that types blinks its cursor.
    EXPECT_FALSE(widget.CursorTimerActive());
    EXPECT_TRUE(outra.CursorTimerActive());
}

TEST_F(MatrizNaTela, SimulatorTickStopsTextEntry)
{
    Digitar(widget, QStringLiteral("A"));
    ASSERT_TRUE(widget.CursorTimerActive());
    m().SetModo(ModoSimulador);
    // In the simulator, the next cursor tick stops the blinking and the typing.
    widget.TickCursor();
    EXPECT_FALSE(widget.CursorTimerActive());
    QTest::keyClicks(&widget, QStringLiteral("B"));
    EXPECT_EQ(m().Rotulo(), "A");
}

TEST_F(MatrizNaTela, DivisionLineSitsAtTheLeftEdgeOfItsColumn)
{
    const QColor branco(255, 255, 255);
    // Middle of row 4: 3 * 7 + 3 = 24.
    const int y = 3 * 7 + 3;
    {
        const QImage imagem = Imagem();
        // x = 27 * 7 = 189 is the first pixel of column 28; before a division is set it is not
        // white.
        EXPECT_NE(imagem.pixelColor(27 * 7, y), branco);
    }
    m().SetDivisaoNaColuna(28);
    QImage imagem = Imagem();
    EXPECT_EQ(imagem.pixelColor(27 * 7, y), branco); // left edge of column 28
    // The line is two pixels wide, 189 and 190, with pixel 188 black, and runs from the top pixel
    // row to the bottom one, 8 * 7 - 1 = 55.
    EXPECT_EQ(imagem.pixelColor(27 * 7 + 1, y), branco);
    EXPECT_EQ(imagem.pixelColor(27 * 7 - 1, y), QColor(0, 0, 0));
    EXPECT_EQ(imagem.pixelColor(27 * 7, 0), branco);
    EXPECT_EQ(imagem.pixelColor(27 * 7, 8 * 7 - 1), branco);

    // On a white background the line turns red; in the simulator it goes.
    m().SetCorFundo(kCorBranca);
    EXPECT_EQ(Imagem().pixelColor(27 * 7, y), QColor(255, 0, 0));
    m().SetCorFundo(kCorPreta);
    m().SetModo(ModoSimulador);
    // In the simulator the pixel shows the black background.
    EXPECT_EQ(Imagem().pixelColor(27 * 7, y), QColor(0, 0, 0));
}

TEST_F(MatrizNaTela, CellsGridAndColoursOnThePixels)
{
    m().Led(2, 2, true)->SetAcesa(true);
    m().Led(2, 30, true)->SetAcesa(true);
    m().DefinirCores(kCorVerde, kCorVermelha, kCorPreta);
    m().SetDivisaoNaColuna(28);
    QImage imagem = Imagem();
    // Left of the division, cells light in the first colour given to DefinirCores; right of it, in
    // the second.
    EXPECT_EQ(imagem.pixelColor(CentroDoLed(2, 2)), QColor(0, 255, 0));  // left of the division
    EXPECT_EQ(imagem.pixelColor(CentroDoLed(2, 30)), QColor(255, 0, 0)); // right of it
    // An unlit cell shows the background.
    EXPECT_EQ(imagem.pixelColor(CentroDoLed(2, 3)), QColor(0, 0, 0));

    struct Caso {
        TCor fundo;
        QColor grade;
    };
    for (const Caso& caso :
         {Caso{kCorPrata, QColor(255, 0, 0)}, Caso{kCorPreta, QColor(192, 192, 192)}}) {
        m().SetCorFundo(caso.fundo);
        m().SetRegua(true);
        imagem = Imagem();
        // x = 28 is the left edge of column 5 and y = 38 is inside row 6; the grid is red on
        // silver and silver on black.
        EXPECT_EQ(imagem.pixelColor(7 * 4, 7 * 5 + 3), caso.grade); // a cell's left edge
        // The centre of an unlit cell keeps the background colour.
        EXPECT_EQ(imagem.pixelColor(CentroDoLed(6, 5)), ToQColor(caso.fundo));
    }
}

TEST_F(MatrizNaTela, DepartureTimeBoxAndPartialRepaints)
{
    Digitar(widget, QStringLiteral("A"));
    m().InserirHorario();
    const auto caixa = m().CaixaHorario();
    // The departure-time box is drawn as four segments, each with x1, y1, x2, y2.
    ASSERT_EQ(caixa.size(), 4u);
    QImage imagem = Imagem();
    // Magenta at the start of the first and last segments, halfway down each.
    EXPECT_EQ(imagem.pixelColor(caixa[0].x1, (caixa[0].y1 + caixa[0].y2) / 2), QColor(255, 0, 255));
    EXPECT_EQ(imagem.pixelColor(caixa[3].x1, (caixa[3].y1 + caixa[3].y2) / 2), QColor(255, 0, 255));

    // A repaint of one cell's square alone brings that cell up to date.
    m().Led(7, 38, true)->SetAcesa(true);
    // Cell (7, 38) covers x 259 to 265 and y 42 to 48.
    const QRect quadrado(QPoint(37 * 7, 6 * 7), QSize(7, 7));
    QImage parcial(widget.size(), QImage::Format_RGB32);
    parcial.fill(Qt::white);
    // Only that square is rendered into an image prefilled white, so its centre reads yellow, the
    // lit colour here, only if the partial paint drew the newly lit cell.
    widget.render(&parcial, quadrado.topLeft(), QRegion(quadrado));
    EXPECT_EQ(parcial.pixelColor(quadrado.topLeft() + QPoint(3, 3)), QColor(255, 255, 0));
}

} // namespace
