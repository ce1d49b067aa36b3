#pragma once
// The branch's flow graph: the nodes of every chapter in one flat list. Node ids are unique;
// where they are not, the engine keeps the first node of an id.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/GameFlow/GameFlowInfo.h"

namespace Tarn::GameFlow {

class GameFlowSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GameFlowSetting"; }

    std::vector<std::shared_ptr<GameFlowInfo>> Infos;

    // The chapter's nodes in the graph's order (the nodes themselves, not copies).
    std::vector<std::shared_ptr<GameFlowInfo>> GetGameFlowInfo(Common::Chapter chapter) const;
    // Orders the nodes by ascending id (an authoring command).
    void Sort();

    static void Reflect(Engine::TypeBuilder<GameFlowSetting>& t);
    // A null node, action or audio instruction (`null` in its list) is logged with the file and
    // the field and left out: everything that walks the graph may take its entries as there.
    void OnAfterDeserialize();
};

inline const Engine::AutoRegister<GameFlowSetting> kGameFlowSettingType;

}  // namespace Tarn::GameFlow
