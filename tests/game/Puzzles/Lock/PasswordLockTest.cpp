// The keypad lock: a sliding window of the latest presses, its sounds and its box variant.
#include <gtest/gtest.h>

#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Lock/AnimalBoxHandler.h"
#include "game/Puzzles/Lock/PasswordLock.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "tests/game/Puzzles/Lock/LockRig.h"

using namespace LockTest;

namespace {

// Presses keys on a keypad lock that compares its latest entries with an answer made of keys, and
// checks when it opens, what it plays and when the puzzle ends. MakePad creates the lock and its
// keys, the test sets the answer from pad, and EnterAs makes the lock playable before Press is
// used. The unlocked counter is raised by the lock's own event, so it also shows an opening that
// comes too early or twice.
class PasswordLockTest : public LockRig {
protected:
    template <class L = PasswordLock>
    L* MakePad(const std::string& target, int keys) {
        auto* lock = Engine::GameObject::Create(target)->AddComponent<L>();
        lock->SetKey(Key(target));
        lock->m_unlockSound = "SFX/Unlock";
        lock->m_pressDownSound = "SFX/Down";
        lock->m_pressUpSound = "SFX/Up";
        lock->onPasswordUnlocked.AddListener(
            Engine::Callback<>::Make(this, &kUnlocked, [this] { ++unlocked; }));
        // The bound is inclusive: keys is the highest index, not the count, so 9 gives ten keys,
        // Key0 to Key9.
        for (int i = 0; i <= keys; ++i) {
            Engine::GameObject* slot = Child(lock->gameObject(), "Key" + std::to_string(i));
            auto* key = slot->AddComponent<PasswordLockButton>();
            pad.push_back(key);
            lock->buttons.emplace_back(key);
        }
        return lock;
    }
    // A whole press of key i: down, up and the click.
    void Press(int i) {
        Engine::PointerEventData data;
        data.button = Engine::PointerEventData::InputButton::Left;
        pad[static_cast<size_t>(i)]->OnPointerDown(data);
        pad[static_cast<size_t>(i)]->OnPointerUp(data);
        pad[static_cast<size_t>(i)]->OnPointerClick(data);
    }
    // Only the address is used, as an argument of Callback::Make; the value is never read.
    static inline const char kUnlocked = 0;
    std::vector<PasswordLockButton*> pad;  // key i enters i
    int unlocked = 0;
};

TEST_F(PasswordLockTest, TheLockOpensOnThePressThatCompletesTheAnswerWindow) {
    struct Case {
        const char* name;
        std::vector<int> answer, presses;
    };
    // In the sliding case the window reads 1, 12, 121, 212, 123, so only the fifth press matches.
    // With 5 5 as the answer it reads 5, 54, 45, 55.
    const std::vector<Case> cases = {
        {"a wrong key first", {1, 2, 3}, {9, 1, 2, 3}},
        {"the window slides", {1, 2, 3}, {1, 2, 1, 2, 3}},
        {"one key", {4}, {4}},
        {"a key twice", {5, 5}, {5, 4, 5, 5}},
    };
    Build({{"Pad"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old pointers belong to keys destroyed with the last case; clearing them also makes
        // index i mean key i again.
        pad.clear();
        unlocked = 0;
        sounds.clear();
        auto* lock = MakePad("Pad", 9);
        for (int k : c.answer) lock->answer.emplace_back(pad[static_cast<size_t>(k)]);
        EnterAs(lock, PuzzleState::Current);
        for (size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_EQ(unlocked, 0) << "before press " << i;
            Press(c.presses[i]);
        }
        EXPECT_EQ(unlocked, 1);
        // The stream is cut to the answer's length: after five presses against three keys it holds
        // three.
        EXPECT_EQ(lock->userInputStream().size(), c.answer.size());
        EXPECT_EQ(PlayedCount("SFX/Down"), c.presses.size()) << "every press";
        EXPECT_EQ(PlayedCount("SFX/Up"), c.presses.size());
        EXPECT_FALSE(lock->CanBack());
        EXPECT_FALSE(lock->ShowBackBtn());
        Engine::Object::Destroy(lock->gameObject());
        Tick();
    }
}

TEST_F(PasswordLockTest, TheUnlockSoundFollowsItsDelayAndTheSceneCompletes) {
    Build({{"Pad"}});
    auto* lock = MakePad("Pad", 3);
    lock->answer = {pad[1], pad[2], pad[3]};
    EnterAs(lock, PuzzleState::Current);
    Press(1);
    Press(2);
    Press(3);
    EXPECT_FALSE(Played("SFX/Unlock"));
    // The checks at 0.65 s and 0.75 s bracket the delay of the unlock sound.
    Engine::World::Get().RunFor(0.65f);
    EXPECT_FALSE(Played("SFX/Unlock"));
    Engine::World::Get().RunFor(0.1f);
    EXPECT_TRUE(Played("SFX/Unlock"));
    lock->CompletePuzzle();
    Engine::World::Get().RunFor(0.6f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Pad"));
}

TEST_F(PasswordLockTest, TheAnimalBoxCompletesWhenItsLastItemIsPicked) {
    Build({{"Box"}});
    auto* box = MakePad<AnimalBoxHandler>("Box", 2);
    auto* listener = Child(box->gameObject(), "Items")->AddComponent<ItemPickupListener>();
    box->pickupListener = listener;
    box->answer = {pad[1]};
    EnterAs(box, PuzzleState::Current);
    Press(1);
    Engine::World::Get().RunFor(1.0f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Box")) << "opened, items still inside";
    // Raised by hand in place of real pickups; opening the box alone did not end the puzzle.
    listener->OnItemAllPicked.Invoke();
    Engine::World::Get().RunFor(0.6f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Box"));
}

}  // namespace
