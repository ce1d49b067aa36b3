#pragma once
// Editor gizmos, recorded rather than shown: a debug view or a test reads the lines back. Lines
// take the current gizmo colour.
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawnLine.h"

namespace Engine {

class Gizmos {
public:
    static Color color() { return s_color; }
    static void SetColor(Color c) { s_color = c; }
    static void DrawLine(Vector3 from, Vector3 to) { s_lines.push_back({from, to, s_color, 0}); }
    static const std::vector<DrawnLine>& Lines() { return s_lines; }
    static void Clear() { s_lines.clear(); }

private:
    static inline Color s_color = Color::white();
    static inline std::vector<DrawnLine> s_lines;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_color = Color::white();
        s_lines.clear();
    });
};

}  // namespace Engine
