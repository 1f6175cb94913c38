// What the undo history costs on the largest vehicle: eleven 16 x 128
// panels, every one filled with a line of 16x7 text and stored in its slot,
// then 200 steps, typed keys and pencil strokes by turns, each on the next
// panel. Reports the time to make, undo and redo the 200 steps, the bytes the
// history holds (pieces shared between steps counted once) and the growth of
// the heap.
#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_set>

#include "benchapplication.h"
#include "ledmatrixwidget.h"
#include "paneleditcommand.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"

namespace {

constexpr int kPassos = 200;

// The eleven panels, 16 x 128, each with a full line and its slot stored.
std::unique_ptr<TFme_Painel> OnzePaineis(QUndoStack& historico)
{
    TFme_Painel::Presencas todas{};
    todas.fill(true);
    auto editor = std::make_unique<TFme_Painel>(nullptr, todas);
    for (int p : kNumerosPaineis) {
        editor->DefinirPainelAtivo(p);
        editor->DefinirTamanho(p, 16, 128);
        TFlexLed& m = editor->Matriz(p)->Matriz();
        m.SetFonteUtilizada(tfLumivaria16x7);
        m.AtivarDigitacao();
        for (char c : std::string("LINHA 1234 CENTR")) {
            m.DigitarCaractere(c, false);
        }
    }
    editor->GuardarRotativo();
    editor->DefinirHistorico(&historico);
    historico.setUndoLimit(kPassos);
    return editor;
}

// Step i: a key (a character, or a backspace every other round) or a pencil
// stroke of one LED, by turns, on panel i mod 11.
void Passo(TFme_Painel& editor, int i)
{
    const int p = kNumerosPaineis[static_cast<std::size_t>(i) % kNumerosPaineis.size()];
    TFlexLed& m = editor.Matriz(p)->Matriz();
    editor.DefinirPainelAtivo(p);
    if (i % 2 == 0) {
        m.AtivarDigitacao();
        editor.Editar(EditKind::Typing, [&] {
            if ((i / 22) % 2 == 0) {
                m.TeclaPressionada(kTeclaBackspace, false);
            } else {
                m.DigitarCaractere('A', false);
            }
        });
    } else {
        editor.Editar(EditKind::PencilStroke, [&] {
            TLed* led = m.Led(16, 1 + i % 128, true);
            led->SetAcesa(!led->Acesa());
        });
    }
}

std::size_t BytesDoHistorico(const QUndoStack& historico)
{
    std::unordered_set<const void*> contados;
    std::size_t bytes = 0;
    for (int i = 0; i < historico.count(); ++i) {
        const auto* comando = static_cast<const PanelEditCommand*>(historico.command(i));
        bytes += sizeof(PanelEditCommand) + comando->Before().BytesNotIn(contados)
                 + comando->After().BytesNotIn(contados);
    }
    return bytes;
}

std::size_t Heap()
{
    return mallinfo2().uordblks;
}

void BM_Make200Steps(benchmark::State& state)
{
    BenchApplication<QApplication>();
    QUndoStack historico;
    auto editor = OnzePaineis(historico);
    std::size_t bytes = 0;
    long long crescimento = 0;
    for (auto _ : state) {
        state.PauseTiming();
        historico.clear();
        const std::size_t antes = Heap();
        state.ResumeTiming();
        for (int i = 0; i < kPassos; ++i) {
            Passo(*editor, i);
        }
        state.PauseTiming();
        bytes = BytesDoHistorico(historico);
        crescimento = static_cast<long long>(Heap()) - static_cast<long long>(antes);
        state.ResumeTiming();
    }
    state.counters["steps"] = historico.count();
    state.counters["held_KiB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["KiB_per_step"] = static_cast<double>(bytes) / 1024.0 / historico.count();
    state.counters["heap_growth_KiB"] = static_cast<double>(crescimento) / 1024.0;
    state.counters["per_step"] = benchmark::Counter(
        kPassos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Make200Steps)->Unit(benchmark::kMillisecond);

void BM_Undo200StepsThenRedo(benchmark::State& state, bool refazer)
{
    BenchApplication<QApplication>();
    QUndoStack historico;
    auto editor = OnzePaineis(historico);
    for (int i = 0; i < kPassos; ++i) {
        Passo(*editor, i);
    }
    for (auto _ : state) {
        if (refazer) {
            state.PauseTiming();
            while (historico.canUndo()) {
                historico.undo();
            }
            state.ResumeTiming();
            while (historico.canRedo()) {
                historico.redo();
            }
        } else {
            while (historico.canUndo()) {
                historico.undo();
            }
            state.PauseTiming();
            while (historico.canRedo()) {
                historico.redo();
            }
            state.ResumeTiming();
        }
    }
    state.counters["per_step"] = benchmark::Counter(
        kPassos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Undo200StepsThenRedo, undo, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Undo200StepsThenRedo, redo, true)->Unit(benchmark::kMillisecond);

} // namespace
