// Typing and the content stream on the LED matrix, at the sizes the designer
// meets: a long scrolling text and the largest panel.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchsupport.h"
#include "flexled.h"

namespace {

// Cycling through these ten characters types letters, digits, a colon and spaces.
const std::string kTexto = "ABC0:A B0C";

std::unique_ptr<TFlexLed> Matriz(int linhas, int colunas, bool rolagem)
{
    BenchProgramDirectory();
    auto m = std::make_unique<TFlexLed>();
    m->SetNroLinhas(linhas);
    m->SetNroColunas(colunas);
    m->SetRolagem(rolagem ? tsEsquerda : tsNenhum);
    m->Pintar(nullptr);
    return m;
}

void Digitar(TFlexLed& m, int quantos)
{
    for (int i = 0; i < quantos; ++i) {
        // Key i types kTexto[i mod 10]; for example, key 13 types '0'.
        m.CaracterePressionado(kTexto[static_cast<size_t>(i) % kTexto.size()]);
    }
}

// Keeps the column count of a scrolling text near `colunas`: 8x7 glyphs of
// 8 columns, spaces of 3.
std::unique_ptr<TFlexLed> ComTexto(int linhas, int colunas, bool rolagem)
{
    auto m = Matriz(linhas, colunas, rolagem);
    // Stops once another 8-column glyph would pass colunas, for example at 128 columns once the
    // cursor passes 120. It also stops when a key leaves the cursor where it was, which keeps the
    // loop from running forever.
    while (m->ColunaCursor() + 8 <= colunas) {
        const int antes = m->ColunaCursor();
        Digitar(*m, 1);
        if (m->ColunaCursor() == antes) {
            break;
        }
    }
    return m;
}

void BM_Type300OnScrollingPanel(benchmark::State& state)
{
    for (auto _ : state) {
        // Building and freeing the matrix are paused, so only the 300 keys are timed.
        state.PauseTiming();
        auto m = Matriz(16, 128, true);
        state.ResumeTiming();
        Digitar(*m, 300);
        benchmark::DoNotOptimize(m->ColunaCursor());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    // kIsIterationInvariantRate with kInvert turns 300 keys per iteration into seconds per key.
    state.counters["per_key"] = benchmark::Counter(
        300, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Type300OnScrollingPanel)->Unit(benchmark::kMillisecond);

void BM_Insert100AtHomeAfter300(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto m = Matriz(16, 128, true);
        Digitar(*m, 300);
        state.ResumeTiming();
        // Home comes before each key, so the key is inserted where Home puts the cursor rather
        // than at the end.
        for (int i = 0; i < 100; ++i) {
            m->TeclaPressionada(kTeclaHome, false);
            m->CaracterePressionado('A');
        }
        benchmark::DoNotOptimize(m->TextoDigitado().size());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["per_key"] = benchmark::Counter(
        100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Insert100AtHomeAfter300)->Unit(benchmark::kMillisecond);

// A long scrolling text with the cursor moved one character back: every
// key typed or erased there moves only the last character, whatever the
// length of the text before it. `per_key` should not grow with the length.
void BM_TypeBeforeTheLastOfALongScroll(benchmark::State& state)
{
    // range(0), here 100, 400 or 1600, is how many keys are typed before timing starts.
    const int antes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto m = Matriz(16, 128, true);
        Digitar(*m, antes);
        m->TeclaPressionada(kTeclaLeft, false);
        state.ResumeTiming();
        for (int i = 0; i < 50; ++i) {
            m->CaracterePressionado('A');
            // Each round types and erases one character, so the length stays level, and per_key
            // counts 100 keys for the 50 rounds.
            m->TeclaPressionada(kTeclaBackspace, false);
        }
        benchmark::DoNotOptimize(m->TextoDigitado().size());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["per_key"] = benchmark::Counter(
        100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeBeforeTheLastOfALongScroll)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond);

void BM_WriteStream(benchmark::State& state)
{
    const int colunas = static_cast<int>(state.range(0));
    const bool rolagem = state.range(1) != 0;
    // A non-zero range(1) builds a scrolling text of about colunas columns; zero builds a fixed
    // panel that wide.
    auto m = ComTexto(16, colunas, rolagem);
    std::string texto;
    for (auto _ : state) {
        // A scrolling text is generated for a 128-column panel; a fixed one is generated at its
        // own width.
        texto = m->GerarConteudo(16, rolagem ? 128 : colunas);
        benchmark::DoNotOptimize(texto.data());
    }
    state.counters["bytes"] = static_cast<double>(texto.size());
}
BENCHMARK(BM_WriteStream)->Args({128, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_ReadStream(benchmark::State& state)
{
    const int colunas = static_cast<int>(state.range(0));
    const bool rolagem = state.range(1) != 0;
    // The stream comes from a matrix as wide as the text. It is then loaded into a 128-column
    // scrolling matrix, or into a fixed one of the same width.
    const std::string texto = ComTexto(16, colunas, rolagem)->GerarConteudo(16, colunas);
    auto m = Matriz(16, rolagem ? 128 : colunas, rolagem);
    for (auto _ : state) {
        // Cleared each time so every load starts from an empty matrix.
        m->Limpar();
        m->CarregarConteudo(texto);
        m->IrParaFim();
        benchmark::DoNotOptimize(m->ColunaCursor());
    }
    state.counters["bytes"] = static_cast<double>(texto.size());
}
BENCHMARK(BM_ReadStream)->Args({128, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

} // namespace
