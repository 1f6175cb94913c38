/*
 * Tests TGeracaoArquivo, which turns a model of panels with destinations and extras into
 * controller-file bytes. Its output is compared with hand-built bytes, with header fields read
 * through Inteiro, and with what ReadControllerFile makes of it. The header holds the format, the
 * total length, the counts of destinations, extras and fonts, columns and rows for 16 addresses,
 * and pointers to the destination, extras and font offset tables. The blocks follow, ordered by
 * number and then by address, and the font tables come last. Gravar asks before overwriting
 * through TMensagem's host, and leaves the old file in place when it refuses a value or when the
 * write fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "controllerfilereader.h"
#include "cp1252.h"
#include "exportfixtures.h"
#include "funcaohexa.h"
#include "geracaoarquivo.h"
#include "idiomas.h"
#include "mensagem.h"
#include "savefile.h"
#include "testsupport.h"

using exportfixtures::Conteudo;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Builds a byte string from values 0 to 255, each cast to char.
std::string Bytes(std::initializer_list<int> valores)
{
    std::string bytes;
    for (int v : valores) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

std::string Zeros(std::size_t n)
{
    return std::string(n, '\0');
}

// Reads a field of largura bytes at pos as an unsigned integer, the way TFuncaoHexa decodes the
// generator's fields.
std::uint32_t Inteiro(const std::string& bytes, std::size_t pos, int largura = 4)
{
    return TFuncaoHexa::LerInteiro(bytes, pos, largura);
}

// Content with every row of column 1 lit and everything else dark.
std::string ApenasColuna1(int linhas, int colunas)
{
    return Conteudo(linhas, colunas, [](int, int c) { return c == 1; });
}

// The one-destination front panel of 8 x 6 with column 1 lit.
void PreencherExemplo(TGeracaoArquivo& geracao)
{
    geracao.DefinirFormato(2);
    TPainel& frente = geracao.Painel(1);
    frente.NroLinhas = 8;
    frente.NroColunas = 6;
    TDestinos& destino = frente.Destino(1);
    destino.Rotulo = "AB";
    destino.TempoExposicao = 5;
    destino.Conteudo = ApenasColuna1(8, 6);
}

// The 103 bytes of PreencherExemplo's file. The header holds format 2, total length 0x67, one
// destination, no extras or fonts, 6 columns and 8 rows at address 1, zeros for addresses 2 to 16,
// the destination table at 75, and 28 zero pointer and reserve bytes. Then comes offset 79, where
// the block begins with the label "AB" padded to 12 bytes. After the label: address 1, size 6,
// exposure 5, direction 0, and six one-byte columns, the first one fully lit.
const std::string kExemplo = Bytes({0x02, 0x67, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0x06, 0x08})
                             + Zeros(30) + Bytes({0x4B, 0, 0, 0}) + Zeros(8) + Zeros(20)
                             + Bytes({0x4F, 0, 0, 0}) + Bytes({0x41, 0x42}) + Zeros(10)
                             + Bytes({0x01, 0x00, 0x06, 0x00, 0x05, 0x00, 0xFF, 0, 0, 0, 0, 0});

// Dialog host that records every question with its type, buttons and default, and answers each
// with the result given at construction.
class Respostas final : public TMensagem::Hospedeiro {
  public:
    explicit Respostas(int resposta) : mResposta(resposta) {}
    int Dialogo(const std::string& texto, int tipo, unsigned botoes, int, int padrao, bool) override
    {
        perguntas.push_back(texto);
        ultimoTipo = tipo;
        ultimosBotoes = botoes;
        ultimoPadrao = padrao;
        return mResposta;
    }
    std::vector<std::string> perguntas;
    int ultimoTipo = -1;
    unsigned ultimosBotoes = 0;
    int ultimoPadrao = -1;

  private:
    int mResposta;
};

TEST(ControllerFile, CompleteExampleIsByteForByte)
{
    TempDir pasta;
    TGeracaoArquivo geracao;
    PreencherExemplo(geracao);
    geracao.DefinirArquivo(pasta.File("PAINEL.ovn"));
    // Gravar writes the file to disk, and the written file must equal the hand-built bytes.
    ASSERT_EQ(kExemplo.size(), 103u);
    EXPECT_TRUE(geracao.Gravar());
    EXPECT_EQ(ReadFile(pasta.File("PAINEL.ovn")), kExemplo);
    // Building again from the same model gives the same bytes.
    EXPECT_EQ(geracao.Montar(), kExemplo);
}

TEST(ControllerFile, HeaderOfAFrontPanelWithTwoDestinations)
{
    TGeracaoArquivo geracao;
    geracao.DefinirFormato(2);
    TPainel& frente = geracao.Painel(1);
    frente.NroLinhas = 16;
    frente.NroColunas = 96;
    frente.Destino(1).Conteudo = ApenasColuna1(16, 96);
    frente.Destino(2).Conteudo = ApenasColuna1(16, 96);
    const std::string arquivo = geracao.Montar();

    EXPECT_EQ(arquivo.substr(0, 1), Bytes({2}));
    // The destination count is 2; extras and fonts are 0.
    EXPECT_EQ(arquivo.substr(5, 6), Bytes({2, 0, 0, 0, 0, 0}));
    // Columns, then rows, of address 1: 96 and 16.
    EXPECT_EQ(arquivo.substr(11, 2), Bytes({0x60, 0x10}));
    EXPECT_EQ(arquivo.substr(13, 30), Zeros(30)) << "addresses 2 to 16 have no panel";
    // The destination table at 75 has two entries, so the first block starts at 83. Each block is
    // 12 label bytes, 6 bytes of fields and 96 two-byte columns, 210 bytes in all.
    EXPECT_EQ(arquivo.substr(43, 4), Bytes({75, 0, 0, 0}));
    EXPECT_EQ(arquivo.substr(47, 28), Zeros(28));
    EXPECT_EQ(Inteiro(arquivo, 75), 83u);
    EXPECT_EQ(Inteiro(arquivo, 79), 83u + 210u);
    EXPECT_EQ(Inteiro(arquivo, 1), arquivo.size());
    EXPECT_EQ(arquivo.size(), 83u + 2 * 210u);
}

TEST(ControllerFile, BlocksOfOneNumberFollowEachOtherByAddress)
{
    TGeracaoArquivo geracao;
    for (int endereco : {3, 1}) { // created out of order on purpose
        TPainel& painel = geracao.Painel(endereco);
        painel.NroLinhas = 8;
        painel.NroColunas = 10;
        for (int n = 1; n <= 3; ++n) {
            // Column n has one lit row, equal to the address, so every block's content differs
            // from the others.
            painel.Destino(n).Conteudo =
                Conteudo(8, 10, [&](int r, int c) { return c == n && r == endereco; });
        }
    }
    const std::string arquivo = geracao.Montar();
    const ControllerFile lido = ReadControllerFile(arquivo);
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    std::vector<std::pair<int, int>> ordem;
    for (const auto& bloco : lido.blocks) {
        ordem.emplace_back(bloco.address, bloco.number);
    }
    // Number 1 of each address, then number 2, and so on, with addresses ascending even though
    // address 3 was created first.
    const std::vector<std::pair<int, int>> esperada = {{1, 1}, {3, 1}, {1, 2},
                                                       {3, 2}, {1, 3}, {3, 3}};
    EXPECT_EQ(ordem, esperada);
    for (int t = 0; t < 3; ++t) {
        // Each offset points at the label of address 1's block.
        EXPECT_EQ(lido.destinationOffsets[static_cast<std::size_t>(t)], lido.blocks[2 * t].offset);
        // The byte after the 12-byte label is the low byte of the address.
        EXPECT_EQ(arquivo[lido.destinationOffsets[static_cast<std::size_t>(t)] + 12], 1);
    }
}

TEST(ControllerFile, HeaderCountsComeFromTheFirstPanelFilled)
{
    TGeracaoArquivo geracao;
    TPainel& lateral = geracao.Painel(2);
    lateral.NroLinhas = 8;
    lateral.NroColunas = 40;
    TPainel& traseiro = geracao.Painel(3);
    traseiro.NroLinhas = 8;
    traseiro.NroColunas = 40;
    for (int n = 1; n <= 3; ++n)
        lateral.Destino(n);
    for (int n = 1; n <= 5; ++n)
        traseiro.Destino(n);
    const std::string arquivo = geracao.Montar();
    // The header count is 3, taken from address 2, the first panel filled. The offset table still
    // has entries up to the largest number, 5.
    EXPECT_EQ(Inteiro(arquivo, 5, 2), 3u);
    EXPECT_EQ(geracao.MaiorDestino(), 5);
    EXPECT_EQ(Inteiro(arquivo, 75), 75u + 5 * 4) << "five destination offsets";
    const ControllerFile lido = ReadControllerFile(arquivo);
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    EXPECT_EQ(lido.destinationOffsets.size(), 5u);
    // Each panel gets blocks up to its own highest number, so 3 + 5 blocks.
    EXPECT_EQ(lido.blocks.size(), 8u);
}

// One destination-block case: panel address and size, whether the destination scrolls, the block's
// expected leading bytes, and its total size.
struct CasoDeBloco {
    const char* nome;
    int endereco;
    int linhas;
    int colunas;
    bool rolando;
    std::string inicio; // the block's first bytes
    std::size_t tamanho;
};

TEST(ControllerFile, DestinationBlocks)
{
    // Still 16 x 96 at address 1: label, address 1, size 0xC0 = 192 (96 two-byte columns),
    // exposure 7, direction 0. At address 3 there is no label, and 8 rows give one byte per
    // column, size 96. Scrolling: size 0x258 = 600 for 300 columns, direction 1, and the area 28,1
    // to 96,16 written as 27, 0, 95, 15, 0.
    const std::vector<CasoDeBloco> casos = {
        {"16x96 front, still", 1, 16, 96, false,
         Bytes({'L', 'I', 'N', 'H', 'A', ' ', '1', 0, 0, 0, 0, 0, 0x01, 0x00, 0xC0, 0x00, 7, 0x00}),
         210},
        {"8x96 at address 3, no label", 3, 8, 96, false, Bytes({0x03, 0x00, 0x60, 0x00, 7, 0x00}),
         102},
        {"16x96 scrolling from the division at column 28", 1, 16, 96, true,
         Bytes({'L',  'I',  'N',  'H',  'A', ' ',  '1', 0, 0,  0,  0, 0,
                0x01, 0x00, 0x58, 0x02, 7,   0x01, 27,  0, 95, 15, 0}),
         12 + 2 + 2 + 2 + 5 + 600},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGeracaoArquivo geracao;
        TPainel& painel = geracao.Painel(caso.endereco);
        painel.NroLinhas = caso.linhas;
        painel.NroColunas = caso.colunas;
        TDestinos& destino = painel.Destino(1);
        destino.Rotulo = "LINHA 1";
        destino.TempoExposicao = 7;
        if (caso.rolando) {
            destino.DefinirSentido(tsEsquerda);
            destino.PosXInicial = 28;
            destino.PosYInicial = 1;
            destino.PosXFinal = 96;
            destino.PosYFinal = 16;
            destino.TamanhoMensagem = 300;
            // Row 1 is lit in every third column, and the content is one column wider than the
            // 300-column message, which only exports TamanhoMensagem columns.
            destino.Conteudo = Conteudo(16, 301, [](int r, int c) { return r == 1 && c % 3 == 0; });
        } else {
            destino.Conteudo = ApenasColuna1(caso.linhas, caso.colunas);
        }
        const std::string arquivo = geracao.Montar();
        // With one panel and one destination, the offset table ends at 79, where the block starts.
        const std::string bloco = arquivo.substr(79);
        EXPECT_EQ(bloco.size(), caso.tamanho);
        EXPECT_EQ(bloco.substr(0, caso.inicio.size()), caso.inicio);
        if (caso.rolando) {
            // Column 3 of the scrolling text is lit in row 1: bit 15.
            EXPECT_EQ(bloco.substr(caso.inicio.size(), 6), Bytes({0, 0, 0, 0, 0x00, 0x80}));
        }
    }
}

TEST(ControllerFile, ColumnsPutTheBottomRowInBitZero)
{
    struct Caso {
        int linhas;
        std::vector<int> acesas;
        std::string bytes;
    };
    // 16 rows with rows 1 and 16 lit give 0x8001, stored low byte first. 8 rows with rows 1 and 7
    // lit give 0x82. 13 rows put row 1 at bit 12, 0x1000. 5 rows put row 5 at bit 0. 9 rows
    // already need two bytes, and rows 1 and 9 give 0x0101.
    const std::vector<Caso> casos = {
        {16, {1, 16}, Bytes({0x01, 0x80})}, {8, {1, 7}, Bytes({0x82})},
        {13, {1}, Bytes({0x00, 0x10})},     {5, {5}, Bytes({0x01})},
        {9, {1, 9}, Bytes({0x01, 0x01})},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linhas);
        TGeracaoArquivo geracao;
        TPainel& painel = geracao.Painel(3);
        painel.NroLinhas = caso.linhas;
        painel.NroColunas = 2;
        painel.Destino(1).Conteudo = Conteudo(caso.linhas, 2, [&](int r, int c) {
            return c == 1
                   && std::find(caso.acesas.begin(), caso.acesas.end(), r) != caso.acesas.end();
        });
        const std::string arquivo = geracao.Montar();
        // Address 3 has no label, so the columns start 6 bytes into the block at 79. Column 2 is
        // dark and takes as many zero bytes as column 1.
        EXPECT_EQ(arquivo.substr(79 + 6), caso.bytes + Zeros(caso.bytes.size()));
    }
}

TEST(ControllerFile, RotatingTextsFollowOneAnotherColumnByColumn)
{
    // Graphics only: each text is rows x columns bits, the second text's
    // columns right after the first's.
    TGeracaoArquivo geracao;
    TPainel& painel = geracao.Painel(3);
    painel.NroLinhas = 8;
    painel.NroColunas = 4;
    TDestinos& destino = painel.Destino(1);
    destino.QtdeRotativos = 2;
    destino.Conteudo = Conteudo(8, 4, [](int r, int c) { return r == 1 && c == 1; })
                       + Conteudo(8, 4, [](int r, int c) { return r == 8 && c == 2; });
    const std::string arquivo = geracao.Montar();
    // Size 8 covers two texts of four one-byte columns. Text 1's column 1 has row 1 lit, giving
    // 0x80; text 2's column 2 has row 8 lit, giving 0x01.
    EXPECT_EQ(arquivo.substr(79),
              Bytes({0x03, 0x00, 0x08, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0, 0x01, 0, 0}));
    // After Montar, the destination's Bits hold 8 rows x 4 columns x 2 texts = 64 entries.
    EXPECT_EQ(destino.Bits.size(), 64u);
}

TEST(ControllerFile, ExtraWithDepartureTimeAndItsFontTable)
{
    exportfixtures::GravarFontesDeHorario();
    TGeracaoArquivo geracao;
    TPainel& frente = geracao.Painel(1);
    frente.NroLinhas = 16;
    frente.NroColunas = 96;
    TExtras& extra = frente.Extra(1);
    extra.QtdeRotativos = 1;
    extra.TempoExposicao = 4;
    extra.Sentido = tsHorario;
    extra.FonteHorario = tfLumivaria8x7;
    extra.PosXInicial = 10;
    extra.PosYInicial = 1;
    extra.PosXFinal = 44; // 00:00 is 8 + 8 + 2 + 8 + 8 columns
    extra.PosYFinal = 8;
    const std::string arquivo = geracao.Montar();

    // No destinations, one extra and one font.
    EXPECT_EQ(arquivo.substr(5, 6), Bytes({0, 0, 1, 0, 1, 0}));
    // The extras table is at 75 and the font offset table at 79, one entry each, so the extra
    // block starts at 83.
    EXPECT_EQ(Inteiro(arquivo, 47), 75u);
    EXPECT_EQ(Inteiro(arquivo, 51), 79u);
    ASSERT_EQ(Inteiro(arquivo, 75), 83u);
    const std::string bloco = arquivo.substr(83, 12 + 2 + 2 + 2 + 7 + 192);
    // After the label come address 1, size 192, exposure 4, direction 6 and font index 1 in two
    // bytes. Then the window 9, 8, 43, 16, 0: columns 10 to 44 less one, and rows 16 - 8 to 16 for
    // the 8-row glyphs.
    EXPECT_EQ(bloco.substr(12, 13), Bytes({0x01, 0x00, 0xC0, 0x00, 4, 6, 1, 0, 9, 8, 43, 16, 0}));

    // The font table follows the last block, at the offset held in the font offset table's only
    // entry.
    const std::size_t fonte = Inteiro(arquivo, 79);
    EXPECT_EQ(fonte, 83u + bloco.size());
    const std::string tabela = arquivo.substr(fonte);
    ASSERT_EQ(tabela.size(), 86u);
    // Width 8, height 8 and data size 82: ten digits of 8 one-byte columns plus the 2-column
    // colon.
    EXPECT_EQ(tabela.substr(0, 4), Bytes({8, 8, 82, 0}));
    // '0' unpadded: its first column reads 01111110 from the top.
    EXPECT_EQ(tabela.substr(4, 2), Bytes({0x7E, 0xFF}));
    // '1' is 5 columns, padded to 7 (one blank each side) and given one
    // blank column in front: two blank columns, then its own columns.
    EXPECT_EQ(tabela.substr(4 + 8, 4), Bytes({0, 0, 0xFF, 0x80}));
    // The colon closes the table.
    EXPECT_EQ(tabela.substr(84), Bytes({0x0A, 0x00}));
}

TEST(ControllerFile, FontTableOfFont5x5)
{
    exportfixtures::GravarFontesDeHorario();
    TGeracaoArquivo geracao;
    TPainel& painel = geracao.Painel(2);
    painel.NroLinhas = 8;
    painel.NroColunas = 40;
    TExtras& extra = painel.Extra(1);
    extra.Sentido = tsHorario;
    extra.FonteHorario = tfLumivaria5x5;
    extra.PosXInicial = 1;
    extra.PosYInicial = 2;
    extra.PosXFinal = 23;
    // Address 2 has no label, so the window starts 6 bytes into the block, after the two-byte font
    // index. Its columns 1 to 23 become 0 to 22.
    const std::string arquivo = geracao.Montar();
    const std::string tabela = arquivo.substr(Inteiro(arquivo, 79));
    // 4 header bytes, ten digits of five one-byte columns, and a 2-column colon: 56 bytes.
    EXPECT_EQ(tabela.size(), 56u);
    // Data size 0x34 = 52. The '0' reads 0x0E, 0x11, 0x11, 0x0E and a blank fifth column.
    EXPECT_EQ(tabela.substr(0, 9), Bytes({0x05, 0x05, 0x34, 0x00, 0x0E, 0x11, 0x11, 0x0E, 0x00}));
    // y = 8 - 1 - 5 = 2, y + h = 7.
    EXPECT_EQ(arquivo.substr(Inteiro(arquivo, 75) + 6, 7), Bytes({1, 0, 0, 2, 22, 7, 0}));
}

TEST(ControllerFile, OneFontTableForOneFontUsedOnTwoAddresses)
{
    exportfixtures::GravarFontesDeHorario();
    TGeracaoArquivo geracao;
    for (int endereco : {1, 4}) {
        TPainel& painel = geracao.Painel(endereco);
        painel.NroLinhas = 16;
        painel.NroColunas = 64;
        // Address 4 uses extra 2. The font table is shared by font, whatever the address or extra
        // number.
        TExtras& extra = painel.Extra(endereco == 1 ? 1 : 2);
        extra.QtdeRotativos = 1;
        extra.Sentido = tsHorario;
        extra.FonteHorario = tfLumivaria8x7;
        extra.PosXInicial = 1;
        extra.PosYInicial = 1;
        extra.PosXFinal = 35;
    }
    const std::string arquivo = geracao.Montar();
    // One font in the list, and a header font count of 1.
    EXPECT_EQ(geracao.Fontes(), std::vector<int>{tfLumivaria8x7});
    EXPECT_EQ(Inteiro(arquivo, 9, 2), 1u);
    const ControllerFile lido = ReadControllerFile(arquivo);
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    ASSERT_EQ(lido.fonts.size(), 1u);
    for (const auto& bloco : lido.blocks) {
        if (bloco.hasWindow) {
            EXPECT_EQ(bloco.fontIndex, 1);
        }
    }
}

TEST(ControllerFile, DecliningTheOverwriteQuestionWritesNothing)
{
    // Language 2 gives the English question text checked below.
    TIdiomas::DefinirIdioma(2);
    TempDir pasta;
    const std::string caminho = pasta.File("PAINEL.ovn");
    // No and Cancel must both keep the old file; only Yes writes.
    for (int resposta :
         {TMensagem::kResultadoNao, TMensagem::kResultadoCancelar, TMensagem::kResultadoSim}) {
        SCOPED_TRACE(resposta);
        WriteFile(caminho, "old file");
        Respostas respostas(resposta);
        TMensagem::HospedeiroNoEscopo hospedeiro(respostas);
        TGeracaoArquivo geracao;
        PreencherExemplo(geracao);
        geracao.DefinirArquivo(caminho);
        const bool gravou = geracao.Gravar();
        ASSERT_EQ(respostas.perguntas.size(), 1u) << "one question, and nothing else said";
        EXPECT_EQ(respostas.perguntas[0], "PLEASE NOTE: The selected file already exists. Would "
                                          "you like to overwrite the existing file?");
        EXPECT_EQ(respostas.ultimoTipo, TMensagem::kConfirmacao);
        EXPECT_EQ(respostas.ultimosBotoes, TMensagem::kSim | TMensagem::kNao);
        // The question defaults to No.
        EXPECT_EQ(respostas.ultimoPadrao, TMensagem::kResultadoNao);
        EXPECT_EQ(gravou, resposta == TMensagem::kResultadoSim);
        EXPECT_EQ(ReadFile(caminho), gravou ? kExemplo : "old file");
    }
}

TEST(ControllerFile, MissingFileNameInEachLanguage)
{
    const std::vector<std::pair<int, std::string>> casos = {
        {0, "ATENÇÃO: Nome do arquivo não foi informado."},
        {1, "ADVERTENCIA: Nombre de archivo no fue informado."},
        {2, "WARNING: File name was not informed."},
    };
    for (const auto& [idioma, texto] : casos) {
        TIdiomas::DefinirIdioma(idioma);
        // An empty name and a name of only spaces both count as missing.
        for (const std::string nome : {"", "   "}) {
            TGeracaoArquivo geracao;
            PreencherExemplo(geracao);
            geracao.DefinirArquivo(nome);
            try {
                geracao.Gravar();
                ADD_FAILURE() << "no error for the name \"" << nome << "\"";
            } catch (const platform::UserError& erro) {
                // The error text is in CP1252, so the UTF-8 literal is converted before comparing.
                EXPECT_EQ(erro.what(), platform::Utf8ToCp1252(texto));
            }
        }
    }
}

TEST(ControllerFile, ValuesThatDoNotFitRefuseTheExport)
{
    exportfixtures::GravarFontesDeHorario();
    TIdiomas::DefinirIdioma(2);
    struct Caso {
        const char* nome;
        std::function<void(TGeracaoArquivo&)> estragar;
        std::string mensagem;
    };
    // Makes destination 2 of a panel scroll left over the whole 96-column width with a 120-column
    // message. This valid setup is then spoiled by each case in one field.
    auto rolando = [](TGeracaoArquivo& g, int endereco, int linhas) -> TDestinos& {
        TPainel& p = g.Painel(endereco);
        p.NroLinhas = linhas;
        p.NroColunas = 96;
        TDestinos& d = p.Destino(2);
        d.DefinirSentido(tsEsquerda);
        d.PosXInicial = 1;
        d.PosYInicial = 1;
        d.PosXFinal = 96;
        d.PosYFinal = linhas;
        d.TamanhoMensagem = 120;
        return d;
    };
    // Each case breaks one value: a column of 0 where 1 to 256 fit, and 300 columns where 0 to 255
    // fit. Another puts a departure time at row 12 of 16, so its 8-row glyphs end 16 - 11 - 8 = -3
    // rows from the bottom. The others are 40000 columns of two bytes (80000) against the 16-bit
    // size field, an exposure of 256, 17 rows, and a departure time with no font.
    const std::vector<Caso> casos = {
        {"a position of 0", [&](TGeracaoArquivo& g) { rolando(g, 1, 16).PosXInicial = 0; },
         "address 1, destination 2, first column = 0 does not fit the controller file (it takes 1 "
         "to 256)"},
        {"300 columns", [](TGeracaoArquivo& g) { g.Painel(4).NroColunas = 300; },
         "address 4, number of columns = 300 does not fit the controller file (it takes 0 to 255)"},
        {"a departure time below the panel",
         [](TGeracaoArquivo& g) {
             TPainel& p = g.Painel(1);
             p.NroLinhas = 16;
             p.NroColunas = 64;
             TExtras& e = p.Extra(1);
             e.Sentido = tsHorario;
             e.FonteHorario = tfLumivaria8x7;
             e.PosXInicial = 1;
             e.PosYInicial = 12;
             e.PosXFinal = 35;
         },
         "address 1, extra 1, bottom row of the departure time, counted from the bottom = -3"},
        {"a block over 64 KiB",
         [&](TGeracaoArquivo& g) { rolando(g, 2, 16).TamanhoMensagem = 40000; },
         "address 2, destination 2, data size in bytes = 80000 does not fit the controller file "
         "(it takes 0 "
         "to 65535)"},
        {"an exposure time of 256",
         [&](TGeracaoArquivo& g) { rolando(g, 5, 8).TempoExposicao = 256; },
         "address 5, destination 2, exposure time = 256"},
        {"17 rows",
         [](TGeracaoArquivo& g) {
             g.Painel(6).NroLinhas = 17;
             g.Painel(6).NroColunas = 40;
             g.Painel(6).Destino(1);
         },
         "address 6, number of rows = 17 does not fit the controller file (it takes 1 to 16)"},
        {"a departure time without a font",
         [](TGeracaoArquivo& g) {
             TPainel& p = g.Painel(3);
             p.NroLinhas = 8;
             p.NroColunas = 40;
             p.Extra(2).Sentido = tsHorario;
         },
         "address 3, extra 2 has a departure-time field without a font"},
    };
    TempDir pasta;
    const std::string caminho = pasta.File("PAINEL.ovn");
    // The overwrite question is answered Yes, so only the value check can keep the old file.
    Respostas sim(TMensagem::kResultadoSim);
    TMensagem::HospedeiroNoEscopo hospedeiro(sim);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        WriteFile(caminho, "old file");
        TGeracaoArquivo geracao;
        PreencherExemplo(geracao);
        caso.estragar(geracao);
        geracao.DefinirArquivo(caminho);
        try {
            geracao.Gravar();
            ADD_FAILURE() << "exported";
        } catch (const platform::UserError& erro) {
            const std::string texto = erro.what();
            EXPECT_NE(texto.find("WARNING: The file was not written: "), std::string::npos)
                << texto;
            EXPECT_NE(texto.find(caso.mensagem), std::string::npos) << texto;
        }
        // A refused export leaves the earlier file untouched.
        EXPECT_EQ(ReadFile(caminho), "old file");
    }
}

TEST(ControllerFile, DepartureTimeDigitsTheFontLacksRefuseTheExport)
{
    TIdiomas::DefinirIdioma(2);
    struct Caso {
        std::string chave;
        std::string glifo;
        std::string mensagem;
    };
    // '5' given a glyph of spaces and ':' given an empty one both count as missing. '7' given 35
    // lit cells is 7 columns of the font's 5 rows, wider than '0'.
    const std::vector<Caso> casos = {
        {"53", "   ", "font Lumivaria 5x5 has no glyph for '5'"},
        {"58", "", "font Lumivaria 5x5 has no glyph for ':'"},
        {"55", std::string(35, '1'), "the glyph of '7' has 7 columns, more than the 5 of '0'"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        // The font file is rewritten for each case, so only one glyph is damaged at a time.
        exportfixtures::GravarFontesDeHorario();
        std::string ini = ReadFile(platform::ProgramDirectory() + "FONTES17.INI");
        // Finds the key at the start of a line and replaces that line, up to its newline, with the
        // new glyph.
        const std::size_t linha = ini.find("\n" + caso.chave + "=");
        ini.replace(linha + 1, ini.find('\n', linha + 1) - linha - 1,
                    caso.chave + "=" + caso.glifo);
        WriteFile(platform::ProgramDirectory() + "FONTES17.INI", ini);

        TGeracaoArquivo geracao;
        TPainel& painel = geracao.Painel(1);
        painel.NroLinhas = 8;
        painel.NroColunas = 40;
        TExtras& extra = painel.Extra(1);
        extra.Sentido = tsHorario;
        extra.FonteHorario = tfLumivaria5x5;
        extra.PosXInicial = 1;
        extra.PosYInicial = 1;
        extra.PosXFinal = 23;
        try {
            // Montar alone already refuses the font.
            geracao.Montar();
            ADD_FAILURE() << "encoded";
        } catch (const platform::UserError& erro) {
            EXPECT_NE(std::string(erro.what()).find(caso.mensagem), std::string::npos)
                << erro.what();
        }
    }
}

TEST(ControllerFile, AFailedWriteKeepsTheOldFile)
{
    TempDir pasta;
    const std::string caminho = pasta.File("PAINEL.ovn");
    WriteFile(caminho, "old file");
    // A read-only directory makes writing the new file fail.
    ASSERT_EQ(chmod(pasta.Path().c_str(), 0555), 0);
    Respostas sim(TMensagem::kResultadoSim);
    TMensagem::HospedeiroNoEscopo hospedeiro(sim);
    TGeracaoArquivo geracao;
    PreencherExemplo(geracao);
    geracao.DefinirArquivo(caminho);
    EXPECT_THROW(geracao.Gravar(), platform::WriteError);
    // Write permission is given back before the old file is checked.
    chmod(pasta.Path().c_str(), 0755);
    EXPECT_EQ(ReadFile(caminho), "old file");
}

TEST(ControllerFile, SizeFieldsCountTheColumnsThatFollow)
{
    // A scrolling destination with two texts and an extra left at no texts:
    // the size field always matches the bytes written after it.
    TGeracaoArquivo geracao;
    TPainel& painel = geracao.Painel(2);
    painel.NroLinhas = 16;
    painel.NroColunas = 40;
    TDestinos& destino = painel.Destino(1);
    // A scrolling destination with two texts and a 50-column message on 16 rows reads back as size
    // 100 (two bytes for each of 50 columns) and 50 columns.
    destino.DefinirSentido(tsEsquerda);
    destino.QtdeRotativos = 2;
    destino.PosXInicial = 1;
    destino.PosYInicial = 1;
    destino.PosXFinal = 40;
    destino.PosYFinal = 16;
    destino.TamanhoMensagem = 50;
    // An extra with no texts still gets the panel's 40 two-byte columns, size 80.
    painel.Extra(1).QtdeRotativos = 0;
    const ControllerFile lido = ReadControllerFile(geracao.Montar());
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    ASSERT_EQ(lido.blocks.size(), 2u);
    EXPECT_EQ(lido.blocks[0].size, 100);
    EXPECT_EQ(lido.blocks[0].columns.size(), 50u);
    EXPECT_EQ(lido.blocks[1].size, 80);
    EXPECT_EQ(lido.blocks[1].columns.size(), 40u);
}

TEST(ControllerFile, NothingIsLostToAGapInTheNumbering)
{
    TGeracaoArquivo geracao;
    TPainel& painel = geracao.Painel(1);
    painel.NroLinhas = 8;
    painel.NroColunas = 6;
    // Number 2 is never created on this panel.
    painel.Destino(1).Rotulo = "UM";
    painel.Destino(3).Rotulo = "TRES";
    const ControllerFile lido = ReadControllerFile(geracao.Montar());
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    ASSERT_EQ(lido.blocks.size(), 3u);
    EXPECT_EQ(lido.blocks[0].label, "UM");
    // The gap still gets a block, with an empty label.
    EXPECT_EQ(lido.blocks[1].label, "");
    EXPECT_EQ(lido.blocks[2].label, "TRES");
}

TEST(ControllerFile, ExtrasOfLaterPanelsStayReachableWhenTheFirstHasNone)
{
    exportfixtures::GravarFontesDeHorario();
    TGeracaoArquivo geracao;
    TPainel& frente = geracao.Painel(1);
    frente.NroLinhas = 8;
    frente.NroColunas = 40;
    frente.Destino(1);
    frente.Destino(2);
    TPainel& traseiro = geracao.Painel(3);
    traseiro.NroLinhas = 16;
    traseiro.NroColunas = 40;
    TExtras& extra = traseiro.Extra(1);
    extra.Sentido = tsHorario;
    extra.FonteHorario = tfLumivaria5x5;
    extra.PosXInicial = 3;
    extra.PosYInicial = 1;
    extra.PosXFinal = 25;
    const std::string arquivo = geracao.Montar();
    // The header's extras count comes from address 1, which has none. The extras-table pointer
    // still follows the two destination offsets, at 83, and the font pointer follows the single
    // extras entry, at 87.
    EXPECT_EQ(Inteiro(arquivo, 7, 2), 0u) << "the first panel has no extras";
    EXPECT_EQ(Inteiro(arquivo, 47), 75u + 8);
    EXPECT_EQ(Inteiro(arquivo, 51), 75u + 12);
    const ControllerFile lido = ReadControllerFile(arquivo);
    ASSERT_TRUE(lido.Ok()) << lido.problems.front();
    ASSERT_EQ(lido.blocks.size(), 3u);
    EXPECT_EQ(lido.blocks[2].kind, ControllerBlock::Kind::Extra);
    // A 5-row font placed at row 1 on 16 rows: columns 2 to 24 and rows 11 to 16.
    EXPECT_EQ(lido.blocks[2].window, (std::array<int, 5>{2, 11, 24, 16, 0}));
}

} // namespace
