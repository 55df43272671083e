#include "menunav.h"

namespace menunav {

bool isValueBox(std::uint8_t item) { return item >= 80 && item <= 91; }
bool isActionLine(std::uint8_t item) { return item >= 40 && item <= 51; }
bool opensSubmenu(std::uint8_t item) { return item == 1 || (item >= 3 && item <= 8); }

// Down from the last line of a list gives nothing, so the highlight stops there. For example, 9,
// 11, 51 and 71 have no next line, and 20, 30, 31, 60, 100 and 101 never move.
std::optional<std::uint8_t> down(std::uint8_t m)
{
    switch (m) {
    case 1: return 2;
    case 2: return 110;
    case 110: return 3;
    case 10: return 11;
    case 70: return 71;
    default: break;
    }
    if (m >= 3 && m <= 8)
        return m + 1;
    if (m >= 40 && m <= 50)
        return m + 1;
    return std::nullopt;
}

std::optional<std::uint8_t> up(std::uint8_t m)
{
    switch (m) {
    case 2: return 1;
    case 110: return 2;
    case 3: return 110;
    case 11: return 10;
    case 71: return 70;
    default: break;
    }
    if (m >= 4 && m <= 9)
        return m - 1;
    if (m >= 41 && m <= 51)
        return m - 1;
    return std::nullopt;
}

std::optional<Group> groupOf(std::uint8_t m, bool valueBoxes)
{
    if (m == 10 || m == 11)
        return Group{MenuPanel::newbevel, 1};
    if (m == 20)
        return Group{MenuPanel::loadbevel, 3};
    if (m == 30 || m == 31)
        return Group{MenuPanel::savebevel, 4};
    // highlightClicked passes false here, so a clicked value box counts as outside the Controls
    // group unless the double-click rule brings it in.
    if (isActionLine(m) || (valueBoxes && isValueBox(m)))
        return Group{MenuPanel::keysbevel, 5};
    if (m == 60)
        return Group{MenuPanel::aboutbevel, 6};
    if (m == 70 || m == 71)
        return Group{MenuPanel::languagebevel, 8};
    if (m == 100 || m == 101)
        return Group{MenuPanel::skinsbevel, 7};
    return std::nullopt;
}

} // namespace menunav
