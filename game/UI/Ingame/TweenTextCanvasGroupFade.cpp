/*
 * Runs a label's show as one coroutine: fade in, hold, fade out, all under one cancellation token.
 * Stop cancels that token and kills the tween, and each new show or early fade-out calls it first,
 * so at most one run drives the label. The tween callbacks keep m_state and the object's active
 * flag in step with the fade, and the text is kept until the fade-out ends.
 */
#include "game/UI/Ingame/TweenTextCanvasGroupFade.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/UITweens.h"

namespace Tarn::UI {

namespace {
// Registers the component during static initialization; nothing needs to use the constant by name.
const Engine::RegisterComponent<TweenTextCanvasGroupFade> kTweenTextCanvasGroupFadeComponent;
}

void TweenTextCanvasGroupFade::Awake() {
    FindParts();
}

void TweenTextCanvasGroupFade::FindParts() {
    // References that are already set are kept. Hidden and Show repeat this look-up, so they do
    // not depend on Awake having run.
    if (!m_target) m_target = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (!m_text) m_text = gameObject()->GetComponent<Engine::Text>();
}

float TweenTextCanvasGroupFade::Alpha() const {
    const Engine::CanvasGroup* group = m_target.get();
    return group ? group->alpha() : 0;
}

void TweenTextCanvasGroupFade::Hidden() {
    FindParts();
    if (Engine::CanvasGroup* group = m_target.get()) group->SetAlpha(0);
    gameObject()->SetActive(false);
}

void TweenTextCanvasGroupFade::SetTxet(const std::string& content) {
    m_content = content;
    if (Engine::Text* text = m_text.get()) text->SetText(content);
}

void TweenTextCanvasGroupFade::Stop() {
    // The token first: a waiter of the killed tween must end canceled, not as completed.
    m_cts.Cancel();
    // A canceled source stays canceled, so the next run needs a fresh one.
    m_cts = Engine::CancellationTokenSource();
    if (m_tweener.IsPlaying()) m_tweener.Kill();
}

Engine::Task<void> TweenTextCanvasGroupFade::Show(std::string content, float osTime, Callback fnFadeIn) {
    FindParts();
    Stop();
    // Must be taken after Stop, which replaces the source; a token taken earlier would already be
    // canceled.
    Engine::CancellationToken token = m_cts.Token();
    // Resets alpha to 0, so a show that cuts another one fades in from nothing instead of from the
    // old alpha.
    Hidden();
    SetTxet(content);
    co_await DoFadeIn(std::move(fnFadeIn), token);
    co_await Engine::Delay(osTime > 0 ? osTime : m_params.TimeWaiting, false, token);
    co_await DoFadeOut(m_params.TimeOut, token);
}

Engine::Task<void> TweenTextCanvasGroupFade::DoFadeIn(Callback fnFadeIn, Engine::CancellationToken token) {
    Engine::CanvasGroup* group = m_target.get();
    if (!group) {
        // No group to fade: the label simply shows.
        m_state = TextFadeState::Display;
        gameObject()->SetActive(true);
        if (fnFadeIn) fnFadeIn();
        co_return;
    }
    Engine::Ref<TweenTextCanvasGroupFade> self(this);
    // The object is inactive at this point and is activated when the tween starts. The callbacks
    // hold a Ref and check it, as the component may be gone by the time they run.
    m_tweener = Engine::UITweens::DOFade(group, 1, m_params.TimeIn)
                    .SetEase(m_params.CurveIn)
                    .OnStart([self] {
                        if (auto* fade = self.get()) {
                            fade->m_state = TextFadeState::FadeIn;
                            fade->gameObject()->SetActive(true);
                        }
                    })
                    .OnComplete([self, fnFadeIn] {
                        if (auto* fade = self.get()) fade->m_state = TextFadeState::Display;
                        if (fnFadeIn) fnFadeIn();
                    });
    co_await m_tweener.AwaitCompletion(token);
    // Should the wait return normally after a cut, this still ends the show as canceled, before
    // the hold begins.
    token.ThrowIfCancellationRequested();
}

Engine::Task<void> TweenTextCanvasGroupFade::DoFadeOut(float time, Engine::CancellationToken token) {
    Engine::CanvasGroup* group = m_target.get();
    if (!group) {
        m_state = TextFadeState::NoContent;
        m_content.clear();
        gameObject()->SetActive(false);
        co_return;
    }
    Engine::Ref<TweenTextCanvasGroupFade> self(this);
    // Starts from the current alpha, so a show cut halfway through its fade-in goes down from
    // there without a jump.
    m_tweener = Engine::UITweens::DOFade(group, 0, time)
                    .SetEase(m_params.CurveOut)
                    .OnStart([self] {
                        if (auto* fade = self.get()) fade->m_state = TextFadeState::FadeOut;
                    })
                    .OnComplete([self] {
                        if (auto* fade = self.get()) {
                            fade->m_state = TextFadeState::NoContent;
                            // Cleared at the very end: Content still returns the text during the
                            // fade-out.
                            fade->m_content.clear();
                            fade->gameObject()->SetActive(false);
                        }
                    });
    co_await m_tweener.AwaitCompletion(token);
    token.ThrowIfCancellationRequested();
}

void TweenTextCanvasGroupFade::StopAndFadeOut() {
    Stop();
    // Uses the token made by Stop, so a later show or stop can cut this fade-out as well.
    DoFadeOut(m_params.TimeIn, m_cts.Token()).Forget();
}

void TweenTextCanvasGroupFade::StopAndHide() {
    Stop();
    DoFadeOut(kHideTime, m_cts.Token()).Forget();
}

void TweenTextCanvasGroupFade::Reflect(Engine::TypeBuilder<TweenTextCanvasGroupFade>& t) {
    t.Field("m_params", &TweenTextCanvasGroupFade::m_params);
    t.Field("m_target", &TweenTextCanvasGroupFade::m_target);
    t.Field("m_text", &TweenTextCanvasGroupFade::m_text);
}

}  // namespace Tarn::UI
