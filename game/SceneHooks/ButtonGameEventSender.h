#pragma once
// Raises its game event asset whenever the button on the same object is clicked.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Tarn {

class ButtonGameEventSender : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "ButtonGameEventSender"; }
    static void Reflect(Engine::TypeBuilder<ButtonGameEventSender>& t);

    std::shared_ptr<Engine::GameEvent> gameEvent;

    void Awake() override;
    void RaiseEvent();

private:
    Engine::Ref<Engine::Button> m_btn;
};

inline const Engine::RegisterComponent<ButtonGameEventSender> kButtonGameEventSenderComponent;

}  // namespace Tarn
