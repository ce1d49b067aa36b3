#pragma once
// Moves its object from a start to an end local position with a quadratic ease-out whenever it
// is enabled, after an optional delay.
#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Marquee::RateMeExperience {

class UIObjectMover : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "UIObjectMover"; }
    void OnEnable() override;

    Engine::Vector3 _startPoint;
    Engine::Vector3 _endPoint;
    float _movementDuration = 2.0f;
    float _delayBeforeStart = 0.0f;

    static void Reflect(Engine::TypeBuilder<UIObjectMover>& t);

private:
    Engine::Routine Move();
};

}  // namespace Marquee::RateMeExperience
