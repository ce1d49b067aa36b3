// Lock puzzles read from templates: the references between their parts resolve.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/Puzzles/Lock/ConstrainedSlotGroup.h"
#include "game/Puzzles/Lock/DarkCabinetLock.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "game/Puzzles/Lock/PuzzleCampingLock.h"
#include "game/Puzzles/Lock/SlotGroup.h"
#include "game/Puzzles/Lock/SlotLockAchievement.h"
#include "game/Puzzles/Lock/SlotLockGamepadHandler.h"
#include "tests/game/Puzzles/Lock/LockRig.h"

using namespace LockTest;

namespace {

// Loads lock puzzles from JSON templates and checks that the references between objects and
// components end up at the right live parts. Each test puts a template in a Plan row, builds and
// loads it, then casts the puzzle to its concrete lock. Later checks compare pointers and plain
// values, and look at what Init made from them.
class LockContentTest : public LockRig {};

TEST_F(LockContentTest, ASlotLockTemplateWiresItsGroupsAndAnswers) {
    Plan row{"Camp"};
    // The lock refers to Switch and Reel before the text reaches these children, so its references
    // can only resolve once the whole tree exists.
    row.body =
        R"({"name": "Camp", "components": [{"$type": "PuzzleCampingLock", "m_rotateSound": "SFX/Rotate",
        "m_slots": [{"$object": "Switch", "$component": "ConstrainedSlotGroup"},
                    {"$object": "Reel", "$component": "SlotGroup"}],
        "isAutoEnd": false, "slotEndDelayTime": 0.25},
        {"$type": "SlotLockAchievement", "achievementName": "Camp",
         "answers": [{"targetGroup": {"$object": "Reel", "$component": "SlotGroup"},
                      "targetAnswer": {"$object": "Reel/Strip/B", "$component": "Image"}}]}],
      "children": [
        {"name": "Switch", "components": [{"$type": "Image"}, {"$type": "ConstrainedSlotGroup",
          "m_root": {"$object": "Switch"}, "m_offset": [0, 10, 0], "m_time": 0.1,
          "m_moveRange": {"x": 0, "y": 2}, "answerMove": 2, "m_datatableKey": "CampingBoxLock_SwitchC"}]},
        {"name": "Reel", "components": [{"$type": "Image"}, {"$type": "SlotGroup",
          "m_root": {"$object": "Reel/Strip"}, "m_direction": "Horizontal", "m_offset": [50, 0, 0],
          "m_sprites": [{"$object": "Reel/Strip/A", "$component": "Image"},
                        {"$object": "Reel/Strip/B", "$component": "Image"}],
          "m_default": {"$object": "Reel/Strip/A", "$component": "Image"},
          "m_answer": {"$object": "Reel/Strip/B", "$component": "Image"}}],
         "children": [{"name": "Strip", "children": [{"name": "A", "components": [{"$type": "Image"}]},
                                                     {"name": "B", "components": [{"$type": "Image"}]}]}]}
      ]})";
    Build({row});
    Load("Camp");
    auto* lock = dynamic_cast<PuzzleCampingLock*>(Puzzle("Camp"));
    // The following lines use the pointer, so a failed load must stop the test here; the printed
    // log helps to tell why.
    ASSERT_NE(lock, nullptr) << testing::PrintToString(log.Messages());
    ASSERT_EQ(lock->m_slots.size(), 2u);
    // The casts show that each reference found the component type it names, and that the slots
    // keep the template's order.
    auto* s = dynamic_cast<ConstrainedSlotGroup*>(lock->m_slots[0].get());
    auto* reel = dynamic_cast<SlotGroup*>(lock->m_slots[1].get());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(s->m_moveRange.y, 2);
    EXPECT_EQ(s->m_datatableKey, "CampingBoxLock_SwitchC");
    // The template gives the direction as text, which has to be read into the enum.
    EXPECT_EQ(reel->m_direction, SlotDirection::Horizontal);
    ASSERT_EQ(reel->m_sprites.size(), 2u);
    // Both fields name Reel/Strip/B, so they must hold the same Image, not two alike.
    EXPECT_EQ(reel->m_answer.get(), reel->m_sprites[1].get());
    EXPECT_FALSE(lock->isAutoEnd);
    EXPECT_FLOAT_EQ(lock->slotEndDelayTime, 0.25f);
    // The template has no slot type, so this value comes from the lock class.
    EXPECT_EQ(lock->slotType(), SlotPuzzleType::CampingBoxSP);
    // The achievement sits on the lock's own object, and its answer points to the same reel and
    // image that the lock uses.
    auto* special = lock->GetComponent<SlotLockAchievement>();
    ASSERT_NE(special, nullptr);
    ASSERT_EQ(special->answers.size(), 1u);
    EXPECT_EQ(special->answers[0].targetGroup.get(), reel);
    EXPECT_EQ(special->answers[0].targetAnswer.get(), reel->m_sprites[1].get());
    // One target for each of the two slots.
    ASSERT_EQ(lock->gamepadHandler()->selectables().size(), 2u) << "Init built the d-pad targets";
}

TEST_F(LockContentTest, ADarkCabinetTemplateReadsItsKeysAndCode) {
    Plan row{"Cabinet"};
    // Inputs are written as character codes: 52 is '4' and 50 is '2', which together make the
    // password 42.
    row.body = R"({"name": "Cabinet", "components": [{"$type": "DarkCabinetLock", "m_password": "42",
        "m_keyboardNumbers": [{"button": {"$object": "Four", "$component": "PasswordLockButton"}, "input": 52},
                              {"button": {"$object": "Two", "$component": "PasswordLockButton"}, "input": 50}],
        "m_monitorNumbers": [{"$object": "Mark", "$component": "Image"}], "targetTrackName": "Camera"}],
      "children": [{"name": "Four", "components": [{"$type": "Image"}, {"$type": "PasswordLockButton"}]},
                   {"name": "Two", "components": [{"$type": "Image"}, {"$type": "PasswordLockButton"}]},
                   {"name": "Mark", "components": [{"$type": "Image"}]}]})";
    Build({row});
    Load("Cabinet");
    auto* lock = dynamic_cast<DarkCabinetLock*>(Puzzle("Cabinet"));
    ASSERT_NE(lock, nullptr);
    // The keys are indexed below, so a wrong count has to end the test first.
    ASSERT_EQ(lock->m_keyboardNumbers.size(), 2u);
    EXPECT_EQ(lock->m_keyboardNumbers[0].input, '4');
    // The length follows from the password text: 42 has two characters.
    EXPECT_EQ(lock->m_passwordLength(), 2u);
    // The template leaves this sound out, so the default shows.
    EXPECT_EQ(lock->m_unlockSound, "Button") << "sound keys default to the button sound";
    lock->gameObject()->SetActive(true);  // a key of a hidden puzzle takes no click
    Engine::PointerEventData data;
    // One press is short of the two-character password, so the input is not judged yet and can
    // still be read.
    lock->m_keyboardNumbers[0].button->OnPointerClick(data);
    EXPECT_EQ(lock->currentInput(), "4") << "Init subscribed the keys";
}

}  // namespace
