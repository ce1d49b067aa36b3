/*
 * Registers the group's two icons and the setting's landscape capacity with the reflection system,
 * each after naming the settings base class it builds on.
 */
#include "game/Photo/PhotoSetting.h"

#include "engine/render/SpriteCodec.h"

namespace Tarn {

void PhotoGroup::Reflect(Engine::TypeBuilder<PhotoGroup>& t) {
    t.Base<Settings::GroupBase<PhotoInfo>>();
    t.Field("Icon_Current", &PhotoGroup::Icon_Current);
    t.Field("Icon_NotCurrent", &PhotoGroup::Icon_NotCurrent);
}

void PhotoSetting::Reflect(Engine::TypeBuilder<PhotoSetting>& t) {
    t.Base<Settings::SettingBase<PhotoGroup, PhotoInfo>>();
    t.Field("landscapeCapacity", &PhotoSetting::landscapeCapacity);
}

}  // namespace Tarn
