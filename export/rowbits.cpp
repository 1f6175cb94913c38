/*
 * Keeps each row's LED bits, keyed by the address of the row's values. Find looks a row up again
 * by that address.
 */
#include "rowbits.h"

#include "contentbits.h"
#include "destinationfields.h"

RowBits::RowBits(const store::MemTable& table)
{
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        mSlotFields.push_back(table.RequireField(store::NumberedField("CONFIG_PAINEL", slot)));
    }
}

void RowBits::Take(const store::MemTable::Values& row, const store::ProjectFile::Streams& streams,
                   ContentBits* made)
{
    Content content;
    ContentBits bits;
    // The sizes are measured only when the bits are built here, to reserve room for the slots'
    // combined bytes.
    if (!made) {
        std::size_t bytes = 0;
        for (const int field : mSlotFields) {
            if (const auto& stream = streams[static_cast<std::size_t>(field)]) {
                bytes += stream->size();
            }
        }
        bits.Reserve(bytes);
    }
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        const auto& stream =
            streams[static_cast<std::size_t>(mSlotFields[static_cast<std::size_t>(slot - 1)])];
        if (stream) {
            // Ends as the last slot with a stream; a row with none keeps the default of 1.
            content.rotatingTexts = slot;
            if (!made) {
                bits.Add(*stream);
            }
        }
    }
    content.bits = made ? made->Take() : bits.Take();
    // Taking the same row again replaces its entry.
    mRows[&row] = std::move(content);
}

const RowBits::Content* RowBits::Find(const store::MemTable::Values& row) const
{
    const auto found = mRows.find(&row);
    return found == mRows.end() ? nullptr : &found->second;
}
