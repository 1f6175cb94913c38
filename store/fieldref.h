#pragma once

#include <cstdint>
#include <string>

#include "fielddef.h"

namespace store {

class MemTable;

// One field of a table's current row, as the data module hands it out:
// empty (false) when the table is closed or has no such field.
class FieldRef final {
  public:
    FieldRef() = default;
    FieldRef(MemTable& table, int index) noexcept : mTable(&table), mIndex(index) {}

    explicit operator bool() const noexcept { return mTable != nullptr; }
    const FieldDef& Def() const;
    const std::string& Name() const { return Def().name; }
    FieldType Type() const { return Def().type; }

    const Value& Get() const;
    bool IsNull() const;
    // Null reads as 0, false and an empty text.
    std::int32_t AsInteger() const;
    bool AsBoolean() const;
    std::string AsString() const;

    // Only while the table edits or inserts a row.
    void Set(Value value);
    void SetInteger(std::int32_t value) { Set(value); }
    void SetBoolean(bool value) { Set(value); }
    void SetString(std::string value) { Set(std::move(value)); }
    void Clear() { Set(Value{}); }

  private:
    MemTable* mTable = nullptr;
    int mIndex = -1;
};

} // namespace store
