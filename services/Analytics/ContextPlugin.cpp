/*
 * Fills an event's context from the current culture, the device and the map that
 * EventTrackerAPI::Start builds just before it creates the client.
 */
#include "services/Analytics/ContextPlugin.h"

#include "engine/app/DeviceInfo.h"
#include "framework/Types/CultureInfo.h"
#include "services/Analytics/EventTrackerAPI.h"

namespace QuayDemo::Analytics {

void ContextPlugin::Execute(Engine::Sdk::AnalyticsEvent& event) {
    event.context["locale"] = Basalt::CultureInfo::CurrentCulture().name;
    event.context["timezone"] = Engine::DeviceInfo::timeZoneStandardName();
    // Copied last, so an entry named like one above replaces it.
    for (const auto& [name, value] : EventTrackerAPI::globalContextData) event.context[name] = value;
}

}  // namespace QuayDemo::Analytics
