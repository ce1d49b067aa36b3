// The fishing reel: handle turns, the reel counter, its layered sounds and the hook's pick-up.
#include <gtest/gtest.h>

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Click/FishingPoleHandler.h"
#include "tests/AnimatorFixtures.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Plays the reel by calling the handle's start and end triggers, and reads the outcome from the
// counter, the line's animator and the recorded sound operations. SetUp fills in all fields, makes
// the puzzle Current, calls Init and then visits it, so each test begins on an entered reel at
// counter 0. A start trigger advances the counter and an end trigger frees the handle for the next
// one. Sounds are checked in two ways: by the order of operations sent, and by the loops still
// running.
class FishingPoleTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Reel"}});
        p = MakePuzzle<FishingPoleHandler>("Reel");
        Engine::GameObject* hookObject = Engine::GameObject::Create("Hook", p->transform());
        hook = hookObject->AddComponent<Items::ItemSceneObject>();
        p->m_fishHook = hook;
        p->m_colliderFishHook = hookObject->AddComponent<Engine::BoxCollider2D>();
        using Type = Engine::AnimatorControllerParameterType;
        line = TarnTest::AddAnimator(
            Engine::GameObject::Create("Line", p->transform()),
            TarnTest::Controller(
                {TarnTest::Layer("Base Layer", {TarnTest::State("Idle", 1, true)}, "Idle")},
                {TarnTest::Parameter("Counter", Type::Int), TarnTest::Parameter("Hook", Type::Trigger),
                 TarnTest::Parameter("Boot", Type::Trigger)}));
        p->m_fishing = line;
        // These names must match the parameters given to the controller above, or the counter
        // could not be read back from the animator.
        p->m_paramFishing_Counter = "Counter";
        p->m_paramFishing_ClickHook = "Hook";
        p->m_paramFishing_ClickBoot = "Boot";
        p->m_reelRotateSound_Once = "Rotate/Once";
        p->m_reelRotateSound_Loop = "Rotate/Loop";
        p->m_reelClickSound_Once = {"Click/Once0", "Click/Once1"};
        // The loop for a turn is the entry at counter minus one: turns 1 and 2 give A, turn 3
        // gives B, and turn 4 finds no entry.
        p->m_reelClickSound_Loop = {"Click/A", "Click/A", "Click/B"};
        // Installed before Init and the visit, so sounds made on entry are recorded as well.
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Operation + " " + i.Key); });
        manager->CurrentPuzzle(Key("Reel"));
        p->Init();
        Visit(p);
    }
    // One whole turn of the handle.
    void Turn() {
        p->TriggerHandleStart();
        p->TriggerHandleEnd();
    }
    // The sound channel's loops not being stopped.
    size_t Loops() const {
        // Empty tracks and tracks already stopping are left out, so a loop that is merely fading
        // counts as stopped.
        size_t n = 0;
        for (const auto& track : Vix::VixAudioManager::I()->Sound().Tracks())
            if (track && !track->IsStopping() && track->GetAudioSource()->loop()) ++n;
        return n;
    }
    std::vector<std::string> ClickLoops() const {
        std::vector<std::string> out;
        // The text matches both PlayLoop and StopLoop lines but not one-shots, whose lines have no
        // "Loop" before the key.
        for (const std::string& s : sounds)
            if (s.find("Loop Click/") != std::string::npos) out.push_back(s);
        return out;
    }

    FishingPoleHandler* p = nullptr;
    Items::ItemSceneObject* hook = nullptr;
    Engine::Animator* line = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(FishingPoleTest, TheHandleIgnoresTapsUntilItsTurnHasEnded) {
    p->TriggerHandleStart();
    p->TriggerHandleStart();
    // Two starts without an end between them count as one turn.
    EXPECT_EQ(p->counter(), 1);
    EXPECT_EQ(line->GetInteger("Counter"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayOneShot Rotate/Once"), 1);
    EXPECT_EQ(Loops(), 2u) << "the rotate and click loops";
    p->TriggerHandleEnd();
    EXPECT_EQ(sounds.back(), "StopLoop Rotate/Loop");
    EXPECT_EQ(Loops(), 1u) << "the click goes on";
    p->TriggerHandleStart();
    EXPECT_EQ(p->counter(), 2);
}

TEST_F(FishingPoleTest, TheClickLoopFollowsTheCounterAndARepeatedKeyKeepsItRunning) {
    for (int i = 0; i < 5; ++i) Turn();
    EXPECT_EQ(ClickLoops(), (std::vector<std::string>{"PlayLoop Click/A", "StopLoop Click/A",
                                                      "PlayLoop Click/B", "StopLoop Click/B"}))
        << "turns 1 and 2 share one loop, turn 4 is past the list";
    // The one-shot list has two entries, so turns 3 to 5 play nothing from it.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayOneShot Click/Once0"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayOneShot Click/Once1"), 1);
    EXPECT_EQ(Loops(), 0u);
}

TEST_F(FishingPoleTest, TheBootCallPlaysItsSoundWithoutTurningTheReel) {
    p->m_bootClickSound = "SFX/Boot";
    p->TriggerFallingBoot();
    // The list is not cleared first, so this also shows that entering at counter 0 plays no sound.
    EXPECT_EQ(sounds, std::vector<std::string>{"PlayOneShot SFX/Boot"});
    EXPECT_EQ(p->counter(), 0);
}

TEST_F(FishingPoleTest, TheLastTurnRefusesBackAndOnlyTheHooksPickupCompletes) {
    // Seven turns are one short of the last: back is still allowed and the hook's collider is on.
    // The eighth switches both off.
    for (int i = 0; i < 7; ++i) Turn();
    EXPECT_TRUE(p->CanBack());
    EXPECT_TRUE(p->m_colliderFishHook->enabled());
    Turn();
    EXPECT_EQ(p->counter(), 8);
    EXPECT_FALSE(p->CanBack());
    EXPECT_FALSE(p->ShowBackBtn());
    EXPECT_FALSE(p->m_colliderFishHook->enabled());
    // Emptied so that whatever is found below can only come from the ninth tap.
    sounds.clear();
    p->TriggerHandleStart();
    EXPECT_EQ(p->counter(), 8) << "a ninth tap does nothing";
    EXPECT_TRUE(sounds.empty());

    // Raised directly on the item, so the disabled collider does not stand in the way.
    hook->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Reel_End"));
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Reel"));
}

TEST_F(FishingPoleTest, LeavingByBackStopsBothLoopsAndReentryRestartsTheClick) {
    p->TriggerHandleStart();  // mid-turn
    ASSERT_EQ(Loops(), 2u);
    // The task is not awaited: the loops, the turning flag and the click key must all be reset
    // before the call returns.
    p->OnBackStart().Forget();
    EXPECT_EQ(Loops(), 0u);
    EXPECT_FALSE(p->isTweening());
    EXPECT_TRUE(p->clickSoundKey().empty());
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Reel"));

    sounds.clear();
    // Sets the animator wrong on purpose, so the 1 read after the visit must have been written on
    // entry from the kept counter.
    line->SetInteger("Counter", 0);
    Visit(p);
    EXPECT_EQ(line->GetInteger("Counter"), 1) << "the line is set back to the counter";
    EXPECT_EQ(ClickLoops(), std::vector<std::string>{"PlayLoop Click/A"});
    // The interrupted turn never got its end trigger; leaving must have freed the handle, or this
    // start would be ignored.
    p->TriggerHandleStart();
    EXPECT_EQ(p->counter(), 2) << "the handle turns again";
}

}  // namespace
