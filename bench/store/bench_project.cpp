// A large project (every position, 500 destinations and 100 extras with two
// rotating texts each on 16 x 128 panels): opening, saving and exporting it,
// beside copying its file, which is the floor any file format stands on.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "benchsupport.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "headlesshost.h"
#include "keyscript.h"
#include "mensagem.h"

namespace {

// Each of the 500 destination numbers and the 100 extra numbers gets one row on every panel
// position, so the table holds 600 rows per position, and each row carries the same two typed
// slots.
constexpr int kDestinations = 500;
constexpr int kExtras = 100;
constexpr int kRows = 16;
constexpr int kColumns = 128;

// Answers every dialog with "yes", so a run of BM_ExportProject never stops to wait for a user; it
// is installed only for the scope of that benchmark.
class AlwaysYes final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string&, int, unsigned, int, int, bool) override
    {
        return TMensagem::kResultadoSim;
    }
};

// Types the keys into a headless 16 x 128 matrix in the 16x7 font and returns the matrix's content
// at that size. The label and the last lit column come back through the out parameters, because
// every row stores them as ROTULO and TAMANHO_MENSAGEM.
std::string Typed(const std::string& keys, std::string& label, int& lastLit)
{
    HeadlessHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(kRows);
    matrix.SetNroColunas(kColumns);
    matrix.SetFonteUtilizada(tfLumivaria16x7);
    matrix.Pintar(nullptr);
    matrix.AtivarDigitacao();
    PlayKeys(matrix, keys);
    label = matrix.Rotulo();
    lastLit = matrix.UltimaColunaAcesa();
    return matrix.GerarConteudo(kRows, kColumns);
}

// The files of a run take almost a gigabyte; they go when the run ends.
struct RemoveFilesAtExit {
    // Errors are ignored, so a file that was never written, such as cp.ov1 when BM_CpCommand did
    // not run, does not stop the other files from going.
    ~RemoveFilesAtExit()
    {
        for (const char* name : {"large.ov1", "copy.ov1", "cp.ov1", "saved.ov1", "PAINEL.ovn"}) {
            std::error_code ignored;
            std::filesystem::remove(BenchProgramDirectory() + "/" + name, ignored);
        }
    }
};

// The project file, written once per run.
const std::string& ProjectPath()
{
    // The lambda runs once, for the first benchmark that asks for the path; every later call gets
    // the same file without building it again.
    static const std::string path = [] {
        // The folder first, so that it outlives the clean-up at exit.
        const std::string file = BenchProgramDirectory() + "/large.ov1";
        // A static inside the initializer is constructed only when the file is first written, so
        // the removal at exit happens only in runs that made the files.
        static RemoveFilesAtExit cleanup;
        TFlexLed::GravarFontesPadrao();
        std::string label1, label2;
        int last1 = 0, last2 = 0;
        // Both texts are typed once, before the loop, and every row stores the same content, label
        // and last lit column for them.
        const std::string slot1 = Typed("{AlignCenter}TERMINAL CENTRAL", label1, last1);
        const std::string slot2 = Typed("{AlignCenter}VIA AV. BRASIL", label2, last2);
        TDtm_Destino dtm;
        dtm.AbrirTabela("");
        // Destinations are written before extras; their numbers run from 1 to 500 and from 1 to
        // 100.
        for (bool extra : {false, true}) {
            for (int number = 1; number <= (extra ? kExtras : kDestinations); ++number) {
                for (PanelPosition position : store::AllPanelPositions()) {
                    dtm.NovaLinha(store::PanelNumber(position));
                    dtm.Campo("PAINEL").SetInteger(store::PanelNumber(position));
                    dtm.Campo("NRO_DESTINO").SetInteger(number);
                    dtm.Campo("EXTRA").SetBoolean(extra);
                    dtm.Campo("NOVO").SetBoolean(false);
                    // The numbered fields take the slot, 1 or 2, as their number, so each row
                    // fills both rotating texts.
                    for (int slot : {1, 2}) {
                        dtm.CampoBlob("CONFIG_PAINEL", slot).SetString(slot == 1 ? slot1 : slot2);
                        dtm.CampoNumerado("NRO_ROTATIVO", slot).SetInteger(slot);
                        dtm.CampoNumerado("TPO_ROTATIVO", slot).SetInteger(3);
                        dtm.CampoNumerado("SENTIDO_ROTATIVO", slot).SetInteger(0);
                        dtm.CampoNumerado("ROTULO", slot).SetString(slot == 1 ? label1 : label2);
                    }
                    // One message size covers both slots, so it takes the wider of the two texts'
                    // last lit columns.
                    dtm.Campo("TAMANHO_MENSAGEM").SetInteger(std::max(last1, last2));
                    dtm.Campo("NRO_LINHAS").SetInteger(kRows);
                    dtm.Campo("NRO_COLUNAS").SetInteger(kColumns);
                    // Each panel spans the whole matrix, from column 1 to 128 and from row 1 to
                    // 16, counted from 1.
                    dtm.Campo("POSXINICIAL").SetInteger(1);
                    dtm.Campo("POSXFINAL").SetInteger(kColumns);
                    dtm.Campo("POSYINICIAL").SetInteger(1);
                    dtm.Campo("POSYFINAL").SetInteger(kRows);
                    dtm.Gravar();
                }
            }
        }
        dtm.SalvarArquivo(file);
        return file;
    }();
    return path;
}

// Copies the file in process and overwrites the copy on each iteration; the bytes counter gives
// the size that was copied.
void BM_CopyProjectFile(benchmark::State& state)
{
    const std::string& from = ProjectPath();
    const std::string to = BenchProgramDirectory() + "/copy.ov1";
    for (auto _ : state) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(from));
}
BENCHMARK(BM_CopyProjectFile)->Unit(benchmark::kMillisecond);

// The same copy made by an external cp, so the time includes starting a process. The paths are
// placed in single quotes for the shell.
void BM_CpCommand(benchmark::State& state)
{
    const std::string command =
        "cp '" + ProjectPath() + "' '" + BenchProgramDirectory() + "/cp.ov1'";
    for (auto _ : state) {
        RunTimedCommand(command);
    }
}
BENCHMARK(BM_CpCommand)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state)
{
    const std::string& path = ProjectPath();
    for (auto _ : state) {
        // A fresh table on each iteration, so the time covers destroying it as well as reading the
        // whole file.
        TDtm_Destino dtm;
        benchmark::DoNotOptimize(dtm.AbrirTabela(path));
    }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// Saving writes the file and reads it back, so memory matches the file.
void BM_SaveProject(benchmark::State& state)
{
    // The table is opened once, outside the loop, and each iteration saves that same table over
    // saved.ov1.
    TDtm_Destino dtm;
    dtm.AbrirTabela(ProjectPath());
    const std::string path = BenchProgramDirectory() + "/saved.ov1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(dtm.SalvarArquivo(path));
    }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_ExportProject(benchmark::State& state)
{
    TDtm_Destino dtm;
    dtm.AbrirTabela(ProjectPath());
    AlwaysYes yes;
    TMensagem::HospedeiroNoEscopo host(yes);
    const std::string path = BenchProgramDirectory() + "/PAINEL.ovn";
    for (auto _ : state) {
        TGeracaoArquivo generator;
        generator.DefinirArquivo(path);
        generator.DefinirFormato(2);
        // The generator is filled again from the table's positions on each iteration, so the time
        // covers building the export's content as well as writing it.
        ExportacaoProjeto::Preencher(dtm, ExportacaoProjeto::PosicoesDaTabela(dtm), generator);
        benchmark::DoNotOptimize(generator.Gravar());
    }
    // The size of the file that the last iteration wrote.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond);

} // namespace
