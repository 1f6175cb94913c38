// letreiro-cli import: a whole project from a route list kept in a
// spreadsheet. Every line is typed on a real matrix and stored as the
// designer stores a panel, so the export gives what typing it would give.
#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>

#include "command.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "gravacaopainel.h"
#include "keyscript.h"
#include "matrixhost.h"
#include "modeloonibus.h"
#include "panelposition.h"
#include "projectlimits.h"
#include "readfile.h"
#include "usererror.h"

namespace {

// Room for every slot of every panel of 9,999 destinations and as many
// extras, each with a short text.
constexpr std::size_t kMaxRouteListBytes = 64 * 1024 * 1024;

struct CsvRecord {
    int line; // where the record starts, counted from 1
    std::vector<std::string> fields;
};

// Spreadsheets set to Portuguese write ";" between fields, since the comma
// is their decimal mark: the header line tells which one the file uses.
char Separator(const std::string& text)
{
    const std::string header = text.substr(0, text.find('\n'));
    return header.find(',') == std::string::npos && header.find(';') != std::string::npos ? ';'
                                                                                          : ',';
}

bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Separated records; a quoted field may hold separators, line breaks and
// doubled quotes. Blank lines are skipped.
std::vector<CsvRecord> ReadCsv(const std::string& text, const std::string& path)
{
    const char separator = Separator(text);
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    int line = 1;
    auto endField = [&] {
        record.fields.push_back(field);
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) {
            records.push_back(record);
        }
        record = CsvRecord{line, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n' ? 1 : 0;
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else if (c != '\r') {
            field += c;
        }
    }
    if (quoted) {
        throw platform::UserError(path + ": line " + std::to_string(record.line)
                                  + ": a quoted field is not closed");
    }
    endRecord();
    return records;
}

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// One line of the list, checked and typed.
struct Slot {
    int line = 0;
    bool extra = false;
    int number = 0;
    PanelPosition position = PanelPosition::F;
    int rows = 0;
    int columns = 0;
    int slot = 1;
    int time = 2;
    int font = 0;
    int division = 0;
    bool scroll = false;
    // What the typed matrix holds.
    std::string content;
    std::string label;
    int lastLit = 0;
    int timeFont = 0;
    int timeArea[4] = {0, 0, 0, 0};
};

class ImportError final : public platform::UserError {
  public:
    ImportError(const std::string& path, int line, const std::string& column,
                const std::string& what)
        : platform::UserError(path + ": line " + std::to_string(line) + ", column " + column + ": "
                              + what)
    {
    }
};

// Counts the beeps that tell a key could not be typed (no glyph, no room).
class ImportHost final : public MatrixHost {
  public:
    void Beep() override { ++beeps; }
    void EnableKeyboardSink(bool enabled) override { mEnabled = enabled; }
    void FocusKeyboardSink() override { mFocused = mEnabled; }
    bool KeyboardSinkHasFocus() const override { return mFocused && mEnabled; }
    int beeps = 0;

  private:
    bool mEnabled = false;
    bool mFocused = false;
};

class Importer final {
  public:
    explicit Importer(std::string path) : mPath(std::move(path)) {}

    // Characters left out because their font has no glyph for them.
    const std::vector<std::string>& Warnings() const noexcept { return mWarnings; }

    std::vector<Slot> Read(std::string text)
    {
        // A spreadsheet's UTF-8 starts with a byte-order mark; one saved as
        // Windows-1252 is taken as it is.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
            text.erase(0, 3);
        }
        mUtf8 = IsUtf8(text);
        const std::vector<CsvRecord> records = ReadCsv(text, mPath);
        if (records.empty()) {
            throw platform::UserError(mPath + ": the file has no header line");
        }
        static const std::set<std::string> kKnown = {"kind",     "number", "position", "rows",
                                                     "cols",     "slot",   "time",     "font",
                                                     "division", "scroll", "text"};
        for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
            std::string name = Trimmed(records[0].fields[i]);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (!kKnown.count(name)) {
                throw ImportError(mPath, records[0].line, std::to_string(i + 1),
                                  "unknown column \"" + name + "\"");
            }
            if (mColumns.count(name)) {
                throw ImportError(mPath, records[0].line, name, "the column is named twice");
            }
            mColumns[name] = i;
        }
        for (const char* required : {"kind", "number", "position", "rows", "cols", "text"}) {
            if (!mColumns.count(required)) {
                throw ImportError(mPath, records[0].line, required, "the header lacks this column");
            }
        }
        std::vector<Slot> slots;
        for (std::size_t r = 1; r < records.size(); ++r) {
            slots.push_back(ReadSlot(records[r]));
        }
        CheckNumbering(slots);
        return slots;
    }

  private:
    std::string Field(const CsvRecord& record, const std::string& column) const
    {
        const auto found = mColumns.find(column);
        if (found == mColumns.end() || found->second >= record.fields.size()) {
            return {};
        }
        return Trimmed(record.fields[found->second]);
    }

    int Number(const CsvRecord& record, const std::string& column, int fallback, int minimum,
               int maximum) const
    {
        const std::string text = Field(record, column);
        if (text.empty()) {
            if (fallback < minimum) {
                throw ImportError(mPath, record.line, column, "a value is needed");
            }
            return fallback;
        }
        try {
            return ParseInteger(text, "\"" + text + "\"", minimum, maximum);
        } catch (const UsageError& e) {
            throw ImportError(mPath, record.line, column, e.what());
        }
    }

    Slot ReadSlot(const CsvRecord& record)
    {
        Slot s;
        s.line = record.line;
        const std::string kind = Upper(Field(record, "kind"));
        if (kind != "D" && kind != "E") {
            throw ImportError(mPath, record.line, "kind",
                              "D (destination) or E (extra), not \"" + kind + "\"");
        }
        s.extra = kind == "E";
        s.number = Number(record, "number", -1, 1, store::kHighestNumber);
        const auto position = store::PanelPositionFromCode(Upper(Field(record, "position")));
        if (!position) {
            throw ImportError(mPath, record.line, "position",
                              "unknown position \"" + Field(record, "position")
                                  + "\" (F, L, T, A, LA1..LA4, I1..I3)");
        }
        s.position = *position;
        s.rows = Number(record, "rows", -1, 1, 16);
        s.columns = Number(record, "cols", -1, 1, store::kMaxPanelColumns);
        s.slot = Number(record, "slot", 1, 1, store::kSlotCount);
        s.time = Number(record, "time", 2, 0, 255);
        s.font = Number(record, "font", store::FontePorLinhas(s.rows), 1, kUltimaFonteUsavel);
        s.division = Number(record, "division", 0, 0, s.columns - 1);
        s.scroll = Number(record, "scroll", 0, 0, 1) == 1;
        if (s.scroll && s.extra) {
            throw ImportError(mPath, record.line, "scroll", "extra messages cannot scroll");
        }
        Type(s, mUtf8 ? FromTerminal(Field(record, "text")) : Field(record, "text"));
        return s;
    }

    void Type(Slot& s, const std::string& keys) const
    {
        ImportHost host;
        TFlexLed matrix(&host);
        matrix.SetNroLinhas(s.rows);
        matrix.SetNroColunas(s.columns);
        matrix.SetFonteUtilizada(static_cast<TTipoFonte>(s.font));
        matrix.SetRolagem(s.scroll ? tsEsquerda : tsNenhum);
        matrix.SetDivisaoNaColuna(s.division);
        matrix.Pintar(nullptr);
        matrix.AtivarDigitacao();
        try {
            // The matrix leaves out a character its font lacks, as the
            // designer does; say so, or it would vanish from the sign unseen.
            PlayKeys(matrix, keys, [&](char c) {
                std::string font;
                TFlexLed::NomeFonte(matrix.FonteUtilizada(), font);
                mWarnings.push_back(mPath + ": line " + std::to_string(s.line) + ", column text: \""
                                    + std::string(1, c) + "\" has no glyph in the font "
                                    + (font.empty() ? std::string("chosen") : font)
                                    + "; it is left out");
            });
        } catch (const KeyScriptError& e) {
            throw ImportError(mPath, s.line, "text", e.what());
        }
        if (host.beeps > 0 && s.scroll) {
            throw ImportError(mPath, s.line, "text",
                              "the scrolling text is longer than "
                                  + std::to_string(kMaiorColunaTexto)
                                  + " columns, the longest a scrolling text may be");
        }
        if (host.beeps > 0) {
            throw ImportError(mPath, s.line, "text",
                              "the text does not fit a panel of " + std::to_string(s.rows) + " x "
                                  + std::to_string(s.columns) + " in this font");
        }
        s.content = matrix.GerarConteudo(s.rows, s.columns);
        s.label = matrix.Rotulo();
        s.lastLit = matrix.UltimaColunaAcesa();
        s.timeFont = TFlexLed::CodigoFonteNumerico(matrix.FonteHorario());
        s.timeArea[0] = matrix.HorarioColunaInicial();
        s.timeArea[1] = matrix.HorarioColunaFinal();
        s.timeArea[2] = matrix.HorarioLinhaInicial();
        s.timeArea[3] = matrix.HorarioLinhaFinal();
    }

    // The numbers of a kind run from 1 without a gap, and one panel's slot
    // is given once; the panel's size is the same on all its slots.
    void CheckNumbering(const std::vector<Slot>& slots) const
    {
        std::map<std::tuple<bool, int, PanelPosition, int>, int> seen;
        std::map<std::tuple<bool, int, PanelPosition>, const Slot*> panels;
        std::map<bool, std::set<int>> numbers;
        for (const Slot& s : slots) {
            const auto key = std::make_tuple(s.extra, s.number, s.position, s.slot);
            if (seen.count(key)) {
                throw ImportError(mPath, s.line, "slot",
                                  "slot " + std::to_string(s.slot)
                                      + " of this panel is already on line "
                                      + std::to_string(seen[key]));
            }
            seen[key] = s.line;
            const Slot*& first = panels[std::make_tuple(s.extra, s.number, s.position)];
            if (first && (first->rows != s.rows || first->columns != s.columns)) {
                throw ImportError(mPath, s.line, first->rows != s.rows ? "rows" : "cols",
                                  "the panel's other slot on line " + std::to_string(first->line)
                                      + " has another size");
            }
            if (first && (first->division != s.division || first->scroll != s.scroll)) {
                throw ImportError(
                    mPath, s.line, first->division != s.division ? "division" : "scroll",
                    "the panel's other slot on line " + std::to_string(first->line) + " differs");
            }
            if (!first) {
                first = &s;
            }
            numbers[s.extra].insert(s.number);
        }
        for (const auto& [extra, used] : numbers) {
            int expected = 1;
            for (int number : used) {
                if (number != expected) {
                    const auto firstAfter =
                        // A copy: clang before 16 cannot capture a structured binding.
                        std::find_if(slots.begin(), slots.end(), [&, kind = extra](const Slot& s) {
                            return s.extra == kind && s.number == number;
                        });
                    throw ImportError(mPath, firstAfter->line, "number",
                                      std::string(extra ? "extra " : "destination ")
                                          + std::to_string(expected) + " is missing before "
                                          + std::to_string(number));
                }
                ++expected;
            }
        }
    }

    std::string mPath;
    mutable std::vector<std::string> mWarnings;
    bool mUtf8 = true;
    std::map<std::string, std::size_t> mColumns;
};

// One panel of a number, described as the designer describes what its
// editor holds, so "Salvar Destino" and the import store the same row.
store::PainelGravado DescribePanel(const std::vector<const Slot*>& slots, int tipoOnibus)
{
    const Slot& first = *slots.front();
    store::PainelGravado painel;
    painel.painel = store::PanelNumber(first.position);
    painel.tipoOnibus = tipoOnibus;
    painel.extra = first.extra;
    painel.linhas = first.rows;
    painel.colunas = first.columns;
    painel.ultimaColunaAcesa = first.lastLit;
    painel.corFundo = static_cast<std::int32_t>(kCorPreta);
    painel.corPadrao = static_cast<std::int32_t>(kCorAmarela);
    painel.corDivisao = static_cast<std::int32_t>(kCorAmarela);
    painel.divisao = first.division;
    painel.rolagem = first.scroll;
    std::copy(std::begin(first.timeArea), std::end(first.timeArea), painel.areaHorario.begin());
    for (const Slot* s : slots) {
        store::SlotGravado& slot = painel.rotativos[static_cast<std::size_t>(s->slot - 1)];
        slot.vazio = false;
        slot.tempo = s->time;
        slot.sentido = s->scroll ? 1 : 0;
        slot.rotulo = s->label;
        slot.conteudo = s->content;
        slot.fonteHorario = s->timeFont;
        std::copy(std::begin(s->timeArea), std::end(s->timeArea), slot.areaHorario.begin());
    }
    return painel;
}

int RunImport(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    const int vehicle = args.Integer("vehicle", static_cast<int>(ModeloOnibus::moAvulso), 0, 8);
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError("needs one route list and -o PROJECT.ov1");
    }
    output = WithDefaultExtension(output, ".ov1");
    std::string text;
    if (!platform::ReadRegularFile(positional[0], kMaxRouteListBytes, text)) {
        throw platform::UserError("cannot read " + positional[0] + ": no such file");
    }

    Importer importer(positional[0]);
    const std::vector<Slot> slots = importer.Read(text);
    for (const auto& warning : importer.Warnings()) {
        err << "letreiro-cli import: " << ToTerminal(warning) << "\n";
    }
    std::map<std::tuple<bool, int, PanelPosition>, std::vector<const Slot*>> panels;
    for (const Slot& s : slots) {
        panels[std::make_tuple(s.extra, s.number, s.position)].push_back(&s);
    }
    TDtm_Destino dados;
    dados.AbrirTabela("");
    const int tipoOnibus = store::TipoOnibusGravado(static_cast<ModeloOnibus>(vehicle));
    for (const auto& [key, panelSlots] : panels) {
        const Slot& first = *panelSlots.front();
        if (dados.ModoExtra() != first.extra) {
            dados.DefinirExtra(first.extra);
            dados.MontarRotulos(true);
        }
        store::GravarPainel(dados, DescribePanel(panelSlots, tipoOnibus), first.number);
    }
    dados.SalvarArquivo(output);
    out << "imported " << slots.size() << " lines into " << panels.size() << " panels: " << output
        << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "import", "import ROUTES.csv -o PROJECT.ov1 [--vehicle CODE]",
    "builds a project from a route list (kind, number, position, rows, cols, slot, time, font, "
    "division, scroll, text)",
    RunImport);
