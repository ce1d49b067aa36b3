#pragma once
// A HUD icon that animates in and out. Minimal for now: the animation is a fixed short wait.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class Icon : public Engine::MonoBehaviour {
public:
    static constexpr float kAnimationTime = 0.3f;

    // Activates the icon and completes when it has animated in.
    Engine::Task<void> Show(Engine::CancellationToken cancellation);
    // Completes when it has animated out (at once when immediate), then deactivates it.
    Engine::Task<void> Hidden(Engine::CancellationToken cancellation, bool immediate);

    bool IsShown() const { return m_shown; }

    static void Reflect(Engine::TypeBuilder<Icon>& t);

private:
    bool m_shown = false;
};

}  // namespace Tarn::UI
