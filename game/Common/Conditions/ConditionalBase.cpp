#include "game/Common/Conditions/ConditionalBase.h"

#include "engine/core/Debug.h"
#include "game/Common/Conditions/ConditionalCusror.h"
#include "game/Common/Conditions/ConditionalSound.h"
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

bool ConditionalData::IsPass(std::string_view value) const {
    switch (Type) {
        case ConditionType::Default:
            return true;
        case ConditionType::FlowId: {
            // Without an open node the story has not reached the entry (or has ended): no pass.
            int32_t id = 0;
            return FirstOpenNode(id) && id > GameFlowId;
        }
        case ConditionType::ItemKey:
            return value == ItemKey;
        case ConditionType::PuzzleKey:
            return Puzzles::PuzzleManager::I()->IsPassPuzzle(PuzzleKey);
        case ConditionType::FlagKey:
            return Flag::FlagManager::I()->IsTrue(FlagKey);
    }
    return false;
}

void ConditionalData::Reflect(Engine::TypeBuilder<ConditionalData>& t) {
    t.Field("Type", &ConditionalData::Type);
    t.Field("GameFlowId", &ConditionalData::GameFlowId);
    t.Field("ItemKey", &ConditionalData::ItemKey);
    t.Field("PuzzleKey", &ConditionalData::PuzzleKey);
    t.Field("FlagKey", &ConditionalData::FlagKey);
    t.Field("SoundKey", &ConditionalData::SoundKey);
    t.Field("CursorTarget", &ConditionalData::CursorTarget);
}

const ConditionalData* ConditionalBase::FindConditionalData(ConditionType type,
                                                            std::string_view value) const {
    if (Conditions.empty()) {
        Engine::Debug::LogWarning("Conditions not setup");
        return nullptr;
    }
    bool hasDefault = false;
    for (const ConditionalData& c : Conditions) hasDefault = hasDefault || c.Type == ConditionType::Default;
    if (!hasDefault) {
        Engine::Debug::LogWarning("Can't find default conditions");
        return nullptr;
    }
    for (const ConditionalData& c : Conditions)
        if (c.Type == type) return c.IsPass(value) ? &c : nullptr;
    return nullptr;
}

const ConditionalData* ConditionalBase::FindConditionalData() const {
    const ConditionalData* result = nullptr;
    for (const ConditionalData& c : Conditions)
        if (c.Type == ConditionType::Default) {
            result = &c;
            break;
        }
    for (const ConditionalData& c : Conditions)
        if (c.Type != ConditionType::Default && c.IsPass("")) result = &c;
    return result;
}

void ConditionalBase::Reflect(Engine::TypeBuilder<ConditionalBase>& t) {
    t.Field("Conditions", &ConditionalBase::Conditions);
}

std::string ConditionalSound::GetClickSound() const {
    const ConditionalData* c = FindConditionalData();
    return c ? c->SoundKey : std::string();
}

std::string ConditionalSound::GetClickSound(ConditionType type, std::string_view value) const {
    const ConditionalData* c = FindConditionalData(type, value);
    return c ? c->SoundKey : std::string();
}

void ConditionalSound::Reflect(Engine::TypeBuilder<ConditionalSound>& t) {
    t.Base<ConditionalBase>();
}

UI::CursorTarget ConditionalCusror::GetCursorTarget() const {
    const ConditionalData* c = FindConditionalData();
    return c ? c->CursorTarget : UI::CursorTarget::Unknown;
}

void ConditionalCusror::Reflect(Engine::TypeBuilder<ConditionalCusror>& t) {
    t.Base<ConditionalBase>();
}

}  // namespace Tarn::Common
