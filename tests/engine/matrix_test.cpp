/*
 * Tests the LED matrix control TFlexLed through its public calls. The areas covered are default
 * properties and the setters that refuse values, cells made on demand by row and column, how
 * painting walks the panel and one column past it, the pixel geometry of squares and overlay
 * lines, and mouse and mode handling. Each test builds its own matrix after the fixture writes the
 * standard font file. A matrix with a FakeHost reports size, pointer, focus and timer to it. Tests
 * that hit-test the mouse call Pintar(nullptr) first, as the Panel fixture also does.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fontfixture.h"
#include "keyscript.h"
#include "matrixfixture.h"
#include "testsupport.h"

namespace {

// The scoped directory is a member, so it exists before SetUp runs, and the standard font file
// lands inside it for the whole test.
class Matrix : public ::testing::Test {
  protected:
    void SetUp() override { WriteStandardFixture(); }
    testsupport::ScopedProgramDirectory dir;
};

// Walks Leds() rather than rows and columns, so lit cells outside the panel count too.
int LitCount(const TFlexLed& m)
{
    int lit = 0;
    for (const auto& led : m.Leds()) {
        lit += led.Acesa() ? 1 : 0;
    }
    return lit;
}

TEST_F(Matrix, DefaultsAndProperties)
{
    TFlexLed m;
    EXPECT_EQ(m.NroLinhas(), 0);
    EXPECT_EQ(m.TamanhoLed(), 8);
    EXPECT_EQ(m.FonteUtilizada(), tfLumivaria8x7);
    EXPECT_EQ(m.CorLed(), kCorAmarela);
    EXPECT_EQ(m.CorLedNaDivisao(), kCorAmarela);
    EXPECT_EQ(m.CorFundo(), kCorPreta);
    EXPECT_EQ(m.Modo(), ModoTexto);
    EXPECT_EQ(m.Ponteiro(), PointerShape::IBeam);
    EXPECT_TRUE(m.CursorLigado());
    EXPECT_TRUE(m.EstaVazio());
    EXPECT_EQ(m.Largura(), 0);
    EXPECT_EQ(m.Altura(), 0);

    m.SetNroLinhas(16);
    m.SetNroColunas(24);
    // 24 columns of 8-pixel LEDs give 192 pixels, and 16 rows give 128.
    EXPECT_EQ(m.Largura(), 192);
    EXPECT_EQ(m.Altura(), 128);

    m.SetCorLed(kCorPreta); // the background: would vanish
    EXPECT_EQ(m.CorLed(), kCorAmarela);
    // The first colour becomes CorLedNaDivisao and the second CorLed, which here equals the
    // background and is kept anyway.
    m.DefinirCores(kCorVerde, kCorPreta, kCorPreta); // stored as given
    EXPECT_EQ(m.CorLed(), kCorPreta);
    EXPECT_EQ(m.CorLedNaDivisao(), kCorVerde);

    // The division must lie within the columns: 28 of 24 is refused and 0 stays, and later 25 is
    // refused while 20 stays.
    m.SetDivisaoNaColuna(28); // beyond 24 columns
    EXPECT_EQ(m.DivisaoNaColuna(), 0);
    m.SetDivisaoNaColuna(20);
    m.SetDivisaoNaColuna(25);
    EXPECT_EQ(m.DivisaoNaColuna(), 20);
}

TEST_F(Matrix, CellsAreMadeOnceAndKeptUntilCleared)
{
    TFlexLed m;
    m.SetNroLinhas(2);
    m.SetNroColunas(3);
    // With the last argument false a missing cell is not made and nullptr comes back.
    EXPECT_EQ(m.Led(1, 5, false), nullptr);
    TLed* made = m.Led(1, 5, true);
    // A second request for the same place returns the cell already made.
    EXPECT_EQ(m.Led(1, 5, true), made);
    EXPECT_EQ(m.Leds().size(), 1u);
    EXPECT_EQ(made->Linha, 1);
    EXPECT_EQ(made->Coluna, 5);

    // Out-of-range places are made where asked.
    m.Led(-3, 0, true);
    m.Led(5000, 40, true)->SetAcesa(true);
    m.Led(2, 9, true);
    // Both column counters include cells made outside the panel, here column 40.
    EXPECT_EQ(m.MaiorColunaCriada(), 40);
    EXPECT_EQ(m.UltimaColunaAcesa(), 40);
    EXPECT_TRUE(m.EstaVazio()) << "cells outside the panel do not count";
    // Four cells were asked for (1,5), (-3,0), (5000,40) and (2,9), and EstaVazio made the six
    // cells of the 2 by 3 panel, giving 10.
    EXPECT_EQ(m.Leds().size(), 4u + 6u) << "the empty test makes the panel's cells";

    m.Led(2, 3, true)->SetAcesa(true);
    EXPECT_FALSE(m.EstaVazio());
    m.Led(5000, 40, true)->SetAcesa(false);
    // Once column 40 is dark, the last lit column falls back to 3, from cell (2,3).
    EXPECT_EQ(m.UltimaColunaAcesa(), 3);

    m.PosicionarCursor(3, 2);
    m.DefinirColunaInicial(4);
    // Limpar drops every cell, resets both column counters to 0, puts the cursor and first column
    // back at 1 and clears Ocupado.
    m.Limpar();
    EXPECT_TRUE(m.Leds().empty());
    EXPECT_EQ(m.MaiorColunaCriada(), 0);
    EXPECT_EQ(m.UltimaColunaAcesa(), 0);
    EXPECT_EQ(m.ColunaCursor(), 1);
    EXPECT_EQ(m.ColunaInicial(), 1);
    EXPECT_FALSE(m.Ocupado());
}

// Whatever order cells are made in (rows growing after many columns, far
// columns first, rows past the panel), each is found again at its place,
// once, they are listed in the order they were made, and a cleared matrix
// starts again from nothing.
TEST_F(Matrix, CellsAreFoundWhateverOrderTheyWereMadeIn)
{
    using Places = std::vector<std::pair<int, int>>;
    // Places in reading order: every column of row 1, then row 2, and so on.
    auto rowByRow = [](int rows, int columns) {
        Places places;
        for (int linha = 1; linha <= rows; ++linha) {
            for (int coluna = 1; coluna <= columns; ++coluna) {
                places.emplace_back(linha, coluna);
            }
        }
        return places;
    };
    // Places from the last column back to the first, each column top to bottom.
    auto columnByColumn = [](int rows, int columns) {
        Places places;
        for (int coluna = columns; coluna >= 1; --coluna) {
            for (int linha = 1; linha <= rows; ++linha) {
                places.emplace_back(linha, coluna);
            }
        }
        return places;
    };
    struct Case {
        const char* name;
        Places places;
    };
    const Case cases[] = {
        {"row by row", rowByRow(20, 300)},
        {"last column first", columnByColumn(17, 150)},
        {"deep rows after many columns",
         [] {
             // Column 3000 is made in row 1 before rows 2 to 66 exist. The loop asks again for
             // (1,2) and (2,3000), which must come back as the cells already made.
             Places p{{1, 1}, {1, 2}, {1, 3000}, {2, 3000}};
             for (int linha = 1; linha <= 66; ++linha) {
                 p.emplace_back(linha, 2);
                 p.emplace_back(linha, 2999);
             }
             return p;
         }()},
        {"outside and then inside the grid",
         {{0, 5}, {-1, 7}, {3, 0}, {1, 9000}, {1, 1}, {65, 4}, {64, 4}, {1, 8999}, {2, 9000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFlexLed m;
        // The second round runs on the same matrix after Limpar, showing that the places are made
        // afresh.
        for (int round = 1; round <= 2; ++round) {
            std::map<std::pair<int, int>, TLed*> made;
            std::vector<const TLed*> inOrder;
            for (const auto& [linha, coluna] : c.places) {
                TLed* led = m.Led(linha, coluna, true);
                // The map keeps the first cell for each place, so a repeated place must return
                // that same pointer.
                const auto [at, fresh] = made.emplace(std::make_pair(linha, coluna), led);
                EXPECT_EQ(at->second, led) << linha << "-" << coluna;
                if (fresh) {
                    // Only new cells are lit, by the pattern (row + column) % 3 == 0, so (1,2) is
                    // lit and (1,3) is not. Each cell's state is checked back below.
                    led->SetAcesa((linha + coluna) % 3 == 0);
                    inOrder.push_back(led);
                }
            }
            std::vector<const TLed*> listed;
            for (const TLed& led : m.Leds()) {
                listed.push_back(&led);
            }
            // Repeats are not pushed, so this also shows that a repeated request adds no second
            // entry.
            EXPECT_TRUE(listed == inOrder) << "the cells are listed in the order they were made";
            int highest = 0;
            for (const auto& [place, led] : made) {
                EXPECT_EQ(m.Led(place.first, place.second, false), led);
                EXPECT_EQ(led->Linha, place.first);
                EXPECT_EQ(led->Coluna, place.second);
                EXPECT_EQ(led->Acesa(), (place.first + place.second) % 3 == 0);
                highest = std::max(highest, place.second);
            }
            EXPECT_EQ(m.Leds().size(), made.size());
            // highest is the largest column asked for, including places outside any panel.
            EXPECT_EQ(m.MaiorColunaCriada(), highest);
            m.Limpar();
            EXPECT_EQ(m.Led(c.places.front().first, c.places.front().second, false), nullptr);
        }
    }
}

TEST_F(Matrix, CellAppearance)
{
    struct Case {
        const char* name;
        int division;
        TCor background;
        bool grid;
        int column;
        TCor led;
        TCor gridColour;
    };
    const Case cases[] = {
        {"left of the division", 28, kCorPreta, false, 27, kCorVerde, kCorPrata},
        {"at the division", 28, kCorPreta, false, 28, kCorVermelha, kCorPrata},
        {"no division", 0, kCorPreta, false, 1, kCorVermelha, kCorPrata},
        {"grid on black", 0, kCorPreta, true, 5, kCorVermelha, kCorPrata},
        {"grid on silver", 0, kCorPrata, true, 5, kCorVermelha, kCorVermelha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFlexLed m;
        m.SetNroLinhas(16);
        m.SetNroColunas(96);
        m.SetDivisaoNaColuna(c.division);
        m.DefinirCores(kCorVerde, kCorVermelha, c.background);
        m.SetRegua(c.grid);
        TLed* led = m.Led(2, c.column, true);
        led->SetAcesa(true);
        const AparenciaLed a = m.Aparencia(*led);
        EXPECT_EQ(a.corLed, c.led);
        EXPECT_EQ(a.fundo, c.background);
        EXPECT_TRUE(a.acesa);
        EXPECT_EQ(a.grade, c.grid);
        EXPECT_EQ(a.corGrade, c.gridColour);
        // Row 2 starts at pixel 8. Column 5 gives left 32: the square ends at 39 and row 15, while
        // the background area and grid outline run to 40 and 16.
        const int left = (c.column - 1) * 8;
        EXPECT_EQ(a.quadrado, (Retangulo{left, 8, left + 7, 15}));
        EXPECT_EQ(a.areaFundo, (Retangulo{left, 8, left + 8, 16}));
        EXPECT_EQ(a.contornoGrade, a.areaFundo);
    }
}

TEST_F(Matrix, ScrolledViewKeepsTheColumnsLeftOfTheDivision)
{
    TFlexLed m;
    m.SetNroLinhas(2);
    m.SetNroColunas(40);
    m.SetDivisaoNaColuna(10);
    m.DefinirColunaInicial(6);
    EXPECT_EQ(m.QuadradoDoLed(1, 9).esquerda, 64);  // fixed
    EXPECT_EQ(m.QuadradoDoLed(1, 15).esquerda, 72); // 15 - 6 + 1 = 10th square

    // Left of the division the point finds the fixed cell, whichever was
    // made first; from the division on, the column the view has reached.
    TLed* scrolled = m.Led(1, 14, true);
    TLed* fixed = m.Led(1, 9, true);
    // Square 9 covers x 64 to 71 and, in row 1, y 0 to 7.
    EXPECT_EQ(m.LedNoPonto(64, 0), fixed);
    EXPECT_EQ(m.LedNoPonto(71, 7), fixed);
    // LedNoPonto does not make cells: until (1,15) exists, square 10 finds nothing.
    EXPECT_EQ(m.LedNoPonto(72, 0), nullptr);
    TLed* tenth = m.Led(1, 15, true);
    EXPECT_EQ(m.LedNoPonto(72, 0), tenth);
    EXPECT_NE(m.LedNoPonto(64, 0), scrolled);
}

TEST_F(Matrix, ScrolledPaintingLeavesTheFixedPartInPlace)
{
    struct Case {
        const char* name;
        int division;
        int view;
    };
    const Case cases[] = {
        {"no division", 0, 4},
        {"view inside the fixed part", 10, 4},
        {"view past the fixed part", 10, 25},
        {"view at column 1", 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        TFlexLed m(&host);
        m.SetNroLinhas(2);
        m.SetNroColunas(20);
        m.SetDivisaoNaColuna(c.division);
        m.DefinirColunaInicial(c.view);
        // Square by square, the column painted there; each square once.
        std::map<int, std::vector<int>> colunas;
        // The square's index comes from its left edge: left / 8 + 1.
        m.Pintar([&](const AparenciaLed& a) {
            if (a.led->Linha == 1) {
                colunas[a.quadrado.esquerda / 8 + 1].push_back(a.led->Coluna);
            }
        });
        // 20 columns paint 21 squares, because painting goes one column beyond the panel.
        ASSERT_EQ(colunas.size(), 21u);
        for (const auto& [lugar, pintadas] : colunas) {
            ASSERT_EQ(pintadas.size(), 1u) << "square " << lugar;
            const bool fixa = c.division > 0 && lugar < c.division;
            // With view 25, square 12 paints column 36 (12 + 25 - 1), while squares before the
            // division paint their own column whatever the view.
            EXPECT_EQ(pintadas[0], fixa ? lugar : lugar + c.view - 1) << "square " << lugar;
        }
        // The division line stays at its place.
        if (c.division > 0) {
            // The division line's x stays at (division - 1) * 8, 72 for division 10, however far
            // the view has scrolled.
            EXPECT_EQ(m.LinhasDivisao()[0].x1, (c.division - 1) * 8);
        }
    }
}

TEST_F(Matrix, PaintingWalksOneBeyondThePanel)
{
    FakeHost host;
    TFlexLed m(&host);
    m.SetNroLinhas(2);
    m.SetNroColunas(3);
    std::vector<std::pair<int, int>> painted;
    // Pairs are (column, row), so the expected list shows painting goes column by column, top to
    // bottom.
    m.Pintar([&](const AparenciaLed& a) { painted.push_back({a.led->Coluna, a.led->Linha}); });
    const std::vector<std::pair<int, int>> expected = {
        {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3},
        {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3},
    };
    EXPECT_EQ(painted, expected);
    // The extra column painted is made as cells, raising MaiorColunaCriada to 4.
    EXPECT_EQ(m.MaiorColunaCriada(), 4);
    // The host is sized to the panel alone: 3 columns by 8 and 2 rows by 8.
    EXPECT_EQ(host.width, 24);
    EXPECT_EQ(host.height, 16);
}

TEST_F(Matrix, Overlays)
{
    TFlexLed m;
    m.SetNroLinhas(16);
    m.SetNroColunas(96);
    EXPECT_TRUE(m.LinhasDivisao().empty());
    EXPECT_TRUE(m.CaixaHorario().empty());

    m.SetDivisaoNaColuna(28);
    // Between columns 27 and 28, over the panel's height.
    EXPECT_EQ(m.LinhasDivisao(),
              (std::vector<Traco>{{216, 0, 216, 127, kCorBranca}, {217, 0, 217, 127, kCorBranca}}));
    m.SetCorFundo(kCorBranca);
    // On a white background the division line is drawn red.
    EXPECT_EQ(m.LinhasDivisao()[0].cor, kCorVermelha);
    m.SetModo(ModoSimulador);
    // The simulator mode draws no division line.
    EXPECT_TRUE(m.LinhasDivisao().empty());
    m.SetModo(ModoTexto);

    m.SetDivisaoNaColuna(0);
    m.PosicionarCursor(17, 1);
    m.InserirHorario(); // 34 columns from 17, rows 1 to 8
    const int a = 16 * 8;
    const int c1 = 49 * 8; // left edge of column 50, the last glyph's spacing
    // The box's right edge, c1, is 392.
    EXPECT_EQ(m.CaixaHorario(), (std::vector<Traco>{{a, 0, a, 63, kCorFucsia},
                                                    {a, 0, c1, 0, kCorFucsia},
                                                    {a, 63, c1, 63, kCorFucsia},
                                                    {c1, 0, c1, 63, kCorFucsia}}));

    m.TemporizadorCursor(); // blink phase on: the cursor at column 51
    EXPECT_EQ(m.LinhasCursor(),
              (std::vector<Traco>{{400, 0, 400, 63, kCorAgua}, {401, 0, 401, 63, kCorAgua}}));
    m.SetCorFundo(kCorAgua);
    // On an Agua background the cursor is drawn red instead.
    EXPECT_EQ(m.LinhasCursor()[0].cor, kCorVermelha);
}

TEST_F(Matrix, MouseInTheModes)
{
    struct Step {
        char what; // d down, m move, c click, u up
        int x;
        int y;
    };
    struct Case {
        const char* name;
        TModo mode;
        std::vector<Step> steps;
        std::vector<std::pair<int, int>> lit; // (row, column) after
    };
    // With 8-pixel LEDs, (20,3) falls in row 1 and column 3 (20 / 8 + 1). The drag at y 9 stays in
    // row 2 and crosses columns 1 to 5. Moves within a cell, such as x 2 to 5, must not toggle it
    // back. The panel is 80 by 32 pixels, so x 80 and y 32 are outside, while (79,31) is row 4,
    // column 10.
    const Case cases[] = {
        {"a click lights a cell",
         ModoGrafico,
         {{'m', 20, 3}, {'d', 20, 3}, {'c', 0, 0}, {'u', 0, 0}},
         {{1, 3}}},
        {"a second click darkens it",
         ModoGrafico,
         {{'d', 20, 3}, {'c', 0, 0}, {'u', 0, 0}, {'d', 20, 3}, {'c', 0, 0}, {'u', 0, 0}},
         {}},
        {"a drag lights each cell once",
         ModoGrafico,
         {{'d', 1, 9},
          {'m', 2, 9},
          {'m', 5, 9},
          {'m', 9, 9},
          {'m', 12, 9},
          {'m', 17, 9},
          {'m', 25, 9},
          {'m', 33, 9},
          {'m', 34, 10},
          {'c', 0, 0},
          {'u', 0, 0}},
         {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {"moving without the button draws nothing", ModoGrafico, {{'m', 1, 1}, {'m', 9, 1}}, {}},
        {"outside the control nothing", ModoGrafico, {{'d', 100, 3}, {'c', 0, 0}, {'u', 0, 0}}, {}},
        {"the far edges are outside",
         ModoGrafico,
         {{'d', 80, 3}, {'c', 0, 0}, {'m', 3, 32}, {'c', 0, 0}, {'u', 0, 0}},
         {}},
        {"the last pixel is inside",
         ModoGrafico,
         {{'d', 79, 31}, {'c', 0, 0}, {'u', 0, 0}},
         {{4, 10}}},
        {"the simulator ignores clicks",
         ModoSimulador,
         {{'d', 20, 3}, {'c', 0, 0}, {'u', 0, 0}},
         {}},
        {"marking ignores clicks", ModoMarcacao, {{'d', 20, 3}, {'c', 0, 0}, {'u', 0, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFlexLed m;
        m.SetNroLinhas(4);
        m.SetNroColunas(10);
        // Painting once before any mouse call, as the Panel fixture also does.
        m.Pintar(nullptr);
        m.SetModo(c.mode);
        for (const auto& s : c.steps) {
            switch (s.what) {
            case 'd':
                m.BotaoPressionado(BotaoMouse::Esquerdo, s.x, s.y);
                break;
            case 'm':
                m.PonteiroMovido(s.x, s.y);
                break;
            case 'c':
                m.Clique();
                break;
            case 'u':
                m.BotaoSolto();
                break;
            }
        }
        std::vector<std::pair<int, int>> lit;
        // Scans one column and one row beyond the panel, making cells as needed, so a cell wrongly
        // lit just outside would show. The list comes out column by column.
        for (int col = 1; col <= 11; ++col) {
            for (int row = 1; row <= 5; ++row) {
                if (m.Led(row, col, true)->Acesa()) {
                    lit.push_back({row, col});
                }
            }
        }
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(Matrix, RightButtonGoesToTheOptionsEventWhenAssigned)
{
    TFlexLed m;
    m.SetNroLinhas(4);
    m.SetNroColunas(10);
    m.Pintar(nullptr);
    m.SetModo(ModoGrafico);
    // With no handler assigned, the right button lights the cell like the left one.
    m.BotaoPressionado(BotaoMouse::Direito, 20, 3);
    m.PonteiroMovido(20, 3);
    EXPECT_EQ(LitCount(m), 1) << "unassigned: handled like the left button";
    m.BotaoSolto();

    m.Limpar();
    std::vector<std::pair<int, int>> fired;
    // With a handler assigned, the press fires it with the press point, and the later move lights
    // nothing.
    m.AoClicarMouseOpcoes = [&](TFlexLed&, int x, int y) { fired.push_back({x, y}); };
    m.BotaoPressionado(BotaoMouse::Direito, 20, 3);
    m.PonteiroMovido(21, 3);
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{20, 3}}));
    EXPECT_EQ(LitCount(m), 0);
}

TEST_F(Matrix, TextModeClickPlacesTheCursorOnTheNearestBoundaryOfItsLine)
{
    // "AB" in 8x7 on 8-pixel LEDs: boundaries at columns 1, 9 and 17; a
    // second line "C" on rows 10 to 17 of a panel of 24.
    struct Case {
        const char* name;
        int x, y;
        int column, row;
        const char* afterTypingX;
    };
    const Case cases[] = {
        {"left half of A", 20, 12, 1, 1, "X:1:1:8 A:1:9:8 B:1:17:8 C:10:1:8"},
        {"right half of A", 50, 12, 9, 1, "A:1:1:8 X:1:9:8 B:1:17:8 C:10:1:8"},
        {"the middle of A goes to its start", 36, 4, 1, 1, "X:1:1:8 A:1:9:8 B:1:17:8 C:10:1:8"},
        {"right of the text", 236, 4, 17, 1, "A:1:1:8 B:1:9:8 C:10:1:8 X:1:17:8"},
        {"on the second line", 12, 90, 1, 10, "A:1:1:8 B:1:9:8 X:10:1:8 C:10:9:8"},
        {"a row without text goes to the end", 100, 170, 9, 10,
         "A:1:1:8 B:1:9:8 C:10:1:8 X:10:9:8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 24 rows by 32 columns in the 8x7 font. Records read char:row:column:width, and the Enter
        // puts C on row 10.
        Panel p(24, 32, tfLumivaria8x7);
        PlayKeys(*p.m, "AB{Enter}C{Home}");
        // Typing is turned off here, and the click must turn it back on, focusing the host, before
        // X can be typed.
        p.m->DesativarDigitacao();
        // x 20 is LED column 3, inside A's columns 1 to 8, so boundary 1 is nearer. x 50 is column
        // 7, nearer 9. x 36 is column 5, as far from 1 as from 9, and the tie goes to the start. y
        // 170 is row 22, below all text, and the cursor lands after C at column 9 of row 10.
        p.m->PonteiroMovido(c.x, c.y);
        p.m->Clique();
        EXPECT_EQ(p.m->ColunaCursor(), c.column);
        EXPECT_EQ(p.m->LinhaCursor(), c.row);
        EXPECT_TRUE(p.host.focused);
        PlayKeys(*p.m, "X");
        EXPECT_EQ(Records(*p.m), c.afterTypingX);
    }
}

TEST_F(Matrix, ModeSetsThePointerAndStartsTextEntry)
{
    struct Case {
        TModo mode;
        PointerShape pointer;
        bool entry;
    };
    const Case cases[] = {
        {ModoGrafico, PointerShape::PointingHand, false},
        {ModoSimulador, PointerShape::Arrow, false},
        {ModoMarcacao, PointerShape::Arrow, false},
        {ModoTexto, PointerShape::IBeam, true},
    };
    for (const auto& c : cases) {
        FakeHost host;
        TFlexLed m(&host);
        m.DesativarDigitacao();
        m.DefinirColunaCursor(-4);
        // The cursor column is set to -4 beforehand, so text mode is seen resetting it to 1, while
        // the other modes leave it.
        m.SetModo(c.mode);
        EXPECT_EQ(host.pointer, c.pointer);
        EXPECT_EQ(host.focused, c.entry);
        EXPECT_EQ(host.timerRunning, c.entry);
        EXPECT_EQ(m.ColunaCursor(), c.entry ? 1 : -4);
    }
}

} // namespace
