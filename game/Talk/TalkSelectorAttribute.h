#pragma once
// Marks a string field that holds a talk key (an authoring picker; no run-time effect).
namespace Tarn {

struct TalkSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn
