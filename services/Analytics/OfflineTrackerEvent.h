#pragma once
// An event tracked while the device had no network, kept until it can be sent. Only the action
// name and the properties' JSON text are stored; `Properties` is rebuilt from the text.
#include <nlohmann/json.hpp>
#include <string>

namespace QuayDemo::Analytics {

using Json = nlohmann::ordered_json;

struct OfflineTrackerEvent {
    OfflineTrackerEvent() = default;
    OfflineTrackerEvent(std::string actionKey, Json properties)
        : ActionKey(std::move(actionKey)),
          Properties(std::move(properties)),
          PropertiesString(Properties.dump()) {}

    std::string ActionKey;
    Json Properties = Json::object();
    std::string PropertiesString;
};

}  // namespace QuayDemo::Analytics
