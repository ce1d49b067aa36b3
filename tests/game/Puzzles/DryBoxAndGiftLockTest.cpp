// The dry box's push-button lock and the gift box's rotation puzzle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioInstruction.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Lock/DryBoxInterlayerLock.h"
#include "game/Puzzles/Lock/DryBoxInterlayerLockButton.h"
#include "game/Puzzles/Lock/GiftLockChip.h"
#include "game/Puzzles/Lock/GiftLockHandler.h"
#include "game/Puzzles/Lock/GiftLockSlot.h"
#include "tests/FreshWorld.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Engine::GameObject;

namespace {

// Covers two locks that are solved by clicks but judged only after an animation. The dry box is
// built on the puzzle rig: buttons toggle, a fade runs, and the set of pressed buttons is compared
// with the answer when it ends. The gift box runs in a bare world: a tap carries chips between
// slots in a timed turn, after which their order is compared with the answer. Tests must therefore
// run the clock past the fade or the turn before reading a result.
constexpr float kFade = 0.5f;

// Make builds the lock and leaves it entered, and Click and Fade then act on the stored pointer,
// so Make has to come first in any test that uses them.
class DryBoxTest : public PuzzleRig {
protected:
    // A lock of `count` buttons whose answer is the buttons listed, entered Current.
    DryBoxInterlayerLock* Make(size_t count, const std::vector<size_t>& answer) {
        Build({{"DryBox"}});
        auto* go = GameObject::Create("DryBox");
        lock = go->AddComponent<DryBoxInterlayerLock>();
        lock->SetKey(Key("DryBox"));
        lock->m_before = GameObject::Create("Before", go->transform());
        lock->m_current = GameObject::Create("Current", go->transform());
        lock->m_datatableKey = "DryBoxInterlayerLock";
        lock->m_pressDownSnd = "SFX/Down";
        lock->m_pressUpSnd = "SFX/Up";
        lock->m_unlockSnd = "SFX/Unlock";
        lock->m_achievementName = "ACH_AllDown";
        for (size_t i = 0; i < count; ++i) {
            auto* b = GameObject::Create("Button", lock->m_current->transform());
            auto* button = b->AddComponent<DryBoxInterlayerLockButton>();
            // The default picture is on the button's own object and the pressed one on a child, so
            // each button carries both looks.
            button->buttonDefault = b->AddComponent<Engine::Image>();
            button->buttonPressed =
                GameObject::Create("Pressed", b->transform())->AddComponent<Engine::Image>();
            lock->buttons.emplace_back(button);
        }
        // The answer refers to the same button objects as the full list, so pressing a button
        // counts for both.
        for (size_t i : answer) lock->answerButtons.push_back(lock->buttons[i]);
        // The lock needs a listener on its own object by the time of Init, which throws without
        // one.
        listener = go->AddComponent<ItemPickupListener>();
        item = GameObject::Create("Inside", go->transform())->AddComponent<Items::ItemSceneObject>();
        listener->m_itemsNeedPickup = {item};
        // The puzzle has to be Current before Init and entry, so that the Current object shows and
        // the Before object is hidden.
        manager->CurrentPuzzle(Key("DryBox"));
        lock->Init();
        go->SetActive(true);
        lock->OnTransitionStart();
        Tick();
        return lock;
    }
    void Click(size_t i) {
        Engine::PointerEventData data;
        lock->buttons[i]->OnPointerClick(data);
    }
    // The extra 0.05 s puts the end of the fade safely inside the run, whatever the frame steps
    // add up to.
    void Fade() { Engine::World::Get().RunFor(kFade + 0.05f); }

    DryBoxInterlayerLock* lock = nullptr;
    ItemPickupListener* listener = nullptr;
    Items::ItemSceneObject* item = nullptr;
};

TEST_F(DryBoxTest, ExactlyTheAnswerButtonsDownOpensWhenTheLastFadeEnds) {
    Make(3, {0, 2});
    EXPECT_FALSE(lock->m_before->activeSelf());
    EXPECT_TRUE(lock->m_current->activeSelf());
    ASSERT_NE(lock->dPadSelect(), nullptr);
    EXPECT_EQ(lock->dPadSelect()->Count(), 3u) << "one d-pad target per button";
    std::vector<std::string> sounds;
    // The callback holds a reference to the local list, so it is removed again once the sounds of
    // interest have been played.
    Vix::VixAudioManager::SetListener([&sounds](const Vix::AudioInstruction& i) {
        if (i.Operation == "PlayOneShot") sounds.push_back(i.Key);
    });
    Click(0);
    Click(1);
    Click(2);
    Fade();
    // Buttons 0, 1 and 2 are down and the answer is 0 and 2. Holding the answer buttons is not
    // enough; the others must be up.
    EXPECT_FALSE(lock->IsSuccess()) << "the second button is one too many";
    // The click releases button 1, leaving exactly 0 and 2 down.
    Click(1);
    EXPECT_FALSE(lock->IsSuccess()) << "judged when the fade ends";
    Fade();
    Vix::VixAudioManager::SetListener(nullptr);
    EXPECT_TRUE(lock->IsSuccess());
    // Three presses, one release, then the unlock sound, which comes last because it waits for the
    // judging.
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/Down", "SFX/Down", "SFX/Down", "SFX/Up", "SFX/Unlock"}));
    EXPECT_FALSE(lock->CanBack());
    EXPECT_FALSE(lock->buttons[0]->buttonDefault->raycastTarget());

    Click(0);
    Fade();
    EXPECT_TRUE(lock->buttons[0]->IsPressed()) << "a finished button ignores clicks";
    EXPECT_EQ(lock->dPadSelect(), nullptr) << "the d-pad does nothing once open";
    // With no d-pad selection left, input from the pad must still be accepted without harm.
    lock->OnDPad({1, 0});

    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/DryBox"));
    // Opening the lock does not complete the puzzle; taking the one listed item does.
    item->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/DryBox")) << "completes once the items inside are taken";
}

TEST_F(DryBoxTest, EveryButtonDownAsksForTheAchievementWithoutOpening) {
    auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
    Mox::Achievement::AchievementInfo row;
    row.Key = "ACH_AllDown";
    setting->Infos = {row};
    // The achievement is registered before the lock is built and entered, so it can be found when
    // the lock asks for it.
    Mox::Achievement::AchievementManager::I()->Init(
        setting, std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting.get()));
    Make(3, {0});
    Tick(2);
    Click(0);
    Click(1);
    Fade();
    // The first two buttons have already faded. This third one brings all down, which earns the
    // achievement, but the answer is button 0 alone, so the lock stays shut.
    Click(2);
    Fade();
    EXPECT_FALSE(lock->IsSuccess());
    EXPECT_TRUE(Mox::Achievement::AchievementManager::I()->Find("ACH_AllDown")->IsCompleted);
}

TEST_F(DryBoxTest, BackWritesEachButtonsStateInOrder) {
    Make(5, {4});
    // Button 4, the whole answer, is left up, so the lock stays closed and back is still allowed.
    // The expected row is true, false, true, true, false.
    for (size_t i : {0, 2, 3}) Click(i);
    Fade();
    auto leave = lock->ReqeustToBack();
    Tick();
    ASSERT_TRUE(leave.IsCompleted());
    EXPECT_TRUE(leave.GetResult());
    auto row = Datatable::DatatableManager::I()->GetValue("DryBoxInterlayerLock");
    EXPECT_EQ(*row->BoolArray, (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(DryBoxTest, APuzzleObjectWithoutAPickupListenerCannotStart) {
    Build({{"DryBox"}});
    auto* go = GameObject::Create("DryBox");
    auto* bare = go->AddComponent<DryBoxInterlayerLock>();
    EXPECT_THROW(bare->Init(), Engine::InvalidOperationException);
}

// Three slots round a centre, each holding a chip under its own holder.
class GiftLockTest : public TarnTest::FreshWorld {
protected:
    GiftLockTest() {
        root = GameObject::Create("GiftBox");
        // The box stays inactive until a test has set the answers or altered a chip, because those
        // are read when it wakes.
        root->SetActive(false);
        handler = root->AddComponent<GiftLockHandler>();
        auto* turner = GameObject::Create("Turner", root->transform());
        handler->m_rotateRoot = turner->transform();
        // A turn lasts one second, which is why the tests wait 0.5 s to be inside it and 1.1 s to
        // be past it.
        handler->m_param.Time = 1;
        for (int i = 0; i < 3; ++i) {
            auto* slotObject = GameObject::Create("Slot", root->transform());
            // Puts the slots at 90, 210 and 330 degrees, so a 120-degree turn lands each chip
            // exactly on the next slot.
            float angle = (90.0f + 120.0f * i) * 3.14159265f / 180.0f;
            slotObject->transform()->SetPosition({std::cos(angle), std::sin(angle), 0});
            auto* slot = slotObject->AddComponent<GiftLockSlot>();
            auto* holder = GameObject::Create("Holder", slotObject->transform());
            auto* chip = GameObject::Create("Chip", holder->transform())->AddComponent<GiftLockChip>();
            chip->m_index = i;
            chips.push_back(chip);
            slots.push_back(slot);
            handler->m_slots.emplace_back(slot);
        }
        // Tapping the first slot carries every chip one slot on round the centre.
        slots[0]->m_action.Anchor = root->transform();
        slots[0]->m_action.Angle = {0, 0, 120};
        // Each pair reads from, to. Chips 0, 1, 2 move to slots 1, 2 and 0, so reading the slots
        // in order afterwards gives 2, 0, 1.
        slots[0]->m_action.Targets = {{slots[0], slots[1]}, {slots[1], slots[2]}, {slots[2], slots[0]}};
    }
    void Tap(size_t i) {
        Engine::PointerEventData data;
        slots[i]->OnPointerClick(data);
    }
    std::vector<int> Chips() const {
        std::vector<int> out;
        // An empty slot reads as -1, which is no chip's index, so a lost chip shows up in the
        // comparison.
        for (auto* slot : slots) out.push_back(slot->Chip() ? slot->Chip()->Index() : -1);
        return out;
    }

    GameObject* root = nullptr;
    GiftLockHandler* handler = nullptr;
    std::vector<GiftLockSlot*> slots;
    std::vector<GiftLockChip*> chips;
    Engine::LogCapture log;
};

TEST_F(GiftLockTest, AThreeSlotCyclePermutesThreeChipsInOneTurn) {
    // This answer is what two turns would give, so if the second tap were counted the puzzle would
    // end and the checks below would fail.
    handler->m_answers = {1, 2, 0};
    root->SetActive(true);
    EXPECT_EQ(Chips(), (std::vector<int>{0, 1, 2}));
    Tap(0);
    EXPECT_TRUE(handler->IsLock());
    Engine::World::Get().RunFor(0.5f);
    Tap(0);  // ignored: a turn is running
    Engine::World::Get().RunFor(0.6f);
    EXPECT_EQ(Chips(), (std::vector<int>{2, 0, 1}));
    for (auto* slot : slots) {
        // Chip, holder, slot: two parents up must be the slot again after the turn.
        EXPECT_EQ(slot->Chip()->transform()->parent()->parent(), slot->transform())
            << "back under a slot holder";
        EXPECT_NEAR(slot->Chip()->transform()->position().x, slot->transform()->position().x, 1e-3f);
        EXPECT_NEAR(slot->Chip()->transform()->position().y, slot->transform()->position().y, 1e-3f);
    }
    EXPECT_FALSE(handler->IsLock());
    EXPECT_FALSE(log.Contains("Puzzle end."));
}

TEST_F(GiftLockTest, TheRightArrangementEndsThePuzzleAndLocksIt) {
    // One turn from 0, 1, 2 gives exactly this order.
    handler->m_answers = {2, 0, 1};
    root->SetActive(true);
    Tap(0);
    Engine::World::Get().RunFor(1.1f);
    EXPECT_EQ(Chips(), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(log.Contains("Puzzle end."));
    // In the unsolved case the lock is released after the turn; here it stays on, so the next tap
    // leaves the chips alone.
    EXPECT_TRUE(handler->IsLock());
    Tap(0);
    Engine::World::Get().RunFor(1.1f);
    EXPECT_EQ(Chips(), (std::vector<int>{2, 0, 1})) << "nothing reacts any more";
}

TEST_F(GiftLockTest, TwoChipsOfOneIndexAreAContentFault) {
    chips[1]->m_index = 0;
    root->SetActive(true);
    // Waking the box does not throw into the test; the duplicate index 0 is reported as a logged
    // exception.
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Key: 0"));
}

}  // namespace
