#pragma once
// Paints the debug GUI's last pass over the screen, in the frame's overlay pass: boxes, buttons
// (tinted), fields, sliders, grids, textured rectangles and labels in the bundled font. Plain
// flat shapes: it shows where each control is and what it holds, not a skin.
namespace Engine {

class GUIPainter {
public:
    static void Enable(bool enabled);
};

}  // namespace Engine
