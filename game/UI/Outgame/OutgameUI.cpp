/*
 * Moves the player between the home menu and its sub-pages by sliding one common root, so that the
 * wanted page comes into view. Init wires the pages and the home events, notes the root's rest
 * position and puts the home controller on the back stack. A page move then runs from an Enter
 * method through MoveToPage to MoveToPageAsync, and the way back from ReturnToMenu to
 * EnterAfterReturn. During a move D-pad selection is off and a clear image catches taps; both are
 * undone at the end. m_prevPage carries the page from the move out to the move back, where it is
 * hidden.
 */
#include "game/UI/Outgame/OutgameUI.h"

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/PathTweens.h"
#include "engine/ui/Image.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Debug/DebugGameFlowUI.h"
#include "game/UI/Outgame/AboutUsController.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectController.h"
#include "game/UI/Outgame/HomeAreaChanger.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Setting/SystemSettingController.h"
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

// Null once the manager has been destroyed, which matters on teardown: OnDestroy can run after it
// is gone.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

// IBackTarget is not a Component itself, so this casts across to the page's other base. A null
// page, or a target that is not a component, gives null.
Engine::GameObject* ObjectOf(Inputs::IBackTarget* page) {
    auto* c = dynamic_cast<Engine::Component*>(page);
    return c ? c->gameObject() : nullptr;
}

const char* AreaName(HomeArea area) {
    switch (area) {
        case HomeArea::Menu:
            return "Menu";
        case HomeArea::Setting:
            return "Setting";
        case HomeArea::About:
            return "About";
        case HomeArea::Chapter:
            return "Chapter";
        default:
            return "Unknown";
    }
}

}  // namespace

// Has to run before any page move, as it sets both the pages' return callback and the root's rest
// position. Without a home page it logs a warning and leaves everything else unset. The same
// record is shared with the chapter page and the home page.
Engine::Task<void> OutgameUI::Init(std::shared_ptr<Common::FlowData> record,
                                   std::function<void(Common::Chapter)> fnNewChapter,
                                   std::function<void()> fnRecord) {
    Engine::Debug::Log("[OutgameUI] Init");
    HomeController* home = Home();
    if (!home) {
        Engine::Debug::LogWarning("[OutgameUI] no home page under the out-game root", this);
        co_return;
    }
    // The pages keep this callback, so it holds a Ref and not a bare this; a return asked for
    // after the root is destroyed does nothing.
    Engine::Ref<OutgameUI> self(this);
    auto returnToMenu = [self] {
        if (OutgameUI* o = self.get()) o->ReturnToMenu();
    };
    if (SystemSettingController* setting = m_setting.get()) setting->Init(returnToMenu);
    if (ChapterSelectController* chapter = m_chapter.get()) chapter->Init(returnToMenu, record);
    if (AboutUsController* about = m_aboutUs.get()) about->Init(returnToMenu);

    home->Init(record, std::move(fnNewChapter), std::move(fnRecord));

    if (DebugGameFlowUI* debug = m_debug.get()) {
        Settings::GameSetting* game = Settings::SettingManager::I()->Game();
        Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
        Common::BuildSetting* build = debugger ? debugger->BuildSetting.get() : nullptr;
        // With no build setting to ask, the debug flow page is switched off.
        debug->Switch(build && build->GetCurrentConfig(Common::EnvironmentActiveType::DebugGameFlowUI));
    }

    home->OnChapterClicked.Add(Engine::Callback<>::Bind<&OutgameUI::EnterChapterMenu>(this));
    home->OnAboutUsClicked.Add(Engine::Callback<>::Bind<&OutgameUI::EnterAboutUs>(this));
    home->OnExitClicked.Add(Engine::Callback<>::Bind<&OutgameUI::EnterExited>(this));
    home->OnSettingClicked.Add(Engine::Callback<>::Bind<&OutgameUI::EnterSettting>(this));
    home->OnCollectionClicked.Add(Engine::Callback<>::Bind<&OutgameUI::EnterPhotoCollection>(this));
    if (ChapterSelectController* chapter = m_chapter.get())
        chapter->OnChapterSelected.Add(
            Engine::Callback<Common::Chapter>::Bind<&OutgameUI::HandleChapterSelected>(this));

    // Taken while the root is still at rest, because ReturnToMenuAsync moves back to exactly this
    // position. Reading it during or after a page move would make the menu come back in the wrong
    // place.
    if (Engine::Transform* root = m_root.get()) m_initLocalPos = root->localPosition();
    // Pushed at the end of the setup, so the home page is on the stack before the sub-pages that
    // are pushed as they are shown.
    if (Inputs::BackManager* back = Back()) back->Push(home);
}

// Falls back to a search that includes inactive children when the field is unset. The result is
// not stored and may be null, so callers check it, and the coroutines ask again after a wait.
HomeController* OutgameUI::Home() const {
    if (HomeController* home = m_home.get()) return home;
    return gameObject()->GetComponentInChildren<HomeController>(true);
}

// Undoes the push at the end of Init, so the back stack does not keep a home page that is going
// away. Home may be absent from the stack if Init stopped early, hence the check.
void OutgameUI::OnDestroy() {
    if (HomeController* home = Home())
        if (Inputs::BackManager* back = Back(); back && OnStack(back, home)) back->Pop_Function(home);
}

void OutgameUI::SetInputCatcher(bool shown) {
    // The mask's image covers the screen; shown clear, it takes the taps while the root moves.
    MaskHandler* mask = m_mask.get();
    // Without a mask or its image this does nothing, and the moves then run with taps uncaught.
    if (Engine::Image* image = mask ? mask->m_mask.get() : nullptr) image->gameObject()->SetActive(shown);
}

void OutgameUI::EnterSettting() {
    if (HomeController* home = Home()) home->PerformLeave();
    SystemSettingController* setting = m_setting.get();
    if (!setting) return;
    setting->gameObject()->SetActive(true);
    // The root moves by the opposite of the page's own offset. For a page at (1920, 0, 0) under
    // the root, the root goes to (-1920, 0, 0) and the two cancel out, which brings the page to
    // where the root's origin sits in its parent. The other two pages use the same sum.
    MoveToPage(setting, -setting->transform()->localPosition(), kPageMoveTime, HomeArea::Setting);
}

void OutgameUI::EnterAboutUs() {
    if (HomeController* home = Home()) home->PerformLeave();
    if (AboutUsController* about = m_aboutUs.get())
        MoveToPage(about, -about->transform()->localPosition(), kPageMoveTime, HomeArea::About);
}

void OutgameUI::EnterChapterMenu() {
    if (HomeController* home = Home()) home->PerformLeave();
    if (ChapterSelectController* chapter = m_chapter.get())
        MoveToPage(chapter, -chapter->transform()->localPosition(), kPageMoveTime, HomeArea::Chapter);
}

// Starts the move and returns at once. The raw pointer is wrapped in an InterfaceRef because the
// coroutine outlives this call and has to check the page again after the move.
void OutgameUI::MoveToPage(Inputs::IBackTarget* page, Engine::Vector3 target, float duration, HomeArea area) {
    MoveToPageAsync(Engine::InterfaceRef<Inputs::IBackTarget>(page), target, duration, area).Forget();
}

Engine::Task<void> OutgameUI::MoveToPageAsync(Engine::InterfaceRef<Inputs::IBackTarget> page,
                                              Engine::Vector3 target, float duration, HomeArea area) {
    Engine::Debug::Log(Engine::Format("[Home] page: {0}", AreaName(area)));
    // Remembered before the move starts, since EnterAfterReturn needs it to know which page to
    // hide.
    m_prevPage = page;
    if (Engine::GameObject* go = ObjectOf(page.get())) go->SetActive(true);
    HomeController* home = Home();
    if (home) home->SetEnableDPadSelect(false);
    SetInputCatcher(true);
    // Starts as an already completed task, so with no root to move the wait below ends at once and
    // the page is still pushed and logged.
    Engine::Task<void> tween = Engine::Task<void>::CompletedTask();
    if (Engine::Transform* root = m_root.get())
        tween = Engine::PathTweens::DOLocalMove(root, target, duration).AwaitCompletion();
    // The area changer receives the running tween along with the new area, and the wait is then on
    // OnChange. Without a changer the tween is awaited directly.
    if (HomeAreaChanger* areas = m_areaChanger.get())
        co_await areas->OnChange(area, tween);
    else
        co_await tween;
    // Set before the push, so a ShowBackBtn call made during the push already sees the new value.
    // EnterAfterReturn clears it.
    m_showBack = true;
    // The page joins the back stack once the move is over, so it is not a back target while it
    // slides in. It is fetched from the Ref again because it may have been destroyed during the
    // wait.
    if (Inputs::IBackTarget* shown = page.get())
        if (Inputs::BackManager* back = Back()) back->Push(shown);
    if ((home = Home())) home->SetEnableDPadSelect(true);
    SetInputCatcher(false);
    Engine::Debug::Log(Engine::Format("[Home] page shown: {0}", AreaName(area)));
}

void OutgameUI::ReturnToMenu() {
    ReturnToMenuAsync().Forget();
}

// Reverses the page move, with one difference: the menu's entry hangs on the tween's completion
// and not on the end of this coroutine, so it does not wait for the area changer to finish.
Engine::Task<void> OutgameUI::ReturnToMenuAsync() {
    Engine::Debug::Log("[Home] page: Menu");
    HomeController* home = Home();
    if (home) {
        // Enabled again before the root moves, so the home controller is active by the time
        // EnterAfterReturn calls PerformEnter.
        home->SetEnabled(true);
        home->SetEnableDPadSelect(false);
    }
    SetInputCatcher(true);
    Engine::Task<void> tween = Engine::Task<void>::CompletedTask();
    if (Engine::Transform* root = m_root.get()) {
        Engine::Ref<OutgameUI> self(this);
        Engine::Tween move = Engine::PathTweens::DOLocalMove(root, m_initLocalPos, kPageMoveTime);
        move.OnComplete([self] {
            if (OutgameUI* o = self.get()) o->EnterAfterReturn().Forget();
        });
        tween = move.AwaitCompletion();
    } else {
        // With no root there is no tween to complete, so the entry is started directly; otherwise
        // the catcher shown above would stay up.
        EnterAfterReturn().Forget();
    }
    if (HomeAreaChanger* areas = m_areaChanger.get())
        co_await areas->OnChange(HomeArea::Menu, tween);
    else
        co_await tween;
}

// Hides the page now that the root is back and it is out of view, then lets the menu enter. D-pad
// selection and taps return after PerformEnter has finished, so the menu cannot be used halfway
// through its animation.
Engine::Task<void> OutgameUI::EnterAfterReturn() {
    m_showBack = false;
    if (Inputs::IBackTarget* page = m_prevPage.get())
        if (Engine::GameObject* go = ObjectOf(page)) go->SetActive(false);
    // Cleared after the page is hidden; from here PrevPage returns null.
    m_prevPage = Engine::InterfaceRef<Inputs::IBackTarget>();
    HomeController* home = Home();
    if (home) co_await home->PerformEnter();
    // Looked up again because the home page may have gone during the wait.
    if ((home = Home())) home->SetEnableDPadSelect(true);
    SetInputCatcher(false);
    Engine::Debug::Log("[Home] page shown: Menu");
}

// A missing key or audio manager costs just the sound; the choice is passed to the home controller
// either way.
void OutgameUI::HandleChapterSelected(Common::Chapter chapter) {
    if (!m_enterChapterSoundKey.empty() && Vix::VixAudioManager::IsAwakened() &&
        !Vix::VixAudioManager::IsDestroyed())
        Vix::VixAudioManager::I()->Sound().PlayOneShot(m_enterChapterSoundKey);
    if (HomeController* home = Home()) home->OnChapterSelected(chapter);
}

// Unlike the sub-pages, the collection belongs to the common UI: the root stays where it is, the
// home menu does not leave and m_prevPage is unchanged.
void OutgameUI::EnterPhotoCollection() {
    Engine::Debug::Log("[Home] photo collection");
    CommonUI* common = UIManager::IsAwakened() ? UIManager::I()->CommonUI() : nullptr;
    if (PhotoCollectionUI* collection = common ? common->PhotoCollection() : nullptr) collection->Show();
}

void OutgameUI::EnterExited() {
    DialogUI* dialog = UIManager::I()->Dialog();
    if (!dialog) {
        Engine::Debug::LogWarning("[OutgameUI] no dialog to ask about leaving", this);
        return;
    }
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    dialog->ConfirmAndCancel(
        languages ? languages->GetMessage(m_exitMsg) : m_exitMsg,
        [] {
            Engine::Debug::Log("離開遊戲");
            Engine::Application::Quit();
        },
        nullptr, false, true);
}

// The rest position, the back-button flag and the previous page are not registered; Init and the
// moves fill them at run time.
void OutgameUI::Reflect(Engine::TypeBuilder<OutgameUI>& t) {
    t.Base<UIBase>();
    t.Field("m_mask", &OutgameUI::m_mask);
    t.Field("m_home", &OutgameUI::m_home);
    t.Field("m_areaChanger", &OutgameUI::m_areaChanger);
    t.Field("m_debug", &OutgameUI::m_debug);
    t.Field("m_versionText", &OutgameUI::m_versionText);
    t.Field("m_root", &OutgameUI::m_root);
    t.Field("m_setting", &OutgameUI::m_setting);
    t.Field("m_chapter", &OutgameUI::m_chapter);
    t.Field("m_aboutUs", &OutgameUI::m_aboutUs);
    t.Field("m_exitMsg", &OutgameUI::m_exitMsg);
    t.Field("m_enterChapterSoundKey", &OutgameUI::m_enterChapterSoundKey);
}

}  // namespace Tarn::UI
