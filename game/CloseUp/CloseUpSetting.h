#pragma once
// The branch's close-ups.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/CloseUp/CloseUpInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class CloseUpGroup : public Settings::GroupBase<CloseUpInfo> {
public:
    static void Reflect(Engine::TypeBuilder<CloseUpGroup>& t);
};

class CloseUpSetting : public Settings::SettingBase<CloseUpGroup, CloseUpInfo> {
public:
    std::string_view GetTypeName() const override { return "CloseUpSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<CloseUpSetting>& t);
};

inline const Engine::AutoRegister<CloseUpSetting> kCloseUpSettingType;

}  // namespace Tarn
