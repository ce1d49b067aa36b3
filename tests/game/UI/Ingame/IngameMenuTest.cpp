// The pause menu: when the back key may open it, its story and question paths, and the settings
// screen over it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Items/ItemStorageController.h"
#include "game/Items/ItemStorageDisplayer.h"
#include "game/Items/OnItemDetailShowing.h"
#include "game/Items/OnItemStorageStateChanged.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Talk/TalkManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Ingame/IngameUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/Setting/SystemSettingController.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/UI/CommonUIFixture.h"

using namespace Tarn;
using State = Items::ItemStorageDisplayer::ViewState;

namespace {

// Builds the in-game UI by hand: a root with its middle and lower parts, the menu under the middle
// part with its panel, dim image and four buttons, the settings screen as an object of its own,
// and the popup holder. The UIManager gets the popups and the root, so the menu is reached through
// the same objects as in the game. The tests then call the menu directly and let world() pass the
// time.
class IngameMenuTest : public TarnTest::CommonUIFixture {
public:
    IngameMenuTest() {
        input = Inputs::InputManager::I();
        auto* ingame = Engine::GameObject::Create("IngameUI");
        root = ingame->AddComponent<UI::IngameUI>();
        auto* middle = Engine::GameObject::Create("Middle", ingame->transform());
        root->Middle = middle->AddComponent<UI::IngameUI_Middle>();
        auto* lower = Engine::GameObject::Create("Lower", ingame->transform());
        root->Lower = lower->AddComponent<UI::IngameUI_Lower>();
        auto* menuObject = Engine::GameObject::Create("Menu", middle->transform());
        // The object stays inactive while its references are filled in below, so the menu is never
        // active with null buttons or a null fade group.
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<UI::IngameMenu>();
        menu->m_fadeGroup =
            Engine::GameObject::Create("Panel", menuObject->transform())->AddComponent<Engine::CanvasGroup>();
        menu->m_mask =
            Engine::GameObject::Create("Dim", menuObject->transform())->AddComponent<Engine::Image>();
        // The buttons hang under the fade group's panel and not under the menu itself, so they
        // fade together with it.
        auto button = [&](const char* name) {
            return Engine::GameObject::Create(name, menu->m_fadeGroup->transform())
                ->AddComponent<Engine::Button>();
        };
        menu->m_settingBtn = button("Settings");
        menu->m_toHomeBtn = button("Home");
        menu->m_exitBtn = button("Exit");
        menu->m_returnBtn = button("Return");
        menu->m_exitMsg = "Text/Menu/Exit";
        menu->m_goHomeMsg = "Text/Menu/Home";
        auto* settingObject = Engine::GameObject::Create("Settings");
        // It has to start inactive: an active settings screen is one of the reasons for which the
        // menu refuses the back key.
        settingObject->SetActive(false);
        setting = settingObject->AddComponent<UI::SystemSettingController>();
        menu->m_setting = setting;
        popups = Engine::GameObject::Create("Popups")->AddComponent<UI::PopupUIHandler>();
        popups->Init();
        UI::UIManager::I()->m_popupUIController = popups;
        UI::UIManager::I()->AttachRoot(UI::UIType::Ingame, root);
        UI::UIManager::I()->SetCurrent(UI::UIType::Ingame);
        // Init comes last, when the menu, its settings screen and the popups exist and the root is
        // the current one; the frame after it lets the new objects settle before a test begins.
        root->Middle->Init();
        world().Tick();
    }
    // Opens the menu and waits out its fade; 0.6 s is the margin these tests give to a single fade
    // or dialog. A fatal assertion here leaves this helper only, so the calling test still runs on
    // after a failure.
    void Open() {
        menu->Show(true);
        world().RunFor(0.6f);
        ASSERT_TRUE(menu->IsOpen());
        ASSERT_FALSE(menu->IsPerforming());
    }
    // Publishes a bar state without needing a bar in the world: the event alone tells the menu
    // what the bar is doing.
    void Bar(State state) { Utilities::DomainEvents::Raise(Items::OnItemStorageStateChanged{state}); }

    Inputs::InputManager* input = nullptr;
    UI::IngameUI* root = nullptr;
    UI::IngameMenu* menu = nullptr;
    UI::SystemSettingController* setting = nullptr;
    UI::PopupUIHandler* popups = nullptr;
    // The case table's lambdas reach the fixture through an IngameMenuTest reference, and a
    // protected member of a base class can't be reached that way from the test's own derived
    // class, hence a public accessor.
    UI::CommonUI* Common() const { return common; }
};

// Each case brings about a single reason to refuse, checks the refusal and takes the reason away
// again. The cases share one menu, so a clear that left something behind would make the following
// cases pass for the wrong reason.
TEST_F(IngameMenuTest, TheBackKeyOpensAndClosesItOnlyWhenNothingElseIsInCharge) {
    // Adding and removing must use the same lock object, so it lives outside the table and the
    // lambdas capture it by reference.
    Inputs::InputLock all(Inputs::LockType::All);
    struct Case {
        const char* what;
        // These are std::function and not plain function pointers because the lock case captures a
        // local.
        std::function<void(IngameMenuTest&)> set, clear;
    };
    const Case cases[] = {
        {"the settings screen is open", [](IngameMenuTest& f) { f.setting->gameObject()->SetActive(true); },
         [](IngameMenuTest& f) { f.setting->gameObject()->SetActive(false); }},
        {"the story hides the bar", [](IngameMenuTest& f) { f.Bar(State::Hide); },
         [](IngameMenuTest& f) { f.Bar(State::Show); }},
        {"an item detail shows",
         [](IngameMenuTest&) { Utilities::DomainEvents::Raise(Items::OnItemDetailShowing{true}); },
         [](IngameMenuTest&) { Utilities::DomainEvents::Raise(Items::OnItemDetailShowing{false}); }},
        {"input is fully locked", [&all](IngameMenuTest& f) { f.input->AddLock(all); },
         [&all](IngameMenuTest& f) { f.input->RemoveLock(all); }},
        {"the message dialog shows",
         [](IngameMenuTest& f) { f.Common()->Dialog()->gameObject()->SetActive(true); },
         [](IngameMenuTest& f) { f.Common()->Dialog()->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        c.set(*this);
        EXPECT_FALSE(menu->IsAllowEsc()) << c.what;
        // The back key is sent although it is refused, and the time of a whole fade passes, so an
        // opening that merely starts late is caught too.
        menu->OnBack();
        world().RunFor(0.6f);
        EXPECT_FALSE(menu->IsOpen()) << c.what;
        c.clear(*this);
        // Being allowed again right after the clear shows that this reason alone was blocking.
        EXPECT_TRUE(menu->IsAllowEsc()) << c.what;
    }
    // The back stack backing and a view transition are read from their owners; both are false here.
    menu->OnBack();
    world().RunFor(0.6f);
    EXPECT_TRUE(menu->IsOpen());
    // While open, the menu holds locks on turning the camera and on clicks, and lies on top of the
    // back stack.
    EXPECT_TRUE(input->IsLock(Inputs::LockType::CameraRotate));
    EXPECT_TRUE(input->IsLock(Inputs::LockType::Click));
    EXPECT_EQ(menu, Inputs::BackManager::I()->Peek());
    menu->Show(true);  // open and idle: nothing
    world().Tick();
    EXPECT_FALSE(menu->IsPerforming());
    // OnBack works both ways: it opened the closed menu above and closes the open one here.
    menu->OnBack();
    world().RunFor(0.6f);
    EXPECT_FALSE(menu->IsOpen());
    // Closing must give back everything that opening took. A lock left behind would keep the
    // game's input blocked, and an entry left on the back stack would still point to a closed
    // menu.
    EXPECT_EQ(Inputs::LockType::None, input->LockType());
    EXPECT_EQ(nullptr, Inputs::BackManager::I()->Peek());
}

// The exit question keeps the menu performing, a state in which Return() is ignored. The story's
// Hide is stronger: it closes the menu at once from that state and releases the input locks as
// well.
TEST_F(IngameMenuTest, AStoryStepHidingTheBarClosesTheMenuEvenMidAction) {
    Open();
    menu->ExitGame();
    ASSERT_TRUE(menu->IsPerforming());
    Bar(State::Hide);
    world().RunFor(0.6f);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Inputs::LockType::None, input->LockType());
}

// An unanswered question keeps the menu performing. Cancel has to end that state without closing
// the menu, otherwise its other buttons would stay dead.
TEST_F(IngameMenuTest, CancellingEitherQuestionLeavesTheMenuUsable) {
    Open();
    using Ask = void (*)(UI::IngameMenu*);
    // Two lambdas have two different types, so both are turned into the same function pointer type
    // to fit into one braced list.
    for (Ask ask :
         {Ask{[](UI::IngameMenu* m) { m->ExitGame(); }}, Ask{[](UI::IngameMenu* m) { m->ToHome(); }}}) {
        ask(menu);
        ASSERT_TRUE(menu->IsPerforming());
        // The dialog gets time to open before it is answered, and after the answer the same time
        // to close before the menu is expected to be idle.
        world().RunFor(0.6f);
        common->Dialog()->PressCancel();
        world().RunFor(0.6f);
        EXPECT_FALSE(menu->IsPerforming());
        EXPECT_TRUE(menu->IsOpen());
    }
    // Checked before the confirmed round, so that neither cancel can have asked for the quit that
    // is expected below.
    EXPECT_FALSE(Engine::Application::quitRequested());
    menu->ExitGame();
    world().RunFor(0.6f);
    // The capture starts after the question is up, so the expected line can come only from the
    // confirm. No frame runs between the confirm and the two checks: the quit is requested within
    // the call.
    Engine::LogCapture log;
    common->Dialog()->PressConfirm();
    EXPECT_TRUE(log.Contains("離開遊戲"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

// Confirming the way home does several things in a fixed order of time: the running talk is
// skipped and the gamepad hints are hidden within the confirm itself, then the mask fades to
// black, and the way home is logged after the fade.
TEST_F(IngameMenuTest, GoingHomeSkipsTheTalkHidesTheHintsAndFadesToBlackInHalfASecond) {
    TalkManager::I()->Enter("Talk/Ch1/Intro");
    std::vector<std::string> actions;
    // Records an action as its state name and value in one string, so a single comparison checks
    // state, value and number of events; a state without a name would show as "?".
    struct Spy {
        std::vector<std::string>* out;
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        void On(const std::shared_ptr<Common::ActionEvent>& e) {
            out->push_back(std::string(Engine::EnumName(e->State).value_or("?")) + " " + e->Value);
        }
    } spy{&actions, {}};
    Utilities::DomainEvents::Register<&Spy::On>(&spy);
    auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<UI::GamepadOverlayHandler>();
    common->m_gamepadOverlay = overlay;
    Open();
    menu->ToHome();
    world().RunFor(0.6f);
    Engine::LogCapture log;
    common->Dialog()->PressConfirm();
    // No frame has run since the confirm, so the skip is raised inside the call, exactly once and
    // with the key of the talk entered above.
    EXPECT_EQ(std::vector<std::string>{"Skip Talk/Ch1/Intro"}, actions);
    EXPECT_TRUE(overlay->IsHideByTransition);
    // The two waits bracket the half second: after 0.4 s the fade is still running, after 0.55 s
    // it has ended.
    world().RunFor(0.4f);
    EXPECT_FALSE(log.Contains("[IngameMenu] go home"));
    world().RunFor(0.15f);
    EXPECT_TRUE(log.Contains("[IngameMenu] go home"));
    EXPECT_FLOAT_EQ(1, common->Mask->m_mask->color().a);
    // The spy and its list are locals of this test, so the registration must end before they do,
    // or a later event would call into a dead stack frame.
    Utilities::DomainEvents::Unregister<&Spy::On>(&spy);
}

TEST_F(IngameMenuTest, TheSettingsScreenKeepsTheMenuOpenUnderTheBlurUntilItCloses) {
    Open();
    menu->EnterSystemSetting();
    // One frame is enough for the settings object to be active and held by the popup holder; the
    // menu stays open beneath it.
    world().Tick();
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_TRUE(popups->IsAdded(setting->gameObject()));
    EXPECT_TRUE(menu->IsOpen());
    menu->Return();  // busy: ignored
    // Waits for as long as a close would take, which tells an ignored Return() from one that is
    // merely still fading.
    world().RunFor(0.6f);
    EXPECT_TRUE(menu->IsOpen());
    // Closing the settings takes the object off the popup holder and ends the menu's performing
    // state. The same Return() that was ignored above then works.
    setting->Close();
    world().RunFor(0.6f);
    EXPECT_FALSE(popups->IsAdded(setting->gameObject()));
    EXPECT_FALSE(menu->IsPerforming());
    menu->Return();
    world().RunFor(0.6f);
    EXPECT_FALSE(menu->IsOpen());
}

// The bar's two roads to the menu: its menu button closes the bar and opens the menu; the option
// button's event opens the menu over a bar in any state but hidden, leaving the bar as it is.
TEST_F(IngameMenuTest, TheBarOpensTheMenuFromItsButtonAndFromTheOptionEvent) {
    auto* barObject = Engine::GameObject::Create("ItemStorage", root->Lower->transform());
    // The bar is kept inactive until its displayer and menu button are assigned, then switched on
    // and given a frame before the event that tells it the game flow is ready.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<Items::ItemStorageController>();
    auto* view = Engine::GameObject::Create("Bar", barObject->transform())
                     ->AddComponent<Items::ItemStorageDisplayer>();
    bar->m_displayer = view;
    bar->m_itemBarMenuBtn =
        Engine::GameObject::Create("Menu", view->transform())->AddComponent<Engine::Button>();
    barObject->SetActive(true);
    world().Tick();
    Utilities::DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});

    struct Case {
        const char* what;
        void (*put)(Items::ItemStorageDisplayer*);
        bool button;  // the bar's menu button, else the option button's event
        bool menuOpens;
        State barAfter;
    };
    using D = Items::ItemStorageDisplayer;
    // The rows run on one bar, each starting from the state the row before left: the button row
    // leaves it closed, and the next row opens it again before raising its event. The row that
    // hides the bar comes last, so no other row has to bring it back.
    const Case cases[] = {
        {"menu button on the open bar", [](D* v) { v->PerformOpen(); }, true, true, State::Close},
        {"option event over the open bar", [](D* v) { v->PerformOpen(); }, false, true, State::Open},
        {"option event over the shown bar", [](D* v) { v->PerformShow(); }, false, true, State::Show},
        {"option event over the closed bar", [](D* v) { v->PerformClose(); }, false, true, State::Close},
        {"option event while the story hides the bar", [](D* v) { v->PerformHide(); }, false, false,
         State::Hide},
    };
    for (const Case& c : cases) {
        c.put(view);
        // Without this frame the menu would judge by the state of the previous row: in the last
        // row it would still take the bar for closed and open.
        world().Tick();  // the bar publishes its state
        if (c.button)
            bar->m_itemBarMenuBtn->Press();
        else
            Utilities::DomainEvents::Raise(OpenIngameUIEvent{});
        world().RunFor(0.6f);
        EXPECT_EQ(menu->IsOpen(), c.menuOpens) << c.what;
        EXPECT_EQ(view->CurrentState(), c.barAfter) << c.what;
        // The hidden row never opens the menu, so there is nothing to close. After the other rows
        // the close must succeed, since a menu left open would satisfy the next row's check
        // without its button or event doing anything.
        if (menu->IsOpen()) {
            menu->Return();
            world().RunFor(0.6f);
            ASSERT_FALSE(menu->IsOpen()) << c.what;
        }
    }
}

}  // namespace
