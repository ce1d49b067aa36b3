/*
 * Turns registered objects into JSON text and back: the text is parsed or dumped here, while the
 * fields are left to TypeInfo. Both readers accept only an object at the top level. They differ in
 * failure: one logs and lets a bad field keep its value, the other stops and hands back the
 * reason.
 */
#include "engine/reflection/JsonUtility.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine::JsonUtility {

std::string Dump(const Json& value, bool prettyPrint) {
    return value.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(const TypeInfo& type, const void* obj, bool prettyPrint) {
    // Compact text is appended straight from the fields; only the indented form needs a Json tree.
    if (!prettyPrint) {
        std::string text;
        type.AppendJson(obj, text);
        return text;
    }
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

bool TryFromJsonStrict(std::string_view json, const TypeInfo& type, void* obj, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    Json in = Json::parse(json.begin(), json.end(), nullptr, false);
    if (in.is_discarded()) return fail("the text is not valid JSON");
    if (!in.is_object()) return fail(Format("expected an object, found {0}", in.type_name()));
    try {
        // While this scope lives, TypeInfo::ReadJson rethrows a field's error instead of logging
        // it. Fields read before the error keep their new values, so `obj` can be partly
        // overwritten when this returns false.
        detail::JsonSwitchScope strict(detail::JsonSwitchScope::StrictRead, true);
        type.ReadJson(obj, in);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

}  // namespace Engine::JsonUtility
