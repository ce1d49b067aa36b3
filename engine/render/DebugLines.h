#pragma once
// The engine's Debug.DrawLine: lines recorded with their colour and how long they would stay on
// screen, for a debug view or a test to read back.
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/DrawnLine.h"

namespace Engine {

class DebugLines {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0) {
        s_lines.push_back({start, end, color, duration});
    }
    static const std::vector<DrawnLine>& Lines() { return s_lines; }
    static void Clear() { s_lines.clear(); }

private:
    static inline std::vector<DrawnLine> s_lines;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] { s_lines.clear(); });
};

}  // namespace Engine
