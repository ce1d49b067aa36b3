#pragma once
// The pattern for a new table. Its sync step does nothing, so its rows keep an empty group and
// their keys read "Unknown//<target>".
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"
#include "game/Settings/TempleteInfo.h"

namespace Tarn::Settings {

class TempleteGroup : public GroupBase<TempleteInfo> {
public:
    static void Reflect(Engine::TypeBuilder<TempleteGroup>& t);
};

class TempleteSetting : public SettingBase<TempleteGroup, TempleteInfo> {
public:
    std::string_view GetTypeName() const override { return "TempleteSetting"; }
    void SyncData() override {}

    static void Reflect(Engine::TypeBuilder<TempleteSetting>& t);
};

inline const Engine::AutoRegister<TempleteSetting> kTempleteSettingType;

}  // namespace Tarn::Settings
