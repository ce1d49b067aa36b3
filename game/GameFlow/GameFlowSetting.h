#pragma once
// The branch's flow graph: the nodes of every chapter in one flat list.
// Minimal for now: the node list; the flow work adds its lookups.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/GameFlow/GameFlowInfo.h"

namespace Tarn::GameFlow {

class GameFlowSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GameFlowSetting"; }

    std::vector<std::shared_ptr<GameFlowInfo>> Infos;

    static void Reflect(Engine::TypeBuilder<GameFlowSetting>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("Infos", &GameFlowSetting::Infos);
    }
};

inline const Engine::AutoRegister<GameFlowSetting> kGameFlowSettingType;

}  // namespace Tarn::GameFlow
