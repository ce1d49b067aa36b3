/*
 * Points a compass at a named point and slides a hand image in and out. The base class finds the
 * point when the transition ends and builds a searcher for it; the door puzzle then starts
 * tracking, and each Update hands the searcher's rotation difference to the needle. The hand runs
 * apart from this: it is shown when the puzzle becomes current and taken away in OnCompleted.
 */
#include "game/Puzzles/Handheld/Compass/PuzzleFindDarkRoomDoor.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "engine/ui/Image.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/Handheld/Compass/CompassPointer.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleFindingBase> kPuzzleFindingBaseComponent;
const Engine::RegisterComponent<PuzzleFindDarkRoomDoor> kPuzzleFindDarkRoomDoorComponent;
}  // namespace

void PuzzleFindingBase::OnTransitionEnd() {
    PuzzleBase::OnTransitionEnd();
    Engine::Ref<Engine::Transform> target;
    if (NPManager* points = NPManager::I())
        if (NPHandlerBase* handler = points->GetHandler(targetNpKey)) target = handler->transform();
    // Played away from its panorama the point is not there: the needle then rests half a turn off.
    if (!target) Engine::Debug::Log("[Compass] " + Key() + " finds no point '" + targetNpKey + "' here");
    // Built even without a target, so tracking goes on and the needle still gets a reading.
    m_npSearcher = std::make_unique<NPs::NPSearcher>(target);
}

void PuzzleFindingBase::Reflect(Engine::TypeBuilder<PuzzleFindingBase>& t) {
    t.Base<PuzzleBase>();
    t.Field("targetNpKey", &PuzzleFindingBase::targetNpKey);
}

void PuzzleFindDarkRoomDoor::OnTransitionEnd() {
    // The base call comes first, so the searcher exists by the time tracking is on.
    PuzzleFindingBase::OnTransitionEnd();
    m_tracking = true;
}

void PuzzleFindDarkRoomDoor::Update() {
    if (!m_tracking || !m_npSearcher) return;
    if (CompassPointer* compass = compassHandler.get())
        compass->TickCompassRotation(m_npSearcher->GetRotationDifferenceInDegrees());
}

void PuzzleFindDarkRoomDoor::CurrentPuzzle() {
    PuzzleFindingBase::CurrentPuzzle();
    // Not awaited, so entering the puzzle does not wait for the hand's delay.
    ShowHand().Forget();
}

Engine::Task<void> PuzzleFindDarkRoomDoor::ShowHand() {
    Engine::Image* hand = handImage.get();
    if (!hand) co_return;
    // Hidden before the wait, or the hand would stand wherever the scene left it until the slide
    // begins.
    hand->transform()->SetLocalPosition(hiddenLocalPos);
    co_await Engine::Delay(handAppearDelay);
    // The image is looked up again because it may have been destroyed during the delay, which
    // would leave the earlier pointer dangling.
    if (Engine::Image* h = handImage.get())
        Engine::PathTweens::DOLocalMove(h->transform(), originalLocalPos, handMoveDuration);
}

// The hand is first put at its shown position, so the slide out covers the full way even if the
// slide in had not finished. The task ends when the slide does, or at once without a hand.
Engine::Task<void> PuzzleFindDarkRoomDoor::OnCompleted() {
    Engine::Image* hand = handImage.get();
    if (!hand) co_return;
    hand->transform()->SetLocalPosition(originalLocalPos);
    co_await Engine::PathTweens::DOLocalMove(hand->transform(), hiddenLocalPos, handMoveDuration)
        .AwaitCompletion();
}

void PuzzleFindDarkRoomDoor::Reflect(Engine::TypeBuilder<PuzzleFindDarkRoomDoor>& t) {
    t.Base<PuzzleFindingBase>();
    t.Field("compassHandler", &PuzzleFindDarkRoomDoor::compassHandler);
    t.Field("handImage", &PuzzleFindDarkRoomDoor::handImage);
    t.Field("handMoveDuration", &PuzzleFindDarkRoomDoor::handMoveDuration);
    t.Field("handAppearDelay", &PuzzleFindDarkRoomDoor::handAppearDelay);
    t.Field("originalLocalPos", &PuzzleFindDarkRoomDoor::originalLocalPos);
    t.Field("hiddenLocalPos", &PuzzleFindDarkRoomDoor::hiddenLocalPos);
}

}  // namespace Tarn::Puzzles
