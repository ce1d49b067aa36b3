// A back request while an item is dragged over a puzzle's target: whichever way it comes (the
// Escape key, the gamepad's cancel button, a second finger on the on-screen back button), the
// drag ends first with the item back in its slot and still held, then the puzzle goes back, and
// the finger's later release over the target does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Sprite.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/UI/Common/BackUIHandler.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

const std::string kKey = "Item/Ch1/Key";

enum class BackBy { Keyboard, Gamepad, Touch };

// Gives each run a readable suffix. GoogleTest requires such names to be unique and made of
// letters, digits or underscores; the empty string is reached only by a value outside the enum.
std::string Name(const testing::TestParamInfo<BackBy>& info) {
    switch (info.param) {
        case BackBy::Keyboard:
            return "Keyboard";
        case BackBy::Gamepad:
            return "Gamepad";
        case BackBy::Touch:
            return "Touch";
    }
    return "";
}

// The lock puzzle entered in Current on top of the back stack, its dial at (400, 300) 100 x 100;
// the key held, its icon at (100, 100); the on-screen back button at (700, 500).
class ItemDragBackTest : public DragPuzzleRig, public testing::WithParamInterface<BackBy> {
public:
    // A "Card" entry would mean the finger's release was taken as a tap on the icon, so its
    // absence from the record is part of the test.
    void OnCard(const Items::OnItemSlotClickedEvent& e) { seen.push_back("Card " + e.ItemKey); }

protected:
    void SetUp() override {
        BuildCanvas({{"Lock"}});
        // The gamepad side: its broadcaster is what a drag stops.
        input->m_gamepadHandler = input->gameObject()->AddComponent<Inputs::GamepadHandler>();
        input->gamepadHandler()->Init(&input->inputActions());
        // The key must be held before the drag, otherwise the later checks that it is still held
        // would prove nothing.
        Items::ItemRepository::I()->AddItem(kKey, false, Items::ItemDetailType::DescPage, nullptr);
        puzzle = MakePuzzle<PuzzleItemInteraction>("Lock");
        dial = UiTest::MakeImage("Dial", puzzle->transform(), {400, 300, 100, 100})
                   ->gameObject()
                   ->AddComponent<Items::ItemInteractivable>();
        // The dial accepts this very key, so a drop that got through would count as a valid use.
        // That makes the final release a real test.
        dial->AllowItems = {kKey};
        puzzle->m_itemInteractivable = dial;
        manager->CurrentPuzzle(Key("Lock"));
        Visit(puzzle);
        // Being current and visited makes the puzzle active; being pushed on the back stack is
        // what lets a back request reach it.
        back->Push_Function(puzzle);

        Engine::Image* image = UiTest::MakeImage("Icon", canvas->transform(), {100, 100, 80, 80});
        icon = image->gameObject()->AddComponent<Items::ItemObject>();
        icon->itemImage = image;
        icon->Setup(*branch->Item->Get(kKey));
        // Three static objects serve as callback keys through their distinct addresses; their
        // equal values do not matter.
        static const int kNothing = 0, kEnd = 0, kBegin = 0;
        icon->OnEndDragOnNothingEvent.Add(Engine::Callback<Items::ItemObject*>::Make(
            &kNothing, [this](Items::ItemObject*) { seen.push_back("Back to slot"); }));
        icon->OnEndDragEvent.Add(
            Engine::Callback<Items::ItemObject*>::Make(&kEnd, [this](Items::ItemObject*) {
                seen.push_back("End");
                // Unlocks the button when the drag ends. For the touch case this matters in
                // particular, because the second finger lands on a button that the drag has
                // locked.
                button->IsLock = false;
            }));
        // What the Common root's button does for a drag: it is locked until the drop.
        icon->OnBeginDragEvent.Add(Engine::Callback<Items::ItemObject*>::Make(
            &kBegin, [this](Items::ItemObject*) { button->IsLock = true; }));
        // Built last because it needs both the canvas and the puzzle it is shown for.
        MakeBackButton();
        Utilities::DomainEvents::Register<&ItemDragBackTest::OnCard>(this);
    }
    void TearDown() override {
        Utilities::DomainEvents::Unregister<&ItemDragBackTest::OnCard>(this);
        // Drops the held key from the shared repository so it does not carry over into the next
        // parameter's run.
        Items::ItemRepository::I()->Init();
    }
    void MakeBackButton() {
        Engine::Image* image = UiTest::MakeImage("BackButton", canvas->transform(), {700, 500, 80, 80});
        // The object stays inactive while the animation's images, sprites and timings are filled
        // in, and is activated just before Init needs them.
        image->gameObject()->SetActive(false);
        button = image->gameObject()->AddComponent<UI::BackUIHandler>();
        UI::BackUIAnimation& a = button->m_animation;
        a.m_buttonImage = image;
        a.m_btnClickReciever = image;
        a.m_fadeImages = {image};
        auto sprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1), {0, 0});
        // Both styles get the same sprite without a texture, since the test depends on the button
        // reacting and not on how it looks.
        a.spriteInfos = {{UI::BackButtonStyle::Default, "", sprite},
                         {UI::BackButtonStyle::Cross, "", sprite}};
        a.backBtnParam = std::make_shared<UI::BackButtonParameter>();
        // The four fades are cut to 0.1 s, so the 0.3 s run at the end of this method leaves the
        // button settled before a drag starts.
        for (auto* p : {&a.backBtnParam->fadeIn, &a.backBtnParam->fadeOut, &a.backBtnParam->switchBtnFadeIn,
                        &a.backBtnParam->switchBtnfadeOut})
            p->Time = 0.1f;
        image->gameObject()->SetActive(true);
        button->Init();
        button->HandleButton(puzzle);
        Engine::World::Get().RunFor(0.3f);
    }
    // Sends one back request from the chosen source and runs two frames in each case, so the three
    // runs can share the same expectations afterwards.
    void Back(BackBy by) {
        switch (by) {
            case BackBy::Keyboard:
                Engine::Keyboard::Press(Engine::KeyCode::Escape);
                UiTest::Frames(2);
                break;
            case BackBy::Gamepad:
                Engine::Gamepad::Connect("Pad");
                // The button is held for one frame and released in the next, so both the press and
                // the release are seen as separate changes.
                Engine::Gamepad::SetButton(Engine::GamepadButton::East, true);
                UiTest::Frames(1);
                Engine::Gamepad::SetButton(Engine::GamepadButton::East, false);
                UiTest::Frames(1);
                break;
            case BackBy::Touch:
                // Finger 1 is used because finger 0 is still dragging the icon. The point is the
                // button's centre: 700 + 40 and 500 + 40.
                Engine::Input::BeginTouch(1, {740, 540});
                UiTest::Frames(1);
                Engine::Input::EndTouch(1, {740, 540});
                UiTest::Frames(1);
                break;
        }
    }
    bool Held() const { return Items::ItemRepository::I()->HasItem(kKey); }
    // Returns null when there is no gamepad handler, so the test asserts on it before reading the
    // broadcast flag.
    Inputs::GamepadInputBroadcaster* Broadcaster() const {
        Inputs::GamepadHandler* pad = input->gamepadHandler();
        return pad ? pad->inputBroadcaster() : nullptr;
    }

    PuzzleItemInteraction* puzzle = nullptr;
    Items::ItemInteractivable* dial = nullptr;
    Items::ItemObject* icon = nullptr;
    UI::BackUIHandler* button = nullptr;
    std::vector<std::string> seen;
};

TEST_P(ItemDragBackTest, TheDragEndsWithTheItemInItsSlotBeforeThePuzzleGoesBack) {
    ASSERT_FALSE(button->IsLock) << "the button is shown for the puzzle";
    // Presses the icon's centre, 100 + 40 on both axes, and then moves to the dial's centre at
    // (450, 350). The drag is therefore already over a target that would accept the key when back
    // is requested.
    Engine::Input::BeginTouch(0, {140, 140});
    UiTest::Frames(1);
    Engine::Input::MoveTouch(0, {450, 350});
    UiTest::Frames(1);
    ASSERT_TRUE(icon->IsDragging());
    ASSERT_TRUE(button->IsLock);
    ASSERT_NE(Broadcaster(), nullptr);
    ASSERT_TRUE(Broadcaster()->DisableBroadcast) << "the drag stops the gamepad's broadcast";

    Back(GetParam());
    EXPECT_FALSE(icon->IsDragging());
    // The item returns to its slot first and the drag's end follows, just as for a drop on
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"Back to slot", "End"}));
    EXPECT_FALSE(Locked(icon->m_inputLocker));
    EXPECT_FALSE(dial->Interactivable()) << "the leaving puzzle's target is off at once";

    // Finger 0 is still down after the drag was cut short. It moves 10 units, staying inside the
    // dial's 400 to 500 range, and lifts there, where a live drag would have used the key.
    Engine::Input::MoveTouch(0, {460, 350});
    UiTest::Frames(1);
    Engine::Input::EndTouch(0, {460, 350});
    UiTest::Frames(1);
    EXPECT_TRUE(Held()) << "the release over the dial uses nothing";
    EXPECT_EQ(seen, (std::vector<std::string>{"Back to slot", "End"})) << "and is no tap either";

    // Gives the puzzle time to finish leaving. Pending without End shows that it was left unsolved
    // and not completed by the key.
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Lock"));
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Lock"));
    EXPECT_TRUE(Held());
}

INSTANTIATE_TEST_SUITE_P(EveryBackSource, ItemDragBackTest,
                         testing::Values(BackBy::Keyboard, BackBy::Gamepad, BackBy::Touch), Name);

}  // namespace
