#pragma once
// Marks a string field that holds a layout key (an authoring picker; no run-time effect).
namespace Tarn::Layout {

struct LayoutInfoSelectorAttribute {};

}  // namespace Tarn::Layout
