#pragma once
// Raises one game event when its object is enabled and another when it is disabled.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

class GameEventHook : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "GameEventHook"; }
    static void Reflect(Engine::TypeBuilder<GameEventHook>& t);

    std::shared_ptr<Engine::GameEvent> onEanbleEvent;
    std::shared_ptr<Engine::GameEvent> onDisableEvent;

    void OnEnable() override;
    void OnDisable() override;
};

inline const Engine::RegisterComponent<GameEventHook> kGameEventHookComponent;

}  // namespace Tarn
