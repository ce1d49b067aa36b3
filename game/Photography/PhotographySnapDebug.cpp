/*
 * Collects debug output for a shot in one context while drawing reads from another, so a shot
 * still being judged does not disturb what is on screen. PrepareDrawContext exchanges the two once
 * the shot's data is complete. CurrentMode decides whether messages are collected or passed to the
 * engine log, and what the draw calls show.
 */
#include "game/Photography/PhotographySnapDebug.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/gui/GUI.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/Screen.h"
#include "game/Utilities/DebugDrawBounds.h"

namespace Tarn::PhotographySystem {

void DebugContext::Clear() {
    guiDebugMsg.clear();
    ssSpriteRects.clear();
    wsDetectCorners.clear();
    debugDrawBounds.clear();
    debugDrawPoints.clear();
}

void PhotographySnapDebug::ChangeDebugMode() {
    // After the last mode the search wraps to the first, so Both is followed by None; a value not
    // in Modes also restarts at None.
    auto it = std::find(Modes.begin(), Modes.end(), CurrentMode);
    CurrentMode = (it == Modes.end() || it + 1 == Modes.end()) ? Modes.front() : *(it + 1);
}

void PhotographySnapDebug::Init(const void*, Engine::MonoBehaviour*) {
    // Both contexts are replaced, so pointers taken earlier from prepareContext() or drawContext()
    // are no longer valid.
    m_prepareContext = std::make_unique<DebugContext>();
    m_drawContext = std::make_unique<DebugContext>();
}

void PhotographySnapDebug::Clear(Engine::Rect detectRect) {
    if (CurrentMode == SnapDebugMode::None) return;
    ssDetectRect = detectRect;
    m_prepareContext->Clear();
}

void PhotographySnapDebug::PrepareDrawContext() {
    // Only the pointers change places, so nothing is copied. The swap has to come before the
    // clear, which then empties the previous shot's data and not the one just collected.
    std::swap(m_prepareContext, m_drawContext);
    m_prepareContext->Clear();
}

void PhotographySnapDebug::Log(std::string_view msg) {
    if (CurrentMode == SnapDebugMode::None) {
        Engine::Debug::Log(msg);
        return;
    }
    // The break goes before each message: "a" then "b" gives "\na\nb", so the text starts with an
    // empty line.
    m_prepareContext->guiDebugMsg += "\n";
    m_prepareContext->guiDebugMsg += msg;
}

void PhotographySnapDebug::DrawPoints(const std::vector<DebugPoint>& points) {
    m_prepareContext->debugDrawPoints.insert(m_prepareContext->debugDrawPoints.end(), points.begin(),
                                             points.end());
}

void PhotographySnapDebug::DrawGUI() {
    DrawDebugMsg(CurrentMode != SnapDebugMode::None ? std::string_view(m_drawContext->guiDebugMsg)
                                                    : std::string_view("Press D to enable debug mode"));
}

void PhotographySnapDebug::DrawDebugMsg(std::string_view msg) {
    Engine::GUI::Label(Engine::Rect(40, 0, 500, 100), msg, 24, Engine::Color(0, 1, 1, 1));
}

void PhotographySnapDebug::DrawGizmos() {
    // The mode is tested as a bit mask, so a combined mode draws too if it contains the
    // DebugGizmos bit.
    if ((static_cast<int>(CurrentMode) & static_cast<int>(SnapDebugMode::DebugGizmos)) == 0) return;
    Engine::Color previous = Engine::Gizmos::color();
    Engine::Gizmos::SetColor(Engine::Color(1, 0, 0, 1));
    // The modulo closes the outline: at i = 3 the line runs from corner 3 back to corner 0.
    for (const auto& corners : m_drawContext->wsDetectCorners)
        for (size_t i = 0; i < corners.size(); ++i)
            Engine::Gizmos::DrawLine(corners[i], corners[(i + 1) % 4]);
    Engine::Gizmos::SetColor(previous);
    for (const auto& bounds : m_drawContext->debugDrawBounds)
        if (bounds) bounds->GizmosDraw();
}

Engine::Rect PhotographySnapDebug::ScreenToGUIRect(Engine::Rect rect) {
    // Flips y from a bottom-left to a top-left origin: on a screen 1080 high, y = 100 with height
    // 50 becomes 930, the distance from the top to the rectangle's upper edge.
    return Engine::Rect(rect.x, static_cast<float>(Engine::Screen::height()) - rect.y - rect.height,
                        rect.width, rect.height);
}

}  // namespace Tarn::PhotographySystem
