/*
 * Connects the home menu's buttons with HomeDisplay, which plays the transitions, and with the two
 * actions given to Init. Init comes first, as it decides whether there is a record to continue.
 * PerformEnterWithPreScreen then hands the display a callback that leads through MenuEntry to the
 * menu and turns the gamepad selection on. New game, continue and a chosen chapter each play the
 * display's start and run their action in its callback; the other buttons only raise events.
 */
#include "game/UI/Outgame/HomeController.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/TypeNameChain.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

HomeController::HomeController() = default;
HomeController::~HomeController() = default;

HomeDisplay* HomeController::Display() {
    // Looked up on first use, so callers need not wait for Start.
    if (!m_display) m_display = Engine::Ref<HomeDisplay>(GetComponent<HomeDisplay>());
    return m_display.get();
}

void HomeController::Start() {
    Display();
}

void HomeController::OnDestroy() {
    // Members are destroyed in reverse order, m_dPadTargets before m_dPadSelect. Releasing the
    // selection here ends it while the targets it was built from still exist.
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
}

void HomeController::Init(std::shared_ptr<Common::FlowData> record, NewChapter fnNewChapter,
                          std::function<void()> fnRecord) {
    m_currentChapter = record ? record->Chapter() : Common::Chapter::Ch1;
    m_startNewGameAction = std::move(fnNewChapter);
    m_continueGameAction = std::move(fnRecord);
    // A missing record counts as a new game at Ch1. The record is moved only after the lines that
    // read it.
    m_hasNoRecord = !record || record->IsNewGame();
    m_record = std::move(record);
}

bool HomeController::IsMenuShown() {
    HomeDisplay* display = Display();
    return display && display->IsMenuInteractive();
}

Engine::Task<void> HomeController::PerformEnterWithPreScreen() {
    if (HomeDisplay* display = Display()) {
        Engine::Ref<HomeController> self(this);
        auto enter = [self] {
            if (HomeController* h = self.get()) h->MenuEntry().Forget();
        };
        co_await display->PerformPreScreen(enter);
    }
    // This may find few or no active buttons before the menu has entered, so MenuEntry binds again
    // afterwards.
    BindGamepadBtns();
}

Engine::Task<void> HomeController::MenuEntry() {
    co_await PerformEnter();
    BindGamepadBtns();
    // Set last, so Selecting stays false and stick and pad input is dropped until the menu has
    // entered.
    m_enableDPadSelect = true;
}

Engine::Task<void> HomeController::PerformEnter() {
    HomeDisplay* display = Display();
    if (!display) co_return;
    // A flow jump of the debug panel at home moves the same record on.
    if (m_record) m_hasNoRecord = m_record->IsNewGame();
    co_await display->PerformMenuEnter(!m_hasNoRecord);
    std::string line = "[Home] menu: New game";
    if (!m_hasNoRecord) line += ", Continue";
    Engine::Debug::Log(line);
}

void HomeController::PerformLeave() {
    if (HomeDisplay* display = Display()) display->PerformLeave();
}

void HomeController::SetHideByTransition(bool hide) {
    // Checked before I() is used; when the manager is not up yet or already gone, the request is
    // dropped.
    if (!UIManager::IsAwakened() || UIManager::IsDestroyed()) return;
    CommonUI* common = UIManager::I()->CommonUI();
    if (auto* overlay = common ? common->GetComponentInChildren<GamepadOverlayHandler>() : nullptr)
        overlay->IsHideByTransition = hide;
}

void HomeController::OnNewGameClicked() {
    Engine::Debug::Log("[Home] New game");
    if (m_hasNoRecord) {
        EnterNewGame();
        return;
    }
    DialogUI* dialog = UIManager::IsAwakened() ? UIManager::I()->Dialog() : nullptr;
    // With a record present, a new game never starts unasked: without a dialog the click ends
    // here.
    if (!dialog) {
        Engine::Debug::LogWarning("[Home] no dialog to ask about the record", this);
        return;
    }
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    dialog->ConfirmAndCancel(
        languages ? languages->GetMessage(m_checkRecordMsg) : m_checkRecordMsg,
        [self = Engine::Ref<HomeController>(this)] {
            if (HomeController* h = self.get()) h->EnterNewGame();
        },
        nullptr, false, true);
}

void HomeController::EnterNewGame() {
    HomeDisplay* display = Display();
    if (!display) return;
    SetHideByTransition(true);
    m_currentChapter = Common::Chapter::Ch1;
    Engine::Ref<HomeController> self(this);
    // The two flags tell the starts apart: false, false for a new game, true, false for continue
    // and false, true for a chosen chapter.
    display->PerformStartGame(false, false, [self] {
        HomeController* h = self.get();
        if (!h) return;
        if (h->m_startNewGameAction) h->m_startNewGameAction(h->m_currentChapter);
        SetHideByTransition(false);
        // Destroyed last, since the action and its chapter are read from this object. The other
        // two starts leave the object in place.
        Engine::Object::Destroy(h->gameObject());
    });
}

void HomeController::OnContinueGameClicked() {
    HomeDisplay* display = Display();
    if (!display || m_hasNoRecord) return;
    Engine::Debug::Log("[Home] Continue");
    SetHideByTransition(true);
    Engine::Ref<HomeController> self(this);
    display->PerformStartGame(true, false, [self] {
        HomeController* h = self.get();
        if (!h) return;
        if (h->m_continueGameAction) h->m_continueGameAction();
        SetHideByTransition(false);
    });
}

void HomeController::OnChapterSelected(Common::Chapter chapter) {
    HomeDisplay* display = Display();
    if (!display) return;
    Engine::Debug::Log(Engine::Format("[Home] start chapter {0}", chapter));
    SetHideByTransition(true);
    m_currentChapter = chapter;
    Engine::Ref<HomeController> self(this);
    // Unlike OnNewGameClicked, this asks nothing about an existing record. The chapter is captured
    // by value, so a later change of m_currentChapter does not alter what starts.
    display->PerformStartGame(false, true, [self, chapter] {
        HomeController* h = self.get();
        if (!h) return;
        if (h->m_startNewGameAction) h->m_startNewGameAction(chapter);
        SetHideByTransition(false);
    });
}

void HomeController::OnChapterMenuButtonClicked() {
    if (!OnChapterClicked.Empty()) OnChapterClicked.Invoke();
}
void HomeController::OnSettingButtonClicked() {
    if (!OnSettingClicked.Empty()) OnSettingClicked.Invoke();
}
void HomeController::OnAboutUsButtonClicked() {
    if (!OnAboutUsClicked.Empty()) OnAboutUsClicked.Invoke();
}
void HomeController::OnExitButtonClicked() {
    if (!OnExitClicked.Empty()) OnExitClicked.Invoke();
}
void HomeController::OnCollectionButtonClicked() {
    if (!OnCollectionClicked.Empty()) OnCollectionClicked.Invoke();
}

void HomeController::BindGamepadBtns() {
    std::vector<std::unique_ptr<UIGamepadButton>> targets;
    std::vector<Inputs::ITarnSelectable*> selectables;
    for (const auto& ref : m_selectButtons) {
        Engine::Button* button = ref.get();
        // Only buttons active at this moment are taken, so the binding has to be repeated when the
        // menu's buttons change. Of five entries with one null and one inactive, three remain, and
        // the first of them is the default.
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        targets.push_back(std::make_unique<UIGamepadButton>(button));
        selectables.push_back(targets.back().get());
    }
    // With nothing to select, the previous selection is kept.
    if (selectables.empty()) return;
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect = std::make_unique<Inputs::TarnDPadSelect>(this, selectables, selectables.front());
    // The old targets are freed here, after the selection that used them has been replaced. The
    // new selection's raw pointers stay valid, because moving the vector does not move the buttons
    // it owns.
    m_dPadTargets = std::move(targets);
}

Engine::Task<void> HomeController::OnEnter() {
    // Entering the page puts the selection back on the first bound button, provided the menu entry
    // has enabled it.
    if (Selecting()) m_dPadSelect->MoveToDefault();
    return Engine::Task<void>::CompletedTask();
}

void HomeController::OnRightStick(Engine::Vector2 vec) {
    if (Selecting()) m_dPadSelect->OnRightStick(vec);
}
void HomeController::OnLeftStick(Engine::Vector2 vec) {
    if (Selecting()) m_dPadSelect->OnLeftStick(vec);
}
void HomeController::OnDPad(Engine::Vector2 vec) {
    if (Selecting()) m_dPadSelect->OnDPad(vec);
}
void HomeController::OnTrigger() {
    if (Selecting()) m_dPadSelect->OnTrigger();
}

void HomeController::Reflect(Engine::TypeBuilder<HomeController>& t) {
    t.Field("m_checkRecordMsg", &HomeController::m_checkRecordMsg);
    t.Field("m_selectButtons", &HomeController::m_selectButtons);
    t.Method("OnNewGameClicked", &HomeController::OnNewGameClicked);
    t.Method("OnContinueGameClicked", &HomeController::OnContinueGameClicked);
    t.Method("OnChapterMenuButtonClicked", &HomeController::OnChapterMenuButtonClicked);
    t.Method("OnCollectionButtonClicked", &HomeController::OnCollectionButtonClicked);
    t.Method("OnSettingButtonClicked", &HomeController::OnSettingButtonClicked);
    t.Method("OnAboutUsButtonClicked", &HomeController::OnAboutUsButtonClicked);
    t.Method("OnExitButtonClicked", &HomeController::OnExitButtonClicked);
}

namespace {
// The list repeats the class's bases and both interfaces by name, so it has to follow any change
// to the class declaration.
const Engine::RegisterTypeNames<HomeController> kHomeControllerNames({"HomeController", "MonoBehaviour", "Behaviour", "Component", "Object", "IBackTarget", "IGamepadInputReciever"});
}

}  // namespace Tarn::UI
