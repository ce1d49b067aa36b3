/*
 * Holds what reels and switches share. A left click, or SendRoll from a scene event, starts the
 * derived Roll without waiting for it, and MoveRoot hands that override the tween for its step.
 * Neither path looks at m_isTweening or m_isLocked, so refusing a step is left to Roll; SlotStart
 * and SlotStop set the two flags together.
 */
#include "game/Puzzles/Lock/SlotGroupBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Input/InputManager.h"

namespace Tarn::Puzzles {

namespace {
void NoHandler() {}

void SetShown(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.get()) i->gameObject()->SetActive(shown);
}
}  // namespace

SlotGroupBase::SlotGroupBase() {
    // Raising never needs to ask whether anyone listens.
    OnClickEvent.Add(Engine::Callback<>::Static<&NoHandler>());
    RollFinishedEvent.Add(Engine::Callback<>::Static<&NoHandler>());
    CheckAnswerEvent.Add(Engine::Callback<>::Static<&NoHandler>());
}

void SlotGroupBase::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerEventData::InputButton::Left) return;
    Roll(1).Forget();
}

UI::CursorTarget SlotGroupBase::GetCursorTarget(Engine::GameObject*) {
    Inputs::InputManager* input = Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
    Engine::Image* highlight = m_highlightImage.get();
    // activeSelf asks only about the highlight's own object, not its parents. With no input
    // manager, no gamepad or no highlight image the finger shows.
    if (input && input->IsGamepad() && highlight && highlight->gameObject()->activeSelf())
        return UI::CursorTarget::Hide;
    return UI::CursorTarget::Puzzle_Finger;
}

void SlotGroupBase::SetHighlight(bool isHightlight) {
    // While the group is locked, a request for true becomes a hide.
    const bool shown = isHightlight && !m_isLocked;
    SetShown(m_highlightImage, shown);
    SetShown(m_highlightImageSub, shown);
}

void SlotGroupBase::SendRoll(int direction) {
    Roll(direction).Forget();
}

void SlotGroupBase::SlotStart() {
    m_isTweening = false;
    m_isLocked = false;
}

void SlotGroupBase::SlotStop() {
    // Set without starting a tween, so m_isTweening being true does not prove that the root is
    // moving.
    m_isTweening = true;
    m_isLocked = true;
    // Locking alone leaves the images as they are, so one already lit has to be hidden here.
    SetHighlight(false);
}

Engine::Tween SlotGroupBase::MoveRoot(Engine::Vector3 by) const {
    Engine::Transform* root = m_root.get();
    if (!root) return Engine::Tweens::Empty();
    // SetRelative makes `by` a distance: a root at y 100 with `by` y -50 ends at 50, not at -50.
    return Engine::PathTweens::DOLocalMove(root, by, m_time).SetRelative().SetEase(m_curve);
}

void SlotGroupBase::Reflect(Engine::TypeBuilder<SlotGroupBase>& t) {
    t.Field("m_root", &SlotGroupBase::m_root);
    t.Field("m_direction", &SlotGroupBase::m_direction);
    t.Field("m_offset", &SlotGroupBase::m_offset);
    t.Field("m_curve", &SlotGroupBase::m_curve);
    t.Field("m_time", &SlotGroupBase::m_time);
    t.Field("m_highlightImage", &SlotGroupBase::m_highlightImage);
    t.Field("m_highlightImageSub", &SlotGroupBase::m_highlightImageSub);
    t.Method("SendRoll", &SlotGroupBase::SendRoll);
    t.Method("SlotStart", &SlotGroupBase::SlotStart);
    t.Method("SlotStop", &SlotGroupBase::SlotStop);
}

}  // namespace Tarn::Puzzles
