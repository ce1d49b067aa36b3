#pragma once
// Marks a text field as an achievement key chosen from the table when authored; nothing at run
// time.
namespace Mox::Achievement {

struct AchievementSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Mox::Achievement
