/*
 * Ties a box-moving game to the life cycle of a puzzle. When the puzzle becomes current, the game
 * is set up and its events are bound to methods here, while gamepad input is passed straight on to
 * it. Winning runs OpenBox, which does not complete the puzzle: that waits for the pickup
 * listener's event, which leads to Complete. m_muted records the mute last requested on the shared
 * broadcaster, so the ways out can tell whether there is one to lift.
 */
#include "game/Puzzles/PuzzlePushBox.h"

#include "engine/animation/Animator.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputManager.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Puzzles/ToyBox/MoveBoxGame.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzlePushBox> kPuzzlePushBoxComponent;

// The manager's state is checked before I() is called, so the instance is only asked for while it
// is awake and not destroyed. Null means there is nothing to mute.
Inputs::GamepadInputBroadcaster* Broadcaster() {
    if (Inputs::InputManager::IsDestroyed() || !Inputs::InputManager::IsAwakened()) return nullptr;
    Inputs::InputManager* input = Inputs::InputManager::I();
    Inputs::GamepadHandler* pad = input ? input->gamepadHandler() : nullptr;
    return pad ? pad->inputBroadcaster() : nullptr;
}
}  // namespace

void PuzzlePushBox::SetMuted(bool muted) {
    m_muted = muted;
    if (Inputs::GamepadInputBroadcaster* broadcaster = Broadcaster()) broadcaster->DisableBroadcast = muted;
}

void PuzzlePushBox::SetAnimatorTrigger(const std::string& trigger) {
    if (Engine::Animator* animator = m_animator.get(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

void PuzzlePushBox::CurrentPuzzle() {
    PuzzleBase::CurrentPuzzle();
    ToyBox::MoveBoxGame* game = m_pushBoxController.get();
    if (!game) {
        Engine::Debug::LogError("[PuzzlePushBox] " + Key() + " has no game (m_pushBoxController)", this);
        return;
    }
    game->Setup();
    // Clearing first leaves one handler per event however often the puzzle becomes current. It
    // also drops handlers added by others.
    game->OnGameOver.Clear();
    game->OnGameOver.Add(Engine::Callback<>::Bind<&PuzzlePushBox::OpenBox>(this));
    game->OnPerformMode.Clear();
    game->OnPerformMode.Add(Engine::Callback<>::Bind<&PuzzlePushBox::EnterPerformMode>(this));
    game->OnBoxDragging.Clear();
    game->OnBoxDragging.Add(Engine::Callback<>::Bind<&PuzzlePushBox::OnBoxMoving>(this));
    game->OnBoxDragEnd.Clear();
    game->OnBoxDragEnd.Add(Engine::Callback<>::Bind<&PuzzlePushBox::OnBoxMovingEnd>(this));
    if (ItemPickupListener* listener = m_itemsPickupListener.get(); listener && listener->HasAny()) {
        auto picked = Engine::Callback<>::Bind<&PuzzlePushBox::OnItemAllPicked>(this);
        // Only this puzzle's own binding is replaced, so other subscribers of the listener stay;
        // without the removal, a second entry could complete the puzzle twice for one pickup.
        listener->OnItemAllPicked.Remove(picked);
        listener->OnItemAllPicked.Add(picked);
    }
}

void PuzzlePushBox::AfterPuzzle() {
    PuzzleBase::AfterPuzzle();
    SetAnimatorTrigger(m_afterTrigger);
}

// Not a coroutine: the game is set pending and the mute lifted as soon as this is called, before
// the base's task is awaited.
Engine::Task<void> PuzzlePushBox::OnBackStart() {
    if (ToyBox::MoveBoxGame* game = m_pushBoxController.get()) game->Pending();
    // A back taken in the middle of a drag must not leave the gamepad muted.
    if (m_muted) SetMuted(false);
    return PuzzleBase::OnBackStart();
}

void PuzzlePushBox::OnPend() {
    PuzzleBase::OnPend();
    if (ToyBox::MoveBoxGame* game = m_pushBoxController.get()) game->OnPend();
    if (m_muted) SetMuted(false);
}

void PuzzlePushBox::OnDisable() {
    PuzzleBase::OnDisable();
    // Guarded by the flag, so a puzzle that muted nothing leaves the shared broadcaster as it is.
    if (m_muted) SetMuted(false);
}

void PuzzlePushBox::OnDPad(Engine::Vector2 vec) {
    if (ToyBox::MoveBoxGame* game = m_pushBoxController.get()) game->OnDPad(vec);
}

void PuzzlePushBox::OnTrigger() {
    if (ToyBox::MoveBoxGame* game = m_pushBoxController.get()) game->OnTrigger();
}

void PuzzlePushBox::OnTriggerRelease() {
    if (ToyBox::MoveBoxGame* game = m_pushBoxController.get()) game->OnTriggerRelease();
}

// Runs on the game's win event and also as the debug skip operation, so it must work without a
// drag having taken place.
void PuzzlePushBox::OpenBox() {
    Engine::Debug::Log("[MoveBox] " + Key() + " opens");
    SetAnimatorTrigger(m_openTrigger);
    PuzzleSoundExt::PlayOneShot(UnlockSound);
    EnterPerformMode();
    SetMuted(false);
}

void PuzzlePushBox::EnterPerformMode() {
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    displayBackButton = false;
    enabledBackFunction = false;
}

void PuzzlePushBox::OnBoxMoving() {
    SetMuted(true);
}

void PuzzlePushBox::OnBoxMovingEnd() {
    SetMuted(false);
}

void PuzzlePushBox::OnItemAllPicked() {
    SetAnimatorTrigger(m_afterTrigger);
    Complete();
}

void PuzzlePushBox::Complete() {
    SetMuted(false);
    // Not awaited: the caller goes on at once and the base's completion follows a frame later.
    CompleteNextFrame().Forget();
}

Engine::Task<void> PuzzlePushBox::CompleteNextFrame() {
    // The puzzle may be destroyed during the frame waited, so it is held by a Ref and tested
    // before any member is touched.
    Engine::Ref<PuzzlePushBox> self(this);
    co_await Engine::NextFrame{};
    // The qualified call matters: a plain Complete() would enter the override above and schedule
    // another frame without end.
    if (self) PuzzleBase::Complete();
}

void PuzzlePushBox::Reflect(Engine::TypeBuilder<PuzzlePushBox>& t) {
    t.Base<PuzzleBase>();
    t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("OpenBox", &PuzzlePushBox::OpenBox)}});
    t.Field("m_pushBoxController", &PuzzlePushBox::m_pushBoxController);
    t.Field("m_itemsPickupListener", &PuzzlePushBox::m_itemsPickupListener);
    t.Field("m_animator", &PuzzlePushBox::m_animator);
    t.Field("m_openTrigger", &PuzzlePushBox::m_openTrigger);
    t.Field("m_afterTrigger", &PuzzlePushBox::m_afterTrigger);
    t.Field("UnlockSound", &PuzzlePushBox::UnlockSound);
    t.Method("OpenBox", &PuzzlePushBox::OpenBox);
    t.Method("OnItemAllPicked", &PuzzlePushBox::OnItemAllPicked);
}

}  // namespace Tarn::Puzzles
