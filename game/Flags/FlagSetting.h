/*
 * Binds the generic setting and group templates to FlagInfo rows and declares the object that
 * registers the setting type at program start.
 */
#pragma once
// The branch's flags.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Flags/FlagInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Flag {

class FlagGroup : public Settings::GroupBase<FlagInfo> {
public:
    static void Reflect(Engine::TypeBuilder<FlagGroup>& t);
};

class FlagSetting : public Settings::SettingBase<FlagGroup, FlagInfo> {
public:
    std::string_view GetTypeName() const override { return "FlagSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<FlagSetting>& t);
};

// Inline, so the sources that include this header share one registration object.
inline const Engine::AutoRegister<FlagSetting> kFlagSettingType;

}  // namespace Tarn::Flag
