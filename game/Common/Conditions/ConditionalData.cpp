#include "game/Common/Conditions/ConditionalData.h"

#include "game/Common/Conditions/ConditionDefault.h"
#include "game/Common/Conditions/ConditionFlag.h"
#include "game/Common/Conditions/ConditionGameFlow.h"
#include "game/Common/Conditions/ConditionItem.h"
#include "game/Common/Conditions/ConditionPuzzle.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/Main.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::Common {

namespace {
// The id of the running flow's first open node; none before the first step or after the end.
bool FirstOpenNode(int32_t& id) {
    if (!Main::IsAwakened() || Main::IsDestroyed()) return false;
    GameFlow::GameFlowBase* flow = Main::I()->Gameflow();
    if (!flow || flow->CurrentFlows.empty() || !flow->CurrentFlows.front()) return false;
    id = flow->CurrentFlows.front()->Id;
    return true;
}
}  // namespace

// The kind is the entry's type; its number is not read from content.
void ConditionalData::Reflect(Engine::TypeBuilder<ConditionalData>&) {}

bool ConditionDefault::IsPass(std::string_view) const {
    return true;
}

void ConditionDefault::Reflect(Engine::TypeBuilder<ConditionDefault>& t) {
    t.Base<ConditionalData>();
}

bool ConditionGameFlow::IsPass(std::string_view) const {
    // Without an open node the story has not reached the entry (or has ended): no pass.
    int32_t id = 0;
    return FirstOpenNode(id) && id > GameFlowId;
}

void ConditionGameFlow::Reflect(Engine::TypeBuilder<ConditionGameFlow>& t) {
    t.Base<ConditionalData>();
    t.Field("GameFlowId", &ConditionGameFlow::GameFlowId);
}

bool ConditionItem::IsPass(std::string_view value) const {
    return value == ItemKey;
}

void ConditionItem::Reflect(Engine::TypeBuilder<ConditionItem>& t) {
    t.Base<ConditionalData>();
    t.Field("ItemKey", &ConditionItem::ItemKey);
}

bool ConditionPuzzle::IsPass(std::string_view) const {
    return Puzzles::PuzzleManager::I()->IsPassPuzzle(PuzzleKey);
}

void ConditionPuzzle::Reflect(Engine::TypeBuilder<ConditionPuzzle>& t) {
    t.Base<ConditionalData>();
    t.Field("PuzzleKey", &ConditionPuzzle::PuzzleKey);
}

bool ConditionFlag::IsPass(std::string_view) const {
    return Flag::FlagManager::I()->IsTrue(FlagKey);
}

void ConditionFlag::Reflect(Engine::TypeBuilder<ConditionFlag>& t) {
    t.Base<ConditionalData>();
    t.Field("FlagKey", &ConditionFlag::FlagKey);
}

}  // namespace Tarn::Common
