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
    static void Reflect(Engine::TypeBuilder<PhotoGroup>& t);
};

class PhotoSetting : public Settings::SettingBase<PhotoGroup, PhotoInfo> {
public:
    std::string_view GetTypeName() const override { return "PhotoSetting"; }
    void SyncData() override { SyncGroupNames(); }

    int32_t landscapeCapacity = 80;

    static void Reflect(Engine::TypeBuilder<PhotoSetting>& t);
};

inline const Engine::AutoRegister<PhotoSetting> kPhotoSettingType;

}  // namespace Tarn
