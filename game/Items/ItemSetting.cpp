/*
 * Describes the item table's types to the reflection system and finds the chip groups an item
 * belongs to.
 */
#include "game/Items/ItemSetting.h"

#include <algorithm>

#include "engine/render/SpriteCodec.h"

namespace Tarn::Items {

void ItemGroup::Reflect(Engine::TypeBuilder<ItemGroup>& t) {
    t.Base<Settings::GroupBase<ItemData>>();
}

// The pointers lead into ChipGroups itself, so they hold only until that vector is changed. A key
// listed in two groups yields both; one in no group yields an empty vector.
std::vector<ItemChipGroup*> ItemSetting::FindChipGroupsByChip(std::string_view key) {
    std::vector<ItemChipGroup*> found;
    for (ItemChipGroup& group : ChipGroups)
        if (std::find(group.ItemKeys.begin(), group.ItemKeys.end(), key) != group.ItemKeys.end())
            found.push_back(&group);
    return found;
}

void ItemChipGroup::Reflect(Engine::TypeBuilder<ItemChipGroup>& t) {
    t.Field("ChipGroup", &ItemChipGroup::ChipGroup);
    t.Field("ItemKeys", &ItemChipGroup::ItemKeys);
    t.Field("PuzzleKey", &ItemChipGroup::PuzzleKey);
    t.Field("ChipDeckImages", &ItemChipGroup::ChipDeckImages);
}

void ItemSetting::Reflect(Engine::TypeBuilder<ItemSetting>& t) {
    t.Base<Settings::SettingBase<ItemGroup, ItemData>>();
    t.Field("ChipGroups", &ItemSetting::ChipGroups);
}

}  // namespace Tarn::Items
