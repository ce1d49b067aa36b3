/*
 * Turns variable text into typed std::any values and keeps them by name. Declare asks the parser
 * for the value of empty text when it is given none, so the parser must accept "" for every type.
 */
#include "engine/nodegraph/Blackboard.h"

#include <cerrno>
#include <cstdlib>

namespace Engine::NodeGraph {

const char* VariableTypeName(VariableType type) {
    switch (type) {
        case VariableType::Bool:
            return "Bool";
        case VariableType::Int:
            return "Int";
        case VariableType::Float:
            return "Float";
        case VariableType::String:
            return "String";
        case VariableType::Object:
            return "Object";
    }
    return "?";
}

std::optional<std::any> ParseVariableValue(VariableType type, const std::string& text) {
    switch (type) {
        case VariableType::Bool:
            if (text == "true") return std::any(true);
            if (text == "false" || text.empty()) return std::any(false);
            return std::nullopt;
        case VariableType::Int: {
            if (text.empty()) return std::any(0);
            char* end = nullptr;
            // strtol sets errno on overflow but never clears it, so an old error would refuse good
            // text. Where long has 32 bits the range test cannot fail and errno alone catches
            // overflow.
            errno = 0;
            long v = std::strtol(text.c_str(), &end, 10);
            // Text left over refuses the value: "3.5" stops at the dot.
            if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
            return std::any(static_cast<int>(v));
        }
        case VariableType::Float: {
            if (text.empty()) return std::any(0.0f);
            char* end = nullptr;
            float v = std::strtof(text.c_str(), &end);
            if (*end != '\0') return std::nullopt;
            return std::any(v);
        }
        case VariableType::String:
            return std::any(text);
        case VariableType::Object:
            // The optional is filled here and the std::any inside it is empty: a valid null
            // object, unlike nullopt, which means bad text.
            if (text.empty() || text == "null") return std::any();
            return std::nullopt;
    }
    return std::nullopt;
}

void Blackboard::Declare(const std::string& name, VariableType type, std::any value) {
    // A typed variable always holds a value of its type, so comparisons never meet an empty one.
    if (!value.has_value()) value = *ParseVariableValue(type, "");
    m_vars[name] = Variable{type, std::move(value)};
}

const Blackboard::Variable* Blackboard::Find(const std::string& name) const {
    auto it = m_vars.find(name);
    return it == m_vars.end() ? nullptr : &it->second;
}

}  // namespace Engine::NodeGraph
