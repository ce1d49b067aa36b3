/*
 * Chooses one entry from a list of conditions and hands out its payload, a click sound or a
 * cursor. The search by progress starts from the default entry and lets passing entries replace
 * it, while the search by type tests a single entry. The sound and cursor lists call these
 * searches and cast the result to their payload interface, so an entry without that payload counts
 * as no result. The code also registers the entry kinds and reflects each cursor or sound kind as
 * its condition plus one payload field.
 */
#include "game/Common/Conditions/ConditionalBase.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Common/Conditions/ConditionalCusror.h"
#include "game/Common/Conditions/ConditionalSound.h"
#include "game/Common/Conditions/CursorConditionDefault.h"
#include "game/Common/Conditions/CursorConditionFlag.h"
#include "game/Common/Conditions/CursorConditionGameFlow.h"
#include "game/Common/Conditions/CursorConditionItem.h"
#include "game/Common/Conditions/CursorConditionPuzzle.h"
#include "game/Common/Conditions/SoundConditionDefault.h"
#include "game/Common/Conditions/SoundConditionFlag.h"
#include "game/Common/Conditions/SoundConditionGameFlow.h"
#include "game/Common/Conditions/SoundConditionItem.h"
#include "game/Common/Conditions/SoundConditionPuzzle.h"

namespace Tarn::Common {

// Every kind an entry list may hold, registered beside the lists that read them.
namespace {
// Nothing refers to these constants by name; constructing them during static initialisation is
// what counts, so a new kind of entry needs a line of its own here as well as its class.
const Engine::AutoRegister<ConditionDefault> kConditionDefault;
const Engine::AutoRegister<ConditionGameFlow> kConditionGameFlow;
const Engine::AutoRegister<ConditionItem> kConditionItem;
const Engine::AutoRegister<ConditionPuzzle> kConditionPuzzle;
const Engine::AutoRegister<ConditionFlag> kConditionFlag;
const Engine::AutoRegister<CursorConditionDefault> kCursorConditionDefault;
const Engine::AutoRegister<CursorConditionGameFlow> kCursorConditionGameFlow;
const Engine::AutoRegister<CursorConditionItem> kCursorConditionItem;
const Engine::AutoRegister<CursorConditionPuzzle> kCursorConditionPuzzle;
const Engine::AutoRegister<CursorConditionFlag> kCursorConditionFlag;
const Engine::AutoRegister<SoundConditionDefault> kSoundConditionDefault;
const Engine::AutoRegister<SoundConditionGameFlow> kSoundConditionGameFlow;
const Engine::AutoRegister<SoundConditionItem> kSoundConditionItem;
const Engine::AutoRegister<SoundConditionPuzzle> kSoundConditionPuzzle;
const Engine::AutoRegister<SoundConditionFlag> kSoundConditionFlag;
}  // namespace

const ConditionalData* ConditionalBase::FindConditionalData(ConditionType type,
                                                            std::string_view value) const {
    if (Conditions.empty()) {
        Engine::Debug::LogWarning("Conditions not setup");
        return nullptr;
    }
    // A list without a default entry is refused even when it holds an entry of the wanted type.
    // Null pointers in the list are skipped here and in the later loops.
    bool hasDefault = false;
    for (const auto& c : Conditions) hasDefault = hasDefault || (c && c->Type == ConditionType::Default);
    if (!hasDefault) {
        Engine::Debug::LogWarning("Can't find default conditions");
        return nullptr;
    }
    // The first entry of the type settles the search: with item entries for key and then lamp, the
    // value lamp gives null, and the default entry does not stand in.
    for (const auto& c : Conditions)
        if (c && c->Type == type) return c->IsPass(value) ? c.get() : nullptr;
    return nullptr;
}

const ConditionalData* ConditionalBase::FindConditionalData() const {
    const ConditionalData* result = nullptr;
    for (const auto& c : Conditions)
        if (c && c->Type == ConditionType::Default) {
            result = c.get();
            break;
        }
    // There is no break, so list order is priority: with default, flow and flag entries in that
    // order and both conditions passing, the flag entry is returned.
    for (const auto& c : Conditions)
        if (c && c->Type != ConditionType::Default && c->IsPass("")) result = c.get();
    return result;
}

void ConditionalBase::Reflect(Engine::TypeBuilder<ConditionalBase>& t) {
    t.Field("Conditions", &ConditionalBase::Conditions);
}

std::string ConditionalSound::GetClickSound() const {
    // The condition classes and ISoundData are unrelated bases, so dynamic_cast is needed to cross
    // between them; it gives null for a null entry as well as for one without a sound.
    const auto* sound = dynamic_cast<const ISoundData*>(FindConditionalData());
    return sound ? sound->soundKey() : std::string();
}

std::string ConditionalSound::GetClickSound(ConditionType type, std::string_view value) const {
    const auto* sound = dynamic_cast<const ISoundData*>(FindConditionalData(type, value));
    return sound ? sound->soundKey() : std::string();
}

void ConditionalSound::Reflect(Engine::TypeBuilder<ConditionalSound>& t) {
    t.Base<ConditionalBase>();
}

UI::CursorTarget ConditionalCusror::GetCursorTarget() const {
    // An entry that carries no cursor, such as a sound one, ends in Unknown just as a missing
    // entry does.
    const auto* cursor = dynamic_cast<const ICursorData*>(FindConditionalData());
    return cursor ? cursor->cursorTarget() : UI::CursorTarget::Unknown;
}

void ConditionalCusror::Reflect(Engine::TypeBuilder<ConditionalCusror>& t) {
    t.Base<ConditionalBase>();
}

void CursorConditionDefault::Reflect(Engine::TypeBuilder<CursorConditionDefault>& t) {
    t.Base<ConditionDefault>();
    t.Field("CursorTarget", &CursorConditionDefault::CursorTarget);
}

void SoundConditionDefault::Reflect(Engine::TypeBuilder<SoundConditionDefault>& t) {
    t.Base<ConditionDefault>();
    t.Field("SoundKey", &SoundConditionDefault::SoundKey);
}

void CursorConditionGameFlow::Reflect(Engine::TypeBuilder<CursorConditionGameFlow>& t) {
    // Brings in GameFlowId, so the entry holds both its threshold and its cursor.
    t.Base<ConditionGameFlow>();
    t.Field("CursorTarget", &CursorConditionGameFlow::CursorTarget);
}

void SoundConditionGameFlow::Reflect(Engine::TypeBuilder<SoundConditionGameFlow>& t) {
    t.Base<ConditionGameFlow>();
    t.Field("SoundKey", &SoundConditionGameFlow::SoundKey);
}

void CursorConditionItem::Reflect(Engine::TypeBuilder<CursorConditionItem>& t) {
    t.Base<ConditionItem>();
    t.Field("CursorTarget", &CursorConditionItem::CursorTarget);
}

void SoundConditionItem::Reflect(Engine::TypeBuilder<SoundConditionItem>& t) {
    t.Base<ConditionItem>();
    t.Field("SoundKey", &SoundConditionItem::SoundKey);
}

void CursorConditionPuzzle::Reflect(Engine::TypeBuilder<CursorConditionPuzzle>& t) {
    t.Base<ConditionPuzzle>();
    t.Field("CursorTarget", &CursorConditionPuzzle::CursorTarget);
}

void SoundConditionPuzzle::Reflect(Engine::TypeBuilder<SoundConditionPuzzle>& t) {
    t.Base<ConditionPuzzle>();
    t.Field("SoundKey", &SoundConditionPuzzle::SoundKey);
}

void CursorConditionFlag::Reflect(Engine::TypeBuilder<CursorConditionFlag>& t) {
    t.Base<ConditionFlag>();
    t.Field("CursorTarget", &CursorConditionFlag::CursorTarget);
}

void SoundConditionFlag::Reflect(Engine::TypeBuilder<SoundConditionFlag>& t) {
    // FlagKey comes from this base; ISoundData has no fields to reflect.
    t.Base<ConditionFlag>();
    t.Field("SoundKey", &SoundConditionFlag::SoundKey);
}

}  // namespace Tarn::Common
