// `letreiro-cli check` of the largest project (9,999 destinations, a front
// of 16 x 128 with two rotating texts, a side of 8 x 80 scrolling, and a
// few extras) beside `letreiro-cli list` of the same file: the check reads
// every content stream, the list only the labels, and the check should
// cost at most twice the list.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchsupport.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "headlesshost.h"
#include "keyscript.h"
#include "panelposition.h"

namespace {

// Ordinary destinations are numbered 1 to 9999, and each gets a front row and a side row, so there
// are 19,998 rows before the extras.
constexpr int kDestinations = 9999;
// Extras are numbered 1 to 4 on their own, with EXTRA set, and add eight more rows.
constexpr int kExtras = 4;

// The content a typed matrix generated, with the value UltimaColunaAcesa gave after typing, which
// AddRow stores as the message size.
struct TypedText {
    std::string content;
    int lastLit = 0;
};

// Types the keys into a headless matrix of the given size and font and returns its generated
// content. Pintar runs before typing is switched on.
TypedText Typed(int rows, int columns, TTipoFonte font, const std::string& keys)
{
    HeadlessHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(rows);
    matrix.SetNroColunas(columns);
    matrix.SetFonteUtilizada(font);
    matrix.Pintar(nullptr);
    matrix.AtivarDigitacao();
    PlayKeys(matrix, keys);
    return {matrix.GerarConteudo(rows, columns), matrix.UltimaColunaAcesa()};
}

// A route's texts, typed once and given to many numbers: the check's cost
// is in reading each stream, not in how many differ.
struct Route {
    TypedText front1;
    TypedText front2;
    TypedText side;
};

std::vector<Route> Routes()
{
    // Each entry holds one route's first front text, second front text and side text.
    const char* const names[][3] = {
        {"TERMINAL CENTRAL", "VIA AV. BRASIL", "CENTRAL - AV. BRASIL - HOSPITAL - RODOVIARIA"},
        {"JARDIM AMERICA", "VIA CENTRO", "JARDIM AMERICA - CENTRO - MERCADO MUNICIPAL"},
        {"UNIVERSIDADE", "VIA SHOPPING", "UNIVERSIDADE - SHOPPING - PRACA DA MATRIZ"},
        {"VILA NOVA", "EXPRESSO", "VILA NOVA - ESTACAO - AEROPORTO - CENTRO"},
    };
    std::vector<Route> routes;
    for (const auto& name : names) {
        // The side text is typed on a matrix 400 columns wide, while the row written for the side
        // panel declares 80 columns.
        routes.push_back({Typed(16, 128, tfLumivaria16x7, std::string("{AlignCenter}") + name[0]),
                          Typed(16, 128, tfLumivaria16x7, std::string("{AlignCenter}") + name[1]),
                          Typed(8, 400, tfLumivaria8x5, name[2])});
    }
    return routes;
}

// Writes one panel row of one destination, with one numbered rotating slot per text in slots. Each
// slot gets the same label and type 3, and a direction of 1 when the panel scrolls.
void AddRow(TDtm_Destino& dtm, bool extra, int number, PanelPosition position, int rows,
            int columns, const std::vector<const TypedText*>& slots, bool scrolls,
            const std::string& label)
{
    dtm.NovaLinha(store::PanelNumber(position));
    dtm.Campo("PAINEL").SetInteger(store::PanelNumber(position));
    dtm.Campo("NRO_DESTINO").SetInteger(number);
    dtm.Campo("EXTRA").SetBoolean(extra);
    dtm.Campo("NOVO").SetBoolean(false);
    dtm.Campo("ROLAGEM").SetBoolean(scrolls);
    int lastLit = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        dtm.CampoBlob("CONFIG_PAINEL", slot).SetString(slots[i]->content);
        dtm.CampoNumerado("NRO_ROTATIVO", slot).SetInteger(slot);
        dtm.CampoNumerado("TPO_ROTATIVO", slot).SetInteger(3);
        dtm.CampoNumerado("SENTIDO_ROTATIVO", slot).SetInteger(scrolls ? 1 : 0);
        dtm.CampoNumerado("ROTULO", slot).SetString(label);
        // The message size is the largest lastLit of the slots, so for a front row it is the wider
        // of its two texts.
        lastLit = std::max(lastLit, slots[i]->lastLit);
    }
    dtm.Campo("TAMANHO_MENSAGEM").SetInteger(lastLit);
    dtm.Campo("NRO_LINHAS").SetInteger(rows);
    dtm.Campo("NRO_COLUNAS").SetInteger(columns);
    // The panel area covers the whole matrix, from 1 to columns across and from 1 to rows down.
    dtm.Campo("POSXINICIAL").SetInteger(1);
    dtm.Campo("POSXFINAL").SetInteger(columns);
    dtm.Campo("POSYINICIAL").SetInteger(1);
    dtm.Campo("POSYFINAL").SetInteger(rows);
    dtm.Gravar();
}

// Removes the file when this object is destroyed; a failed removal is ignored.
struct RemoveFileAtExit {
    std::string path;
    ~RemoveFileAtExit()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

// The project file, written once per run.
const std::string& ProjectPath()
{
    static const std::string path = [] {
        const std::string file = BenchProgramDirectory() + "/routes.ov1";
        // Static, so the file stays through every benchmark of the run and is removed only at
        // exit.
        static RemoveFileAtExit cleanup{file};
        TFlexLed::GravarFontesPadrao();
        const std::vector<Route> routes = Routes();
        TDtm_Destino dtm;
        dtm.AbrirTabela("");
        for (bool extra : {false, true}) {
            for (int number = 1; number <= (extra ? kExtras : kDestinations); ++number) {
                // Texts cycle through the four routes by number: number 5 takes routes[1], and
                // number 4 takes routes[0].
                const Route& route = routes[static_cast<std::size_t>(number) % routes.size()];
                const std::string label = (extra ? "EXTRA " : "LINHA ") + std::to_string(number);
                AddRow(dtm, extra, number, PanelPosition::F, 16, 128,
                       {&route.front1, &route.front2}, false, label);
                // Only ordinary destinations scroll on the side; extras write their side row with
                // ROLAGEM false.
                AddRow(dtm, extra, number, PanelPosition::L, 8, 80, {&route.side}, !extra, label);
            }
        }
        dtm.SalvarArquivo(file);
        return file;
    }();
    return path;
}

void RunCli(benchmark::State& state, const std::string& arguments)
{
    // ProjectPath runs here, before the timed loop, so building the project is never timed. The
    // command's output is thrown away.
    const std::string command = std::string("'") + LETREIRO_CLI_PATH + "' " + arguments + " '"
                                + ProjectPath() + "' >/dev/null 2>&1";
    // check answers 1 for warnings alone; only errors and crashes are failures.
    for (auto _ : state) {
        RunTimedCommand(command, 1);
    }
    // The counter reports the ordinary destinations only, not the four extras.
    state.counters["destinations"] = kDestinations;
}

void BM_List(benchmark::State& state)
{
    RunCli(state, "list");
}
// Real time is used because the work runs in a child process, whose CPU time the benchmark's own
// CPU clock does not count.
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Check(benchmark::State& state)
{
    RunCli(state, "check");
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckAll(benchmark::State& state)
{
    RunCli(state, "check --all");
}
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
