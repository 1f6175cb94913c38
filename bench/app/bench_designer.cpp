// The designer with the largest project: opening it until its list is on
// screen, and moving one row down the list. Offscreen; the project is
// imported from the generated route list of a large fleet (9,999
// destinations unless LETREIRO_DESIGNER_SIZE says otherwise), or read from
// LETREIRO_DESIGNER_PROJECT when it names a project file.
//
//   build/bin/bench_designer --benchmark_repetitions=3
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "benchapplication.h"
#include "benchsupport.h"
#include "mensagem.h"
#include "sampleroutelist.h"
#include "tfme_destinos.h"
#include "tfrm_principal.h"

namespace {

namespace fs = std::filesystem;

// Declines saving, so that opening a project again closes the last one.
class NaoSalvar final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string&, int, unsigned botoes, int, int, bool) override
    {
        return (botoes & TMensagem::kNao) ? TMensagem::kResultadoNao : TMensagem::kResultadoOk;
    }
};

const std::string& Projeto()
{
    static const std::string path = []() -> std::string {
        if (const char* given = std::getenv("LETREIRO_DESIGNER_PROJECT")) {
            return given;
        }
        const char* size = std::getenv("LETREIRO_DESIGNER_SIZE");
        const int destinations = size ? std::atoi(size) : 9999;
        const std::string routes = BenchProgramDirectory() + "/routes.csv";
        const std::string project = BenchProgramDirectory() + "/fleet.ov1";
        std::ofstream(routes, std::ios::binary) << sampleroutes::RouteListCsv(destinations, 6);
        const fs::path cli = fs::read_symlink("/proc/self/exe").parent_path() / "letreiro-cli";
        const std::string command =
            "'" + cli.string() + "' import '" + routes + "' -o '" + project + "' >/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("the import of the project failed");
        }
        return project;
    }();
    return path;
}

struct Janela {
    Janela() : escopo(resposta)
    {
        janela.Timer1()->stop();
        janela.resize(1280, 1000);
        janela.show();
        [[maybe_unused]] const bool exposta = QTest::qWaitForWindowExposed(&janela);
    }
    void Abrir()
    {
        janela.ArquivoParaAbrir = Projeto();
        janela.Act_AbrirProjetoExecute();
        QApplication::processEvents();
    }
    NaoSalvar resposta;
    TMensagem::HospedeiroNoEscopo escopo;
    TFrm_Principal janela;
};

// From the open command to the list drawn on screen.
void BM_OpenLargestProject(benchmark::State& state)
{
    BenchApplication<QApplication>();
    Projeto();
    Janela janela;
    for (auto _ : state) {
        janela.Abrir();
    }
    state.counters["rows"] =
        janela.janela.Fme_Destinos()->Dbg_DestinosExtras()->model()->rowCount();
}
BENCHMARK(BM_OpenLargestProject)->Unit(benchmark::kMillisecond)->Iterations(1);

// One key press down the list, with the screen brought up to date.
void BM_MoveDownTheList(benchmark::State& state)
{
    BenchApplication<QApplication>();
    Janela janela;
    janela.Abrir();
    QTableView& grade = *janela.janela.Fme_Destinos()->Dbg_DestinosExtras();
    grade.setFocus();
    grade.selectRow(0);
    QApplication::processEvents();
    int moves = 0;
    for (auto _ : state) {
        if (++moves % 5000 == 0) {
            grade.selectRow(0);
        }
        QTest::keyClick(&grade, Qt::Key_Down);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MoveDownTheList)->Unit(benchmark::kMicrosecond);

} // namespace
