#pragma once
// The common table of interactive points; its own Type is the kind of all its rows.
#include "engine/reflection/Reflection.h"
#include "game/NPs/NPGroup.h"
#include "game/NPs/NPInfo.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class NPSettingBase : public Settings::SettingBase<NPGroup, NPInfo> {
public:
    explicit NPSettingBase(Settings::BaseType type) : Type(type) {}

    void SyncData() override {
        SyncGroupNames();
        for (NPGroup& group : Groups)
            for (NPInfo& info : group.Infos) info.SetType(Type);
    }

    Settings::BaseType Type;

    static void Reflect(Engine::TypeBuilder<NPSettingBase>& t);
};

}  // namespace Tarn
