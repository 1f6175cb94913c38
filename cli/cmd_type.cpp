// letreiro-cli type: a matrix as the designer shows it, keys typed on it,
// and everything the designer keeps of the result.
#include <algorithm>
#include <ostream>

#include "command.h"
#include "flexled.h"
#include "keyscript.h"
#include "projectlimits.h"
#include "readfile.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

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
        throw CommandError(UserText("CLI_CONTEUDO_INEXISTENTE", {Utf8Text(path)}));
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
    out << ToTerminal(UserText("CLI_TYPE_ROTULO", {Utf8Text(ToTerminal(m.Rotulo()))})) << "\n";
    out << ToTerminal(UserText("CLI_TYPE_CURSOR", {m.ColunaCursor(), m.LinhaCursor()})) << "\n";
    out << ToTerminal(UserText("CLI_TYPE_BIPES", {host.beeps})) << "\n";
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
        throw UsageError(UserText("CLI_OPCAO_OBRIGATORIA", {Utf8Text("--rows")}));
    }
    // A matrix as large as the designer's panels can be.
    const int rows = ParseInteger(text, "--rows", 0, store::kMaxPanelRows);
    if (!args.Value("cols", text)) {
        throw UsageError(UserText("CLI_OPCAO_OBRIGATORIA", {Utf8Text("--cols")}));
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
        scripts.push_back(
            FromTerminal(line, UserText("CLI_TECLAS", {platform::QuotedUtf8(line)}), err));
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
                    const platform::TextArgument fontName =
                        font.empty() ? platform::TextArgument(UserText("CLI_FONTE_ESCOLHIDA"))
                                     : platform::TextArgument(Cp1252Text(font));
                    const Cp1252Text character(std::string(1, key.character));
                    Warning(err) << ToTerminal(
                        key.choice == GlyphChoice::Plain
                            ? UserText("CLI_TECLAS_SEM_DESENHO_SIMPLES",
                                       {i + 1, character, fontName, Cp1252Text(key.typed)})
                            : UserText("CLI_TECLAS_SEM_DESENHO", {i + 1, character, fontName}))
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

LETREIRO_CLI_COMMAND("type", "CLI_USO_TYPE", "CLI_AJUDA_TYPE", RunType);
