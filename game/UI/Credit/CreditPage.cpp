/*
 * Fades one page through its own canvas group. Awake leaves the page hidden, Show brings it up and
 * Hide puts it back to that state. Both return at once without a group, and otherwise finish only
 * when their tween does, so a caller can await them in turn.
 */
#include "game/UI/Credit/CreditPage.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

void CreditPage::Awake() {
    m_canvas = gameObject()->GetComponent<Engine::CanvasGroup>();
    Utilities::UIHelper::SetAlpha(m_canvas.get(), 0, false);
}

Engine::Task<void> CreditPage::Show(float time, Engine::AnimationCurve ease) {
    Engine::CanvasGroup* canvas = m_canvas.get();
    if (!canvas) co_return;
    Utilities::UIHelper::SetAlpha(canvas, 0, true);
    co_await Engine::UITweens::DOFade(canvas, 1, time).SetEase(ease).AwaitCompletion();
}

Engine::Task<void> CreditPage::Hide(float time, Engine::AnimationCurve ease) {
    Engine::CanvasGroup* canvas = m_canvas.get();
    if (!canvas) co_return;
    co_await Engine::UITweens::DOFade(canvas, 0, time).SetEase(ease).AwaitCompletion();
    // The reference is read again because the group may have gone during the wait.
    Utilities::UIHelper::SetAlpha(m_canvas.get(), 0, false);
}

void CreditPage::Reflect(Engine::TypeBuilder<CreditPage>&) {}

namespace {
const Engine::RegisterComponent<CreditPage> kCreditPageComponent;
}  // namespace

}  // namespace Tarn::UI
