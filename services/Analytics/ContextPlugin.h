#pragma once
// Adds the locale, the time zone and the global context (application, device, operating system,
// screen) to every event before the SDK processes it.
#include "engine/sdk/AnalyticsClient.h"

namespace QuayDemo::Analytics {

class ContextPlugin : public Engine::Sdk::AnalyticsPlugin {
public:
    Type PluginType() const override { return Type::Before; }
    void Execute(Engine::Sdk::AnalyticsEvent& event) override;
};

}  // namespace QuayDemo::Analytics
