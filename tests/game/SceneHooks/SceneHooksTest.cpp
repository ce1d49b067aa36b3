/*
 * Checks that components on a scene object pass on what happens to it as game events: a press of
 * its button, or the object being switched on and off. Each test hands the component an event with
 * a counting listener, acts on the object and compares the counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/ui/Button.h"
#include "game/SceneHooks/ButtonGameEventSender.h"
#include "game/SceneHooks/GameEventHook.h"
#include "tests/FreshWorld.h"

namespace {

struct Counter : Engine::IGameEventListener {
    int raised = 0;
    void OnEventRaised() override { ++raised; }
};

class SceneHooksTest : public TarnTest::FreshWorld {
protected:
    std::shared_ptr<Engine::GameEvent> Event(Counter& counter) {
        auto e = std::make_shared<Engine::GameEvent>();
        e->RegisterListener(&counter);
        return e;
    }
};

}  // namespace

TEST_F(SceneHooksTest, AClickOfTheButtonOnTheObjectRaisesTheEvent) {
    Counter heard;
    auto* go = Engine::GameObject::Create("button");
    auto* button = go->AddComponent<Engine::Button>();
    auto* sender = go->AddComponent<Tarn::ButtonGameEventSender>();
    sender->gameEvent = Event(heard);
    button->Press();
    button->Press();
    EXPECT_EQ(heard.raised, 2);

    // Without a button or an event there is nothing to do, and nothing fails.
    auto* bare = Engine::GameObject::Create("bare")->AddComponent<Tarn::ButtonGameEventSender>();
    bare->RaiseEvent();
}

TEST_F(SceneHooksTest, EnablingAndDisablingTheObjectRaiseTheirEvents) {
    Counter enabled, disabled;
    auto* go = Engine::GameObject::Create("hooked");
    // Switched off before the hook is added, so that the hook first becomes enabled after both of
    // its events are set.
    go->SetActive(false);
    auto* hook = go->AddComponent<Tarn::GameEventHook>();
    hook->onEanbleEvent = Event(enabled);
    hook->onDisableEvent = Event(disabled);
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    // On, off, on makes two enables and one disable. The first switch-off came before the hook
    // existed and is not counted.
    EXPECT_EQ(enabled.raised, 2);
    EXPECT_EQ(disabled.raised, 1);
}
