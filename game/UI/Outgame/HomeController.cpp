#include "game/UI/Outgame/HomeController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Tarn::UI {

void HomeController::Awake() {
    static const char kPre = 0, kNew = 0, kContinue = 0;
    if (auto* b = m_preScreen.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kPre, [this] { OnPreScreenTapped(); }));
    if (auto* b = m_newGame.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kNew, [this] { OnNewGame(); }));
    if (auto* b = m_continue.get())
        b->onClick().AddListener(Engine::Callback<>::Make(this, &kContinue, [this] { OnContinue(); }));
    SetShown(m_preScreen, false);
    SetShown(m_newGame, false);
    SetShown(m_continue, false);
}

void HomeController::Init(std::shared_ptr<Common::FlowData> record, NewChapter fnNewChapter,
                          std::function<void()> fnRecord) {
    m_record = std::move(record);
    m_fnNewChapter = std::move(fnNewChapter);
    m_fnRecord = std::move(fnRecord);
    m_isMenuShown = false;
}

Engine::Task<void> HomeController::PerformEnterWithPreScreen() {
    Engine::Debug::Log("[Home] pre-screen: tap to start");
    m_isWaitingTap = true;
    m_isMenuShown = false;
    SetShown(m_preScreen, true);
    auto tapped = [this] { return !m_isWaitingTap; };
    co_await Engine::WaitUntilTask(tapped);
    SetShown(m_preScreen, false);
    const bool canContinue = m_record && !m_record->IsNewGame();
    SetShown(m_newGame, true);
    SetShown(m_continue, canContinue);
    m_isMenuShown = true;
    Engine::Debug::Log(canContinue ? "[Home] menu: New game, Continue" : "[Home] menu: New game");
}

void HomeController::OnPreScreenTapped() {
    m_isWaitingTap = false;
}

void HomeController::OnNewGame() {
    if (!m_isMenuShown) return;
    Engine::Debug::Log("[Home] New game");
    if (m_fnNewChapter) m_fnNewChapter(Common::Chapter::Ch1);
}

void HomeController::OnContinue() {
    if (!m_isMenuShown || !m_record || m_record->IsNewGame()) return;
    Engine::Debug::Log("[Home] Continue");
    if (m_fnRecord) m_fnRecord();
}

void HomeController::SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void HomeController::Reflect(Engine::TypeBuilder<HomeController>& t) {
    t.Field("m_preScreen", &HomeController::m_preScreen);
    t.Field("m_newGame", &HomeController::m_newGame);
    t.Field("m_continue", &HomeController::m_continue);
}

}  // namespace Tarn::UI
