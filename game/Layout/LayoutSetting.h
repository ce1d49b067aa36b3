/*
 * Binds the generic group and setting templates to LayoutInfo, giving the table whose rows
 * LayoutManager walks at Init.
 */
#pragma once
// The branch's layouts.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Layout/LayoutInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Layout {

class LayoutGroup : public Settings::GroupBase<LayoutInfo> {
public:
    static void Reflect(Engine::TypeBuilder<LayoutGroup>& t);
};

class LayoutSetting : public Settings::SettingBase<LayoutGroup, LayoutInfo> {
public:
    std::string_view GetTypeName() const override { return "LayoutSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<LayoutSetting>& t);
};

// Being inline, this is one object however many sources include the header.
inline const Engine::AutoRegister<LayoutSetting> kLayoutSettingType;

}  // namespace Tarn::Layout
