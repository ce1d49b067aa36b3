#pragma once
// The game booted on the demo pack up to its out-game root, on the stepped clock, with every log
// line kept: the home menu, its pages and its dialogs as the player meets them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace TarnTest {

class HomeFixture : public FreshWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Tarn::Settings::LoadStartupSettings());
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }
    // A new world for the next case of a table.
    void Restart() {
        TearDown();
        world().Reset();
        m_log = std::make_unique<Engine::LogCapture>();  // the reset took the old one's listener away
        SetUp();
    }

    // A stored record at the flow id before the game starts (a fresh Ch1 record without one).
    static void StoreRecord(int32_t flowId) {
        using namespace Tarn;
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
        Common::DeviceCacher::SetFlowData(
            Branchs::Branch::Production,
            std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(flowId)));
        Common::DeviceCacher::Reset();
    }

    void Boot() {
        Engine::SceneManager::LoadScene("Game");
        Run(0.5f);
    }
    void Run(float seconds) { world().RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += kFrame) world().Tick(kFrame);
        return done();
    }

    static Tarn::UI::OutgameUI* Outgame() { return Tarn::UI::UIManager::I()->Outgame(); }
    static Tarn::UI::HomeController* Home() { return Outgame() ? Outgame()->Home() : nullptr; }
    static Tarn::UI::HomeDisplay* Display() { return Home() ? Home()->Display() : nullptr; }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Boots, waits for the armed start button and taps it; true once the menu takes presses.
    bool BootToMenu() {
        Boot();
        if (!RunUntil([] { return Display() && Shown(Display()->m_startBtn.get()); }, 6.0f)) return false;
        Display()->m_startBtn->Press();
        return RunUntil([] { return Home()->IsMenuShown(); }, 4.0f);
    }
    void Escape() {
        Engine::Keyboard::Press(Engine::KeyCode::Escape);
        world().RunFrames(2);
    }
    bool Logged(std::string_view text) const { return m_log->Contains(text); }

    std::unique_ptr<Engine::LogCapture> m_log = std::make_unique<Engine::LogCapture>();

private:
    TempFolder m_data;
};

}  // namespace TarnTest
