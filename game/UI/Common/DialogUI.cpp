#include "game/UI/Common/DialogUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/Utilities/TweenHelper.h"

namespace Tarn::UI {

namespace {

// The popup registry of the main scene, when there is one.
PopupUIHandler* Popups() {
    return Engine::FindObjectOfType<PopupUIHandler>(true);
}

Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

}  // namespace

DialogUI::DialogUI() = default;
DialogUI::~DialogUI() = default;

void DialogUI::Awake() {
    std::vector<Inputs::ITarnSelectable*> targets;
    Inputs::ITarnSelectable* cancel = nullptr;
    for (Engine::Button* button : {m_cancel.get(), m_confirm.get()}) {
        if (!button) continue;
        m_dPadTargets.push_back(std::make_unique<UIGamepadButton>(button));
        targets.push_back(m_dPadTargets.back().get());
        if (button == m_cancel.get()) cancel = targets.back();
    }
    m_dPadSelect = std::make_unique<Inputs::TarnDPadSelect>(this, targets, cancel);
}

void DialogUI::OnDestroy() {
    m_tweener.Kill();
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
}

void DialogUI::Init(bool isBlurMask) {
    m_isBlurMask = isBlurMask;
    if (!m_isInit) {
        // The handlers are added once, however often the owner sets the dialog up.
        m_isInit = true;
        static const char kConfirm = 0, kCancel = 0;
        if (Engine::Button* button = m_confirm.get())
            button->onClick().AddListener(
                Engine::Callback<>::Make(this, &kConfirm, [this] { OnButton(true); }));
        if (Engine::Button* button = m_cancel.get())
            button->onClick().AddListener(
                Engine::Callback<>::Make(this, &kCancel, [this] { OnButton(false); }));
    }
    if (Engine::CanvasGroup* canvas = m_canvas.get()) canvas->SetAlpha(0);
    SetButtonsEnabled(false);
    SetMask(!isBlurMask);
    gameObject()->SetActive(false);
}

void DialogUI::OnButton(bool confirm) {
    Engine::Debug::Log(confirm ? "[Dialog] Confirm" : "[Dialog] Cancel", this);
    if (m_isAutoHide) Hidden();
    if (confirm)
        TriggerConfirm();
    else
        TriggerCancel();
}

void DialogUI::Info(const std::string& message, bool enableMask, bool isAutoHide) {
    m_isAutoHide = isAutoHide;
    SetConfirm(false, nullptr);
    SetCancel(false, nullptr);
    SetMask(enableMask);
    Show(message);
}

void DialogUI::Confirm(const std::string& message, Action fnConfirm, bool enableMask, bool isAutoHide) {
    m_isAutoHide = isAutoHide;
    SetConfirm(true, std::move(fnConfirm));
    SetCancel(false, nullptr);
    SetMask(enableMask);
    Show(message);
}

void DialogUI::Cancel(const std::string& message, Action fnCancel, bool enableMask, bool isAutoHide) {
    m_isAutoHide = isAutoHide;
    SetConfirm(false, nullptr);
    SetCancel(true, std::move(fnCancel));
    SetMask(enableMask);
    Show(message);
}

void DialogUI::ConfirmAndCancel(const std::string& message, Action fnConfirm, Action fnCancel,
                                bool enableMask, bool isAutoHide) {
    m_isAutoHide = isAutoHide;
    SetConfirm(true, std::move(fnConfirm));
    SetCancel(true, std::move(fnCancel));
    SetMask(enableMask);
    Show(message);
}

void DialogUI::SetConfirm(bool isShow, Action fnEvent) {
    if (Engine::Button* button = m_confirm.get()) {
        button->SetEnabled(isShow);
        button->gameObject()->SetActive(isShow);
    }
    ConfirmEvent = std::move(fnEvent);
}

void DialogUI::SetCancel(bool isShow, Action fnEvent) {
    if (Engine::Button* button = m_cancel.get()) {
        button->SetEnabled(isShow);
        button->gameObject()->SetActive(isShow);
    }
    CancelEvent = std::move(fnEvent);
}

void DialogUI::SetMask(bool enableMask) {
    if (Engine::Image* mask = m_mask.get()) mask->SetEnabled(enableMask);
}

void DialogUI::SetButtonsInteractable(bool interactable) {
    for (Engine::Button* button : {m_confirm.get(), m_cancel.get()})
        if (button) button->SetInteractable(interactable);
}

void DialogUI::SetButtonsEnabled(bool enabled) {
    for (Engine::Button* button : {m_confirm.get(), m_cancel.get()})
        if (button) button->SetEnabled(enabled);
}

bool DialogUI::OnBackStack() const {
    Inputs::BackManager* back = Back();
    if (!back) return false;
    auto stack = back->backableStack();
    const Inputs::IBackTarget* self = this;
    return std::find(stack.begin(), stack.end(), self) != stack.end();
}

void DialogUI::CheckAndKillTweener() {
    if (m_tweener.IsPlaying()) m_tweener.Kill();
    m_tweener = {};
}

void DialogUI::Show(const std::string& message) {
    CheckAndKillTweener();
    gameObject()->SetActive(true);
    SetButtonsInteractable(true);
    if (m_isBlurMask)
        if (PopupUIHandler* popups = Popups()) popups->Add(gameObject(), -1).Forget();
    if (Engine::Text* text = m_message.get()) text->SetText(message);
    Engine::Debug::Log("[Dialog] \"" + message + "\"" + (cancelShown() ? " [Cancel]" : "") +
                           (confirmShown() ? " [Confirm]" : ""),
                       this);
    Engine::CanvasGroup* canvas = m_canvas.get();
    if (canvas && canvas->alpha() >= 1) return;  // already showing: only the text and buttons change
    Engine::Ref<DialogUI> self(this);
    m_tweener = Utilities::TweenHelper::Fade(canvas, true, 0, 1, kFadeTime, [self] {
        if (!self) return;
        self->m_tweener = {};
        // Shown again during its fade-out, the dialog is still on the stack from before.
        if (self->OnBackStack()) return;
        if (Inputs::BackManager* back = Back()) back->Push(self.get());
    });
}

void DialogUI::Hidden() {
    CheckAndKillTweener();
    SetButtonsEnabled(false);
    if (m_isBlurMask)
        if (PopupUIHandler* popups = Popups()) popups->Remove(gameObject(), -1).Forget();
    Engine::CanvasGroup* canvas = m_canvas.get();
    Engine::Ref<DialogUI> self(this);
    auto hidden = [self] {
        if (!self) return;
        self->m_tweener = {};
        if (Inputs::BackManager* back = Back(); back && self->OnBackStack()) back->Pop(self.get());
        self->gameObject()->SetActive(false);
    };
    if (canvas && canvas->alpha() > 0) {
        m_tweener = Utilities::TweenHelper::Fade(canvas, false, 1, 0, kFadeTime, hidden);
        return;
    }
    // Already transparent (hidden, or hidden before its fade-in moved): it leaves at once
    // rather than staying up invisible.
    if (gameObject()->activeSelf()) hidden();
}

void DialogUI::TriggerConfirm() {
    SetButtonsInteractable(false);
    if (ConfirmEvent) ConfirmEvent();
}

void DialogUI::TriggerCancel() {
    SetButtonsInteractable(false);
    if (CancelEvent) CancelEvent();
}

void DialogUI::PressConfirm() {
    if (Engine::Button* button = m_confirm.get()) button->Press();
}

void DialogUI::PressCancel() {
    if (Engine::Button* button = m_cancel.get()) button->Press();
}

std::string DialogUI::message() const {
    Engine::Text* text = m_message.get();
    return text ? text->text() : std::string();
}

bool DialogUI::confirmInteractable() const {
    Engine::Button* button = m_confirm.get();
    return button && button->enabled() && button->interactable() && button->gameObject()->activeSelf();
}

bool DialogUI::confirmShown() const {
    Engine::Button* button = m_confirm.get();
    return button && button->gameObject()->activeSelf();
}

bool DialogUI::cancelShown() const {
    Engine::Button* button = m_cancel.get();
    return button && button->gameObject()->activeSelf();
}

bool DialogUI::maskShown() const {
    Engine::Image* mask = m_mask.get();
    return mask && mask->enabled();
}

Engine::Task<bool> DialogUI::ReqeustToBack() {
    Engine::Debug::Log("[Dialog] back: cancelled", this);
    Hidden();
    TriggerCancel();
    return Engine::Task<bool>::FromResult(false);
}

void DialogUI::OnRightStick(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnRightStick(vec);
}
void DialogUI::OnLeftStick(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnLeftStick(vec);
}
void DialogUI::OnDPad(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnDPad(vec);
}
void DialogUI::OnTrigger() {
    if (m_dPadSelect) m_dPadSelect->OnTrigger();
}

void DialogUI::Reflect(Engine::TypeBuilder<DialogUI>& t) {
    t.Field("m_canvas", &DialogUI::m_canvas);
    t.Field("m_message", &DialogUI::m_message);
    t.Field("m_confirm", &DialogUI::m_confirm);
    t.Field("m_cancel", &DialogUI::m_cancel);
    t.Field("m_mask", &DialogUI::m_mask);
    t.Field("m_isBlurMask", &DialogUI::m_isBlurMask);
    t.Field("m_isAutoHide", &DialogUI::m_isAutoHide);
}

namespace {
// Named for the gamepad hints, which are keyed by the receiver's type.
const Engine::RegisterTypeNames<DialogUI> kDialogUINames({"DialogUI", "MonoBehaviour", "Behaviour",
                                                          "Component", "Object", "IBackTarget",
                                                          "IGamepadInputReciever"});
}  // namespace

}  // namespace Tarn::UI
