#pragma once
// Declared names by integer value, built once per enumeration on first use.
#include <string>
#include <unordered_map>

#include "framework/Utilities/EnumHelper.h"

namespace Basalt {

template <Engine::RegisteredEnum T>
class EnumExtensions {
public:
    // The name of `enumValue` (the first declared one for aliases); empty when it has none.
    static std::string GetEnumString(int enumValue) {
        const auto& table = EnumStrings();
        auto it = table.find(enumValue);
        return it == table.end() ? std::string() : it->second;
    }

private:
    static const std::unordered_map<int, std::string>& EnumStrings() {
        static const std::unordered_map<int, std::string> m_enumStrings = [] {
            std::unordered_map<int, std::string> table;
            for (T value : EnumHelper::GetValues<T>())
                table.try_emplace(static_cast<int>(value), Engine::EnumToString(value));
            return table;
        }();
        return m_enumStrings;
    }
};

}  // namespace Basalt
