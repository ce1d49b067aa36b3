/*
 * Checks how an animation event's string parameter is matched to an entry of the listener's list
 * and which bound actions then run. The door component's methods write to one shared list, so its
 * content shows both the choice of actions and their order. One test lets an animator send the
 * events, the other calls the listener directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "framework/Components/AnimationEventListener.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;
using Basalt::AnimationEventListener;

namespace {
// Shared by the tests of this file, so each clears it before use.
std::vector<std::string> g_heard;

struct Door : MonoBehaviour {
    void Creak() { g_heard.push_back("creak"); }
    void Slam() { g_heard.push_back("slam"); }
    void Again() { g_heard.push_back("again"); }
};

AnimationEventListener::Event Entry(std::string key, std::vector<Action> listeners) {
    return AnimationEventListener::Event{std::move(key), std::move(listeners)};
}
}  // namespace

TEST(AnimationEventListenerTest, AnimationEventsReachTheFirstEntryOfTheirKey) {
    g_heard.clear();
    auto* go = GameObject::Create("door");
    auto* door = go->AddComponent<Door>();
    auto* listener = go->AddComponent<AnimationEventListener>();
    // Two entries share the key "open". Only the first may answer, with both of its actions in
    // order, so "again" must not appear.
    listener->m_eventList = {
        Entry("open", {Action::Bind<&Door::Creak>(door), Action::Bind<&Door::Slam>(door)}),
        Entry("open", {Action::Bind<&Door::Again>(door)}), Entry("empty", {})};
    // "Open" differs from the key "open" in case and finds nothing, while "empty" finds an entry
    // without listeners. Neither may write a log line.
    auto* a = AddAnimator(
        go, Controller(
                {Layer("Base Layer", {State("Open", 1, false,
                                            {Event(0.25f, "OnEvent", "open"), Event(0.5f, "OnEvent", "Open"),
                                             Event(0.75f, "OnEvent", "empty")})})}));
    LogCapture log;
    // One step of a full second passes 0.25, 0.5 and 0.75, so the three events are sent within
    // this call.
    a->Update(1);
    EXPECT_EQ((std::vector<std::string>{"creak", "slam"}), g_heard);
    EXPECT_EQ(0u, log.Entries().size());  // a key without entry is no fault
}

TEST(AnimationEventListenerTest, ListenersWhoseTargetIsGoneArePassedOver) {
    g_heard.clear();
    auto* listener = GameObject::Create("door")->AddComponent<AnimationEventListener>();
    auto* gone = GameObject::Create("gone")->AddComponent<Door>();
    auto* kept = GameObject::Create("kept")->AddComponent<Door>();
    listener->m_eventList = {Entry("k", {Action::Bind<&Door::Creak>(gone), Action::Bind<&Door::Slam>(kept)})};
    Object::Destroy(gone->gameObject());
    // Destruction takes effect at the end of the frame; without this tick the target would still
    // exist and "creak" would be heard.
    World::Get().Tick();
    listener->OnEvent("k");
    EXPECT_EQ((std::vector<std::string>{"slam"}), g_heard);
    AnimationEventListener empty;
    empty.OnEvent("k");  // no list at all
}
