// Glyph strings of any length and content, as a hand-edited font file may
// hold them, typed on a matrix: drawing, spacing, alignment and the content
// stream written from the result must hold together.
// links: engine platform
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "flexled.h"
#include "fuzzfolder.h"
#include "programdir.h"
#include "savefile.h"

namespace {

struct Tamanho {
    int linhas;
    int colunas;
};

constexpr Tamanho kTamanhos[] = {{8, 40},  {16, 128}, {5, 9},   {13, 60},
                                 {11, 20}, {6, 7},    {16, 16}, {1, 4}};

constexpr int kTeclas[] = {kTeclaBackspace, kTeclaEnter, kTeclaEnd,  kTeclaHome,  kTeclaLeft,
                           kTeclaUp,        kTeclaRight, kTeclaDown, kTeclaDelete};

void Setup()
{
    platform::SetProgramDirectory(FuzzFolder("glifos"));
}

void Checar(bool condicao)
{
    if (!condicao) {
        __builtin_trap();
    }
}

// Making a matrix writes the default fonts, which would cost more than the
// rest of a run; the matrices are made once and cleared as the editor does.
TFlexLed& Matriz(int qual, const Tamanho& tamanho, TRolagem rolagem)
{
    static TFlexLed matrizes[2];
    TFlexLed& matriz = matrizes[qual];
    matriz.DesativarDigitacao();
    matriz.SetAlinhamento(taLeftJustify);
    matriz.Limpar();
    matriz.SetRolagem(rolagem);
    matriz.SetNroLinhas(tamanho.linhas);
    matriz.SetNroColunas(tamanho.colunas);
    return matriz;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (Setup(), true);
    (void)ready;
    if (size < 3) {
        return 0;
    }
    const auto fonte = static_cast<TTipoFonte>(1 + data[0] % kUltimaFonteUsavel);
    const Tamanho tamanho = kTamanhos[data[1] % (sizeof kTamanhos / sizeof kTamanhos[0])];
    const bool rolagem = (data[1] & 0x80) != 0;
    const auto alinhamento = static_cast<TAlinhamento>((data[1] >> 3) % 3);
    const bool completar = (data[1] & 0x40) != 0;
    // The glyph string runs to the first line break; the keys follow it.
    const std::string_view resto(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t quebra = resto.find('\n');
    const std::string glifo(resto.substr(0, quebra));
    const std::string_view teclas =
        quebra == std::string_view::npos ? std::string_view() : resto.substr(quebra + 1);

    int altura = 0;
    TFlexLed::AlturaFonte(fonte, altura);
    std::string centrado;
    int colunas = 0;
    Checar(TFlexLed::CentralizarGlifo(fonte, glifo, completar, centrado, colunas));
    Checar(TFlexLed::ColunasGlifo(centrado, altura) == colunas);
    Checar(colunas >= TFlexLed::ColunasGlifo(glifo, altura));

    // Every key typed gets the glyph, the even ones its first half, so
    // characters of two widths meet on the panel.
    std::string nome;
    TFlexLed::NomeFonte(fonte, nome);
    std::string ini = "[" + nome + "]\r\n";
    bool visto[256] = {};
    for (char c : teclas) {
        const auto codigo = static_cast<unsigned char>(c);
        if (!visto[codigo]) {
            visto[codigo] = true;
            ini += std::to_string(codigo) + "="
                   + (codigo % 2 ? glifo : glifo.substr(0, glifo.size() / 2)) + "\r\n";
        }
    }
    platform::WriteFileAtomically(TFlexLed::CaminhoFontes(), ini);

    TFlexLed& matriz = Matriz(0, tamanho, rolagem ? tsEsquerda : tsNenhum);
    matriz.SetFonteUtilizada(fonte);
    matriz.AtivarDigitacao();
    for (std::size_t k = 0; k < teclas.size() && k < 64; ++k) {
        const auto codigo = static_cast<unsigned char>(teclas[k]);
        if (codigo < 16) {
            matriz.TeclaPressionada(kTeclas[codigo % (sizeof kTeclas / sizeof kTeclas[0])], false);
        } else if (codigo == 16) {
            matriz.AumentarDistancia(1, matriz.MaiorColunaCriada());
        } else if (codigo == 17) {
            matriz.DiminuirDistancia(1, matriz.MaiorColunaCriada());
        } else if (codigo == 18) {
            matriz.SetAlinhamento(alinhamento);
        } else {
            matriz.CaracterePressionado(static_cast<char>(codigo));
        }
    }
    matriz.Rotulo();

    // A column ending in '2' advances no column while it counts in the
    // width, and a glyph shorter than one column advances none at all; with
    // such glyphs a deletion can move a character left of column 1. Glyphs
    // that advance by their width keep every character on the panel.
    bool avancoCerto = glifo.size() / 2 >= static_cast<std::size_t>(altura);
    const auto passo = static_cast<std::size_t>(altura);
    for (std::size_t fim = passo; fim <= glifo.size(); fim += passo) {
        avancoCerto = avancoCerto && glifo[fim - 1] != '2';
    }
    bool noPainel = true;
    for (const TCfgChar& registro : matriz.TextoDigitado()) {
        noPainel = noPainel && registro.Linha >= 1 && registro.Coluna >= 1;
    }
    Checar(noPainel || !avancoCerto);
    // The stream holds one character per place: where those glyphs stacked
    // two on one, reading keeps the later.
    bool lugaresUnicos = noPainel;
    const TTextoDigitado& texto = matriz.TextoDigitado();
    for (std::size_t a = 0; a < texto.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            lugaresUnicos =
                lugaresUnicos
                && !(texto[a].Linha == texto[b].Linha && texto[a].Coluna == texto[b].Coluna);
        }
    }
    if (!rolagem && lugaresUnicos) {
        const std::string conteudo = matriz.GerarConteudo(tamanho.linhas, tamanho.colunas);
        TFlexLed& outra = Matriz(1, tamanho, tsNenhum);
        outra.CarregarConteudo(conteudo);
        Checar(outra.GerarConteudo(tamanho.linhas, tamanho.colunas) == conteudo);
        TFlexLed::RecortarConteudo(tamanho.linhas, tamanho.colunas + 1, conteudo);
    }
    return 0;
}
