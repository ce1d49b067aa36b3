#pragma once
// The branch's items.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Items/ItemData.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Items {

class ItemGroup : public Settings::GroupBase<ItemData> {
public:
    static void Reflect(Engine::TypeBuilder<ItemGroup>& t) { t.Base<Settings::GroupBase<ItemData>>(); }
};

class ItemSetting : public Settings::SettingBase<ItemGroup, ItemData> {
public:
    std::string_view GetTypeName() const override { return "ItemSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<ItemSetting>& t) {
        t.Base<Settings::SettingBase<ItemGroup, ItemData>>();
    }
};

inline const Engine::AutoRegister<ItemSetting> kItemSettingType;

}  // namespace Tarn::Items
