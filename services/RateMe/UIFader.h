#pragma once
// Fades a canvas group in from 0 to 1 whenever its object is enabled, after an optional delay.
#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Marquee::RateMeExperience {

class UIFader : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "UIFader"; }
    void OnEnable() override;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInDuration = 1.0f;
    float _delayBeforeStart = 0.0f;

    static void Reflect(Engine::TypeBuilder<UIFader>& t);

private:
    Engine::Routine FadeIn();
};

}  // namespace Marquee::RateMeExperience
