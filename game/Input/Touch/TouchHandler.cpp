/*
 * Each frame gathers the mouse, engine touches and lost fingers into activeTouches, then raises
 * one begin, move or end event per entry. Gathering is finished before the first event goes out,
 * so handlers see the complete list for the frame. Engine fingers live in the pool, while the
 * mouse records are members made in OnEnable.
 */
#include "game/Input/Touch/TouchHandler.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/IndexOutOfRangeException.h"
#include "game/Input/Touch/TouchBeganEvent.h"
#include "game/Input/Touch/TouchEndEvent.h"
#include "game/Input/Touch/TouchMoveEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::Inputs::Touch {

using Tarn::Utilities::DomainEvents;

namespace {
std::shared_ptr<Touch> Record(int id) {
    auto t = std::make_shared<Touch>();
    t->fingerId = id;
    return t;
}
}  // namespace

// Indices are valid only until the next update rebuilds the list; a negative or too large one
// throws.
std::shared_ptr<Touch> TouchHandler::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw Engine::IndexOutOfRangeException("Index out of bounds: touch " + std::to_string(index));
    return activeTouches[static_cast<size_t>(index)];
}

std::shared_ptr<Touch> TouchHandler::GetTouchByFingerId(int fingerId) const {
    // The pool does not exist before the first OnEnable, so a lookup then finds nothing.
    return cachedTouches ? cachedTouches->FindTouch(fingerId) : nullptr;
}

void TouchHandler::OnEnable() {
    // Enabling again replaces the pool and the mouse records, so no half-finished touch survives
    // from before.
    cachedTouches = std::make_unique<TouchPool>(16);
    mouseTouchLeft = Record(Touch::FingerID_MouseLeft);
    mouseTouchRight = Record(Touch::FingerID_MouseRight);
    virtualMouseTouchLeft = Record(Touch::FingerID_MouseLeft);
    activeTouches.clear();
    activeTouches.reserve(32);
    UpdateManager::RegisterUpdate(Engine::Action::Bind<&TouchHandler::OnUpdate>(this));
}

void TouchHandler::OnDisable() {
    UpdateManager::UnregisterUpdate(Engine::Action::Bind<&TouchHandler::OnUpdate>(this));
}

void TouchHandler::OnUpdate() {
    const uint64_t tick = UpdateManager::CurrentTick();
    const float dt = Engine::Time::deltaTime();
    activeTouches.clear();
    // Ended records are dropped here rather than after dispatch, so they can still be looked up by
    // finger id during the frame that reports their end.
    cachedTouches->FreeEndedTouches();
    if (mouseTouchLeft->SetWithMouseData(tick, dt, Touch::MouseType::Left))
        activeTouches.push_back(mouseTouchLeft);
    for (const Engine::Touch& et : Engine::Input::touches()) {
        auto t = cachedTouches->FindOrCreateTouch(et.fingerId);
        t->SetWithTouchData(et, tick, dt);
        activeTouches.push_back(t);
    }
    // Fingers the engine lost without an end get their end now.
    for (const auto& t : cachedTouches->usedTouches) {
        // A record the engine reported this frame carries the current tick. One still at an older
        // tick got no data, so it is ended here at its last position.
        if (t->phase == TouchPhase::Ended || t->updateTick == tick) continue;
        t->phase = TouchPhase::Ended;
        activeTouches.push_back(t);
    }
    for (size_t i = 0; i < activeTouches.size(); ++i) {
        // Copying the pointer keeps the record alive even if a handler changes activeTouches.
        const std::shared_ptr<Touch> t = activeTouches[i];
        switch (t->phase) {
            case TouchPhase::Began:
                DomainEvents::Raise(TouchBeganEvent{t});
                break;
            case TouchPhase::Moved:
                DomainEvents::Raise(TouchMoveEvent{t});
                break;
            case TouchPhase::Ended:
            // A cancelled touch is reported as an end; handlers that care can tell them apart by
            // the record's phase.
            case TouchPhase::Canceled:
                DomainEvents::Raise(TouchEndEvent{t});
                break;
            default:
                break;
        }
    }
}

void TouchHandler::Reflect(Engine::TypeBuilder<TouchHandler>&) {}

}  // namespace Tarn::Inputs::Touch
