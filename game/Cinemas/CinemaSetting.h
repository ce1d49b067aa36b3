#pragma once
// The branch's cinemas.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Cinemas/CinemaInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class CinemaGroup : public Settings::GroupBase<CinemaInfo> {
public:
    static void Reflect(Engine::TypeBuilder<CinemaGroup>& t) { t.Base<Settings::GroupBase<CinemaInfo>>(); }
};

class CinemaSetting : public Settings::SettingBase<CinemaGroup, CinemaInfo> {
public:
    std::string_view GetTypeName() const override { return "CinemaSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<CinemaSetting>& t) {
        t.Base<Settings::SettingBase<CinemaGroup, CinemaInfo>>();
    }
};

inline const Engine::AutoRegister<CinemaSetting> kCinemaSettingType;

}  // namespace Tarn
