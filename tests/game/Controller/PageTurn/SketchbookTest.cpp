// The Study's sketchbook over its render-texture book: one spread shown at a time, a turn moving
// to its neighbour before the book captures it, no turn past either end or during a turn, and
// hit areas that take taps only while its close-up is open.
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
#include "game/Controller/PageTurn/Sketchbook.h"
#include "tests/FreshWorld.h"

namespace {

class SketchbookTest : public TarnTest::FreshWorld {
protected:
    static std::shared_ptr<Engine::RenderTexture> Texture() {
        auto t = std::make_shared<Engine::RenderTexture>(8, 8);
        t->Create();
        return t;
    }
    // Half a second is four steps of 0.125 s, so the six frames that the tests run after a turn
    // carry it past its end.
    static PageTurnAnimation* Turn(const char* name) {
        auto* a = Engine::GameObject::Create(name)->AddComponent<PageTurnAnimation>();
        a->duration = 0.5f;
        for (int i = 0; i < 3; ++i) {
            auto* f = Engine::GameObject::Create("Frame", a->transform());
            f->SetActive(false);
            a->frames.emplace_back(f);
        }
        a->leftSideMaterial = std::make_shared<Engine::Material>();
        a->rightSideMaterial = std::make_shared<Engine::Material>();
        return a;
    }
    void SetUp() override {
        auto* go = Engine::GameObject::Create("Sketchbook");
        // Everything the book needs is assigned before the first frame runs, because the opening
        // capture happens by the end of SetUp.
        book = go->AddComponent<BookController>();
        book->bookCamera = Engine::GameObject::Create("BookCamera")->AddComponent<Engine::Camera>();
        book->leftPage = std::make_shared<Engine::Material>();
        book->rightPage = std::make_shared<Engine::Material>();
        book->currentPageTexture = Texture();
        book->nextPageTexture = Texture();
        book->tempCurrentPageTexture = Texture();
        book->tempNextPageTexture = Texture();
        book->nextPageAnimation = Turn("NextTurn");
        book->previousPageAnimation = Turn("PreviousTurn");
        // What each capture holds: the spread shown when the book draws its content.
        book->UpdatePageEvent.AddListener(Engine::Callback<bool>::Make(this, &captured, [this](bool after) {
            // A capture raises the event with false and then true; counting only the false one
            // gives one entry per capture. The handler reads sketchbook when it runs, so no
            // capture may come before that pointer is set below.
            if (!after) captured.push_back(sketchbook->CurrentSpread());
        }));
        sketchbook = go->AddComponent<Tarn::Sketchbook>();
        sketchbook->m_book = book;
        for (const char* name : {"Spread1", "Spread2", "Spread3"})
            sketchbook->m_spreads.emplace_back(Engine::GameObject::Create(name));
        sketchbook->m_hitAreas.emplace_back(Engine::GameObject::Create("TurnNext"));
        // One frame lets the sketchbook start: it hides all spreads but the first and has the book
        // capture it.
        Frames(1);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& s : sketchbook->m_spreads) shown.push_back(s->activeSelf());
        return shown;
    }
    static void Frames(int n) { Engine::World::Get().RunFrames(n, 0.125f); }

    BookController* book = nullptr;
    Tarn::Sketchbook* sketchbook = nullptr;
    std::vector<int> captured;
};

// The order under test is spread first, capture second. If the book captured before the spread
// changed, the turning leaf would carry the old drawing, and captured would show the old index at
// the start of a turn.
TEST_F(SketchbookTest, TurnsShowTheNeighbouringSpreadBeforeTheBookCapturesIt) {
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(captured, (std::vector<int>{0})) << "the first spread settles at the start";

    Engine::LogCapture log;
    // The new spread is active as soon as the call returns, with no frame run in between.
    sketchbook->TurnNext();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(book->IsTurning());
    sketchbook->TurnNext();  // mid-turn: refused, the spread stays
    EXPECT_EQ(sketchbook->CurrentSpread(), 1);
    Frames(6);
    EXPECT_FALSE(book->IsTurning());
    // The 0 comes from the start; the turn adds 1 twice, once when it begins and once when it
    // settles. The refused call in between adds nothing.
    EXPECT_EQ(captured, (std::vector<int>{0, 1, 1}))
        << "the leaf's back and the settled spread hold spread 2";
    // Spreads count from 0 in code but from 1 in the log, so index 1 reads as 2/3.
    EXPECT_TRUE(log.Contains("[Sketchbook] Sketchbook at spread 2/3"));

    sketchbook->TurnBack();
    Frames(6);
    EXPECT_EQ(sketchbook->CurrentSpread(), 0);
    // Turning back captures twice as well, both times with spread 0 already showing.
    EXPECT_EQ(captured, (std::vector<int>{0, 1, 1, 0, 0}));
}

// At an end the sketchbook must refuse before it asks the book to turn, otherwise the leaf would
// move with no spread behind it.
TEST_F(SketchbookTest, NoTurnPastEitherEnd) {
    Engine::LogCapture log;
    sketchbook->TurnBack();
    EXPECT_FALSE(book->IsTurning());
    EXPECT_TRUE(log.Contains("[Sketchbook] Sketchbook turns no further than spread 1/3"));
    // Each turn gets its six frames to finish, as a call during a turn would be refused for that
    // reason instead. Two turns lead from index 0 to index 2, the last.
    for (int i = 0; i < 2; ++i) {
        sketchbook->TurnNext();
        Frames(6);
    }
    sketchbook->TurnNext();
    EXPECT_FALSE(book->IsTurning());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(log.Contains("[Sketchbook] Sketchbook turns no further than spread 3/3"));
}

TEST_F(SketchbookTest, HitAreasWaitForTheCloseupToOpen) {
    EXPECT_TRUE(sketchbook->m_hitAreas[0]->activeSelf()) << "without a close-up the book is always readable";
    // The key is set after the sketchbook has started, and a single frame is enough for the hit
    // area to go inactive, so its state is kept up to date while running and not just at the
    // start.
    sketchbook->m_closeupKey = "CloseUp/Ch1/Sketchbook";
    Frames(1);
    EXPECT_FALSE(sketchbook->m_hitAreas[0]->activeSelf()) << "no close-up is open";
    EXPECT_FALSE(sketchbook->IsReadable());
}

}  // namespace
