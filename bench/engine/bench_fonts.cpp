// Glyph look-up: served from the parsed font file while it is unchanged,
// parsed again after every edit.
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "benchsupport.h"
#include "flexled.h"

namespace {

void Prepare()
{
    BenchProgramDirectory();
    TFlexLed::GravarFontesPadrao();
    // A file written moments ago is read again at every look-up until its
    // time stamp is safely in the past; measure the steady state.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void BM_GlyphLookupUnchangedFile(benchmark::State& state)
{
    Prepare();
    std::string glyph;
    unsigned char c = 'A';
    for (auto _ : state) {
        benchmark::DoNotOptimize(TFlexLed::LerGlifo(tfLumivaria8x7, c, glyph));
        c = c == 'Z' ? 'A' : static_cast<unsigned char>(c + 1);
    }
}
BENCHMARK(BM_GlyphLookupUnchangedFile);

void BM_GlyphLookupAfterEdit(benchmark::State& state)
{
    Prepare();
    std::string glyph;
    const std::string path = TFlexLed::CaminhoFontes();
    for (auto _ : state) {
        state.PauseTiming();
        // A user's edit: one more line at the end changes the size and time.
        std::ofstream(path, std::ios::app) << "; edited\r\n";
        state.ResumeTiming();
        benchmark::DoNotOptimize(TFlexLed::LerGlifo(tfLumivaria8x7, 'A', glyph));
    }
}
BENCHMARK(BM_GlyphLookupAfterEdit);

void BM_WriteDefaultsOnCompleteFile(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        TFlexLed::GravarFontesPadrao();
    }
}
BENCHMARK(BM_WriteDefaultsOnCompleteFile);

} // namespace
