/*
 * Connects the talk table and its group to their generic bases for reflection.
 */
#include "game/Talk/TalkSetting.h"

namespace Tarn {

void TalkGroup::Reflect(Engine::TypeBuilder<TalkGroup>& t) {
    t.Base<Settings::GroupBase<TalkInfo>>();
}

void TalkSetting::Reflect(Engine::TypeBuilder<TalkSetting>& t) {
    t.Base<Settings::SettingBase<TalkGroup, TalkInfo>>();
}

}  // namespace Tarn
