#pragma once
// The right-mouse slide recogniser: a move of the right-mouse record zooms by the horizontal
// move. The touch layer never samples the right button, so it stays silent until a mouse
// source does.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Resolution/ResolutionChangeEvent.h"
#include "game/Input/Touch/TouchBehaviour.h"

namespace Tarn::Inputs::Touch {

class SlideBehaviour : public TouchBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void TouchBegan(const std::shared_ptr<Touch>&) override {}
    void TouchMoved(const std::shared_ptr<Touch>& touch) override;
    void TouchEnded(const std::shared_ptr<Touch>&) override {}

    Engine::Vector2 CurrentResolution;
    // The field of view of the active view's camera; the views install it. 60 until then.
    static inline std::function<float()> FieldOfView;

    static void Reflect(Engine::TypeBuilder<SlideBehaviour>& t);

private:
    void OnResolutionChange(const Resolution::ResolutionChangeEvent& e) {
        CurrentResolution = e.newResolution;
    }
};

}  // namespace Tarn::Inputs::Touch
