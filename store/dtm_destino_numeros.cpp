// Whole numbers of the shown kind: their rows read, replaced, put in before
// the others or taken out, and the renumbering that goes with the last two.
#include <algorithm>

#include "dtm_destino.h"
#include "notificationpause.h"

using store::MemTable;
using store::NotificationPause;
using store::Value;

// Adds `passo` to NRO_DESTINO in every row the walk reaches whose number is at least `desde`,
// first in the destination table and then, when open, in the label table. For example, desde 3 and
// passo 1 turn numbers 1, 2, 3, 4 into 1, 2, 4, 5. Notifications on both tables stay paused until
// the function returns.
void TDtm_Destino::DeslocarNumeros(int desde, int passo)
{
    // Renumbering changes the indexed field: with the indexes on, each row
    // would jump ahead of the walk and be shifted twice.
    auto shift = [desde, passo](MemTable& table) {
        const int numberField = table.RequireField("NRO_DESTINO");
        for (int position = 0; position < table.RecordCount(); ++position) {
            // Rows whose number is null or not an integer are left alone.
            const auto* number = std::get_if<std::int32_t>(
                &table.RowAt(position)[static_cast<std::size_t>(numberField)]);
            if (number && *number >= desde) {
                const std::int32_t shifted = *number + passo;
                table.MoveTo(position);
                table.Edit();
                table.Set(numberField, shifted);
                table.Post();
            }
        }
    };
    NotificationPause pauseRows(mDestinos);
    NotificationPause pauseLabels(mRotulos);
    // Label sync and both indexes are switched off only for the walk, and are switched back on
    // whether it finishes or throws.
    mSyncArmed = false;
    mDestinos.SetIndexActive(false);
    mRotulos.SetIndexActive(false);
    try {
        shift(mDestinos);
        if (mRotulos.IsOpen()) {
            shift(mRotulos);
        }
    } catch (...) {
        // Rows shifted before the failure keep their new numbers; only the flags are put back
        // before rethrowing.
        mDestinos.SetIndexActive(true);
        mRotulos.SetIndexActive(true);
        mSyncArmed = true;
        throw;
    }
    mDestinos.SetIndexActive(true);
    mRotulos.SetIndexActive(true);
    mSyncArmed = true;
}

// Copies, in table order, every row whose number equals `numero`; a null number never matches, and
// a closed table gives an empty list.
std::vector<MemTable::Values> TDtm_Destino::LinhasDoNumero(int numero) const
{
    std::vector<MemTable::Values> linhas;
    if (!mDestinos.IsOpen()) {
        return linhas;
    }
    const auto numberField = static_cast<std::size_t>(mDestinos.RequireField("NRO_DESTINO"));
    const Value procurado = std::int32_t{numero};
    for (int position = 0; position < mDestinos.RecordCount(); ++position) {
        const MemTable::Values& row = mDestinos.RowAt(position);
        if (row[numberField] == procurado) {
            linhas.push_back(row);
        }
    }
    return linhas;
}

void TDtm_Destino::ApagarLinhasDoNumero(int numero)
{
    const auto numberField = static_cast<std::size_t>(mDestinos.RequireField("NRO_DESTINO"));
    const Value procurado = std::int32_t{numero};
    // Bookmarks are gathered first and the rows deleted afterwards, because deleting during the
    // positional walk would move later rows onto positions already passed and skip them.
    std::vector<MemTable::Bookmark> found;
    for (int position = 0; position < mDestinos.RecordCount(); ++position) {
        if (mDestinos.RowAt(position)[numberField] == procurado) {
            mDestinos.MoveTo(position);
            found.push_back(mDestinos.CurrentBookmark());
        }
    }
    for (MemTable::Bookmark row : found) {
        if (mDestinos.GotoBookmark(row)) {
            mDestinos.Delete();
        }
    }
}

// Appends one row per entry, copying values by position up to the table's field count; calculated
// fields are skipped, surplus values are dropped, and fields beyond the entry keep what Append
// gave them.
void TDtm_Destino::AcrescentarLinhas(const std::vector<MemTable::Values>& linhas)
{
    for (const MemTable::Values& linha : linhas) {
        mDestinos.Append();
        const std::size_t campos =
            std::min(linha.size(), static_cast<std::size_t>(mDestinos.FieldCount()));
        for (std::size_t i = 0; i < campos; ++i) {
            if (!mDestinos.Field(static_cast<int>(i)).calculated) {
                mDestinos.Set(static_cast<int>(i), linha[i]);
            }
        }
        mDestinos.Post();
    }
}

void TDtm_Destino::TrocarLinhasDoNumero(int numero, const std::vector<MemTable::Values>& linhas)
{
    if (!mDestinos.IsOpen()) {
        mDestinos.Open();
    }
    {
        // These pauses end with this block, so RebuildLabels runs after they are lifted.
        NotificationPause pauseRows(mDestinos);
        NotificationPause pauseLabels(mRotulos);
        mDestinos.CheckBrowseMode();
        mSyncArmed = false;
        try {
            ApagarLinhasDoNumero(numero);
            AcrescentarLinhas(linhas);
        } catch (...) {
            mSyncArmed = true;
            throw;
        }
        mSyncArmed = true;
    }
    RebuildLabels(true);
}

// Makes room, then fills it: with numbers 1 to 4 and numero 3, the rows of 3 and 4 become 4 and 5,
// and `linhas` are stored as the new 3. A closed table is opened first.
void TDtm_Destino::AbrirNumero(int numero, const std::vector<MemTable::Values>& linhas)
{
    if (!mDestinos.IsOpen()) {
        mDestinos.Open();
    }
    mDestinos.CheckBrowseMode();
    DeslocarNumeros(numero, 1);
    TrocarLinhasDoNumero(numero, linhas);
}

// Reverses AbrirNumero: with numbers 1 to 5, FecharNumero(3) deletes the rows of 3 and turns 4 and
// 5 into 3 and 4. A closed table is left as it is.
void TDtm_Destino::FecharNumero(int numero)
{
    if (!mDestinos.IsOpen()) {
        return;
    }
    mDestinos.CheckBrowseMode();
    {
        NotificationPause pauseRows(mDestinos);
        ApagarLinhasDoNumero(numero);
    }
    DeslocarNumeros(numero + 1, -1);
    RebuildLabels(true);
}
