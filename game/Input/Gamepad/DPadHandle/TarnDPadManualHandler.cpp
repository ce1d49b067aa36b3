/*
 * Keeps one current target and moves the pointer between targets by their hand-set neighbours.
 * Tick derives the current target from the pointer each frame, and OnDPad starts from that target,
 * picks a neighbour and warps the pointer there, so the next Tick reads the new place back. Both
 * write m_current, which may be null or a target outside the list.
 */
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualHandler.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Mouse.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/rx/UpdateAsObservable.h"
#include "game/Input/Gamepad/DPadHandle/DPadSelectingHelper.h"
#include "game/Input/InputManager.h"
#include "game/Input/ViewState.h"

namespace Tarn::Inputs {

using Engine::Vector2;

namespace {
// Scene position without z, used to compare targets with each other; Tick compares screen
// positions instead.
Vector2 Flat(const TarnDPadManualTargetBase* t) {
    auto p = t->transform()->position();
    return {p.x, p.y};
}
}  // namespace

void TarnDPadManualHandler::Init(Engine::MonoBehaviour* entity) {
    m_current = m_default;
    if (!entity) return;
    // The callback holds a bare this and its subscription ends with entity, so the handler must
    // live as long as entity does.
    auto tick = [this](Engine::Rx::Unit) { Tick(); };
    Engine::Rx::UpdateAsObservable(entity).Subscribe(tick).AddTo(entity);
}

bool TarnDPadManualHandler::Listed(const TarnDPadManualTargetBase* t) const {
    for (const auto& r : m_targets)
        if (t && r.get() == t) return true;
    return false;
}

bool TarnDPadManualHandler::SetCurrent(TarnDPadManualTargetBase* target) {
    // A refused target leaves the current one as it was, which lets OnDPad pass in a missing
    // neighbour unchecked.
    if (!target || !Listed(target)) return false;
    m_current = target;
    return true;
}

void TarnDPadManualHandler::MoveToDefault() const {
    DPadSelectingHelper::MoveTo(m_default.get());
}

void TarnDPadManualHandler::MoveToCurrent() const {
    DPadSelectingHelper::MoveTo(m_current.get());
}

void TarnDPadManualHandler::OnDPad(Vector2 vec) {
    TarnDPadManualTargetBase* current = m_current.get();
    if (m_triggering || !current) return;
    // Re-anchor on the listed target nearest to the current one (the current one when listed).
    if (!Listed(current)) {
        TarnDPadManualTargetBase* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& r : m_targets)
            if (auto* t = r.get()) {
                float d = (Flat(t) - Flat(current)).magnitude();
                if (d < best) best = d, nearest = t;
            }
        if (nearest) m_current = current = nearest;
    }
    // Done before the neighbour is looked up, so a press towards a missing or unlisted neighbour
    // still leaves the pointer on the current target.
    MoveToCurrent();
    TarnDPadManualTargetBase* next = nullptr;
    // Vertical wins over horizontal: (1, 1) asks for Up, and Right is reached only when y is
    // exactly 0.
    if (vec.y > 0)
        next = current->Up();
    else if (vec.y < 0)
        next = current->Down();
    else if (vec.x > 0)
        next = current->Right();
    else if (vec.x < 0)
        next = current->Left();
    else
        return;
    if (SetCurrent(next)) MoveToCurrent();
}

void TarnDPadManualHandler::Tick() {
    // The first test also guarantees that the manager and its active mouse exist for the next
    // line.
    if (!DPadSelectingHelper::GamepadPointerActive() || _disableTicker) return;
    const Vector2 p = InputManager::I()->ActiveMouse()->position();
    _lastMousePosition = p;
    TarnDPadManualTargetBase* found = nullptr;
    float best = std::numeric_limits<float>::max();
    // The first entry decides the search for the whole list; an empty list or an empty first
    // reference takes the screen-distance branch.
    TarnDPadManualTargetBase* first = m_targets.empty() ? nullptr : m_targets.front().get();
    if (first && first->SelectableType() == SelectableType::Game) {
        if (Engine::Camera* camera = ViewState::ActiveCamera())
            for (const auto& hit : Engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(p))) {
                if (!hit.collider) continue;
                auto* t = hit.collider->gameObject()->GetComponent<TarnDPadManualTargetBase>();
                if (!t) continue;
                float d = (t->GetScreenPosition() - p).magnitude();
                // The strict comparison keeps the earlier hit when two are equally near. Hits are
                // not checked against m_targets, which is why OnDPad may have to re-anchor.
                if (d < best) best = d, found = t;
            }
    } else {
        for (const auto& r : m_targets)
            if (auto* t = r.get()) {
                float d = (t->GetScreenPosition() - p).magnitude();
                if (d < best) best = d, found = t;
            }
    }
    // Finding nothing clears the current target, and OnDPad then ignores presses until a later
    // Tick or SetCurrent supplies one.
    m_current = found;
}

void TarnDPadManualHandler::Reflect(Engine::TypeBuilder<TarnDPadManualHandler>& t) {
    t.Field("m_targets", &TarnDPadManualHandler::m_targets);
    t.Field("m_default", &TarnDPadManualHandler::m_default);
}

void TarnDPadManualTargetBase::Reflect(Engine::TypeBuilder<TarnDPadManualTargetBase>& t) {
    t.Field("m_left", &TarnDPadManualTargetBase::m_left);
    t.Field("m_right", &TarnDPadManualTargetBase::m_right);
    t.Field("m_up", &TarnDPadManualTargetBase::m_up);
    t.Field("m_down", &TarnDPadManualTargetBase::m_down);
    t.Field("Size", &TarnDPadManualTargetBase::m_size);
}

}  // namespace Tarn::Inputs
