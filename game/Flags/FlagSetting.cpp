/*
 * Names the template base of the flag group and of the flag setting for reflection.
 */
#include "game/Flags/FlagSetting.h"

namespace Tarn::Flag {

void FlagGroup::Reflect(Engine::TypeBuilder<FlagGroup>& t) {
    t.Base<Settings::GroupBase<FlagInfo>>();
}

void FlagSetting::Reflect(Engine::TypeBuilder<FlagSetting>& t) {
    t.Base<Settings::SettingBase<FlagGroup, FlagInfo>>();
}

}  // namespace Tarn::Flag
