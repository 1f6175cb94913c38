// letreiro-cli animate: what the designer's simulator shows for one number,
// on all its panels, as an animated GIF that loops: scrolling texts move at
// the simulator's speed, rotating slots change after their exposure times.
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "animationsize.h"
#include "command.h"
#include "dtm_destino.h"
#include "savefile.h"
#include "signanimation.h"
#include "signpicture.h"
#include "signpictures.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

// An hour of animation is far past any cycle worth sending.
constexpr int kLongestSeconds = 3600;
// The simulator's own pace, a column every 5 ms, is the fastest.
constexpr int kFastestSpeed = simulation::kSimulatorColumnsPerSecond;

int RunAnimate(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    const std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    std::string text;
    if (!args.Value("number", text)) {
        throw UsageError(UserText("CLI_OPCAO_OBRIGATORIA", {Utf8Text("--number")}));
    }
    const int number = ParseInteger(text, "--number", 1, 1000000);
    const bool extras = args.Flag("extras");
    const int ledSize = LedSizeOption(args);
    const int seconds = args.Integer("seconds", 0, 1, kLongestSeconds);
    // Columns per second, as a whole step of milliseconds per column.
    const int speed = args.Integer("speed", kFastestSpeed, 1, kFastestSpeed);
    const int stepMs = (1000 + speed / 2) / speed;
    const bool force = args.Flag("force");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError(UserText("CLI_PROJETO_E_GIF"));
    }
    const std::string file = output;
    CheckOutputFile(file, {positional[0]}, force);
    TDtm_Destino dados;
    // Only this number's streams are read, however large the project.
    OpenProjectFileToLook(dados, positional[0], err,
                          RowsDrawn(dados, NumbersAsked{false, number, number}, extras));
    dados.DefinirExtra(extras);
    StartOffscreenPainting();
    const auto picture = OpenSignPicture(dados, number, ledSize, false);
    // Without a chosen panel the slots follow the first one's times, as in
    // the designer before a panel is clicked.
    CheckAnimationSize(*picture, 1, seconds * 1000, stepMs);
    const animation::Result gif = animation::EncodeAnimation(*picture, 1, seconds * 1000, stepMs);
    platform::WriteFileAtomically(file, gif.bytes);
    char length[32];
    std::snprintf(length, sizeof length, "%.2f", gif.lengthMs / 1000.0);
    const auto frames = static_cast<long long>(gif.frames);
    out << ToTerminal(UserText(
        "CLI_ANIMATE_RESUMO",
        {Utf8Text(file), UserText(frames == 1 ? "CLI_QUADROS_1" : "CLI_QUADROS_N", {frames}),
         Utf8Text(length), picture->Size().width(), picture->Size().height(), gif.bytes.size()}))
        << "\n";
    if (gif.passCut) {
        out << ToTerminal(UserText("CLI_ANIMATE_CORTADO")) << "\n";
    } else if (!gif.whole) {
        char cycle[32];
        std::snprintf(cycle, sizeof cycle, "%.2f s", static_cast<double>(gif.cycleMs) / 1000.0);
        out << ToTerminal(UserText("CLI_ANIMATE_CICLO", {Utf8Text(cycle)})) << "\n";
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("animate", "CLI_USO_ANIMATE", "CLI_AJUDA_ANIMATE", RunAnimate);
