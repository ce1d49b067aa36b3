#pragma once
// The home screen: a title pre-screen that waits for a tap, then the menu with "New game"
// (chapter 1) and, when the record is not a new game, "Continue". A Menu back target that never
// goes back itself, so the back key at home asks whether to leave. Minimal for now: the chapter
// select, settings and about screens come with the menus work.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::UI {

class HomeController : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    using NewChapter = std::function<void(Common::Chapter)>;

    // The full-screen tap target of the pre-screen and the two menu entries.
    Engine::Ref<Engine::Button> m_preScreen;
    Engine::Ref<Engine::Button> m_newGame;
    Engine::Ref<Engine::Button> m_continue;

    void Init(std::shared_ptr<Common::FlowData> record, NewChapter fnNewChapter,
              std::function<void()> fnRecord);
    // Shows the pre-screen and completes once a tap has opened the menu.
    Engine::Task<void> PerformEnterWithPreScreen();
    // What a tap on the pre-screen does (also reached through m_preScreen).
    void OnPreScreenTapped();
    bool IsMenuShown() const { return m_isMenuShown; }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return false; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(false); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "HomeController"; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<HomeController>& t);

private:
    void OnNewGame();
    void OnContinue();
    static void SetShown(const Engine::Ref<Engine::Button>& button, bool shown);

    std::shared_ptr<Common::FlowData> m_record;
    NewChapter m_fnNewChapter;
    std::function<void()> m_fnRecord;
    bool m_isWaitingTap = false;
    bool m_isMenuShown = false;
};

}  // namespace Tarn::UI
