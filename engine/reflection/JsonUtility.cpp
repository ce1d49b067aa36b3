#include "engine/reflection/JsonUtility.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine::JsonUtility {

std::string Dump(const Json& value, bool prettyPrint) {
    return value.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(const TypeInfo& type, const void* obj, bool prettyPrint) {
    Json out;
    type.WriteJson(obj, out);
    return Dump(out, prettyPrint);
}

bool FromJsonOverwrite(std::string_view json, const TypeInfo& type, void* obj) {
    Json in = Json::parse(json.begin(), json.end(), nullptr, false);
    if (in.is_discarded()) {
        Debug::LogError(Format("[Json] {0} could not be read: the text is not valid JSON; defaults are used.",
                               type.Name()));
        return false;
    }
    if (!in.is_object()) {
        Debug::LogError(
            Format("[Json] {0} could not be read: expected an object, found {1}; defaults are used.",
                   type.Name(), in.type_name()));
        return false;
    }
    type.ReadJson(obj, in);
    return true;
}

}  // namespace Engine::JsonUtility
