// The designer's whole history on the largest vehicle: eleven 16 x 128
// panels, each number typed on every panel (one step per panel) and stored
// ("Salvar Destino", one step holding the table rows it wrote), until the
// history holds its 200 steps. Reports what the history holds and the time
// to undo and redo all of it.
#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_set>

#include "benchapplication.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "paneleditcommand.h"
#include "tablecommand.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"

namespace {

constexpr int kPassos = 200;

// Every question answered Yes, every note OK.
class Sim final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string&, int, unsigned botoes, int, int, bool) override
    {
        return (botoes & TMensagem::kSim) ? TMensagem::kResultadoSim : TMensagem::kResultadoOk;
    }
};

// The main window with a project of the eleven panels, 16 x 128.
std::unique_ptr<TFrm_Principal> Janela()
{
    auto janela = std::make_unique<TFrm_Principal>();
    janela->Timer1()->stop();
    janela->ExecutarTipoOnibus = [](WizardContext& contexto, QWidget*) {
        contexto.modeloOnibus = ModeloOnibus::moAvulso;
        for (TPropPainel& painel : contexto.paineis) {
            painel.DefinirAtivo(true, ModeloOnibus::moAvulso);
            painel.DefinirTamanho(16, 128);
        }
        return kResultadoAceito;
    };
    janela->Timer1Timer();
    return janela;
}

// Numbers typed line by line on every panel and stored, until the history is full.
void EncherHistorico(TFrm_Principal& janela)
{
    TFme_Painel& editor = *janela.Editor();
    for (int numero = 1; janela.Historico()->count() < kPassos; ++numero) {
        for (int p : kNumerosPaineis) {
            if (janela.Historico()->count() >= kPassos) {
                return;
            }
            TFlexLed& m = editor.Matriz(p)->Matriz();
            editor.DefinirPainelAtivo(p);
            m.SetFonteUtilizada(tfLumivaria16x7);
            m.AtivarDigitacao();
            editor.Editar(EditKind::Typing, [&] {
                for (char c :
                     "DESTINO " + std::to_string(1000 + numero) + " P" + std::to_string(p)) {
                    m.DigitarCaractere(c, false);
                }
            });
        }
        if (janela.Historico()->count() < kPassos) {
            janela.Fme_Destinos()->Act_SalvarDestinoExecute();
        }
    }
}

void BM_History200Steps(benchmark::State& state)
{
    BenchApplication<QApplication>();
    Sim sim;
    TMensagem::HospedeiroNoEscopo escopo(sim);
    auto janela = Janela();
    const std::size_t antes = mallinfo2().uordblks;
    EncherHistorico(*janela);
    const std::size_t depois = mallinfo2().uordblks;
    QUndoStack& historico = *janela->Historico();

    std::unordered_set<const void*> contados;
    std::size_t bytes = 0;
    std::size_t bytesTabela = 0;
    int comandosTabela = 0;
    for (int i = 0; i < historico.count(); ++i) {
        const QUndoCommand* comando = historico.command(i);
        if (const auto* tabela = dynamic_cast<const TableCommand*>(comando)) {
            const std::size_t b = tabela->BytesHeld(contados);
            bytes += b;
            bytesTabela += b;
            ++comandosTabela;
        } else {
            const auto* painel = static_cast<const PanelEditCommand*>(comando);
            bytes += painel->Before().BytesNotIn(contados) + painel->After().BytesNotIn(contados);
        }
    }
    for (auto _ : state) {
        while (historico.canUndo()) {
            historico.undo();
        }
        while (historico.canRedo()) {
            historico.redo();
        }
    }
    state.counters["steps"] = historico.count();
    state.counters["stores"] = comandosTabela;
    state.counters["held_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["KiB_per_store"] = static_cast<double>(bytesTabela) / 1024.0 / comandosTabela;
    state.counters["heap_growth_MiB"] =
        static_cast<double>(static_cast<long long>(depois) - static_cast<long long>(antes))
        / (1024.0 * 1024.0);
    state.counters["per_undo_and_redo"] =
        benchmark::Counter(historico.count(), benchmark::Counter::kIsIterationInvariantRate
                                                  | benchmark::Counter::kInvert);
}
BENCHMARK(BM_History200Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
