#pragma once
// Base of the gesture recognisers: registers for the touch notifications when created and
// unregisters when destroyed, so a recogniser that is not in the scene does not exist.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "game/Input/Touch/Touch.h"
#include "game/Input/Touch/TouchBeganEvent.h"
#include "game/Input/Touch/TouchEndEvent.h"
#include "game/Input/Touch/TouchMoveEvent.h"

namespace Tarn::Inputs::Touch {

class TouchBehaviour : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    virtual void TouchBegan(const std::shared_ptr<Touch>& touch) = 0;
    virtual void TouchMoved(const std::shared_ptr<Touch>& touch) = 0;
    virtual void TouchEnded(const std::shared_ptr<Touch>& touch) = 0;

private:
    void OnBegan(const TouchBeganEvent& e) { TouchBegan(e.touch); }
    void OnMoved(const TouchMoveEvent& e) { TouchMoved(e.touch); }
    void OnEnded(const TouchEndEvent& e) { TouchEnded(e.touch); }
};

}  // namespace Tarn::Inputs::Touch
