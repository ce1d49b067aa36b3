#pragma once
// Press feedback of a button: its "Display" child (else the button's own transform) shrinks on
// press and springs back past its size on release, only while the button is interactable.
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"

namespace Engine {
class Button;
class PointerEventData;
}  // namespace Engine

namespace Tarn::Items {

class ButtonClickPeformer : public Engine::MonoBehaviour {
public:
    static constexpr float kStepSeconds = 0.1f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerDownAsObservable() const;
    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerUpAsObservable() const;
    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerClickAsObservable() const;

    Engine::Transform* displayer() const { return m_buttonDisplayer.get(); }

    static void Reflect(Engine::TypeBuilder<ButtonClickPeformer>& t);

private:
    bool Interactable() const;
    Engine::Task<void> PressAsync();
    Engine::Task<void> ReleaseAsync();

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Transform> m_buttonDisplayer;
};

}  // namespace Tarn::Items
