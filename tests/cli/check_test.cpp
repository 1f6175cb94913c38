// letreiro-cli check and the export's refusal: one small project per
// finding, each compared by code, place and exit status, as lines and as
// JSON.
#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

#include "importtexts.h"
#include "projectfixture.h"
#include "smallfeed.h"
#include "testsupport.h"

using projectfixture::Panel;
using projectfixture::WriteProject;
using testsupport::Has;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// Changes one saved row, as a hand edit or another tool may leave it.
void EditRow(const std::string& project, bool extra, int panel, int number,
             const std::function<void(TDtm_Destino&)>& edit)
{
    // Opens the saved project, picks the destination or extra table, finds the row by panel and
    // number, edits it in place and saves the whole file back to the same path. Each step is
    // asserted, so a missing row stops the helper and prints its panel/number.
    TDtm_Destino dtm;
    ASSERT_TRUE(dtm.AbrirTabela(project));
    dtm.DefinirExtra(extra);
    store::MemTable& table = dtm.Cds_DestinosExtras();
    ASSERT_TRUE(table.Locate({{table.RequireField("PAINEL"), std::int32_t{panel}},
                              {table.RequireField("NRO_DESTINO"), std::int32_t{number}}}))
        << panel << "/" << number;
    ASSERT_TRUE(dtm.Editar());
    edit(dtm);
    ASSERT_TRUE(dtm.Gravar());
    ASSERT_TRUE(dtm.SalvarArquivo(project));
}

// The edit is returned, not run. It captures field, value and the row's place by value, so a
// CheckCase can hold it and apply it to a project written later.
std::function<void(const std::string&)> SetField(bool extra, int panel, int number,
                                                 const std::string& field, int value)
{
    return [=](const std::string& project) {
        EditRow(project, extra, panel, number,
                [&](TDtm_Destino& dtm) { dtm.Campo(field).SetInteger(value); });
    };
}

// Splits on '\n' without keeping a trailing empty line: "a\nb\n" gives {"a", "b"}, "a\n\nb" gives
// {"a", "", "b"}, and text with no newline gives one line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// "W-WIDTH destination 1 F(1) slot 1" of a finding's line.
// A finding's place as the Portuguese line names it: the code and the
// position stay, the words are the language's.
std::vector<std::string> InPortuguese(std::vector<std::string> places)
{
    // Only the first occurrence of each word is replaced, and the spaces in the keys keep the
    // match to whole words. "W-STILL destination 1 F(1) slot 2" becomes "W-STILL destino 1 F(1)
    // rotativo 2".
    for (std::string& place : places) {
        for (const auto& [english, portuguese] :
             {std::pair<std::string, std::string>{" destination ", " destino "},
              {" slot ", " rotativo "},
              {" project", " projeto"}}) {
            const auto at = place.find(english);
            if (at != std::string::npos) {
                place.replace(at, english.size(), portuguese);
            }
        }
    }
    return places;
}

// A finding's line begins with a letter and a dash, as in "E-SIZE destination 1 F(1): ...", and
// its place is everything before the first ':'. The summary line starts with a count such as "0
// errors", whose second character is a space, so it is skipped.
std::vector<std::string> Places(const std::string& out)
{
    std::vector<std::string> places;
    for (const std::string& line : Lines(out)) {
        if (line.size() > 2 && line[1] == '-') {
            places.push_back(line.substr(0, line.find(':')));
        }
    }
    return places;
}

// The value of "field": in one JSON object on one line, as written.
std::string JsonField(const std::string& object, const std::string& field)
{
    // A string value ends at the next quote, with no escape handling. An array gives what lies
    // inside it, so "addresses":[2,5] yields "2,5". Anything else runs to the next ',' or '}', so
    // "number":null yields "null". A missing key yields "?".
    const std::string key = "\"" + field + "\":";
    const auto at = object.find(key);
    if (at == std::string::npos) {
        return "?";
    }
    const auto start = at + key.size();
    if (object[start] == '"') {
        return object.substr(start + 1, object.find('"', start + 1) - start - 1);
    }
    if (object[start] == '[') {
        return object.substr(start + 1, object.find(']', start) - start - 1);
    }
    return object.substr(start, object.find_first_of(",}", start) - start);
}

// The same places read back from --json.
std::vector<std::string> JsonPlaces(const std::string& out)
{
    // Builds the place string that the text output has: the code, then " project" when number is
    // null, or else the kind and number, then the position with its addresses, then the slot. Code
    // W-BLANK, kind destination, number 2, position L, addresses [2,5] and slot null give "W-BLANK
    // destination 2 L(2,5)".
    std::vector<std::string> places;
    for (const std::string& object : Lines(out)) {
        // rfind with start 0 matches only at the beginning, so only lines that open with '{' are
        // read as objects.
        if (object.rfind("{", 0) != 0) {
            continue;
        }
        std::string place = JsonField(object, "code");
        if (JsonField(object, "number") == "null") {
            place += " project";
        } else {
            place += " " + JsonField(object, "kind") + " " + JsonField(object, "number");
        }
        if (JsonField(object, "position") != "null") {
            place +=
                " " + JsonField(object, "position") + "(" + JsonField(object, "addresses") + ")";
        }
        if (JsonField(object, "slot") != "null") {
            place += " slot " + JsonField(object, "slot");
        }
        // Each object's severity must agree with its code's first letter: "error" for E, "warning"
        // for anything else.
        EXPECT_EQ(JsonField(object, "severity"), place[0] == 'E' ? "error" : "warning");
        places.push_back(place);
    }
    return places;
}

// Drops the backslash of each \" so that quoted words in a JSON message, like \"CENTRO\", match
// the plain expected text. The search resumes at the quote that took the backslash's place.
std::string Unquoted(std::string json)
{
    for (auto at = json.find("\\\""); at != std::string::npos; at = json.find("\\\"", at)) {
        json.erase(at, 1);
    }
    return json;
}

// One project and what checking it must give. The places are in English, as the JSON names them,
// and are compared in the order reported.
struct CheckCase {
    const char* name;
    std::vector<Panel> panels;
    std::function<void(const std::string& project)> edit;
    std::string fontFile; // FONTES17.INI beside the program, when given
    std::vector<std::string> options;
    std::vector<std::string> places;
    std::string said; // part of a finding's message (UTF-8, in Portuguese)
};

// The exit status the check must give: 0 with no findings, 1 with warnings only, and 2 when any
// place starts with 'E'. {"W-BLANK …", "E-REACH …"} gives 2.
int StatusOf(const std::vector<std::string>& places)
{
    int status = 0;
    for (const std::string& place : places) {
        status = std::max(status, place[0] == 'E' ? 2 : 1);
    }
    return status;
}

const std::vector<CheckCase>& Cases()
{
    // Built once, on the first call, and shared by both tests that walk every case. The first and
    // last cases expect no findings at all, the last one under --all even though its font file
    // blanks an entry in four tall fonts.
    static const std::vector<CheckCase> cases = {
        {"clean",
         {{1, 1, "CENTRO"}, {2, 1, "VIA NORTE"}, {1, 2, "BAIRRO"}, {2, 2, "SUL"}},
         nullptr,
         "",
         {"--all"},
         {},
         ""},
        {"panel too tall for the header",
         {{1, 1, "CENTRO"}},
         SetField(false, 1, 1, "NRO_LINHAS", 17),
         "",
         {},
         // The 8-row letters are low for so tall a panel too.
         {"E-SIZE destination 1 F(1)", "W-SMALL destination 1 F(1) slot 1"},
         "n\xC3\xBAmero de linhas = 17"},
        {"row stored at another size than its panel's",
         {{1, 1, "CENTRO", false, 8, 128}, {1, 2, "BAIRRO", false, 16, 128}},
         nullptr,
         "",
         {},
         {"E-SIZE destination 1 F(1)", "W-SMALL destination 2 F(1) slot 1"},
         "8 \xC3\x97 128"},
        {"exposure time the file cannot hold",
         {{1, 1, "CENTRO"}},
         SetField(false, 1, 1, "TPO_ROTATIVO1", 300),
         "",
         {},
         {"E-VALUE destination 1 F(1)"},
         "tempo de exposi\xC3\xA7\xC3\xA3o = 300"},
        {"extras on a panel without destinations",
         {{1, 1, "CENTRO"}, {1, 1, "EXPRESSO", true}, {14, 1, "PROXIMA PARADA", true, 8, 96}},
         nullptr,
         "",
         {"--extras"},
         {"E-NODEST extra 1 I1(14)"},
         "I1 (endere\xC3\xA7o 14) tem extras mas nenhum destino"},
        // What the export refuses, the check finds without being asked.
        {"extras on a panel without destinations, checked by default",
         {{1, 1, "CENTRO"}, {14, 1, "PROXIMA PARADA", true, 8, 96}},
         nullptr,
         "",
         {},
         {"E-NODEST extra 1 I1(14)", "E-REACH extra 1 I1(14)"},
         "I1 (endere\xC3\xA7o 14) tem extras mas nenhum destino"},
        {"departure-time font without its colon",
         {{1, 1, "CENTRO"}, {1, 1, "SAIDA", true}},
         SetField(true, 1, 1, "FONTE_HORARIO", 7),
         "[Lumivaria 8x7]\n58=\n",
         {"--all"},
         {"E-TIMEFONT extra 1 F(1)"},
         "Lumivaria 8x7 n\xC3\xA3o tem o caractere ':'"},
        {"content that cannot be read",
         {{1, 1, "CENTRO"}},
         [](const std::string& project) {
             // 'x' stands where the stream needs a digit, as its 9th byte.
             EditRow(project, false, 1, 1, [](TDtm_Destino& dtm) {
                 dtm.CampoBlob("CONFIG_PAINEL", 1).SetString("1-1-T|1-x2-T");
             });
         },
         "",
         {},
         {"E-CONTENT destination 1 F(1) slot 1"},
         importtexts::Said(
             "CONTEUDO_NAO_E_DIGITO",
             {platform::Cp1252Text("\"x\""), platform::UserText("CONTEUDO_COLUNA"), 2, 9}, 0)},
        {"numbers beyond the first panel's count",
         {{1, 1, "CENTRO"}, {2, 1, "VIA"}, {2, 2, "SUL"}},
         nullptr,
         "",
         {},
         {"W-BLANK destination 2 F(1)", "E-REACH destination 2 L(2,5)"},
         "o cabe\xC3\xA7"
         "alho do arquivo conta 1 destino, os do painel F"},
        {"text past the right edge of a still panel",
         {{1, 1, "TERMINAL CENTRAL"}},
         SetField(false, 1, 1, "NRO_COLUNAS", 80),
         "",
         {},
         {"W-WIDTH destination 1 F(1) slot 1"},
         "passa 39 colunas da borda direita do painel de 80 colunas, a partir do caractere 'N'"},
        {"text past the bottom",
         {{1, 1, "{Font:13}AB", false, 16, 128}},
         SetField(false, 1, 1, "NRO_LINHAS", 8),
         "",
         {},
         {"W-HEIGHT destination 1 F(1) slot 1"},
         "passa 8 linhas da borda de baixo do painel de 8 linhas"},
        {"character without a glyph",
         {{1, 1, "ABA"}},
         nullptr,
         "[Lumivaria 8x7]\n66=\n",
         {},
         {"W-GLYPH destination 1 F(1) slot 1"},
         "o caractere 'B' n\xC3\xA3o tem desenho na fonte Lumivaria 8x7"},
        {"character typed before its glyph was redrawn",
         {{1, 1, "ABA"}},
         nullptr,
         "[Lumivaria 8x7]\n66=1111111100000000\n",
         {},
         {"W-GLYPH destination 1 F(1) slot 1"},
         "o caractere 'B' foi digitado antes de o desenho dele na fonte Lumivaria 8x7 mudar"},
        {"a panel left dark",
         {{1, 1, "CENTRO"}, {2, 1, "VIA"}, {1, 2, "BAIRRO"}, {2, 2, ""}},
         nullptr,
         "",
         {},
         {"W-BLANK destination 2 L(2,5)"},
         "mas est\xC3\xA1 vazio neste painel"},
        {"one front label for two destinations",
         {{1, 1, "CENTRO"}, {1, 2, "CENTRO"}},
         nullptr,
         "",
         {},
         {"W-LABEL destination 2 F(1)"},
         "\"CENTRO\" \xC3\xA9 o mesmo do destino 1"},
        {"a rotating slot that is never left",
         {{1, 1, "CENTRO", false, 8, 128, false, false, {"VIA NORTE"}}},
         SetField(false, 1, 1, "TPO_ROTATIVO2", 0),
         "",
         {},
         {"W-STILL destination 1 F(1) slot 2"},
         "o rotativo 2 tem tempo de exposi\xC3\xA7\xC3\xA3o 0"},
        {"an empty extra",
         {{1, 1, "CENTRO"}, {1, 1, "", true}},
         nullptr,
         "",
         {"--extras"},
         {"W-EMPTY extra 1"},
         "o extra 1 est\xC3\xA1 vazio em todos os pain\xC3\xA9is"},
        // The file holds the texts first, then a blank frame for each gap.
        {"slots with gaps",
         {{1, 1, "CENTRO"},
          {2, 1, "", false, 8, 128, false, false, {"", "", "LAT4", "", "", "LAT7"}}},
         nullptr,
         "",
         {},
         {"W-GAP destination 1 L(2,5)"},
         "os rotativos 1\xE2\x80\x93"
         "3, 5 e 6 est\xC3\xA3o vazios enquanto 4 e 7 t\xC3\xAAm "
         "texto; o controlador recebe 5 quadros apagados"},
        {"a scrolling pass longer than a minute",
         {{1, 1, "CENTRO", false, 8, 128, false, true}},
         [](const std::string& project) {
             // A pass of 12,000 columns plus one, at 5 ms each, takes 60,005 ms. The expected text
             // gives this as 61 s, over the 60 s limit.
             EditRow(project, false, 1, 1, [](TDtm_Destino& dtm) {
                 dtm.CampoBlob("CONFIG_PAINEL", 1).SetString("1-1-T|1-12000-T");
                 dtm.Campo("TAMANHO_MENSAGEM").SetInteger(12000);
             });
         },
         "",
         {},
         {"W-SLOW destination 1 F(1) slot 1"},
         "leva 61 s no simulador (12001 colunas a 5 ms cada), mais que 60 s"},
        {"letters far lower than the panel where a tall font would fit",
         {{1, 1, "LAPA", false, 16, 128}},
         nullptr,
         "",
         {},
         {"W-SMALL destination 1 F(1) slot 1"},
         "a linha \"LAPA\" tem letras de 8 linhas numa parte do painel de 16 linhas, e a fonte "
         "Lumivaria 16x7 a mostraria inteira sem rolar"},
        {"a low scrolling line where a tall font has its characters",
         {{1, 1, "TERMINAL RODOVIARIO INTERMUNICIPAL", false, 16, 128, false, true}},
         nullptr,
         "",
         {},
         {"W-SMALL destination 1 F(1) slot 1"},
         "rola em letras de 8 linhas numa parte do painel de 16 linhas, e a fonte Lumivaria "
         "16x7 tem todos os seus caracteres"},
        {"two low lines that fill the panel, and a tall font's missing glyph",
         {{1, 1, "CENTRO{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}SUL", false, 16, 128},
          {1, 2, "ZZ", false, 16, 128}},
         nullptr,
         "[Lumivaria 16x7]\n90=\n[Lumivaria 13x9]\n90=\n[Lumivaria 13x8]\n90=\n"
         "[Lumivaria 13x7]\n90=\n",
         {"--all"},
         {},
         ""},
    };
    return cases;
}

} // namespace

// Each case is checked twice in Portuguese: as text lines, whose places InPortuguese translates,
// and with --json, whose places stay in English. Both runs must give the same places in order, the
// status StatusOf derives, and the part of a message in said.
TEST(CheckCommand, EachFindingHasItsCodePlaceAndExitStatus)
{
    for (const CheckCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each case, so one case's project or FONTES17.INI cannot reach the
        // next.
        TempDir dir;
        TempDir program;
        const std::string project = dir.File("p.ov1");
        WriteProject(project, c.panels);
        if (c.edit) {
            c.edit(project);
        }
        if (!c.fontFile.empty()) {
            testsupport::WriteFile(program.File("FONTES17.INI"), c.fontFile);
        }
        // The check speaks the user's language, here Portuguese.
        std::vector<std::string> args = {"check", project, "--lang", "pt"};
        args.insert(args.end(), c.options.begin(), c.options.end());

        const auto shown = RunCli(args, program.Path());
        EXPECT_EQ(Places(shown.out), InPortuguese(c.places)) << shown.out << shown.err;
        EXPECT_EQ(shown.status, StatusOf(c.places)) << shown.out << shown.err;
        EXPECT_TRUE(Has(shown.out, c.said)) << shown.out;

        args.push_back("--json");
        const auto json = RunCli(args, program.Path());
        EXPECT_EQ(JsonPlaces(json.out), c.places) << json.out;
        EXPECT_EQ(json.status, StatusOf(c.places));
        // Unquoted lets said, which quotes with a plain ", match text inside a JSON string.
        EXPECT_TRUE(Has(Unquoted(json.out), c.said)) << json.out;
        // The summary goes beside the JSON, never into it.
        const std::string summary = Lines(shown.out).back();
        EXPECT_TRUE(Has(json.err, summary)) << json.err;
        EXPECT_FALSE(Has(json.out, summary)) << json.out;
    }
}

// Every case is exported twice, without and with --check. Without it only an error refuses the
// export; with it a warning does too. A refused run exits 1, writes no file, names each finding it
// refuses over and says "; nothing written".
TEST(CheckCommand, TheExportRefusesErrorsAndWithCheckWarningsToo)
{
    for (const CheckCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TempDir program;
        const std::string project = dir.File("p.ov1");
        WriteProject(project, c.panels);
        if (c.edit) {
            c.edit(project);
        }
        if (!c.fontFile.empty()) {
            testsupport::WriteFile(program.File("FONTES17.INI"), c.fontFile);
        }
        const int worst = StatusOf(c.places);
        for (bool strict : {false, true}) {
            // Two output names, so a file the plain run wrote cannot count for the strict run.
            const std::string output = dir.File(strict ? "strict.ovn" : "plain.ovn");
            std::vector<std::string> args = {"export", project, "-o", output};
            if (strict) {
                args.push_back("--check");
            }
            const auto result = RunCli(args, program.Path());
            // With warnings only (worst 1), the plain run writes and the strict run refuses. The
            // clean case writes both times.
            const bool refused = worst == 2 || (strict && worst == 1);
            EXPECT_EQ(result.status, refused ? 1 : 0) << strict << result.err;
            EXPECT_EQ(access(output.c_str(), F_OK) == 0, !refused) << strict;
            if (refused) {
                // Every finding the export refuses with is named, then counted.
                for (const std::string& place : c.places) {
                    // The plain run need only name the errors; with --check each warning must be
                    // named too.
                    if (place[0] == 'E' || strict) {
                        EXPECT_TRUE(Has(result.err, place + ":")) << place << "\n" << result.err;
                    }
                }
                EXPECT_TRUE(Has(result.err, "; nothing written")) << result.err;
            }
        }
    }
}

// The two destinations share the front label "CENTRO" and the extra is empty, which gives one
// destination warning and one extra warning. With no option and with --all both are counted, while
// --destinations and --extras each count only their own kind. Options that conflict and unknown
// options give status 2.
TEST(CheckCommand, SummaryCountsInWordsAndOptionsChooseTheKinds)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "CENTRO"}, {1, 2, "CENTRO"}, {1, 1, "", true}});
    struct Case {
        std::vector<std::string> options;
        std::string summary;
        int status;
    };
    for (const Case& c :
         {Case{{}, "0 errors, 2 warnings in 2 destinations and 1 extra\n", 1},
          Case{{"--destinations"}, "0 errors, 1 warning in 2 destinations\n", 1},
          Case{{"--extras"}, "0 errors, 1 warning in 1 extra\n", 1},
          Case{{"--destinations", "--extras"},
               "0 errors, 2 warnings in 2 destinations and 1 extra\n",
               1},
          Case{{"--all"}, "0 errors, 2 warnings in 2 destinations and 1 extra\n", 1},
          Case{{"--extras", "--all"}, "exclude each other", 2},
          Case{{"--bogus"}, "unknown option --bogus", 2}}) {
        std::vector<std::string> args = {"check", project};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, c.status) << result.err;
        // The summary is sought in stdout and stderr together, since the option errors may come on
        // either.
        EXPECT_TRUE(Has(result.out + result.err, c.summary)) << result.out << result.err;
    }
    // A file that is no project must not go to the bus either.
    testsupport::WriteFile(dir.File("text.ov1"), "not a project");
    // A file holding plain text and a path with no file each give status 2 and nothing on stdout.
    for (const std::string& path : {dir.File("text.ov1"), dir.File("missing.ov1")}) {
        const auto result = RunCli({"check", path});
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(result.out, "");
    }
    const auto help = RunCli({"check", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "2 with errors")) << help.out;
}

TEST(CheckCommand, RowsSavedOutOfNumberOrderAreCheckedInTheTablesOrder)
{
    // Another tool may save the rows in any order: the check reads them as
    // they come, yet the last destination in number order still sizes the
    // panel, as the export has it.
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "VIA NORTE", false, 8, 128}, {1, 2, "CENTRO", false, 8, 100}});
    // The project file is opened directly with SQLite to renumber the rows without changing their
    // stored order.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(project.c_str(), &db), SQLITE_OK);
    // The first saved row becomes number 2, at 128 columns; the second
    // becomes number 1, at 100.
    EXPECT_EQ(sqlite3_exec(db, "UPDATE Cds_DestinosExtras SET NRO_DESTINO = 3 - NRO_DESTINO",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Number 2 now sizes the panel at 128 columns, so number 1, at 100 columns, is the only E-SIZE
    // finding, and both check and export report it.
    const auto checked = RunCli({"check", project});
    EXPECT_EQ(Places(checked.out), std::vector<std::string>{"E-SIZE destination 1 F(1)"})
        << checked.out;
    const auto exported = RunCli({"export", project, "-o", dir.File("p.ovn")});
    EXPECT_EQ(exported.status, 1);
    EXPECT_TRUE(Has(exported.err, "E-SIZE destination 1 F(1):")) << exported.err;
    // No finding of its own for the number that sizes the panel.
    EXPECT_FALSE(Has(exported.err, " destination 2 F(1)")) << exported.err;
}

// The small feed, once imported, must check with no errors under --all: status other than 2, no
// line after the first starting with "E-", and a summary that counts 5 destinations and 0 extras.
TEST(CheckCommand, TheSmallTransitFeedImportsWithoutErrors)
{
    TempDir dir;
    smallfeed::WriteFeedFolder(dir.File("feed"), smallfeed::kRoutes, smallfeed::kTrips);
    const std::string project = dir.File("feed.ov1");
    ASSERT_EQ(RunCli({"import-gtfs", dir.File("feed"), "-o", project}).status, 0);
    const auto result = RunCli({"check", project, "--all"});
    EXPECT_NE(result.status, 2) << result.out;
    EXPECT_FALSE(Has(result.out, "\nE-")) << result.out;
    EXPECT_TRUE(Has(result.out, "0 errors, ")) << result.out;
    EXPECT_TRUE(Has(result.out, " in 5 destinations and 0 extras\n")) << result.out;
}
