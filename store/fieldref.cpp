/*
 * Gives a FieldRef its reads and writes: each access goes through Require, so an empty reference
 * throws TableError instead of reaching a table, and the typed readers convert the stored value
 * with MemTable::Convert, reading null as 0, false or an empty string.
 */
#include "fieldref.h"

#include "memtable.h"
#include "tableerror.h"

namespace store {
namespace {

MemTable& Require(MemTable* table)
{
    if (!table) {
        throw TableError("no such field");
    }
    return *table;
}

} // namespace

const FieldDef& FieldRef::Def() const
{
    return Require(mTable).Field(mIndex);
}

const Value& FieldRef::Get() const
{
    return Require(mTable).Get(mIndex);
}

bool FieldRef::IsNull() const
{
    return store::IsNull(Get());
}

std::int32_t FieldRef::AsInteger() const
{
    const Value value = MemTable::Convert(IntegerField(Name()), Get());
    // Convert runs before the null check, and its result is used only when the value is not null.
    return IsNull() ? 0 : std::get<std::int32_t>(value);
}

bool FieldRef::AsBoolean() const
{
    const Value value = MemTable::Convert(BooleanField(Name()), Get());
    return IsNull() ? false : std::get<bool>(value);
}

std::string FieldRef::AsString() const
{
    const Value value = MemTable::Convert(TextField(Name(), 0), Get());
    return IsNull() ? std::string() : std::get<std::string>(value);
}

void FieldRef::Set(Value value)
{
    Require(mTable).Set(mIndex, std::move(value));
}

} // namespace store
