#include "game/Panoramas/PanoramaSetting.h"

namespace Tarn {

void PanoramaGroup::Reflect(Engine::TypeBuilder<PanoramaGroup>& t) {
    t.Base<Settings::GroupBase<PanoramaInfo>>();
}

void PanoramaSetting::Reflect(Engine::TypeBuilder<PanoramaSetting>& t) {
    t.Base<Settings::SettingBase<PanoramaGroup, PanoramaInfo>>();
}

}  // namespace Tarn
