/*
 * Tests the letreiro-cli `import-gtfs` command by running it through RunCli on small GTFS feeds,
 * written as folders or zips into a TempDir, and checking its exit status, its messages, the map
 * CSV and the project it writes. Expected messages are built with the same importtexts helpers
 * (Said, At, Quoted) the command's texts come from, so the tests compare whole sentences. Expected
 * panel drawings are made by running `type` on each text, pasting its lit '#' cells into a
 * '.'-filled grid and comparing that with what `render` draws. Fields of the written project are
 * read back through ProjectRow. The helpers and kExpected in the unnamed namespaces are shared by
 * several tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unistd.h>

#include "cp1252.h"
#include "dtm_destino.h"
#include "importtexts.h"
#include "panelposition.h"
#include "samplefeed.h"
#include "smallfeed.h"
#include "testsupport.h"
#include "zipwriter.h"

using importtexts::At;
using importtexts::Piece;
using importtexts::Quoted;
using importtexts::Said;
using importtexts::SaidUpTo;
using platform::UserText;
using platform::Utf8Text;
using smallfeed::kAgencies;
using smallfeed::kRoutes;
using smallfeed::kTrips;
using smallfeed::WriteFeedFolder;
using testsupport::Has;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Uses POSIX access with F_OK, so a path counts whether or not it is readable; the tests use it to
// check that a refused import leaves no project or map behind.
bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

using Picture = std::vector<std::string>;

// Rows of the fonts 1 (5x5) to 13 (16x7).
int Height(int font)
{
    // Thresholds taken from the highest down: font 13 gives 16 rows, 10 to 12 give 13, 8 and 9
    // give 11, 4 to 7 give 8, 2 and 3 give 6, and anything lower gives 5. For example, font 5
    // falls to the `>= 4` branch and gets 8 rows. The result never falls as the font number rises,
    // which the loop over taller fonts relies on.
    return font == 13 ? 16 : font >= 10 ? 13 : font >= 8 ? 11 : font >= 4 ? 8 : font >= 2 ? 6 : 5;
}

// A text typed alone in a font, as `type` draws it: as high as the font and
// as wide as its characters. It scrolls, so that it may run past the panel.
Picture TypedText(const std::string& text, int font)
{
    const int height = Height(font);
    // The panel is exactly as high as the font and 256 columns wide with scrolling on, so the text
    // is drawn whole from the top row and never cut at the panel's edge.
    const auto typed = RunCli({"type", "--rows", std::to_string(height), "--cols", "256",
                               "--scroll", "--font", std::to_string(font), text});
    EXPECT_EQ(typed.status, 0) << typed.err;
    // The width is the sum of every number that follows " width=" in the output; stoi reads the
    // digits and stops at the first character that is not one.
    int width = 0;
    for (std::size_t at = typed.out.find(" width="); at != std::string::npos;
         at = typed.out.find(" width=", at + 1)) {
        width += std::stoi(typed.out.substr(at + 7));
    }
    Picture picture;
    // Starts at the final newline, so the output must end with one; the drawing's rows are then
    // the last `height` lines of the output.
    std::size_t end = typed.out.size() - 1;
    for (int row = 0; row < height; ++row) {
        // rfind starts one before `end`, skipping the newline that closes this row and finding the
        // one before it. For output ending "\nAB\nCD\n", the first pass takes "CD" and the second
        // "AB".
        const std::size_t start = typed.out.rfind('\n', end - 1) + 1;
        // Each row is put at the front because the rows are read from the bottom up, and it is cut
        // to `width` so that the dark columns the 256-wide panel adds are dropped.
        picture.insert(picture.begin(), typed.out.substr(start, static_cast<std::size_t>(width)));
        end = start - 1;
    }
    return picture;
}

// `row` and `column` are 1-based. Only the lit cells of `text` are copied, so pasting leaves cells
// that are already lit as they were, and two pastes never erase each other. The panel must already
// hold every row the text covers.
void Paste(Picture& panel, const Picture& text, int row, int column)
{
    for (std::size_t r = 0; r < text.size(); ++r) {
        std::string& line = panel[static_cast<std::size_t>(row - 1) + r];
        const std::size_t end = static_cast<std::size_t>(column - 1) + text[r].size();
        // Lines only grow, padded with '.', so a scrolling text may run past the panel's columns.
        // For example, column 29 and a text 150 wide give an end of 178, and a 128-wide line grows
        // to 178.
        line.resize(std::max(line.size(), end), '.');
        for (std::size_t c = 0; c < text[r].size(); ++c) {
            if (text[r][c] == '#') {
                line[static_cast<std::size_t>(column - 1) + c] = '#';
            }
        }
    }
}

// What `render` drew for one panel, without its heading; trailing dark
// columns left out, as a scrolling text makes the drawing as wide as it is.
Picture Rendered(const std::string& project, int number, const std::string& position)
{
    const auto rendered =
        RunCli({"render", project, "--number", std::to_string(number), "--position", position});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    Picture picture;
    // Skips the first line, the heading; every following line up to a newline becomes one row of
    // the picture.
    std::size_t at = rendered.out.find('\n') + 1;
    while (at < rendered.out.size()) {
        const std::size_t end = rendered.out.find('\n', at);
        picture.push_back(rendered.out.substr(at, end - at));
        at = end + 1;
    }
    return picture;
}

// Erases the trailing '.' cells of each line; a line that is all dark becomes empty, because
// find_last_not_of gives npos and npos + 1 wraps to 0.
void TrimDark(Picture& picture)
{
    for (std::string& line : picture) {
        line.erase(line.find_last_not_of('.') + 1);
    }
}

// Gives the 1-based column of the rightmost '#' across all rows, or 0 when nothing is lit. For
// example, rows "..#." and "#..." give 3.
int LastLit(const Picture& picture)
{
    std::size_t last = 0;
    for (const std::string& line : picture) {
        const auto lit = line.find_last_of('#');
        last = lit == std::string::npos ? last : std::max(last, lit + 1);
    }
    return static_cast<int>(last);
}

// One panel of the expected layout.
struct ExpectedPanel {
    // The destination number, the same as the project's NRO_DESTINO.
    int number;
    // Position code: "F" front, "L" side, "T" rear, as kExpected and ProjectRow::Find use them.
    const char* position;
    int rows;
    int columns;
    std::string left; // typed left of the division (F only)
    // Only read when `left` is set; 0 otherwise.
    int leftFont;
    std::string text; // the rest of the panel, as typed (UTF-8)
    int font;
    // A scrolling text is placed right after the division instead of being centred, and its
    // drawing may run past `columns`.
    bool scroll;
    std::string label;
    // When set, `text` and `second` are stacked from row 1 in `font`, each centred on its own;
    // `label` joins the two.
    std::string second = {}; // a second line under the text, in its font
};

// The free composition's front, side and rear with the default layout: the
// front holds the short name centred left of a division at 28 (the widest
// short name, 16 columns in 16x7, and a blank column, taken to 28) and the
// headsign centred right of it, in one line of a font of 11 rows or more
// when one fits, else in two lines of 8 rows broken where their widths come
// closest; the side "SHORT HEADSIGN" in the 8-row fonts, scrolling in the
// widest when none fits; the rear the short name. Each font lower than the
// panel sits in the middle of its rows. The labels are "SHORT HEADSIGN".
const std::vector<ExpectedPanel> kExpected = {
    {1, "F", 16, 128, "2", 13, "Lapa", 13, false, "2 Lapa"},
    {1, "L", 8, 80, "", 0, "2 Lapa", 7, false, "2 Lapa"},
    {1, "T", 13, 32, "", 0, "2", 12, false, "2"},
    {2, "F", 16, 128, "10", 13, "Centro, via Norte", 8, false, "10 Centro, via Norte"},
    {2, "L", 8, 80, "", 0, "10 Centro, via Norte", 7, true, "10 Centro, via Norte"},
    {2, "T", 13, 32, "", 0, "10", 12, false, "10"},
    {3, "F", 16, 128, "10", 13, "Terminal Sul", 13, false, "10 Terminal Sul"},
    {3, "L", 8, 80, "", 0, "10 Terminal Sul", 5, false, "10 Terminal Sul"},
    {4, "F", 16, 128, "Q5", 13, "Estação Rodoviária", 5, false,
     "Q5 Estação Rodoviária Intermunicipal", "Intermunicipal"},
    {4, "L", 8, 80, "", 0, "Q5 Estação Rodoviária Intermunicipal", 7, true,
     "Q5 Estação Rodoviária Intermunicipal"},
    {4, "T", 13, 32, "", 0, "Q5", 12, false, "Q5"},
    {5, "F", 16, 128, "Q5", 13, "Saúde", 13, false, "Q5 Saúde"},
    {5, "L", 8, 80, "", 0, "Q5 Saúde", 7, false, "Q5 Saúde"},
};

// Starts from a rows x columns grid of '.', pastes `left` centred in columns 1 to `division` and
// the text centred in the room to its right. A font lower than the panel is centred vertically:
// panel 2's front uses font 8 (11 rows) on 16 rows, so it starts at row (16 - 11) / 2 + 1 = 3.
Picture ExpectedPicture(const ExpectedPanel& p, int division)
{
    Picture panel(static_cast<std::size_t>(p.rows),
                  std::string(static_cast<std::size_t>(p.columns), '.'));
    // `left` is empty on the side and rear, where the division is 0.
    if (!p.left.empty()) {
        const Picture left = TypedText(p.left, p.leftFont);
        Paste(panel, left, (p.rows - Height(p.leftFont)) / 2 + 1,
              (division - static_cast<int>(left[0].size())) / 2 + 1);
    }
    const int room = p.columns - division;
    auto centred = [&](const Picture& text) {
        // Integer division puts an odd spare column right of the text. With division 28, room 100
        // and a text 31 wide, the text starts at 28 + 34 + 1 = 63, covers 63 to 93 and leaves 35
        // columns after it.
        return division + (room - static_cast<int>(text[0].size())) / 2 + 1;
    };
    const Picture text = TypedText(p.text, p.font);
    // Two lines are not centred vertically: with the 8-row font 5 on the 16-row front, the first
    // starts at row 1 and the second at row 9, filling the panel.
    if (!p.second.empty()) {
        const Picture second = TypedText(p.second, p.font);
        Paste(panel, text, 1, centred(text));
        Paste(panel, second, 1 + Height(p.font), centred(second));
        return panel;
    }
    // A scrolling text on the side starts at column 1, because the division there is 0.
    Paste(panel, text, (p.rows - Height(p.font)) / 2 + 1, p.scroll ? division + 1 : centred(text));
    return panel;
}

// The project's row of a number and position, for reading its fields.
struct ProjectRow {
    explicit ProjectRow(const std::string& path) { dados.AbrirTabela(path); }
    bool Find(int number, const std::string& position)
    {
        store::MemTable& table = dados.Cds_DestinosExtras();
        // The position code is turned into the table's panel number; the optional from
        // PanelPositionFromCode is dereferenced unchecked, so only codes it knows may be passed.
        const int panel = store::PanelNumber(*store::PanelPositionFromCode(position));
        // A row is found only when both PAINEL and NRO_DESTINO match; both keys are given as
        // std::int32_t.
        return table.Locate({{table.RequireField("PAINEL"), std::int32_t{panel}},
                             {table.RequireField("NRO_DESTINO"), std::int32_t{number}}});
    }
    int Integer(const char* field) { return dados.Campo(field).AsInteger(); }
    TDtm_Destino dados;
};

} // namespace

TEST(ImportGtfsCommand, LaysTheSmallFeedOutPanelByPanelFromAFolderAndAZip)
{
    TempDir dir;
    // The folder and the zip hold the same routes and trips, and the zip also gets agency.txt, so
    // both kinds of feed must give the same project and map.
    WriteFeedFolder(dir.File("feed"), kRoutes, kTrips);
    testsupport::WriteZip(
        dir.File("feed.zip"),
        {{"routes.txt", kRoutes}, {"trips.txt", kTrips}, {"agency.txt", kAgencies}});
    // Each feed gets its own project and map named after it, so the two passes check separate
    // files.
    for (const std::string feed : {"feed", "feed.zip"}) {
        SCOPED_TRACE(feed);
        const std::string project = dir.File(feed + ".ov1");
        const auto imported = RunCli(
            {"import-gtfs", dir.File(feed), "-o", project, "--map", dir.File(feed + ".csv")});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The summary line is the whole of standard output, built from the same message key and
        // arguments the command uses.
        EXPECT_EQ(imported.out,
                  Said("GTFS_RESUMO", {5, 6, 0, 15, Utf8Text(project),
                                       UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})})
                      + "\n");
        // "2" before "10" before "Q5"; a trip without headsign shows the
        // route's long name; the route without trips makes no destination.
        EXPECT_EQ(testsupport::ReadFile(dir.File(feed + ".csv")),
                  "number,route_id,route_short_name,headsign,agency_name\r\n"
                  "1,R2,2,Lapa,Transportes Dois\r\n"
                  "2,R10,10,\"Centro, via Norte\",Viação Um\r\n"
                  "3,R10,10,Terminal Sul,Viação Um\r\n"
                  "4,RQ,Q5,Estação Rodoviária Intermunicipal,Viação Um\r\n"
                  "5,RQ,Q5,Saúde,Viação Um\r\n");
        // Every font draws every character of this feed: nothing is left
        // out or typed as its plain letter.
        EXPECT_EQ(imported.err, "");

        ProjectRow row(project);
        for (const ExpectedPanel& p : kExpected) {
            SCOPED_TRACE(std::to_string(p.number) + " " + p.position);
            // Only the front has a division, at column 28; the side and rear are 0.
            const int division = std::string(p.position) == "F" ? 28 : 0;
            Picture expected = ExpectedPicture(p, division);
            Picture rendered = Rendered(project, p.number, p.position);
            // The heights are compared before trimming, because TrimDark keeps the rows and drops
            // only their trailing dark columns, which are wider for scrolling texts.
            ASSERT_EQ(rendered.size(), expected.size());
            TrimDark(rendered);
            TrimDark(expected);
            EXPECT_EQ(rendered, expected);

            // Every panel in kExpected must have a row in the project; the fields below are read
            // from it.
            ASSERT_TRUE(row.Find(p.number, p.position));
            // Without --vehicle, every panel of this import is stored with TIPOONIBUS 8.
            EXPECT_EQ(row.Integer("TIPOONIBUS"), 8);
            EXPECT_FALSE(row.dados.Campo("EXTRA").AsBoolean());
            EXPECT_EQ(row.Integer("NRO_LINHAS"), p.rows);
            EXPECT_EQ(row.Integer("NRO_COLUNAS"), p.columns);
            EXPECT_EQ(row.Integer("DIV_COLUNA"), division);
            // The text's first column is 1 when there is no division and otherwise the division
            // column itself, 28 on the front.
            EXPECT_EQ(row.Integer("POSXINICIAL"), division == 0 ? 1 : division);
            EXPECT_EQ(row.Integer("POSXFINAL"), p.columns);
            EXPECT_EQ(row.dados.Campo("ROLAGEM").AsBoolean(), p.scroll);
            // The stored message length is the last lit column of the expected drawing; a centred
            // text ending at column 93 would give 93.
            EXPECT_EQ(row.Integer("TAMANHO_MENSAGEM"), LastLit(expected));
            // The label is stored in Windows-1252 and converted to UTF-8 before it is compared
            // with the UTF-8 text in kExpected.
            EXPECT_EQ(platform::Cp1252ToUtf8(row.dados.CampoNumerado("ROTULO", 1).AsString()),
                      p.label);
            // Only what fits stays on a panel that does not scroll.
            EXPECT_TRUE(p.scroll || LastLit(expected) <= p.columns);
        }
    }
}

TEST(ImportGtfsCommand, EachTextTakesTheTallestFontThatFitsItsRoom)
{
    // The layout's claim checked on the matrix itself: every font taller
    // than the one chosen lacks a character of the text, or beeps in the
    // room the text has (the whole side; the front right of its division).
    for (const ExpectedPanel& p : kExpected) {
        // Scrolling texts and the rear's short names are left out; only the side and front
        // headsigns are checked against taller fonts.
        if (p.scroll || std::string(p.position) == "T") {
            continue;
        }
        SCOPED_TRACE(std::to_string(p.number) + " " + p.position);
        // The room is the whole panel on the side, and the columns right of the division at 28 on
        // the front.
        const int room = p.columns - (std::string(p.position) == "F" ? 28 : 0);
        // Two lines only when the whole text fits no taller font in one.
        const std::string whole = p.second.empty() ? p.text : p.text + " " + p.second;
        // The chosen font must draw the first line with no beeps in the panel's rows and room.
        const auto chosen =
            RunCli({"type", "--rows", std::to_string(p.rows), "--cols", std::to_string(room),
                    "--font", std::to_string(p.font), p.text});
        EXPECT_TRUE(Has(chosen.out, "beeps: 0\n")) << chosen.out.substr(0, 60);
        // Tries every taller font up to 13 while it still fits the panel's rows. The loop stops at
        // the first font that is too high, because Height never falls as the font rises. On the
        // 8-row side with font 7, font 8 already needs 11 rows, so nothing is tried.
        for (int taller = p.font + 1; taller <= 13; ++taller) {
            if (Height(taller) > p.rows) {
                break;
            }
            const auto typed =
                RunCli({"type", "--rows", std::to_string(p.rows), "--cols", std::to_string(room),
                        "--font", std::to_string(taller), whole});
            // A taller font is rejected if its output does not report "beeps: 0" or does not label
            // the text as the whole text, which, as the comment above says, marks a character the
            // font lacks.
            EXPECT_TRUE(!Has(typed.out, "beeps: 0\n") || !Has(typed.out, "label: " + whole + "\n"))
                << "font " << taller << " fits too";
        }
    }
}

TEST(ImportGtfsCommand, ABadFeedNamesFileLineAndColumnAndWritesNothing)
{
    TempDir dir;
    const std::string header = "route_id,service_id,trip_id,trip_headsign\n";
    const std::string routes = dir.File("feed/routes.txt");
    const std::string trips = dir.File("feed/trips.txt");
    // One bad feed: its routes and trips texts, extra options, and a message that must appear on
    // the error stream.
    struct Case {
        std::string routes;
        std::string trips;
        std::vector<std::string> options;
        std::string message;
    };
    const std::vector<Case> cases = {
        {kRoutes,
         header + "R10,S,t1,Sul\nR77,S,t2,Norte\n",
         {},
         At(trips, 3, "route_id") + Said("GTFS_ROTA_DESCONHECIDA", {Quoted("R77")})},
        // An id beyond ASCII is quoted as the feed wrote it.
        {kRoutes,
         header + "R10,S,t1,Sul\nRôdo-9,S,t2,Norte\n",
         {},
         At(trips, 3, "route_id") + Said("GTFS_ROTA_DESCONHECIDA", {Quoted("Rôdo-9")})},
        {kRoutes,
         kTrips,
         {"--routes", "Sé-1"},
         Said("GTFS_ROTA_NAO_ENCONTRADA", {Utf8Text(routes), Quoted("Sé-1")})},
        {kRoutes,
         header + "R10,S,t1,Sul\n",
         {"--routes", "99"},
         Said("GTFS_SEM_VIAGENS", {Utf8Text(trips)})},
        {kRoutes,
         "service_id,trip_id\nS,t1\n",
         {},
         At(trips, 1, "route_id") + Said("IMPORT_COLUNA_AUSENTE")},
        {kRoutes,
         header + "R10,S,t1,\"Sul\n",
         {},
         At(trips, 2) + Said("IMPORT_ASPAS_NAO_FECHADAS")},
        {kRoutes,
         header
             + "R10,S,t1,Sa\xC3\xBA"
               "de\nR10,S,t2,S\xE3o Paulo\n",
         {},
         At(trips, 3, "trip_headsign") + Said("GTFS_VALOR_DUAS_CODIFICACOES", {2})},
        {kRoutes, "", {}, Said("GTFS_SEM_CABECALHO", {Utf8Text(trips)})},
        {kRoutes + "3,Outra,11,R10,A1,\r\n",
         kTrips,
         {},
         At(routes, 6, "route_id") + Said("GTFS_ROTA_REPETIDA", {Quoted("R10"), 2})},
        {kRoutes + "3,,,R11,A1,\r\n",
         kTrips,
         {},
         At(routes, 6, "route_short_name") + Said("GTFS_ROTA_SEM_NOME")},
        {kRoutes + "3,Outra,11,R11,A9,\r\n",
         kTrips,
         {},
         At(routes, 6, "agency_id") + Said("GTFS_AGENCIA_DESCONHECIDA", {Quoted("A9")})},
        {kRoutes,
         kTrips,
         {"--routes", "R10,77"},
         Said("GTFS_ROTA_NAO_ENCONTRADA", {Utf8Text(routes), Quoted("77")})},
    };
    // The same folder is rewritten for each case, so every case starts from its own two files
    // only.
    for (const Case& c : cases) {
        WriteFeedFolder(dir.File("feed"), c.routes, c.trips);
        // --map is passed so that the check below also proves no map file was written.
        std::vector<std::string> args = {"import-gtfs",     dir.File("feed"), "-o",
                                         dir.File("p.ov1"), "--map",          dir.File("map.csv")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_TRUE(Has(result.err, c.message)) << c.message << "\n" << result.err;
        // A refused import must write neither the project nor the map.
        EXPECT_FALSE(Exists(dir.File("p.ov1")) || Exists(dir.File("map.csv"))) << c.message;
    }

    // Feeds that are no feed at all.
    mkdir(dir.File("empty").c_str(), 0755);
    WriteFile(dir.File("notzip.zip"), "route_id\nR1\n");
    testsupport::WriteZip(dir.File("notrips.zip"),
                          {{"routes.txt", kRoutes}, {"agency.txt", kAgencies}});
    const std::vector<std::pair<std::string, std::string>> feeds = {
        {"missing.zip", Said("GTFS_NAO_EXISTE", {Utf8Text(dir.File("missing.zip"))})},
        {"empty",
         Said("GTFS_SEM_ARQUIVO_NA_PASTA",
              {Utf8Text(dir.File("empty")), Utf8Text("routes.txt"), UserText("GTFS_LISTA_VAZIA")})},
        {"notzip.zip", Said("GTFS_NEM_ZIP_NEM_PASTA", {Utf8Text(dir.File("notzip.zip"))})},
        {"notrips.zip",
         Said("GTFS_SEM_ARQUIVO", {Utf8Text(dir.File("notrips.zip")), Utf8Text("trips.txt")})},
    };
    // These runs pass no --map, so only the project's absence is checked.
    for (const auto& [feed, message] : feeds) {
        const auto result = RunCli({"import-gtfs", dir.File(feed), "-o", dir.File("p.ov1")});
        EXPECT_EQ(result.status, 1) << feed;
        EXPECT_TRUE(Has(result.err, message)) << message << "\n" << result.err;
        EXPECT_FALSE(Exists(dir.File("p.ov1"))) << feed;
    }
}

TEST(ImportGtfsCommand, KeepsAnExistingOutputAndNeverWritesOverItsInput)
{
    TempDir dir;
    WriteFeedFolder(dir.File("feed"), kRoutes, kTrips);
    WriteFile(dir.File("p.ov1"), "older");
    // Without --force an existing project is refused, and its bytes, "older", are left as they
    // were.
    const auto kept = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1")});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(Has(kept.err, "p.ov1 exists; nothing written (--force replaces it)")) << kept.err;
    EXPECT_EQ(testsupport::ReadFile(dir.File("p.ov1")), "older");

    const auto forced =
        RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    // The project written with --force must open with `list`.
    EXPECT_EQ(RunCli({"list", dir.File("p.ov1")}).status, 0);

    // Naming an input file of the feed as the output is refused even with --force, and that input
    // stays byte for byte the same.
    for (const std::string& input : {dir.File("feed/trips.txt"), dir.File("feed/routes.txt")}) {
        const std::string before = testsupport::ReadFile(input);
        const auto refused = RunCli({"import-gtfs", dir.File("feed"), "-o", input, "--force"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(Has(refused.err, "is the input file")) << refused.err;
        EXPECT_EQ(testsupport::ReadFile(input), before);
    }
    const auto help = RunCli({"import-gtfs", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "Usage: letreiro-cli import-gtfs FEED -o PROJECT.ov1")) << help.out;
}

TEST(ImportGtfsCommand, ALayoutFileSetsWhatEachPanelShows)
{
    TempDir dir;
    WriteFeedFolder(dir.File("feed"), kRoutes, kTrips);
    // The lower-case [l] section is taken as the side: with `show = none` no L panel is made, as
    // the list and Find(4, "L") below show. The rear and auxiliary sizes come from `size`.
    WriteFile(dir.File("layout.ini"), "; the headsign alone, small, never scrolling\n"
                                      "[F]\nshow = headsign\nfonts = 8x7\nscroll = no\n"
                                      "align = left\n"
                                      "[l]\nshow = none\n"
                                      "[T]\nshow = long\nsize = 16x64\n"
                                      "[A]\nshow = short\nsize = 8x40\n");
    const auto imported = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"),
                                  "--layout", dir.File("layout.ini")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The import still succeeds, and warns at the trip row whose headsign does not fit the front
    // with the one allowed font and no scrolling, quoting the part that was kept.
    EXPECT_TRUE(Has(imported.err, At(dir.File("feed/trips.txt"), 6, "trip_headsign")
                                      + Said("GTFS_TEXTO_NAO_CABE",
                                             {Quoted("Estação Rodoviária Intermunicipal"),
                                              Utf8Text("F"), 4, Quoted("Estação Rodoviária I")})))
        << imported.err;
    const auto listed = RunCli({"list", dir.File("p.ov1"), "--lang", "pt"});
    EXPECT_TRUE(
        Has(listed.out, "Frontal (Endereço:1)\tTraseiro (Endereço:3)\tAuxiliar (Endereço:4)\n"))
        << listed.out;
    EXPECT_TRUE(Has(listed.out, "\n3\t10 Terminal Sul\tCentro, via Norte\t10\n")) << listed.out;

    // Left alignment starts the text at column 1; the 8-row font sits in
    // the middle of the 16 rows.
    Picture expected(16, std::string());
    // Font 7 has 8 rows, so on 16 rows it starts at row (16 - 8) / 2 + 1 = 5; `align = left` with
    // the headsign alone puts it at column 1.
    Paste(expected, TypedText("Terminal Sul", 7), 5, 1);
    Picture rendered = Rendered(dir.File("p.ov1"), 3, "F");
    TrimDark(rendered);
    TrimDark(expected);
    EXPECT_EQ(rendered, expected);
    ProjectRow row(dir.File("p.ov1"));
    // The rear and auxiliary panels take the rows and columns given by `size` in the layout.
    ASSERT_TRUE(row.Find(4, "T"));
    EXPECT_EQ(row.Integer("NRO_LINHAS"), 16);
    EXPECT_EQ(row.Integer("NRO_COLUNAS"), 64);
    ASSERT_TRUE(row.Find(4, "A"));
    EXPECT_EQ(row.Integer("NRO_COLUNAS"), 40);
    // No side row exists, because the side shows nothing.
    EXPECT_FALSE(row.Find(4, "L"));
}

TEST(ImportGtfsCommand, ABadLayoutNamesItsSectionAndKey)
{
    TempDir dir;
    WriteFeedFolder(dir.File("feed"), kRoutes, kTrips);
    const Utf8Text file(dir.File("layout.ini"));
    // Builds the message for an error that belongs to a whole section of the layout file.
    auto section = [&](const char* name, const UserText& what) {
        return Said("GTFS_LAYOUT_SECAO", {file, Utf8Text(name), what});
    };
    // Builds the message for an error in one key of a section.
    auto key = [&](const char* name, const char* entry, const UserText& what) {
        return Said("GTFS_LAYOUT_CHAVE", {file, Utf8Text(name), Utf8Text(entry), what});
    };
    // Builds the message for a value a key does not accept, naming the value and what was
    // expected.
    auto invalid = [&](const char* name, const char* entry, const char* value,
                       const UserText& expected) {
        return key(name, entry,
                   UserText("GTFS_LAYOUT_VALOR_INVALIDO", {Utf8Text(value), expected}));
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[F]\nshow = all\n", invalid("F", "show", "all", UserText("GTFS_LAYOUT_SHOW_ESPERADO"))},
        {"[X]\nshow = both\n", section("X", UserText("GTFS_LAYOUT_POSICAO_DESCONHECIDA"))},
        {"[A]\nshow = both\n", section("A", UserText("GTFS_LAYOUT_TAMANHO_NECESSARIO"))},
        {"[T]\nfonts = 16x7\n", key("T", "fonts", UserText("GTFS_LAYOUT_FONTES_ALTAS", {13}))},
        {"[F]\nfonts = 16x7, 9x9\n",
         key("F", "fonts", UserText("GTFS_LAYOUT_FONTE_DESCONHECIDA", {Utf8Text("9x9")}))},
        {"[F]\ncolor = red\n", key("F", "color", UserText("GTFS_LAYOUT_CHAVE_DESCONHECIDA"))},
        {"[T]\ndivision = 20\n", key("T", "division", UserText("GTFS_LAYOUT_DIVISAO_SO_BOTH"))},
        {"[F]\ndivision = 128\n",
         invalid("F", "division", "128", UserText("GTFS_LAYOUT_DIVISAO_ESPERADA", {127}))},
        {"[F]\nsize = 10x10\n",
         invalid("F", "size", "10x10", UserText("GTFS_LAYOUT_TAMANHO_ESPERADO"))},
        {"[F]\nscroll = maybe\n", invalid("F", "scroll", "maybe", UserText("GTFS_LAYOUT_SIM_NAO"))},
        {"[F]\nalign = middle\n",
         invalid("F", "align", "middle", UserText("GTFS_LAYOUT_ALIGN_ESPERADO"))},
        {"[F]\nshow = none\n[L]\nshow = none\n[T]\nshow = none\n",
         Said("GTFS_LAYOUT_SEM_PAINEL", {file})},
        // The left of a division at 9 holds no short name of the feed.
        {"[F]\ndivision = 9\n",
         At(dir.File("feed/routes.txt"), 4, "route_short_name")
             + Said("GTFS_DIVISAO_DADA_PEQUENA", {Utf8Text("Q5"), 11, Utf8Text("F"), 9})},
    };
    // Each case overwrites the same layout.ini and must fail with status 1 and write no project.
    for (const auto& [layout, message] : cases) {
        WriteFile(dir.File("layout.ini"), layout);
        const auto result = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"),
                                    "--layout", dir.File("layout.ini")});
        EXPECT_EQ(result.status, 1) << layout;
        EXPECT_TRUE(Has(result.err, message)) << message << "\n" << result.err;
        EXPECT_FALSE(Exists(dir.File("p.ov1"))) << layout;
    }
    // A layout file that does not exist is reported as unreadable; only the message is checked
    // here.
    const auto vehicle = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"),
                                 "--vehicle", "3", "--layout", dir.File("missing.ini")});
    EXPECT_TRUE(Has(vehicle.err, Said("GTFS_LAYOUT_ILEGIVEL", {Utf8Text(dir.File("missing.ini"))})))
        << vehicle.err;
    WriteFile(dir.File("layout.ini"), "[L]\nshow = both\n");
    // Vehicle 3 has no side panel, so a layout that asks for one is refused at the [L] section.
    const auto noSide = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"),
                                "--vehicle", "3", "--layout", dir.File("layout.ini")});
    EXPECT_TRUE(Has(noSide.err, section("L", UserText("GTFS_LAYOUT_VEICULO_SEM_PAINEL", {3}))))
        << noSide.err;
}

TEST(ImportGtfsCommand, ChosenRoutesAVehicleModelAndExtras)
{
    TempDir dir;
    WriteFeedFolder(dir.File("feed"), kRoutes, kTrips);
    // The coach carries only an 8 x 80 front: the short names in 8x7, 16
    // columns wide, still give the division at 28.
    WriteFile(dir.File("extras.csv"), "kind,number,position,rows,cols,text\n"
                                      "E,1,F,8,80,GARAGEM{AlignCenter}\n"
                                      "E,2,F,8,80,{Time}\n");
    // --routes mixes the short name "10" and the route id "RQ"; --vehicle 3 selects the coach.
    const auto imported = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1"),
                                  "--vehicle", "3", "--routes", "10,RQ", "--extras",
                                  dir.File("extras.csv"), "--map", dir.File("m.csv")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // SaidUpTo compares only the start of the summary, up to the project path.
    EXPECT_TRUE(
        Has(imported.out, SaidUpTo("GTFS_RESUMO", {4, 4, 2, 6, Utf8Text(dir.File("p.ov1"))})))
        << imported.out;
    EXPECT_TRUE(
        Has(testsupport::ReadFile(dir.File("m.csv")), "\r\n1,R10,10,\"Centro, via Norte\""));
    const auto listed = RunCli({"list", dir.File("p.ov1"), "--lang", "pt"});
    EXPECT_TRUE(Has(listed.out, "Nº Destino\tFrontal (Endereço:1)\n1\t10 Centro, via Norte\n"))
        << listed.out;
    const auto extras = RunCli({"list", dir.File("p.ov1"), "--extras"});
    // The {Time} token is listed as 00:00, and {AlignCenter} leaves only GARAGEM in the listing.
    EXPECT_TRUE(Has(extras.out, "\n1\tGARAGEM\n2\t00:00\n")) << extras.out;
    ProjectRow row(dir.File("p.ov1"));
    ASSERT_TRUE(row.Find(1, "F"));
    // --vehicle 3 is stored as TIPOONIBUS 2.
    EXPECT_EQ(row.Integer("TIPOONIBUS"), 2);
    EXPECT_EQ(row.Integer("NRO_LINHAS"), 8);
    EXPECT_EQ(row.Integer("DIV_COLUNA"), 28);

    // Extras sit on the panels the destinations have, at their sizes.
    const std::string extrasFile = dir.File("extras.csv");
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"D,1,F,8,80,X\n", At(extrasFile, 2, "kind") + Said("GTFS_EXTRAS_SOMENTE")},
        {"E,1,A,8,80,X\n",
         At(extrasFile, 2, "position") + Said("IMPORT_POSICAO_SO_COM_EXTRAS", {Utf8Text("A")})},
        {"E,1,F,16,80,X\n",
         At(extrasFile, 2, "rows") + Said("GTFS_TAMANHO_DO_PAINEL", {Utf8Text("F"), 8, 80})},
        {"E,2,F,8,80,X\n", At(extrasFile, 2, "number") + Said("IMPORT_EXTRA_FALTANDO", {1, 2})},
    };
    // Each bad extras file must stop the import with no project written.
    for (const auto& [line, message] : bad) {
        WriteFile(dir.File("extras.csv"), "kind,number,position,rows,cols,text\n" + line);
        const auto result = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("q.ov1"),
                                    "--vehicle", "3", "--extras", dir.File("extras.csv")});
        EXPECT_EQ(result.status, 1) << line;
        EXPECT_TRUE(Has(result.err, message)) << message << "\n" << result.err;
        EXPECT_FALSE(Exists(dir.File("q.ov1")));
    }
}

TEST(ImportGtfsCommand, APanelShowsTheOtherNameOfARouteThatLacksOne)
{
    // A route with no short name, another with no long name and a trip
    // without a headsign: no panel stays blank.
    TempDir dir;
    // R1 has no short name and R2 no long name; t1 and t2 have no headsign.
    WriteFeedFolder(dir.File("feed"),
                    "route_id,route_short_name,route_long_name\n"
                    "R1,,Circular\nR2,7,\n",
                    "route_id,trip_id,trip_headsign\nR1,t1,\nR2,t2,\nR1,t3,Bairro\n");
    const auto imported = RunCli({"import-gtfs", dir.File("feed"), "-o", dir.File("p.ov1")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto listed = RunCli({"list", dir.File("p.ov1")});
    // The fallback texts in the listing: R1's long name Circular stands in for its short name and
    // for t1's headsign, and R2's short name 7 fills every column of its destination.
    EXPECT_TRUE(Has(listed.out,
                    "\n1\tBairro\tBairro\tCircular\n2\tCircular\tCircular\tCircular\n3\t7\t7\t7\n"))
        << listed.out;
}

namespace {

// How many times `piece` stands in `text`.
int Count(const std::string& text, const std::string& piece)
{
    // The search resumes one character after each match, so overlapping matches are counted: "aa"
    // stands twice in "aaa".
    int count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// A zip's bytes with its first member's deflated data spoiled near its start.
std::string SpoiledEarly(std::string zip)
{
    // Reads a little-endian 16-bit field of the zip at byte `at`.
    const auto word = [&zip](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(zip[at]))
               | static_cast<std::size_t>(static_cast<unsigned char>(zip[at + 1])) << 8;
    };
    // As the zip format sets it, a local file header is 30 bytes followed by the name (length at
    // offset 26) and the extra field (length at offset 28); the first member's data starts right
    // after.
    const std::size_t data = 30 + word(26) + word(28);
    // Eight bytes, from two bytes into the data, are each XORed with one non-zero mask, so every
    // one of them changes while the headers and the zip's structure stay whole.
    for (std::size_t i = data + 2; i < data + 10; ++i) {
        zip[i] = static_cast<char>(zip[i] ^ 0x5A);
    }
    return zip;
}

// The rows from the first to the last lit one in the columns after `from`.
int LitRowSpan(const Picture& panel, int from)
{
    // `from` is used as a 0-based index, so the search covers the columns after 1-based column
    // `from`: with a division of 28 it starts at column 29. Rows are counted from 1 so that 0 can
    // mean "none lit".
    int first = 0;
    int last = 0;
    for (std::size_t row = 0; row < panel.size(); ++row) {
        if (panel[row].find('#', static_cast<std::size_t>(from)) != std::string::npos) {
            first = first == 0 ? static_cast<int>(row) + 1 : first;
            last = static_cast<int>(row) + 1;
        }
    }
    // For example, lit rows 3 to 13 give 13 - 3 + 1 = 11.
    return first == 0 ? 0 : last - first + 1;
}

// Each panel `render` drew for a number, by position code.
std::map<std::string, Picture> RenderedPanels(const std::string& project, int number)
{
    // Without --position, `render` draws every panel of the number, each under a heading line.
    const auto rendered = RunCli({"render", project, "--number", std::to_string(number)});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    std::map<std::string, Picture> panels;
    Picture* panel = nullptr;
    std::size_t at = 0;
    while (at < rendered.out.size()) {
        const std::size_t end = rendered.out.find('\n', at);
        const std::string line = rendered.out.substr(at, end - at);
        at = end + 1;
        // A line holding " slot " starts a new panel, keyed by the heading's first word, the
        // position code; lines before the first heading are dropped. Keeping a pointer into the
        // std::map holds, because inserting into a std::map invalidates no references to other
        // entries.
        if (line.find(" slot ") != std::string::npos) {
            panel = &panels[line.substr(0, line.find(' '))];
        } else if (panel) {
            panel->push_back(line);
        }
    }
    return panels;
}

} // namespace

// Feeds as operators' PCs and spreadsheets save them, each with what the
// import makes of it: read as meant, or refused with a message that says
// what the file is.
TEST(ImportGtfsCommand, OperatorsOwnFilesAreReadOrNamedForWhatTheyAre)
{
    TempDir dir;
    const std::string tripsHeader = "route_id,service_id,trip_id,trip_headsign\n";
    // Routes and trips encoded in single bytes, not in UTF-8, to be read as Windows-1252.
    const std::string cp1252Routes = "route_id,agency_id,route_short_name,route_long_name\r\n"
                                     "R10,A1,10,Pra\xE7"
                                     "a\r\nR2,A2,2,Vila Nova\r\n";
    const std::string cp1252Trips = tripsHeader + "R10,S,t1,S\xE3o Paulo\nR2,S,t2,Bel\xE9m\n";
    const std::string trips = tripsHeader + "R10,S,t1,Sul\nR2,S,t2,Lapa\nRQ,S,t3,Centro\n";
    std::string plainZip;
    {
        // The plain zip's bytes are kept, to be cut and spoiled by the cases below; trips.txt is
        // its first member, the one SpoiledEarly damages.
        testsupport::WriteZip(
            dir.File("plain.zip"),
            {{"trips.txt", trips}, {"routes.txt", kRoutes}, {"agency.txt", kAgencies}});
        plainZip = testsupport::ReadFile(dir.File("plain.zip"));
    }
    struct Case {
        const char* what;
        // Each feed is made only when its case runs, since the lambdas below capture their names
        // and texts by value and the TempDir by reference.
        std::function<std::string()> feed; // makes the feed, gives its path
        std::vector<std::string> options;
        int status;
        std::vector<std::string> said; // on the error stream, or in the output
        std::string mapHas;            // a line of the map, when one is written
    };
    auto folder = [&](const std::string& name, const std::string& routes,
                      const std::string& tripsText) {
        return [=, &dir]() {
            WriteFeedFolder(dir.File(name), routes, tripsText);
            return dir.File(name);
        };
    };
    auto zip = [&](const std::string& name,
                   std::vector<std::pair<std::string, std::string>> files) {
        return [=, &dir]() {
            testsupport::WriteZip(dir.File(name), files);
            return dir.File(name);
        };
    };
    auto bytes = [&](const std::string& name, const std::string& content) {
        return [=, &dir]() {
            WriteFile(dir.File(name), content);
            return dir.File(name);
        };
    };
    const std::vector<Case> cases = {
        {"Windows-1252 files",
         folder("cp1252", cp1252Routes, cp1252Trips),
         {},
         0,
         {Said("IMPORT_LIDO_COMO_1252", {Utf8Text(dir.File("cp1252/routes.txt")), 2}),
          Said("IMPORT_LIDO_COMO_1252", {Utf8Text(dir.File("cp1252/trips.txt")), 2})},
         "2,R10,10,S\xC3\xA3o Paulo,Via\xC3\xA7\xC3\xA3o Um"},
        {"';' between fields",
         folder("semicolon", kRoutes, "route_id;service_id;trip_id;trip_headsign\nR10;S;t1;Sul\n"),
         {},
         1,
         {Said("GTFS_PONTO_E_VIRGULA", {Utf8Text(dir.File("semicolon/trips.txt"))})},
         ""},
        {"a stray quote inside a field",
         folder("quote", kRoutes,
                tripsHeader
                    + "R10,S,t1,Sul\nR2,S,t2,\"Metr\xC3\xB4 Bel\xC3\xA9m,\"0\",\"72285\"\n"),
         {},
         1,
         {At(dir.File("quote/trips.txt"), 3, "4")
          + Said("IMPORT_ASPA_FECHA_CEDO", {Quoted("Metr\xC3\xB4 Bel\xC3\xA9m,")})},
         ""},
        {"a zip whose files sit in one folder",
         zip("folder.zip", {{"gtfs/routes.txt", kRoutes},
                            {"gtfs/trips.txt", trips},
                            {"gtfs/agency.txt", kAgencies}}),
         {},
         0,
         {SaidUpTo("GTFS_RESUMO", {3})},
         "2,R10,10,Sul,Via\xC3\xA7\xC3\xA3o Um"},
        {"a zip of several feeds",
         zip("several.zip", {{"norte/routes.txt", kRoutes},
                             {"norte/trips.txt", trips},
                             {"sul/routes.txt", kRoutes},
                             {"sul/trips.txt", trips}}),
         {},
         1,
         {Said("GTFS_VARIOS_FEEDS", {Utf8Text(dir.File("several.zip")), Utf8Text("norte/, sul/")})},
         ""},
        {"names in upper case",
         zip("upper.zip", {{"Routes.txt", kRoutes}, {"TRIPS.TXT", trips}}),
         {},
         1,
         {Said("GTFS_SEM_ROUTES_MAIUSCULAS",
               {Utf8Text(dir.File("upper.zip")), Utf8Text("Routes.txt, TRIPS.TXT")})},
         ""},
        {"names outside the zip",
         zip("outside.zip", {{"../routes.txt", kRoutes}, {"../trips.txt", trips}}),
         {},
         1,
         {Said("GTFS_SEM_ROUTES_NO_ZIP",
               {Utf8Text(dir.File("outside.zip")), Utf8Text("../routes.txt, ../trips.txt")})},
         ""},
        {"a duplicate entry",
         [&]() {
             // Two entries of one name, as no zip tool writes them but a
             // damaged copy may hold them.
             testsupport::WriteZip(dir.File("twice.zip"),
                                   {{"routes.txt", kRoutes},
                                    {"trips.txt", trips},
                                    {"trips_txt", tripsHeader + "R10,S,t1,Norte\n"}});
             std::string zipped = testsupport::ReadFile(dir.File("twice.zip"));
             // WriteZip is given a name that differs from "trips.txt" in one byte, and the '_' at
             // offset 5 is then replaced in every copy of the name in the file, so the zip ends up
             // with two entries called trips.txt. The search restarts at the same offset, which
             // finds the next copy because the replaced byte no longer matches.
             for (auto at = zipped.find("trips_txt"); at != std::string::npos;
                  at = zipped.find("trips_txt", at)) {
                 zipped[at + 5] = '.';
             }
             WriteFile(dir.File("twice.zip"), zipped);
             return dir.File("twice.zip");
         },
         {},
         1,
         {Said("GTFS_ZIP_ENTRADA_DUPLICADA",
               {Utf8Text(dir.File("twice.zip")), Utf8Text("trips.txt")})},
         ""},
        {"a truncated zip",
         bytes("cut.zip", plainZip.substr(0, plainZip.size() / 2)),
         {},
         1,
         {Said("GTFS_ZIP_TRUNCADO", {Utf8Text(dir.File("cut.zip"))})},
         ""},
        {"damage early in deflated data",
         bytes("spoiled.zip", SpoiledEarly(plainZip)),
         {},
         1,
         {SaidUpTo("GTFS_ZIP_MEMBRO_DANIFICADO", {Utf8Text(dir.File("spoiled.zip/trips.txt"))})},
         ""},
        {"--routes with blanks",
         folder("spaced", kRoutes, kTrips),
         {"--routes", " 10 , 2"},
         0,
         {SaidUpTo("GTFS_RESUMO", {3})},
         "1,R2,2,Lapa,Transportes Dois"},
        {"--agency",
         folder("agency", kRoutes, kTrips),
         {"--agency", "A2"},
         0,
         {SaidUpTo("GTFS_RESUMO", {1})},
         "1,R2,2,Lapa,Transportes Dois"},
        {"--agency with --routes",
         folder("both", kRoutes, kTrips),
         {"--agency", "A1, A2", "--routes", "2"},
         0,
         {SaidUpTo("GTFS_RESUMO", {1})},
         "1,R2,2,Lapa,Transportes Dois"},
        {"an unknown agency",
         folder("noagency", kRoutes, kTrips),
         {"--agency", "A9"},
         1,
         {Said("GTFS_AGENCIA_NAO_ENCONTRADA",
               {Utf8Text(dir.File("noagency/routes.txt")), Quoted("A9")})},
         ""},
    };
    // Every case runs with the same output paths; the previous case's files are deleted first, so
    // Exists reflects this run only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string feed = c.feed();
        unlink(dir.File("p.ov1").c_str());
        unlink(dir.File("map.csv").c_str());
        std::vector<std::string> args = {"import-gtfs",     feed,    "-o",
                                         dir.File("p.ov1"), "--map", dir.File("map.csv")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, c.status) << result.err;
        for (const std::string& said : c.said) {
            // Each expected message must appear exactly once across standard output and standard
            // error taken together.
            EXPECT_EQ(Count(result.out + result.err, said), 1) << said << "\n" << result.err;
        }
        // A project exists only when the case expects success.
        EXPECT_EQ(Exists(dir.File("p.ov1")), c.status == 0);
        if (!c.mapHas.empty()) {
            EXPECT_TRUE(Has(testsupport::ReadFile(dir.File("map.csv")), c.mapHas + "\r\n"))
                << testsupport::ReadFile(dir.File("map.csv"));
        }
    }
}

TEST(ImportGtfsCommand, TallFrontsShowTallLettersAndRearNumbersStayStill)
{
    // On the 16-row front every headsign is one line of 11 rows or more, or
    // two lines that fill the panel: its lit rows span 11 rows at least,
    // which an 8-row line alone never does. The rear shows its number
    // still: drawn no wider than the panel.
    TempDir dir;
    WriteFeedFolder(dir.File("small"), kRoutes, kTrips);
    // The city feed and its count of destinations come from samplefeed::Generate; the small feed
    // makes 5 destinations.
    const samplefeed::Feed city = samplefeed::Generate(80);
    WriteFeedFolder(dir.File("city"), city.routes, city.trips);
    for (const auto& [feed, destinations] :
         {std::pair<std::string, int>{"small", 5},
          std::pair<std::string, int>{"city", city.destinations}}) {
        SCOPED_TRACE(feed);
        const std::string project = dir.File(feed + ".ov1");
        const auto imported = RunCli({"import-gtfs", dir.File(feed), "-o", project});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // No text is cut: the rear numbers are whole.
        EXPECT_FALSE(Has(imported.err, Piece("GTFS_NUMERO_NAO_CABE", 1))) << imported.err;
        EXPECT_FALSE(Has(imported.err, Piece("GTFS_TEXTO_NAO_CABE", 1))) << imported.err;
        ProjectRow row(project);
        for (int number = 1; number <= destinations; ++number) {
            SCOPED_TRACE(number);
            const auto panels = RenderedPanels(project, number);
            ASSERT_TRUE(row.Find(number, "F"));
            const Picture& front = panels.at("F");
            ASSERT_EQ(front.size(), 16u);
            // Only the columns right of the stored division are measured; its lit rows must span
            // at least 11 of the front's 16.
            EXPECT_GE(LitRowSpan(front, row.Integer("DIV_COLUNA")), 11)
                << testing::PrintToString(front);
            const auto rear = panels.find("T");
            // Not every destination has a rear panel; those without one are skipped.
            if (rear == panels.end()) {
                continue;
            }
            for (const std::string& line : rear->second) {
                // Every row of the rear is exactly 32 wide, the panel's width, which shows the
                // number is drawn without scrolling.
                EXPECT_EQ(line.size(), 32u) << testing::PrintToString(rear->second);
            }
            EXPECT_GT(LastLit(rear->second), 0);
        }
    }
}
