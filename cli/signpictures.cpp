/*
 * Gives the sign-drawing commands a screenless Qt, the numbers they were asked for, and one
 * number's picture. StartOffscreenPainting creates the process's single QGuiApplication on its
 * first call and does nothing afterwards. The commands turn --number or --all into a NumbersAsked
 * range before the project is open, use RowsDrawn as the filter for loading only the needed rows,
 * expand the range with ListNumbers, and build each number's SignPicture with OpenSignPicture;
 * WritePng then saves a rendered image atomically.
 */
#include "signpictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "checktexts.h"
#include "command.h"
#include "dtm_destino.h"
#include "gravacaopainel.h"
#include "memtable.h"
#include "panelposition.h"
#include "qtext.h"
#include "savefile.h"
#include "signpicture.h"
#include "textos.h"
#include "usererror.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

// Upper bound for both ends of --number.
constexpr int kLargestNumber = 1000000;
// As the designer's matrices.
constexpr int kDefaultLedSize = 7;
constexpr int kLargestLedSize = 32;

} // namespace

void StartOffscreenPainting()
{
    // Returns at once if any QGuiApplication exists, including one made by OffscreenGui.
    if (QGuiApplication::instance()) {
        return;
    }
    // Qt's notes about the environment (a missing runtime folder) are no
    // business of the user's; what fails reaches them as the command's error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        }
    });
    // Overwrite flag 0: a platform the caller already set in the environment is kept.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, so argc, argv and the application outlive this call; QGuiApplication holds argc by
    // reference for its whole lifetime, and a function-local static is constructed only once.
    static int argc = 1;
    static char program[] = "letreiro-cli";
    static char* argv[] = {program, nullptr};
    static QGuiApplication application(argc, argv);
}

NumbersAsked ReadNumbersAsked(CliArgs& args)
{
    NumbersAsked asked;
    asked.all = args.Flag("all");
    std::string text;
    const bool number = args.Value("number", text);
    // Exactly one of --all and --number is required: both gives the exclusive-options error,
    // neither gives the number-or-all error.
    if (asked.all == number) {
        throw UsageError(
            asked.all ? UserText("CLI_OPCOES_EXCLUSIVAS", {Utf8Text("--number"), Utf8Text("--all")})
                      : UserText("CLI_NUMERO_OU_TODOS"));
    }
    if (asked.all) {
        return asked;
    }
    // The search starts at index 1, so a leading '-' is never taken as the range dash; "3-7"
    // splits into 3 and 7, while text with no later dash goes whole to ParseInteger as one number.
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos) {
        asked.first = asked.last = ParseInteger(text, "--number", 1, kLargestNumber);
    } else {
        asked.first = ParseInteger(text.substr(0, dash), "--number", 1, kLargestNumber);
        // The end's lower bound is `first`, so "7-3" is refused and "5-5" gives a single number.
        asked.last = ParseInteger(text.substr(dash + 1), "--number", asked.first, kLargestNumber);
    }
    return asked;
}

std::vector<int> ListNumbers(const NumbersAsked& asked, TDtm_Destino& dados)
{
    std::vector<int> numbers;
    if (!asked.all) {
        // --number 3-5 gives 3, 4, 5; a range may hold up to a million entries.
        for (int n = asked.first; n <= asked.last; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }
    // For --all the numbers come from the labels table rather than from the range.
    dados.MontarRotulos(true);
    const store::MemTable& labels = dados.Cds_Rotulos();
    const int field = labels.RequireField("NRO_DESTINO");
    for (int row = 0; row < labels.RecordCount(); ++row) {
        const auto& values = labels.RowAt(row);
        // Rows whose NRO_DESTINO does not hold a 32-bit integer are skipped.
        if (const auto* n = std::get_if<std::int32_t>(&values[static_cast<std::size_t>(field)])) {
            numbers.push_back(*n);
        }
    }
    return numbers;
}

store::ProjectFile::ContentWanted RowsDrawn(TDtm_Destino& dados, const NumbersAsked& asked,
                                            bool extras)
{
    const store::MemTable& table = dados.Cds_DestinosExtras();
    const int numberField = table.RequireField("NRO_DESTINO");
    const int extraField = table.RequireField("EXTRA");
    // The lambda copies the field indexes, `extras` and `asked`, so it stays usable after this
    // call returns.
    return [=](const store::MemTable& row) {
        const auto* number = std::get_if<std::int32_t>(&row.Get(numberField));
        const auto* extra = std::get_if<bool>(&row.Get(extraField));
        // A missing or non-bool EXTRA counts as false; a row without a number passes only under
        // --all.
        return (extra && *extra) == extras
               && (asked.all || (number && *number >= asked.first && *number <= asked.last));
    };
}

int LedSizeOption(CliArgs& args)
{
    return args.Integer("led-size", kDefaultLedSize, 1, kLargestLedSize);
}

std::unique_ptr<SignPicture> OpenSignPicture(TDtm_Destino& dados, int number, int ledSize,
                                             bool smoothText, int only)
{
    std::vector<store::PainelGravado> panels = store::LerPaineis(dados, number);
    // Filtering comes before the empty check, so asking for a panel number the sign lacks raises
    // the same no-panel error.
    if (only != 0) {
        panels.erase(std::remove_if(panels.begin(), panels.end(),
                                    [only](const auto& p) { return p.painel != only; }),
                     panels.end());
    }
    if (panels.empty()) {
        throw platform::UserError(
            UserText("CLI_SEM_PAINEL", {CheckTexts::Number(dados.ModoExtra(), number)}));
    }
    SignPictureOptions options;
    options.ledSize = ledSize;
    options.smoothText = smoothText;
    // Each panel's caption is the text of its label column.
    options.caption = [](int panel) { return ToQString(Texto(store::LabelColumnOfPanel(panel))); };
    return std::make_unique<SignPicture>(std::move(panels), std::move(options));
}

void WritePng(const QImage& picture, const std::string& path)
{
    QByteArray bytes;
    // The PNG is encoded in memory first, so a failed encode throws before the target file is
    // touched, and the file is then written in one atomic step.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        throw platform::WriteError(path);
    }
    platform::WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
