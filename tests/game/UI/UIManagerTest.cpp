#include <gtest/gtest.h>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"

using Tarn::UI::UIManager;
using Tarn::UI::UIType;

TEST(UIManagerTest, LoadsARootOnceAndUnloadsIt) {
    Engine::LogCapture log;
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    UIManager* ui = UIManager::I();
    EXPECT_EQ(nullptr, ui->CommonUI());
    EXPECT_EQ(nullptr, ui->Camera());
    int called = 0;
    ui->LoadCommon([&] { ++called; });
    EXPECT_EQ(1, called);
    ASSERT_NE(nullptr, ui->CommonUI());
    EXPECT_EQ(ui->transform(), ui->Root(UIType::Common)->transform()->parent());
    EXPECT_NE(nullptr, ui->CommonUI()->m_rootInputFX.get());
    ASSERT_NE(nullptr, ui->Dialog());  // the pack's dialog stand-in, hidden until asked
    EXPECT_FALSE(ui->Dialog()->isActiveAndEnabled());
    ui->LoadCommon([&] { ++called; });  // loaded: nothing, no call
    EXPECT_EQ(1, called);
    ui->UnloadAsset(UIType::Common);
    EXPECT_EQ(nullptr, ui->CommonUI());
    ui->UnloadAsset(UIType::Common);  // not loaded: nothing
    ui->LoadIngame([&] { ++called; });
    EXPECT_EQ(2, called);
    EXPECT_NE(nullptr, ui->Ingame_Lower());
    Engine::ContentPack::Unmount();
    ui->LoadOutgame([&] { ++called; });  // no such root without the pack: logged, no call
    EXPECT_EQ(2, called);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[UIManager]"));
    EXPECT_EQ(UIType::Unknown, ui->Current());  // until the game flow says
    ui->SetCurrent(UIType::Ingame);
    EXPECT_EQ(UIType::Ingame, ui->Current());
    ui->SetCurrent(UIType::Outgame);
    Engine::World::Get().Tick();
}
