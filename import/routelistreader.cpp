/*
 * Reads a route list exported from a spreadsheet and turns each data row into a typed RouteLine.
 * Read strips a byte-order mark, brings the text to UTF-8 and splits it into CSV records.
 * ReadHeader then maps column names to field positions in mColumns, which Field, Number and
 * ReadLine depend on, so it must run first. After all rows are read, CheckNumbering and
 * CheckPanelsHaveDestinations look across the surviving lines, using the numbers and positions
 * ReadLine recorded. Every problem passes through Report, and warnings and the plain-letter and
 * left-out counts build up over the whole list.
 */
#include "routelistreader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <tuple>

#include "cp1252.h"
#include "destinationfields.h"
#include "flexled.h"
#include "fontfilesnapshot.h"
#include "geracaoarquivo.h"
#include "keyscript.h"
#include "lineencoding.h"
#include "modeloonibus.h"
#include "projectlimits.h"
#include "readfile.h"
#include "routetyping.h"
#include "textparsing.h"

namespace import {
namespace {

// The columns a message names, as a route list's header names them.
namespace column {
// Used only as the column a message points at. Field lookups in ReadLine pass the same names as
// literals.
const std::string kKind = "kind";
const std::string kPosition = "position";
const std::string kScroll = "scroll";
const std::string kText = "text";
const std::string kSlot = "slot";
const std::string kRows = "rows";
const std::string kCols = "cols";
const std::string kDivision = "division";
const std::string kNumber = "number";
} // namespace column

// Each byte goes through unsigned char before std::toupper, because passing a negative char value
// is undefined. Bytes outside the C locale's letters are left unchanged.
std::string Upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// A whole decimal number in [minimum, maximum]; the reason it is not, or
// an empty text when it is.
platform::UserText ParseWholeNumber(const std::string& text, int minimum, int maximum, int& value)
{
    // A value of "300" checked against [0, 255] gives IMPORT_NUMERO_FORA_DA_FAIXA with 0, 255 and
    // the text. A text longer than 60 bytes is passed through QuotedValue instead of being shown
    // as written.
    switch (platform::ReadInteger(text, minimum, maximum, value)) {
    case platform::IntegerRead::Read:
        return {};
    case platform::IntegerRead::NotANumber:
        return platform::UserText("IMPORT_NUMERO_INVALIDO", {QuotedValue(text)});
    case platform::IntegerRead::OutOfRange:
        break;
    }
    return platform::UserText(
        "IMPORT_NUMERO_FORA_DA_FAIXA",
        {minimum, maximum, text.size() <= 60 ? platform::Utf8Text(text) : QuotedValue(text)});
}

// Quotes a Windows-1252 character or string, as the typing callback receives it, for a warning.
platform::Cp1252Text Quoted(const std::string& cp1252)
{
    return platform::QuotedCp1252(cp1252);
}

} // namespace

// Any failure of ReadRegularFile, including a file that is too large or not regular, raises
// ReadError with the one IMPORT_ARQUIVO_INEXISTENTE text.
std::string ReadRouteListFile(const std::string& path)
{
    std::string text;
    if (!platform::ReadRegularFile(path, kMaxRouteListBytes, text)) {
        throw platform::ReadError(path, platform::UserText("IMPORT_ARQUIVO_INEXISTENTE"));
    }
    return text;
}

RouteListReader::RouteListReader(std::string path) : mPath(std::move(path))
{
}

// Without keep-going the problem is rethrown, so the first bad line ends Read. With keep-going, a
// line already reported is skipped. For example, a line named by CheckEncodings does not also get
// its field error.
void RouteListReader::Report(const ImportError& problem)
{
    if (!mKeepGoing) {
        throw problem;
    }
    // One problem per line: what follows from the first is no news.
    if (mBadLines.insert(problem.Line()).second) {
        mProblems.push_back(problem);
    }
}

// rfind at position 0 is a starts-with test. It removes the three bytes of a UTF-8 byte-order
// mark.
std::vector<RouteLine> RouteListReader::Read(std::string text)
{
    // A spreadsheet's UTF-8 may start with a byte-order mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    LineEncodings encodings = ReadLineEncodings(text);
    // This runs before the text is replaced, so the line numbers it reports match the file as
    // read.
    CheckEncodings(encodings.notUtf8, encodings.firstUtf8);
    text = std::move(encodings.utf8);

    const std::vector<CsvRecord> records =
        ReadCsvRecords(text, CsvSeparator(text), mPath, kRouteListLimits);
    if (records.empty()) {
        throw ImportError(mPath, 1, "", platform::UserText("IMPORT_SEM_CABECALHO"));
    }
    ReadHeader(records[0]);
    std::vector<RouteLine> lines;
    // The font file is looked at once for the whole list, not at every line.
    const FontFileSnapshot fonts;
    // Record 0 is the header. A record that fails is not added to `lines`, so the checks that
    // follow only see lines that were read in full.
    for (std::size_t r = 1; r < records.size(); ++r) {
        RouteLine line;
        line.line = records[r].line;
        try {
            CheckFieldCount(records[r]);
            ReadLine(records[r], line);
            lines.push_back(std::move(line));
        } catch (const ImportError& problem) {
            Report(problem);
        }
    }
    // These checks run after every row, because a gap or a panel that has only extras can only be
    // seen across the whole list.
    CheckNumbering(lines);
    CheckPanelsHaveDestinations(lines);
    return lines;
}

// A file that is not UTF-8 anywhere is a Windows-1252 one; one that mixes
// both cannot be read without guessing which is which, line by line.
void RouteListReader::CheckEncodings(const std::vector<std::int64_t>& notUtf8,
                                     std::int64_t firstUtf8)
{
    // With no line outside UTF-8 there is nothing to do. firstUtf8 of 0 is taken to mean that no
    // line was UTF-8: the file gets one warning naming its first line.
    if (notUtf8.empty()) {
        return;
    }
    if (firstUtf8 == 0) {
        mWarnings.push_back(
            platform::UserText("IMPORT_LIDO_COMO_1252", {platform::Utf8Text(mPath), notUtf8[0]}));
        return;
    }
    // In a mixed file, each line outside UTF-8 is a problem that names the first UTF-8 line.
    // Without keep-going, the first of them is thrown.
    for (const std::int64_t line : notUtf8) {
        Report(ImportError(mPath, line, "",
                           platform::UserText("IMPORT_DUAS_CODIFICACOES", {firstUtf8})));
    }
}

// Names are trimmed and lower-cased, so " Number " matches. Header errors are thrown directly
// rather than passed to Report, so keep-going does not read past a bad header.
void RouteListReader::ReadHeader(const CsvRecord& header)
{
    static const std::set<std::string> kKnown = {"kind",     "number", "position", "rows",
                                                 "cols",     "slot",   "time",     "font",
                                                 "division", "scroll", "text"};
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        std::string name = Trimmed(header.fields[i]);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!kKnown.count(name)) {
            // The column is named by its 1-based position, since its name is the problem.
            throw ImportError(
                mPath, header.line, std::to_string(i + 1),
                platform::UserText("IMPORT_COLUNA_DESCONHECIDA", {QuotedValue(name)}));
        }
        if (mColumns.count(name)) {
            throw ImportError(mPath, header.line, name,
                              platform::UserText("IMPORT_COLUNA_REPETIDA"));
        }
        mColumns[name] = i;
    }
    // Each header field is either a known name or an error, so mColumns.size() equals the number
    // of header fields.
    for (const char* required : {"kind", "number", "position", "rows", "cols", "text"}) {
        if (!mColumns.count(required)) {
            throw ImportError(mPath, header.line, required,
                              platform::UserText("IMPORT_COLUNA_AUSENTE"));
        }
    }
}

// A text with the separator in it and no quotes around it comes apart into
// more fields than the header names: the rest of it would be lost without a
// word. Empty fields after the last column (a separator too many) are fine.
void RouteListReader::CheckFieldCount(const CsvRecord& record) const
{
    // With a six-column header, the record "D;1;F;16;96;A;B" fails at field 7 with the text "B".
    // An empty field 7 passes.
    for (std::size_t i = mColumns.size(); i < record.fields.size(); ++i) {
        if (!Trimmed(record.fields[i]).empty()) {
            throw ImportError(mPath, record.line, std::to_string(i + 1),
                              platform::UserText("IMPORT_CAMPOS_ALEM_DO_CABECALHO",
                                                 {record.fields.size(), mColumns.size(),
                                                  QuotedValue(record.fields[i])}));
        }
    }
}

std::string RouteListReader::Field(const CsvRecord& record, const std::string& column) const
{
    const auto found = mColumns.find(column);
    // A column the header lacks, or a record shorter than the header, gives an empty text. Number
    // treats that as a missing value.
    if (found == mColumns.end() || found->second >= record.fields.size()) {
        return {};
    }
    return Trimmed(record.fields[found->second]);
}

int RouteListReader::Number(const CsvRecord& record, const std::string& column, int fallback,
                            int minimum, int maximum) const
{
    const std::string text = Field(record, column);
    // Callers pass -1 as the fallback for a required column. An empty "rows" field then fails with
    // IMPORT_VALOR_NECESSARIO, while an empty "slot" becomes 1.
    if (text.empty()) {
        if (fallback < minimum) {
            throw ImportError(mPath, record.line, column,
                              platform::UserText("IMPORT_VALOR_NECESSARIO"));
        }
        return fallback;
    }
    int value = 0;
    const platform::UserText wrong = ParseWholeNumber(text, minimum, maximum, value);
    if (!wrong.Empty()) {
        throw ImportError(mPath, record.line, column, wrong);
    }
    return value;
}

void RouteListReader::ReadLine(const CsvRecord& record, RouteLine& s)
{
    // "d" and "e" are accepted. Anything else, including an empty field, is rejected.
    const std::string kind = Upper(Field(record, "kind"));
    if (kind != "D" && kind != "E") {
        throw ImportError(mPath, record.line, column::kKind,
                          platform::UserText("IMPORT_TIPO_INVALIDO", {QuotedValue(kind)}));
    }
    s.extra = kind == "E";
    s.number = Number(record, "number", -1, 1, store::kHighestNumber);
    // The set is keyed by `extra`: false for destinations, true for extras.
    mNumbersRead[s.extra].insert(s.number);
    // The code is upper-cased before lookup, but the message quotes the field as written.
    const auto position = store::PanelPositionFromCode(Upper(Field(record, "position")));
    if (!position) {
        throw ImportError(mPath, record.line, column::kPosition,
                          platform::UserText("IMPORT_POSICAO_DESCONHECIDA",
                                             {QuotedValue(Field(record, column::kPosition))}));
    }
    s.position = *position;
    if (!s.extra) {
        mDestinationPositionsRead.insert(s.position);
    }
    // Only what the controller file can hold: it would refuse the rest.
    s.rows = Number(record, "rows", -1, 1, TGeracaoArquivo::kMaiorLinhas);
    s.columns = Number(record, "cols", -1, 1, TGeracaoArquivo::kMaiorColunas);
    s.slot = Number(record, "slot", 1, 1, store::kSlotCount);
    s.time = Number(record, "time", 2, 0, 255);
    // The default font depends on `rows`, and the highest division depends on `columns`, so both
    // must be read first. With 96 columns, division may be 0 to 95.
    s.font = Number(record, "font", store::FontePorLinhas(s.rows), 1, kUltimaFonteUsavel);
    s.division = Number(record, "division", 0, 0, s.columns - 1);
    s.scroll = Number(record, "scroll", 0, 0, 1) == 1;
    if (s.scroll && s.extra) {
        throw ImportError(mPath, record.line, column::kScroll,
                          platform::UserText("IMPORT_EXTRA_SEM_ROLAGEM"));
    }
    // Typing comes last, because it uses the size, font, division and scrolling just checked.
    Type(s, Field(record, "text"));
}

void RouteListReader::Type(RouteLine& line, const std::string& text)
{
    // The matrix types Windows-1252: say what cannot go on the sign at all.
    const std::string keys = platform::Utf8ToCp1252(text, [&](char32_t codePoint) {
        ++mLeftOut;
        mWarnings.push_back(AtLine(
            mPath, line.line, "text",
            platform::UserText("IMPORT_SEM_CODIGO_1252",
                               {platform::Utf8Text(platform::DescribeCodePoint(codePoint))})));
    });
    // Built once per line and reused by every glyph warning.
    const platform::UserText where(
        line.extra ? "IMPORT_EXTRA_NO_PAINEL" : "IMPORT_DESTINO_NO_PAINEL",
        {line.number, platform::Utf8Text(std::string(store::PanelCode(line.position)))});
    int beeps = 0;
    try {
        // Say what the matrix types in a character's place or leaves out, or
        // it would change on the sign unseen.
        beeps = TypeRouteLine(line, keys, [&](const MissingGlyphKey& key, const std::string& font) {
            const platform::TextArgument fontName =
                font.empty() ? platform::TextArgument(platform::UserText("IMPORT_FONTE_ESCOLHIDA"))
                             : platform::TextArgument(platform::Cp1252Text(font));
            const platform::Cp1252Text character = Quoted(std::string(1, key.character));
            platform::UserText warning;
            if (key.choice == GlyphChoice::Plain) {
                ++mPlainLetters;
                warning = platform::UserText("IMPORT_SEM_GLIFO_DIGITADO",
                                             {character, fontName, Quoted(key.typed), where});
            } else {
                ++mLeftOut;
                warning =
                    platform::UserText("IMPORT_SEM_GLIFO_OMITIDO", {character, fontName, where});
            }
            mWarnings.push_back(AtLine(mPath, line.line, "text", warning));
        });
    } catch (const KeyScriptError& e) {
        throw ImportError(mPath, line.line, column::kText, e.Text());
    }
    // Warnings and counts added above remain even when the line fails here. The scrolling case is
    // checked first, so a scrolling line gets the long-text message and not the size message.
    if (beeps > 0 && line.scroll) {
        throw ImportError(mPath, line.line, column::kText,
                          platform::UserText("IMPORT_ROLAGEM_LONGA", {kMaiorColunaTexto}));
    }
    if (beeps > 0) {
        throw ImportError(mPath, line.line, column::kText,
                          platform::UserText("IMPORT_TEXTO_NAO_CABE", {line.rows, line.columns}));
    }
}

// The numbers of a kind run from 1 without a gap, and one panel's slot
// is given once; the panel's size is the same on all its slots.
void RouteListReader::CheckNumbering(const std::vector<RouteLine>& lines)
{
    // `seen` maps each (kind, number, position, slot) to its first line, and a repeat is reported
    // against that line. `panels` points at the first line of each panel. The pointers stay valid
    // because `lines` is not changed during the loop.
    std::map<std::tuple<bool, int, PanelPosition, int>, int> seen;
    std::map<std::tuple<bool, int, PanelPosition>, const RouteLine*> panels;
    for (const RouteLine& s : lines) {
        const auto key = std::make_tuple(s.extra, s.number, s.position, s.slot);
        if (seen.count(key)) {
            Report(ImportError(mPath, s.line, column::kSlot,
                               platform::UserText("IMPORT_SLOT_REPETIDO", {s.slot, seen[key]})));
            continue;
        }
        seen[key] = s.line;
        // A reference into the map, so assigning `first` records the panel's first line.
        const RouteLine*& first = panels[std::make_tuple(s.extra, s.number, s.position)];
        // Size is compared before division and scroll, so a line that differs in both is named
        // only for its size.
        if (first && (first->rows != s.rows || first->columns != s.columns)) {
            Report(ImportError(mPath, s.line, first->rows != s.rows ? column::kRows : column::kCols,
                               platform::UserText("IMPORT_SLOT_OUTRO_TAMANHO", {first->line})));
        } else if (first && (first->division != s.division || first->scroll != s.scroll)) {
            Report(ImportError(mPath, s.line,
                               first->division != s.division ? column::kDivision : column::kScroll,
                               platform::UserText("IMPORT_SLOT_DIFERENTE", {first->line})));
        } else if (!first) {
            first = &s;
        }
    }
    // The sets are sorted. For extras {1, 2, 5}, the 5 is reported at its first line as 3 missing
    // before 5. expected then continues from 6, so each gap is reported once.
    for (const auto& [extra, used] : mNumbersRead) {
        int expected = 1;
        for (int number : used) {
            if (number != expected) {
                const auto firstAfter =
                    // A copy: clang before 16 cannot capture a structured binding.
                    std::find_if(lines.begin(), lines.end(), [&, kind = extra](const RouteLine& s) {
                        return s.extra == kind && s.number == number;
                    });
                // A number whose every line was bad has been named already.
                if (firstAfter != lines.end()) {
                    Report(ImportError(mPath, firstAfter->line, column::kNumber,
                                       platform::UserText(extra ? "IMPORT_EXTRA_FALTANDO"
                                                                : "IMPORT_DESTINO_FALTANDO",
                                                          {expected, number})));
                }
                expected = number;
            }
            ++expected;
        }
    }
}

// The controller file takes a panel's size from its destinations: a panel
// with extras alone would have none, and the export would refuse it.
void RouteListReader::CheckPanelsHaveDestinations(const std::vector<RouteLine>& lines)
{
    std::set<PanelPosition> named;
    // Only the first extra at each such position is reported, through `named`. Positions given by
    // SetDestinationPositions count as having destinations.
    for (const RouteLine& s : lines) {
        if (s.extra && !mDestinationPositionsRead.count(s.position)
            && named.insert(s.position).second) {
            Report(ImportError(mPath, s.line, column::kPosition,
                               platform::UserText("IMPORT_POSICAO_SO_COM_EXTRAS",
                                                  {platform::Utf8Text(std::string(
                                                      store::PanelCode(s.position)))})));
        }
    }
}

} // namespace import
