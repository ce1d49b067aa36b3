#include <gtest/gtest.h>

#include <memory>

#include "engine/events/GameEvent.h"
#include "engine/loop/World.h"
#include "game/Utilities/GameEventCondition.h"
#include "game/Utilities/GameEventRaise.h"

using namespace Engine;
using namespace Tarn;

namespace {
std::shared_ptr<GameEvent> Event(const char* name) {
    auto e = std::make_shared<GameEvent>();
    e->SetName(name);
    return e;
}
}  // namespace

TEST(GameEventConditionTest, TrueForOneFrameAfterARaiseWhileEnabled) {
    auto shutter = Event("ShutterHide");
    GameEventCondition cond;
    cond.gameEvent = shutter;
    EXPECT_EQ("Trigger ShutterHide", cond.info());
    cond.Enable();
    cond.Disable();
    cond.Enable();
    EXPECT_EQ(1u, shutter->ListenerCount());  // one registration after enable, disable, enable
    EXPECT_FALSE(cond.Check());

    shutter->Raise();
    EXPECT_TRUE(cond.Check());
    World::Get().Tick();
    EXPECT_FALSE(cond.Check());  // the frame after has passed
    World::Get().Tick();
    EXPECT_FALSE(cond.Check());

    cond.Disable();
    shutter->Raise();  // heard by nobody
    cond.Enable();
    EXPECT_FALSE(cond.Check());
    World::Get().Tick();
    EXPECT_FALSE(cond.Check());
}

TEST(GameEventConditionTest, WithoutAnEventItStaysFalse) {
    GameEventCondition cond;
    EXPECT_EQ("Trigger ", cond.info());
    cond.Enable();
    EXPECT_FALSE(cond.Check());
    cond.Disable();
}

TEST(GameEventRaiseTest, RaisesOnceAndFinishesInTheSameCall) {
    auto show = Event("ShutterShow");
    GameEventCondition listening;
    listening.gameEvent = show;
    listening.Enable();
    GameEventRaise raise;
    raise.gameEvent = show;
    EXPECT_EQ("Raise ShutterShow", raise.info());
    EXPECT_EQ(NodeGraph::Status::Success, raise.Execute());
    EXPECT_TRUE(listening.Check());
    GameEventRaise empty;
    EXPECT_EQ("Raise ", empty.info());
    EXPECT_EQ(NodeGraph::Status::Success, empty.Execute());
}
