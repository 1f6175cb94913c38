// What the command line says, in each of the three languages: every message
// comes from the language texts, the key's default for the language with its
// arguments filled. A row is a command line, the stream and status it ends
// with, and the text it must show; the imports add their rows here too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

#include "projectfixture.h"
#include "smallfeed.h"
#include "testsupport.h"
#include "usertext.h"
#include "usertexts.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;
using testsupport::Has;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// The files a row's command line names, made fresh for each run.
struct Files {
    // Every path below is made from dir, so dir must stay the first member: members are
    // initialized in declaration order, and File would otherwise run on a folder not yet made.
    TempDir dir;
    std::string project = dir.File("linha.ov1"); // destination 1 on the front panel
    std::string existing = dir.File("PAINEL.ovn");
    std::string text = dir.File("notas.txt");
    std::string shortFile = dir.File("curto.ovn");
    std::string controller = dir.File("bom.ovn"); // destination 1 "AB" on a front panel of 8 x 6
    std::string missing = dir.File("falta.ov1");
    std::string output = dir.File("novo.ovn");
    // The imports' inputs, and the project they write.
    std::string badList = dir.File("rotas-ruins.csv");    // a number that is no number
    std::string list = dir.File("rotas.csv");             // one line, one panel
    std::string feed = dir.File("feed");                  // the small feed
    std::string noTrips = dir.File("sem-viagens");        // trips.txt with its header only
    std::string strangeRoute = dir.File("rota-estranha"); // a trip of a route routes.txt lacks
    std::string imported = dir.File("novo.ov1");

    Files()
    {
        // The constructor writes every input before any row runs. missing, output and imported are
        // only named, so each row finds them absent.
        projectfixture::WriteProject(project, {{1, 1, "CENTRO"}});
        WriteFile(existing, "old");
        WriteFile(text, "not a project");
        // 24 zero bytes: the same 24 is the first count the short-file row expects in
        // INSPECAO_ARQUIVO_CURTO.
        WriteFile(shortFile, std::string(24, '\0'));
        // The explicit lengths keep the embedded zero bytes that a plain literal would stop at.
        // The parts add up to 13 + 30 + 4 + 28 + 4 + 2 + 10 + 12 = 103 bytes, the size the
        // dump-header row expects through CLI_BYTES_N.
        WriteFile(controller, std::string("\x02\x67\0\0\0\x01\0\0\0\0\0\x06\x08", 13)
                                  + std::string(30, '\0') + std::string("\x4B\0\0\0", 4)
                                  + std::string(28, '\0') + std::string("\x4F\0\0\0", 4) + "AB"
                                  + std::string(10, '\0')
                                  + std::string("\x01\0\x06\0\x05\0\xFF\0\0\0\0\0", 12));
        const std::string header = "kind,number,position,rows,cols,text\n";
        WriteFile(badList, header + "D,1,F,8,128,CENTRO\nD,x,F,8,128,LAPA\n");
        WriteFile(list, header + "D,1,F,8,128,CENTRO\n");
        smallfeed::WriteFeedFolder(feed, smallfeed::kRoutes, smallfeed::kTrips);
        const std::string tripsHeader = "route_id,service_id,trip_id,trip_headsign\n";
        // trips.txt holds only its header, so the feed has no trip rows at all and the import must
        // answer GTFS_SEM_VIAGENS.
        smallfeed::WriteFeedFolder(noTrips, smallfeed::kRoutes, tripsHeader);
        smallfeed::WriteFeedFolder(strangeRoute, smallfeed::kRoutes,
                                   tripsHeader
                                       + "R10,S,t1,Sul\nR\xC3\xB4"
                                         "9,S,t2,Norte\n");
    }
};

enum class Stream { Out, Err };

// status is the exit status and stream is the one searched. text builds the expected message from
// the same Files, so the paths inside it match the ones on the command line.
struct Row {
    const char* name;
    std::function<std::vector<std::string>(const Files&)> args;
    int status;
    Stream stream;
    std::function<UserText(const Files&)> text;
};

// The unknown-option message for "--frob" is nested as the first argument of the usage message,
// with the command's own usage text as the second. Only the unknown-option row uses it, with the
// usage of list.
UserText Usage(const char* key)
{
    return UserText("CLI_USO_DO_COMANDO",
                    {UserText("CLI_OPCAO_DESCONHECIDA", {Utf8Text("--frob")}), UserText(key)});
}

const std::vector<Row>& Rows()
{
    // Built once and shared by the three languages. Each lambda takes a Files, so every run gets
    // its own fresh paths.
    static const std::vector<Row> rows = {
        {"an existing output",
         [](const Files& f) {
             // existing was written by the constructor and no --force is given, so export must
             // refuse with status 1.
             return std::vector<std::string>{"export", f.project, "-o", f.existing};
         },
         1, Stream::Err,
         [](const Files& f) { return UserText("CLI_SAIDA_EXISTE", {Utf8Text(f.existing)}); }},
        {"a file that is no project",
         [](const Files& f) {
             return std::vector<std::string>{"check", f.text};
         },
         2, Stream::Err,
         [](const Files& f) {
             return UserText("ERRO_ARQUIVO_NAO_E_PROJETO",
                             {Utf8Text(f.text), UserText("ERRO_PROJETO_NAO_E_BANCO")});
         }},
        {"a missing file",
         [](const Files& f) {
             return std::vector<std::string>{"list", f.missing};
         },
         1, Stream::Err,
         [](const Files& f) { return UserText("CLI_ARQUIVO_INEXISTENTE", {Utf8Text(f.missing)}); }},
        {"a folder",
         [](const Files& f) {
             // The TempDir's own folder is passed where a project file is expected, so reading it
             // fails as a folder.
             return std::vector<std::string>{"export", f.dir.Path(), "-o", f.output};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("ERRO_LER", {Utf8Text(f.dir.Path()), UserText("ERRO_LEITURA_PASTA")});
         }},
        {"an unknown option",
         [](const Files& f) {
             return std::vector<std::string>{"list", f.project, "--frob"};
         },
         2, Stream::Err, [](const Files&) { return Usage("CLI_USO_LIST"); }},
        {"an unknown command", [](const Files&) { return std::vector<std::string>{"frob"}; }, 2,
         Stream::Err,
         [](const Files&) { return UserText("CLI_COMANDO_DESCONHECIDO", {Utf8Text("\"frob\"")}); }},
        {"a number not in the project",
         [](const Files& f) {
             // The constructor's project has only number 1, so number 7 has no panel.
             return std::vector<std::string>{"render", f.project, "--number", "7"};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("CLI_NUMERO_SEM_PAINEL",
                             {UserText("VERIFICACAO_DESTINO_N", {7}), Utf8Text(f.project)});
         }},
        {"inspect of a short file",
         [](const Files& f) {
             return std::vector<std::string>{"inspect", f.shortFile};
         },
         1, Stream::Err,
         [](const Files&) {
             return UserText("INSPECAO_PROBLEMA",
                             {0, UserText("INSPECAO_ARQUIVO_CURTO", {24, 75})});
         }},
        {"inspect's dump header",
         [](const Files& f) {
             // The four inspect rows run the same command line on the same controller file; each
             // checks one part of its output.
             return std::vector<std::string>{"inspect", f.controller};
         },
         0, Stream::Out,
         [](const Files& f) {
             return UserText("CLI_INSPECT_ARQUIVO",
                             {Utf8Text(f.controller), UserText("CLI_BYTES_N", {103})});
         }},
        {"inspect's header counts",
         [](const Files& f) {
             return std::vector<std::string>{"inspect", f.controller};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText("CLI_INSPECT_CONTAGENS", {UserText("VERIFICACAO_DESTINOS_1", {1}),
                                                       UserText("VERIFICACAO_EXTRAS_N", {0}),
                                                       UserText("CLI_TABELAS_FONTE_N", {0})});
         }},
        {"inspect's block of a destination",
         [](const Files& f) {
             return std::vector<std::string>{"inspect", f.controller};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText("CLI_INSPECT_BLOCO_DESTINO",
                             {1, 1, 79, UserText("CLI_BYTES_N", {24})});
         }},
        {"inspect's block data and direction",
         [](const Files& f) {
             return std::vector<std::string>{"inspect", f.controller};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText("CLI_INSPECT_DADOS", {6, 5, 0, UserText("CLI_SENTIDO_PARADO")});
         }},
        {"render's slot line",
         [](const Files& f) {
             // The expected label is the one the constructor wrote into the project.
             return std::vector<std::string>{"render", f.project, "--number", "1"};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText("CLI_RENDER_ROTATIVO", {Utf8Text("F"), 1, 8, 128, Utf8Text("CENTRO")});
         }},
        {"a command's help",
         [](const Files&) {
             return std::vector<std::string>{"export", "--help"};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText("CLI_AJUDA_USO_COMANDO", {UserText("CLI_USO_EXPORT")});
         }},
        {"what a command is for",
         [](const Files&) {
             return std::vector<std::string>{"inspect", "--help"};
         },
         0, Stream::Out, [](const Files&) { return UserText("CLI_AJUDA_INSPECT"); }},
        {"the program's help", [](const Files&) { return std::vector<std::string>{"--help"}; }, 0,
         Stream::Out, [](const Files&) { return UserText("CLI_AJUDA_FIM"); }},
        {"the export's summary",
         [](const Files& f) {
             // No --force is given. This still succeeds because Files is made fresh for each row,
             // so no earlier export has left output behind.
             return std::vector<std::string>{"export", f.project, "-o", f.output};
         },
         0, Stream::Out, [](const Files&) { return UserText("AVISO_GRV_PENDRIVE_SUCESSO"); }},
        {"the check's summary",
         [](const Files& f) {
             return std::vector<std::string>{"check", f.project};
         },
         0, Stream::Out,
         [](const Files&) {
             return UserText(
                 "CLI_RESUMO_VERIFICACAO",
                 {UserText("CLI_ERROS_N", {0}), UserText("CLI_AVISOS_N", {0}),
                  UserText("VERIFICACAO_LISTA_E", {UserText("VERIFICACAO_DESTINOS_1", {1}),
                                                   UserText("VERIFICACAO_EXTRAS_N", {0})})});
         }},
        {"a bad route-list line",
         [](const Files& f) {
             return std::vector<std::string>{"import", f.badList, "-o", f.imported};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("IMPORT_LINHA_COLUNA",
                             {Utf8Text(f.badList), 3, Utf8Text("number"),
                              UserText("IMPORT_NUMERO_INVALIDO", {Utf8Text("\"x\"")})});
         }},
        {"bad route-list lines counted",
         [](const Files& f) {
             // The same bad list with --keep-going still ends with status 1. Instead of the line's
             // error, it reports a count of bad lines: 1.
             return std::vector<std::string>{"import", f.badList, "-o", f.imported, "--keep-going"};
         },
         1, Stream::Err, [](const Files&) { return UserText("IMPORT_UMA_LINHA_RUIM", {1}); }},
        {"the import's summary",
         [](const Files& f) {
             // The list has one data line, which is the 1 the import's summary expects.
             return std::vector<std::string>{"import", f.list, "-o", f.imported};
         },
         0, Stream::Out,
         [](const Files& f) {
             return UserText("IMPORT_RESUMO_UMA_LINHA",
                             {1, UserText("IMPORT_UM_PAINEL", {1}), Utf8Text(f.imported),
                              UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})});
         }},
        {"a feed without trips",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.noTrips, "-o", f.imported};
         },
         1, Stream::Err,
         [](const Files& f) {
             // The message names the file inside the feed folder, not the folder itself.
             return UserText("GTFS_SEM_VIAGENS", {Utf8Text(f.noTrips + "/trips.txt")});
         }},
        {"an unknown route, its id beyond ASCII",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.strangeRoute, "-o", f.imported};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("IMPORT_LINHA_COLUNA",
                             {Utf8Text(f.strangeRoute + "/trips.txt"), 3, Utf8Text("route_id"),
                              UserText("GTFS_ROTA_DESCONHECIDA", {Utf8Text("\"R\xC3\xB4"
                                                                           "9\"")})});
         }},
        {"a route asked for that the feed lacks",
         [](const Files& f) {
             // --routes asks for route 77. The expected message names routes.txt of the feed with
             // the quoted id.
             return std::vector<std::string>{"import-gtfs", f.feed,     "-o",
                                             f.imported,    "--routes", "77"};
         },
         1, Stream::Err,
         [](const Files& f) {
             return UserText("GTFS_ROTA_NAO_ENCONTRADA",
                             {Utf8Text(f.feed + "/routes.txt"), Utf8Text("\"77\"")});
         }},
        {"the feed import's summary",
         [](const Files& f) {
             return std::vector<std::string>{"import-gtfs", f.feed, "-o", f.imported};
         },
         0, Stream::Out,
         [](const Files& f) {
             return UserText("GTFS_RESUMO", {5, 6, 0, 15, Utf8Text(f.imported),
                                             UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})});
         }},
    };
    return rows;
}

// The terminal's form of a text: line ends are the terminal's.
std::string OnTerminal(std::string text)
{
    // For "a\r\nb\r\n": the first match is at 1, and erasing the '\r' gives "a\nb\r\n". The search
    // then resumes at 1, now the '\n', finds the next pair at 3, and ends with "a\nb\n". A lone
    // '\r' is left as it is.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

// Each language reached each way a user chooses it: the language file
// (the designer's choice), --lang before the command and --lang= after it.
struct Language {
    // code picks the language of the expected default text in DefaultTextUtf8. letter is what the
    // language file stores. line turns a row's arguments into the command line actually run.
    int code;
    const char* letter; // IDIOMAUTILIZADO
    std::vector<std::string> (*line)(std::vector<std::string>);
};

// Entry 0 runs the arguments unchanged, so the file alone decides the language. Entry 1 puts
// --lang es before the command, and entry 2 appends --lang=en after everything, so both placements
// of the option are exercised.
const Language kLanguages[] = {
    {0, "P", [](std::vector<std::string> args) { return args; }},
    {1, "I",
     [](std::vector<std::string> args) {
         args.insert(args.begin(), {"--lang", "es"});
         return args;
     }},
    {2, "E",
     [](std::vector<std::string> args) {
         args.push_back("--lang=en");
         return args;
     }},
};

TEST(Language, EveryMessageComesFromTheTextsOfTheLanguage)
{
    for (const Language& language : kLanguages) {
        // A program folder of its own, whose language file chooses the
        // language (Portuguese) or another one that --lang overrides.
        TempDir program;
        // The language file uses CRLF line ends and the entry's letter; the same file serves every
        // row of that language.
        WriteFile(program.File("IDIOMAS93.INI"),
                  std::string("[CONFIG]\r\nIDIOMAUTILIZADO=") + language.letter + "\r\n");
        for (const Row& row : Rows()) {
            SCOPED_TRACE(std::string(row.name) + " in language " + std::to_string(language.code));
            // Fresh files for each row, so a row that writes (export, import) cannot make a later
            // row's output already exist.
            Files files;
            const auto result =
                testsupport::RunCliInLanguageOfFile(language.line(row.args(files)), program.Path());
            EXPECT_EQ(result.status, row.status) << result.err;
            const std::string& shown = row.stream == Stream::Out ? result.out : result.err;
            const std::string expected =
                OnTerminal(DefaultTextUtf8(row.text(files), language.code).Bytes());
            EXPECT_TRUE(Has(shown, expected)) << "expected: " << expected << "\nshown: " << shown;
        }
        // --lang is for one run: the file keeps its own choice.
        EXPECT_TRUE(Has(testsupport::ReadFile(program.File("IDIOMAS93.INI")),
                        std::string("IDIOMAUTILIZADO=") + language.letter));
    }
}

// A language the program does not speak is refused before any work.
TEST(Language, AnUnknownLanguageIsRefused)
{
    TempDir program;
    // The language file chooses a language the program has. Only the --lang value is unknown.
    WriteFile(program.File("IDIOMAS93.INI"), "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n");
    const auto result = testsupport::RunCliInLanguageOfFile(
        {"--lang", "fr", "list", program.File("x.ov1")}, program.Path());
    EXPECT_EQ(result.status, 2);
    // The refusal must exit with 2 and be worded in the texts of language 2, quoting the rejected
    // value.
    EXPECT_TRUE(
        Has(result.err,
            DefaultTextUtf8(UserText("CLI_IDIOMA_INVALIDO", {Utf8Text("\"fr\"")}), 2).Bytes()))
        << result.err;
}

} // namespace

// Out of memory is said as what happened to which input, and what to do,
// never as the library's "std::bad_alloc". The program lets a test take the
// memory away without inputs large enough to exhaust it.
TEST(Language, OutOfMemoryNamesTheInputsAndWhatToDo)
{
    Files files;
    // Each case pairs a command line with the input its out-of-memory message must name. For the
    // feed import, that input is the feed folder, not the map file given with --map.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"import", files.list, "-o", files.imported}, files.list},
        {{"import-gtfs", files.feed, "-o", files.imported, "--map", files.existing, "--force"},
         files.feed},
    };
    // The variable is overwritten if already set and is seen by the runs started below. It is
    // removed after the loop so later runs in this process see memory as usual.
    ASSERT_EQ(::setenv("LETREIRO_CLI_TEST_OUT_OF_MEMORY", "1", 1), 0);
    for (const auto& [args, input] : cases) {
        SCOPED_TRACE(args[0]);
        const auto result = testsupport::RunCli(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Has(result.err,
                        DefaultTextUtf8(UserText("CLI_SEM_MEMORIA", {Utf8Text(input)}), 2).Bytes()))
            << result.err;
        // Beyond the expected message, the name of the standard exception must not appear anywhere
        // in the error stream.
        EXPECT_FALSE(Has(result.err, "bad_alloc")) << result.err;
    }
    ::unsetenv("LETREIRO_CLI_TEST_OUT_OF_MEMORY");
}
