// What letreiro-cli import and import-gtfs say, in each of the three
// languages: every message comes from the language texts, the key's default
// for the language with its arguments filled. A row is a command line, the
// stream and status it ends with, and the text it must show.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "smallfeed.h"
#include "testsupport.h"
#include "usertext.h"
#include "usertexts.h"

using platform::UserText;
using platform::Utf8Text;
using testsupport::Has;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// The files a row's command line names, made fresh for each run.
struct Files {
    TempDir dir;
    std::string badList = dir.File("rotas-ruins.csv"); // a number that is no number
    std::string list = dir.File("rotas.csv");          // one line, one panel
    std::string feed = dir.File("feed");                // the small feed
    std::string noTrips = dir.File("sem-viagens");      // trips.txt with its header only
    std::string strangeRoute = dir.File("rota-estranha"); // a trip of a route routes.txt lacks
    std::string output = dir.File("novo.ov1");

    Files()
    {
        const std::string header = "kind,number,position,rows,cols,text\n";
        WriteFile(badList, header + "D,1,F,8,128,CENTRO\nD,x,F,8,128,LAPA\n");
        WriteFile(list, header + "D,1,F,8,128,CENTRO\n");
        smallfeed::WriteFeedFolder(feed, smallfeed::kRoutes, smallfeed::kTrips);
        const std::string tripsHeader = "route_id,service_id,trip_id,trip_headsign\n";
        smallfeed::WriteFeedFolder(noTrips, smallfeed::kRoutes, tripsHeader);
        smallfeed::WriteFeedFolder(strangeRoute, smallfeed::kRoutes,
                                   tripsHeader + "R10,S,t1,Sul\nR\xC3\xB4" "9,S,t2,Norte\n");
    }
};

enum class Stream { Out, Err };

struct Row {
    const char* name;
    std::function<std::vector<std::string>(const Files&)> args;
    int status;
    Stream stream;
    std::function<UserText(const Files&)> text;
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {"a bad route-list line",
         [](const Files& f) { return std::vector<std::string>{"import", f.badList, "-o", f.output}; },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("IMPORT_LINHA_COLUNA",
                             {Utf8Text(f.badList), 3, Utf8Text("number"),
                              UserText("IMPORT_NUMERO_INVALIDO", {Utf8Text("\"x\"")})});
         }},
        {"bad route-list lines counted",
         [](const Files& f) {
             return std::vector<std::string>{"import", f.badList, "-o", f.output, "--keep-going"};
         },
         1, Stream::Err, [](const Files&) { return UserText("IMPORT_UMA_LINHA_RUIM", {1}); }},
        {"the import's summary",
         [](const Files& f) { return std::vector<std::string>{"import", f.list, "-o", f.output}; },
         0, Stream::Out,
         [](const Files& f) {
             return UserText("IMPORT_RESUMO_UMA_LINHA",
                             {1, UserText("IMPORT_UM_PAINEL", {1}), Utf8Text(f.output),
                              UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})});
         }},
        {"a feed without trips",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.noTrips, "-o", f.output};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("GTFS_SEM_VIAGENS", {Utf8Text(f.noTrips + "/trips.txt")});
         }},
        {"an unknown route, its id beyond ASCII",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.strangeRoute, "-o", f.output};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("IMPORT_LINHA_COLUNA",
                             {Utf8Text(f.strangeRoute + "/trips.txt"), 3, Utf8Text("route_id"),
                              UserText("GTFS_ROTA_DESCONHECIDA", {Utf8Text("\"R\xC3\xB4" "9\"")})});
         }},
        {"a route asked for that the feed lacks",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.feed, "-o", f.output, "--routes", "77"};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("GTFS_ROTA_NAO_ENCONTRADA",
                             {Utf8Text(f.feed + "/routes.txt"), Utf8Text("\"77\"")});
         }},
        {"the feed import's summary",
         [](const Files& f) { return std::vector<std::string>{"import-gtfs", f.feed, "-o", f.output}; },
         0, Stream::Out,
         [](const Files& f) {
             return UserText("GTFS_RESUMO", {5, 6, 0, 15, Utf8Text(f.output),
                                             UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})});
         }},
    };
    return rows;
}

// Each language reached each way a user chooses it: the language file
// (the designer's choice), --lang before the command and --lang= after it.
struct Language {
    int code;
    const char* letter; // IDIOMAUTILIZADO
    std::vector<std::string> (*line)(std::vector<std::string>);
};

const Language kLanguages[] = {
    {0, "P", [](std::vector<std::string> args) { return args; }},
    {1, "I", [](std::vector<std::string> args) {
         args.insert(args.begin(), {"--lang", "es"});
         return args;
     }},
    {2, "E", [](std::vector<std::string> args) {
         args.push_back("--lang=en");
         return args;
     }},
};

} // namespace

TEST(ImportLanguage, EveryMessageComesFromTheTextsOfTheLanguage)
{
    for (const Language& language : kLanguages) {
        TempDir program;
        WriteFile(program.File("IDIOMAS93.INI"),
                  std::string("[CONFIG]\r\nIDIOMAUTILIZADO=") + language.letter + "\r\n");
        for (const Row& row : Rows()) {
            SCOPED_TRACE(std::string(row.name) + " in language " + std::to_string(language.code));
            Files files;
            const auto result = testsupport::RunCli(language.line(row.args(files)), program.Path());
            EXPECT_EQ(result.status, row.status) << result.err;
            const std::string& shown = row.stream == Stream::Out ? result.out : result.err;
            const std::string expected = DefaultTextUtf8(row.text(files), language.code).Bytes();
            EXPECT_TRUE(Has(shown, expected)) << "expected: " << expected << "\nshown: " << shown;
            // Nothing is written where the import gave up.
            struct stat st {};
            EXPECT_EQ(stat(files.output.c_str(), &st) == 0, row.status == 0);
        }
    }
}
