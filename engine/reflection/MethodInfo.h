#pragma once
// One registered method of a type, callable by name with at most one constant argument, as
// persistent listeners and animation events stored in content call it.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class TypeInfo;

enum class MethodArgKind { None, String, Int, Float, Bool, Object };

// The constant argument: nothing, a text, an int, a float, a bool, or an object given as a
// std::any holding a pointer of the parameter's exact type (or an empty any for null).
using MethodArg = std::variant<std::monostate, std::string, int, float, bool, std::any>;

class MethodInfo {
public:
    std::string_view Name() const { return m_name; }
    MethodArgKind ArgKind() const { return m_argKind; }
    const TypeInfo* DeclaringType() const { return m_declaringType; }

    // Calls the method on `target` (an object of the type this method was obtained from). A
    // method without parameter ignores the argument; otherwise an argument of another kind is an
    // ArgumentException.
    void Invoke(void* target, const MethodArg& arg = {}) const { m_invoke(target, arg); }

private:
    template <class>
    friend class TypeBuilder;
    friend class TypeInfo;

    std::string m_name;
    MethodArgKind m_argKind = MethodArgKind::None;
    const TypeInfo* m_declaringType = nullptr;
    std::function<void(void*, const MethodArg&)> m_invoke;
};

}  // namespace Engine
