/*
 * Opens, closes and runs the pause menu. Init wires the buttons, the d-pad and two domain events;
 * the event handlers then keep the state that IsAllowEsc reads before the menu may open. ShowAsync
 * and Hide mirror each other: the back stack entry and the two input locks taken by the first are
 * given back by the second. The button actions hold m_performing while a dialog or the settings
 * screen is up, so a second action or a normal close is refused until it is cleared.
 */
#include "game/UI/Ingame/IngameMenu.h"

#include "audio/AmbienceManager.h"
#include "audio/BGMManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Input/InputManager.h"
#include "game/Input/ViewState.h"
#include "game/Items/OnItemDetailShowing.h"
#include "game/Items/OnItemStorageStateChanged.h"
#include "game/Languages/LanguageManager.h"
#include "game/Talk/TalkManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/Setting/SystemSettingController.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/TweenHelper.h"

namespace Tarn::UI {

using Utilities::DomainEvents;
using BarState = Items::ItemStorageDisplayer::ViewState;

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kMaskAlpha = 0.5f;

// This helper and the next two ask IsDestroyed first and give null once the manager is gone, so
// callers such as Hide can still run during teardown and must test the result.
UIManager* Ui() {
    return UIManager::IsDestroyed() ? nullptr : UIManager::I();
}
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}
// Changes only the alpha; the image keeps its red, green and blue.
void SetAlpha(Engine::Image* image, float a) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = a;
    image->SetColor(c);
}
}  // namespace

IngameMenu::IngameMenu() = default;
IngameMenu::~IngameMenu() = default;

void IngameMenu::Init() {
    // A second Init would add the listeners, event registrations and d-pad targets again.
    if (m_inited) return;
    m_inited = true;
    if (SystemSettingController* setting = m_setting.get()) setting->Init(nullptr);
    // Only the addresses matter: four distinct statics give each Make call its own tag beside the
    // shared owner, and the zero values are not read.
    static const char kSetting = 0, kHome = 0, kExit = 0, kReturn = 0;
    if (Engine::Button* b = m_settingBtn.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kSetting, [this] { EnterSystemSetting(); }));
    if (Engine::Button* b = m_toHomeBtn.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kHome, [this] { ToHome(); }));
    if (Engine::Button* b = m_exitBtn.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kExit, [this] { ExitGame(); }));
    if (Engine::Button* b = m_returnBtn.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kReturn, [this] {
            // Blocks a second press while the menu fades out; ShowAsync makes the buttons
            // interactable again at its end.
            if (Engine::Button* r = m_returnBtn.get()) r->SetInteractable(false);
            Return();
        }));
    DomainEvents::Register<&IngameMenu::HandleItemStorageStateChanged>(this);
    DomainEvents::Register<&IngameMenu::HandleItemDetailShowing>(this);
    Init_GamepadHandle();
}

void IngameMenu::Init_GamepadHandle() {
    std::vector<Inputs::ITarnSelectable*> targets;
    for (Engine::Button* button :
         {m_settingBtn.get(), m_toHomeBtn.get(), m_exitBtn.get(), m_returnBtn.get()}) {
        // Unassigned buttons are left out, and the first one present becomes the default: without
        // a settings button, the d-pad starts on the home button.
        if (!button) continue;
        m_dpadTargets.push_back(std::make_unique<UIGamepadButton>(button));
        // The selector gets raw pointers to objects owned by m_dpadTargets. Growth of that vector
        // moves the owning pointers, not the objects, so the addresses stay valid.
        targets.push_back(m_dpadTargets.back().get());
    }
    m_dpadSelect =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets[0]);
}

void IngameMenu::OnDestroy() {
    DomainEvents::Unregister<&IngameMenu::HandleItemStorageStateChanged>(this);
    DomainEvents::Unregister<&IngameMenu::HandleItemDetailShowing>(this);
    m_diposable.Dispose();
    // The selector goes before the targets it points to, which live on until the menu itself is
    // destroyed.
    m_dpadSelect.reset();
}

bool IngameMenu::IsOpen() const {
    return isActiveAndEnabled();
}

bool IngameMenu::IsAllowEsc() const {
    if (SystemSettingController* setting = m_setting.get();
        setting && setting->gameObject()->activeInHierarchy())
        return false;
    // m_performingStory outlasts the bar's Hide state: after Hide and then Close, m_storageState
    // no longer refuses, but this flag does until a Show event clears it.
    if (m_performingStory || m_performingItemDetail) return false;
    if (Inputs::InputManager* input = Input(); input && input->LockType() == Inputs::LockType::All)
        return false;
    if (Inputs::BackManager* back = Back(); back && back->IsBacking()) return false;
    if (m_storageState == BarState::Hide) return false;
    if (Inputs::ViewState::IsTransitionPlaying()) return false;
    UIManager* ui = Ui();
    if (IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr)
        if (CameraIconHandler* icon = lower->CameraIcon(); icon && icon->IsPhotoView()) return false;
    // An open dialog must be answered first; the back key neither opens nor closes the menu
    // beneath it.
    if (DialogUI* dialog = ui ? ui->Dialog() : nullptr; dialog && dialog->isActiveAndEnabled()) return false;
    return true;
}

void IngameMenu::OnBack() {
    // The check covers closing as well as opening, so the back key leaves an open menu alone
    // while, say, the settings screen is showing.
    if (!IsAllowEsc()) return;
    if (IsOpen())
        Return();
    else
        Show(true);
}

void IngameMenu::SetMenuInteractivable(bool enable) {
    for (Engine::Button* button : gameObject()->GetComponentsInChildren<Engine::Button>(false))
        button->SetInteractable(enable);
}

void IngameMenu::Show(bool fade) {
    ShowAsync(fade).Forget();
}

Engine::Task<void> IngameMenu::ShowAsync(bool fade) {
    // Open and idle: the back stack would refuse its top a second time, so nothing happens.
    if (m_performing || !IsAllowEsc() || IsOpen()) co_return;
    SetMenuInteractivable(false);
    if (Inputs::BackManager* back = Back()) back->Push(this);
    m_performing = true;
    gameObject()->SetActive(true);
    if (Inputs::InputManager* input = Input()) {
        // The locks are members, so Hide can remove the very same two objects.
        input->AddLock(m_lockRotate);
        input->AddLock(m_lockClick);
    }
    Engine::Debug::Log("[IngameMenu] open", this);
    if (fade) {
        // The mask and the panel fade over the same time, so awaiting the panel alone is enough.
        // The mask stops at half alpha to leave the game visible behind it.
        Utilities::TweenHelper::Fade(m_mask.get(), true, 0, kMaskAlpha, kFadeTime);
        Engine::Tween panel = Utilities::TweenHelper::Fade(m_fadeGroup.get(), true, 0, 1, kFadeTime);
        // Fade may hand back a tween that is not active; awaiting is then skipped and the menu is
        // ready at once.
        if (panel.IsActive()) co_await panel.AwaitCompletion();
    } else {
        SetAlpha(m_mask.get(), kMaskAlpha);
        if (Engine::CanvasGroup* group = m_fadeGroup.get()) {
            group->SetAlpha(1);
            group->gameObject()->SetActive(true);
        }
    }
    m_performing = false;
    SetMenuInteractivable(true);
    // The selection moves only after the buttons have been made interactable again.
    if (m_dpadSelect) m_dpadSelect->MoveToDefault();
}

Engine::Task<void> IngameMenu::Hide() {
    // A close during another operation does nothing. HandleItemStorageStateChanged therefore
    // clears the flag before it calls this.
    if (m_performing) co_return;
    m_performing = true;
    SetMenuInteractivable(false);
    Utilities::TweenHelper::Fade(m_mask.get(), false, kMaskAlpha, 0, kFadeTime);
    Engine::Tween panel = Utilities::TweenHelper::Fade(m_fadeGroup.get(), false, 1, 0, kFadeTime);
    if (panel.IsActive()) co_await panel.AwaitCompletion();
    m_performing = false;
    gameObject()->SetActive(false);
    if (Inputs::InputManager* input = Input()) {
        input->RemoveLock(m_lockRotate);
        input->RemoveLock(m_lockClick);
    }
    // The pop comes after the fade, so the menu holds its place on the back stack until it is gone
    // from view.
    if (Inputs::BackManager* back = Back()) back->Pop(this);
    Engine::Debug::Log("[IngameMenu] close", this);
}

void IngameMenu::Return() {
    Hide().Forget();
}

Engine::Task<bool> IngameMenu::ReqeustToBack() {
    // The fade is started but not awaited, so the caller gets its result while the menu may still
    // be closing.
    Hide().Forget();
    return Engine::Task<bool>::FromResult(true);
}

void IngameMenu::OnDPad(Engine::Vector2 vec) {
    if (m_dpadSelect) m_dpadSelect->OnDPad(vec);
}

void IngameMenu::EnterSystemSetting() {
    if (m_performing) return;
    SystemSettingController* setting = m_setting.get();
    if (!setting) return;
    // Stays set for as long as the settings screen is open. The disable subscription below clears
    // it, so it follows however that screen gets closed.
    m_performing = true;
    setting->Show();
    Engine::GameObject* screen = setting->gameObject();
    Engine::Ref<Engine::GameObject> screenRef(screen);
    // Drops a subscription left from an earlier visit before the new one takes its place.
    m_diposable.Dispose();
    m_diposable = Engine::Rx::OnDisableAsObservable(screen).Subscribe([this, screenRef](Engine::Rx::Unit) {
        m_performing = false;
        m_diposable.Dispose();
        UIManager* ui = Ui();
        // Undoes the popup entry added at the end of this method, provided the screen object still
        // exists.
        if (PopupUIHandler* popups = ui ? ui->PopupUIController() : nullptr)
            if (Engine::GameObject* go = screenRef.get()) popups->Remove(go, -1).Forget();
    });
    UIManager* ui = Ui();
    if (PopupUIHandler* popups = ui ? ui->PopupUIController() : nullptr) popups->Add(screen, -1).Forget();
}

void IngameMenu::ExitGame() {
    if (m_performing) return;
    UIManager* ui = Ui();
    DialogUI* dialog = ui ? ui->Dialog() : nullptr;
    // Checked before m_performing is set: without a dialog, no answer would ever come to clear the
    // flag. ToHome keeps the same order.
    if (!dialog) return;
    m_performing = true;
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    // Without a language manager the raw message key is shown in place of its text.
    const std::string message = languages ? languages->GetMessage(m_exitMsg) : m_exitMsg;
    dialog->ConfirmAndCancel(
        message,
        [this] {
            Engine::Debug::Log("離開遊戲");
            m_performing = false;
            Engine::Application::Quit();
        },
        [this] { m_performing = false; }, false, true);
}

void IngameMenu::ToHome() {
    if (m_performing) return;
    UIManager* ui = Ui();
    DialogUI* dialog = ui ? ui->Dialog() : nullptr;
    if (!dialog) return;
    m_performing = true;
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    const std::string message = languages ? languages->GetMessage(m_goHomeMsg) : m_goHomeMsg;
    // Cancel frees the menu here; on confirm, GoHomeAsync clears the flag as its first step.
    dialog->ConfirmAndCancel(
        message, [this] { GoHomeAsync().Forget(); }, [this] { m_performing = false; }, false, true);
}

Engine::Task<void> IngameMenu::GoHomeAsync() {
    m_performing = false;
    Vix::BGMManager::I()->StopBGM(6);
    Vix::AmbienceManager::I()->Clear(0);
    // A talk still in progress is told to skip before the game leaves; with no key, or an empty
    // one, no event is raised.
    if (TalkManager* talks = TalkManager::I())
        if (std::optional<std::string> key = talks->GetCurrentKey(); key && !key->empty())
            DomainEvents::Raise(std::make_shared<Common::ActionEvent>(Common::ActionType::Talk,
                                                                      Common::ActionState::Skip, *key));
    UIManager* ui = Ui();
    CommonUI* common = ui ? ui->CommonUI() : nullptr;
    if (GamepadOverlayHandler* overlay = common ? common->GamepadOverlay() : nullptr)
        overlay->IsHideByTransition = true;
    if (MaskHandler* mask = common ? common->Mask.get() : nullptr) {
        Engine::Tween black =
            mask->GetTweener(true, Engine::Color(0, 0, 0, 1), kFadeTime, 0, Engine::Ease::Linear, nullptr);
        black.Play();
        // Waits for full black so that the change of scene is not seen. Without a mask, going home
        // starts straight away.
        co_await black.AwaitCompletion();
    }
    Engine::Debug::Log("[IngameMenu] go home");
    if (Main* main = Main::IsDestroyed() ? nullptr : Main::I())
        main->GoHome([] {
            if (Inputs::InputManager* input = Input()) input->ResetLocks();
        });
}

void IngameMenu::HandleItemStorageStateChanged(const Items::OnItemStorageStateChanged& e) {
    m_storageState = e.DisplayState;
    // Show and Hide alone change the story flag; any other state is only stored. A bar going from
    // Hide to Close thus still counts as a story step.
    if (e.DisplayState == BarState::Show) {
        m_performingStory = false;
    } else if (e.DisplayState == BarState::Hide) {
        m_performingStory = true;
        if (gameObject()->activeSelf() || m_performing) {
            // Hide refuses while this is set, so it must be cleared first for the story to close a
            // busy menu.
            m_performing = false;
            Hide().Forget();
        }
    }
}

void IngameMenu::HandleItemDetailShowing(const Items::OnItemDetailShowing& e) {
    m_performingItemDetail = e.Show;
}

void IngameMenu::Reflect(Engine::TypeBuilder<IngameMenu>& t) {
    t.Field("m_setting", &IngameMenu::m_setting);
    t.Field("m_settingBtn", &IngameMenu::m_settingBtn);
    t.Field("m_toHomeBtn", &IngameMenu::m_toHomeBtn);
    t.Field("m_exitBtn", &IngameMenu::m_exitBtn);
    t.Field("m_returnBtn", &IngameMenu::m_returnBtn);
    t.Field("m_exitMsg", &IngameMenu::m_exitMsg);
    t.Field("m_goHomeMsg", &IngameMenu::m_goHomeMsg);
    t.Field("m_fadeGroup", &IngameMenu::m_fadeGroup);
    t.Field("m_mask", &IngameMenu::m_mask);
}

namespace {
// Named for the gamepad hints, which are keyed by the receiver's type.
const Engine::RegisterTypeNames<IngameMenu> kIngameMenuNames({"IngameMenu", "MonoBehaviour", "Behaviour",
                                                              "Component", "Object", "IBackTarget",
                                                              "IAdditionalButtonGamepadReciever",
                                                              "IGamepadInputReciever"});
}  // namespace

}  // namespace Tarn::UI
