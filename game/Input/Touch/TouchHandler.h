#pragma once
// Turns the engine's touches (and the active mouse's left button when no finger is down) into
// one list of touch records per frame, and announces each record's begin, move and end on the
// event bus. Runs once per frame through the update manager while enabled.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Touch/TouchPool.h"

namespace Tarn::Inputs::Touch {

class TouchHandler : public Engine::MonoBehaviour {
public:
    // The records updated this frame.
    std::span<const std::shared_ptr<Touch>> Touches() const { return activeTouches; }
    int TouchCount() const { return static_cast<int>(activeTouches.size()); }
    // Throws Engine::IndexOutOfRangeException outside [0, TouchCount).
    std::shared_ptr<Touch> GetTouch(int index) const;
    // The pool's record of the finger (mouse records are not in the pool), or null.
    std::shared_ptr<Touch> GetTouchByFingerId(int fingerId) const;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<TouchPool> cachedTouches;
    std::vector<std::shared_ptr<Touch>> activeTouches;
    std::shared_ptr<Touch> mouseTouchLeft;
    std::shared_ptr<Touch> mouseTouchRight;
    std::shared_ptr<Touch> virtualMouseTouchLeft;

    static void Reflect(Engine::TypeBuilder<TouchHandler>& t);

private:
    void OnUpdate();
};

}  // namespace Tarn::Inputs::Touch
