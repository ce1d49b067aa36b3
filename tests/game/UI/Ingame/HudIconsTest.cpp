// The HUD's camera and photo-collection icons on the demo's in-game root, over views built in code.
#include "tests/game/UI/Ingame/HudFixture.h"

namespace {

using namespace Tarn;
using Tarn::Utilities::DomainEvents;
using HudIconsTest = HudTest::HudFixture;

TEST_F(HudIconsTest, TheIconShowsExactlyWhileFlowViewAndLocksAllowIt) {
    Tick();
    EXPECT_EQ(IconAlpha(), 0.0f) << "hidden at once on init";
    EXPECT_FALSE(Flag(UI::GamepadFlagNames::Gamepad_Camera));
    struct Case {
        const char* name;
        bool flow;
        std::shared_ptr<View> view;
        Inputs::LockType lock;
        bool shown;
    };
    // The cases run one after another on the same icon, so each starts from the state the one
    // before left. The three hidden cases in a row make the last one bring the icon back from
    // alpha 0, with a lock of a kind that does not concern it.
    const std::vector<Case> cases = {
        {"flow off", false, panorama, Inputs::LockType::None, false},
        {"allowed on the panorama", true, panorama, Inputs::LockType::None, true},
        {"allowed in the camera view", true, photo, Inputs::LockType::None, true},
        {"a view not in the list", true, other, Inputs::LockType::None, false},
        {"a Photography lock", true, panorama, Inputs::LockType::Photography, false},
        {"an All lock", true, panorama, Inputs::LockType::All, false},
        {"a Click lock only", true, panorama, Inputs::LockType::Click, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->IsFlowSupportCameraIcon = c.flow;
        // The transition is started but not waited for; the 80 frames below have to cover it as
        // well as the icon's fade.
        manager->TransitionTo(c.view.get()).Forget();
        Inputs::InputLock lock(c.lock);
        if (c.lock != Inputs::LockType::None) Inputs::InputManager::I()->AddLock(lock);
        Tick(80);
        EXPECT_EQ(IconAlpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(Flag(UI::GamepadFlagNames::Gamepad_Camera), c.shown);
        // The lock must go before the next case. A Photography lock left in place would keep the
        // icon hidden in the Click case, which expects it shown.
        if (c.lock != Inputs::LockType::None) Inputs::InputManager::I()->RemoveLock(lock);
    }
}

TEST_F(HudIconsTest, TheFirstHeldListedItemGivesTheIconItsPicture) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    // Two separate sprites on one texture. The checks compare the sprite objects, so it is clear
    // which entry supplied the picture.
    auto held = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f), 100);
    auto later = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2), Engine::Vector2(0.5f, 0.5f), 100);
    Engine::Image* image = camera->m_imageIcon.get();
    ASSERT_NE(image, nullptr);
    auto before = image->sprite();
    // Both entries ask for the same item, so once it is held both match and only their order
    // decides.
    camera->m_cameraRequireItems = {{"Item/Ch1/Key", held}, {"Item/Ch1/Key", later}};
    camera->CheckIconSprite();
    EXPECT_EQ(image->sprite(), before) << "nothing held: the picture stays";
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{"Item/Ch1/Key"});
    camera->CheckIconSprite();
    EXPECT_EQ(image->sprite(), held);
    // The icon already shows `held`. If the search went past the first match because its sprite is
    // null, the picture would change to `later`.
    camera->m_cameraRequireItems = {{"Item/Ch1/Key", nullptr}, {"Item/Ch1/Key", later}};
    camera->CheckIconSprite();
    EXPECT_EQ(image->sprite(), held) << "the first held entry has no sprite: nothing changes";
}

TEST_F(HudIconsTest, ThePlayersSwitchHidesTheBarAndBringsItBackOnlyWhenAllowed) {
    Items::ItemStorageController* bar = UI::UIManager::I()->ItemStorage();
    ASSERT_NE(bar, nullptr);
    // The item has to be added before Show, since the bar does not appear while it holds nothing.
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{"Item/Ch1/Key"});
    bar->AllowShow(true);
    bar->Show();
    ASSERT_EQ(bar->StorageState(), Items::ItemStorageState::Show) << "an empty bar never shows";
    ShowIcon();
    Engine::Quaternion look = Engine::Quaternion::Euler(0, 40, 0);
    // Turns the panorama to a heading of 40 degrees before the switch. A heading other than 0 is
    // needed to tell a carried-over direction from a camera at its default.
    manager->camManager()->activeController()->FocusHandler().ForceOrientation(look);
    DomainEvents::Raise(SwitchCameraUIEvent{});
    Tick(80);
    EXPECT_EQ(manager->activeView(), photo.get());
    EXPECT_EQ(sounds, std::vector<std::string>{"SFX/UI/CameraOn"});
    EXPECT_EQ(barRequests, std::vector<std::string>{"Hide"});
    // The active controller is fetched again, because after the switch it belongs to the camera
    // view and no longer to the panorama.
    Engine::Transform* cam = manager->camManager()->activeController()->SlaveCameraTrans();
    EXPECT_NEAR(cam->eulerAngles().y, 40, 0.01f) << "the camera view looks where the panorama looked";

    // Hides the bar directly. This raises no request, as the list below gains only "Show".
    bar->Hide();
    DomainEvents::Raise(SwitchCameraUIEvent{});
    // Five frames are too few for the way back, which waits before it changes the view; the way in
    // has no such check.
    Tick(5);
    EXPECT_EQ(manager->activeView(), photo.get()) << "the switch back waits its delay";
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get());
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/UI/CameraOn", "SFX/UI/CameraOff"}));
    EXPECT_EQ(barRequests, (std::vector<std::string>{"Hide", "Show"}));

    // With showing disallowed, a full round trip into the camera view and back must add neither a
    // "Hide" nor a "Show" to the list.
    bar->AllowShow(false);
    DomainEvents::Raise(SwitchCameraUIEvent{});
    Tick(80);
    DomainEvents::Raise(SwitchCameraUIEvent{});
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get());
    EXPECT_EQ(barRequests, (std::vector<std::string>{"Hide", "Show"}))
        << "a bar the flow keeps away stays hidden";
}

TEST_F(HudIconsTest, TheTransferSwitchWithoutSoundLeavesSoundAndBarAlone) {
    Items::ItemStorageController* bar = UI::UIManager::I()->ItemStorage();
    bar->AllowShow(true);
    // The bar is brought up first, so that there is something a hide request could act on.
    bar->Show();
    // The first argument picks the camera view (true) or the panorama (false); the second turns
    // the sound off, and the bar requests are left out along with it.
    camera->ShowCamera(true, false);
    Tick(80);
    EXPECT_EQ(manager->activeView(), photo.get());
    camera->ShowCamera(false, false);
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(barRequests.empty());
}

TEST_F(HudIconsTest, PressesAreIgnoredWhileFlowOffSnappingOrTheIconIsNotFullyShown) {
    // Each block breaks one condition and expects the panorama to stay active. The 80 frames after
    // a press give a switch that was wrongly started time to show.
    camera->OnClick_Camera();
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get()) << "flow off";
    ShowIcon();
    PhotographySystem::PhotographySnapController::SetSnapping(true);
    camera->OnClick_Camera();
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get()) << "during a snapshot";
    // The snapping state is set on the class, not on an object, so it must be cleared or it would
    // also block the presses that follow.
    PhotographySystem::PhotographySnapController::SetSnapping(false);
    camera->iconView()->canvasGroup()->SetAlpha(0.9f);
    camera->OnClick_Camera();
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get()) << "not fully shown";
    // Hiding and showing again a few frames apart leaves a fade under way. Alpha is then forced to
    // 1, so the lock is the only thing left that can refuse the press.
    camera->SetCameraUIVisible(false);
    Tick(3);
    camera->SetCameraUIVisible(true);
    Tick(3);
    camera->iconView()->canvasGroup()->SetAlpha(1);
    ASSERT_TRUE(camera->iconView()->isLock());
    camera->OnClick_Camera();
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get()) << "while a fade runs";
    // The same call succeeds now, because the 80 frames before it let the fade end and release the
    // lock. One sound for the whole test means that none of the ignored presses played any.
    camera->OnClick_Camera();
    Tick(80);
    EXPECT_EQ(manager->activeView(), photo.get());
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(HudIconsTest, ACanceledHideLeavesTheIconLockedUntilTheNextFade) {
    ShowIcon();
    camera->SetCameraUIVisible(false);
    Tick(3);
    // This second hide arrives three frames into the first. The lock is read with no frame in
    // between, so it must not be released by the interruption, only when the new fade has run to
    // its end.
    camera->SetCameraUIVisible(false);
    EXPECT_TRUE(camera->iconView()->isLock());
    Tick(80);
    EXPECT_FALSE(camera->iconView()->isLock());
    EXPECT_EQ(IconAlpha(), 0.0f);
}

TEST_F(HudIconsTest, TheBadgeFollowsOnlyTheIconCount) {
    Engine::GameObject* badge = Engine::GameObject::Create("Badge");
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    // The icon's badge and label are replaced by objects of the test, so their state can be read
    // directly.
    collection->m_objRedPoint = badge;
    collection->m_textRedPoint = label->AddComponent<Engine::Text>();
    using UI::PhotoUpdateType;
    struct Case {
        PhotoUpdateType type;
        int count;
        bool active;
        const char* text;
    };
    // The order counts: the Icon event sets "3", and the Tab and PageNumber events carry 0 to show
    // that they change neither badge nor text. The last Icon event hides the badge and still
    // writes "0".
    const std::vector<Case> cases = {
        {PhotoUpdateType::EasterEgg_Icon, 3, true, "3"},
        {PhotoUpdateType::EasterEgg_Tab, 0, true, "3"},
        {PhotoUpdateType::EasterEgg_PageNumber, 0, true, "3"},
        {PhotoUpdateType::EasterEgg_Icon, 0, false, "0"},
    };
    for (const Case& c : cases) {
        // The event takes effect inside Raise; no frame passes before the checks.
        DomainEvents::Raise(std::make_shared<UI::PhotoUpdateEvent>(c.type, "", c.count));
        EXPECT_EQ(badge->activeSelf(), c.active);
        EXPECT_EQ(collection->m_textRedPoint->text(), c.text);
    }
}

TEST_F(HudIconsTest, TheCollectionIconOpensTheBookOnlyWhenShown) {
    Tick();
    EXPECT_FALSE(Flag(UI::GamepadFlagNames::Gamepad_PhotoCollection));
    // The flag is false before this call, so its later value can only come from the icon having
    // been shown.
    collection->photoCollectionIcon->Show_Direct();
    Tick(80);
    EXPECT_TRUE(collection->allowToClick());
    EXPECT_TRUE(Flag(UI::GamepadFlagNames::Gamepad_PhotoCollection));
}

}  // namespace
