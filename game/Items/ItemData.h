#pragma once
// An item: a row of the branch's item table, looked up by "Item/<group>/<target>".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Items/ItemClickType.h"
#include "game/Items/ItemDetailType.h"
#include "game/Items/ItemLanguageInfo.h"
#include "game/Settings/InfoBase.h"

namespace Engine {
class Sprite;
}

namespace Tarn::Items {

class ItemData : public Settings::InfoBase {
public:
    ItemData() : InfoBase(Settings::BaseType::Item) {}
    explicit ItemData(std::string target) : InfoBase(Settings::BaseType::Item, std::move(target)) {}

    // Whether adding the item shows its card, and how the card is laid out.
    ItemDetailType DetailType = ItemDetailType::None;
    ItemClickType ClickType = ItemClickType::None;
    // Held all the same, but left out of the backpack bar.
    bool IsHidden = false;
    std::shared_ptr<Engine::Sprite> BagImage;
    std::shared_ptr<Engine::Sprite> DetailImage;
    // Text keys.
    std::string Name;
    std::string Desc;
    std::string PhotoText;
    std::vector<ItemLanguageInfo> SubImages;
    // Sound keys: picked up or drag begun; back in the bar; bar slot tapped.
    std::string PickupSound;
    std::string PutbackSound;
    std::string ClickSound;

    // The path of the first alternative image under key; null when there is none.
    const std::string* GetSubImage(std::string_view key) const;
    const ItemLanguageInfo* GetLanguageInfo(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<ItemData>& t);
};

}  // namespace Tarn::Items
