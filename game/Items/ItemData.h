#pragma once
// An item, looked up by "Item/<group>/<target>".
// Minimal for now: the key and the detail type; the work on its area adds the rest.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Items/ItemDetailType.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Items {

class ItemData : public Settings::InfoBase {
public:
    ItemData() : InfoBase(Settings::BaseType::Item) {}
    explicit ItemData(std::string target) : InfoBase(Settings::BaseType::Item, std::move(target)) {}

    ItemDetailType DetailType = ItemDetailType::None;

    static void Reflect(Engine::TypeBuilder<ItemData>& t);
};

}  // namespace Tarn::Items
