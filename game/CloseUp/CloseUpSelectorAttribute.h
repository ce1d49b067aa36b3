#pragma once
// Marks a string field that holds a close-up key (an authoring picker; no run-time effect).
namespace Tarn::CloseUp {

struct CloseUpSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::CloseUp
