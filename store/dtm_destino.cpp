/*
 * Keeps the project's destination rows in an in-memory table and derives a second table from them.
 * The second table has one label row per destination number and kind, with each panel's joined
 * label in its own column. Both tables filter on the shared mModoExtra flag, so switching kind
 * only refilters them. Posting a destination row updates its label row through the after-post hook
 * once Gravar has set mSyncArmed, while loading, saving and removal rebuild the labels whole.
 * Saving writes the file and then reads it straight back, so memory matches the file.
 */
#include "dtm_destino.h"

#include <algorithm>
#include <sys/stat.h>

#include "destinationfields.h"
#include "notificationpause.h"
#include "panelposition.h"
#include "projectfile.h"
#include "readfile.h"
#include "trimmed.h"

using store::FieldRef;
using store::MemTable;
using store::NotificationPause;
using store::Trimmed;
using store::Value;

namespace {

// Null when the value holds no string.
const std::string* TextOf(const Value& value)
{
    return std::get_if<std::string>(&value);
}

// Only a stored true counts; any other alternative reads as false.
bool BooleanOf(const Value& value)
{
    const bool* b = std::get_if<bool>(&value);
    return b && *b;
}

// True only for an existing regular file; an empty path is refused before stat is called.
bool FileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The destination table as the data module sets it up; loading reads into a
// second table set up the same way.
void ConfigureDestinationTable(MemTable& table, const bool& modoExtra)
{
    const int extra = table.RequireField("EXTRA");
    const int label = table.RequireField("ROTULO");
    std::vector<int> slotLabels;
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        slotLabels.push_back(table.RequireField(store::NumberedField("ROTULO", slot)));
    }
    // The index order EXTRA, PAINEL, NRO_DESTINO keeps one kind's rows for a panel together in
    // ascending number, which the range searches in LinhasDoPainel and UltimoDestino use.
    table.SetIndexFields({"EXTRA", "PAINEL", "NRO_DESTINO"});
    // The filter holds modoExtra by reference, so each row is tested against the flag's value at
    // that moment. The referenced bool must outlive the table; both callers pass the mModoExtra
    // member.
    table.SetFilter([extra, &modoExtra](const MemTable::Values& row) {
        return BooleanOf(row[static_cast<std::size_t>(extra)]) == modoExtra;
    });
    table.SetFiltered(true);
    // The slot labels joined by "|" from slot 1 on; an empty first label
    // leaves the whole row label empty.
    table.SetCalcFunction([label, slotLabels](MemTable::Values& row) {
        auto slotText = [&row](int field) {
            const std::string* text = TextOf(row[static_cast<std::size_t>(field)]);
            return text ? Trimmed(*text) : std::string();
        };
        std::string joined = slotText(slotLabels[0]);
        for (std::size_t k = 1; k < slotLabels.size(); ++k) {
            const std::string next = slotText(slotLabels[k]);
            // A blank later slot is skipped rather than leaving a gap: slots "A", blank, "C" give
            // "A|C".
            if (!Trimmed(joined).empty() && !next.empty()) {
                joined += "|" + next;
            }
        }
        // The joined text is cut to kTextFieldSize bytes, the size of the label columns PutLabel
        // copies it into.
        if (joined.size() > static_cast<std::size_t>(store::kTextFieldSize)) {
            joined.resize(static_cast<std::size_t>(store::kTextFieldSize));
        }
        row[static_cast<std::size_t>(label)] = joined;
    });
}

} // namespace

TDtm_Destino::TDtm_Destino()
    : mDestinos(store::kDestinationTableName, store::DestinationTableFields()),
      mRotulos(store::kLabelTableName, store::LabelTableFields()),
      mCampos{mDestinos.RequireField("NRO_DESTINO"), mDestinos.RequireField("EXTRA"),
              mDestinos.RequireField("PAINEL"),      mDestinos.RequireField("ROTULO"),
              mRotulos.RequireField("NRO_DESTINO"),  mRotulos.RequireField("EXTRA")}
{
    ConfigureDestinationTable(mDestinos, mModoExtra);
    // NOVO rows are counted so that NovaLinha can read TrueCount and skip its placeholder search
    // when there are none.
    mDestinos.CountTrue(mDestinos.RequireField("NOVO"));
    // Every post to the destination table runs SincronizarRotulo, which copies the posted row's
    // label into the label table.
    mDestinos.SetAfterPost([this] { SincronizarRotulo(); });
    const int extra = mRotulos.RequireField("EXTRA");
    mRotulos.SetIndexFields({"EXTRA", "NRO_DESTINO"});
    // The label filter reads mModoExtra through this, so DefinirExtra only needs a refilter.
    mRotulos.SetFilter([this, extra](const MemTable::Values& row) {
        return BooleanOf(row[static_cast<std::size_t>(extra)]) == mModoExtra;
    });
    mRotulos.SetFiltered(true);
}

TDtm_Destino::~TDtm_Destino()
{
    Fechar();
}

// An open table is left as it is. Otherwise a blank name opens an empty project and an existing
// regular file is loaded, while the name of a missing file leaves the table closed and the call
// returns false. Labels are built only when the label table is not yet open.
bool TDtm_Destino::AbrirTabela(const std::string& fileName)
{
    if (!mDestinos.IsOpen()) {
        if (Trimmed(fileName).empty()) {
            mDestinos.Open();
            mColunasAusentes.clear();
        } else if (platform::RegularFileExists(fileName)) {
            CarregarArquivo(fileName);
        }
    }
    MontarRotulos(false);
    return mDestinos.IsOpen();
}

void TDtm_Destino::Fechar()
{
    mDestinos.Close();
    mRotulos.Close();
}

// Setting the flag shows nothing new until ApplyKindFilters reruns both filters.
void TDtm_Destino::DefinirExtra(bool extra)
{
    mModoExtra = extra;
    ApplyKindFilters();
}

void TDtm_Destino::ApplyKindFilters()
{
    mDestinos.Refilter();
    mRotulos.Refilter();
}

// Without force, an open label table is kept as it is.
void TDtm_Destino::MontarRotulos(bool force)
{
    if (force || !mRotulos.IsOpen()) {
        RebuildLabels(true);
    }
}

// Closing and reopening the label table drops all its rows before they are rebuilt. With no
// destination rows, addEmptyNumber gives the label table a single row, number 1 of the current
// kind; otherwise it stays empty.
void TDtm_Destino::RebuildLabels(bool addEmptyNumber)
{
    NotificationPause pauseLabels(mRotulos);
    mRotulos.Close();
    mRotulos.Open();
    if (!TemDados()) {
        if (addEmptyNumber) {
            mRotulos.Append();
            mRotulos.Set("NRO_DESTINO", std::int32_t{1});
            mRotulos.Set("EXTRA", mModoExtra);
            mRotulos.Post();
        }
        return;
    }
    // The walk reads the rows where they stand, so the destination cursor
    // never moves; the views only wait for its end.
    NotificationPause pauseRows(mDestinos);
    // PutLabel merges rows that share a kind and number, so several panels of one number fill one
    // label row.
    for (int position = 0; position < mDestinos.RecordCount(); ++position) {
        PutLabel(mDestinos.RowAt(position));
    }
    mRotulos.First();
}

// Finds the label row for the row's kind and number, or appends one, and writes the row's ROTULO
// into the column of its panel. For example, two rows numbered 5 on panels 1 and 2 fill two
// columns of one label row. A panel that is not an integer, or has no label column, changes no
// label, but the label row is still posted.
void TDtm_Destino::PutLabel(const MemTable::Values& row)
{
    auto value = [&row](int field) { return row[static_cast<std::size_t>(field)]; };
    const Value number = value(mCampos.numero);
    const bool extra = BooleanOf(value(mCampos.extra));
    const Value panel = value(mCampos.painel);

    if (mRotulos.Locate({{mCampos.rotuloExtra, extra}, {mCampos.rotuloNumero, number}})) {
        mRotulos.Edit();
    } else {
        mRotulos.Append();
        mRotulos.Set(mCampos.rotuloExtra, extra);
        mRotulos.Set(mCampos.rotuloNumero, number);
    }
    if (const auto* panelNumber = std::get_if<std::int32_t>(&panel)) {
        const std::string column = store::LabelColumnOfPanel(*panelNumber);
        if (!column.empty()) {
            mRotulos.Set(column, value(mCampos.rotulo));
        }
    }
    mRotulos.Post();
}

void TDtm_Destino::SincronizarRotulo()
{
    // Does nothing until Gravar has set mSyncArmed, while the labels are closed, or before any row
    // has been posted.
    if (!mSyncArmed || !mRotulos.IsOpen() || !mDestinos.LastPosted()) {
        return;
    }
    PutLabel(*mDestinos.LastPosted());
}

bool TDtm_Destino::TemDados() const noexcept
{
    return mDestinos.IsOpen() && !mDestinos.IsEmpty();
}

// With checkEnd, a cursor past the last row counts as having no current row.
bool TDtm_Destino::TemRegistroAtual(bool checkEnd) const noexcept
{
    return TemDados() && (!checkEnd || !mDestinos.Eof());
}

void TDtm_Destino::Primeiro()
{
    if (TemDados()) {
        mDestinos.First();
    }
}

void TDtm_Destino::Proximo()
{
    if (TemDados()) {
        mDestinos.Next();
    }
}

// Returns an empty FieldRef when the table is closed or has no such field; CampoBlob tests the
// result as a bool.
FieldRef TDtm_Destino::Campo(const std::string& name)
{
    const int index = mDestinos.FieldIndex(name);
    if (!mDestinos.IsOpen() || index < 0) {
        return {};
    }
    return FieldRef(mDestinos, index);
}

FieldRef TDtm_Destino::CampoNumerado(const std::string& name, int number)
{
    return Campo(store::NumberedField(name, number));
}

// A field that exists but is not a blob also gives an empty FieldRef.
FieldRef TDtm_Destino::CampoBlob(const std::string& name, int number)
{
    FieldRef field = CampoNumerado(name, number);
    if (field && field.Type() != store::FieldType::Blob) {
        return {};
    }
    return field;
}

bool TDtm_Destino::Editar()
{
    if (!TemDados()) {
        return false;
    }
    mDestinos.Edit();
    // The outcome of Edit is read back from the state, so a table that stays in browse mode gives
    // false.
    const auto state = mDestinos.CurrentState();
    return state == MemTable::State::Edit || state == MemTable::State::Insert;
}

// Only an edit or insert in progress is posted, and true reports that it was. mSyncArmed is set
// whether Post returns or throws.
bool TDtm_Destino::Gravar()
{
    bool posted = false;
    try {
        const auto state = mDestinos.CurrentState();
        if (state == MemTable::State::Edit || state == MemTable::State::Insert) {
            mDestinos.Post();
            posted = true;
        }
    } catch (...) {
        mSyncArmed = true;
        throw;
    }
    mSyncArmed = true;
    return posted;
}

// The position range of the current kind's rows for the panel, taken from the index. The callers
// read it as first inclusive and last exclusive.
std::pair<int, int> TDtm_Destino::LinhasDoPainel(int painel)
{
    return mDestinos.Range({{mCampos.extra, mModoExtra}, {mCampos.painel, std::int32_t{painel}}});
}

// This panel's placeholder rows (NOVO true) are gathered as bookmarks during the scan and deleted
// only afterwards, because a deletion would shift the positions still to be read. An empty row is
// then appended, and true means the table is in insert mode.
bool TDtm_Destino::NovaLinha(int painel)
{
    if (!mDestinos.IsOpen()) {
        return false;
    }
    mDestinos.CheckBrowseMode();
    const int novoField = mDestinos.RequireField("NOVO");
    std::vector<MemTable::Bookmark> placeholders;
    // Placeholders are rare: the rows are searched only when there is one.
    if (mDestinos.TrueCount() > 0) {
        const auto [first, last] = LinhasDoPainel(painel);
        for (int position = first; position < last; ++position) {
            const MemTable::Values& row = mDestinos.RowAt(position);
            if (row[static_cast<std::size_t>(mCampos.painel)] == Value(std::int32_t{painel})
                && BooleanOf(row[static_cast<std::size_t>(novoField)])) {
                mDestinos.MoveTo(position);
                placeholders.push_back(mDestinos.CurrentBookmark());
            }
        }
    }
    for (MemTable::Bookmark placeholder : placeholders) {
        if (mDestinos.GotoBookmark(placeholder)) {
            mDestinos.Delete();
        }
    }
    mDestinos.Append();
    return mDestinos.CurrentState() == MemTable::State::Insert;
}

int TDtm_Destino::UltimoDestino(int painel)
{
    if (!TemDados()) {
        return 0;
    }
    const auto novoField = static_cast<std::size_t>(mDestinos.RequireField("NOVO"));
    const auto numberField = static_cast<std::size_t>(mCampos.numero);
    const auto panelField = static_cast<std::size_t>(mCampos.painel);
    // With the index on, the panel's rows stand together in ascending
    // number: the last one that is not a placeholder has the highest.
    const bool ordered = mDestinos.IndexActive();
    const auto [first, last] = LinhasDoPainel(painel);
    int highest = 0;
    // The walk runs from last minus 1 down to first. For example, with panel rows numbered 3, 7
    // and 9 where 9 is a placeholder, 9 is skipped and 7 is taken. With the index active the walk
    // stops at 7; without it, every row in the range is compared.
    for (int position = last; position-- > first;) {
        const MemTable::Values& row = mDestinos.RowAt(position);
        const auto* panel = std::get_if<std::int32_t>(&row[panelField]);
        const auto* number = std::get_if<std::int32_t>(&row[numberField]);
        if (panel && *panel == painel && number && !BooleanOf(row[novoField])) {
            highest = std::max(highest, static_cast<int>(*number));
            if (ordered) {
                break;
            }
        }
    }
    return highest;
}

// Returns false, adding nothing, when the table has no rows. Otherwise the new row gets the
// matrix's panel and colours and the current kind, and is posted at once, so the after-post hook
// can add its label.
bool TDtm_Destino::InserirDestino(const TMatrizAtiva& matriz, int numero)
{
    if (!TemDados()) {
        return false;
    }
    mDestinos.CheckBrowseMode();
    DeslocarNumeros(numero, 1);
    mDestinos.Append();
    mDestinos.Set("PAINEL", std::int32_t{matriz.painel});
    mDestinos.Set("EXTRA", mModoExtra);
    mDestinos.Set("COR_FUNDO", matriz.corFundo);
    mDestinos.Set("COR_PADRAO", matriz.corLed);
    mDestinos.Set("COR_DIVISAO", matriz.corLedNaDivisao);
    mDestinos.Set("DIV_COLUNA", matriz.divisaoNaColuna);
    mDestinos.Set("NRO_DESTINO", std::int32_t{numero});
    mDestinos.Post();
    return true;
}

// Removes the current label row's number: first the label row, then every visible destination row
// with that number. When no label row is left, every placeholder row goes too. The numbers above
// the removed one are passed to DeslocarNumeros, the labels are rebuilt, and the cursor returns to
// its old position or to the last row.
bool TDtm_Destino::RemoverDestino()
{
    if (!mRotulos.IsOpen() || mRotulos.IsEmpty()) {
        return false;
    }
    // Cancel drops any pending label edit first, so Get reads the stored number.
    mRotulos.Cancel();
    const Value removed = mRotulos.Get("NRO_DESTINO");
    const int labelPosition = mRotulos.Position();
    NotificationPause pauseLabels(mRotulos);
    mRotulos.Delete();
    if (!mDestinos.IsOpen()) {
        return true;
    }

    NotificationPause pauseRows(mDestinos);
    mDestinos.CheckBrowseMode();
    const auto numberField = static_cast<std::size_t>(mDestinos.RequireField("NRO_DESTINO"));
    const auto novoField = static_cast<std::size_t>(mDestinos.RequireField("NOVO"));
    // Matches become bookmarks before any deletion, since each deletion shifts the positions after
    // it.
    auto rowsWhere = [this](auto&& keep) {
        std::vector<MemTable::Bookmark> found;
        for (int position = 0; position < mDestinos.RecordCount(); ++position) {
            if (keep(mDestinos.RowAt(position))) {
                mDestinos.MoveTo(position);
                found.push_back(mDestinos.CurrentBookmark());
            }
        }
        return found;
    };
    auto deleteRows = [this](const std::vector<MemTable::Bookmark>& rows) {
        for (MemTable::Bookmark row : rows) {
            if (mDestinos.GotoBookmark(row)) {
                mDestinos.Delete();
            }
        }
    };

    deleteRows(rowsWhere([&](const MemTable::Values& row) { return row[numberField] == removed; }));
    if (mRotulos.IsEmpty()) {
        deleteRows(
            rowsWhere([&](const MemTable::Values& row) { return BooleanOf(row[novoField]); }));
    }
    if (const auto* removedNumber = std::get_if<std::int32_t>(&removed)) {
        DeslocarNumeros(*removedNumber + 1, -1);
    }
    RebuildLabels(false);
    if (!mRotulos.IsEmpty()) {
        // For example, removing the label at position 4 of five rows leaves four rows, so the
        // cursor moves to position 3.
        mRotulos.MoveTo(std::min(labelPosition, mRotulos.RecordCount() - 1));
    }
    return true;
}

// Only the first call saves the position; later calls before RestaurarPosicao are ignored.
// Notifications stay suspended until RestaurarPosicao resumes them.
void TDtm_Destino::GuardarPosicao()
{
    if (!mDestinos.IsOpen() || mPositionSaved) {
        return;
    }
    mSavedPosition = mDestinos.CurrentBookmark();
    mPositionSaved = true;
    mDestinos.SuspendNotifications();
}

void TDtm_Destino::RestaurarPosicao()
{
    if (!mPositionSaved) {
        return;
    }
    mPositionSaved = false;
    // Notifications are resumed even when the table has closed in the meantime, which balances the
    // suspension in GuardarPosicao.
    if (mDestinos.IsOpen() && mSavedPosition != 0) {
        mDestinos.GotoBookmark(mSavedPosition);
    }
    mDestinos.ResumeNotifications();
}

// The file is read into a separate table set up the same way, and only then are its rows moved in.
// A Read that throws therefore leaves the current rows and the absent-column list as they were.
void TDtm_Destino::LoadRows(const std::string& fileName,
                            const store::ProjectFile::ContentWanted& wanted,
                            const store::ProjectFile::ContentSeen& seen)
{
    MemTable loaded(store::kDestinationTableName, store::DestinationTableFields());
    ConfigureDestinationTable(loaded, mModoExtra);
    loaded.Open();
    std::vector<std::string> ausentes = store::ProjectFile::Read(fileName, loaded, wanted, seen);
    mDestinos.TakeRowsFrom(loaded);
    mColunasAusentes = std::move(ausentes);
}

bool TDtm_Destino::OpenForLooking(const std::string& fileName,
                                  const store::ProjectFile::ContentWanted& wanted,
                                  const store::ProjectFile::ContentSeen& seen)
{
    Fechar();
    if (!FileExists(fileName)) {
        return false;
    }
    // A missing wanted callback is replaced by one that always answers false.
    LoadRows(
        fileName, wanted ? wanted : [](const MemTable&) { return false; }, seen);
    MontarRotulos(false);
    return mDestinos.IsOpen();
}

bool TDtm_Destino::CarregarArquivo(const std::string& fileName)
{
    // A folder, a FIFO or an unreadable file is named as such, not missing.
    if (!platform::RegularFileExists(fileName)) {
        return false;
    }
    // A label table that is already open is rebuilt from the new rows; a closed one is built later
    // by MontarRotulos(false).
    LoadRows(fileName);
    if (mRotulos.IsOpen()) {
        MontarRotulos(true);
    }
    return true;
}

void TDtm_Destino::WriteProjectFile(const std::string& fileName,
                                    const store::ProjectFile::ContentSource& contents)
{
    if (mDestinos.IsOpen()) {
        mDestinos.CheckBrowseMode();
        store::ProjectFile::Write(mDestinos, fileName, contents);
    }
}

bool TDtm_Destino::SalvarArquivo(const std::string& fileName,
                                 const store::ProjectFile::Progress& progress)
{
    if (!mDestinos.IsOpen()) {
        // Nothing to write; an existing file of that name becomes the project.
        const bool exists = FileExists(fileName);
        Fechar();
        // Returns whether the file exists. AbrirTabela then loads that file, or opens an empty
        // project when the name is blank.
        AbrirTabela(fileName);
        return exists;
    }
    mDestinos.CheckBrowseMode();
    const std::size_t rows = mDestinos.AllRows().size();
    // Progress runs over twice the row count. The write reports its own count first, and the
    // read-back reports rows plus every 64th read: with 1000 rows the total is 2000, and reading
    // reports 1064, 1128 and so on.
    store::ProjectFile::Write(mDestinos, fileName, {},
                              progress
                                  ? [&](std::size_t done, std::size_t) { progress(done, 2 * rows); }
                                  : store::ProjectFile::Progress());
    // Existence is checked after the write, so when no file is left nothing is reloaded and the
    // call returns false.
    const bool exists = FileExists(fileName);
    // What stays in memory is what opening the file gives (nulls read back
    // as 0 and false), so a saved project never differs from its file.
    if (exists) {
        std::size_t read = 0;
        LoadRows(fileName, progress ? store::ProjectFile::ContentWanted([&](const MemTable&) {
                     if (++read % 64 == 0) {
                         progress(rows + read, 2 * rows);
                     }
                     return true;
                 })
                                    : store::ProjectFile::ContentWanted());
        mRotulos.Close();
        MontarRotulos(true);
    }
    return exists;
}
