#pragma once
// Marks a string field that holds a layout group name (an authoring picker; no run-time effect).
namespace Tarn::Layout {

struct LayoutGroupSelectorAttribute {};

}  // namespace Tarn::Layout
