/*
 * Hooks the button on the same object in Awake and passes its clicks on to the assigned game
 * event.
 */
#include "game/SceneHooks/ButtonGameEventSender.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn {

void ButtonGameEventSender::Reflect(Engine::TypeBuilder<ButtonGameEventSender>& t) {
    t.Field("gameEvent", &ButtonGameEventSender::gameEvent);
}

void ButtonGameEventSender::Awake() {
    m_btn = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    // An object without a Button gets no listener, and nothing is reported.
    if (Engine::Button* button = m_btn.get())
        button->onClick().AddListener(Engine::Action::Bind<&ButtonGameEventSender::RaiseEvent>(this));
}

void ButtonGameEventSender::RaiseEvent() {
    // With no event assigned, a click does nothing.
    if (gameEvent) gameEvent->Raise();
}

}  // namespace Tarn

template struct Engine::RegisterComponent<Tarn::ButtonGameEventSender>;
