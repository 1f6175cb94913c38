// letreiro-cli type: a matrix as the designer shows it, keys typed on it,
// and everything the designer keeps of the result.
#include <algorithm>
#include <ostream>

#include "command.h"
#include "flexled.h"
#include "keyscript.h"
#include "projectlimits.h"
#include "readfile.h"

namespace {

// No screen: counts the beeps, and keeps the keyboard sink focused while
// text entry has it enabled, as the designer's focused matrix does.
class BatchHost final : public MatrixHost {
  public:
    void Beep() override { ++beeps; }
    void EnableKeyboardSink(bool enabled) override
    {
        focused = focused && enabled;
        mEnabled = enabled;
    }
    void FocusKeyboardSink() override { focused = mEnabled; }
    bool KeyboardSinkHasFocus() const override { return focused; }

    int beeps = 0;
    bool focused = false;

  private:
    bool mEnabled = false;
};

// A content text saved to a file, as long as a project may hold one. An
// editor ends the file with a line end, which is no part of the text.
std::string ReadContentFile(const std::string& path)
{
    std::string text;
    if (!platform::ReadRegularFile(path, store::kMaxValueBytes, text)) {
        throw CommandError("cannot read the content text " + path + ": no such file");
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}

void PrintResult(TFlexLed& m, const BatchHost& host, std::ostream& out)
{
    out << "label: " << ToTerminal(m.Rotulo()) << "\n";
    out << "cursor: " << m.ColunaCursor() << " " << m.LinhaCursor() << "\n";
    out << "beeps: " << host.beeps << "\n";
    for (const auto& r : m.TextoDigitado()) {
        out << "record: " << r.Ordem << " row=" << r.Linha << " col=" << r.Coluna
            << " width=" << r.Largura << " height=" << r.Altura
            << " font=" << static_cast<int>(r.Fonte) << " time=" << (r.Horario ? 1 : 0)
            << " char=" << ToTerminal(std::string(1, r.Caractere)) << "\n";
    }
    out << "time-field: font=" << static_cast<int>(m.FonteHorario())
        << " cols=" << m.HorarioColunaInicial() << "-" << m.HorarioColunaFinal()
        << " rows=" << m.HorarioLinhaInicial() << "-" << m.HorarioLinhaFinal() << "\n";
    out << "last-lit: " << m.UltimaColunaAcesa() << "\n";
    out << "stream: " << ToTerminal(m.GerarConteudo(m.NroLinhas(), m.NroColunas())) << "\n";

    // The panel as the stream holds it: scrolling text runs on past it.
    int colunas = m.NroColunas();
    if (m.Rolagem() != tsNenhum) {
        colunas = std::max(colunas, m.MaiorColunaCriada() - 1);
    }
    for (int linha = 1; linha <= m.NroLinhas(); ++linha) {
        std::string row;
        for (int coluna = 1; coluna <= colunas; ++coluna) {
            const TLed* led = m.Led(linha, coluna, false);
            row += led && led->Acesa() ? '#' : '.';
        }
        out << row << "\n";
    }
}

int RunType(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err)
{
    CliArgs args(argv);
    std::string text;
    if (!args.Value("rows", text)) {
        throw UsageError("--rows is required");
    }
    // A matrix as large as the designer's panels can be.
    const int rows = ParseInteger(text, "--rows", 0, store::kMaxPanelRows);
    if (!args.Value("cols", text)) {
        throw UsageError("--cols is required");
    }
    const int cols = ParseInteger(text, "--cols", 0, store::kMaxPanelColumns);
    const int font = args.Integer("font", tfLumivaria8x7, 0, kUltimaFonte);
    const bool scroll = args.Flag("scroll");
    const int division = args.Integer("division", 0, 0, cols);
    std::string loadPath;
    const bool load = args.Value("load", loadPath);
    const auto keys = args.Finish();

    BatchHost host;
    TFlexLed m(&host);
    m.SetNroLinhas(rows);
    m.SetNroColunas(cols);
    m.SetFonteUtilizada(static_cast<TTipoFonte>(font));
    m.SetRolagem(scroll ? tsEsquerda : tsNenhum);
    m.SetDivisaoNaColuna(division);
    // The designer's first paint makes the cells it shows.
    m.Pintar(nullptr);
    if (load) {
        const std::string content = ReadContentFile(loadPath);
        m.Limpar();
        m.Pintar(nullptr);
        m.CarregarConteudo(content);
        m.IrParaFim();
    }
    m.AtivarDigitacao();
    std::vector<std::string> scripts;
    for (const auto& line : keys) {
        scripts.push_back(FromTerminal(line, "the keys \"" + line + "\"", err));
    }
    try {
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            // A character the font lacks goes on as its plain form where it
            // can, as the imports type it; either way the user hears of it.
            PlayKeys(
                m, scripts[i],
                [&](const MissingGlyphKey& key) {
                    std::string font;
                    TFlexLed::NomeFonte(m.FonteUtilizada(), font);
                    Warning(err) << "keys " << i + 1 << ": \""
                                 << ToTerminal(std::string(1, key.character))
                                 << "\" has no glyph in the font "
                                 << (font.empty() ? std::string("chosen") : ToTerminal(font))
                                 << (key.choice == GlyphChoice::Plain
                                         ? "; typed as \"" + ToTerminal(key.typed) + "\""
                                         : std::string("; it is left out"))
                                 << "\n";
                },
                CursorTimer::BetweenKeys);
        }
    } catch (const KeyScriptError& e) {
        throw UsageError(e.Text());
    }
    PrintResult(m, host, out);
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("type",
                     "type --rows R --cols C [--font N] [--scroll] [--division D] [--load FILE] "
                     "KEYS...",
                     "types keys on an LED matrix and prints its label, cursor, character "
                     "records, departure-time field, content text and lit cells",
                     RunType);
