#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The eleven places a bus can carry a panel, in the order the designer,
// the destination list and the export walk them.
enum class PanelPosition { F, L, T, A, LA1, LA2, LA3, LA4, I1, I2, I3 };

namespace store {

inline constexpr int kPanelPositionCount = 11;

const std::array<PanelPosition, kPanelPositionCount>& AllPanelPositions() noexcept;

// "F", "L", "T", "A", "LA1".."LA4", "I1".."I3".
std::string_view PanelCode(PanelPosition position) noexcept;

// The controller addresses the position fills: one, or two for the side
// panels (2 and 5, 6 and 7, ...), whose second address repeats the first.
std::vector<int> PanelAddresses(PanelPosition position);

// The first address; it is the PAINEL of the destination table and the
// number of the position's matrix in the editor.
int PanelNumber(PanelPosition position) noexcept;

// 1-based place of the position in the fixed order.
int PanelOrder(PanelPosition position) noexcept;

std::optional<PanelPosition> PanelPositionFromCode(std::string_view code) noexcept;
std::optional<PanelPosition> PanelPositionFromNumber(int panelNumber) noexcept;

// The label-table column of a panel number, "ROTULO" + number, or empty for
// a number that is no position's first address (5, 7, 9, 11, 13, ...).
std::string LabelColumnOfPanel(int panelNumber);

} // namespace store
