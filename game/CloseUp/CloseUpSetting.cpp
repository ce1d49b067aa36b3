/*
 * Lists the points tied to one close-up row or to the whole table, and binds the rows and the
 * transition delay to reflection.
 */
#include "game/CloseUp/CloseUpSetting.h"

namespace Tarn {

void CloseUpGroup::Reflect(Engine::TypeBuilder<CloseUpGroup>& t) {
    t.Base<Settings::GroupBase<CloseUpInfo>>();
}

void CloseUpSetting::Reflect(Engine::TypeBuilder<CloseUpSetting>& t) {
    t.Base<Settings::SettingBase<CloseUpGroup, CloseUpInfo>>();
    t.Field("transitionStartDelay", &CloseUpSetting::transitionStartDelay);
}

std::vector<std::string> CloseUpSetting::GetRelatedNPKeys(std::optional<std::string_view> closeupKey) {
    if (closeupKey) {
        const CloseUpInfo* info = GetInfo(*closeupKey);
        // A known row's list is returned as a copy, so callers may change it without touching the
        // table.
        return info ? info->NPs : std::vector<std::string>{};
    }
    std::vector<std::string> keys;
    for (const CloseUpInfo* info : Infos()) keys.insert(keys.end(), info->NPs.begin(), info->NPs.end());
    return keys;
}

}  // namespace Tarn
