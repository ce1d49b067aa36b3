#pragma once
// The named, typed variables of a running graph. Action parameters read and write them by name
// (BBParameter); transitions compare them. A variable keeps the type it was declared with.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Engine::NodeGraph {

enum class VariableType { Bool, Int, Float, String, Object };

const char* VariableTypeName(VariableType type);

template <class T>
constexpr VariableType VariableTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return VariableType::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return VariableType::Int;
    else if constexpr (std::is_same_v<T, float>)
        return VariableType::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return VariableType::String;
    else
        return VariableType::Object;
}

// A variable's starting value from its text ("true", "3", "0.5", any text; objects start empty).
// Empty when the text does not read as the type.
std::optional<std::any> ParseVariableValue(VariableType type, const std::string& text);

class Blackboard {
public:
    struct Variable {
        VariableType type = VariableType::Bool;
        std::any value;
    };

    // Declares (or redeclares, resetting) a variable.
    void Declare(const std::string& name, VariableType type, std::any value = {});
    bool Has(const std::string& name) const { return m_vars.count(name) > 0; }
    const Variable* Find(const std::string& name) const;
    void Clear() { m_vars.clear(); }

    // The value, or empty when there is no such variable or it holds another type.
    template <class T>
    std::optional<T> Get(const std::string& name) const {
        const Variable* v = Find(name);
        if (!v || v->type != VariableTypeOf<T>()) return std::nullopt;
        if (const T* p = std::any_cast<T>(&v->value)) return *p;
        return std::nullopt;
    }

    // Sets a variable, declaring it when new. False (nothing written) when it exists with another type.
    template <class T>
    bool Set(const std::string& name, T value) {
        auto it = m_vars.find(name);
        if (it == m_vars.end()) {
            Declare(name, VariableTypeOf<T>(), std::any(std::move(value)));
            return true;
        }
        if (it->second.type != VariableTypeOf<T>()) return false;
        it->second.value = std::move(value);
        return true;
    }

private:
    std::map<std::string, Variable, std::less<>> m_vars;
};

}  // namespace Engine::NodeGraph
