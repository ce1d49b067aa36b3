#pragma once
// The branch's photo catalogue and the number of landscape photos kept.
#include <cstdint>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Photo/PhotoInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class PhotoGroup : public Settings::GroupBase<PhotoInfo> {
public:
    static void Reflect(Engine::TypeBuilder<PhotoGroup>& t) { t.Base<Settings::GroupBase<PhotoInfo>>(); }
};

class PhotoSetting : public Settings::SettingBase<PhotoGroup, PhotoInfo> {
public:
    std::string_view GetTypeName() const override { return "PhotoSetting"; }
    void SyncData() override { SyncGroupNames(); }

    int32_t landscapeCapacity = 80;

    static void Reflect(Engine::TypeBuilder<PhotoSetting>& t) {
        t.Base<Settings::SettingBase<PhotoGroup, PhotoInfo>>();
        t.Field("landscapeCapacity", &PhotoSetting::landscapeCapacity);
    }
};

inline const Engine::AutoRegister<PhotoSetting> kPhotoSettingType;

}  // namespace Tarn
