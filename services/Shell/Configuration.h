#pragma once
// The shell scene's holder of its settings.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/Shell/DemoAppConfig.h"

namespace QuayDemo {

class Configuration : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "Configuration"; }
    std::shared_ptr<DemoAppConfig> appConfig;
    static void Reflect(Engine::TypeBuilder<Configuration>& t);
};

}  // namespace QuayDemo
