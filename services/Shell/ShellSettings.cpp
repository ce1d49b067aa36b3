// Field lists of the shell's settings assets and of its configuration holder.
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "services/Analytics/EventTrackerAPIConfig.h"
#include "services/Shell/Configuration.h"
#include "services/Shell/DemoAppConfig.h"

namespace QuayDemo {

// The two settings assets in this file name ScriptableObject as their base before adding their own
// fields; Configuration, a component, names none.
void Analytics::EventTrackerAPIConfig::Reflect(Engine::TypeBuilder<EventTrackerAPIConfig>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("eventSource", &EventTrackerAPIConfig::eventSource);
    t.Field("writeKey", &EventTrackerAPIConfig::writeKey);
    t.Field("flushAt", &EventTrackerAPIConfig::flushAt);
    t.Field("flushInterval", &EventTrackerAPIConfig::flushInterval);
}

void DemoAppConfig::Reflect(Engine::TypeBuilder<DemoAppConfig>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("eventTrackerApiConfig", &DemoAppConfig::eventTrackerApiConfig);
    t.Field("gameSceneName", &DemoAppConfig::gameSceneName);
    t.Field("remoteConfigWaitSeconds", &DemoAppConfig::remoteConfigWaitSeconds);
}

void Configuration::Reflect(Engine::TypeBuilder<Configuration>& t) {
    t.Field("appConfig", &Configuration::appConfig);
}

namespace {
// Only the component is registered through an object; the two assets use the explicit
// instantiations at the end.
const Engine::RegisterComponent<Configuration> kConfigurationComponent;
}  // namespace

}  // namespace QuayDemo

// An explicit instantiation has to stand in a namespace that encloses its template, so these lines
// sit outside QuayDemo. They instantiate the template's members, static ones included, although
// nothing else here refers to them.
template struct Engine::AutoRegister<QuayDemo::DemoAppConfig>;
template struct Engine::AutoRegister<QuayDemo::Analytics::EventTrackerAPIConfig>;
