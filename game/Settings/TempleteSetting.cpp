/*
 * Ties the pattern table and its group to their generic bases for reflection; neither adds fields.
 */
#include "game/Settings/TempleteSetting.h"

namespace Tarn::Settings {

void TempleteGroup::Reflect(Engine::TypeBuilder<TempleteGroup>& t) {
    t.Base<GroupBase<TempleteInfo>>();
}

void TempleteSetting::Reflect(Engine::TypeBuilder<TempleteSetting>& t) {
    t.Base<SettingBase<TempleteGroup, TempleteInfo>>();
}

}  // namespace Tarn::Settings
