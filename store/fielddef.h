#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace store {

enum class FieldType { Integer, Boolean, Text, Blob };

// A field's value: null, a 32-bit integer, a Boolean, or bytes (text fields
// hold Windows-1252 text, blob fields any bytes).
using Value = std::variant<std::monostate, std::int32_t, bool, std::string>;

inline bool IsNull(const Value& value) noexcept
{
    return std::holds_alternative<std::monostate>(value);
}

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Integer;
    int size = 0; // longest text a text field keeps; 0 for other types
    bool calculated = false;
    Value defaultValue; // given to the field when a row is appended
    std::string displayLabel;
};

inline FieldDef IntegerField(std::string name, std::string label = {})
{
    return {std::move(name), FieldType::Integer, 0, false, {}, std::move(label)};
}

inline FieldDef BooleanField(std::string name, std::string label = {})
{
    return {std::move(name), FieldType::Boolean, 0, false, {}, std::move(label)};
}

inline FieldDef TextField(std::string name, int size, std::string label = {})
{
    return {std::move(name), FieldType::Text, size, false, {}, std::move(label)};
}

inline FieldDef BlobField(std::string name, std::string label = {})
{
    return {std::move(name), FieldType::Blob, 0, false, {}, std::move(label)};
}

} // namespace store
