/*
 * Maps each panel position to its code and controller addresses through one table indexed by the
 * enum's value, so the table's rows must stay in the enum's order. Every lookup goes through Info,
 * and the reverse lookups walk AllPanelPositions in that order, giving nullopt when nothing
 * matches.
 */
#include "panelposition.h"

namespace store {
namespace {

struct PositionInfo {
    std::string_view code;
    int firstAddress;
    int secondAddress; // 0 when the position has one address
};

// Row i belongs to enum value i; side positions carry a second address, as L holds 2 and 5.
constexpr std::array<PositionInfo, kPanelPositionCount> kPositions{{
    {"F", 1, 0},
    {"L", 2, 5},
    {"T", 3, 0},
    {"A", 4, 0},
    {"LA1", 6, 7},
    {"LA2", 8, 9},
    {"LA3", 10, 11},
    {"LA4", 12, 13},
    {"I1", 14, 0},
    {"I2", 15, 0},
    {"I3", 16, 0},
}};

const PositionInfo& Info(PanelPosition position) noexcept
{
    return kPositions[static_cast<std::size_t>(position)];
}

} // namespace

const std::array<PanelPosition, kPanelPositionCount>& AllPanelPositions() noexcept
{
    static constexpr std::array<PanelPosition, kPanelPositionCount> kAll{
        PanelPosition::F,   PanelPosition::L,   PanelPosition::T,   PanelPosition::A,
        PanelPosition::LA1, PanelPosition::LA2, PanelPosition::LA3, PanelPosition::LA4,
        PanelPosition::I1,  PanelPosition::I2,  PanelPosition::I3};
    return kAll;
}

std::string_view PanelCode(PanelPosition position) noexcept
{
    return Info(position).code;
}

std::vector<int> PanelAddresses(PanelPosition position)
{
    const PositionInfo& info = Info(position);
    // A second address of 0 marks a one-address position, so F gives {1} and LA1 gives {6, 7}.
    if (info.secondAddress == 0) {
        return {info.firstAddress};
    }
    return {info.firstAddress, info.secondAddress};
}

int PanelNumber(PanelPosition position) noexcept
{
    return Info(position).firstAddress;
}

int PanelOrder(PanelPosition position) noexcept
{
    // Enum values start at 0, so F is 1 and I3 is 11.
    return static_cast<int>(position) + 1;
}

std::optional<PanelPosition> PanelPositionFromCode(std::string_view code) noexcept
{
    for (PanelPosition position : AllPanelPositions()) {
        if (Info(position).code == code) {
            return position;
        }
    }
    return std::nullopt;
}

std::optional<PanelPosition> PanelPositionFromNumber(int panelNumber) noexcept
{
    for (PanelPosition position : AllPanelPositions()) {
        // Only first addresses match, so 5 or 7 give nullopt.
        if (Info(position).firstAddress == panelNumber) {
            return position;
        }
    }
    return std::nullopt;
}

std::string LabelColumnOfPanel(int panelNumber)
{
    // For example, 6 gives "ROTULO6" and 7 gives an empty string.
    if (!PanelPositionFromNumber(panelNumber)) {
        return {};
    }
    return "ROTULO" + std::to_string(panelNumber);
}

} // namespace store
