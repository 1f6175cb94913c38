// The project file loader on well-formed databases holding bad values: the
// fuzz input chooses the columns, their declared types and every value, so
// wrong types, huge and negative numbers, missing columns, giant blobs,
// views and stray content texts reach the loader, the label table and the
// export.
// links: store export engine i18n platform SQLite::SQLite3
#include <cstdint>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "destinationfields.h"
#include "projectfile.h"
#include "projectfuzzing.h"
#include "projectlimits.h"

namespace {

using store::FieldDef;
using store::FieldType;

// Values bound now and then as integers: zero, small counts, pairs on both sides of a boundary (16
// and 17, 32767 and 32768, 1048576 and 1048577), negatives, and the 32-bit and 64-bit extremes.
constexpr std::int64_t kNumeros[] = {0,
                                     1,
                                     2,
                                     5,
                                     8,
                                     16,
                                     17,
                                     40,
                                     128,
                                     -1,
                                     -128,
                                     32,
                                     33,
                                     256,
                                     257,
                                     9999,
                                     10000,
                                     32767,
                                     32768,
                                     1048576,
                                     1048577,
                                     std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::int64_t{1} << 31,
                                     std::int64_t{1} << 40,
                                     std::numeric_limits<std::int64_t>::min()};

// Pieces a content text is made of, so that many blobs read as one.
const char* const kPedacos[] = {"1-1-T", "|",         "(",          ")",         "-",
                                "1",     "16",        "128",        "129",       "0",
                                "T",     "F",         "-A-7",       "-B-13",     "\"",
                                "2-3-T", "1-1-F",     "1-129-T",    "17-1-T",    "1048576",
                                "-0-",   "1-32767-T", "16-32767-T", "1-32768-T", "(1-32760-W-13)"};

// Builds a text from 0 to 40 pieces, each picked from kPedacos with repeats allowed. For example,
// a count of 2 followed by indices 0 and 1 gives "1-1-T|". An exhausted provider yields the
// range's minimum, so the text is then empty.
std::string Conteudo(FuzzedDataProvider& in)
{
    std::string texto;
    const int pedacos = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < pedacos; ++i) {
        texto += kPedacos[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPedacos) - 1)];
    }
    return texto;
}

// Picks the SQL type declared for a column. A draw of 1 to 7 gives the name matching the field's
// kind; a draw of 0 gives any of the seven names, including an empty one and REAL, so SQLite's
// affinity may differ from what the loader expects. With the input used up, both draws are 0 and
// the result is "INTEGER".
const char* Declarado(FuzzedDataProvider& in, FieldType type)
{
    static const char* const kTipos[] = {"INTEGER", "BOOLEAN", "VARCHAR(100)", "BLOB",
                                         "",        "REAL",    "TEXT"};
    if (in.ConsumeIntegralInRange(0, 7) != 0) {
        switch (type) {
        case FieldType::Integer:
            return kTipos[0];
        case FieldType::Boolean:
            return kTipos[1];
        case FieldType::Text:
            return kTipos[2];
        case FieldType::Blob:
            return kTipos[3];
        }
    }
    return kTipos[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTipos) - 1)];
}

// Binds one parameter of the prepared insert. The kind is drawn from 0 to 15, and draws 8 to 15
// are mapped back to the field's own kind. A blob field thus gets a content text for 9 of the 16
// draws (8 mapped, plus 5 itself). A text field with a draw of 11 gets a random string (kind 4).
void Vincular(FuzzedDataProvider& in, sqlite3_stmt* insert, int parametro, const FieldDef& field)
{
    // Mostly a value of the field's own kind, so rows get far enough to be
    // exported; sometimes anything at all.
    int tipo = in.ConsumeIntegralInRange(0, 15);
    if (tipo >= 8) {
        tipo = field.type == FieldType::Blob ? 5 : field.type == FieldType::Text ? 4 : 0;
    }
    switch (tipo) {
    case 0:
        // Here PAINEL is kept within 1..16 and NRO_LINHAS within 0..17; every other integer lies
        // within -2..140.
        if (field.name == "PAINEL") {
            sqlite3_bind_int(insert, parametro, in.ConsumeIntegralInRange(1, 16));
        } else if (field.name == "NRO_LINHAS") {
            sqlite3_bind_int(insert, parametro, in.ConsumeIntegralInRange(0, 17));
        } else {
            sqlite3_bind_int64(insert, parametro, in.ConsumeIntegralInRange<std::int64_t>(-2, 140));
        }
        return;
    case 1:
        sqlite3_bind_int64(
            insert, parametro,
            kNumeros[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kNumeros) - 1)]);
        return;
    case 2:
        sqlite3_bind_double(insert, parametro, in.ConsumeFloatingPoint<double>());
        return;
    case 3:
        sqlite3_bind_null(insert, parametro);
        return;
    case 4: {
        const std::string texto = in.ConsumeRandomLengthString(200);
        // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time. The string is destroyed at
        // the end of this case, before sqlite3_step reads the value.
        sqlite3_bind_text(insert, parametro, texto.data(), static_cast<int>(texto.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    case 5: {
        const std::string texto = Conteudo(in);
        sqlite3_bind_blob(insert, parametro, texto.data(), static_cast<int>(texto.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    case 6: {
        const std::string bytes = in.ConsumeRandomLengthString(400);
        sqlite3_bind_blob(insert, parametro, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    default:
        // A blob beyond what the loader takes, now and then: it is slow to write.
        if (in.ConsumeIntegralInRange(0, 15) == 0) {
            // One byte more than store::kMaxValueBytes. It is taken in 1 of 16 default draws;
            // otherwise the zero blob has 0 to 3000 bytes.
            sqlite3_bind_zeroblob(insert, parametro, static_cast<int>(store::kMaxValueBytes) + 1);
        } else {
            sqlite3_bind_zeroblob(insert, parametro, in.ConsumeIntegralInRange(0, 3000));
        }
        return;
    }
}

// Writes a fresh SQLite file at path with a column set, declared types and rows chosen by the
// input. It returns whether the schema statements ran, which is the only case where the caller
// opens the file.
bool Construir(FuzzedDataProvider& in, const std::string& path)
{
    // Removing the file first keeps an earlier run's table and rows from surviving CREATE TABLE IF
    // NOT EXISTS.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    // sqlite3_open may hand back a handle even when it fails, so it is closed either way; closing
    // a null handle does nothing.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::vector<FieldDef> campos;
    std::string colunas;
    std::string parametros;
    for (const FieldDef& field : store::DestinationTableFields()) {
        // Calculated fields never get a column. Each other field is left out when the draw is 0,
        // about 1 time in 31.
        if (field.calculated || in.ConsumeIntegralInRange(0, 30) == 0) {
            continue;
        }
        // The first column has no leading comma, e.g. "\"PAINEL\" INTEGER"; each later one starts
        // with ", ". The parameter list grows in step, one "?" per column, so the INSERT matches
        // the column count.
        colunas +=
            (campos.empty() ? "\"" : ", \"") + field.name + "\" " + Declarado(in, field.type);
        parametros += campos.empty() ? "?" : ", ?";
        campos.push_back(field);
    }
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        colunas += std::string(campos.empty() ? "" : ", ") + "\"OUTRA\" BLOB";
        parametros += campos.empty() ? "?" : ", ?";
        campos.push_back(store::BlobField("OUTRA"));
    }
    // In 15 of 16 draws the file carries the project application id and the expected table name;
    // otherwise it gets id 1 or the name "Cds_Rotulos".
    const bool nossa = in.ConsumeIntegralInRange(0, 15) != 0;
    const std::string tabela =
        in.ConsumeIntegralInRange(0, 15) != 0 ? store::kDestinationTableName : "Cds_Rotulos";
    std::string sql = "PRAGMA journal_mode = OFF; PRAGMA application_id = "
                      + std::to_string(nossa ? store::ProjectFile::kApplicationId : 1) + ";";
    // Now and then the rows come from something that computes them, at a
    // cost the reader must never pay: an endless view, a huge value, a
    // virtual table, a generated column.
    switch (in.ConsumeIntegralInRange(0, 31)) {
    // The four costly schemas come up together in 4 of 32 draws.
    case 0:
        sql += "CREATE VIEW \"" + tabela
               + "\" AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                 "SELECT x + 1 FROM c) SELECT x AS PAINEL, x AS NRO_DESTINO FROM c;";
        break;
    case 1:
        sql += "CREATE VIEW \"" + tabela
               + "\" AS SELECT 1 AS PAINEL, zeroblob(1000000000) AS CONFIG_PAINEL1;";
        break;
    case 2:
        sql += "CREATE VIRTUAL TABLE \"" + tabela + "\" USING fts5(ROTULO1);";
        break;
    case 3:
        colunas += std::string(campos.empty() ? "" : ", ")
                   + "\"CONFIG_PAINEL2\" BLOB GENERATED ALWAYS AS (zeroblob(100000000))";
        break;
    default:
        break;
    }
    if (!campos.empty()) {
        sql += "CREATE TABLE IF NOT EXISTS \"" + tabela + "\" (" + colunas + ");";
    }
    // sqlite3_exec runs the statements in order and stops at the first that fails; ok is then
    // false and nothing is loaded.
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && !campos.empty()) {
        // A view or a virtual table takes no rows: the file is read as it is.
        sqlite3_stmt* insert = nullptr;
        const std::string comando = "INSERT INTO \"" + tabela + "\" VALUES (" + parametros + ")";
        const bool preparado =
            sqlite3_prepare_v2(db, comando.c_str(), -1, &insert, nullptr) == SQLITE_OK;
        const int linhas = in.ConsumeIntegralInRange(0, 6);
        // Between 0 and 6 rows are written, stopping early when the input runs out. Each row
        // rebinds every parameter, so nothing carries over after sqlite3_reset. A step that fails,
        // such as a constraint violation, just leaves that row out.
        for (int linha = 0; preparado && linha < linhas && in.remaining_bytes() > 0; ++linha) {
            for (std::size_t c = 0; c < campos.size(); ++c) {
                Vincular(in, insert, static_cast<int>(c) + 1, campos[c]);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        // Finalizing a statement that was never prepared (null) does nothing.
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The folder and path are set up once and reused for every run; Construir replaces the file
    // each time.
    static const std::string path = projectfuzzing::Setup("projectvalues") + "/p.ov1";
    FuzzedDataProvider in(data, size);
    if (Construir(in, path)) {
        projectfuzzing::OpenAndExport(path, true);
    }
    return 0;
}
