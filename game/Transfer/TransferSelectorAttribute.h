#pragma once
// Marks a string field that holds a transfer key (an authoring picker; no run-time effect).
namespace Tarn {

struct TransferSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn
