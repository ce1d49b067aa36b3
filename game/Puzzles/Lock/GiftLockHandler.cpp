/*
 * Runs a rotation puzzle from slot clicks to the solved check. Awake lets each slot find the chip
 * under it and listens for its clicks; a click starts PlayEffect, which hangs the moving chips on
 * a shared root, turns it, and hands each chip to its destination's holder. Destination slots then
 * look up their chips again, because IsCorrect compares what the slots record. m_isLock admits one
 * turn at a time and stays set once the puzzle is solved.
 */
#include "game/Puzzles/Lock/GiftLockHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/Lock/GiftLockChip.h"
#include "game/Puzzles/Lock/GiftLockSlot.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<GiftLockHandler> kGiftLockHandlerComponent;
const Engine::RegisterComponent<GiftLockSlot> kGiftLockSlotComponent;
const Engine::RegisterComponent<GiftLockChip> kGiftLockChipComponent;
}  // namespace

// PlayEffect later reads the holder recorded here through the destination's chip. Null leaves the
// slot empty.
void GiftLockSlot::SetChip(GiftLockChip* chip) {
    m_chip = chip;
    if (chip) chip->GetParent();
}

// Searches child by child, inactive objects included, and stops at the first chip; if none is
// found, the slot's old chip is cleared.
void GiftLockSlot::FindChip() {
    GiftLockChip* found = nullptr;
    for (int i = 0; i < transform()->childCount() && !found; ++i)
        found = transform()->GetChild(i)->gameObject()->GetComponentInChildren<GiftLockChip>(true);
    SetChip(found);
}

GiftLockHandler::GiftLockHandler() {
    m_param.Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
}

void GiftLockHandler::Awake() {
    for (GiftLockChip* chip : gameObject()->GetComponentsInChildren<GiftLockChip>(true))
        if (!m_chips.emplace(chip->Index(), chip).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            std::to_string(chip->Index()));
    for (const auto& ref : m_slots) {
        GiftLockSlot* slot = ref.get();
        if (!slot) continue;
        slot->FindChip();
        slot->RotateEvent.Add(Engine::Callback<GiftLockSlot*>::Bind<&GiftLockHandler::OnRotate>(this));
    }
}

void GiftLockHandler::OnRotate(GiftLockSlot* slot) {
    if (m_isLock || !slot) return;
    PlayEffect(slot->Action()).Forget();
}

Engine::Task<void> GiftLockHandler::PlayEffect(GiftLockAction action) {
    // Set before the first await, so a click during the turn is dropped in OnRotate.
    m_isLock = true;
    Engine::Transform* root = m_rotateRoot.get();
    if (!root) {
        Engine::Debug::LogError("GiftLockHandler: m_rotateRoot is not set.", this);
        m_isLock = false;
        co_return;
    }
    // The root goes to the pivot before it takes the chips, since moving it afterwards would carry
    // them along.
    if (Engine::Transform* anchor = action.Anchor.get()) root->SetPosition(anchor->position());
    // Who moves and where it lands, read before anything moves.
    struct Move {
        Engine::Ref<GiftLockChip> chip;
        Engine::Ref<Engine::Transform> holder;
        Engine::Ref<GiftLockSlot> to;
    };
    std::vector<Move> moves;
    for (const auto& target : action.Targets) {
        GiftLockSlot* from = target.From.get();
        GiftLockSlot* to = target.To.get();
        if (!from || !to || !from->Chip() || !to->Chip()) continue;
        // The landing place is the holder of the chip now in To, so a move into an empty slot is
        // skipped. In a swap of A and B, A's chip gets the holder of B's chip and B's gets A's.
        moves.push_back({from->Chip(), to->Chip()->Parent, to});
    }
    for (const auto& move : moves) move.chip->SetParent(root);
    Engine::Vector3 origin = root->position();
    // The chips are already children, so the lift carries them; putting the root back at origin
    // after the turn lowers them again.
    root->SetPosition(origin + m_offset);

    Engine::Tween turn =
        Engine::TransformTweens::DORotate(root, action.Angle, m_param.Time).SetEase(m_param.Curve);
    co_await turn.AwaitCompletion();

    root->SetPosition(origin);
    for (const auto& move : moves)
        if (move.chip) move.chip->SetParent(move.holder.get());
    for (const auto& move : moves)
        if (move.to) move.to->FindChip();
    // Reset only after the chips have left, or they would turn back with the root; the next turn
    // starts from identity.
    root->SetLocalRotation(Engine::Quaternion::identity());

    if (IsCorrect())
        End();
    else
        m_isLock = false;
}

bool GiftLockHandler::IsCorrect() const {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        GiftLockSlot* slot = m_slots[i].get();
        GiftLockChip* chip = slot ? slot->Chip() : nullptr;
        // With m_answers {2, 0, 1} the first slot must hold the chip of index 2. A slot that is
        // unset, empty or without an answer fails the check, while surplus answers are ignored.
        if (!chip || i >= m_answers.size() || chip->Index() != m_answers[i]) return false;
    }
    return true;
}

void GiftLockHandler::End() {
    Engine::Debug::Log("Puzzle end.", this);
}

void GiftLockChip::Reflect(Engine::TypeBuilder<GiftLockChip>& t) {
    t.Field("m_index", &GiftLockChip::m_index);
}

void GiftLockTarget::Reflect(Engine::TypeBuilder<GiftLockTarget>& t) {
    t.Field("From", &GiftLockTarget::From);
    t.Field("To", &GiftLockTarget::To);
}

void GiftLockAction::Reflect(Engine::TypeBuilder<GiftLockAction>& t) {
    t.Field("Anchor", &GiftLockAction::Anchor);
    t.Field("Targets", &GiftLockAction::Targets);
    t.Field("Angle", &GiftLockAction::Angle);
}

void GiftLockSlot::Reflect(Engine::TypeBuilder<GiftLockSlot>& t) {
    t.Field("m_action", &GiftLockSlot::m_action);
    t.Field("m_chip", &GiftLockSlot::m_chip);
}

void GiftLockHandler::Reflect(Engine::TypeBuilder<GiftLockHandler>& t) {
    t.Field("m_rotateRoot", &GiftLockHandler::m_rotateRoot);
    t.Field("m_offset", &GiftLockHandler::m_offset);
    t.Field("m_param", &GiftLockHandler::m_param);
    t.Field("m_slots", &GiftLockHandler::m_slots);
    t.Field("m_answers", &GiftLockHandler::m_answers);
}

}  // namespace Tarn::Puzzles
