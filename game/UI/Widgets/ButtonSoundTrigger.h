#pragma once
// Press sounds of a button: the down, up and click keys, played once each on the sound channel.
// The component is enabled while the button is interactable and its image is a raycast target
// (both watched once per frame), so a button that cannot be pressed makes no sound; its pointer
// subscriptions live while it is enabled.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"

namespace Engine {
class PointerEventData;
}

namespace Tarn::Items {

class ButtonSoundTrigger : public Engine::MonoBehaviour {
public:
    std::string m_pointDownSound;
    std::string m_pointUpSound;
    std::string m_pointClickSound;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayPointerDown();
    void PlayPointerUp();
    void PlayPointerClick();

    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerDownAsObservable() const;
    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerUpAsObservable() const;
    Engine::Rx::Observable<Engine::PointerEventData*> OnPointerClickAsObservable() const;

    static void Reflect(Engine::TypeBuilder<ButtonSoundTrigger>& t);

private:
    Engine::Rx::Subscription m_pointDownDispose;
    Engine::Rx::Subscription m_pointUpDispose;
    Engine::Rx::Subscription m_pointClickDispose;
};

}  // namespace Tarn::Items
