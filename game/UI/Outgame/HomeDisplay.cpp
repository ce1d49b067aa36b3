/*
 * Drives the home screen as a run of coroutines and tweens: the pre-screen fades in from black and
 * arms a tap button, the menu slides in button by button, and leaving or starting a game fades it
 * out again. What follows a tap or a game start is left to the callbacks handed in. The steps
 * share MenuButtons, which lists just the buttons active at the moment of the call, so visibility
 * has to be settled before it is asked. InitMenu puts the menu back to its starting state and is
 * run before an entry. Scene references may be unset; the step that needs one is then skipped.
 */
#include "game/UI/Outgame/HomeDisplay.h"

#include <algorithm>

#include "audio/AmbienceManager.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowBranch.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/HomeBackgroundChanger.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

namespace {

// Null whenever there is no mask to use: the UI manager is not up yet or already torn down, there
// is no out-game root, or the root has no mask. Callers then go on without the fade instead of
// waiting for it.
MaskHandler* OutgameMask() {
    if (!UIManager::IsAwakened() || UIManager::IsDestroyed()) return nullptr;
    OutgameUI* outgame = UIManager::I()->Outgame();
    return outgame ? outgame->m_mask.get() : nullptr;
}

// An empty key means no sound is configured, so it is dropped here and callers can pass their
// fields unchecked.
void PlaySound(const std::string& key) {
    if (!key.empty() && Vix::VixAudioManager::IsAwakened() && !Vix::VixAudioManager::IsDestroyed())
        Vix::VixAudioManager::I()->Sound().PlayOneShot(key);
}

// The true argument includes inactive children, so a label that is switched off is still found and
// faded. A null button gives a null label, which SetAlpha and FadeLabel both accept.
Engine::Text* Label(Engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

// Reads the colour back and changes just the alpha, so the tint set in the scene survives the
// fades.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

// How many times the pre-screen has been armed in this world: a run that comes home again waits
// for the next count, as the tap line itself has been printed before.
int& PreScreenCount() {
    // Returned by reference so the caller can increment it. The first arming logs 1 and the next
    // logs 2; the reset hook, registered once on the first call, puts it back to 0 with the world.
    static int count = 0;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { count = 0; });
    return count;
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// A gap anywhere in the settings chain (game, debugger, build) writes an empty version label, so
// placeholder text from the scene does not stay visible.
void HomeDisplay::Start() {
    if (UIManager::IsAwakened()) {
        if (OutgameUI* outgame = UIManager::I()->Outgame())
            if (Engine::Text* version = outgame->VersionText()) {
                Settings::GameSetting* game = Settings::SettingManager::I()->Game();
                Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
                Common::BuildSetting* build = debugger ? debugger->BuildSetting.get() : nullptr;
                version->SetText(build ? build->GetVersionText() : std::string());
            }
    }
    InitMenu();
}

void HomeDisplay::OnDisable() {
    // A home left before its pre-screen joined the ambience, or after the story cleared it, has
    // nothing of its own to leave.
    if (m_ambienceSound && Vix::AmbienceManager::IsAwakened() && !Vix::AmbienceManager::IsDestroyed() &&
        Vix::AmbienceManager::I()->IsActive(m_ambienceSound->Key()))
        Vix::AmbienceManager::I()->Leave(*m_ambienceSound, 0.5f);
}

// Walks the hierarchy instead of the member list, so the result follows scene order, which is the
// order PerformMenuEnter brings the buttons in. The seven members serve as a filter: other buttons
// nested under the menu are left out. An inactive menu gives an empty list, and loops over it then
// do nothing.
std::vector<Engine::Button*> HomeDisplay::MenuButtons() const {
    std::vector<Engine::Button*> out;
    Engine::GameObject* menu = m_menu.get();
    if (!menu || !menu->activeInHierarchy()) return out;
    const Engine::Button* seven[] = {m_continue.get(), m_newGame.get(), m_chapter.get(), m_collection.get(),
                                     m_setting.get(),  m_aboutUs.get(), m_exit.get()};
    for (Engine::Button* b : menu->GetComponentsInChildren<Engine::Button>(false))
        if (std::find(std::begin(seven), std::end(seven), b) != std::end(seven)) out.push_back(b);
    return out;
}

Engine::Task<void> HomeDisplay::PerformPreScreen(std::function<void()> onTapped) {
    MaskHandler* mask = OutgameMask();
    // Full black goes up before anything else changes, so hiding the button, clearing the label
    // and swapping the background happen out of sight.
    if (mask) mask->OnColor(true, Engine::Color(0, 0, 0, 1), nullptr);
    SetShown(m_startBtn.get(), false);
    SetAlpha(m_anywhereText.get(), 0);
    if (HomeBackgroundChanger* background = m_homeBackgroundChanger.get()) {
        background->Init();
        background->PerformChange();
    }
    if (mask) co_await mask->OnEaseAsync(false, Engine::Color(0, 0, 0, 0), 2.0f, 2.0f, Engine::Ease::Linear);
    if (Engine::Text* label = m_anywhereText.get())
        co_await Engine::UITweens::DOFade(label, 1, 0.5f).AwaitCompletion();
    if (Engine::Button* start = m_startBtn.get()) {
        // The address of this static, together with this, gives the callback an identity that is
        // the same on each arming, although the lambda itself is new each time. That lets
        // RemoveListener find the earlier one, so a second arming replaces the tap handler and one
        // tap does not fire twice.
        static const char kTap = 0;
        auto tapped = Engine::Callback<>::Make(this, &kTap, [this, onTapped] {
            PlaySound(m_pressAnywhereVibrateSfx);
            if (onTapped) onTapped();
        });
        start->onClick().RemoveListener(tapped);
        start->onClick().AddListener(tapped);
        // Needed on a second arming, because PerformMenuEnter switched the button off when the
        // last tap was taken.
        start->SetInteractable(true);
        SetShown(start, true);
    }
    Engine::Debug::Log("[Home] pre-screen: tap to start");
    Engine::Debug::Log(Engine::Format("[Home] pre-screen armed: {0}", ++PreScreenCount()));
    // A vertical layout group positions its children itself, which would fight the x positions
    // that InitMenu and the slide-in set. It is switched off before InitMenu for that reason.
    if (Engine::GameObject* menu = m_menu.get())
        if (auto* layout = menu->GetComponent<Engine::VerticalLayoutGroup>()) layout->SetEnabled(false);
    InitMenu();
    // Armed again after a return home, the ambience may still be playing.
    if (m_ambienceSound && Vix::AmbienceManager::IsAwakened() && !Vix::AmbienceManager::IsDestroyed() &&
        !Vix::AmbienceManager::I()->IsActive(m_ambienceSound->Key()))
        Vix::AmbienceManager::I()->Join(*m_ambienceSound, 0.5f);
}

// Puts the menu in its state before an entry: shown buttons off-screen to the left, transparent
// and not clickable. Buttons are reached through MenuButtons, so while the menu object is inactive
// none of them is moved.
void HomeDisplay::InitMenu() {
    // Stopped first, so a start-game timeline that is still playing cannot write over the values
    // set below.
    if (Engine::PlayableDirector* director = m_timelineAnimate.get()) director->Stop();
    // Has to come before the loop, as it decides whether the collection button is active and so
    // part of MenuButtons.
    InitCollectionButton();
    // One and a half screen widths to the left: on a 1920 wide screen x becomes -2880.
    // PerformMenuEnter later tweens x to 0.
    const float offscreen = static_cast<float>(Engine::Screen::width()) * -1.5f;
    for (Engine::Button* button : MenuButtons()) {
        Engine::Transform* t = button->transform();
        Engine::Vector3 p = t->localPosition();
        p.x = offscreen;
        t->SetLocalPosition(p);
        SetAlpha(Label(button), 0);
        for (Engine::Image* image : button->gameObject()->GetComponentsInChildren<Engine::Image>(true))
            SetAlpha(image, 0);
    }
    SetMenuButtonInterative(false);
}

// Shows the collection button when the device has it unlocked or the current branch's record has
// reached m_cameraTutorialFlowId. With a threshold of 120, record 119 hides it and 120 shows it.
// Missing branch, flow data or record id counts as 0, so with the default threshold of 0 the
// button is shown even then.
void HomeDisplay::InitCollectionButton() {
    Engine::Button* collection = m_collection.get();
    if (!collection) return;
    int32_t recordId = 0;
    if (auto branch = Common::DeviceCacher::GetBranchData(Common::DeviceCacher::Branch()))
        if (branch->FlowData && branch->FlowData->RecordId) recordId = branch->FlowData->RecordId->Id;
    const bool shown =
        Common::DeviceCacher::DeviceData().IsCollectionUnlock || recordId >= m_cameraTutorialFlowId;
    collection->gameObject()->SetActive(shown);
}

// Touches just the buttons shown now, while the flag is set even if the list is empty. A button
// activated later keeps its own state until the next call.
void HomeDisplay::SetMenuButtonInterative(bool interactable) {
    for (Engine::Button* button : MenuButtons()) button->SetInteractable(interactable);
    m_menuInteractive = interactable;
}

Engine::Task<void> HomeDisplay::PerformMenuEnter(bool hasRecord) {
    InitMenu();
    // Switched off before the label's fade is awaited, so a second tap in that half second cannot
    // start the entry again.
    if (Engine::Button* start = m_startBtn.get()) start->SetInteractable(false);
    // Coming back from a sub-page the label is already hidden, and the half-second wait is
    // skipped.
    if (Engine::Text* label = m_anywhereText.get(); label && label->gameObject()->activeInHierarchy())
        co_await Engine::UITweens::DOFade(label, 0, 0.5f).AwaitCompletion();
    if (Engine::Image* logo = m_logo.get()) {
        logo->gameObject()->SetActive(true);
        SetAlpha(logo, 0);
        Engine::UITweens::DOFade(logo, 1, 1.0f);
    }
    SetShown(m_startBtn.get(), false);
    SetShown(m_anywhereText.get(), false);
    // Continue is shown or hidden before MenuButtons is read below; otherwise it could be missing
    // from the slide-in or take up a slot while hidden.
    SetShown(m_continue.get(), hasRecord);
    if (Engine::GameObject* menu = m_menu.get()) menu->SetActive(true);
    co_await Engine::Delay(0.5f);
    // Starts a button every 0.25 s while each move takes 0.6 s, so neighbours overlap. With seven
    // buttons the last starts at 1.5 s and the loop ends at 1.75 s, leaving that move 0.35 s to
    // run when the menu becomes clickable.
    for (Engine::Button* button : MenuButtons()) {
        SetAlpha(Label(button), 1);
        Engine::TransformTweens::DOLocalMoveX(button->transform(), 0, 0.6f);
        co_await Engine::Delay(0.25f);
    }
    SetShown(m_buttonMask.get(), true);
    SetMenuButtonInterative(true);
}

void HomeDisplay::PerformLeave() {
    // Collected before the menu can be hidden: without a logo it goes inactive at once, and
    // MenuButtons would then return nothing to fade.
    const std::vector<Engine::Button*> buttons = MenuButtons();
    if (Engine::Image* logo = m_logo.get()) {
        Engine::Ref<Engine::GameObject> menu = m_menu;
        // The logo's fade doubles as the timer for hiding the menu. It shares its 0.73 s with the
        // label and image fades, so the menu stays active until they are through. The callback
        // holds a Ref to the menu and checks it, as the object may be gone by then.
        Engine::UITweens::DOFade(logo, 0, 0.73f).OnComplete([menu] {
            if (Engine::GameObject* m = menu.get()) m->SetActive(false);
        });
    } else if (Engine::GameObject* menu = m_menu.get()) {
        menu->SetActive(false);
    }
    for (Engine::Button* button : buttons) {
        button->SetInteractable(false);
        FadeLabel(button, 0, 0.73f);
        for (Engine::Image* image : button->gameObject()->GetComponentsInChildren<Engine::Image>(true))
            Engine::UITweens::DOFade(image, 0, 0.73f);
    }
    m_menuInteractive = false;
    SetShown(m_buttonMask.get(), false);
}

void HomeDisplay::FadeLabel(Engine::Button* button, float alpha, float duration) {
    if (Engine::Text* label = Label(button)) Engine::UITweens::DOFade(label, alpha, duration);
}

// Locks the menu, eases the mask to white and plays the enter timeline, all without waiting. The
// completed callback travels inside done, which is handed to the mask; with no mask it runs at
// once, before the fades and the timeline below begin.
void HomeDisplay::PerformStartGame(bool isContinue, bool isChapter, std::function<void()> completed) {
    SetMenuButtonInterative(false);
    PlaySound(m_shutterSfx);
    PopupUIHandler* popups = UIManager::IsAwakened() ? UIManager::I()->PopupUIController() : nullptr;
    // The placeholder is an empty object that stands for the blur in the popup handler. It is
    // created on the first chapter start and reused while it exists.
    if (isChapter && !m_blurPlaceholder) {
        Engine::GameObject* placeholder = Engine::GameObject::Create("EnterChapterBlur", transform());
        m_blurPlaceholder = Engine::Ref<Engine::GameObject>(placeholder);
    }
    Engine::Ref<Engine::GameObject> placeholder = m_blurPlaceholder;
    auto done = [isChapter, placeholder, completed = std::move(completed)] {
        // Runs later, so the manager and the handler are looked up again instead of using the
        // popups pointer from above.
        if (isChapter && placeholder && UIManager::IsAwakened() && !UIManager::IsDestroyed())
            if (PopupUIHandler* p = UIManager::I()->PopupUIController())
                if (p->IsAdded(placeholder.get())) p->Remove(placeholder.get()).Forget();
        if (completed) completed();
    };
    if (MaskHandler* mask = OutgameMask())
        mask->OnEase(true, Engine::Color(1, 1, 1, 1), m_enterGameDelay, 0, Engine::Ease::Linear, done);
    else
        done();
    std::shared_ptr<Engine::TimelineAsset> timeline = m_mainmenuEnterTimeline;
    if (isChapter) {
        if (popups && placeholder && !popups->IsAdded(placeholder.get()))
            popups->Add(placeholder.get(), m_enterGameBlurTime).Forget();
        timeline = m_chapterEnterTimeline;
    }
    // Of these two just one label fades: New Game when isContinue is true, Continue otherwise. The
    // five labels below fade in either case.
    FadeLabel(isContinue ? m_newGame.get() : m_continue.get(), 0, 0.5f);
    for (Engine::Button* button :
         {m_chapter.get(), m_collection.get(), m_setting.get(), m_aboutUs.get(), m_exit.get()})
        FadeLabel(button, 0, 0.5f);
    if (Engine::Image* logo = m_logo.get()) Engine::UITweens::DOFade(logo, 0, 1.0f);
    if (Engine::PlayableDirector* director = m_timelineAnimate.get()) {
        // The asset is chosen before Play, since one director serves both the main-menu and the
        // chapter timeline.
        director->playableAsset = timeline;
        director->Play();
    }
}

// m_menuInteractive and m_blurPlaceholder are left out because they are run-time state that the
// methods above build themselves.
void HomeDisplay::Reflect(Engine::TypeBuilder<HomeDisplay>& t) {
    t.Field("m_startBtn", &HomeDisplay::m_startBtn);
    t.Field("m_anywhereText", &HomeDisplay::m_anywhereText);
    t.Field("m_timelineAnimate", &HomeDisplay::m_timelineAnimate);
    t.Field("m_mainmenuEnterTimeline", &HomeDisplay::m_mainmenuEnterTimeline);
    t.Field("m_chapterEnterTimeline", &HomeDisplay::m_chapterEnterTimeline);
    t.Field("m_logo", &HomeDisplay::m_logo);
    t.Field("m_homeBackgroundChanger", &HomeDisplay::m_homeBackgroundChanger);
    t.Field("m_menu", &HomeDisplay::m_menu);
    t.Field("m_continue", &HomeDisplay::m_continue);
    t.Field("m_newGame", &HomeDisplay::m_newGame);
    t.Field("m_chapter", &HomeDisplay::m_chapter);
    t.Field("m_collection", &HomeDisplay::m_collection);
    t.Field("m_setting", &HomeDisplay::m_setting);
    t.Field("m_aboutUs", &HomeDisplay::m_aboutUs);
    t.Field("m_exit", &HomeDisplay::m_exit);
    t.Field("m_buttonMask", &HomeDisplay::m_buttonMask);
    t.Field("m_enterGameDelay", &HomeDisplay::m_enterGameDelay);
    t.Field("m_enterGameBlurTime", &HomeDisplay::m_enterGameBlurTime);
    t.Field("m_ambienceSound", &HomeDisplay::m_ambienceSound);
    t.Field("m_shutterSfx", &HomeDisplay::m_shutterSfx);
    t.Field("m_pressAnywhereVibrateSfx", &HomeDisplay::m_pressAnywhereVibrateSfx);
    t.Field("m_cameraTutorialFlowId", &HomeDisplay::m_cameraTutorialFlowId);
}

namespace {
const Engine::RegisterComponent<HomeDisplay> kHomeDisplayComponent;
}

}  // namespace Tarn::UI
