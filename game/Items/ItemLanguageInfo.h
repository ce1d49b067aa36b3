#pragma once
// An alternative image of an item, by key (for example a language).
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Items {

class ItemLanguageInfo {
public:
    ItemLanguageInfo() = default;
    explicit ItemLanguageInfo(std::string key) : Key(std::move(key)) {}

    std::string Key;
    std::string Path;

    static void Reflect(Engine::TypeBuilder<ItemLanguageInfo>& t);
};

}  // namespace Tarn::Items
