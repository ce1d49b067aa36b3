#pragma once
// The branch's photo catalogue and the number of landscape photos kept.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Photo/PhotoInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class PhotoGroup : public Settings::GroupBase<PhotoInfo> {
public:
    // The album shows one or the other, by whether the group is the current one.
    std::shared_ptr<Engine::Sprite> Icon_Current;
    std::shared_ptr<Engine::Sprite> Icon_NotCurrent;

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
