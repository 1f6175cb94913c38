// The size of a position's panel across the numbers of both kinds: the
// designer changes it for the whole project at once.
#include <map>
#include <tuple>

#include "dtm_destino.h"
#include "notificationpause.h"

using store::MemTable;
using store::NotificationPause;

namespace {

// Column positions of the five fields the size code reads, looked up once per call.
struct SizeFields {
    std::size_t panel;
    std::size_t extra;
    std::size_t number;
    std::size_t rows;
    std::size_t columns;

    explicit SizeFields(const MemTable& table)
        : panel(Index(table, "PAINEL")), extra(Index(table, "EXTRA")),
          number(Index(table, "NRO_DESTINO")), rows(Index(table, "NRO_LINHAS")),
          columns(Index(table, "NRO_COLUNAS"))
    {
    }

    static std::size_t Index(const MemTable& table, const char* name)
    {
        return static_cast<std::size_t>(table.RequireField(name));
    }

    // A null or non-integer value reads as 0 and a null Boolean as false, so a row with no panel
    // number matches panel 0.
    static int Integer(const MemTable::Values& row, std::size_t field)
    {
        const auto* value = std::get_if<std::int32_t>(&row[field]);
        return value ? *value : 0;
    }
    static bool Boolean(const MemTable::Values& row, std::size_t field)
    {
        const auto* value = std::get_if<bool>(&row[field]);
        return value && *value;
    }
};

} // namespace

// Walks AllRows rather than only the visible rows, so rows of both kinds are returned; a closed
// table gives an empty list.
std::vector<TDtm_Destino::RowSize> TDtm_Destino::PanelRowSizes(int painel) const
{
    std::vector<RowSize> sizes;
    if (!mDestinos.IsOpen()) {
        return sizes;
    }
    const SizeFields f(mDestinos);
    for (const MemTable::Values* row : mDestinos.AllRows()) {
        if (SizeFields::Integer(*row, f.panel) == painel) {
            sizes.push_back({SizeFields::Boolean(*row, f.extra),
                             SizeFields::Integer(*row, f.number), SizeFields::Integer(*row, f.rows),
                             SizeFields::Integer(*row, f.columns)});
        }
    }
    return sizes;
}

void TDtm_Destino::SetPanelRowSizes(int painel, const std::vector<RowSize>& sizes)
{
    if (!mDestinos.IsOpen() || sizes.empty()) {
        return;
    }
    // Keyed by kind and number; when `sizes` names the same pair twice, the later entry wins. The
    // pointers stay valid only for this call.
    std::map<std::pair<bool, int>, const RowSize*> wanted;
    for (const RowSize& size : sizes) {
        wanted[{size.extra, size.number}] = &size;
    }
    const SizeFields f(mDestinos);
    NotificationPause pauseRows(mDestinos);
    mDestinos.CheckBrowseMode();
    // Rows of the kind not shown are changed too: the filter is lifted for
    // the walk, and the labels, which no size changes, are left alone.
    const MemTable::Bookmark where = mDestinos.CurrentBookmark();
    // Label sync is held off during the walk and rearmed on both the normal and the failing path.
    mSyncArmed = false;
    mDestinos.SetFiltered(false);
    try {
        for (int position = 0; position < mDestinos.RecordCount(); ++position) {
            const MemTable::Values& row = mDestinos.RowAt(position);
            if (SizeFields::Integer(row, f.panel) != painel) {
                continue;
            }
            const auto size = wanted.find(
                {SizeFields::Boolean(row, f.extra), SizeFields::Integer(row, f.number)});
            // Rows not named in `sizes`, and rows already of the wanted size, are not edited at
            // all.
            if (size == wanted.end()
                || (SizeFields::Integer(row, f.rows) == size->second->rows
                    && SizeFields::Integer(row, f.columns) == size->second->columns)) {
                continue;
            }
            mDestinos.MoveTo(position);
            mDestinos.Edit();
            mDestinos.Set(static_cast<int>(f.rows), std::int32_t{size->second->rows});
            mDestinos.Set(static_cast<int>(f.columns), std::int32_t{size->second->columns});
            mDestinos.Post();
        }
    } catch (...) {
        // Cancel drops the edit in progress; rows posted before the failure keep their new size,
        // and the cursor is not brought back.
        mDestinos.Cancel();
        mDestinos.SetFiltered(true);
        mSyncArmed = true;
        throw;
    }
    // With the filter back on, the cursor returns to the row it stood on before the walk.
    mDestinos.SetFiltered(true);
    mDestinos.GotoBookmark(where);
    mSyncArmed = true;
}
