#pragma once
// One item entry of a flow action's Gettings or Usings: the item (Key), when it applies (Mode),
// the detail type forced on it when it is given, and the messages its detail view raises on
// leaving (Actions).
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/FlowMode.h"
#include "game/Items/ItemDetailType.h"

namespace Tarn::Items {

class ItemFlowAction {
public:
    ItemFlowAction() = default;
    ItemFlowAction(std::string key, GameFlow::FlowMode mode, ItemDetailType detailType)
        : Key(std::move(key)), Mode(mode), DetailType(detailType) {}

    std::string Key;
    std::vector<Common::ResultEvent> Actions;
    GameFlow::FlowMode Mode = GameFlow::FlowMode::Enter;
    ItemDetailType DetailType = ItemDetailType::None;

    static void Reflect(Engine::TypeBuilder<ItemFlowAction>& t);
};

}  // namespace Tarn::Items
