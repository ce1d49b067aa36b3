/*
 * A settings type that differs from its base only in the fixed kind NPO and its type name; the
 * constant at the end registers it.
 */
#pragma once
// The branch's objects.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/NPs/NPSettingBase.h"

namespace Tarn {

class NPOSetting : public NPSettingBase {
public:
    NPOSetting() : NPSettingBase(Settings::BaseType::NPO) {}
    std::string_view GetTypeName() const override { return "NPOSetting"; }

    static void Reflect(Engine::TypeBuilder<NPOSetting>& t);
};

inline const Engine::AutoRegister<NPOSetting> kNPOSettingType;

}  // namespace Tarn
