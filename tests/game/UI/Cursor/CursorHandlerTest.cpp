// The software cursor over frames: which picture shows, when it hides, and what it highlights.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/gui/DebugConsole.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Input/DomainEvents/DragEndEvent.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Highlight/ITarnHighlightUI.h"
#include "game/Input/InputManager.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Cursor/CursorHandler.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "game/UI/Cursor/CursorSetting.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Tarn;
using Engine::Vector2;
using UI::CursorInfo;
using UI::CursorTarget;

namespace {

// Two calls never share a texture or a sprite, so a test can tell pictures apart by pointer alone.
std::shared_ptr<Engine::Sprite> MakeSprite() {
    return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
}

// The two sprites differ, so a press that swaps Default for Pressed shows up in a comparison. The
// Default, Drag and Hide pictures pass no targets, since the tests do not reach them by hovering.
CursorInfo Info(std::vector<CursorTarget> targets = {}) {
    return CursorInfo{MakeSprite(), MakeSprite(), std::move(targets)};
}

// Keeps the last value it was sent. It starts off, so a true proves that a highlight call arrived
// at this very object.
struct Lit : Engine::MonoBehaviour, Inputs::Highlight::ITarnHighlightUI {
    bool on = false;
    void SetHighlight(bool isHighlight) override { on = isHighlight; }
};

class CursorHandlerTest : public TarnTest::FreshWorld {
public:
    // The order matters: the pack is mounted before the setting manager is asked for the game
    // setting, and the cursor setting is in place before the handler wakes and reads it.
    CursorHandlerTest() {
        // The catalog maps the address of the game setting to game.json, which names nothing but
        // its type. The cursor part is put in by hand below.
        std::ofstream(pack.Path() / "catalog.json")
            << R"({"assets": [{"address": "Settings/Game/GameSetting.asset", "path": "game.json"}]})";
        std::ofstream(pack.Path() / "game.json") << R"({"$type": "GameSetting"})";
        EXPECT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
        // Fixes the screen edges for the off-screen checks: x = -5 and y = 1081 are outside,
        // (1000, 500) is inside.
        Engine::Screen::SetResolution(1920, 1080);
        setting = std::make_shared<UI::CursorSetting>();
        setting->Default = Info();
        setting->Drag = Info();
        setting->Hide = Info();
        // Tests reach these entries by index through Listed(): 0 answers for Eye, 1 for Move. Only
        // entry 1 also lists Hide, which makes it keep its picture during a drag.
        setting->CursorInfos = {Info({CursorTarget::NPO_Eye}),
                                Info({CursorTarget::NPO_Move, CursorTarget::Hide})};
        Settings::SettingManager::I()->Game()->Cursor = setting;

        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<Inputs::InputManager>();
        input->m_gamepadHandler = rig->AddComponent<Inputs::GamepadHandler>();
        input->Init(false);
        UiTest::MakeEventSystem();
        canvas = UiTest::MakeCanvas("UI");
        // Eye covers 100 to 200 on both axes and Move 300 to 400 across, so (150, 150) hits Eye,
        // (350, 150) hits Move and (1000, 500) hits neither.
        eye = Hoverable("Eye", {100, 100, 100, 100}, CursorTarget::NPO_Eye);
        move = Hoverable("Move", {300, 100, 100, 100}, CursorTarget::NPO_Move);

        auto* go = Engine::GameObject::Create("Cursor", canvas->transform());
        // Kept inactive until the image field is set, so the handler does not wake without it.
        go->SetActive(false);
        cursor = go->AddComponent<UI::CursorHandler>();
        image = UiTest::MakeImage("Image", go->transform(), {0, 0, 32, 32});
        // The image sits right under the pointer. As a raycast target it would be hit itself and
        // cover the hoverables.
        image->SetRaycastTarget(false);
        cursor->m_cursorImage = image;
        go->SetActive(true);
        cursor->Init();
        MoveTo({1000, 500});  // the mouse becomes the active one at the end of this frame
        // The same point again gives the handler a whole frame with the mouse already active
        // before a test begins.
        MoveTo({1000, 500});
    }
    // The mount outlives the fixture unless it is undone here. This body runs before the members
    // are destroyed, so the pack's folder still exists at that moment.
    ~CursorHandlerTest() override { Engine::ContentPack::Unmount(); }

    Engine::GameObject* Hoverable(const char* name, Engine::Rect r, CursorTarget target) {
        Engine::Image* img = UiTest::MakeImage(name, canvas->transform(), r);
        img->gameObject()->AddComponent<UI::CursorHoverableBehaviour>()->CursorTarget = target;
        return img->gameObject();
    }
    // Sets the position first and then runs one frame of dt seconds, so distance over dt is the
    // pointer's speed. Ten pixels in the default 1/60 s are 600 px/s.
    void MoveTo(Vector2 p, float dt = 1.0f / 60) {
        Engine::Input::SetMousePosition(p);
        world().Tick(dt);
    }
    void Rest(float dt) { world().Tick(dt); }
    bool Shown() const { return image->enabled(); }
    const CursorInfo* Current() const { return cursor->currentCursor(); }
    // The address of the entry inside the list itself: comparing it with Current() checks for that
    // very entry, not for one with equal contents.
    const CursorInfo* Listed(size_t i) const { return &setting->CursorInfos[i]; }

    TarnTest::TempFolder pack;
    std::shared_ptr<UI::CursorSetting> setting;
    Inputs::InputManager* input = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* eye = nullptr;
    Engine::GameObject* move = nullptr;
    UI::CursorHandler* cursor = nullptr;
    Engine::Image* image = nullptr;
};

// The steps share one fixture and build on each other: every row starts from the pointer position
// and the rest count the row before it left, so rows cannot be reordered freely.
TEST_F(CursorHandlerTest, RestingLongerThanFiveSecondsHidesAndAnyInputResetsTheCount) {
    struct Step {
        const char* what;
        std::function<void(CursorHandlerTest&)> act;
        // Both values are those expected after the step's frame.
        bool shown;
        float count;
    };
    auto rest = [](float s) { return [s](CursorHandlerTest& f) { f.Rest(s); }; };
    // To x in one second, from wherever the pointer is.
    auto moveTo = [](float x) { return [x](CursorHandlerTest& f) { f.MoveTo(Vector2(x, 500), 1.0f); }; };
    // Starts from the last queued state so the position stays put and only the edit counts as
    // input. The frame lasts one second, yet the count must end at 0 and not at 1.
    auto mouse = [](std::function<void(Engine::MouseState&)> edit) {
        return [edit](CursorHandlerTest& f) {
            Engine::MouseState s = Engine::Input::lastQueuedMouseState();
            edit(s);
            Engine::Input::PushMouseState(s);
            f.Rest(1.0f);
            // The release is only queued here. The next row's rest frame takes it in and still
            // counts its full 5.5 seconds, so letting go of a button is not input.
            Engine::MouseState up = s;
            up.buttons[0] = up.buttons[1] = up.buttons[2] = false;
            up.scrollDelta = {};
            Engine::Input::PushMouseState(up);
        };
    };
    // At exactly 5 the cursor is still shown; it takes more than 5 to hide it. From 1000 to 951 is
    // 49 px in one second, so the count runs on from 5.5 to 6.5. From 951 to 1001 is 50 px, which
    // is enough to reset it. In the last row a frame of zero length resets the count although
    // nothing moved.
    const Step steps[] = {
        {"five seconds at rest", rest(5), true, 5},
        {"a little more hides", rest(0.5f), false, 5.5f},
        {"49 px/s still rests", moveTo(951), false, 6.5f},
        {"a move at 50 px/s shows it", moveTo(1001), true, 0},
        {"rest again", rest(5.5f), false, 5.5f},
        {"a left press", mouse([](Engine::MouseState& s) { s.buttons[0] = true; }), true, 0},
        {"rest again", rest(5.5f), false, 5.5f},
        {"a middle press", mouse([](Engine::MouseState& s) { s.buttons[2] = true; }), true, 0},
        {"rest again", rest(5.5f), false, 5.5f},
        {"a scroll", mouse([](Engine::MouseState& s) {
             s.scrollDelta = {0, 1};
         }),
         true, 0},
        {"rest again", rest(5.5f), false, 5.5f},
        {"a frame without time", rest(0), true, 0},
    };
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(s.shown, Shown()) << s.what;
        EXPECT_FLOAT_EQ(s.count, cursor->stayCountTime()) << s.what;
    }
}

// A held button and a stick each bring the cursor back from a hidden state, so there is a six
// second rest before both.
TEST_F(CursorHandlerTest, WithAGamepadAButtonOrADeflectedStickResetsTheRest) {
    Engine::Gamepad::Connect("Pad");
    Engine::Gamepad::SetRightStick({0.5f, 0});
    world().RunFrames(2);
    // The deflection was only there to make the gamepad the active device. Left in place, it would
    // keep resetting the count.
    Engine::Gamepad::SetRightStick({0, 0});
    world().RunFrames(2);
    ASSERT_EQ(Inputs::InputDevice::Gamepad, input->inputDevice());
    ASSERT_NE(nullptr, input->ActiveMouse());
    Rest(6);
    EXPECT_FALSE(Shown());
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, true);
    Rest(1);
    EXPECT_TRUE(Shown());
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, false);
    Rest(6);
    EXPECT_FALSE(Shown());
    // A deflection of 0.01 is enough, so no dead zone of that size stands between the left stick
    // and the count.
    Engine::Gamepad::SetLeftStick({0.01f, 0});
    Rest(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(0, cursor->stayCountTime());
}

TEST_F(CursorHandlerTest, HoverBeatsDefaultDragBeatsHoverAndOffScreenBeatsEverything) {
    using Utilities::DomainEvents;
    MoveTo({150, 150});
    EXPECT_EQ(Listed(0), Current());
    EXPECT_EQ(eye, cursor->lastCastedObject.get());
    EXPECT_EQ(Engine::Vector3(150, 150, 0), image->transform()->position()) << "the image follows the pointer";
    EXPECT_EQ(Listed(0)->Default, image->sprite());
    // A press over the same hoverable changes only the sprite, from the entry's Default to its
    // Pressed.
    Engine::Input::SetMouseButton(0, true);
    world().Tick();
    EXPECT_EQ(Listed(0)->Pressed, image->sprite());
    Engine::Input::SetMouseButton(0, false);
    world().Tick();

    MoveTo({-5, 150});
    EXPECT_EQ(&setting->Hide, Current());
    MoveTo({150, 150});
    EXPECT_EQ(Listed(0), Current()) << "back on screen, the hover picture in the same frame";
    MoveTo({1000, 1081});
    EXPECT_EQ(&setting->Hide, Current());

    // Raised while the pointer is off screen. The drag stays on over the following frames until
    // the end event, with no need to raise it again.
    DomainEvents::Raise(Controllers::CameraDragEvent{});
    MoveTo({150, 150});
    EXPECT_EQ(&setting->Drag, Current());
    MoveTo({350, 150});
    EXPECT_EQ(Listed(1), Current()) << "the hovered picture lists Hide: no drag picture";
    MoveTo({1000, 500});
    EXPECT_EQ(&setting->Drag, Current());
    // The picture is chosen per frame, so the end of the drag is looked for after one more move.
    DomainEvents::Raise(std::make_shared<Inputs::DragEndEvent>());
    MoveTo({1001, 500});
    EXPECT_EQ(&setting->Default, Current());
}

// Each move is 10 px in 1/60 s, far above the 50 px/s that count as movement, so a hidden cursor
// here cannot come from resting.
TEST_F(CursorHandlerTest, ALetterBoxHidesTheCursorUntilAnotherLetterBoxState) {
    using Common::ActionEvent, Common::ActionType, Common::ActionState;
    auto raise = [](ActionType type, ActionState state) {
        Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(type, state, ""));
    };
    raise(ActionType::LetterBox_Cinema, ActionState::Start);
    MoveTo({500, 500});
    EXPECT_FALSE(Shown());
    // An End state alone does not bring the cursor back; the action must be one of the letter box
    // types.
    raise(ActionType::Talk, ActionState::End);
    MoveTo({510, 500});
    EXPECT_FALSE(Shown()) << "other actions leave the flag";
    raise(ActionType::LetterBox_Cinema, ActionState::End);
    MoveTo({520, 500});
    EXPECT_TRUE(Shown());
    raise(ActionType::LetterBox_Common, ActionState::Start);
    MoveTo({530, 500});
    EXPECT_FALSE(Shown());
}

TEST_F(CursorHandlerTest, TheHardwareCursorSettingShowsTheSystemCursorAndNeverTheImage) {
    EXPECT_FALSE(Engine::Cursor::visible());
    Engine::DebugConsole::SetPanelVisible(true);
    EXPECT_TRUE(cursor->forceDisplayHardwareCursor);
    // Opening the console sets the flag, but this test reads the system cursor's visibility only
    // after a press, when the rule is applied.
    Engine::Input::SetMouseButton(0, true);
    world().Tick();
    EXPECT_TRUE(Engine::Cursor::visible()) << "the rule is applied again on a left press";
    EXPECT_TRUE(Shown()) << "the console only brings the system cursor";
    Engine::Input::SetMouseButton(0, false);
    world().Tick();

    // The setting goes on and the console is closed, so this half checks the setting. Unlike the
    // console, it also takes the image away.
    setting->displayHardwareCursor = true;
    Engine::DebugConsole::SetPanelVisible(false);
    MoveTo({600, 500});
    EXPECT_FALSE(Shown());
    Engine::Input::SetMouseButton(0, true);
    world().Tick();
    EXPECT_TRUE(Engine::Cursor::visible());
    EXPECT_FALSE(Shown());
}

// The highlight reaches the hovered object, its children and its parents.
TEST_F(CursorHandlerTest, TheHighlightMovesWithTheHoverAndStaysOverEmptySpace) {
    auto* eyeLit = eye->AddComponent<Lit>();
    auto* child = Engine::GameObject::Create("Child", eye->transform())->AddComponent<Lit>();
    // The canvas is the parent of Eye and Move alike, so it belongs to both highlights.
    auto* parentLit = canvas->gameObject()->AddComponent<Lit>();
    auto* moveLit = move->AddComponent<Lit>();
    MoveTo({150, 150});
    EXPECT_TRUE(eyeLit->on && child->on && parentLit->on);
    EXPECT_FALSE(moveLit->on);
    MoveTo({1000, 500});
    EXPECT_TRUE(eyeLit->on) << "nothing is cast over empty space";
    // The old highlight has to go off before the new one comes on. In the other order the canvas,
    // shared by both, would end up dark.
    MoveTo({350, 150});
    EXPECT_FALSE(eyeLit->on || child->on);
    EXPECT_TRUE(moveLit->on && parentLit->on);
}

TEST_F(CursorHandlerTest, ATargetListedTwiceIsLoggedAndTheFirstPictureKept) {
    // Replaced before the second handler wakes, so its map is built from this list.
    setting->CursorInfos = {Info({CursorTarget::NPO_Eye, CursorTarget::NPO_Check}),
                            Info({CursorTarget::NPO_Check}), Info({CursorTarget::NPO_Move})};
    Engine::LogCapture log;
    auto* go = Engine::GameObject::Create("Second");
    auto* second = go->AddComponent<UI::CursorHandler>();
    world().Tick();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NPO_Check is listed in more than one CursorInfo"));
    // Four listings with one duplicate give three keys. Check stays with entry 0, which leaves
    // entry 1 with no target of its own. The assert stops the test before at() could throw on a
    // missing key.
    ASSERT_EQ(3u, second->cursorMap().size());
    EXPECT_EQ(Listed(0), second->cursorMap().at(CursorTarget::NPO_Check));
    EXPECT_EQ(Listed(2), second->cursorMap().at(CursorTarget::NPO_Move));
}

}  // namespace
