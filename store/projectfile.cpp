#include "projectfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "cp1252.h"
#include "destinationfields.h"
#include "memtable.h"
#include "notaprojectfile.h"
#include "panelposition.h"
#include "projectlimits.h"
#include "readfile.h"
#include "savefile.h"
#include "tableerror.h"

namespace store {
namespace {

using platform::UserText;

struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// A name read from a file, which may hold quotes of its own.
std::string QuotedName(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string Uppercase(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

const char* DeclaredType(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return "INTEGER";
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Text:
        return "VARCHAR(100)";
    case FieldType::Blob:
        return "BLOB";
    }
    return "BLOB";
}

std::vector<int> StoredFields(const MemTable& table)
{
    std::vector<int> fields;
    for (int i = 0; i < table.FieldCount(); ++i) {
        if (!table.Field(i).calculated) {
            fields.push_back(i);
        }
    }
    return fields;
}

// ---- Writing ----

// Rows written between two calls that start the disk on what has come.
constexpr std::size_t kRowsPerWriteBack = 512;
// Rows between two reports of a save's progress.
constexpr std::size_t kRowsPerProgress = 64;
// The pages a save holds before they go to the disk.
constexpr int kCacheKibibytes = 64 * 1024;

class Writer final {
  public:
    Writer(const std::string& path, bool replacing) : mPath(path), mReplacing(replacing) {}

    void Open(const std::string& file)
    {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        mDb.reset(db);
        Check(rc);
    }

    void Exec(const std::string& sql)
    {
        Check(sqlite3_exec(mDb.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }

    Statement Prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mDb.get(), sql.c_str(), -1, &statement, nullptr));
        return Statement(statement);
    }

    void Check(int rc) const
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
            // The system's reason, which SQLite keeps; a full disk may come
            // without one.
            int reason = mDb ? sqlite3_system_errno(mDb.get()) : 0;
            if ((rc & 0xFF) == SQLITE_FULL) {
                reason = ENOSPC;
            }
            throw platform::WriteError(mPath, reason, mReplacing);
        }
    }

    void Close() { Check(sqlite3_close(mDb.release())); }

  private:
    std::string mPath;
    bool mReplacing;
    Database mDb;
};

void BindBlob(Writer& writer, sqlite3_stmt* statement, int parameter, const std::string& bytes,
              sqlite3_destructor_type keep)
{
    // An empty stream is an empty blob, not null: binding no pointer would make it null.
    writer.Check(bytes.empty() ? sqlite3_bind_zeroblob(statement, parameter, 0)
                               : sqlite3_bind_blob(statement, parameter, bytes.data(),
                                                   static_cast<int>(bytes.size()), keep));
}

void Bind(Writer& writer, sqlite3_stmt* statement, int parameter, const FieldDef& field,
          const Value& value)
{
    if (IsNull(value)) {
        writer.Check(sqlite3_bind_null(statement, parameter));
        return;
    }
    switch (field.type) {
    case FieldType::Integer:
        writer.Check(sqlite3_bind_int(statement, parameter, std::get<std::int32_t>(value)));
        return;
    case FieldType::Boolean:
        writer.Check(sqlite3_bind_int(statement, parameter, std::get<bool>(value) ? 1 : 0));
        return;
    case FieldType::Text: {
        const std::string utf8 = platform::Cp1252ToUtf8(std::get<std::string>(value));
        writer.Check(sqlite3_bind_text(statement, parameter, utf8.data(),
                                       static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    case FieldType::Blob:
        BindBlob(writer, statement, parameter, std::get<std::string>(value), SQLITE_TRANSIENT);
        return;
    }
}

// Names a row by its kind, number and panel, as the user knows it.
UserText RowName(const MemTable& table, const MemTable::Values& row)
{
    auto value = [&](const char* name) -> const Value& {
        return row[static_cast<std::size_t>(table.RequireField(name))];
    };
    const auto* extra = std::get_if<bool>(&value("EXTRA"));
    const auto* number = std::get_if<std::int32_t>(&value("NRO_DESTINO"));
    const auto* panel = std::get_if<std::int32_t>(&value("PAINEL"));
    const bool isExtra = extra && *extra;
    const UserText kind =
        number ? UserText(isExtra ? "ERRO_PROJETO_EXTRA_N" : "ERRO_PROJETO_DESTINO_N", {*number})
               : UserText(isExtra ? "ERRO_PROJETO_EXTRA_SEM_NUMERO"
                                  : "ERRO_PROJETO_DESTINO_SEM_NUMERO");
    if (!panel) {
        return UserText("ERRO_PROJETO_LINHA_PAINEL_SEM_NUMERO", {kind});
    }
    if (const auto position = PanelPositionFromNumber(*panel)) {
        return UserText("ERRO_PROJETO_LINHA_PAINEL_POSICAO",
                        {kind, *panel, platform::Cp1252Text(std::string(PanelCode(*position)))});
    }
    return UserText("ERRO_PROJETO_LINHA_PAINEL", {kind, *panel});
}

platform::UserError ValueRefused(const MemTable& table, const MemTable::Values& row,
                                 const FieldDef& field, const std::string& path,
                                 const UserText& problem)
{
    return platform::UserError(
        UserText("ERRO_PROJETO_NAO_SALVO", {platform::Utf8Text(path), RowName(table, row),
                                            platform::Cp1252Text(field.name), problem}));
}

// Every value is held against what the reader takes before the file is
// touched, so that a save never leaves a project its reader refuses.
void CheckLimits(const MemTable& table, const std::vector<int>& fields, const std::string& path)
{
    for (const MemTable::Values* row : table.AllRows()) {
        for (int field : fields) {
            const FieldDef& def = table.Field(field);
            const Value& value = (*row)[static_cast<std::size_t>(field)];
            std::optional<UserText> problem;
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                problem = IntegerProblem(def.name, *number);
            } else if (const auto* bytes = std::get_if<std::string>(&value)) {
                // Texts are stored as UTF-8, which the reader measures.
                problem =
                    SizeProblem(def.type == FieldType::Text ? platform::Cp1252ToUtf8(*bytes).size()
                                                            : bytes->size());
            }
            if (problem) {
                throw ValueRefused(table, *row, def, path, *problem);
            }
        }
    }
}

// ---- Reading ----

// The path as an SQLite file URI, so that options can follow it; the
// characters URIs give a meaning to are escaped.
std::string FileUri(const std::string& path)
{
    std::string uri = path.rfind('/', 0) == 0 ? "file://" : "file:";
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = c != '%' && c != '?' && c != '#' && byte >= 0x20 && byte < 0x7F;
        uri += plain ? std::string(1, c) : "%" + platform::HexDigits(byte);
    }
    return uri;
}

class Reader final {
  public:
    explicit Reader(const std::string& path) : mPath(path) {}

    [[noreturn]] void Refuse(const UserText& reason) const { throw NotAProjectFile(mPath, reason); }

    // What an SQLite failure means to the user.
    [[noreturn]] void Fail(int rc) const
    {
        if (rc == SQLITE_READONLY_ROLLBACK) {
            Refuse(UserText("ERRO_PROJETO_JOURNAL", {platform::Utf8Text(mPath + "-journal")}));
        }
        switch (rc & 0xFF) {
        case SQLITE_NOTADB:
            Refuse(UserText("ERRO_PROJETO_NAO_E_BANCO"));
        case SQLITE_CORRUPT:
            Refuse(UserText("ERRO_PROJETO_DANIFICADO"));
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            Refuse(UserText("ERRO_PROJETO_NAO_ABRE"));
        default:
            Refuse(UserText("ERRO_PROJETO_ILEGIVEL", {platform::Utf8Text(sqlite3_errstr(rc))}));
        }
    }

    // Read-only, and no bigger value than a field may hold is ever built.
    // A file in write-ahead-log mode is opened as unchanging, so that
    // reading it leaves no -wal and -shm files beside it.
    void Open(bool writeAheadLog)
    {
        sqlite3* db = nullptr;
        const std::string uri = FileUri(mPath) + (writeAheadLog ? "?immutable=1" : "");
        const int rc =
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        mDb.reset(db);
        if (rc != SQLITE_OK) {
            Fail(sqlite3_extended_errcode(db));
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(kMaxValueBytes));
    }

    Statement Prepare(const std::string& sql, bool missingTableRefuses = false)
    {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(mDb.get(), sql.c_str(), -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            // A damaged byte in the table definitions, which SQLite reads
            // at the first statement, is no error of the statement's.
            if (rc == SQLITE_ERROR
                && std::string(sqlite3_errmsg(mDb.get())).rfind("malformed database schema", 0)
                       == 0) {
                Refuse(UserText("ERRO_PROJETO_DEFINICOES_ILEGIVEIS"));
            }
            if (missingTableRefuses && rc == SQLITE_ERROR) {
                Refuse(UserText("ERRO_PROJETO_SEM_TABELA",
                                {platform::Cp1252Text(kDestinationTableName)}));
            }
            Fail(rc);
        }
        return Statement(statement);
    }

    // The first column of a one-row pragma.
    std::string Pragma(const std::string& sql)
    {
        Statement statement = Prepare(sql);
        const int rc = sqlite3_step(statement.get());
        if (rc != SQLITE_ROW) {
            Fail(rc);
        }
        return Text(statement.get(), 0);
    }

    // The rows come from a table that stores them: a view or a virtual
    // table computes its rows, at any cost in time and memory.
    void RequireStoredTable()
    {
        const std::string table = kDestinationTableName;
        Statement schema =
            Prepare("SELECT type, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE");
        sqlite3_bind_text(schema.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(schema.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            Fail(rc);
        }
        const std::string type = rc == SQLITE_ROW ? Text(schema.get(), 0) : std::string();
        const std::string sql = Uppercase(rc == SQLITE_ROW ? Text(schema.get(), 1) : std::string());
        if (type == "view") {
            Refuse(UserText("ERRO_PROJETO_TABELA_E_VISAO", {platform::Cp1252Text(table)}));
        }
        if (type != "table") {
            Refuse(UserText("ERRO_PROJETO_SEM_TABELA", {platform::Cp1252Text(table)}));
        }
        if (sql.find("VIRTUAL") != std::string::npos
            && sql.find("VIRTUAL") < sql.find(Uppercase(table))) {
            Refuse(UserText("ERRO_PROJETO_TABELA_VIRTUAL", {platform::Cp1252Text(table)}));
        }
        // Generated columns are worked out at every read.
        Statement columns = Prepare("SELECT name, hidden FROM pragma_table_xinfo(?)");
        sqlite3_bind_text(columns.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
            if (sqlite3_column_int(columns.get(), 1) != 0) {
                Refuse(UserText(
                    "ERRO_PROJETO_COLUNA_CALCULADA",
                    {platform::Utf8Text(Text(columns.get(), 0)), platform::Cp1252Text(table)}));
            }
        }
        if (step != SQLITE_DONE) {
            Fail(step);
        }
    }

    // The column of row `row` (from 1) whose value SQLite found larger than
    // a field may hold; looked for only once the read has failed.
    std::string TooLargeColumn(long row, sqlite3_stmt* select)
    {
        for (int column = 0; column < sqlite3_column_count(select); ++column) {
            const char* name = sqlite3_column_name(select, column);
            const std::string quoted = QuotedName(name ? name : "");
            Statement one =
                Prepare("SELECT " + quoted + " FROM " + QuotedName(kDestinationTableName)
                        + " LIMIT 1 OFFSET " + std::to_string(row - 1));
            if (sqlite3_step(one.get()) == SQLITE_TOOBIG) {
                return name ? name : "";
            }
        }
        return "?";
    }

    const std::string& Path() const noexcept { return mPath; }

  private:
    static std::string Text(sqlite3_stmt* statement, int column)
    {
        const auto* text = sqlite3_column_text(statement, column);
        return text ? reinterpret_cast<const char*>(text) : std::string();
    }

    std::string mPath;
    Database mDb;
};

class BadValue final {
  public:
    BadValue(const Reader& reader, long row, const FieldDef& field)
        : mReader(reader), mRow(row), mField(field)
    {
    }
    [[noreturn]] void operator()(const UserText& what) const
    {
        mReader.Refuse(
            UserText("ERRO_PROJETO_VALOR_RUIM", {mRow, platform::Cp1252Text(mField.name), what}));
    }

  private:
    const Reader& mReader;
    long mRow;
    const FieldDef& mField;
};

// The bytes of a text or byte value, where SQLite holds them.
std::string_view BytesView(sqlite3_stmt* statement, int column, const BadValue& bad)
{
    const int size = sqlite3_column_bytes(statement, column);
    if (const auto problem = SizeProblem(static_cast<std::size_t>(size))) {
        bad(*problem);
    }
    const void* data = sqlite3_column_blob(statement, column);
    return data ? std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size))
                : std::string_view();
}

std::string Bytes(sqlite3_stmt* statement, int column, const BadValue& bad)
{
    return std::string(BytesView(statement, column, bad));
}

std::int32_t IntegerOf(sqlite3_stmt* statement, int column, const BadValue& bad)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(statement, column);
        if (number < std::numeric_limits<std::int32_t>::min()
            || number > std::numeric_limits<std::int32_t>::max()) {
            bad(UserText("ERRO_PROJETO_NUMERO_FORA", {number}));
        }
        return static_cast<std::int32_t>(number);
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(statement, column);
        if (!(number >= std::numeric_limits<std::int32_t>::min()
              && number <= std::numeric_limits<std::int32_t>::max())
            || std::floor(number) != number) {
            bad(UserText("ERRO_PROJETO_NUMERO_NAO_INTEIRO"));
        }
        return static_cast<std::int32_t>(number);
    }
    case SQLITE_TEXT:
        try {
            const Value value = MemTable::Convert(IntegerField("n"), Bytes(statement, column, bad));
            return std::get<std::int32_t>(value);
        } catch (const TableError&) {
            bad(UserText("ERRO_PROJETO_TEXTO_NAO_INTEIRO"));
        }
    default:
        bad(UserText("ERRO_PROJETO_BYTES_NO_NUMERO"));
    }
}

bool BooleanOf(sqlite3_stmt* statement, int column, const BadValue& bad)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column) != 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column) != 0.0;
    case SQLITE_TEXT:
        try {
            return std::get<bool>(
                MemTable::Convert(BooleanField("b"), Bytes(statement, column, bad)));
        } catch (const TableError&) {
            bad(UserText("ERRO_PROJETO_TEXTO_NAO_LOGICO"));
        }
    default:
        bad(UserText("ERRO_PROJETO_BYTES_NO_LOGICO"));
    }
}

// A content stream where SQLite holds it, checked as ValueOf checks it;
// nullopt for null.
std::optional<std::string_view> ContentOf(sqlite3_stmt* statement, int column, const BadValue& bad)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_BLOB:
    case SQLITE_TEXT:
        return BytesView(statement, column, bad);
    default:
        bad(UserText("ERRO_PROJETO_NUMERO_NOS_BYTES"));
    }
}

Value ValueOf(sqlite3_stmt* statement, int column, const FieldDef& field, const BadValue& bad)
{
    switch (field.type) {
    case FieldType::Integer: {
        const std::int32_t number = IntegerOf(statement, column, bad);
        if (const auto problem = IntegerProblem(field.name, number)) {
            bad(*problem);
        }
        return number;
    }
    case FieldType::Boolean:
        return BooleanOf(statement, column, bad);
    case FieldType::Text:
        if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
            return {};
        }
        if (sqlite3_column_type(statement, column) != SQLITE_BLOB) {
            // Numbers come as their text; sqlite3_column_text makes it.
            sqlite3_column_text(statement, column);
        }
        return platform::Utf8ToCp1252(Bytes(statement, column, bad));
    case FieldType::Blob:
        if (const auto content = ContentOf(statement, column, bad)) {
            return std::string(*content);
        }
        return {};
    }
    return {};
}

std::uint32_t BigEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

bool NonEmptyFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// Looks at the 100-byte database header before SQLite does, so that a cut
// file is named as such rather than read as an empty or foreign database.
// Gives whether the file is in write-ahead-log mode.
bool CheckHeader(const Reader& reader)
{
    std::string head;
    std::uint64_t size = 0;
    if (!platform::ReadFileHead(reader.Path(), 100, head, size)) {
        reader.Refuse(UserText("ERRO_PROJETO_NAO_ABRE"));
    }
    if (size == 0) {
        reader.Refuse(UserText("ERRO_PROJETO_VAZIO"));
    }
    static const char kMagic[] = "SQLite format 3"; // with its terminating zero
    if (head.compare(0, sizeof kMagic, std::string(kMagic, sizeof kMagic)) != 0) {
        reader.Refuse(UserText("ERRO_PROJETO_NAO_E_BANCO"));
    }
    if (head.size() < 100) {
        reader.Refuse(UserText("ERRO_PROJETO_DANIFICADO"));
    }
    const auto* header = reinterpret_cast<const unsigned char*>(head.data());
    const bool writeAheadLog = header[18] == 2 || header[19] == 2;
    if (writeAheadLog && NonEmptyFile(reader.Path() + "-wal")) {
        reader.Refuse(UserText("ERRO_PROJETO_WAL", {platform::Utf8Text(reader.Path() + "-wal")}));
    }
    // SQLite knows the schema formats 1 to 4 (0 in a file with no table yet);
    // any other is a damaged byte, which SQLite would call a logic error.
    if (const std::uint32_t schemaFormat = BigEndian(header + 44, 4); schemaFormat > 4) {
        reader.Refuse(UserText("ERRO_PROJETO_FORMATO_ESQUEMA", {schemaFormat}));
    }
    const std::uint32_t pageSize =
        BigEndian(header + 16, 2) == 1 ? 65536 : BigEndian(header + 16, 2);
    const std::uint32_t changeCounter = BigEndian(header + 24, 4);
    const std::uint32_t pageCount = BigEndian(header + 28, 4);
    const std::uint32_t validFor = BigEndian(header + 92, 4);
    // A change cut short leaves its journal, and SQLite names that case.
    if (pageCount != 0 && changeCounter == validFor && !NonEmptyFile(reader.Path() + "-journal")
        && size < static_cast<std::uint64_t>(pageCount) * pageSize) {
        reader.Refuse(UserText("ERRO_PROJETO_DANIFICADO"));
    }
    return writeAheadLog;
}

// The check of every page of the file runs beside the reading of its rows,
// on a connection of its own, so that the two take the time of the longer.
// Its verdict comes first, as if it had run before: a damaged file is
// refused as such, whatever the reading met on it.
class PageCheck final {
  public:
    PageCheck(const std::string& path, bool writeAheadLog)
        : mOk(std::async(std::launch::async | std::launch::deferred, [path, writeAheadLog] {
              Reader pages(path);
              pages.Open(writeAheadLog);
              return pages.Pragma("PRAGMA quick_check") == "ok";
          }))
    {
    }
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    // Throws what the check met, or refuses the file when it found damage.
    void Require(const Reader& reader)
    {
        if (!mOk.get()) {
            reader.Refuse(UserText("ERRO_PROJETO_DANIFICADO"));
        }
    }

  private:
    std::future<bool> mOk;
};

} // namespace

void ProjectFile::Write(const MemTable& table, const std::string& path,
                        const ContentSource& contents, const Progress& progress)
{
    const std::vector<int> fields = StoredFields(table);
    std::string columns;
    std::string declarations;
    std::string parameters;
    for (int field : fields) {
        const FieldDef& def = table.Field(field);
        const char* separator = columns.empty() ? "" : ", ";
        columns += separator + Quoted(def.name);
        declarations += separator + Quoted(def.name) + " " + DeclaredType(def.type);
        parameters += std::string(separator) + "?";
    }
    CheckLimits(table, fields, path);

    platform::SaveFile file(path);
    Writer writer(path, file.Replacing());
    writer.Open(file.TempPath());
    // The temporary is renamed into place only when whole, so SQLite needs
    // no journal of its own; SaveFile syncs it before the rename.
    writer.Exec("PRAGMA journal_mode = OFF");
    writer.Exec("PRAGMA synchronous = OFF");
    // A large project's hundred thousand rows go out in large pages, held
    // in a cache large enough that the disk takes them in long writes.
    writer.Exec("PRAGMA page_size = " + std::to_string(kProjectPageBytes));
    writer.Exec("PRAGMA cache_size = -" + std::to_string(kCacheKibibytes));
    writer.Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    const std::string name = Quoted(kDestinationTableName);
    writer.Exec("CREATE TABLE " + name + " (" + declarations + ")");
    writer.Exec("BEGIN");
    {
        // The streams made for a row stay where they are until it is stored,
        // and outlive the statement they are bound to.
        std::vector<std::string> made(fields.size());
        Statement insert = writer.Prepare("INSERT INTO " + name + " (" + columns + ") VALUES ("
                                          + parameters + ")");
        std::size_t rowsWritten = 0;
        const std::vector<const MemTable::Values*> rows = table.AllRows();
        for (const MemTable::Values* row : rows) {
            // The disk takes a large project while the rest is made.
            if (++rowsWritten % kRowsPerWriteBack == 0) {
                file.StartWritingBack();
            }
            if (progress && rowsWritten % kRowsPerProgress == 0) {
                progress(rowsWritten, rows.size());
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const FieldDef& def = table.Field(fields[i]);
                const int parameter = static_cast<int>(i) + 1;
                if (contents && def.type == FieldType::Blob) {
                    std::string& bytes = made[i];
                    bytes.clear();
                    if (contents(*row, fields[i], bytes)) {
                        if (const auto problem = SizeProblem(bytes.size())) {
                            throw ValueRefused(table, *row, def, path, *problem);
                        }
                        BindBlob(writer, insert.get(), parameter, bytes, SQLITE_STATIC);
                        continue;
                    }
                }
                Bind(writer, insert.get(), parameter, def,
                     (*row)[static_cast<std::size_t>(fields[i])]);
            }
            writer.Check(sqlite3_step(insert.get()));
            writer.Check(sqlite3_reset(insert.get()));
        }
    }
    writer.Exec("COMMIT");
    writer.Close();
    file.Commit();
    if (progress) {
        const std::size_t total = table.AllRows().size();
        progress(total, total);
    }
}

namespace {

std::vector<std::string> ReadRows(Reader& reader, MemTable& table,
                                  const ProjectFile::ContentWanted& wanted,
                                  const ProjectFile::ContentSeen& seen)
{
    reader.RequireStoredTable();

    Statement select = reader.Prepare("SELECT * FROM " + Quoted(kDestinationTableName), true);
    sqlite3_stmt* statement = select.get();
    const int columnCount = sqlite3_column_count(statement);
    std::vector<int> targets;
    for (int column = 0; column < columnCount; ++column) {
        const char* name = sqlite3_column_name(statement, column);
        // Field names match in any case, as the table engine finds its fields.
        const int field = table.FieldIndex(Uppercase(name ? name : ""));
        targets.push_back(field >= 0 && !table.Field(field).calculated ? field : -1);
    }
    std::vector<std::string> missing;
    for (int field : StoredFields(table)) {
        if (std::find(targets.begin(), targets.end(), field) == targets.end()) {
            missing.push_back(table.Field(field).name);
        }
    }

    ProjectFile::Streams streams(static_cast<std::size_t>(table.FieldCount()));
    // One row per kind, number and panel: with two, the pictures would draw
    // one and the controller file get the other. Placeholders are never shown.
    const int extraField = table.RequireField("EXTRA");
    const int numberField = table.RequireField("NRO_DESTINO");
    const int panelField = table.RequireField("PAINEL");
    const int placeholderField = table.RequireField("NOVO");
    std::set<std::tuple<bool, std::int32_t, std::int32_t>> panelsSeen;
    long row = 0;
    auto refuseDuplicate = [&] {
        const auto* number = std::get_if<std::int32_t>(&table.Get(numberField));
        const auto* panel = std::get_if<std::int32_t>(&table.Get(panelField));
        const auto* placeholder = std::get_if<bool>(&table.Get(placeholderField));
        if (!number || !panel || (placeholder && *placeholder)) {
            return;
        }
        const auto* extra = std::get_if<bool>(&table.Get(extraField));
        const bool isExtra = extra && *extra;
        if (panelsSeen.emplace(isExtra, *number, *panel).second) {
            return;
        }
        const UserText kind(isExtra ? "ERRO_PROJETO_EXTRA_N" : "ERRO_PROJETO_DESTINO_N", {*number});
        const auto position = PanelPositionFromNumber(*panel);
        reader.Refuse(position
                          ? UserText("ERRO_PROJETO_LINHA_DUPLICADA_POSICAO",
                                     {kind, *panel,
                                      platform::Cp1252Text(std::string(PanelCode(*position))), row})
                          : UserText("ERRO_PROJETO_LINHA_DUPLICADA", {kind, *panel, row}));
    };
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc == SQLITE_TOOBIG) {
            reader.Refuse(
                UserText("ERRO_PROJETO_VALOR_RUIM",
                         {row + 1, platform::Utf8Text(reader.TooLargeColumn(row + 1, statement)),
                          *SizeProblem(kMaxValueBytes + 1)}));
        }
        if (rc != SQLITE_ROW) {
            reader.Fail(rc);
        }
        ++row;
        table.Append();
        // The content streams go last, once the row's other fields tell
        // whether they are wanted: SQLite then never copies a skipped one.
        enum class Columns { All, Others, Contents };
        auto readColumns = [&](Columns which) {
            for (int column = 0; column < columnCount; ++column) {
                const int field = targets[static_cast<std::size_t>(column)];
                if (field < 0) {
                    continue;
                }
                const FieldDef& def = table.Field(field);
                const bool content = def.type == FieldType::Blob;
                if ((which == Columns::Others && content)
                    || (which == Columns::Contents && !content)) {
                    continue;
                }
                table.Set(field, ValueOf(statement, column, def, BadValue(reader, row, def)));
            }
        };
        if (!wanted) {
            readColumns(Columns::All);
            refuseDuplicate();
        } else {
            readColumns(Columns::Others);
            refuseDuplicate();
            if (wanted(table)) {
                readColumns(Columns::Contents);
            } else {
                // Skipped streams are still checked: looking at a project
                // refuses what opening it refuses.
                std::fill(streams.begin(), streams.end(), std::nullopt);
                for (int column = 0; column < columnCount; ++column) {
                    const int field = targets[static_cast<std::size_t>(column)];
                    if (field >= 0 && table.Field(field).type == FieldType::Blob) {
                        const FieldDef& def = table.Field(field);
                        streams[static_cast<std::size_t>(field)] =
                            ContentOf(statement, column, BadValue(reader, row, def));
                    }
                }
                if (seen) {
                    table.Post();
                    seen(*table.LastPosted(), streams);
                    continue;
                }
            }
        }
        table.Post();
    }
    return missing;
}

} // namespace

std::vector<std::string> ProjectFile::Read(const std::string& path, MemTable& table,
                                           const ContentWanted& wanted, const ContentSeen& seen)
{
    Reader reader(path);
    const bool writeAheadLog = CheckHeader(reader);
    reader.Open(writeAheadLog);
    if (reader.Pragma("PRAGMA application_id") != std::to_string(kApplicationId)) {
        reader.Refuse(UserText("ERRO_PROJETO_OUTRO_PROGRAMA"));
    }
    PageCheck pages(path, writeAheadLog);
    std::vector<std::string> missing;
    try {
        missing = ReadRows(reader, table, wanted, seen);
    } catch (...) {
        pages.Require(reader);
        throw;
    }
    pages.Require(reader);
    return missing;
}

} // namespace store
