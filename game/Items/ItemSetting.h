#pragma once
// The branch's items.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/reflection/Reflection.h"
#include "game/Items/ItemChipGroup.h"
#include "game/Items/ItemData.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Items {

class ItemGroup : public Settings::GroupBase<ItemData> {
public:
    static void Reflect(Engine::TypeBuilder<ItemGroup>& t);
};

class ItemSetting : public Settings::SettingBase<ItemGroup, ItemData> {
public:
    std::string_view GetTypeName() const override { return "ItemSetting"; }
    void SyncData() override { SyncGroupNames(); }
    // The row of the full item key; null, with a warning, when the table has none.
    ItemData* Get(std::string_view key);
    // The chip groups that hold the item, in table order.
    std::vector<ItemChipGroup*> FindChipGroupsByChip(std::string_view key);

    std::vector<ItemChipGroup> ChipGroups;

    static void Reflect(Engine::TypeBuilder<ItemSetting>& t);
};

inline ItemData* ItemSetting::Get(std::string_view key) {
    // The rows are the table's own: the repository may change a row's detail type.
    if (const ItemData* row = GetInfo(key)) return const_cast<ItemData*>(row);
    Engine::Debug::LogWarning("Key" + std::string(key) + " not found.");
    return nullptr;
}

inline const Engine::AutoRegister<ItemSetting> kItemSettingType;

}  // namespace Tarn::Items
