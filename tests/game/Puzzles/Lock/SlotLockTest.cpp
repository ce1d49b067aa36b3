// Slot locks: reels, switches, the lock over them and its d-pad.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Achievement/AchievementInfo.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/Common/ColliderButton.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Lock/ConstrainedSlotGroup.h"
#include "game/Puzzles/Lock/PuzzleCampingLock.h"
#include "game/Puzzles/Lock/PuzzleHorizontalSlot.h"
#include "game/Puzzles/Lock/PuzzleVerticalSlot.h"
#include "game/Puzzles/Lock/SlotGroup.h"
#include "game/Puzzles/Lock/SlotLockAchievement.h"
#include "game/Puzzles/Lock/SlotLockGamepadHandler.h"
#include "tests/game/Puzzles/Lock/LockRig.h"

using namespace LockTest;

namespace {

// Sends clicks, rolls, d-pad moves and state changes straight to the components, then runs the
// engine's world by hand and checks positions, sounds and raised events. Where a lock takes part,
// its groups are made as children and listed in `m_slots` before `EnterAs` puts it into a puzzle
// state; other tests use a reel on its own. A step of a reel or switch is set to 0.1 s, so a
// landing can be checked only after the world has run for longer than that.
const Engine::Vector3 kStep{0, 100, 0};

struct Reel {
    SlotGroup* group = nullptr;
    std::vector<Engine::Image*> images;
    Engine::Transform* strip = nullptr;
};

class SlotLockTest : public LockRig {
protected:
    // A vertical reel of `count` images laid out down the strip, one step apart.
    Reel MakeReel(Engine::GameObject* parent, int count, int defaultIndex, int answerIndex) {
        // A null parent gives a reel with no lock over it. A negative index leaves the default or
        // the answer unset, and it is tested before the cast, which would turn -1 into a huge
        // index.
        Reel r;
        auto* go = Engine::GameObject::Create("Reel");
        if (parent) go->transform()->SetParent(parent->transform());
        go->AddComponent<Engine::Image>();
        r.group = go->AddComponent<SlotGroup>();
        r.strip = Child(go, "Strip")->transform();
        for (int i = 0; i < count; ++i) {
            auto* image =
                Child(r.strip->gameObject(), "Image" + std::to_string(i))->AddComponent<Engine::Image>();
            // Image i stands at -100 * i, so a strip raised by 100 * i brings it to height 0:
            // image 2 at -200 needs the strip at 200.
            image->transform()->SetLocalPosition(kStep * static_cast<float>(-i));
            r.images.push_back(image);
            r.group->m_sprites.emplace_back(image);
        }
        r.group->m_root = r.strip;
        r.group->m_direction = SlotDirection::Vertical;
        // Has to equal the spacing of the images above, or a step would stop between two of them.
        r.group->m_offset = kStep;
        r.group->m_time = 0.1f;
        if (defaultIndex >= 0) r.group->m_default = r.images[static_cast<size_t>(defaultIndex)];
        if (answerIndex >= 0) r.group->m_answer = r.images[static_cast<size_t>(answerIndex)];
        return r;
    }
    template <class L>
    L* MakeLock(const std::string& target) {
        auto* lock = Engine::GameObject::Create(target)->AddComponent<L>();
        lock->SetKey(Key(target));
        lock->m_unlockSound = "SFX/Unlock";
        lock->m_rotateSound = "SFX/Rotate";
        return lock;
    }
    // Hands the event to the group itself, with no raycast, so the group's own checks of button,
    // lock and running step decide the outcome.
    static void Click(SlotGroupBase* group, Engine::PointerEventData::InputButton button =
                                                Engine::PointerEventData::InputButton::Left) {
        Engine::PointerEventData data;
        data.button = button;
        group->OnPointerClick(data);
    }
    static float Y(const Engine::Transform* t) { return t->localPosition().y; }
};

// Reel a needs image 1 and reel b image 2. One step forward solves a, and one step backward from
// image 0 wraps b round to image 2, so the lock opens on the second landing.
TEST_F(SlotLockTest, ReelsStepOnceAtATimeAndTheLockOpensOnTheLastLandingThenStaysShut) {
    Build({{"Lock"}});
    auto* lock = MakeLock<PuzzleHorizontalSlot>("Lock");
    Reel a = MakeReel(lock->gameObject(), 3, 0, 1);
    Reel b = MakeReel(lock->gameObject(), 3, 0, 2);
    lock->m_slots = {a.group, b.group};
    EnterAs(lock, PuzzleState::Current);

    Click(a.group);
    Click(a.group);  // during the running step: dropped
    Click(a.group, Engine::PointerEventData::InputButton::Right);
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(a.group->Current(), a.images[1]);
    EXPECT_FLOAT_EQ(Y(a.strip), 100);
    // Three images fill the heights 0 to -200, so the one that left goes three steps down from 0
    // to -300 and is ready to follow image 2.
    EXPECT_FLOAT_EQ(Y(a.images[0]->transform()), -300) << "the image that left goes behind the last";
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 1u);
    EXPECT_FALSE(lock->IsSlotEnd()) << "the other reel is not on its answer";

    b.group->SendRoll(-1);  // backward from the first: the last image
    // Read before the world runs: the incoming image has to jump from -200 to 100 at the start of
    // the step, or the strip would slide over an empty gap.
    EXPECT_FLOAT_EQ(Y(b.images[2]->transform()), 100) << "the one coming in is moved before the first";
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(b.group->Current(), b.images[2]);
    EXPECT_TRUE(lock->IsSlotEnd());
    EXPECT_TRUE(Played("SFX/Unlock"));
    EXPECT_FALSE(lock->ShowBackBtn());
    EXPECT_FALSE(lock->CanBack());

    // The sound count has to stay at 2, one for each of the rolls that landed, which shows that
    // neither input started a step.
    Click(a.group);
    lock->OnDPad({0, -1});
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(a.group->Current(), a.images[1]) << "a solved lock ignores clicks and the d-pad";
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 2u);
    // 0.6 s have run since b's roll began, and 1.6 s will have after the next run, so the end
    // event has to fall between the two.
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Lock")) << "after the end delay";
    Engine::World::Get().RunFor(1.0f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Lock"));
}

// With default 2 the strip rises by 200, and the two images before the default are carried behind
// image 3 at -300: image 0 to -400 and image 1 to -500. Image 2 keeps its -200 and so shows at
// height 0.
TEST_F(SlotLockTest, AReelStartsOnItsDefaultRepositionedOnlyWhenTheDefaultIsOneOfItsImages) {
    Build({{"Lock"}});
    Reel in = MakeReel(nullptr, 4, 2, 2);
    Reel out = MakeReel(nullptr, 2, -1, -1);
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<Engine::Image>();
    // An image that is not on the strip gives no position to move to, yet it still becomes the
    // current one. With the same pointer as the answer, the reel is correct without a roll.
    out.group->m_default = stranger;
    out.group->m_answer = stranger;
    Tick();
    EXPECT_EQ(in.group->Current(), in.images[2]);
    EXPECT_FLOAT_EQ(Y(in.strip), 200);
    EXPECT_FLOAT_EQ(Y(in.images[0]->transform()), -400);
    EXPECT_FLOAT_EQ(Y(in.images[1]->transform()), -500);
    EXPECT_FLOAT_EQ(Y(in.images[2]->transform()), -200);
    EXPECT_EQ(out.group->Current(), stranger);
    EXPECT_FLOAT_EQ(Y(out.strip), 0) << "no repositioning";
    EXPECT_TRUE(out.group->IsCorrect()) << "correctness is the image's identity";
}

// Up, down, down takes the reel 0 -> 1 -> 0 -> 2, the last step wrapping round. With the negative
// button missing, the positive one does nothing either, and the reel stays on image 0.
TEST_F(SlotLockTest, ReelButtonsRollBothWaysOnlyWhenBothAreSet) {
    Build({{"Lock"}});
    struct Case {
        const char* name;
        bool negativeSet;
        // A function and not an image, because each case builds its own reel after this table is
        // filled.
        Engine::Image* (*expected)(const Reel&);
    };
    const std::vector<Case> cases = {
        {"both buttons", true, [](const Reel& r) { return r.images[2]; }},  // +1 then -1 twice
        {"one missing", false, [](const Reel& r) { return r.images[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* forward = Engine::GameObject::Create("Up")->AddComponent<ColliderButton>();
        auto* backward = Engine::GameObject::Create("Down")->AddComponent<ColliderButton>();
        auto* holder = Engine::GameObject::Create("Holder");
        // The inactive parent holds back the reel's waking, which would otherwise come before its
        // button fields are assigned.
        holder->SetActive(false);
        Reel r = MakeReel(holder, 3, 0, -1);
        r.group->m_positiveBtnObj = forward->gameObject();
        if (c.negativeSet) r.group->m_negtiveBtnObj = backward->gameObject();
        holder->SetActive(true);  // the reel wakes with its buttons set
        Tick();
        Engine::PointerEventData data;
        for (ColliderButton* press : {forward, backward, backward}) {
            press->OnPointerClick(data);
            // Twice the step time, so that the next press does not fall into a running step and
            // get dropped.
            Engine::World::Get().RunFor(0.2f);
        }
        EXPECT_EQ(r.group->Current(), c.expected(r));
    }
}

// Hiding the cursor takes both a gamepad and a shown highlight. `SlotStop` turns the highlight off
// and keeps it off, so the finger cursor comes back although the gamepad is still in use.
TEST_F(SlotLockTest, TheCursorHidesOverAHighlightedReelUnderAGamepadAndALockedReelShowsNoHighlight) {
    Build({{"Lock"}});
    Reel r = MakeReel(nullptr, 2, 0, -1);
    auto* glow = Engine::GameObject::Create("Glow")->AddComponent<Engine::Image>();
    auto* glowSub = Engine::GameObject::Create("GlowSub")->AddComponent<Engine::Image>();
    r.group->m_highlightImage = glow;
    r.group->m_highlightImageSub = glowSub;
    r.group->SetHighlight(true);
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    EXPECT_TRUE(glowSub->gameObject()->activeSelf());
    EXPECT_EQ(r.group->GetCursorTarget(nullptr), UI::CursorTarget::Puzzle_Finger) << "a mouse";
    input->SetInputDevice(Inputs::InputDevice::Gamepad);
    EXPECT_EQ(r.group->GetCursorTarget(nullptr), UI::CursorTarget::Hide);
    r.group->SlotStop();
    EXPECT_FALSE(glow->gameObject()->activeSelf());
    r.group->SetHighlight(true);
    EXPECT_FALSE(glowSub->gameObject()->activeSelf()) << "a locked group shows no highlight";
    EXPECT_EQ(r.group->GetCursorTarget(nullptr), UI::CursorTarget::Puzzle_Finger);
}

// Solved and ended are separate here: `IsSlotEnd` is true once the reel has landed, while the end
// event waits for one of the three triggers in the table.
TEST_F(SlotLockTest, WithoutAutoEndASolvedLockWaitsForItsItemsOrTheScene) {
    Build({{"Lock"}});
    struct Case {
        const char* name;
        bool listener;
        void (*finish)(SlotLockHandler*, ItemPickupListener*);
    };
    const std::vector<Case> cases = {
        {"the last item picked", true,
         [](SlotLockHandler*, ItemPickupListener* l) { l->OnItemAllPicked.Invoke(); }},
        {"the scene's end", false,
         [](SlotLockHandler* lock, ItemPickupListener*) { lock->TriggerPuzzleEnd(); }},
        {"all items", false, [](SlotLockHandler* lock, ItemPickupListener*) { lock->GetAllItems(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key, so an end event left over from the case before would pass for
        // this one's.
        bus->seen.clear();
        auto* lock = MakeLock<PuzzleHorizontalSlot>("Lock");
        lock->isAutoEnd = false;
        ItemPickupListener* listener = nullptr;
        if (c.listener) {
            listener = Child(lock->gameObject(), "Items")->AddComponent<ItemPickupListener>();
            lock->itemListener = listener;
        }
        Reel r = MakeReel(lock->gameObject(), 2, 0, 1);
        lock->m_slots = {r.group};
        EnterAs(lock, PuzzleState::Current);
        r.group->SendRoll(1);
        // Longer than the 1.6 s in which the lock of the first test has ended by itself, so the
        // missing event is due to `isAutoEnd` being false.
        Engine::World::Get().RunFor(2.0f);
        EXPECT_TRUE(lock->IsSlotEnd());
        EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Lock"));
        c.finish(lock, listener);
        Engine::World::Get().RunFor(0.6f);
        EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Lock"));
        Engine::Object::Destroy(lock->gameObject());
        Tick();
    }
}

// No lock is involved: the component follows the groups in `answers` and compares each with its
// paired image. Reel a on image 1 is half the combination and completes nothing; b then wraps from
// 0 back to 2 and completes it.
TEST_F(SlotLockTest, TheSpecialCombinationUnlocksItsAchievement) {
    Build({{"Lock"}});
    auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
    Mox::Achievement::AchievementInfo row;
    row.Key = "Reels";
    setting->Infos.push_back(row);
    auto* achievements = Mox::Achievement::AchievementManager::I();
    achievements->Init(setting, nullptr);
    Reel a = MakeReel(nullptr, 3, 0, -1);
    Reel b = MakeReel(nullptr, 3, 0, -1);
    auto* special = Engine::GameObject::Create("Special")->AddComponent<SlotLockAchievement>();
    special->achievementName = "Reels";
    special->answers = {{a.group, a.images[1]}, {b.group, b.images[2]}};
    Tick();
    a.group->SendRoll(1);
    Engine::World::Get().RunFor(0.3f);
    EXPECT_FALSE(achievements->Find("Reels")->IsCompleted);
    b.group->SendRoll(-1);
    Engine::World::Get().RunFor(0.3f);
    EXPECT_TRUE(achievements->Find("Reels")->IsCompleted);
}

// A switch counts positions instead of moving images. In the range 0 to 2 it turns round at the
// ends and does not wrap, so five clicks from 0 give 1, 2, 1, 0, 1, and each is written to the
// table as a float.
TEST_F(SlotLockTest, ASwitchBouncesInItsRangeAndMirrorsEachPositionToItsRow) {
    Build({{"Camp"}});
    auto* table = Datatable::DatatableManager::I();
    table->Init(true);
    auto* lock = MakeLock<PuzzleCampingLock>("Camp");
    const char* keys[] = {"CampingBoxLock_SwitchA", "CampingBoxLock_SwitchB", "CampingBoxLock_SwitchC",
                          "CampingBoxLock_SwitchD", "CampingBoxLock_SwitchE"};
    std::vector<ConstrainedSlotGroup*> switches;
    for (const char* key : keys) {
        auto* s = Child(lock->gameObject(), key)->AddComponent<ConstrainedSlotGroup>();
        s->m_moveRange = {0, 2};
        s->answerMove = 1;
        s->m_datatableKey = key;
        s->m_time = 0.1f;
        switches.push_back(s);
        lock->m_slots.emplace_back(s);
    }
    // The fourth click brings this switch back to its answer 0, but the other four still stand on
    // 0 and need 1, so the lock stays closed.
    switches[0]->answerMove = 0;
    EnterAs(lock, PuzzleState::Current);
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i) {
        Click(switches[0]);
        Engine::World::Get().RunFor(0.2f);
        visited.push_back(switches[0]->m_move);
        EXPECT_FLOAT_EQ(table->GetValue(keys[0])->FloatValue, static_cast<float>(visited.back()));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1, 0, 1}));
    EXPECT_TRUE(log.Contains("CampingBoxLock_SwitchA: 2"));
    for (size_t i = 1; i < 5; ++i) {
        Click(switches[i]);
        Click(switches[i]);  // a click during a running step counts: the steps add up
        Engine::World::Get().RunFor(0.3f);
        EXPECT_FLOAT_EQ(table->GetValue(keys[i])->FloatValue, 2) << keys[i];
    }
    EXPECT_FALSE(lock->IsSlotEnd());
    Click(switches[0]);  // 1 -> 2; the others stand on 2
    Engine::World::Get().RunFor(0.2f);
    EXPECT_FALSE(lock->IsSlotEnd());
}

// The switch has no datatable key and still moves and solves. It goes 0 -> 1 -> 2, and as the
// lock's one group it opens the lock on 2. Without the lock on it, a third click would turn it
// back to 1.
TEST_F(SlotLockTest, AOneSwitchLockWithAnswerTwoOpensOnTheSecondClick) {
    Build({{"Camp"}});
    auto* lock = MakeLock<PuzzleCampingLock>("Camp");
    auto* s = Child(lock->gameObject(), "Switch")->AddComponent<ConstrainedSlotGroup>();
    s->m_moveRange = {0, 2};
    s->answerMove = 2;
    s->m_time = 0.1f;
    lock->m_slots = {s};
    EnterAs(lock, PuzzleState::Current);
    Click(s);
    Engine::World::Get().RunFor(0.2f);
    EXPECT_FALSE(lock->IsSlotEnd());
    Click(s);
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(lock->IsSlotEnd());
    Click(s);
    EXPECT_EQ(s->m_move, 2) << "locked for good";
}

// In Before a roll is lost; in After the groups of `m_afterSlots` can be rolled. Reel a is in both
// lists, so it can reach its answer after the puzzle is passed, and that must not solve the lock
// anew.
TEST_F(SlotLockTest, BeforeLocksTheGroupsAndAfterPlaysOnlyTheAfterGroupsWithoutAnAnswer) {
    Build({{"Lock"}});
    auto* lock = MakeLock<PuzzleVerticalSlot>("Lock");
    Reel a = MakeReel(lock->gameObject(), 3, 0, 1);
    Reel after = MakeReel(lock->gameObject(), 3, 0, 1);
    lock->m_slots = {a.group};
    lock->m_afterSlots = {after.group, a.group};
    EnterAs(lock, PuzzleState::Before);
    a.group->SendRoll(1);
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(a.group->Current(), a.images[0]);

    // The puzzle has to be passed first, so that the transition calls below find it in its After
    // state.
    manager->PassPuzzle(lock->Key());
    lock->OnTransitionStart();
    lock->RaisePuzzleStateEvents();
    lock->OnTransitionStart();
    lock->RaisePuzzleStateEvents();  // a second After entry hooks nothing again
    after.group->SendRoll(1);
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(after.group->Current(), after.images[1]);
    // One roll, one sound: a group hooked again by the second entry would have made it 2.
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 1u);
    a.group->SendRoll(1);  // a group of the lock itself, played after the lock: it lands on its answer
    Engine::World::Get().RunFor(1.5f);
    EXPECT_EQ(a.group->Current(), a.images[1]);
    EXPECT_FALSE(lock->IsSlotEnd()) << "a solved lock does not open again";
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Lock"));
}

// Records the rolls the d-pad asks for.
class RecordingGroup : public SlotGroupBase {
public:
    bool IsCorrect() const override { return false; }
    // The `co_return` makes this a coroutine that ends without awaiting anything, so the record
    // can be read right after `OnDPad`, without running the world.
    Engine::Task<void> Roll(int direction) override {
        rolls.push_back(direction);
        co_return;
    }
    std::vector<int> rolls;
};

TEST_F(SlotLockTest, TheDPadSelectsAndRollsByTheLockTypeRoundingHalvesToEven) {
    Build({{"Lock"}});
    struct Case {
        SlotPuzzleType type;
        float x, y;
        std::vector<int> rolls;
    };
    // A horizontal lock rolls by the negated y and a vertical one by x, with halves going to the
    // even number: -1.5 and -2.5 both give 2, and 3.5 gives 4. An expected {0} is not the same as
    // {}: 0.5 still asks for a roll, of zero steps, while a vertical lock with x at 0, a camping
    // box or a type of 7 asks for none.
    const std::vector<Case> cases = {
        {SlotPuzzleType::Horizontal, 0, -1, {1}},    {SlotPuzzleType::Horizontal, 0, 1, {-1}},
        {SlotPuzzleType::Horizontal, 0, -0.5f, {0}}, {SlotPuzzleType::Horizontal, 0, -1.5f, {2}},
        {SlotPuzzleType::Horizontal, 0, -2.5f, {2}}, {SlotPuzzleType::Vertical, 1, 0, {1}},
        {SlotPuzzleType::Vertical, -1, 0, {-1}},     {SlotPuzzleType::Vertical, 3.5f, 0, {4}},
        {SlotPuzzleType::Vertical, 0.5f, 0, {0}},    {SlotPuzzleType::Vertical, 0, 1, {}},
        {SlotPuzzleType::CampingBoxSP, 0, -1, {}},   {SlotPuzzleType::CampingBoxSP, 0, 1, {}},
        {static_cast<SlotPuzzleType>(7), 1, 1, {}},
    };
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<RecordingGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " (" << c.x << ", " << c.y << ")");
        std::vector<Engine::Ref<SlotGroupBase>> groups;
        std::vector<RecordingGroup*> recorders;
        for (int i = 0; i < 3; ++i) {
            recorders.push_back(Engine::GameObject::Create("G")->AddComponent<RecordingGroup>());
            groups.emplace_back(recorders.back());
        }
        SlotLockGamepadHandler handler;
        handler.Init(owner, groups, c.type);
        // The middle group is selected by hand, so the roll can be tied to one known recorder with
        // a neighbour on either side.
        handler.dPadSelect()->selecting = handler.selectables()[1];
        handler.OnDPad(c.x, c.y);
        EXPECT_TRUE(recorders[0]->rolls.empty());
        EXPECT_EQ(recorders[1]->rolls, c.rolls);
        handler.Dispose();
    }
}

}  // namespace
