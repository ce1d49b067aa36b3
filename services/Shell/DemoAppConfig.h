#pragma once
// The shell's settings: the event analytics' configuration and the game scene's address.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "services/Analytics/EventTrackerAPIConfig.h"

namespace QuayDemo {

class DemoAppConfig : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "DemoAppConfig"; }

    std::shared_ptr<Analytics::EventTrackerAPIConfig> eventTrackerApiConfig;
    std::string gameSceneName;
    // The longest the splash waits for the remote configuration before the defaults hold.
    float remoteConfigWaitSeconds = 10.0f;

    static void Reflect(Engine::TypeBuilder<DemoAppConfig>& t);
};

inline const Engine::AutoRegister<DemoAppConfig> kDemoAppConfigType;

}  // namespace QuayDemo
