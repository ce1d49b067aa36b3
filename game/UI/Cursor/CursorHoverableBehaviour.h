#pragma once
// A plain scene object's answer to the software cursor: a fixed target, which LockCursor hides
// (Unknown) until UnlockCursor brings the saved one back.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::UI {

class CursorHoverableBehaviour : public Engine::MonoBehaviour, public ICursorHoverable {
public:
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;

    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    void SetHoverObjectType(UI::CursorTarget target) { CursorTarget = target; }
    // A second lock before the unlock saves Unknown: the authored target is then lost.
    void LockCursor() {
        m_orgion = CursorTarget;
        CursorTarget = UI::CursorTarget::Unknown;
    }
    void UnlockCursor() { CursorTarget = m_orgion; }

    static void Reflect(Engine::TypeBuilder<CursorHoverableBehaviour>& t);

protected:
    UI::CursorTarget m_orgion = UI::CursorTarget::Unknown;
};

}  // namespace Tarn::UI
