// What the simulator's 5 ms scroll step costs on screen: painting a whole
// 16 x 128 matrix, offscreen, into an image.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "benchapplication.h"
#include "ledmatrixwidget.h"

namespace {

// A front panel with a line of text and the division, as a destination has.
void Preparar(LedMatrixWidget& widget)
{
    TFlexLed& m = widget.Matriz();
    m.SetTamanhoLed(7);
    m.SetNroLinhas(16);
    m.SetNroColunas(128);
    m.SetFonteUtilizada(tfLumivaria16x7);
    m.DefinirCores(kCorVerde, kCorAmarela, kCorPreta);
    m.SetDivisaoNaColuna(28);
    for (int coluna = 1; coluna <= 128; coluna += 2) {
        for (int linha = 1; linha <= 16; linha += 1 + coluna % 3) {
            m.Led(linha, coluna, true)->SetAcesa(true);
        }
    }
}

void BM_FullRepaint16x128(benchmark::State& state)
{
    BenchApplication<QApplication>();
    LedMatrixWidget widget;
    Preparar(widget);
    QImage imagem(widget.Matriz().Largura(), widget.Matriz().Altura(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&imagem);
        widget.PintarEm(p);
        p.end();
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_FullRepaint16x128)->Unit(benchmark::kMicrosecond);

// One scroll step: the view moves one column and the whole panel repaints.
void BM_ScrollStep16x128(benchmark::State& state)
{
    BenchApplication<QApplication>();
    LedMatrixWidget widget;
    Preparar(widget);
    widget.Matriz().SetModo(ModoSimulador);
    QImage imagem(widget.Matriz().Largura(), widget.Matriz().Altura(), QImage::Format_RGB32);
    int v = 1;
    for (auto _ : state) {
        v = v > 128 ? 1 : v + 1;
        widget.Matriz().DefinirColunaInicial(v);
        QPainter p(&imagem);
        widget.PintarEm(p);
        p.end();
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_ScrollStep16x128)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The model's share: walking the view's cells and their looks, nothing drawn.
void BM_PaintWalkOnly16x128(benchmark::State& state)
{
    BenchApplication<QApplication>();
    LedMatrixWidget widget;
    Preparar(widget);
    for (auto _ : state) {
        int acesas = 0;
        widget.Matriz().Pintar([&](const AparenciaLed& a) { acesas += a.acesa; });
        benchmark::DoNotOptimize(acesas);
    }
}
BENCHMARK(BM_PaintWalkOnly16x128)->Unit(benchmark::kMicrosecond);

} // namespace
