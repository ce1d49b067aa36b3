/*
 * Shows a confirm-or-cancel dialog with a fade and reports the choice through OnConfirmed or
 * OnCanceled. m_performing guards the flow: it is set during fades and from a confirm on, and
 * while it is set, Show, Hide and both click handlers return at once. Show enters the dialog on
 * the back stack and with the popup handler, and Hide takes it off both. A back press cancels at
 * once or, during the fade-in, leaves a note that is acted on when the fade ends.
 */
#include "game/UI/Outgame/ChapterSelect/ChapterSelectDialog.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

namespace {

// Whether the target is on the back stack (popping an absent one only warns).
bool OnStack(const Inputs::BackManager* back, const Inputs::IBackTarget* target) {
    const auto stack = back->backableStack();
    return std::find(stack.begin(), stack.end(), target) != stack.end();
}

}  // namespace

namespace {

// Turns a destroyed manager into null, so callers need only one pointer test.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

// Null before the UI manager has awakened and after it is destroyed, so callers skip the popup
// steps at those times.
PopupUIHandler* Popups() {
    return UIManager::IsAwakened() && !UIManager::IsDestroyed() ? UIManager::I()->PopupUIController()
                                                                : nullptr;
}

}  // namespace

ChapterSelectDialog::ChapterSelectDialog() = default;
ChapterSelectDialog::~ChapterSelectDialog() = default;

void ChapterSelectDialog::Awake() {
    std::vector<Inputs::ITarnSelectable*> targets;
    // Cancel is listed first, so it is the starting target when set; with only ConfirmBtn set,
    // that one is.
    for (Engine::Button* button : {CancelBtn.get(), ConfirmBtn.get()}) {
        if (!button) continue;
        m_dPadTargets.push_back(std::make_unique<UIGamepadButton>(button));
        targets.push_back(m_dPadTargets.back().get());
    }
    if (!targets.empty())
        m_dPadSelect = std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.front());
}

void ChapterSelectDialog::OnDestroy() {
    // Needed when the dialog is destroyed without Hide, for example after a confirm, which does
    // not pop it.
    if (Inputs::BackManager* back = Back(); back && OnStack(back, this)) back->Pop_Function(this);
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
}

void ChapterSelectDialog::SetButtonsInteractable(bool interactable) {
    if (Engine::Button* b = ConfirmBtn.get()) b->SetInteractable(interactable);
    if (Engine::Button* b = CancelBtn.get()) b->SetInteractable(interactable);
}

void ChapterSelectDialog::Show() {
    if (m_performing) return;
    m_performing = true;
    m_confirmed = false;
    // A back press during an earlier fade-out can leave this set; without the reset it would
    // cancel the new showing as soon as its fade ended.
    m_cancelWhenShown = false;
    // Pushed before the fade ends, so a back press during the fade-in already reaches this dialog.
    if (Inputs::BackManager* back = Back()) back->Push(this);
    SetButtonsInteractable(false);
    // The fade may finish after the dialog is gone, so the callback goes through a Ref.
    Engine::Ref<ChapterSelectDialog> self(this);
    auto shown = [self] {
        ChapterSelectDialog* d = self.get();
        if (!d) return;
        // Must be cleared before the pending cancel below, or OnCancelClicked would return at its
        // guard.
        d->m_performing = false;
        d->SetButtonsInteractable(true);
        if (d->m_cancelWhenShown) d->OnCancelClicked();
    };
    if (Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(0);
        Engine::UITweens::DOFade(group, 1, kFadeTime).OnComplete(shown);
    } else {
        // Without a CanvasGroup there is no fade, and the dialog is ready for input before Show
        // returns.
        shown();
    }
    if (PopupUIHandler* popups = Popups())
        if (!popups->IsAdded(gameObject())) popups->Add(gameObject()).Forget();
}

void ChapterSelectDialog::Hide() {
    if (m_performing) return;
    m_performing = true;
    if (PopupUIHandler* popups = Popups())
        if (popups->IsAdded(gameObject())) popups->Remove(gameObject()).Forget();
    Engine::Ref<ChapterSelectDialog> self(this);
    auto hidden = [self] {
        ChapterSelectDialog* d = self.get();
        if (!d) return;
        d->m_performing = false;
        // Deactivated only once the fade has ended, so the fade-out can be seen.
        d->gameObject()->SetActive(false);
    };
    if (Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>())
        Engine::UITweens::DOFade(group, 0, kFadeTime).OnComplete(hidden);
    else
        hidden();
    // The pop does not wait for the fade, so the dialog leaves the stack while it may still be
    // fading.
    if (Inputs::BackManager* back = Back()) back->Pop(this);
}

void ChapterSelectDialog::SetMessage(bool replaceRecord) {
    const std::string& key = replaceRecord ? m_msgReplaceRecordKey : m_msgKey;
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    // Without a language manager the key itself is shown.
    if (Engine::Text* text = MsgText.get()) text->SetText(languages ? languages->GetMessage(key) : key);
}

void ChapterSelectDialog::SetChapterImg(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = ChapterImg.get()) image->SetSprite(std::move(sprite));
}

void ChapterSelectDialog::OnConfirmClicked() {
    if (m_performing) return;
    Engine::Debug::Log("[Home] chapter select: confirmed");
    m_performing = true;
    // Together with m_performing this makes a later back press go to OnCancelClicked, which
    // returns at its guard, so a confirmed choice cannot turn into a cancel.
    m_confirmed = true;
    SetButtonsInteractable(false);
    if (PopupUIHandler* popups = Popups())
        if (popups->IsAdded(gameObject())) popups->Remove(gameObject()).Forget();
    // Runs last, with the buttons already locked. The dialog is still active here, and what
    // follows is left to the callback.
    if (OnConfirmed) OnConfirmed();
}

void ChapterSelectDialog::OnCancelClicked() {
    if (m_performing) return;
    Engine::Debug::Log("[Home] chapter select: cancelled");
    SetButtonsInteractable(false);
    // Hide sets m_performing itself. Setting it here first, as OnConfirmClicked does, would make
    // Hide return without doing anything.
    Hide();
    // Runs once the fade-out has started, not when it has ended; the object may still be active.
    if (OnCanceled) OnCanceled();
}

Engine::Task<bool> ChapterSelectDialog::ReqeustToBack() {
    // Every state takes the press: shown, it cancels; fading in, it cancels when shown; hiding or
    // confirmed, the press has nothing left to do here.
    if (m_performing && !m_confirmed && gameObject()->activeSelf())
        m_cancelWhenShown = true;
    else
        OnCancelClicked();
    return Engine::Task<bool>::FromResult(true);
}

Engine::Task<void> ChapterSelectDialog::OnEnter() {
    if (m_dPadSelect) m_dPadSelect->MoveToDefault();
    return Engine::Task<void>::CompletedTask();
}

void ChapterSelectDialog::OnRightStick(Engine::Vector2 vec) {
    // There is no selector when neither button is set or after OnDestroy; input is then dropped.
    if (m_dPadSelect) m_dPadSelect->OnRightStick(vec);
}
void ChapterSelectDialog::OnLeftStick(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnLeftStick(vec);
}
void ChapterSelectDialog::OnDPad(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnDPad(vec);
}
void ChapterSelectDialog::OnTrigger() {
    if (m_dPadSelect) m_dPadSelect->OnTrigger();
}

void ChapterSelectDialog::Reflect(Engine::TypeBuilder<ChapterSelectDialog>& t) {
    t.Field("MsgText", &ChapterSelectDialog::MsgText);
    t.Field("ChapterImg", &ChapterSelectDialog::ChapterImg);
    t.Field("ConfirmBtn", &ChapterSelectDialog::ConfirmBtn);
    t.Field("CancelBtn", &ChapterSelectDialog::CancelBtn);
    // Both are lookup keys that SetMessage chooses between, not display text.
    t.Field("m_msgKey", &ChapterSelectDialog::m_msgKey);
    t.Field("m_msgReplaceRecordKey", &ChapterSelectDialog::m_msgReplaceRecordKey);
    t.Method("OnConfirmClicked", &ChapterSelectDialog::OnConfirmClicked);
    t.Method("OnCancelClicked", &ChapterSelectDialog::OnCancelClicked);
}

namespace {
const Engine::RegisterTypeNames<ChapterSelectDialog> kChapterSelectDialogNames({"ChapterSelectDialog", "MonoBehaviour", "Behaviour", "Component", "Object", "IBackTarget", "IGamepadInputReciever"});
const Engine::RegisterComponent<ChapterSelectDialog> kChapterSelectDialogComponent;
}

}  // namespace Tarn::UI
