#include "game/Items/ItemSetting.h"

namespace Tarn::Items {

void ItemGroup::Reflect(Engine::TypeBuilder<ItemGroup>& t) {
    t.Base<Settings::GroupBase<ItemData>>();
}

void ItemSetting::Reflect(Engine::TypeBuilder<ItemSetting>& t) {
    t.Base<Settings::SettingBase<ItemGroup, ItemData>>();
}

}  // namespace Tarn::Items
