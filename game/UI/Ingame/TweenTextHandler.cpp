/*
 * Drives a content label and an optional shadow label as one display. Calls go to both labels,
 * while state, text and parameters are read from the content label alone. Show completes after
 * both labels have faded out.
 */
#include "game/UI/Ingame/TweenTextHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<TweenTextHandler> kTweenTextHandlerComponent;

void SetLabelActive(TweenTextCanvasGroupFade* label, bool isShow) {
    // isActiveAndEnabled also depends on the parents, so a label under an inactive parent still
    // gets its own flag set when shown.
    if (label && label->isActiveAndEnabled() != isShow) label->gameObject()->SetActive(isShow);
}
}  // namespace

void TweenTextHandler::Init() {
    if (auto* content = m_content.get()) content->Hidden();
    if (auto* shadow = m_shadow.get()) shadow->Hidden();
}

void TweenTextHandler::SetActive(bool isShow) {
    SetLabelActive(m_content.get(), isShow);
    SetLabelActive(m_shadow.get(), isShow);
}

Engine::Task<void> TweenTextHandler::Show(std::string content, float time, Callback fnFadeIn,
                                          Callback fnCompleted) {
    // Returns before touching the labels, so empty content does not cut a running show.
    if (content.empty()) co_return;
    TweenTextCanvasGroupFade* label = m_content.get();
    if (!label) co_return;
    // Both shows are started before either is awaited; awaiting this one first would hold the
    // shadow back until the content had faded out.
    Engine::Task<void> shown = label->Show(content, time, std::move(fnFadeIn));
    Engine::Task<void> shadowShown =
        m_shadow ? m_shadow->Show(content, time, {}) : Engine::Task<void>::CompletedTask();
    co_await shown;
    co_await shadowShown;
    // A cut show leaves through the awaits above and does not get here.
    if (fnCompleted) fnCompleted();
}

void TweenTextHandler::StopAndFadeOut() {
    if (auto* content = m_content.get()) content->StopAndFadeOut();
    if (auto* shadow = m_shadow.get()) shadow->StopAndFadeOut();
}

void TweenTextHandler::StopAndHide() {
    if (auto* content = m_content.get()) content->StopAndHide();
    if (auto* shadow = m_shadow.get()) shadow->StopAndHide();
}

const Utilities::TweenPingPongParam* TweenTextHandler::Parameter() const {
    const TweenTextCanvasGroupFade* content = m_content.get();
    // Points into the label, so the pointer must not be kept longer than the label lives.
    return content ? &content->m_params : nullptr;
}

TextFadeState TweenTextHandler::FadeState() const {
    const TweenTextCanvasGroupFade* content = m_content.get();
    return content ? content->FadeState() : TextFadeState::NoContent;
}

std::string TweenTextHandler::Content() const {
    const TweenTextCanvasGroupFade* content = m_content.get();
    return content ? content->Content() : std::string();
}

void TweenTextHandler::Reflect(Engine::TypeBuilder<TweenTextHandler>& t) {
    t.Field("m_content", &TweenTextHandler::m_content);
    t.Field("m_shadow", &TweenTextHandler::m_shadow);
}

}  // namespace Tarn::UI
