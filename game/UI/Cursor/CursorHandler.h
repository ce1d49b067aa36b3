#pragma once
// The software cursor of the common UI: an image that follows the active mouse (the real one or
// the gamepad's virtual one) and shows what the hovered object offers. Each late frame the later
// rule wins: the default picture, then the hovered object's, then the drag picture while the
// panorama is dragged, then the hidden one off screen. It hides after the pointer rests for
// 5 s, while a letter box shows and when the hardware cursor is used. It also lights up the
// highlightable UI around the hovered object.
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Cursor/CursorDragReciever.h"
#include "game/UI/Cursor/CursorHoverCaster.h"
#include "game/UI/Cursor/CursorInfo.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine
namespace Tarn::Common {
class ActionEvent;
}

namespace Tarn::UI {

class CursorSetting;

class CursorHandler : public Engine::MonoBehaviour {
public:
    CursorHandler();
    ~CursorHandler() override;

    Engine::Ref<Engine::Image> m_cursorImage;
    float m_moveStayHideThreshold = 5;
    // The debug console's panel is visible: the system cursor shows.
    bool forceDisplayHardwareCursor = false;
    Engine::Ref<Engine::GameObject> lastCastedObject;

    // Called by the common root when it is created.
    void Init();
    // The late-frame step.
    void InternalUpdate();
    // Any input of the current device this frame (a button press, a scroll, a deflected stick).
    static bool IsButtonPressed();

    const CursorInfo* currentCursor() const { return m_currentCursor; }
    bool isStayHidden() const { return m_stayCursorHide; }
    bool isLetterBoxShow() const { return m_isLetterBoxShow; }
    float stayCountTime() const { return m_stayCountTime; }
    const std::map<CursorTarget, const CursorInfo*>& cursorMap() const { return m_cursorMap; }
    // The game settings' cursor pictures; empty pictures when the settings cannot be read.
    static const CursorSetting& setting();

    static void Reflect(Engine::TypeBuilder<CursorHandler>& t);

    void Start() override;
    void LateUpdate() override;

private:
    static constexpr float m_mouseMoveThreshold = 50;

    void ApplyHardwareCursorRule() const;
    void BuildCursorMap();
    void ChangeHighlight(Engine::GameObject* hit);
    void CheckStay(Engine::Vector2 position, float dt);
    void ApplyHoverTarget(Engine::GameObject* hit);
    void OnAction(const std::shared_ptr<Common::ActionEvent>& action);
    void OnConsoleVisibility(bool visible);
    void ReportKind();

    std::map<CursorTarget, const CursorInfo*> m_cursorMap;
    const CursorInfo* m_currentCursor = nullptr;
    Engine::RectTransform* m_cursorImgTransform = nullptr;
    std::unique_ptr<CursorDragReciever> m_dragEventReciever;
    std::unique_ptr<CursorHoverCaster> m_coverCaster;
    bool m_stayCursorHide = false;
    bool m_isLetterBoxShow = false;
    bool m_inited = false;
    Engine::Ref<Engine::GameObject> m_prevCasted;
    Engine::Vector2 m_previousPosition;
    float m_stayCountTime = 0;
    std::string m_lastKind;
    bool m_followed = false;
    Engine::Vector2 m_followedPosition;
};

}  // namespace Tarn::UI
