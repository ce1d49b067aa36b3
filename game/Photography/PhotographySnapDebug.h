#pragma once
// The snapshot's debug view: it collects the judgement's lines and debug points while a shot is
// judged (the prepare context) and shows the last judged shot's (the draw context). In play its
// mode stays None, so the lines go to the engine log; a debug host calls DrawGUI and DrawGizmos.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Photography/SnapDebugMode.h"

namespace Engine {
class MonoBehaviour;
}

namespace Tarn {
class DebugDrawBounds;
}

namespace Tarn::PhotographySystem {

struct DebugPoint {
    Engine::Vector2 position;  // screen pixels
    Engine::Color color;
};

class DebugContext {
public:
    std::string guiDebugMsg;
    std::vector<Engine::Rect> ssSpriteRects;
    std::vector<std::array<Engine::Vector3, 4>> wsDetectCorners;
    std::vector<std::shared_ptr<DebugDrawBounds>> debugDrawBounds;
    std::vector<DebugPoint> debugDrawPoints;

    void Clear();
};

class PhotographySnapDebug {
public:
    static constexpr float k_sideLength = 50;
    static constexpr std::array<SnapDebugMode, 4> Modes = {SnapDebugMode::None, SnapDebugMode::DebugAreas,
                                                           SnapDebugMode::DebugGizmos, SnapDebugMode::Both};

    SnapDebugMode CurrentMode = SnapDebugMode::None;
    Engine::Rect ssDetectRect;

    bool guiDrawDebug() const { return CurrentMode != SnapDebugMode::None; }
    void ChangeDebugMode();
    // The arguments are not kept.
    void Init(const void* resultSource, Engine::MonoBehaviour* component);
    void Clear(Engine::Rect detectRect);
    void PrepareDrawContext();
    void Log(std::string_view msg);
    void DrawPoints(const std::vector<DebugPoint>& points);
    void DrawGUI();
    void DrawDebugMsg(std::string_view msg);
    void DrawGizmos();
    static Engine::Rect ScreenToGUIRect(Engine::Rect rect);
    void DrawDebugPoint() {}
    void DrawDebugArea() {}

    DebugContext* prepareContext() const { return m_prepareContext.get(); }
    DebugContext* drawContext() const { return m_drawContext.get(); }

private:
    std::unique_ptr<DebugContext> m_prepareContext = std::make_unique<DebugContext>();
    std::unique_ptr<DebugContext> m_drawContext = std::make_unique<DebugContext>();
};

}  // namespace Tarn::PhotographySystem
