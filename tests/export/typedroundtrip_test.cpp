// Typed matrices through the whole road: content text, controller file,
// reader, compared LED by LED with the matrix, using the shipped fonts.
#include <gtest/gtest.h>

#include "controllerfilereader.h"
#include "exportfixtures.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "testsupport.h"

namespace {

// One typed case: the panel's row count, the font the destination text is typed in, that text, and
// the font the departure-time block uses.
struct Caso {
    int linhas;
    TTipoFonte fonte;
    std::string texto;
    TTipoFonte fonteHorario;
};

std::unique_ptr<TFlexLed> Matriz(int linhas, int colunas, TTipoFonte fonte)
{
    auto matriz = std::make_unique<TFlexLed>();
    matriz->SetNroLinhas(linhas);
    matriz->SetNroColunas(colunas);
    matriz->SetFonteUtilizada(fonte);
    matriz->Pintar(nullptr);
    matriz->AtivarDigitacao();
    return matriz;
}

// Packs each column of the matrix into one number, top row in the highest bit, so the result can
// be compared with the reader's column values.
std::vector<std::uint16_t> ColunasDaMatriz(TFlexLed& matriz, int linhas, int colunas)
{
    std::vector<std::uint16_t> saida;
    for (int c = 1; c <= colunas; ++c) {
        std::uint16_t valor = 0;
        for (int r = 1; r <= linhas; ++r) {
            const TLed* led = matriz.Led(r, c, false);
            if (led && led->Acesa()) {
                // Row r sets bit linhas - r. With 5 rows, row 1 gives 0x10 and row 5 gives 0x01.
                // An LED that Led() does not return counts as dark.
                valor = static_cast<std::uint16_t>(valor | (1u << (linhas - r)));
            }
        }
        saida.push_back(valor);
    }
    return saida;
}

TEST(TypedRoundTrip, TypedTextAndDepartureTimeComeBackLedByLed)
{
    // The glyphs are read from the program directory, so the comparisons below hold for the fonts
    // that ship.
    testsupport::ScopedProgramDirectory pasta; // the shipped glyphs, not a fixture
    const int colunas = 96;
    const std::vector<Caso> casos = {
        {5, tfLumivaria5x5, "CENTRO 12", tfLumivaria5x5},
        {8, tfLumivaria8x7, "SHOPPING", tfLumivaria8x7},
        {13, tfLumivaria13x7, "TERMINAL", tfLumivaria8x7},
        {16, tfLumivaria16x7, "RODOVIARIA", tfLumivaria11x6},
    };
    for (const auto& caso : casos) {
        // Failures are tagged with the row count, which tells the four cases apart.
        SCOPED_TRACE(caso.linhas);
        auto destino = Matriz(caso.linhas, colunas, caso.fonte);
        for (char c : caso.texto) {
            destino->CaracterePressionado(c);
        }
        // A second matrix holds the rotating extra: "SAI " typed in the time font, then the time
        // inserted after it.
        auto extra = Matriz(caso.linhas, colunas, caso.fonteHorario);
        for (char c : std::string("SAI ")) {
            extra->CaracterePressionado(c);
        }
        extra->InserirHorario();

        TGeracaoArquivo geracao;
        geracao.DefinirFormato(2);
        TPainel& painel = geracao.Painel(1);
        painel.NroLinhas = caso.linhas;
        painel.NroColunas = colunas;
        TDestinos& d = painel.Destino(1);
        d.Rotulo = destino->Rotulo();
        d.TempoExposicao = 3;
        d.Conteudo = destino->GerarConteudo(caso.linhas, colunas);
        TExtras& e = painel.Extra(1);
        e.QtdeRotativos = 1;
        e.Sentido = tsHorario;
        e.FonteHorario = extra->FonteHorario();
        e.PosXInicial = extra->HorarioColunaInicial();
        e.PosXFinal = extra->HorarioColunaFinal();
        e.PosYInicial = extra->HorarioLinhaInicial();
        e.PosYFinal = extra->HorarioLinhaFinal();
        e.Conteudo = extra->GerarConteudo(caso.linhas, colunas);

        // The assembled file goes straight to the reader. The blocks must come back in order: the
        // destination first, then the extra.
        const ControllerFile lido = ReadControllerFile(geracao.Montar());
        ASSERT_TRUE(lido.Ok()) << lido.problems.front();
        ASSERT_EQ(lido.blocks.size(), 2u);
        // The expectation allows the label to be cut to 12 characters. Every text here is shorter,
        // so each label comes back whole.
        EXPECT_EQ(lido.blocks[0].label, caso.texto.substr(0, 12));
        EXPECT_EQ(lido.blocks[0].columns, ColunasDaMatriz(*destino, caso.linhas, colunas));
        EXPECT_EQ(lido.blocks[1].columns, ColunasDaMatriz(*extra, caso.linhas, colunas));

        int altura = 0;
        TFlexLed::AlturaFonte(caso.fonteHorario, altura);
        // The window's rows count from the bottom. With 16 rows, a time starting on row 3 and an
        // 11-row font, base = 16 - 2 - 11 = 3 and the top is 14. Its columns are the matrix's
        // 1-based columns made 0-based.
        const int base = caso.linhas - (extra->HorarioLinhaInicial() - 1) - altura;
        EXPECT_EQ(lido.blocks[1].window,
                  (std::array<int, 5>{extra->HorarioColunaInicial() - 1, base,
                                      extra->HorarioColunaFinal() - 1, base + altura, 0}));
        // The font table's '0' is the font's own glyph, column for column.
        ASSERT_EQ(lido.fonts.size(), 1u);
        std::string zero;
        TFlexLed::LerGlifo(caso.fonteHorario, '0', zero);
        const auto& tabela = lido.fonts[0];
        EXPECT_EQ(tabela.height, altura);
        // LerGlifo's string is column after column, altura characters each, with '1' for a lit
        // LED. Only columns present in both the glyph and the table are compared.
        for (int c = 0; c < TFlexLed::ColunasGlifo(zero, altura) && c < tabela.width; ++c) {
            for (int r = 1; r <= altura; ++r) {
                EXPECT_EQ(ColumnLit(tabela.columns[static_cast<std::size_t>(c)], altura, r),
                          zero[static_cast<std::size_t>(c * altura + r - 1)] == '1');
            }
        }
    }
}

} // namespace
