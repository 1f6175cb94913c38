// Encoding the largest project a bus can carry: 16 addresses, 500
// destinations of 8 rotating texts each on 16 x 128 panels, plus one extra
// with a departure time per address. Reports the file's MB/s and the rate
// at which content text is turned into LED columns; and the reader's MB/s.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchsupport.h"
#include "controllerfilereader.h"
#include "flexled.h"
#include "geracaoarquivo.h"

namespace {

constexpr int kEnderecos = 16;
constexpr int kDestinos = 500;
constexpr int kTextos = 8;
constexpr int kLinhas = 16;
constexpr int kColunas = 128;

// Builds a text of every cell of a 16 x 128 panel, column by column, as "row-column-T" or
// "row-column-F" joined by '|'. For example, cell (1,1) with seed 0 gives (48 >> 2) % 3 = 0, so
// "1-1-T".
std::string Texto(int semente)
{
    std::string texto;
    texto.reserve(kLinhas * kColunas * 9);
    for (int c = 1; c <= kColunas; ++c) {
        for (int r = 1; r <= kLinhas; ++r) {
            if (!texto.empty()) {
                texto += '|';
            }
            const bool aceso = ((r * 31 + c * 17 + semente * 7) >> 2) % 3 == 0;
            texto += std::to_string(r) + "-" + std::to_string(c) + (aceso ? "-T" : "-F");
        }
    }
    return texto + "(1-1-A-13|1-9-B-13)";
}

struct Modelo {
    std::unique_ptr<TGeracaoArquivo> geracao = std::make_unique<TGeracaoArquivo>();
    double bytesDeConteudo = 0;
};

Modelo& ModeloGrande()
{
    // The function-local static is built once, on the first call, so both benchmarks share one
    // model and its building is never timed.
    static Modelo modelo = [] {
        BenchProgramDirectory();
        TFlexLed::GravarFontesPadrao();
        Modelo m;
        std::vector<std::string> textos;
        // Sixteen distinct texts, shared by all destinations.
        for (int i = 0; i < 16; ++i) {
            textos.push_back(Texto(i));
        }
        m.geracao->DefinirFormato(2);
        for (int endereco = 1; endereco <= kEnderecos; ++endereco) {
            TPainel& painel = m.geracao->Painel(endereco);
            painel.NroLinhas = kLinhas;
            painel.NroColunas = kColunas;
            for (int n = 1; n <= kDestinos; ++n) {
                TDestinos& destino = painel.Destino(n);
                destino.Rotulo = "DESTINO " + std::to_string(n);
                destino.TempoExposicao = 3;
                destino.QtdeRotativos = kTextos;
                for (int t = 0; t < kTextos; ++t) {
                    // Destination n at address e takes texts (n + t + e) mod 16 for t = 0..7; for
                    // example, n = 1 and e = 1 gives texts 2 to 9.
                    destino.Conteudo += textos[static_cast<std::size_t>((n + t + endereco) % 16)];
                }
                // Summed over 16 addresses of 500 destinations each, for the content rate.
                m.bytesDeConteudo += static_cast<double>(destino.Conteudo.size());
            }
            // One extra per address, holding a departure time in the box from (60,5) to (94,12).
            TExtras& extra = painel.Extra(1);
            extra.QtdeRotativos = 1;
            extra.Sentido = tsHorario;
            extra.FonteHorario = tfLumivaria8x7;
            extra.PosXInicial = 60;
            extra.PosYInicial = 5;
            extra.PosXFinal = 94;
            extra.PosYFinal = 12;
        }
        return m;
    }();
    return modelo;
}

void BM_EncodeLargestProject(benchmark::State& state)
{
    Modelo& modelo = ModeloGrande();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string arquivo = modelo.geracao->Montar();
        bytes = arquivo.size();
        benchmark::DoNotOptimize(arquivo.data());
    }
    // Bytes processed are the iterations times the file size, which the library reports as bytes
    // per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    // The content bytes of one build are reported as a rate, so content MB/s follows the encode
    // time.
    state.counters["content_MB/s"] = benchmark::Counter(
        modelo.bytesDeConteudo / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// Each repetition times a single encode, and only the aggregates of the five repetitions are
// printed.
BENCHMARK(BM_EncodeLargestProject)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReadLargestProject(benchmark::State& state)
{
    // Encoded once before the loop, so only reading is timed.
    const std::string arquivo = ModeloGrande().geracao->Montar();
    for (auto _ : state) {
        const ControllerFile lido = ReadControllerFile(arquivo);
        if (!lido.Ok()) {
            // On a failed read, the first problem, rendered to CP1252 bytes, becomes the skip
            // message.
            const std::string problem =
                platform::RenderCp1252(lido.problems.front().Text()).Bytes();
            state.SkipWithError(problem.c_str());
        }
        benchmark::DoNotOptimize(lido.blocks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * arquivo.size()));
}
BENCHMARK(BM_ReadLargestProject)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
