// The to-be-continued screen and the hand hint.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Ingame/DeiHandHandler.h"
#include "game/UI/Ingame/GameOverController.h"
#include "tests/game/UI/CommonUIFixture.h"

using namespace Tarn;

namespace {

// Searches the back stack for this very object by address; an empty stack gives false.
bool OnStack(const Inputs::IBackTarget* target) {
    for (Inputs::IBackTarget* t : Inputs::BackManager::I()->backableStack())
        if (t == target) return true;
    return false;
}

class GameOverControllerTest : public TarnTest::CommonUIFixture {
public:
    // Makes a screen with a one-second fade and three link addresses of different form, for the
    // link test. The frame at the end matters: the screen hides itself on its first frame, so
    // PerformEnter has to come after it.
    UI::GameOverController* MakeScreen() {
        auto* screen = Engine::GameObject::Create("GameOver")->AddComponent<UI::GameOverController>();
        screen->m_continueFadeOut.Time = 1;
        screen->m_urlFB = "https://example.com/fb";
        screen->m_urlDiscord = "file:///etc/passwd";
        screen->m_urlTwitter = "http://example.com/x; rm -rf ~";
        world().Tick();  // its first frame hides it
        return screen;
    }
};

TEST_F(GameOverControllerTest, TheBackKeyDoesNothingBeforeTheEntryAnimationEnds) {
    UI::GameOverController* screen = MakeScreen();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The lambda holds this counter by reference, so the counter has to outlive every frame in
    // which the screen could finish.
    int finished = 0;
    screen->PerformEnter([&] { ++finished; });
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    Inputs::BackManager* back = Inputs::BackManager::I();
    EXPECT_FALSE(screen->CanBack());
    EXPECT_FALSE(OnStack(screen));
    // The request is started without waiting for it, so frames must pass before its effect, or the
    // lack of one, can be seen.
    back->TryBack().Forget();
    world().RunFrames(90);
    EXPECT_EQ(0, finished);

    // Called by hand in place of the end of the entry animation. Two frames then pass before the
    // screen is expected on the back stack.
    screen->OnPerformAnimateFinish();
    world().RunFrames(2);
    EXPECT_TRUE(OnStack(screen));
    EXPECT_TRUE(screen->CanBack() && screen->ShowBackBtn());
    back->TryBack().Forget();
    world().RunFrames(90);
    EXPECT_EQ(1, finished);
    EXPECT_FALSE(OnStack(screen));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(GameOverControllerTest, ContinueTwiceDuringTheFadeRunsTheFinishingActionOnce) {
    UI::GameOverController* screen = MakeScreen();
    int finished = 0;
    screen->PerformEnter([&] { ++finished; });
    screen->OnPerformAnimateFinish();
    world().Tick();
    screen->OnToBeContinueClicked();
    // These 30 frames end inside the one-second fade, so the second click lands while the first
    // one is still being carried out. After 60 more the count must be 1, not 2.
    world().RunFrames(30);
    EXPECT_EQ(0, finished) << "still fading";
    screen->OnToBeContinueClicked();
    world().RunFrames(60);
    EXPECT_EQ(1, finished);
    EXPECT_TRUE(common->Mask->m_mask->gameObject()->activeInHierarchy()) << "the mask stays black";
    EXPECT_FLOAT_EQ(1, common->Mask->m_mask->color().a);
}

TEST_F(GameOverControllerTest, OnlyWebAddressesReachTheOpenLinkRequest) {
    UI::GameOverController* screen = MakeScreen();
    // The list of opened addresses may already hold entries, so the test compares against its size
    // now. Of the three calls only the first, a plain https address, may add one; the file address
    // and the one with spaces and a semicolon must not.
    const size_t before = Engine::Application::openedUrls().size();
    screen->OpenFB();
    screen->OpenDiscord();
    screen->OpenTwitter();
    ASSERT_EQ(before + 1, Engine::Application::openedUrls().size());
    EXPECT_EQ("https://example.com/fb", Engine::Application::openedUrls().back());
}

TEST_F(GameOverControllerTest, TheHandRisesByItsPictureHeightAndShowsWhenTheMoveCompletes) {
    auto* go = Engine::GameObject::Create("Hand");
    auto* hand = go->AddComponent<Engine::Image>();
    hand->SetSprite(
        Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(40, 64), {0, 0, 40, 64}, {0.5f, 0.5f}));
    go->transform()->SetLocalPosition({10, 20, 0});
    // The handler sits on an object of its own, so hiding the hand does not deactivate the handler
    // that has to move it and show it again.
    auto* handler = Engine::GameObject::Create("Hint")->AddComponent<UI::DeiHandHandler>();
    handler->m_target = hand;
    handler->m_param.Time = 0.5f;
    handler->Init();
    EXPECT_FALSE(go->activeSelf());
    // Init lowers the hand by its picture's height: 20 - 64 = -44. Show then brings it back up to
    // 20, the place it had before Init.
    EXPECT_EQ(Engine::Vector3(10, -44, 0), go->transform()->localPosition());
    handler->Show(true);
    world().RunFrames(20);
    EXPECT_FALSE(go->activeSelf()) << "hidden while it moves";
    EXPECT_GT(go->transform()->localPosition().y, -44);
    world().RunFrames(20);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(Engine::Vector3(10, 20, 0), go->transform()->localPosition());
}

}  // namespace
