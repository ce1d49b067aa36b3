#pragma once
// One item entry of a flow action's Gettings or Usings: the item (Key), when it applies (Mode)
// and the messages its detail view raises on leaving (Actions). Minimal for now: the items work
// adds DetailType.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/FlowMode.h"

namespace Tarn::Items {

class ItemFlowAction {
public:
    std::string Key;
    std::vector<Common::ResultEvent> Actions;
    GameFlow::FlowMode Mode = GameFlow::FlowMode::Enter;

    static void Reflect(Engine::TypeBuilder<ItemFlowAction>& t) {
        t.Field("Key", &ItemFlowAction::Key);
        t.Field("Actions", &ItemFlowAction::Actions);
        t.Field("Mode", &ItemFlowAction::Mode).EnumsAsNumbers();
    }
};

}  // namespace Tarn::Items
