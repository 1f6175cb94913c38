// What the pictures of a sign cost: the animation of a 16 x 128 front
// scrolling a 400-column text beside a side panel rotating two slots, at
// 6-pixel LEDs (frames per second of rendering, bytes per frame, and how
// many times faster than the animation's own length), and the PNG of one
// number.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include "benchapplication.h"
#include "flexled.h"
#include "headlesshost.h"
#include "keyscript.h"
#include "signanimation.h"
#include "signpicture.h"

namespace {

// The application, with the font file the matrices read written first.
void StartGui()
{
    static const bool pronto = [] {
        BenchApplication<QGuiApplication>();
        TFlexLed::GravarFontesPadrao();
        return true;
    }();
    benchmark::DoNotOptimize(pronto);
}

// A slot typed in the 16x7 font as the designer stores it.
store::SlotGravado Typed(const std::string& keys, int columns, bool scrolls, int seconds)
{
    HeadlessHost host;
    TFlexLed m(&host);
    m.SetNroLinhas(16);
    m.SetNroColunas(columns);
    m.SetFonteUtilizada(tfLumivaria16x7);
    m.SetRolagem(scrolls ? tsEsquerda : tsNenhum);
    m.Pintar(nullptr);
    m.AtivarDigitacao();
    PlayKeys(m, keys);
    store::SlotGravado slot;
    slot.vazio = false;
    slot.tempo = seconds;
    slot.conteudo = m.GerarConteudo(16, columns);
    return slot;
}

std::vector<store::PainelGravado> FrontAndSide()
{
    store::PainelGravado front;
    front.painel = 1;
    front.linhas = 16;
    front.colunas = 128;
    front.rolagem = true;
    front.corPadrao = kCorAmarela;
    front.corDivisao = kCorAmarela;
    // 50 characters of 8 columns: a 400-column text.
    front.rotativos[0] = Typed("TERMINAL CENTRO VIA AV BRASIL E RODOVIARIA NOVA 12", 128, true, 2);
    store::PainelGravado side = front;
    side.painel = 2;
    side.rolagem = false;
    side.corPadrao = kCorVerde;
    side.rotativos[0] = Typed("TERMINAL CENTRO", 128, false, 2);
    side.rotativos[1] = Typed("AV BRASIL", 128, false, 2);
    return {front, side};
}

void BM_AnimationScrollingFrontRotatingSide(benchmark::State& state)
{
    StartGui();
    SignPictureOptions options;
    options.ledSize = 6;
    options.smoothText = false;
    SignPicture picture(FrontAndSide(), options);
    animation::Result result;
    for (auto _ : state) {
        result = animation::EncodeAnimation(picture, 1);
        benchmark::DoNotOptimize(result.bytes.data());
    }
    const double frames = result.frames;
    state.counters["frames"] = frames;
    state.counters["frames_per_s"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes_per_frame"] = static_cast<double>(result.bytes.size()) / frames;
    state.counters["file_bytes"] = static_cast<double>(result.bytes.size());
    // Seconds of animation made per second: the times faster than real time.
    state.counters["x_real_time"] =
        benchmark::Counter(result.lengthMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AnimationScrollingFrontRotatingSide)->Unit(benchmark::kMillisecond);

void BM_PngOfOneNumber(benchmark::State& state)
{
    StartGui();
    const auto panels = FrontAndSide();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // From the stored rows to the PNG's bytes, as render --png does.
        SignPicture picture(panels, SignPictureOptions{});
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.Draw(1).save(&buffer, "PNG");
        bytes = static_cast<std::size_t>(png.size());
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngOfOneNumber)->Unit(benchmark::kMillisecond);

} // namespace
