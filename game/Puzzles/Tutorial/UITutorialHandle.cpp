/*
 * Listens for puzzle start events and applies the settings whose key equals the event's value.
 * Enable and disable entries just switch a button's graphic, while wait-for-click entries start a
 * looping fade and hook the button's click. The click handler ends the fade and raises an End
 * event for the same puzzle, which the start filter here ignores.
 */
#include "game/Puzzles/Tutorial/UITutorialHandle.h"

#include "engine/core/Callback.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
// One loop is a one-second fade in and a one-second fade out, so 50 loops blink for 100 seconds.
constexpr int kBlinkLoops = 50;

// Prefers the button's target graphic and falls back to a Graphic component on the button. The
// result is null when there is no button or neither graphic, so callers test it.
Engine::Graphic* ImageOf(Engine::Button* button) {
    if (!button) return nullptr;
    if (Engine::Graphic* g = button->targetGraphic()) return g;
    return button->GetComponent<Engine::Graphic>();
}
}  // namespace

void UITutorialHandle::Pair::Reflect(Engine::TypeBuilder<Pair>& t) {
    t.Field("Puzzle", &Pair::Puzzle);
    t.Field("UI", &Pair::UI);
}

void UITutorialHandle::Reflect(Engine::TypeBuilder<UITutorialHandle>& t) {
    t.Field("EnableSetting", &UITutorialHandle::EnableSetting);
    t.Field("DisableSetting", &UITutorialHandle::DisableSetting);
    t.Field("WaitClickSetting", &UITutorialHandle::WaitClickSetting);
}

void UITutorialHandle::Start() {
    m_listening = true;
    Utilities::DomainEvents::Register<&UITutorialHandle::OnGameFlowActionEvent>(this);
}

void UITutorialHandle::OnDestroy() {
    // The flag limits unsubscribing to an object whose Start has run.
    if (m_listening) Utilities::DomainEvents::Unregister<&UITutorialHandle::OnGameFlowActionEvent>(this);
    m_listening = false;
    m_sequence.Kill();
}

void UITutorialHandle::OnGameFlowActionEvent(const std::shared_ptr<Common::ActionEvent>& action) {
    if (action->Type == Common::ActionType::Puzzle && action->State == Common::ActionState::Start)
        ExecuteUITutorial(action->Value);
}

// The order of the lists matters: a button listed under one key in both of the first two ends up
// disabled, and a third entry in WaitClickSetting enables it again and makes it blink.
void UITutorialHandle::ExecuteUITutorial(const std::string& puzzleKey) {
    for (const Pair& p : EnableSetting)
        if (p.Puzzle == puzzleKey)
            if (Engine::Graphic* image = ImageOf(p.UI.get())) image->SetEnabled(true);
    for (const Pair& p : DisableSetting)
        if (p.Puzzle == puzzleKey)
            if (Engine::Graphic* image = ImageOf(p.UI.get())) image->SetEnabled(false);
    for (const Pair& p : WaitClickSetting) {
        if (p.Puzzle != puzzleKey) continue;
        Engine::Button* button = p.UI.get();
        Engine::Graphic* image = ImageOf(button);
        if (!button || !image) continue;
        image->SetEnabled(true);
        // Alpha starts at 0 so that the first fade to 1 covers the full range.
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        Engine::Sequence blink = Engine::Tweens::NewSequence();
        blink.Append(Engine::UITweens::DOFade(image, 1, 1)).Append(Engine::UITweens::DOFade(image, 0, 1));
        blink.SetLoops(kBlinkLoops);
        m_sequence = blink;
        // One listener per pair: the pair's place in the list is its identity.
        Engine::Ref<Engine::Button> ref(button);
        // The click comes after this loop has ended, so the callback holds its own copy of the key
        // and a Ref instead of the raw button pointer.
        std::string key = p.Puzzle;
        button->onClick().AddListener(
            Engine::Callback<>::Make(this, &p, [this, key, ref] { OnHintClicked(key, ref); }));
    }
}

void UITutorialHandle::OnHintClicked(const std::string& puzzleKey, Engine::Ref<Engine::Button> button) {
    // The blink started last stops, whichever hint was clicked.
    m_sequence.Complete();
    // The blink's last step fades to 0, so completing it would leave the image transparent; this
    // fade brings it back to full alpha.
    if (Engine::Graphic* image = ImageOf(button.get())) Engine::UITweens::DOFade(image, 1, 0.5f);
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Puzzle, Common::ActionState::End, puzzleKey));
}

}  // namespace Tarn::Puzzles
