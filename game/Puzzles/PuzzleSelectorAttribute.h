#pragma once
// Marks a string field as holding a puzzle key, for the authoring tools; no run-time effect.
namespace Tarn::Puzzles {

struct PuzzleSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Puzzles
