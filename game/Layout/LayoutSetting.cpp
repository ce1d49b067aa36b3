/*
 * Links the layout group and setting to their generic bases for reflection; neither adds fields.
 */
#include "game/Layout/LayoutSetting.h"

namespace Tarn::Layout {

void LayoutGroup::Reflect(Engine::TypeBuilder<LayoutGroup>& t) {
    t.Base<Settings::GroupBase<LayoutInfo>>();
}

void LayoutSetting::Reflect(Engine::TypeBuilder<LayoutSetting>& t) {
    t.Base<Settings::SettingBase<LayoutGroup, LayoutInfo>>();
}

}  // namespace Tarn::Layout
