#pragma once
// The event-analytics settings of a deployment. The write key is a setting (empty in the demo
// pack) and is never logged.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace QuayDemo::Analytics {

class EventTrackerAPIConfig : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "EventTrackerAPIConfig"; }

    std::string eventSource;
    std::string writeKey;
    int flushAt = 1;
    int flushInterval = 10;

    static void Reflect(Engine::TypeBuilder<EventTrackerAPIConfig>& t);
};

inline const Engine::AutoRegister<EventTrackerAPIConfig> kEventTrackerAPIConfigType;

}  // namespace QuayDemo::Analytics
