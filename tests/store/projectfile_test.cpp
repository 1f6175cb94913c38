/*
 * Tests that the destination table of TDtm_Destino is saved to and opened from an SQLite file:
 * round trips, the stored schema, older schemas, refusal of files that are not projects, failed or
 * refused saves, write-ahead logs, stream writers, a full disk and paths that are no file. Most
 * tests use the fixture's table, opened with an empty path and filled by FillProject. Db opens the
 * file directly, both to forge files and to inspect saved ones. Dump renders rows as text so that
 * table state can be compared before and after each step. FilesBeside catches journals and
 * temporaries left next to a file, and DiskFillsAfter makes SQLite's writes fail with ENOSPC.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cp1252.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "notaprojectfile.h"
#include "projectfile.h"
#include "readfile.h"
#include "savefile.h"
#include "testsupport.h"

using store::MemTable;
using store::Value;
using testsupport::TempDir;

namespace {

using Strings = std::vector<std::string>;

// A raw sqlite3 connection kept apart from the project code, closed when it leaves scope;
// sqlite3_open creates the file if it does not exist, which the forging helpers rely on.
struct Db {
    explicit Db(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
    ~Db() { sqlite3_close(db); }
    void Exec(const std::string& sql)
    {
        // ASSERT_EQ in a void helper returns only from Exec, not from the test; the failing SQL is
        // streamed into the message.
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // Every value of a one-column query, as text ("NULL" for null).
    Strings Column(const std::string& sql)
    {
        Strings values;
        sqlite3_stmt* statement = nullptr;
        // A length of -1 makes SQLite read the SQL up to its terminating NUL.
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        // The statement is finalized before the connection can close, since sqlite3_close refuses
        // while statements are still open.
        sqlite3_finalize(statement);
        return values;
    }
    sqlite3* db = nullptr;
};

// Every stored row, both kinds, each field as text, in the table's order.
Strings Dump(const MemTable& table)
{
    Strings rows;
    for (const MemTable::Values* row : table.AllRows()) {
        std::string text;
        for (int f = 0; f < table.FieldCount(); ++f) {
            // Each value is tried as null, then int32, then bool; anything else is taken as a
            // string, so text is quoted and '' stays distinct from null. A row with PAINEL 1 and
            // empty ROTULO1 yields "PAINEL=1 ... ROTULO1='' ...".
            const Value& value = (*row)[static_cast<std::size_t>(f)];
            text += table.Field(f).name + "=";
            if (store::IsNull(value)) {
                text += "null";
            } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
                text += std::to_string(*i);
            } else if (const auto* b = std::get_if<bool>(&value)) {
                text += *b ? "true" : "false";
            } else {
                text += "'" + std::get<std::string>(value) + "'";
            }
            text += " ";
        }
        rows.push_back(text);
    }
    return rows;
}

// NovaLinha starts a row for the panel, the key fields are set, `more` fills further fields, and
// only then does Gravar commit. A failed ASSERT here ends only this helper.
void AddRow(TDtm_Destino& dtm, int panel, int number, bool extra,
            const std::function<void()>& more = {})
{
    ASSERT_TRUE(dtm.NovaLinha(panel));
    dtm.Campo("PAINEL").SetInteger(panel);
    dtm.Campo("NRO_DESTINO").SetInteger(number);
    dtm.Campo("EXTRA").SetBoolean(extra);
    if (more) {
        more();
    }
    ASSERT_TRUE(dtm.Gravar());
}

// A project with both kinds, a placeholder, rotating slots and accents.
void FillProject(TDtm_Destino& dtm)
{
    // The accented name is converted to the table's single-byte encoding; the schema test expects
    // it back as UTF-8 in the file.
    const std::string saoPaulo = platform::Utf8ToCp1252("São Paulo");
    AddRow(dtm, 1, 1, false, [&] {
        dtm.Campo("NRO_LINHAS").SetInteger(16);
        dtm.Campo("NRO_COLUNAS").SetInteger(128);
        dtm.Campo("COR_PADRAO").SetInteger(0x00FFFF);
        // The explicit length of 9 is needed because the literal holds an embedded NUL, where a
        // plain literal would stop; the high bytes check that blob bytes survive unchanged.
        dtm.CampoBlob("CONFIG_PAINEL", 1).SetString(std::string("1|\0\x01\xFF\x80|x", 9));
        dtm.CampoNumerado("NRO_ROTATIVO", 1).SetInteger(1);
        dtm.CampoNumerado("TPO_ROTATIVO", 1).SetInteger(3);
        dtm.CampoNumerado("SENTIDO_ROTATIVO", 1).SetInteger(-1);
        dtm.CampoNumerado("ROTULO", 1).SetString(saoPaulo);
        // Slot 3 holds an empty string and slot 2 is never set, so the round trip can tell empty
        // from null; the first test expects the calculated ROTULO to read "São Paulo|VIA", with
        // the null slot 2 left out.
        dtm.CampoBlob("CONFIG_PAINEL", 3).SetString("");
        dtm.CampoNumerado("ROTULO", 3).SetString("VIA");
        dtm.Campo("ROLAGEM").SetBoolean(true);
        dtm.Campo("TAMANHO_MENSAGEM").SetInteger(97);
    });
    // This row, (2,1), is added before (1,2), yet the schema test expects the file's rows in the
    // order (1,1), (1,2), (2,1), then the extra.
    AddRow(dtm, 2, 1, false, [&] {
        dtm.Campo("DIV_COLUNA").SetInteger(20);
        dtm.Campo("COR_DIVISAO").SetInteger(0x0000FF);
        dtm.CampoNumerado("ROTULO", 1).SetString("LADO");
    });
    // Row (1,2) has NOVO set and no label, which gives the "NULL" label and the placeholder the
    // tests look for.
    AddRow(dtm, 1, 2, false, [&] { dtm.Campo("NOVO").SetBoolean(true); });
    // The only extra row, which the file stores after every destination row.
    AddRow(dtm, 3, 1, true, [&] {
        dtm.Campo("FONTE_HORARIO").SetInteger(10);
        dtm.Campo("POSXINICIAL").SetInteger(10);
        dtm.Campo("POSXFINAL").SetInteger(35);
        dtm.Campo("TIPOONIBUS").SetInteger(5);
        dtm.CampoNumerado("ROTULO", 1).SetString("EXTRA");
    });
}

// A database marked as ours, made by the given statements.
std::function<void(const std::string&)> Ours(const std::string& sql)
{
    // Returns a closure, so it can serve as a Case::make. The application_id is written before the
    // SQL runs, which is what separates these files from the "another program" case.
    return [sql](const std::string& path) {
        Db db(path);
        db.Exec("PRAGMA application_id = " + std::to_string(store::ProjectFile::kApplicationId));
        db.Exec(sql);
    };
}

// A project of ours that another program was changing when it was killed:
// a hot rollback journal, or a write-ahead log that was never merged.
void LeaveUnfinished(const std::string& path, bool writeAheadLog)
{
    // First a committed file with one row; the child then leaves a change behind in a second file.
    Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, NRO_DESTINO INTEGER, "
         "CONFIG_PAINEL1 BLOB); INSERT INTO Cds_DestinosExtras VALUES (1, 1, x'31')")(path);
    // The child ends with _exit, so no destructor, sqlite3_close or exit handler runs, and the
    // open transaction or log remains as if the process had been killed.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // In WAL mode, wal_autocheckpoint 0 keeps the committed insert in the -wal file only. In
        // rollback mode, cache_size 1 with 499 rows of 4000 bytes (x from 2 to 500) forces pages
        // into the main file mid-transaction, so the -journal is hot.
        sqlite3_exec(db,
                     writeAheadLog ? "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                     "INSERT INTO Cds_DestinosExtras VALUES (1, 2, x'32')"
                                   : "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(x) AS "
                                     "(SELECT 2 UNION ALL SELECT x + 1 FROM n WHERE x < 500) "
                                     "INSERT INTO Cds_DestinosExtras SELECT 1, x, zeroblob(4000) "
                                     "FROM n",
                     nullptr, nullptr, nullptr);
        _exit(0); // killed: nothing is closed, committed or rolled back
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This checks that the leftover file really exists, so the case tests what it claims.
    ASSERT_EQ(access((path + (writeAheadLog ? "-wal" : "-journal")).c_str(), F_OK), 0);
}

// The names in the folder of `path` that begin with its name.
Strings FilesBeside(const std::string& path)
{
    // The prefix match keeps the file itself along with -journal, -wal, -shm and any temporary
    // named after it; sorting makes the comparisons independent of directory order.
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string name = path.substr(path.rfind('/') + 1);
    Strings files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (std::string(entry->d_name).rfind(name, 0) == 0) {
                files.push_back(entry->d_name);
            }
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Each test gets a fresh temporary folder and a table opened empty and filled by FillProject.
class ProjectFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dtm.AbrirTabela(""));
        FillProject(dtm);
    }
    TempDir dir;
    TDtm_Destino dtm;
};

} // namespace

TEST_F(ProjectFileTest, SaveAndOpenGiveBothKindsBackWithNullsReadAsZero)
{
    const std::string path = dir.File("linhas.ov1");
    // The extra kind is shown before saving; the save must keep that mode and the single extra
    // label, while a reopened table starts in destination mode with two labels.
    dtm.DefinirExtra(true);
    dtm.MontarRotulos(true);
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    EXPECT_TRUE(dtm.ModoExtra()) << "the kind shown is kept";
    EXPECT_EQ(dtm.Cds_Rotulos().RecordCount(), 1);

    // What stays in memory is what opening the file gives.
    const Strings saved = Dump(dtm.Cds_DestinosExtras());
    TDtm_Destino reopened;
    ASSERT_TRUE(reopened.AbrirTabela(path));
    EXPECT_EQ(Dump(reopened.Cds_DestinosExtras()), saved);
    EXPECT_FALSE(reopened.ModoExtra());
    EXPECT_EQ(reopened.Cds_Rotulos().RecordCount(), 2)
        << "destination numbers 1 and the placeholder 2";

    MemTable& rows = reopened.Cds_DestinosExtras();
    // Locate takes pairs of field index and value; the second lookup, with 2 at index 4, finds the
    // placeholder row.
    ASSERT_TRUE(rows.Locate({{1, std::int32_t{1}}, {4, std::int32_t{1}}}));
    EXPECT_EQ(reopened.Campo("ROTULO").AsString(), platform::Utf8ToCp1252("São Paulo|VIA"));
    EXPECT_EQ(reopened.CampoBlob("CONFIG_PAINEL", 1).AsString(),
              std::string("1|\0\x01\xFF\x80|x", 9));
    EXPECT_EQ(reopened.CampoBlob("CONFIG_PAINEL", 3).Get(), Value(std::string()))
        << "empty stays empty, not null";
    // Blob and text slots keep null, while integer slots such as NRO_ROTATIVO 2, never set, read
    // back as 0.
    EXPECT_TRUE(reopened.CampoBlob("CONFIG_PAINEL", 2).IsNull()) << "an unused slot stays null";
    EXPECT_EQ(reopened.CampoNumerado("NRO_ROTATIVO", 2).Get(), Value(std::int32_t{0}));
    EXPECT_EQ(reopened.CampoNumerado("SENTIDO_ROTATIVO", 1).AsInteger(), -1);
    EXPECT_EQ(reopened.Campo("DIV_COLUNA").Get(), Value(std::int32_t{0}))
        << "null integer reads back as 0";
    EXPECT_EQ(reopened.Campo("NOVO").Get(), Value(false)) << "null Boolean reads back as false";
    EXPECT_EQ(reopened.Campo("ROLAGEM").Get(), Value(true));
    EXPECT_TRUE(reopened.CampoNumerado("ROTULO", 2).IsNull()) << "texts keep their nulls";
    ASSERT_TRUE(rows.Locate({{1, std::int32_t{1}}, {4, std::int32_t{2}}}));
    EXPECT_TRUE(reopened.Campo("NOVO").AsBoolean()) << "the placeholder stays one";

    // Once nulls have become 0 and false, saving again gives the same bytes.
    const std::string first = dir.File("first.ov1");
    const std::string second = dir.File("second.ov1");
    ASSERT_TRUE(reopened.SalvarArquivo(first));
    ASSERT_TRUE(reopened.SalvarArquivo(second));
    EXPECT_TRUE(testsupport::ReadFile(first) == testsupport::ReadFile(second));
    EXPECT_EQ(Dump(reopened.Cds_DestinosExtras()), saved);
}

TEST_F(ProjectFileTest, FileIsAnSqliteTableOfTheStoredFields)
{
    const std::string path = dir.File("schema.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    Db db(path);
    EXPECT_EQ(db.Column("PRAGMA application_id"),
              Strings{std::to_string(store::ProjectFile::kApplicationId)});
    Strings expectedColumns;
    Strings expectedTypes;
    for (const store::FieldDef& field : store::DestinationTableFields()) {
        if (field.calculated) {
            continue;
        }
        expectedColumns.push_back(field.name);
        // The index is the field type's enum value, so this expects the order integer, Boolean,
        // text, blob; calculated fields are skipped because they are never stored.
        const char* types[] = {"INTEGER", "BOOLEAN", "VARCHAR(100)", "BLOB"};
        expectedTypes.push_back(types[static_cast<int>(field.type)]);
    }
    EXPECT_EQ(db.Column("SELECT name FROM pragma_table_info('Cds_DestinosExtras') ORDER BY cid"),
              expectedColumns);
    EXPECT_EQ(db.Column("SELECT type FROM pragma_table_info('Cds_DestinosExtras') ORDER BY cid"),
              expectedTypes);
    // Only the one table is expected in the schema: no index, view or other table.
    EXPECT_EQ(db.Column("SELECT name FROM sqlite_master"), Strings{"Cds_DestinosExtras"});
    // Rows in the table's order (destinations first), texts as UTF-8, Booleans as 0/1.
    EXPECT_EQ(db.Column("SELECT ROTULO1 FROM Cds_DestinosExtras"),
              (Strings{"São Paulo", "NULL", "LADO", "EXTRA"}));
    EXPECT_EQ(db.Column("SELECT EXTRA FROM Cds_DestinosExtras"), (Strings{"0", "0", "0", "1"}));
    // Only row (1,1) set CONFIG_PAINEL1, and its blob is stored as a blob.
    EXPECT_EQ(db.Column("SELECT typeof(CONFIG_PAINEL1) FROM Cds_DestinosExtras"),
              (Strings{"blob", "null", "null", "null"}));
    // No FillProject row sets ROTATIVO, and the file keeps it null in all four rows.
    EXPECT_EQ(db.Column("SELECT typeof(ROTATIVO) FROM Cds_DestinosExtras"),
              (Strings{"null", "null", "null", "null"}));
}

TEST_F(ProjectFileTest, OlderSchemaOpensByColumnName)
{
    const std::string path = dir.File("older.ov1");
    {
        Db db(path);
        db.Exec("PRAGMA application_id = " + std::to_string(store::ProjectFile::kApplicationId));
        // The older layout reorders columns, changes case (rotulo1, Cor_Padrao), declares other
        // types (TEXT, REAL), adds an unknown column, and has a ROTULO column that names a
        // calculated field.
        db.Exec("CREATE TABLE Cds_DestinosExtras (NRO_DESTINO INTEGER, PAINEL TEXT, EXTRA BOOLEAN, "
                "rotulo1 VARCHAR(100), Cor_Padrao REAL, SOMETHING_NEW TEXT, ROTULO TEXT)");
        db.Exec("INSERT INTO Cds_DestinosExtras VALUES (2, '1', 'true', 'Ol\xC3\xA1', 65535.0, "
                "'x', 'ignored')");
        // The first row, with EXTRA 'true', is read as an extra and this one as a destination, so
        // destination mode shows one row with PAINEL 2.
        db.Exec("INSERT INTO Cds_DestinosExtras VALUES (1, 2, NULL, NULL, NULL, NULL, NULL)");
    }
    dtm.Fechar();
    ASSERT_TRUE(dtm.AbrirTabela(path));
    MemTable& rows = dtm.Cds_DestinosExtras();
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(dtm.Campo("PAINEL").AsInteger(), 2);
    EXPECT_EQ(dtm.Campo("EXTRA").Get(), Value(false));
    // FONTE_HORARIO stays null, while TIPOONIBUS below reads 1: an absent column leaves each field
    // at its own default.
    EXPECT_TRUE(dtm.Campo("FONTE_HORARIO").IsNull()) << "a missing column stays null";
    // Each missing stored field is named once, for the user to hear of.
    const auto& missing = dtm.ColunasAusentes();
    for (const char* present : {"NRO_DESTINO", "PAINEL", "EXTRA", "ROTULO1", "COR_PADRAO"}) {
        EXPECT_EQ(std::count(missing.begin(), missing.end(), present), 0) << present;
    }
    for (const char* absent :
         {"FONTE_HORARIO", "TAMANHO_MENSAGEM", "TIPOONIBUS", "CONFIG_PAINEL1"}) {
        EXPECT_EQ(std::count(missing.begin(), missing.end(), absent), 1) << absent;
    }
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "ROTULO"), 0)
        << "calculated, never stored";
    EXPECT_EQ(dtm.Campo("TIPOONIBUS").AsInteger(), 1) << "a missing column keeps its default";
    EXPECT_TRUE(dtm.Campo("ROTULO1").IsNull());

    // In extra mode the first row shows its converted values: '1' as 1, 65535.0 as 65535, and the
    // UTF-8 "Olá" as one accented byte. Its ROTULO value 'ignored' is not read.
    dtm.DefinirExtra(true);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(dtm.Campo("PAINEL").AsInteger(), 1);
    EXPECT_EQ(dtm.Campo("COR_PADRAO").AsInteger(), 65535);
    EXPECT_EQ(dtm.Campo("ROTULO1").AsString(), "Ol\xE1");
    EXPECT_EQ(dtm.Campo("ROTULO").AsString(), "Ol\xE1") << "the row label is calculated, not read";

    // Saved again, the file has every column.
    ASSERT_TRUE(dtm.SalvarArquivo(dir.File("again.ov1")));
    // After a save that writes every column, the list of absent columns is empty.
    EXPECT_TRUE(dtm.ColunasAusentes().empty());
}

TEST_F(ProjectFileTest, FilesThatAreNotProjectsAreRefusedAndNothingIsLost)
{
    const std::string good = dir.File("good.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(good));
    // A real project, made large enough that cutting it loses rows.
    TDtm_Destino big;
    ASSERT_TRUE(big.AbrirTabela(""));
    for (int n = 1; n <= 60; ++n) {
        AddRow(big, 1, n, false, [&] {
            big.CampoBlob("CONFIG_PAINEL", 1).SetString(std::string(3000, 'a' + n % 26));
        });
    }
    const std::string bigPath = dir.File("big.ov1");
    ASSERT_TRUE(big.SalvarArquivo(bigPath));
    const std::string whole = testsupport::ReadFile(bigPath);

    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    // Each case forges a file and gives a substring the error must contain: not SQLite, not ours,
    // damaged or cut, views and virtual or generated tables refused before reading, values over 16
    // MiB (16777217 is one byte more), sizes or numbers out of range, duplicate rows, and changes
    // left unfinished by another process.
    const std::vector<Case> cases = {
        {"text.ov1",
         [](const std::string& p) { testsupport::WriteFile(p, "NRO_DESTINO;PAINEL\n1;1\n"); },
         "not a database"},
        {"empty.ov1", [](const std::string& p) { testsupport::WriteFile(p, ""); }, "empty"},
        {"other.ov1",
         [](const std::string& p) {
             Db db(p);
             db.Exec("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER)");
         },
         "another program"},
        {"notable.ov1",
         [](const std::string& p) {
             Db db(p);
             db.Exec("PRAGMA application_id = "
                     + std::to_string(store::ProjectFile::kApplicationId));
             db.Exec("CREATE TABLE t (x)");
         },
         "no Cds_DestinosExtras"},
        {"cut.ov1",
         [&](const std::string& p) {
             // Half of the big file: the header is intact but pages holding rows are gone.
             testsupport::WriteFile(p, whole.substr(0, whole.size() / 2));
         },
         "damaged"},
        {"header.ov1",
         [&](const std::string& p) { testsupport::WriteFile(p, whole.substr(0, 60)); },
         "incomplete"},
        // Damage where no row lies: the rows read well, the file is still
        // refused.
        {"freelist.ov1",
         [&](const std::string& p) {
             // Creating and dropping a 20000-byte blob leaves free pages, which are damaged
             // afterwards while every row page stays intact.
             testsupport::WriteFile(p, whole);
             {
                 Db db(p);
                 db.Exec("CREATE TABLE spare (x BLOB); INSERT INTO spare VALUES "
                         "(zeroblob(20000)); DROP TABLE spare");
             }
             std::string bytes = testsupport::ReadFile(p);
             // Reads a 4-byte big-endian number at a byte offset, as SQLite's header stores them.
             auto number = [&bytes](std::size_t at) {
                 std::size_t n = 0;
                 for (std::size_t i = at; i < at + 4; ++i) {
                     n = n * 256 + static_cast<unsigned char>(bytes[i]);
                 }
                 return n;
             };
             // The header writes the largest page, 65536 bytes, as 1.
             const std::size_t stored = number(16) >> 16;
             const std::size_t pageSize = stored == 1 ? 65536 : stored;
             // Offset 32 holds the first free-list trunk page, numbered from 1; trunk 3 with
             // 4096-byte pages starts at byte 8192, and its leaf count sits at bytes 4 to 7.
             const std::size_t trunk = number(32);
             ASSERT_GT(trunk, 0u) << "the file has free pages";
             // The free-list page says it lists far more pages than it holds.
             bytes.replace((trunk - 1) * pageSize + 4, 4, "\x7F\xFF\xFF\xFF");
             testsupport::WriteFile(p, bytes);
         },
         "damaged"},
        // One byte of the header's schema format spoiled.
        {"schema.ov1",
         [&](const std::string& p) {
             std::string bytes = whole;
             // Byte 47 is the low byte of the schema format number, stored as 4 bytes from offset
             // 44.
             bytes[47] = '\x05';
             testsupport::WriteFile(p, bytes);
         },
         "the file is damaged: its schema format number is 5, where SQLite writes 1 to 4"},
        {"page.ov1",
         [&](const std::string& p) { testsupport::WriteFile(p, whole.substr(0, 4096)); },
         "incomplete"},
        {"range.ov1",
         [](const std::string& p) {
             Db db(p);
             db.Exec("PRAGMA application_id = "
                     + std::to_string(store::ProjectFile::kApplicationId));
             db.Exec("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, NRO_DESTINO INTEGER)");
             db.Exec("INSERT INTO Cds_DestinosExtras VALUES (1, 1)");
             // 4294967296 is 2^32, beyond the table's 32-bit integers, so the second row is
             // refused.
             db.Exec("INSERT INTO Cds_DestinosExtras VALUES (1, 4294967296)");
         },
         "row 2, column NRO_DESTINO"},
        {"bytes.ov1",
         [](const std::string& p) {
             Db db(p);
             db.Exec("PRAGMA application_id = "
                     + std::to_string(store::ProjectFile::kApplicationId));
             db.Exec("CREATE TABLE Cds_DestinosExtras (NOVO BOOLEAN, CONFIG_PAINEL1 BLOB)");
             // CONFIG_PAINEL1 holds an integer, not bytes, and is refused.
             db.Exec("INSERT INTO Cds_DestinosExtras VALUES (1, 7)");
         },
         "row 1, column CONFIG_PAINEL1"},
        // What would cost unbounded time or memory is refused before it is read.
        {"endless.ov1",
         Ours("CREATE VIEW Cds_DestinosExtras AS WITH RECURSIVE c(x) AS "
              "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x AS PAINEL FROM c"),
         "Cds_DestinosExtras is a view, not a table"},
        {"zeroblob.ov1",
         Ours("CREATE VIEW cds_destinosextras AS SELECT zeroblob(1000000000) AS CONFIG_PAINEL1"),
         "is a view"},
        {"virtual.ov1", Ours("CREATE VIRTUAL TABLE Cds_DestinosExtras USING fts5(ROTULO1)"),
         "is a virtual table"},
        {"generated.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, CONFIG_PAINEL1 BLOB GENERATED "
              "ALWAYS AS (zeroblob(100000000))); INSERT INTO Cds_DestinosExtras VALUES (1)"),
         "the column CONFIG_PAINEL1 of Cds_DestinosExtras is computed, not stored"},
        {"blob.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, CONFIG_PAINEL1 BLOB);"
              "INSERT INTO Cds_DestinosExtras VALUES (1, x'31');"
              "INSERT INTO Cds_DestinosExtras VALUES (1, zeroblob(16777217))"),
         "row 2, column CONFIG_PAINEL1: the value is too large (more than 16 MiB)"},
        {"longtext.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, ROTULO1 VARCHAR(100));"
              "INSERT INTO Cds_DestinosExtras VALUES (1, printf('%.*c', 16777217, 'x'))"),
         "row 1, column ROTULO1: the value is too large"},
        // Sizes and numbers beyond what a panel and the table can be.
        {"rows.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (NRO_LINHAS INTEGER, NRO_COLUNAS INTEGER);"
              "INSERT INTO Cds_DestinosExtras VALUES (16, 128);"
              "INSERT INTO Cds_DestinosExtras VALUES (1000, 1000000)"),
         "row 2, column NRO_LINHAS: the panel's row count 1000 is not between 0 and 32"},
        {"columns.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (NRO_LINHAS INTEGER, NRO_COLUNAS INTEGER);"
              "INSERT INTO Cds_DestinosExtras VALUES (16, 2147483647)"),
         "row 1, column NRO_COLUNAS: the panel's column count 2147483647 is not between 0 and 256"},
        {"number.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, NRO_DESTINO INTEGER);"
              "INSERT INTO Cds_DestinosExtras VALUES (1, 9999);"
              "INSERT INTO Cds_DestinosExtras VALUES (1, 2147483647)"),
         "row 2, column NRO_DESTINO: the number 2147483647 is above 9999"},
        // Two rows for one panel of one number: the pictures would draw one
        // and the controller get the other.
        {"twice.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, NRO_DESTINO INTEGER, EXTRA "
              "BOOLEAN, NOVO BOOLEAN);"
              "INSERT INTO Cds_DestinosExtras VALUES (1, 5, 0, 0), (1, 5, 1, 0), (2, 5, 0, 0),"
              "(1, 6, 0, 1), (1, 6, 0, 0), (1, 5, 0, 0)"),
         "destination 5 has two rows for panel 1, F; the second is row 6: delete one of them"},
        {"extratwice.ov1",
         Ours("CREATE TABLE Cds_DestinosExtras (PAINEL INTEGER, NRO_DESTINO INTEGER, EXTRA "
              "BOOLEAN);"
              "INSERT INTO Cds_DestinosExtras VALUES (3, 2, 1), (3, 2, 1)"),
         "extra 2 has two rows for panel 3"},
        // Another program's change left half done: reading must not finish
        // or undo it, and says what to do.
        {"hot.ov1", [](const std::string& p) { LeaveUnfinished(p, false); },
         "unfinished change waits in " + dir.File("hot.ov1") + "-journal: open the file once"},
        {"wal.ov1", [](const std::string& p) { LeaveUnfinished(p, true); },
         "changes to it wait in " + dir.File("wal.ov1") + "-wal"},
    };
    // In the duplicate case, rows 1 and 6 are both destination (1,5) and the message names row 6;
    // row 2 is an extra and row 3 is another panel. The hot and wal reasons are built with
    // dir.File, so they carry the full path.
    const Strings before = Dump(dtm.Cds_DestinosExtras());
    for (const Case& c : cases) {
        const std::string path = dir.File(c.name);
        c.make(path);
        const std::string bytes = testsupport::ReadFile(path);
        // Files and bytes are recorded first, so a reader that rolled back a journal or merged a
        // log would show up as a change.
        const Strings beside = FilesBeside(path);
        // Loading over an open project keeps it whole.
        try {
            // Loading must throw NotAProjectFile, with the path and the reason in its text, and
            // leave the open table's rows as they were.
            dtm.CarregarArquivo(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const store::NotAProjectFile& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(Dump(dtm.Cds_DestinosExtras()), before) << c.name;
        EXPECT_EQ(FilesBeside(path), beside) << "reading added or removed a file";

        // Opening it as the project leaves the table closed, the program going.
        TDtm_Destino other;
        // A fresh table opened on the same file must throw a UserError and stay closed.
        EXPECT_THROW(other.AbrirTabela(path), platform::UserError) << c.name;
        EXPECT_FALSE(other.Cds_DestinosExtras().IsOpen()) << c.name;
        EXPECT_TRUE(testsupport::ReadFile(path) == bytes) << c.name << " was changed";
    }
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheWorkAndTheOldFile)
{
    const std::string path = dir.File("keep.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    const std::string oldBytes = testsupport::ReadFile(path);
    AddRow(dtm, 4, 1, false, [&] { dtm.CampoNumerado("ROTULO", 1).SetString("UNSAVED"); });
    const Strings unsaved = Dump(dtm.Cds_DestinosExtras());

    // The read-only file must make the save throw WriteError; the mode is restored so that the
    // later save and the folder's cleanup can write.
    chmod(path.c_str(), 0444);
    EXPECT_THROW(dtm.SalvarArquivo(path), platform::WriteError);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(Dump(dtm.Cds_DestinosExtras()), unsaved);
    EXPECT_EQ(testsupport::ReadFile(path), oldBytes);
    // A path in a folder that does not exist must also fail without touching the rows in memory.
    EXPECT_THROW(dtm.SalvarArquivo(dir.File("missing/folder.ov1")), platform::WriteError);
    EXPECT_EQ(Dump(dtm.Cds_DestinosExtras()), unsaved);

    // No temporary is left beside the project.
    Strings files;
    // Entries starting with '.' (the folder itself, its parent and hidden files) are skipped; only
    // the project may remain.
    if (DIR* folder = opendir(dir.Path().c_str())) {
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] != '.') {
                files.push_back(entry->d_name);
            }
        }
        closedir(folder);
    }
    EXPECT_EQ(files, Strings{"keep.ov1"});
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    TDtm_Destino reopened;
    ASSERT_TRUE(reopened.AbrirTabela(path));
    // Five rows are expected: the four from FillProject plus the unsaved one added above.
    EXPECT_EQ(reopened.Cds_DestinosExtras().AllRows().size(), 5u);
}

TEST(ProjectFile, SavingAClosedTableWritesNothingAndOpensAnExistingFile)
{
    TempDir dir;
    TDtm_Destino dtm;
    const std::string missing = dir.File("none.ov1");
    // A table that was never opened saves nothing and returns false, and loading a missing file
    // also returns false.
    EXPECT_FALSE(dtm.SalvarArquivo(missing));
    EXPECT_NE(access(missing.c_str(), F_OK), 0);
    EXPECT_FALSE(dtm.CarregarArquivo(missing));

    TDtm_Destino writer;
    ASSERT_TRUE(writer.AbrirTabela(""));
    AddRow(writer, 1, 1, false);
    const std::string existing = dir.File("there.ov1");
    ASSERT_TRUE(writer.SalvarArquivo(existing));
    const std::string bytes = testsupport::ReadFile(existing);
    // With an existing file, saving a closed table opens that file as the project instead of
    // writing it: the bytes stay and one row appears.
    EXPECT_TRUE(dtm.SalvarArquivo(existing));
    EXPECT_EQ(testsupport::ReadFile(existing), bytes);
    EXPECT_EQ(dtm.Cds_DestinosExtras().RecordCount(), 1) << "the existing file became the project";
}

TEST_F(ProjectFileTest, AProjectInWriteAheadLogModeOpensAndLeavesNothingBesideIt)
{
    const std::string path = dir.File("wal.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    const Strings saved = Dump(dtm.Cds_DestinosExtras());
    {
        Db db(path);
        // WAL mode is stored in the file header, and when this last connection closes SQLite
        // merges and removes the log.
        EXPECT_EQ(db.Column("PRAGMA journal_mode = WAL"), Strings{"wal"});
    }
    ASSERT_EQ(FilesBeside(path), Strings{"wal.ov1"}) << "sqlite3 merged and removed its log";
    TDtm_Destino opened;
    ASSERT_TRUE(opened.AbrirTabela(path));
    EXPECT_EQ(Dump(opened.Cds_DestinosExtras()), saved);
    EXPECT_EQ(FilesBeside(path), Strings{"wal.ov1"}) << "no -wal or -shm left by reading";
}

// Each case below gets a project freshly opened from the old file.
TEST_F(ProjectFileTest, ASaveBeyondTheReadersLimitsIsRefusedAndTheOldFileStays)
{
    const std::string path = dir.File("keep.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    const std::string oldBytes = testsupport::ReadFile(path);
    struct Case {
        const char* field;
        Value value;
        std::string message;
    };
    // The limits match those the reader enforces: numbers up to 9999, rows 0 to 32, columns 0 to
    // 256, values up to 16 MiB (one more byte here). Messages locate the row by destination and
    // panel rather than by row number.
    const Case cases[] = {
        {"NRO_DESTINO", std::int32_t{10000},
         "destination 10000, panel 2 (L), column NRO_DESTINO: the number 10000 is above 9999"},
        {"NRO_LINHAS", std::int32_t{33},
         "destination 1, panel 2 (L), column NRO_LINHAS: the panel's row count 33"},
        {"NRO_COLUNAS", std::int32_t{-1}, "column NRO_COLUNAS: the panel's column count -1"},
        {"CONFIG_PAINEL2", std::string(16 * 1024 * 1024 + 1, '1'),
         "destination 1, panel 2 (L), column CONFIG_PAINEL2: the value is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TDtm_Destino project;
        ASSERT_TRUE(project.AbrirTabela(path));
        // (2,1) is the only row with panel 2, so this lookup finds it.
        ASSERT_TRUE(project.Cds_DestinosExtras().Locate(
            {{project.Cds_DestinosExtras().RequireField("PAINEL"), std::int32_t{2}}}));
        ASSERT_TRUE(project.Editar());
        project.Campo(c.field).Set(c.value);
        ASSERT_TRUE(project.Gravar());
        const Strings unsaved = Dump(project.Cds_DestinosExtras());
        try {
            project.SalvarArquivo(path);
            ADD_FAILURE() << "saved";
        } catch (const platform::UserError& e) {
            const std::string message = e.what();
            // The message must start with the path followed by " was not saved: ".
            EXPECT_EQ(message.rfind(path + " was not saved: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        EXPECT_TRUE(testsupport::ReadFile(path) == oldBytes);
        EXPECT_EQ(FilesBeside(path), Strings{"keep.ov1"}) << "no temporary was made";
        EXPECT_EQ(Dump(project.Cds_DestinosExtras()), unsaved) << "the work stays";
    }
}

// A writer that keeps its content streams apart gives each as its row is
// written: it takes the table's place, an empty one stays an empty blob,
// the table's value stands where none is given, and one beyond the reader's
// limits is refused as the table's own would be.
TEST_F(ProjectFileTest, StreamsMadeAsTheRowsAreWrittenTakeTheTablesPlace)
{
    const std::string path = dir.File("made.ov1");
    const MemTable& table = dtm.Cds_DestinosExtras();
    // RequireField gives the field's index; the panel and number indexes are cast to size_t to
    // index a row.
    const auto panel = static_cast<std::size_t>(table.RequireField("PAINEL"));
    const auto number = static_cast<std::size_t>(table.RequireField("NRO_DESTINO"));
    const int first = table.RequireField("CONFIG_PAINEL1");
    const int second = table.RequireField("CONFIG_PAINEL2");
    auto made = [&](bool tooLarge) {
        // The inner lambda outlives the call to made, so it captures by copy; a reference to
        // tooLarge would dangle. Returning true means bytes were supplied, returning false keeps
        // the table's value. For (2,1) CONFIG_PAINEL1 it returns true without filling bytes, and
        // the file expects X'' there.
        return [=](const MemTable::Values& row, int field, std::string& bytes) {
            const int p = std::get<std::int32_t>(row[panel]);
            const int n = std::get<std::int32_t>(row[number]);
            if (field == second) {
                // With tooLarge set, panel 2's second slot gets 16 MiB plus one byte, which must
                // fail the whole write.
                bytes = tooLarge && p == 2 ? std::string(16 * 1024 * 1024 + 1, 'T')
                                           : "made " + std::to_string(p) + "-" + std::to_string(n);
                return true;
            }
            return field == first && p == 2;
        };
    };
    dtm.WriteProjectFile(path, made(false));
    const std::string written = testsupport::ReadFile(path);
    {
        Db db(path);
        // (1,1) keeps its own blob from FillProject, (2,1) has the empty one from the callback,
        // the others stay NULL, and every row's CONFIG_PAINEL2 comes from the callback.
        EXPECT_EQ(db.Column("SELECT quote(CONFIG_PAINEL1) || ' ' || CAST(CONFIG_PAINEL2 AS TEXT) "
                            "FROM Cds_DestinosExtras ORDER BY EXTRA, PAINEL, NRO_DESTINO"),
                  (Strings{"X'317C0001FF807C7800' made 1-1", "NULL made 1-2", "X'' made 2-1",
                           "NULL made 3-1"}));
    }

    try {
        dtm.WriteProjectFile(path, made(true));
        ADD_FAILURE() << "saved";
    } catch (const platform::UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  path
                      + " was not saved: destination 1, panel 2 (L), column CONFIG_PAINEL2: "
                        "the value is too large (more than 16 MiB)");
    }
    // The refused write leaves the earlier file byte for byte, with nothing beside it.
    EXPECT_TRUE(testsupport::ReadFile(path) == written);
    EXPECT_EQ(FilesBeside(path), Strings{"made.ov1"});
}

// The disk fills up after `room` more bytes of SQLite's writes, while one
// lives: the system VFS's write calls are replaced.
class DiskFillsAfter {
  public:
    // sRoom is static because the replacement is a plain function pointer with no context. Only
    // the write calls that the default VFS knows are replaced, and those names are kept so they
    // can be restored.
    explicit DiskFillsAfter(long room)
    {
        sRoom = room;
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        for (const char* call : {"pwrite", "pwrite64"}) {
            if (vfs->xGetSystemCall(vfs, call)) {
                EXPECT_EQ(
                    vfs->xSetSystemCall(vfs, call, reinterpret_cast<sqlite3_syscall_ptr>(&Write)),
                    SQLITE_OK);
                mReplaced.push_back(call);
            }
        }
        EXPECT_FALSE(mReplaced.empty()) << "SQLite writes without pwrite";
    }
    ~DiskFillsAfter()
    {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        for (const char* call : mReplaced) {
            // A null pointer restores the VFS's own call for that name.
            vfs->xSetSystemCall(vfs, call, nullptr);
        }
    }
    // Copying is deleted so that a single instance owns the replacement and restores it once.
    DiskFillsAfter(const DiskFillsAfter&) = delete;
    DiskFillsAfter& operator=(const DiskFillsAfter&) = delete;

  private:
    // A write larger than the room left fails whole with ENOSPC; otherwise it uses up room and
    // really writes. With room 100, a 60-byte write succeeds and the next 60-byte write fails.
    static ssize_t Write(int fd, const void* bytes, size_t size, off_t offset)
    {
        if (static_cast<long>(size) > sRoom) {
            errno = ENOSPC;
            return -1;
        }
        sRoom -= static_cast<long>(size);
        return pwrite(fd, bytes, size, offset);
    }
    // Shared by every instance, so only one should live at a time.
    static inline long sRoom = 0;
    std::vector<const char*> mReplaced;
};

// Writes go out in large batches: a full disk met by any of them, the
// last ones at the commit too, is named and leaves the old file as it was.
TEST_F(ProjectFileTest, AFullDiskMetWhileWritingSaysWhyAndKeepsTheOldFile)
{
    const std::string path = dir.File("full.ov1");
    ASSERT_TRUE(dtm.SalvarArquivo(path));
    const std::string oldBytes = testsupport::ReadFile(path);
    // 298 rows of 20000 bytes, about 5.96 MB, so 1 MiB of room runs out early and 5 MiB (5242880)
    // only near the end.
    for (int number = 3; number <= 300; ++number) {
        AddRow(dtm, 1, number, false,
               [&] { dtm.CampoBlob("CONFIG_PAINEL", 1).SetString(std::string(20000, 'F')); });
    }
    const std::pair<const char*, long> cases[] = {
        {"mid-way", 1024 * 1024},
        {"with the last writes", 5 * 1024 * 1024},
    };
    for (const auto& [name, room] : cases) {
        SCOPED_TRACE(name);
        try {
            // `full` is destroyed when the try block is left, before the handler runs, so the
            // checks after it read with the real write calls.
            DiskFillsAfter full(room);
            dtm.WriteProjectFile(path);
            ADD_FAILURE() << "saved";
        } catch (const platform::WriteError& e) {
            EXPECT_EQ(e.ErrorNumber(), ENOSPC) << e.what();
        }
        EXPECT_TRUE(testsupport::ReadFile(path) == oldBytes);
        EXPECT_EQ(FilesBeside(path), Strings{"full.ov1"});
    }
    // With the disk no longer full, the same save succeeds and the reopened file has all 302 rows.
    dtm.WriteProjectFile(path);
    TDtm_Destino reopened;
    ASSERT_TRUE(reopened.AbrirTabela(path));
    EXPECT_EQ(reopened.Cds_DestinosExtras().AllRows().size(),
              dtm.Cds_DestinosExtras().AllRows().size());
}

TEST(ProjectFile, APathThatIsNoFileIsNamedWithWhatItIs)
{
    TempDir dir;
    mkdir(dir.File("folder.ov1").c_str(), 0755);
    mkfifo(dir.File("fifo.ov1").c_str(), 0644);
    // A directory and a FIFO named like projects must each throw a ReadError carrying that path
    // and leave the table closed.
    for (const char* name : {"folder.ov1", "fifo.ov1"}) {
        TDtm_Destino dtm;
        try {
            dtm.AbrirTabela(dir.File(name));
            ADD_FAILURE() << name << " opened";
        } catch (const platform::ReadError& e) {
            EXPECT_EQ(e.Path(), dir.File(name));
        }
        EXPECT_FALSE(dtm.Cds_DestinosExtras().IsOpen());
    }
}
