/*
 * Checks which listener list an audio event reaches, depending on the type it is raised under.
 * FlowLike registers one shared handler on four event types plus one handler per type, and all of
 * them write to the same list of strings, so a raise leaves a trace of the lists it used. Trigger
 * raises under the base type, while DomainEvents::Raise uses the pointer type it is given.
 * Registrations stay in place across the cases until they are removed near the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

using namespace Tarn::Utilities;

namespace {
// Listens to the whole family the way the flow does: one operation on all four types, plus one
// listener per type to see which list carried each raise.
struct FlowLike {
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    // Holds handler prefix and event name in call order, so one comparison covers which handlers
    // ran and in what sequence.
    std::vector<std::string> heard;
    // Takes the base pointer, to which a shared pointer to a subclass converts, so the same method
    // can serve the subclass lists.
    void TryTriggerAudioEvent(const std::shared_ptr<AudioEventSenderBase>& e) {
        heard.push_back("any:" + e->eventName);
    }
    void OnItem(const std::shared_ptr<ItemAudioEvent>& e) { heard.push_back("item:" + e->eventName); }
    void OnCinema(const std::shared_ptr<CinemaAudioEvent>& e) { heard.push_back("cinema:" + e->eventName); }
    void OnPuzzle(const std::shared_ptr<PuzzleAudioEvent>& e) { heard.push_back("puzzle:" + e->eventName); }
    void OnBase(const std::shared_ptr<AudioEventSenderBase>& e) { heard.push_back("base:" + e->eventName); }
};
}  // namespace

TEST(AudioEventSenderBaseTest, EachRaiseReachesOnlyTheListOfTheTypeItNames) {
    FlowLike flow;
    // The flow's one operation, registered on the four types.
    DomainEvents::Register<&FlowLike::TryTriggerAudioEvent>(&flow);
    // The event type must be spelled out here, since the method's parameter names the base type
    // and would select the base list.
    DomainEvents::Register<ItemAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    DomainEvents::Register<CinemaAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    DomainEvents::Register<PuzzleAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    // These come after the shared handler, which is why the expected lists put the "any" line
    // first.
    DomainEvents::Register<&FlowLike::OnItem>(&flow);
    DomainEvents::Register<&FlowLike::OnCinema>(&flow);
    DomainEvents::Register<&FlowLike::OnPuzzle>(&flow);
    DomainEvents::Register<&FlowLike::OnBase>(&flow);

    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> heard;
    };
    // Kept for the whole test, because the pointer comparison further down needs the object that
    // was triggered.
    auto item = std::make_shared<ItemAudioEvent>("Get_Item/Ch1/Key");
    const Case cases[] = {
        {"Trigger on an item sender: the base list only, with the item object",
         [&] { item->Trigger(); },
         {"any:Get_Item/Ch1/Key", "base:Get_Item/Ch1/Key"}},
        {"an item sender raised under its own type: the item list only",
         [&] { DomainEvents::Raise(item); },
         {"any:Get_Item/Ch1/Key", "item:Get_Item/Ch1/Key"}},
        {"Trigger on a cinema sender",
         [] { std::make_shared<CinemaAudioEvent>("Cinema_Door", 1.5f)->Trigger(); },
         {"any:Cinema_Door", "base:Cinema_Door"}},
        {"Trigger on a puzzle sender",
         [] { std::make_shared<PuzzleAudioEvent>("JigsawFinished")->Trigger(); },
         {"any:JigsawFinished", "base:JigsawFinished"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The same listeners serve all cases, so lines from the previous raise have to go first.
        flow.heard.clear();
        tc.raise();
        EXPECT_EQ(tc.heard, flow.heard);
    }

    // The base handlers receive the subclass object itself.
    struct Keep {
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        std::shared_ptr<AudioEventSenderBase> got;
        void On(const std::shared_ptr<AudioEventSenderBase>& e) { got = e; }
    } keep;
    DomainEvents::Register<&Keep::On>(&keep);
    item->Trigger();
    EXPECT_EQ(item.get(), keep.got.get());
    // The cast back succeeds, so the event was not cut down to its base on the way.
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<ItemAudioEvent>(keep.got));

    // Unregistering the one operation from each type leaves the per-type listeners only.
    DomainEvents::Unregister<&FlowLike::TryTriggerAudioEvent>(&flow);
    // A registration belongs to one event type, so removal needs the same four calls as
    // registration; skipping one would leave an "any" line in the result below.
    DomainEvents::Unregister<ItemAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    DomainEvents::Unregister<CinemaAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    DomainEvents::Unregister<PuzzleAudioEvent, &FlowLike::TryTriggerAudioEvent>(&flow);
    flow.heard.clear();
    item->Trigger();
    // Trigger adds the base line and this raise the item line, giving the expected order.
    DomainEvents::Raise(item);
    EXPECT_EQ((std::vector<std::string>{"base:Get_Item/Ch1/Key", "item:Get_Item/Ch1/Key"}), flow.heard);
}

TEST(AudioEventSenderBaseTest, TriggerNeedsASharedOwnedSender) {
    // A local object has no shared pointer owning it, and handlers receive the event as a shared
    // pointer, so Trigger throws. Senders must be made with std::make_shared, as in the test
    // above.
    PuzzleAudioEvent local("Perform Music Box");
    EXPECT_THROW(local.Trigger(), Engine::NullReferenceException);
}
