#pragma once
// Marks a string field as holding an item key, for the authoring tools; no run-time effect.
namespace Tarn::Items {

struct ItemSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Items
