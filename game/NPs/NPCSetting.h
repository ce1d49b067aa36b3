/*
 * Fixes the shared setting base to the NPC kind and registers the type for reflection.
 */
#pragma once
// The branch's characters.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/NPs/NPSettingBase.h"

namespace Tarn {

class NPCSetting : public NPSettingBase {
public:
    NPCSetting() : NPSettingBase(Settings::BaseType::NPC) {}
    std::string_view GetTypeName() const override { return "NPCSetting"; }

    static void Reflect(Engine::TypeBuilder<NPCSetting>& t);
};

// Being inline, this is one object however many sources include the header.
inline const Engine::AutoRegister<NPCSetting> kNPCSettingType;

}  // namespace Tarn
