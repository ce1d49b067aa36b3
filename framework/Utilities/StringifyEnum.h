#pragma once
// An enumeration value stored as its name, so stored content keeps naming the same value when
// the numbers change.
#include <string>
#include <string_view>

#include "engine/reflection/Reflection.h"

namespace Basalt {

template <Engine::RegisteredEnum T>
class StringifyEnum {
public:
    StringifyEnum() = default;

    T GetEnum() const { return StringToEnum(m_enumString); }

    // The value named by the text (standard parse); the value 0 for empty text or text that
    // names nothing.
    static T StringToEnum(std::string_view stringValue) {
        if (stringValue.empty()) return T{};
        T value{};
        return Engine::EnumTryParse(stringValue, value) ? value : T{};
    }

    static void Reflect(Engine::TypeBuilder<StringifyEnum>& t) {
        t.Field("m_enumString", &StringifyEnum::m_enumString);
    }

private:
    std::string m_enumString;
};

}  // namespace Basalt
