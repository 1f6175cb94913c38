// The content stream on any bytes: a project file's blobs come from the
// user's disk. Reading, clipping and the LED bits must never crash, and what
// a matrix writes after reading anything must read back to the same text
// and clip cleanly.
// links: engine platform
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "erroconteudo.h"
#include "flexled.h"
#include "fuzzfolder.h"
#include "programdir.h"

namespace {

struct Tamanho {
    int linhas;
    int colunas;
};

// A few panel models, and a small matrix for quick coverage.
constexpr Tamanho kTamanhos[] = {{5, 9}, {8, 40}, {16, 128}, {12, 96},
                                 {1, 1}, {7, 20}, {16, 60},  {3, 3}};

void Setup()
{
    platform::SetProgramDirectory(FuzzFolder("conteudo"));
    TFlexLed::GravarFontesPadrao();
}

// Making a matrix writes the default fonts, which would cost more than the
// rest of a run; the matrices are made once and cleared as the editor does.
TFlexLed& Matriz(int qual, const Tamanho& tamanho, TRolagem rolagem)
{
    static TFlexLed matrizes[2];
    TFlexLed& matriz = matrizes[qual];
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
    if (size < 2) {
        return 0;
    }
    const Tamanho tamanho = kTamanhos[data[0] % (sizeof kTamanhos / sizeof kTamanhos[0])];
    const bool rolagem = (data[0] & 0x80) != 0;
    // Clip at, inside and beyond the panel, as the export and the editor do.
    const int limite = tamanho.colunas + 1 - static_cast<int>(data[1] % 4);
    const std::string_view conteudo(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::string bits = TFlexLed::ConteudoParaBits(conteudo);
    for (char b : bits) {
        if (b != '0' && b != '1') {
            __builtin_trap();
        }
    }

    bool legivel = true;
    std::string gerado;
    try {
        TFlexLed& matriz = Matriz(0, tamanho, tsNenhum);
        matriz.CarregarConteudo(conteudo);
        matriz.IrParaFim();
        if (!rolagem) {
            gerado = matriz.GerarConteudo(tamanho.linhas, tamanho.colunas);
        }
    } catch (const ErroConteudo&) {
        legivel = false;
    }

    // Clipping any text gives a text or says what is wrong with it.
    try {
        TFlexLed::ConteudoParaBits(TFlexLed::RecortarConteudo(tamanho.linhas, limite, conteudo));
    } catch (const ErroConteudo&) {
    }

    // What a matrix writes reads back to the same text.
    if (!gerado.empty()) {
        TFlexLed& outra = Matriz(1, tamanho, tsNenhum);
        outra.CarregarConteudo(gerado);
        if (outra.GerarConteudo(tamanho.linhas, tamanho.colunas) != gerado) {
            __builtin_trap();
        }
        // The editor clips what a matrix wrote: the clip reads back, and
        // clipping it again changes nothing.
        const std::string recorte = TFlexLed::RecortarConteudo(tamanho.linhas, limite, gerado);
        Matriz(1, tamanho, tsNenhum).CarregarConteudo(recorte);
        if (TFlexLed::RecortarConteudo(tamanho.linhas, limite, recorte) != recorte) {
            __builtin_trap();
        }
    }

    // A scrolling panel writes every column it made: the reader's number
    // limit keeps that bounded.
    if (rolagem && legivel) {
        TFlexLed& matriz = Matriz(0, tamanho, tsEsquerda);
        matriz.CarregarConteudo(conteudo);
        matriz.GerarConteudo(tamanho.linhas, tamanho.colunas);
    }
    return 0;
}
