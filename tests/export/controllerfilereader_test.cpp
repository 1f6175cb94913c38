/*
 * Checks ReadControllerFile against files built by TGeracaoArquivo. A model of several panels is
 * written, read back and compared field by field with expectations computed while the model is
 * filled. The model has still, rotating and scrolling destinations and departure-time extras.
 * Aceso and Coluna give both the LED content fed to the generator and the column words the reader
 * should report, so the two sides come from one source. Further tests damage or cut the written
 * bytes. They require every problem to name an offset inside the file, and require that no
 * accepted reading cuts the file into a different layout. The departure-time font tables come from
 * the font file that exportfixtures::GravarFontesDeHorario writes, so models with such a field
 * call it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "controllerfilereader.h"
#include "cp1252.h"
#include "exportfixtures.h"
#include "geracaoarquivo.h"

using exportfixtures::Conteudo;

namespace {

// A lit pattern that differs per address, number, text, row and column.
bool Aceso(int endereco, int numero, int texto, int r, int c)
{
    // Mixes the five inputs in unsigned arithmetic, so the product wraps instead of overflowing,
    // and each input has its own multiplier so changing any one of them changes h.
    const unsigned h = static_cast<unsigned>(endereco * 7919 + numero * 104729 + texto * 1299709
                                             + r * 31 + c * 17);
    // A cell is lit when the scrambled value, shifted right by 13, is divisible by 3. The result
    // depends only on the arguments, so a test can recompute any cell later.
    return (h * 2654435761u >> 13) % 3 == 0;
}

// Packs column c of one text into the word the reader reports. Row r goes to bit linhas - r, so
// row 1 is the highest bit used and the bottom row is bit 0. For example, with 8 rows and rows 1
// and 7 lit, that is bits 7 and 1, giving 0x82. Up to 16 rows fit in the uint16_t.
std::uint16_t Coluna(int endereco, int numero, int texto, int linhas, int c)
{
    std::uint16_t valor = 0;
    for (int r = 1; r <= linhas; ++r) {
        if (Aceso(endereco, numero, texto, r, c)) {
            valor = static_cast<std::uint16_t>(valor | (1u << (linhas - r)));
        }
    }
    return valor;
}

// Expected reading of one block, looked up by kind, number and address.
struct Esperado {
    // Empty for blocks that carry no label field.
    std::string rotulo;
    int tempo = 0;
    int sentido = 0;
    // Column words of all the block's texts, the first text's columns first, as Coluna computes
    // them.
    std::vector<std::uint16_t> colunas;
    // Scroll area as the reader gives it: zero-based first column and row, last column and row,
    // then 0. Left zeroed for blocks without positions.
    std::array<int, 5> area{};
    // Departure-time window: zero-based first and last column, and rows counted from the bottom of
    // the panel. Stays zero for destinations.
    std::array<int, 5> janela{};
};

using Chave = std::tuple<ControllerBlock::Kind, int, int>; // kind, number, address

// Three panels of one height: still destinations of one and two rotating
// texts, a scrolling one, and extras with a departure-time field.
std::map<Chave, Esperado> PreencherModelo(TGeracaoArquivo& geracao, int linhas)
{
    // Filled alongside the generator and returned for comparison with the reading.
    std::map<Chave, Esperado> esperado;
    // Addresses 1, 2 and 5 with 40, 24 and 30 columns. Only address 1's blocks carry a label,
    // which the expected rotulo follows.
    const std::vector<std::pair<int, int>> paineis = {{1, 40}, {2, 24}, {5, 30}};
    for (const auto& [endereco, colunas] : paineis) {
        TPainel& painel = geracao.Painel(endereco);
        painel.NroLinhas = linhas;
        painel.NroColunas = colunas;
        for (int n = 1; n <= 3; ++n) {
            TDestinos& destino = painel.Destino(n);
            Esperado e;
            // Number 2 gets a label longer than 12 bytes that contains a non-ASCII letter,
            // converted to CP1252 as the generator stores labels.
            destino.Rotulo = n == 2 ? platform::Utf8ToCp1252("SÃO PAULO CENTRO")
                                    : "DESTINO " + std::to_string(n);
            // Only blocks of address 1 have a label field, and it holds the first 12 bytes. Blocks
            // of the other addresses read back with an empty label.
            e.rotulo = endereco == 1 ? destino.Rotulo.substr(0, 12) : "";
            // Exposure n + endereco differs per block, so a block read at the wrong place shows
            // up.
            destino.TempoExposicao = e.tempo = n + endereco;
            // Number 2 has two rotating texts whose columns follow one another in the block.
            const int textos = n == 2 ? 2 : 1;
            // Number 3 scrolls a 55-column message, wider than any of the panels.
            const int largura = n == 3 ? 55 : colunas;
            for (int t = 1; t <= textos; ++t) {
                // The scrolling text is drawn one column wider than its message size. Only the
                // first 55 columns are expected back, so the extra column must not be exported.
                destino.Conteudo += Conteudo(
                    linhas, n == 3 ? largura + 1 : colunas,
                    [&, endereco = endereco](int r, int c) { return Aceso(endereco, n, t, r, c); });
                for (int c = 1; c <= largura; ++c) {
                    e.colunas.push_back(Coluna(endereco, n, t, linhas, c));
                }
            }
            destino.QtdeRotativos = textos;
            // Scrolls left over the area from column 3, row 1 to the panel's last column and row.
            // It reads back as direction 1 with zero-based corners, for example {2, 0, 39, linhas
            // - 1, 0} on the 40-column panel.
            if (n == 3) {
                destino.DefinirSentido(tsEsquerda);
                destino.PosXInicial = 3;
                destino.PosYInicial = 1;
                destino.PosXFinal = colunas;
                destino.PosYFinal = linhas;
                destino.TamanhoMensagem = largura;
                e.sentido = 1;
                e.area = {2, 0, colunas - 1, linhas - 1, 0};
            }
            esperado[{ControllerBlock::Kind::Destination, n, endereco}] = e;
        }
        // Addresses 1 and 5 get extra 1; address 2 gets none.
        if (endereco != 2) {
            TExtras& extra = painel.Extra(1);
            Esperado e;
            extra.Rotulo = "HORARIO";
            e.rotulo = endereco == 1 ? "HORARIO" : "";
            extra.QtdeRotativos = 1;
            extra.TempoExposicao = e.tempo = 9;
            // tsHorario reads back as direction 6, and the block gets a window with font index 1.
            extra.Sentido = tsHorario;
            e.sentido = 6;
            extra.FonteHorario = tfLumivaria5x5;
            extra.PosXInicial = 4;
            extra.PosYInicial = 1;
            extra.PosXFinal = 26;
            extra.PosYFinal = 5;
            // Window columns are PosX - 1. Rows count from the bottom: the 5-row font placed at
            // row 1 spans linhas - 5 to linhas, for example 11 to 16 on 16 rows.
            e.janela = {3, linhas - 5, 25, linhas, 0};
            // An extra's content is one text as wide as the panel, with its own pattern number so
            // it differs from every destination's.
            extra.Conteudo = Conteudo(linhas, colunas, [&, endereco = endereco](int r, int c) {
                return Aceso(endereco, 50, 1, r, c);
            });
            for (int c = 1; c <= colunas; ++c) {
                e.colunas.push_back(Coluna(endereco, 50, 1, linhas, c));
            }
            esperado[{ControllerBlock::Kind::Extra, 1, endereco}] = e;
        }
    }
    return esperado;
}

// Builds the complete format-2 model file for one row count. The font file is written first
// because the extras use a departure-time font.
std::string ArquivoDeModelo(int linhas)
{
    exportfixtures::GravarFontesDeHorario();
    TGeracaoArquivo geracao;
    geracao.DefinirFormato(2);
    PreencherModelo(geracao, linhas);
    return geracao.Montar();
}

TEST(ControllerFileReader, ReadsBackWhatTheWriterWrote)
{
    exportfixtures::GravarFontesDeHorario();
    // 5 and 8 rows give one-byte column words, 13 and 16 give two-byte ones, so both encodings are
    // read back.
    for (int linhas : {5, 8, 13, 16}) {
        SCOPED_TRACE(linhas);
        TGeracaoArquivo geracao;
        geracao.DefinirFormato(2);
        const auto esperado = PreencherModelo(geracao, linhas);
        const std::string arquivo = geracao.Montar();
        const ControllerFile lido = ReadControllerFile(arquivo);
        ASSERT_TRUE(lido.Ok()) << lido.problems.front();
        EXPECT_EQ(lido.format, 2);
        // The total-length field must equal the number of bytes actually given.
        EXPECT_EQ(lido.totalLength, arquivo.size());
        // panels is indexed by address minus one, so index 4 is address 5.
        EXPECT_EQ(lido.panels[0].rows, linhas);
        EXPECT_EQ(lido.panels[4].columns, 30);
        ASSERT_EQ(lido.blocks.size(), esperado.size());
        for (const auto& bloco : lido.blocks) {
            SCOPED_TRACE(std::to_string(bloco.address) + "/" + std::to_string(bloco.number));
            // Blocks are matched by kind, number and address rather than by position, so block
            // order is not checked here.
            const auto achado = esperado.find({bloco.kind, bloco.number, bloco.address});
            ASSERT_NE(achado, esperado.end());
            const Esperado& e = achado->second;
            EXPECT_EQ(bloco.label, e.rotulo);
            EXPECT_EQ(bloco.hasLabel, bloco.address == 1);
            EXPECT_EQ(bloco.exposure, e.tempo);
            EXPECT_EQ(bloco.direction, e.sentido);
            EXPECT_EQ(bloco.columns, e.colunas);
            EXPECT_EQ(bloco.rows, linhas);
            // Only blocks that carry positions are compared with the expected area.
            if (bloco.hasPositions) {
                EXPECT_EQ(bloco.positions, e.area);
            }
            EXPECT_EQ(bloco.hasWindow, bloco.kind == ControllerBlock::Kind::Extra);
            if (bloco.hasWindow) {
                EXPECT_EQ(bloco.fontIndex, 1);
                EXPECT_EQ(bloco.window, e.janela);
            }
        }
        // Both extras use the 5x5 font, so there is a single font table. The first column of its
        // '0', 01110 from the top, reads 0x0E, and the colon is 2 columns wide.
        ASSERT_EQ(lido.fonts.size(), 1u);
        EXPECT_EQ(lido.fonts[0].width, 5);
        EXPECT_EQ(lido.fonts[0].height, 5);
        EXPECT_EQ(lido.fonts[0].colonColumns, 2);
        EXPECT_EQ(lido.fonts[0].columns[0], 0x0E);
    }
}

// Destinations moving in directions without a size field, next to still
// ones of the same number: the reader must find where each one ends.
std::string ArquivoSemCamposDeTamanho()
{
    TGeracaoArquivo geracao;
    // Right (address 1) and up (address 3) are moving directions written without a size field.
    // Address 4 is still, and so is every number 2.
    const std::vector<std::pair<int, TRolagem>> paineis = {
        {1, tsDireita}, {3, tsCima}, {4, tsNenhum}};
    for (const auto& [endereco, sentido] : paineis) {
        TPainel& painel = geracao.Painel(endereco);
        // Address 3 has 13 rows, so its columns take two bytes, while the other addresses take
        // one.
        painel.NroLinhas = endereco == 3 ? 13 : 8;
        painel.NroColunas = 20;
        for (int n = 1; n <= 2; ++n) {
            TDestinos& destino = painel.Destino(n);
            // Each content is 30 columns wide, more than the 20-column panels, so the column count
            // read back shows which width was exported.
            destino.Conteudo =
                Conteudo(painel.NroLinhas, 30, [&, endereco = endereco](int r, int c) {
                    return Aceso(endereco, n, 1, r, c);
                });
            if (n == 1) {
                destino.DefinirSentido(sentido);
                destino.PosXInicial = destino.PosYInicial = 1;
                destino.PosXFinal = 20;
                destino.PosYFinal = painel.NroLinhas;
                // Message sizes are 26 and 28 for the moving blocks. Address 4's 29 is set but not
                // used, because that block is still and keeps the panel's 20 columns.
                destino.TamanhoMensagem = 25 + endereco;
            }
        }
    }
    return geracao.Montar();
}

TEST(ControllerFileReader, BlocksWithoutSizeFieldAreToldApart)
{
    const ControllerFile lido = ReadControllerFile(ArquivoSemCamposDeTamanho());
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    // Blocks come number by number, each number in address order, so the first three are number 1.
    // The moving blocks report directions 4 and 3, no size field and their message widths. The
    // still blocks have a size field and 20 columns.
    ASSERT_EQ(lido.blocks.size(), 6u);
    const std::vector<std::tuple<int, int, bool, std::size_t>> esperado = {
        {1, 4, false, 26}, {3, 3, false, 28}, {4, 0, true, 20},
        {1, 0, true, 20},  {3, 0, true, 20},  {4, 0, true, 20}};
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [endereco, sentido, tamanho, colunas] = esperado[i];
        EXPECT_EQ(lido.blocks[i].address, endereco);
        EXPECT_EQ(lido.blocks[i].direction, sentido);
        EXPECT_EQ(lido.blocks[i].hasSize, tamanho);
        EXPECT_EQ(lido.blocks[i].columns.size(), colunas);
        // Each block's first column must come from its own content, which fails if the reader
        // misjudged where the block before it ended.
        EXPECT_EQ(lido.blocks[i].columns[0],
                  Coluna(endereco, i < 3 ? 1 : 2, 1, lido.blocks[i].rows, 1));
    }
}

TEST(ControllerFileReader, RandomDamageNeverCrashesTheReader)
{
    // Run under the sanitizers this finds reads past the end; here it also
    // checks that every problem names an offset inside the file.
    for (const std::string& original : {ArquivoDeModelo(16), ArquivoSemCamposDeTamanho()}) {
        // A fixed-seed linear congruential generator, so every run damages the same bytes and a
        // failure can be replayed.
        unsigned semente = 12345;
        auto proximo = [&] { return semente = semente * 1103515245u + 12345u; };
        for (int i = 0; i < 1500; ++i) {
            std::string danificado = original;
            // One to four bytes are overwritten, each at a random position with a random value.
            const int mudancas = 1 + static_cast<int>(proximo() >> 16) % 4;
            for (int m = 0; m < mudancas; ++m) {
                danificado[(proximo() >> 8) % danificado.size()] =
                    static_cast<char>(proximo() >> 20);
            }
            // Every fifth file is also cut short, possibly to nothing at all.
            if (i % 5 == 0) {
                danificado.resize((proximo() >> 8) % danificado.size());
            }
            const ControllerFile lido = ReadControllerFile(danificado);
            for (const auto& problema : lido.problems) {
                // An offset equal to the size is allowed; it names the end of the file.
                EXPECT_LE(problema.offset, danificado.size()) << problema;
            }
        }
    }
}

// How a reading cut the file into blocks and font tables, and what it took
// the fields that steer the cut to be. (The panel's rows, the exposure, the
// area and a font's digit sizes are values the file gives, not its layout.)
std::vector<std::string> Estrutura(const ControllerFile& lido)
{
    // Only the fields that place blocks and font tables, and decide how the reader read them,
    // enter the strings, so two readings compare equal when they cut the file the same way.
    std::vector<std::string> partes;
    for (const auto& b : lido.blocks) {
        partes.push_back(std::to_string(static_cast<int>(b.kind)) + " n" + std::to_string(b.number)
                         + " a" + std::to_string(b.address) + " @" + std::to_string(b.offset) + "+"
                         + std::to_string(b.length) + " s"
                         + (b.hasSize ? std::to_string(b.size) : "-") + " d"
                         + std::to_string(b.direction) + (b.hasPositions ? " p" : "")
                         + (b.hasWindow ? " w" + std::to_string(b.fontIndex) : ""));
    }
    for (const auto& f : lido.fonts) {
        partes.push_back("font " + std::to_string(f.index) + " @" + std::to_string(f.offset) + " s"
                         + std::to_string(f.size));
    }
    return partes;
}

TEST(ControllerFileReader, NoSingleDamagedByteIsReadAsAnotherLayout)
{
    // Each byte of what the designer's projects give, set to values that
    // mean something elsewhere in the format: the reader either reports a
    // problem or reads the same layout, never other blocks that happen to
    // fit (a size's high byte read as a direction, say).
    for (const std::string& original : {ArquivoDeModelo(16), ArquivoDeModelo(8)}) {
        // The undamaged file must read cleanly. Its structure is the reference that every accepted
        // damaged reading must reproduce.
        const ControllerFile bom = ReadControllerFile(original);
        ASSERT_TRUE(bom.Ok());
        const auto esperado = Estrutura(bom);
        int aceitos = 0;
        for (std::size_t i = 0; i < original.size(); ++i) {
            const auto byte = static_cast<unsigned char>(original[i]);
            // Each byte is tried with 0x00, 0xFF, its own value with the low or the high bit
            // flipped, 0x02 and 0x06. A value the byte already has is skipped.
            for (int valor : {0x00, 0xFF, byte ^ 0x01, byte ^ 0x80, 0x02, 0x06}) {
                if (valor == byte) {
                    continue;
                }
                std::string danificado = original;
                danificado[i] = static_cast<char>(valor);
                const ControllerFile lido = ReadControllerFile(danificado);
                // A rejected damage passes the test; only an accepted one must keep the layout.
                if (lido.Ok()) {
                    ++aceitos;
                    EXPECT_EQ(Estrutura(lido), esperado)
                        << "byte " << i << " set to " << valor << " passed as another layout";
                }
            }
        }
        // At least one damage must be accepted, or the reader would be refusing bytes whose value
        // is free.
        EXPECT_GT(aceitos, 0) << "labels, times and LED columns may hold any value";
    }
    // Blocks without a size field can only be told apart by where the next
    // one fits (a damaged one may pass as columns of the block before it),
    // but the first of a number must give a direction there is.
    const std::string semTamanho = ArquivoSemCamposDeTamanho();
    const ControllerFile lido = ReadControllerFile(semTamanho);
    for (const auto& bloco : lido.blocks) {
        // destinationOffsets lists where each number's first block starts, and only those blocks
        // are damaged here.
        const auto& primeiros = lido.destinationOffsets;
        if (bloco.hasSize
            || std::find(primeiros.begin(), primeiros.end(), bloco.offset) == primeiros.end()) {
            continue;
        }
        // A block without a size field has the 12-byte label when present, then a 2-byte address
        // and the exposure byte, so the direction sits 3 bytes after the label.
        const std::size_t sentido = bloco.offset + (bloco.hasLabel ? 12 : 0) + 3;
        ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(semTamanho[sentido])),
                  bloco.direction);
        // Each of these direction values must make the whole reading fail, rather than be read as
        // another layout.
        for (int valor : {0x05, 0x07, 0xFF}) {
            std::string danificado = semTamanho;
            danificado[sentido] = static_cast<char>(valor);
            EXPECT_FALSE(ReadControllerFile(danificado).Ok()) << "direction " << valor;
        }
    }
}

TEST(ControllerFileReader, TruncatedFilesAreReportedNeverTrusted)
{
    const std::string arquivo = ArquivoDeModelo(13);
    // Every proper prefix, from empty to one byte short, must be refused, and the first problem
    // must name an offset that the prefix reaches.
    for (std::size_t tamanho = 0; tamanho < arquivo.size(); ++tamanho) {
        const ControllerFile lido =
            ReadControllerFile(std::string_view(arquivo).substr(0, tamanho));
        ASSERT_FALSE(lido.Ok()) << tamanho << " bytes passed";
        EXPECT_LE(lido.problems.front().offset, tamanho) << lido.problems.front();
    }
}

TEST(ControllerFileReader, DamageIsReportedAtItsOffset)
{
    // The minimal 8 x 6 panel with one labelled destination, 103 bytes long. The cases below
    // damage single bytes of it at known offsets.
    TGeracaoArquivo geracao;
    TPainel& frente = geracao.Painel(1);
    frente.NroLinhas = 8;
    frente.NroColunas = 6;
    frente.Destino(1).Rotulo = "AB";
    const std::string exemplo = geracao.Montar();
    ASSERT_TRUE(ReadControllerFile(exemplo).Ok());
    struct Caso {
        const char* nome;
        std::size_t posicao;
        int valor;
        std::string problema;
    };
    // Known offsets in this file: 1 is the total length, 9 the font count, 12 the rows of address
    // 1, 47 the extras-table pointer and 60 a reserved header byte. 75 holds the destination
    // offset, and the block starts at 79 with its 12-byte label, so its size field is at 93 and
    // 94.
    const std::vector<Caso> casos = {
        {"total length", 1, 0x68, "offset 1: the total length is 104 but the file has 103 bytes"},
        {"offset past the end", 75, 0x90, "offset 75: "},
        {"extras table between entries", 47, 0x4E, "offset 47: "},
        {"size field past the block", 93, 0x07,
         "offset 93: destination 1: the size field 7 runs past"},
        {"panel without rows", 12, 0x00,
         "offset 79: destination 1: a block of address 1, whose panel has 0 rows"},
        {"font count without a font table pointer", 9, 0x01,
         "offset 51: the font offset table is given at 0"},
        {"reserved byte", 60, 0x01, "offset 60: "},
        // Read as a block without a size field, the size's high byte would
        // be a direction and the columns would shift.
        {"size's high byte", 94, 0xFF,
         "offset 94: destination 1: a block without a size field gives the direction 255, which "
         "is unknown"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string danificado = exemplo;
        danificado[caso.posicao] = static_cast<char>(caso.valor);
        const ControllerFile lido = ReadControllerFile(danificado);
        ASSERT_FALSE(lido.Ok());
        bool achado = false;
        // Problems are matched by the start of their English text, whichever position the reader
        // lists them in.
        for (const auto& problema : lido.problems) {
            achado = achado || EnglishText(problema).rfind(caso.problema, 0) == 0;
        }
        EXPECT_TRUE(achado) << lido.problems.front();
    }
}

TEST(ControllerFileReader, HostileCountsAllocateNothingUnbounded)
{
    // Every entry points at the end; huge sizes and counts must be refused
    // by the bounds of the file, not believed.
    std::string arquivo(75 + 8, '\0');
    arquivo[0] = 2;
    arquivo[9] = static_cast<char>(0xFF);
    arquivo[10] = static_cast<char>(0xFF);
    arquivo[43] = 75;
    arquivo[75] = 83;
    arquivo[79] = static_cast<char>(0xFF);
    arquivo[80] = static_cast<char>(0xFF);
    arquivo[81] = static_cast<char>(0xFF);
    arquivo[82] = static_cast<char>(0x7F);
    const ControllerFile lido = ReadControllerFile(arquivo);
    EXPECT_FALSE(lido.Ok());
    // Nothing in the file lies where a block could be read, so none may be recorded.
    EXPECT_TRUE(lido.blocks.empty());
}

} // namespace
