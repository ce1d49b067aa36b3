#include "game/Photo/PhotoSetting.h"

namespace Tarn {

void PhotoGroup::Reflect(Engine::TypeBuilder<PhotoGroup>& t) {
    t.Base<Settings::GroupBase<PhotoInfo>>();
}

void PhotoSetting::Reflect(Engine::TypeBuilder<PhotoSetting>& t) {
    t.Base<Settings::SettingBase<PhotoGroup, PhotoInfo>>();
    t.Field("landscapeCapacity", &PhotoSetting::landscapeCapacity);
}

}  // namespace Tarn
