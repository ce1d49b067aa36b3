/*
 * Steps a bounded position and slides the group to match. Roll works out the new position and
 * saves it, then Override_Roll plays the movement and raises the events.
 */
#include "game/Puzzles/Lock/ConstrainedSlotGroup.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<ConstrainedSlotGroup> kConstrainedSlotGroupComponent;
}

Engine::Task<void> ConstrainedSlotGroup::Roll(int direction) {
    if (m_isTweening || m_isLocked) co_return;
    const int step = direction * moveDir;
    const int a = m_move + step;
    // In the range (0, 2), a roll from 1 with moveDir 1 reaches 2 and flips moveDir to -1, so the
    // next roll gives 1.
    if (a >= m_moveRange.y || a <= m_moveRange.x) moveDir = -moveDir;  // for the next roll
    // Stored before the movement is awaited, so a roll started meanwhile counts from the new
    // position.
    m_move = a;
    Save();
    co_await Override_Roll(step);
}

Engine::Task<void> ConstrainedSlotGroup::Override_Roll(int direction) {
    if (m_isLocked) co_return;
    RaiseClickEvent();
    co_await MoveRoot(m_offset * static_cast<float>(direction)).AwaitCompletion();
    // The answer is checked after the movement has finished, and the roll is reported finished
    // after that.
    RaiseCheckAnswerEvent();
    RaiseRollFinishedEvent();
}

void ConstrainedSlotGroup::Save() const {
    if (m_datatableKey.empty()) return;
    Datatable::DatatableManager::I()->SetValue(m_datatableKey, static_cast<float>(m_move));
    Engine::Debug::Log(Engine::Format("{0}: {1}", m_datatableKey, m_move));
}

void ConstrainedSlotGroup::MoveRange::Reflect(Engine::TypeBuilder<MoveRange>& t) {
    t.Field("x", &MoveRange::x);
    t.Field("y", &MoveRange::y);
}

void ConstrainedSlotGroup::Reflect(Engine::TypeBuilder<ConstrainedSlotGroup>& t) {
    t.Base<SlotGroupBase>();
    t.Field("answerMove", &ConstrainedSlotGroup::answerMove);
    t.Field("m_moveRange", &ConstrainedSlotGroup::m_moveRange);
    t.Field("m_move", &ConstrainedSlotGroup::m_move);
    t.Field("moveDir", &ConstrainedSlotGroup::moveDir);
    t.Field("m_datatableKey", &ConstrainedSlotGroup::m_datatableKey);
}

}  // namespace Tarn::Puzzles
