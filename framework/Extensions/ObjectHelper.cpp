#include "framework/Extensions/ObjectHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace ObjectHelper {

std::string ToString(const Engine::TypeInfo& type, const void* obj) {
    if (!obj) return "(null)";
    std::string text = Engine::Format("[{0}: ", type.FullName());
    for (const auto& f : type.AllFields()) {
        if (f.IsStatic()) continue;
        Engine::Json value;
        f.WriteJson(obj, value);
        text += Engine::Format("{0}=>{1} ,", f.Name(),
                               value.is_null() ? std::string() : Engine::JsonUtility::Dump(value));
    }
    return text + "]";
}

void detail::WriteToLog(const std::string& text) {
    Engine::Debug::Log(text);
}

std::string PrintMeAll(const Engine::TypeInfo& type, const void* obj) {
    std::string text = ToString(type, obj);
    detail::WriteToLog(text);
    return text;
}

}  // namespace ObjectHelper
