// The page-curl book: which pages a spread shows, a turn drawn as a squeeze across the spine,
// refusals, and a held page that falls back or turns over when let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/RectTransform.h"
#include "tests/FreshWorld.h"

namespace {

class PageCurlBookTest : public TarnTest::FreshWorld {
protected:
    // Three papers of two sides, the book 1000 wide on the screen's origin.
    void SetUp() override {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Book");
        static_cast<Engine::RectTransform*>(go->transform())->SetSizeDelta({1000, 600});
        book = go->AddComponent<Engine::PageCurlBook>();
        std::vector<Engine::PageCurlPaper> papers;
        for (int i = 0; i < 3; ++i) {
            sides.push_back(
                Engine::GameObject::Create<Engine::RectTransform>("F" + std::to_string(i), go->transform()));
            sides.push_back(
                Engine::GameObject::Create<Engine::RectTransform>("B" + std::to_string(i), go->transform()));
            papers.push_back({sides[2 * i], sides[2 * i + 1]});
        }
        book->SetPapers(papers);
    }
    std::string Shown() const {
        std::string s;
        for (auto* side : sides)
            if (side->activeSelf()) s += side->name() + " ";
        return s;
    }
    float ScaleX(int i) const { return sides[static_cast<size_t>(i)]->transform()->localScale().x; }

    Engine::PageCurlBook* book = nullptr;
    std::vector<Engine::GameObject*> sides;  // F0 B0 F1 B1 F2 B2
};

TEST_F(PageCurlBookTest, ASpreadShowsThePreviousBackAndTheCurrentFront) {
    EXPECT_EQ(Shown(), "F0 ");
    book->SetCurrentPaper(2);
    EXPECT_EQ(Shown(), "B1 F2 ");
    auto* left = static_cast<Engine::RectTransform*>(sides[3]->transform());
    auto* right = static_cast<Engine::RectTransform*>(sides[4]->transform());
    EXPECT_EQ(left->pivot().x, 1) << "a left page hangs from the spine";
    EXPECT_EQ(right->pivot().x, 0);
    EXPECT_EQ(right->sizeDelta().x, 500);
    book->SetCurrentPaper(9);
    EXPECT_EQ(book->currentPaper(), 3);
    EXPECT_EQ(Shown(), "B2 ");
    book->SetCurrentPaper(-4);
    EXPECT_EQ(book->currentPaper(), 0);
}

TEST_F(PageCurlBookTest, ATurnSqueezesTheLeafAcrossTheSpineOverItsTime) {
    book->SetCurrentPaper(1);
    int done = 0;
    ASSERT_TRUE(book->TurnPage(1, Engine::PageCurlDirection::RightToLeft, [&] { ++done; }));
    Engine::World::Get().RunFor(0.25f);
    // A quarter in: the front narrows over the next front; the back waits at no width.
    EXPECT_NEAR(ScaleX(2), 0.5f, 0.05f);
    EXPECT_TRUE(sides[3]->activeSelf());
    EXPECT_EQ(ScaleX(3), 0);
    EXPECT_TRUE(sides[4]->activeSelf());
    EXPECT_EQ(sides[0]->transform()->parent()->Children().back(), sides[2]->transform()) << "the leaf on top";
    Engine::World::Get().RunFor(0.5f);
    EXPECT_NEAR(ScaleX(3), 0.5f, 0.05f);
    EXPECT_EQ(book->currentPaper(), 1) << "the paper changes at the end";
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(book->currentPaper(), 2);
    EXPECT_EQ(Shown(), "B1 F2 ");
    EXPECT_EQ(ScaleX(3), 1);

    book->SetCurrentPaper(0);
    EXPECT_FALSE(book->TurnPage(1, Engine::PageCurlDirection::LeftToRight, [&] { ++done; }));
    EXPECT_EQ(done, 1);
}

TEST_F(PageCurlBookTest, AHeldPageFallsBackOrTurnsOverWhenLetGo) {
    book->SetCurrentPaper(1);
    int flip = 0, flipped = 0;
    Engine::Input::BeginTouch(0, {400, 0});
    Engine::World::Get().Tick();
    book->DragRightPageToPoint(0);
    Engine::Input::MoveTouch(0, {200, 0});
    Engine::World::Get().Tick();
    EXPECT_NEAR(book->turnProgress(), 0.3f, 0.01f);
    book->ReleasePage([&] { ++flip; }, [&] { ++flipped; });
    Engine::World::Get().RunFor(1);
    EXPECT_EQ(flip + flipped, 0);
    EXPECT_EQ(book->currentPaper(), 1);

    book->SetInteractable(false);
    book->DragRightPageToPoint(0);
    EXPECT_FALSE(book->pageDragging()) << "not while the book is not interactable";
    book->SetInteractable(true);
    book->DragRightPageToPoint(0);
    Engine::Input::MoveTouch(0, {-300, 0});
    Engine::World::Get().Tick();
    book->ReleasePage([&] { ++flip; }, [&] { ++flipped; });
    EXPECT_EQ(flip, 1);
    EXPECT_EQ(flipped, 0);
    Engine::World::Get().RunFor(1);
    EXPECT_EQ(flipped, 1);
    EXPECT_EQ(book->currentPaper(), 2);
}

TEST(ScaleXTweenTest, TweensOneAxisWithItsEase) {
    Engine::World::Get().Reset();
    auto* go = Engine::GameObject::Create("Leaf");
    go->transform()->SetLocalScale({1, 2, 3});
    Engine::TransformTweens::DOScaleX(go->transform(), 0.4f, 1).SetEase(Engine::Ease::Linear);
    Engine::World::Get().RunFor(0.5f);
    const Engine::Vector3 s = go->transform()->localScale();
    EXPECT_NEAR(s.x, 0.7f, 0.03f);
    EXPECT_EQ(s.y, 2);
    EXPECT_EQ(s.z, 3);
    Engine::World::Get().RunFor(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.4f);
    Engine::World::Get().Reset();
}

}  // namespace
