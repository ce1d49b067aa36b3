#pragma once
// The benchmarks' road into the demo chapter: the start-up to the home screen, the pre-screen,
// "New game", the letter's two lines, until the choice waits for an answer in the Hall.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Settings/StartupSettings.h"
#include "game/Talk/TalkChoice.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/UpdateManager.h"

namespace TarnBench {

inline constexpr float kHallFrame = 1.0f / 60;

inline Tarn::UI::HomeController* Home() {
    Tarn::UI::OutgameUI* outgame = Tarn::UI::UIManager::I()->Outgame();
    return outgame ? outgame->Home() : nullptr;
}

inline bool ChoiceShown() {
    for (Tarn::TalkChoice* choice : Engine::FindObjectsOfType<Tarn::TalkChoice>(true))
        if (choice->gameObject()->activeInHierarchy()) return true;
    return false;
}

template <class F>
bool RunUntil(F done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kHallFrame) Engine::World::Get().Tick(kHallFrame);
    return done();
}

// False when the pack or a screen on the way is missing.
inline bool EnterTheHall() {
    Engine::Debug::SetEcho(false);
    Engine::Application::SetIsDebugBuild(true);
    static const std::filesystem::path data = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::filesystem::path();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(data, ignored);
        });
        return std::filesystem::path(pattern);
    }();
    Engine::FileSystem::SetPersistentDataPath(data);
    Tarn::UpdateManager::I();
    if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo") ||
        !Tarn::Settings::LoadStartupSettings())
        return false;
    Engine::SceneManager::LoadScene("_Main");
    // The pre-screen takes its tap once the black mask and the label's fade are over.
    auto atHome = [] {
        Tarn::UI::HomeDisplay* display = Home() ? Home()->Display() : nullptr;
        return display && display->m_startBtn && display->m_startBtn->gameObject()->activeInHierarchy();
    };
    if (!RunUntil(atHome, 30)) return false;
    Engine::World::Get().Tick(kHallFrame);
    Home()->Display()->m_startBtn->Press();
    if (!RunUntil([] { return Home() && Home()->IsMenuShown(); }, 4)) return false;
    Home()->Display()->m_newGame->Press();
    if (!RunUntil(ChoiceShown, 30)) return false;
    Engine::World::Get().RunFor(1, kHallFrame);  // the camera has turned to the letter
    return true;
}

}  // namespace TarnBench
