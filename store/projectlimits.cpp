#include "projectlimits.h"

#include "readfile.h"

namespace store {

std::optional<std::string> IntegerProblem(const std::string& name, std::int64_t value)
{
    auto outside = [&](std::int64_t lowest, std::int64_t highest, const std::string& what) {
        return "the " + what + " " + std::to_string(value) + " is not between "
               + std::to_string(lowest) + " and " + std::to_string(highest);
    };
    if (name == "NRO_DESTINO" && value > kHighestNumber) {
        return "the number " + std::to_string(value) + " is above " + std::to_string(kHighestNumber)
               + ", the highest a project holds";
    }
    if (name == "NRO_LINHAS" && (value < 0 || value > kMaxPanelRows)) {
        return outside(0, kMaxPanelRows, "panel's row count");
    }
    if (name == "NRO_COLUNAS" && (value < 0 || value > kMaxPanelColumns)) {
        return outside(0, kMaxPanelColumns, "panel's column count");
    }
    return std::nullopt;
}

std::optional<std::string> SizeProblem(std::size_t bytes)
{
    if (bytes > kMaxValueBytes) {
        return "the value is too large (more than " + platform::ByteCount(kMaxValueBytes) + ")";
    }
    return std::nullopt;
}

} // namespace store
