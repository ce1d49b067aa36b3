#pragma once
// One staff page of the credits: a canvas group faded in and out as a whole.
#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarn::UI {

class CreditPage : public Engine::MonoBehaviour {
public:
    // From transparent, activated, to opaque.
    Engine::Task<void> Show(float time, Engine::AnimationCurve ease);
    // To transparent, then deactivated.
    Engine::Task<void> Hide(float time, Engine::AnimationCurve ease);

    Engine::CanvasGroup* Canvas() const { return m_canvas.get(); }

    static void Reflect(Engine::TypeBuilder<CreditPage>& t);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_canvas;
};

}  // namespace Tarn::UI
