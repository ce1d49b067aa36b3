#pragma once
// The branch's panoramas.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class PanoramaGroup : public Settings::GroupBase<PanoramaInfo> {
public:
    static void Reflect(Engine::TypeBuilder<PanoramaGroup>& t);
};

class PanoramaSetting : public Settings::SettingBase<PanoramaGroup, PanoramaInfo> {
public:
    std::string_view GetTypeName() const override { return "PanoramaSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<PanoramaSetting>& t);
};

inline const Engine::AutoRegister<PanoramaSetting> kPanoramaSettingType;

}  // namespace Tarn
