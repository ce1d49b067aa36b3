#include "game/CloseUp/CloseUpSetting.h"

namespace Tarn {

void CloseUpGroup::Reflect(Engine::TypeBuilder<CloseUpGroup>& t) {
    t.Base<Settings::GroupBase<CloseUpInfo>>();
}

void CloseUpSetting::Reflect(Engine::TypeBuilder<CloseUpSetting>& t) {
    t.Base<Settings::SettingBase<CloseUpGroup, CloseUpInfo>>();
}

}  // namespace Tarn
