/*
 * Runs a point handler through the manager and its components and checks what becomes visible,
 * clickable or playable. The first test builds a drawer whose children follow a flag, then drives
 * display and collider through NPManager by key, so the row, the handler's key and its
 * registration must agree. The second plays a click response held open by a tween that the test
 * ends itself. Both rely on a fresh world for each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/Common/Active/ActiveGroup.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/NPs/NPResponseBase.h"
#include "tests/FreshWorld.h"

using namespace Tarn;

namespace {

// A response whose tween runs until the test completes it.
class HeldResponse : public NPResponseBase {
public:
    // Holds the tween of the latest play. Release() completes this one, so it has to follow a
    // play.
    Engine::Tween tween;
    void Release() { tween.Complete(); }

protected:
    Engine::Tween GetTween() override {
        // The long duration keeps the tween from ending by itself within the test's ticks.
        tween = Engine::Tweens::Float(0, 1, 100, [](float) {});
        return tween;
    }
};

class NPHandlerBaseTest : public TarnTest::FreshWorld {};

TEST_F(NPHandlerBaseTest, StartShowsThePointForTheChapterAndSwitchesItsCollider) {
    const std::string flag = "Flag/Ch1/DrawerOpened";
    Engine::GameObject* go = Engine::GameObject::Create("Drawer");
    // Kept inactive until the key, the collider and the checkers are in place.
    go->SetActive(false);
    NPInfo row(Settings::BaseType::NPO, "Drawer");
    row.SetGroup("Ch1");
    row.Infos.emplace_back(Common::Chapter::Ch1);  // shown in the chapter, without a line or steps
    NPManager::I()->Init(nullptr, {}, {row});
    auto* np = go->AddComponent<NPOHandler>();
    np->SetKey("NPO/Ch1/Drawer");
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* closed = Engine::GameObject::Create("Closed");
    Engine::GameObject* open = Engine::GameObject::Create("Open");
    closed->transform()->SetParent(go->transform());
    open->transform()->SetParent(go->transform());
    Common::ActiveStep step;
    // While the flag is false the Current group shows, and once it is true the After group takes
    // its place.
    step.Target = {Common::ActiveType::Flag, flag};
    step.Current = Engine::Ref<Common::ActiveGroup>(closed->AddComponent<Common::ActiveGroup>());
    step.After = Engine::Ref<Common::ActiveGroup>(open->AddComponent<Common::ActiveGroup>());
    Common::ActiveInfo info;
    info.Chapter = Common::Chapter::Ch1;
    info.Steps.push_back(step);
    np->Checkers().push_back(info);
    go->SetActive(true);

    // Set before the handler starts, so the first display already has to pick the open drawer
    // instead of beginning closed.
    Flag::FlagManager::I()->SetState(flag, true);
    NPManager::I()->SetChapter(Common::Chapter::Ch1);
    np->Init();
    np->RegisterAndUpdateDisplay();
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());
    Flag::FlagManager::I()->SetState(flag, false);
    // Setting the flag does not redraw the point in this test; the manager is asked to refresh it
    // by key.
    NPManager::I()->UpdateHandler("NPO/Ch1/Drawer");
    EXPECT_TRUE(closed->activeSelf());

    // The flow's click check: off while a tap would do nothing, unless the point skips it.
    NPManager::I()->CheckActionAndSetColliderActive("NPO/Ch1/Drawer");
    EXPECT_FALSE(collider->enabled());
    // With the check skipped, the same call switches the collider on although a tap would still do
    // nothing.
    np->IsCheckAndActiveCollider = false;
    NPManager::I()->CheckActionAndSetColliderActive("NPO/Ch1/Drawer");
    EXPECT_TRUE(collider->enabled());
    NPManager::I()->SetColliderActive("NPO/Ch1/Drawer", false);
    EXPECT_FALSE(collider->enabled());
    {
        Engine::LogCapture log;
        NPManager::I()->SetColliderActive("NPO/Ch1/Nowhere", true);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'NPO/Ch1/Nowhere'"));
        // The unknown key is logged, and the one registered point keeps its collider off.
        EXPECT_FALSE(collider->enabled());
    }
}

TEST_F(NPHandlerBaseTest, ClickResponsePlaysOnceAtATime) {
    Engine::GameObject* go = Engine::GameObject::Create("Letter");
    auto* np = go->AddComponent<NPOHandler>();
    auto* response = go->AddComponent<HeldResponse>();
    np->PlayClickResponse();
    // A second request during a running play is dropped, not queued: the count stays at 1, and it
    // reaches 2 only after the release and a new request.
    np->PlayClickResponse();
    EXPECT_EQ(1, response->PlayCount());
    EXPECT_TRUE(response->IsPlaying());
    response->Release();
    world().Tick();
    EXPECT_FALSE(response->IsPlaying());
    np->PlayClickResponse();
    EXPECT_EQ(2, response->PlayCount());
}

}  // namespace
