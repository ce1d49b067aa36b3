/*
 * Describes the cinema table to reflection: both types declare their settings base, and the
 * setting adds its format list.
 */
#include "game/Cinemas/CinemaSetting.h"

namespace Tarn::Cinemas {

void CinemaGroup::Reflect(Engine::TypeBuilder<CinemaGroup>& t) {
    t.Base<Settings::GroupBase<CinemaInfo>>();
}

void CinemaSetting::Reflect(Engine::TypeBuilder<CinemaSetting>& t) {
    t.Base<Settings::SettingBase<CinemaGroup, CinemaInfo>>();
    t.Field("preferredFormats", &CinemaSetting::preferredFormats);
}

}  // namespace Tarn::Cinemas
