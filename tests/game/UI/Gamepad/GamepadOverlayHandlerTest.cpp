// The gamepad hint panel: which rows it builds and in what order, when it cross-fades, and the
// datatable flags it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageTextChanger.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Gamepad/GamepadOverlayIcon.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using Inputs::GamepadOverlayData;

namespace {

// The constructor prepares what the panel reads (content, key settings, input and the datatable),
// but the panel itself comes only from MakeOverlay. That lets a test put something in place first,
// such as a log capture that has to hear Init. The raw pointers at the end are plain handles to
// components on scene objects, not owners.
class GamepadOverlayTest : public TarnTest::FreshWorld {
public:
    GamepadOverlayTest() {
        EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        Engine::Screen::SetResolution(1920, 1080);
        // "back" is listed twice on purpose. The two entries differ in button and text, so a row
        // reading Hint/Back rather than Hint/Second shows which one was kept. "either" names a
        // second button, "nothing", that the tests expect to be unknown, while "or" and "both"
        // name two usable ones.
        Settings::SettingManager::I()->Game()->Gamepad->OverlayKeys = {
            {"back", "buttonEast", "", "Button", "Hint/Back"},
            {"either", "buttonSouth", "nothing", "or", "Hint/Either"},
            {"both", "buttonSouth", "start", "and", "Hint/Both"},
            {"or", "buttonSouth", "buttonEast", "or", "Hint/Or"},
            {"menu", "start", "", "Button", "Hint/Menu"},
            {"back", "start", "", "Button", "Hint/Second"},
        };
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<Inputs::InputManager>();
        // The handler is assigned by hand and before Init, so it is already in place when the
        // manager starts up.
        input->m_gamepadHandler = rig->AddComponent<Inputs::GamepadHandler>();
        input->Init(false);
        Datatable::DatatableManager::I()->Init(true);
    }
    // Pairs with the Mount in the constructor, so the demo pack does not stay mounted for the next
    // test.
    ~GamepadOverlayTest() override { Engine::ContentPack::Unmount(); }

    // Builds the panel by hand. The object stays inactive while its references are filled in, so
    // nothing that runs on activation sees half-set fields; it is activated only then, and Init
    // comes last because it needs them all.
    void MakeOverlay() {
        auto* go = Engine::GameObject::Create("GamepadOverlay");
        go->SetActive(false);
        overlay = go->AddComponent<UI::GamepadOverlayHandler>();
        panel = go->AddComponent<Engine::CanvasGroup>();
        overlay->m_overlayCanvasGroup = panel;
        textRoot = Engine::GameObject::Create("Texts", go->transform())->transform();
        iconRoot = Engine::GameObject::Create("Icons", go->transform())->transform();
        // Both templates hang under the panel itself, not under textRoot or iconRoot. Rows and
        // Icon walk the children of those roots, so a template can never be counted as a row.
        auto* text = Engine::GameObject::Create("TextRow", go->transform());
        text->AddComponent<Engine::Text>();
        overlay->m_textTemplate = text->AddComponent<Languages::LanguageTextChanger>();
        text->SetActive(false);
        auto* iconRow = Engine::GameObject::Create("IconRow", go->transform());
        auto* icon = iconRow->AddComponent<UI::GamepadOverlayIcon>();
        auto image = [iconRow](const char* name) {
            return Engine::GameObject::Create(name, iconRow->transform())->AddComponent<Engine::Image>();
        };
        icon->icon1 = image("Icon1");
        icon->icon2 = image("Icon2");
        icon->additionalIcon = image("Joiner");
        iconRow->SetActive(false);
        overlay->m_iconTemplate = icon;
        overlay->m_textRoot = textRoot;
        overlay->m_iconRoot = iconRoot;
        // Each call makes a new sprite. The two joiners are therefore different objects, and
        // comparing them by identity tells an "and" row from an "or" row.
        auto sprite = [] {
            return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2},
                                          {0.5f, 0.5f});
        };
        overlay->m_eitherBtnSprite = sprite();
        overlay->m_combineBtnSprite = sprite();
        go->SetActive(true);
        overlay->Init();
    }
    // Switches the input to gamepad mode by pushing the right stick halfway, then lets the stick
    // go so that later frames run without deflection. The ASSERT leaves only this helper when it
    // fails; the calling test goes on.
    void UseGamepad() {
        Engine::Gamepad::Connect("Xbox Pad");
        Engine::Gamepad::SetRightStick({0.5f, 0});
        world().RunFrames(2);
        Engine::Gamepad::SetRightStick({0, 0});
        world().RunFrames(2);
        ASSERT_TRUE(input->IsGamepad());
    }
    // Turns seconds into frames of 0.05 s, 20 to the second. Adding 0.5 before the cast rounds to
    // the nearest count, so a product just under a whole number does not lose a frame: 0.45 s
    // gives 9.5, cut to 9 frames.
    void Run(float seconds) { world().RunFrames(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }
    // The text keys of the shown text rows, top to bottom.
    std::vector<std::string> Rows() const {
        std::vector<std::string> keys;
        for (int i = 0; i < textRoot->childCount(); ++i) {
            Engine::GameObject* row = textRoot->GetChild(i)->gameObject();
            // Inactive children are skipped, because rows left over from a longer list may still
            // sit under the root.
            if (row->activeSelf()) keys.push_back(row->GetComponent<Languages::LanguageTextChanger>()->Key);
        }
        return keys;
    }
    // Finds the icon row by its place among the shown rows, not by child index. The counter moves
    // only for active rows, since && stops before n++ on an inactive one: with children inactive,
    // active, active, Icon(1) is the third child. The result is null when fewer rows are shown.
    UI::GamepadOverlayIcon* Icon(int shownIndex) const {
        int n = 0;
        for (int i = 0; i < iconRoot->childCount(); ++i) {
            Engine::GameObject* row = iconRoot->GetChild(i)->gameObject();
            if (row->activeSelf() && n++ == shownIndex) return row->GetComponent<UI::GamepadOverlayIcon>();
        }
        return nullptr;
    }
    static bool Shows(const Engine::Ref<Engine::Image>& image) { return image->gameObject()->activeSelf(); }
    // The flag's enum name is its key in the datatable. The row is used without a check, so the
    // table has to be initialized and hold that key.
    bool Flag(UI::GamepadFlagNames name) const {
        return Datatable::DatatableManager::I()->GetValue(Engine::EnumName(name).value_or(""))->BoolValue;
    }

    Inputs::InputManager* input = nullptr;
    UI::GamepadOverlayHandler* overlay = nullptr;
    Engine::CanvasGroup* panel = nullptr;
    Engine::Transform* textRoot = nullptr;
    Engine::Transform* iconRoot = nullptr;
};

TEST_F(GamepadOverlayTest, ADuplicateKeyIsLoggedTheFirstKeptAndStartUpGoesOn) {
    // The capture has to start before MakeOverlay, because the duplicate is reported from Init.
    Engine::LogCapture log;
    MakeOverlay();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GamepadOverlayHandler.Init : back is listed twice"));
    UseGamepad();
    // One known and one unknown key together: the unknown one is logged and must not keep the
    // known one from getting its row.
    overlay->Refresh({"back", "missing"});
    Run(1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "GamepadOverlayHandler.Refresh : missing is not found in GamepadSetting"));
    EXPECT_EQ(std::vector<std::string>{"Hint/Back"}, Rows());
    EXPECT_FLOAT_EQ(1, panel->alpha());
}

TEST_F(GamepadOverlayTest, RowsShowTopToBottomAlsoWhenReusedFromALongerList) {
    MakeOverlay();
    UseGamepad();
    overlay->Refresh({"menu", "or", "both", "either", "back"});
    Run(1);
    EXPECT_EQ((std::vector<std::string>{"Hint/Menu", "Hint/Or", "Hint/Both", "Hint/Either", "Hint/Back"}),
              Rows());
    // Three rows after five: the two surplus rows have to disappear and the others take new texts.
    // "either" moves from fourth to first, so a row that kept its old text or place would show up
    // here.
    overlay->Refresh({"either", "menu", "back"});
    Run(1);
    EXPECT_EQ((std::vector<std::string>{"Hint/Either", "Hint/Menu", "Hint/Back"}), Rows());
    // The joiner shows only between two buttons: "or" with one known button has none.
    UI::GamepadOverlayIcon* either = Icon(0);
    ASSERT_NE(nullptr, either);
    EXPECT_TRUE(Shows(either->icon1));
    EXPECT_FALSE(Shows(either->icon2));
    EXPECT_FALSE(Shows(either->additionalIcon));
    overlay->Refresh({"both", "or"});
    Run(1);
    // "both" is joined with "and" and takes the combine sprite; "or" has two known buttons this
    // time, so it gets the either sprite and a second icon.
    EXPECT_EQ(overlay->m_combineBtnSprite, Icon(0)->additionalIcon->sprite());
    EXPECT_EQ(overlay->m_eitherBtnSprite, Icon(1)->additionalIcon->sprite());
    EXPECT_TRUE(Shows(Icon(1)->icon2));
}

TEST_F(GamepadOverlayTest, TheSameListCausesNoFadeAndAHiddenPanelRebuildsWithoutFadingIn) {
    MakeOverlay();
    UseGamepad();
    overlay->Refresh({"back"});
    Run(1);
    ASSERT_FLOAT_EQ(1, panel->alpha());
    overlay->Refresh({"back"});
    // Alpha is checked after each frame. A needless fade out and back in could be over within a
    // second, and a single check at the end would miss it.
    for (int i = 0; i < 10; ++i) {
        world().Tick(0.05f);
        EXPECT_FLOAT_EQ(1, panel->alpha()) << i;
    }

    overlay->IsHideByTransition = true;
    Run(1);
    EXPECT_FLOAT_EQ(0, panel->alpha());
    // The list changes while the panel is hidden. The rows must be rebuilt now, yet alpha has to
    // stay 0 until the hide flag is cleared.
    overlay->Refresh({"menu"});
    Run(1);
    EXPECT_EQ(std::vector<std::string>{"Hint/Menu"}, Rows()) << "rebuilt for a later show";
    EXPECT_FLOAT_EQ(0, panel->alpha());

    overlay->IsHideByTransition = false;
    world().Tick(0.05f);  // the change is seen
    world().Tick(0.05f);  // and acted on one frame later
    // Counted from the cleared flag, 2 + 8 = 10 frames (0.5 s) pass with alpha still 0, and 9 more
    // (0.45 s) bring it to 1. Changing a fade time or the frame length shifts both checks.
    Run(0.4f);
    EXPECT_FLOAT_EQ(0, panel->alpha()) << "a fade out first, also from transparent";
    Run(0.45f);
    EXPECT_FLOAT_EQ(1, panel->alpha());
}

TEST_F(GamepadOverlayTest, SwitchingToTheMouseFadesThePanelOutAndKeepsTheRows) {
    MakeOverlay();
    UseGamepad();
    overlay->Refresh({"back", "menu"});
    Run(1);
    ASSERT_FLOAT_EQ(1, panel->alpha());
    // Moving the pointer is what takes the input out of gamepad mode.
    Engine::Input::SetMousePosition({300, 300});
    world().RunFrames(2, 0.05f);
    ASSERT_FALSE(input->IsGamepad());
    Run(0.5f);
    EXPECT_FLOAT_EQ(0, panel->alpha());
    // Rows looks at each row's own active state, not at the panel's alpha, so this shows that the
    // rows stay active beneath a transparent panel.
    EXPECT_EQ((std::vector<std::string>{"Hint/Back", "Hint/Menu"}), Rows());
}

TEST_F(GamepadOverlayTest, TheLockFlagsFollowTheEffectiveLock) {
    using UI::GamepadFlagNames;
    MakeOverlay();
    // A frame has to pass before the flags are read, here and after each lock change. UseGamepad
    // is not called, so the flags are kept up to date without gamepad mode too.
    world().Tick();
    EXPECT_TRUE(Flag(GamepadFlagNames::Gamepad_CameraRotate));
    EXPECT_TRUE(Flag(GamepadFlagNames::Gamepad_Zoom));
    Inputs::InputLock drag(Inputs::LockType::Drag), motion(Inputs::LockType::Motion),
        zoom(Inputs::LockType::Zoom);
    input->AddLock(drag);
    world().Tick();
    EXPECT_TRUE(Flag(GamepadFlagNames::Gamepad_CameraRotate)) << "Drag alone";
    // Locks add up: Drag is still held here, and the camera flag falls only for the two together.
    input->AddLock(motion);
    world().Tick();
    EXPECT_FALSE(Flag(GamepadFlagNames::Gamepad_CameraRotate)) << "Drag and Motion";
    input->AddLock(zoom);
    world().Tick();
    EXPECT_FALSE(Flag(GamepadFlagNames::Gamepad_Zoom));
    // A rebuilt table gets the flags again at once.
    Datatable::DatatableManager::I()->Init(true);
    // No frame runs between the rebuild and this check, so the flags must be written back as part
    // of the rebuild and not by the next update.
    EXPECT_FALSE(Flag(GamepadFlagNames::Gamepad_Zoom));
    // Drops all three locks at once, after which a single frame is enough to raise both flags
    // again.
    input->ResetLocks();
    world().Tick();
    EXPECT_TRUE(Flag(GamepadFlagNames::Gamepad_CameraRotate));
    EXPECT_TRUE(Flag(GamepadFlagNames::Gamepad_Zoom));
}

}  // namespace
