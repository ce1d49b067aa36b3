/*
 * Runs a dialog whose openers pick the tap areas and callbacks and then hand over to Show. Show
 * and Hidden fade the canvas through one shared tween, and its end callback pushes the dialog onto
 * the back stack or pops it. The Trigger methods only run the stored callbacks and do not close
 * the dialog themselves.
 */
#include "game/UI/Common/DialogHandler.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Popup/BlurMask.h"
#include "game/Utilities/TweenHelper.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

namespace {

Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

Engine::AnimationCurve LinearCurve() {
    return Engine::AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace

void DialogHandler::Init() {
    if (BlurMask* mask = m_mask.get()) mask->OnBlur(false, 0, 0, std::nullopt, nullptr);
    Utilities::UIHelper::SetAlpha(m_canvas.get(), 0, false);
}

void DialogHandler::Confirm(const std::string& message, Action fnConfirm) {
    // Passed as a copy because the same callback is needed again below: with a single choice, the
    // back key does the same as tapping Confirm.
    SetConfirm(true, fnConfirm);
    SetCancel(false, nullptr);
    // Each opener sets all three areas, since an area or callback from the previous dialog would
    // otherwise remain.
    SetRefresh(false, nullptr);
    Show(message, std::move(fnConfirm));
}

void DialogHandler::Cancel(const std::string& message, Action fnCancel) {
    SetConfirm(false, nullptr);
    SetCancel(true, fnCancel);
    SetRefresh(false, nullptr);
    Show(message, std::move(fnCancel));
}

void DialogHandler::All(const std::string& message, Action fnConfirm, Action fnCancel) {
    SetConfirm(true, std::move(fnConfirm));
    SetCancel(true, fnCancel);
    SetRefresh(false, nullptr);
    // With two choices, back means cancel. That is why fnCancel is copied above and moved only
    // here, while fnConfirm can be moved at its single use.
    Show(message, std::move(fnCancel));
}

void DialogHandler::Refresh(const std::string& message, Action fnRefresh) {
    SetConfirm(false, nullptr);
    SetCancel(false, nullptr);
    SetRefresh(true, fnRefresh);
    Show(message, std::move(fnRefresh));
}

void DialogHandler::SetArea(Engine::BoxCollider2D* area, bool isShow) {
    if (!area) return;
    // Hidden disables colliders without deactivating their objects, so both switches are set here
    // to make an area tappable again.
    area->SetEnabled(isShow);
    area->gameObject()->SetActive(isShow);
}

void DialogHandler::SetConfirm(bool isShow, Action fnEvent) {
    SetArea(m_confirm.get(), isShow);
    ConfirmEvent = std::move(fnEvent);
}

void DialogHandler::SetCancel(bool isShow, Action fnEvent) {
    SetArea(m_cancel.get(), isShow);
    CancelEvent = std::move(fnEvent);
}

void DialogHandler::SetRefresh(bool isShow, Action fnEvent) {
    SetArea(m_refresh.get(), isShow);
    RefreshEvent = std::move(fnEvent);
}

void DialogHandler::Show(const std::string& message, Action backEvent) {
    if (Engine::Text* text = m_message.get()) text->SetText(message);
    if (BlurMask* mask = m_mask.get()) mask->OnBlur(true, m_timeFadeIn, 0, LinearCurve(), nullptr);
    m_fade.Kill();
    // The dialog may be destroyed before the fade ends, so the callback checks a Ref instead of
    // using `this`.
    Engine::Ref<DialogHandler> self(this);
    m_fade = Utilities::TweenHelper::Fade(m_canvas.get(), true, 0, 1, m_timeFadeIn,
                                          [self, backEvent = std::move(backEvent)] {
                                              if (!self) return;
                                              // Set before the push, so the back stack finds the
                                              // new callback as soon as the dialog is on it. With
                                              // the default fade time that is half a second after
                                              // Show; until then backAction keeps its earlier
                                              // value.
                                              self->backAction = backEvent;
                                              if (Inputs::BackManager* back = Back()) back->Push(self.get());
                                          });
}

void DialogHandler::Hidden(bool isFadeMask, Action fnFadeCanvasEnd, Action fnFadeMaskEnd) {
    // These two areas stop taking taps at once, while their objects stay active and remain visible
    // as the canvas fades.
    if (Engine::BoxCollider2D* area = m_cancel.get()) area->SetEnabled(false);
    if (Engine::BoxCollider2D* area = m_confirm.get()) area->SetEnabled(false);
    // fnFadeMaskEnd is handed on only here, so it does not run when isFadeMask is false or there
    // is no mask.
    if (isFadeMask)
        if (BlurMask* mask = m_mask.get())
            mask->OnBlur(false, m_timeFadeOut, 0, LinearCurve(), fnFadeMaskEnd);
    m_fade.Kill();
    Engine::Ref<DialogHandler> self(this);
    m_fade = Utilities::TweenHelper::Fade(m_canvas.get(), false, 1, 0, m_timeFadeOut,
                                          [self, fnFadeCanvasEnd = std::move(fnFadeCanvasEnd)] {
                                              if (self)
                                                  if (Inputs::BackManager* back = Back())
                                                      back->Pop(self.get());
                                              // Runs after the pop, so the caller finds the dialog
                                              // already taken off the stack. It is outside the
                                              // self check and is therefore called even if the
                                              // dialog has been destroyed.
                                              if (fnFadeCanvasEnd) fnFadeCanvasEnd();
                                          });
}

void DialogHandler::SetMask(bool isBlur) {
    if (BlurMask* mask = m_mask.get()) mask->OnBlur(isBlur, 0, 0, std::nullopt, nullptr);
}

void DialogHandler::TriggerConfirm() {
    // The openers store null for the choices they hide, and calling an empty std::function would
    // throw.
    if (ConfirmEvent) ConfirmEvent();
}

void DialogHandler::TriggerCancel() {
    if (CancelEvent) CancelEvent();
}

void DialogHandler::TriggerRefresh() {
    if (RefreshEvent) RefreshEvent();
}

Engine::Task<void> DialogHandler::OnBackStart() {
    // The callback runs synchronously; the returned task is already complete and does not wait for
    // any fade the callback starts.
    if (backAction) backAction();
    return Engine::Task<void>::CompletedTask();
}

void DialogHandler::Reflect(Engine::TypeBuilder<DialogHandler>& t) {
    t.Field("m_canvas", &DialogHandler::m_canvas);
    t.Field("m_mask", &DialogHandler::m_mask);
    t.Field("m_message", &DialogHandler::m_message);
    t.Field("m_timeFadeIn", &DialogHandler::m_timeFadeIn);
    t.Field("m_timeFadeOut", &DialogHandler::m_timeFadeOut);
    t.Field("m_cancel", &DialogHandler::m_cancel);
    t.Field("m_confirm", &DialogHandler::m_confirm);
    t.Field("m_refresh", &DialogHandler::m_refresh);
    // Bindings reach these methods by the registered strings, so renaming a string breaks the
    // bindings that use it.
    t.Method("TriggerConfirm", &DialogHandler::TriggerConfirm);
    t.Method("TriggerCancel", &DialogHandler::TriggerCancel);
    t.Method("TriggerRefresh", &DialogHandler::TriggerRefresh);
}

namespace {
const Engine::RegisterComponent<DialogHandler> kDialogHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
