// The render-texture page turn: the flip-book's frame by time, and the book's captures and the
// textures its pages and turning leaf show through a forward and a backward turn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Controller/PageTurn/BookController.h"
#include "game/Controller/PageTurn/PageTurnAnimation.h"
#include "tests/FreshWorld.h"

namespace {

// The expected frames follow t / duration * (frames - 1), rounded, with a half going to the even
// neighbour: 0.625 * 4 = 2.5 shows frame 2, while 0.875 * 4 = 3.5 shows frame 4. A time past the
// end stays on the last frame, a zero duration goes straight to it, and a single frame is always
// frame 0.
TEST(PageTurnFrames, NearestFrameWithHalvesToTheEvenOne) {
    struct Case {
        float t, duration;
        int frames, shown;
    } cases[] = {
        {0.0f, 1, 5, 0},   {0.5f, 1, 5, 2}, {0.625f, 1, 5, 2},  // 2.5 frames
        {0.875f, 1, 5, 4},                                      // 3.5 frames
        {0.375f, 1, 5, 2},                                      // 1.5 frames
        {3.0f, 1, 5, 4},   {0.3f, 0, 5, 4}, {0.7f, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageTurnAnimation::FrameAt(c.t, c.duration, c.frames), c.shown)
            << c.t << " s of " << c.duration << " over " << c.frames;
}

class PageTurnTest : public TarnTest::FreshWorld {
protected:
    // Frames start inactive and are stored in creation order, so an index in Shown() is the frame
    // number. The duration is left at the component's default.
    PageTurnAnimation* MakeTurn(const std::string& name, int frames) {
        auto* go = Engine::GameObject::Create(name);
        auto* a = go->AddComponent<PageTurnAnimation>();
        for (int i = 0; i < frames; ++i) {
            auto* f = Engine::GameObject::Create("Frame" + std::to_string(i), go->transform());
            f->SetActive(false);
            a->frames.emplace_back(f);
        }
        a->leftSideMaterial = std::make_shared<Engine::Material>();
        a->rightSideMaterial = std::make_shared<Engine::Material>();
        return a;
    }
    static std::vector<bool> Shown(const PageTurnAnimation* a) {
        std::vector<bool> shown;
        for (const auto& f : a->frames) shown.push_back(f->activeSelf());
        return shown;
    }
    static std::shared_ptr<Engine::RenderTexture> Texture(const char* name) {
        auto t = std::make_shared<Engine::RenderTexture>(8, 8);
        t->SetName(name);
        t->Create();
        return t;
    }
    // The camera clears to solid red and the tests put nothing in front of it, so a red pixel in a
    // texture proves that the book captured into it.
    BookController* MakeBook() {
        auto* go = Engine::GameObject::Create("Sketchbook");
        auto* b = go->AddComponent<BookController>();
        camera = Engine::GameObject::Create("BookCamera")->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color(1, 0, 0, 1));
        b->bookCamera = camera;
        b->leftPage = std::make_shared<Engine::Material>();
        b->rightPage = std::make_shared<Engine::Material>();
        b->currentPageTexture = Texture("Current");
        b->nextPageTexture = Texture("Next");
        b->tempCurrentPageTexture = Texture("TempCurrent");
        b->tempNextPageTexture = Texture("TempNext");
        b->nextPageAnimation = MakeTurn("NextTurn", 5);
        b->previousPageAnimation = MakeTurn("PreviousTurn", 5);
        // Listening starts before the test calls Init, so the events of the first capture are
        // recorded too.
        b->UpdatePageEvent.AddListener(
            Engine::Callback<bool>::Make(this, &updates, [this](bool after) { updates.push_back(after); }));
        return b;
    }
    // A step of 0.125 s is exact in binary, so four frames add up to exactly half a second with no
    // rounding drift.
    static void Frames(int n) { Engine::World::Get().RunFrames(n, 0.125f); }

    Engine::Camera* camera = nullptr;
    std::vector<bool> updates;
};

TEST_F(PageTurnTest, TheFlipBookShowsOneFrameAtATimeAndNoneAfterTheTurn) {
    PageTurnAnimation* a = MakeTurn("Turn", 5);
    int done = 0;
    a->Play([&done] { ++done; });
    Frames(4);  // half a second in: 2 of 0..4
    EXPECT_EQ(Shown(a), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(done, 0);
    // Ten frames make 1.25 s in all, past the end of the turn. The callback must have run once,
    // not once for each frame after the end.
    Frames(6);
    EXPECT_EQ(Shown(a), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(done, 1);
}

// With nothing to show, the callback must still come, or a caller waiting for it to settle its
// pages would wait forever.
TEST_F(PageTurnTest, ATurnWithoutFramesEndsAtOnce) {
    auto* a = Engine::GameObject::Create("Bare")->AddComponent<PageTurnAnimation>();
    int done = 0;
    a->Play([&done] { ++done; });
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(PageTurnTest, ForwardAndBackwardTurnsSettleTheSpread) {
    BookController* b = MakeBook();
    // Made the active target only so that the check after Init can see it being cleared.
    auto shown = std::make_shared<Engine::RenderTexture>(8, 8);
    Engine::RenderTexture::SetActive(shown);
    b->Init();
    EXPECT_EQ(Engine::RenderTexture::active(), nullptr) << "the capture clears the active target";
    EXPECT_EQ(b->leftPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(b->rightPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(camera->targetTexture(), b->currentPageTexture);
    EXPECT_EQ(b->tempCurrentPageTexture->pixelBuffer().Get(4, 4), Engine::Color(1, 0, 0, 1)) << "captured";
    // One capture raises the event twice, with false and then with true, so each capture adds two
    // entries to updates.
    EXPECT_EQ(updates, (std::vector<bool>{false, true}));

    int done = 0;
    // Going forward, the right page already shows the next texture while the left page keeps the
    // current one. The turning leaf covers the change with the two temporary captures: the old
    // spread on its left side, the new one on its right.
    b->NextPage([&done] { ++done; });
    PageTurnAnimation* next = b->nextPageAnimation.get();
    EXPECT_EQ(b->tempNextPageTexture->pixelBuffer().Get(4, 4), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(camera->targetTexture(), b->nextPageTexture);
    EXPECT_EQ(b->rightPage->mainTexture(), b->nextPageTexture);
    EXPECT_EQ(b->leftPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(next->leftSideMaterial->mainTexture(), b->tempCurrentPageTexture);
    EXPECT_EQ(next->rightSideMaterial->mainTexture(), b->tempNextPageTexture);
    // The callback of a refused turn is dropped as well: done ends at 1, and would reach 2 if this
    // call were queued or answered.
    b->NextPage([&done] { ++done; });  // mid-turn: refused
    // Twelve frames are 1.5 s, enough for the turn to end and both pages to return to the current
    // texture.
    Frames(12);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b->leftPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(b->rightPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(camera->targetTexture(), b->currentPageTexture);
    // Two entries from Init, two from the start of the turn and two from its end make six.
    EXPECT_EQ(updates.size(), 6u) << "one capture at the start of the turn, one at its end";

    // A null callback is allowed. The backward turn mirrors the forward one: now the left page
    // shows the next texture, the right page keeps the current one, and the leaf's two sides are
    // swapped.
    b->PreviousPage(nullptr);
    PageTurnAnimation* previous = b->previousPageAnimation.get();
    EXPECT_EQ(b->leftPage->mainTexture(), b->nextPageTexture);
    EXPECT_EQ(b->rightPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(previous->leftSideMaterial->mainTexture(), b->tempNextPageTexture);
    EXPECT_EQ(previous->rightSideMaterial->mainTexture(), b->tempCurrentPageTexture);
    Frames(12);
    EXPECT_FALSE(b->IsTurning());
    EXPECT_EQ(b->leftPage->mainTexture(), b->currentPageTexture);
    EXPECT_EQ(camera->targetTexture(), b->currentPageTexture);
}

// Nothing is assigned to this book, so Init and both turns must get by without a camera,
// materials, textures or animations. The log line names the object, which lets a scene author find
// it.
TEST_F(PageTurnTest, ABookMissingItsSceneValuesIsLoggedAndDoesNotTurn) {
    Engine::LogCapture log;
    auto* b = Engine::GameObject::Create("Loose")->AddComponent<BookController>();
    b->Init();
    b->NextPage();
    b->PreviousPage();
    Frames(2);
    EXPECT_FALSE(b->IsTurning());
    EXPECT_TRUE(log.Contains("[BookController] Loose lacks"));
}

}  // namespace
