// The chip-puzzle variants: how each gets its chips and what follows its finished picture. The
// pictures are finished by the developer shortcut (a Develop build), which runs the same finish.
#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Jigsaw/LetterChipHandler.h"
#include "game/Puzzles/Jigsaw/NewspaperChipHandler.h"
#include "game/Puzzles/Jigsaw/StarrySkyChipHandler.h"
#include "tests/game/Puzzles/JigsawRig.h"

using namespace PuzzleTest;

namespace {

// Takes the chip-puzzle variants from opening to the point where the puzzle reports its end. Each
// test builds the jigsaw, sets the variant's own fields before Open, and then mostly presses P
// instead of dragging chips; the glide and its moment come only as world time runs. What follows
// differs: the letter and chart A end by themselves, while the newspaper and chart B wait for a
// request to go back. The rig collects the moments, and the fixture counts the requests to hide
// the item bar.
class JigsawVariantsTest : public JigsawRig {
public:
    void OnHideItems(const Items::RequestHideItemUIEvent&) { ++hideRequests; }

protected:
    void SetUp() override {
        SetUpJigsaw("Paper");
        Utilities::DomainEvents::Register<&JigsawVariantsTest::OnHideItems>(this);
    }
    // The registration was made with `this`, so it is taken back before the fixture goes.
    ~JigsawVariantsTest() override {
        Utilities::DomainEvents::Unregister<&JigsawVariantsTest::OnHideItems>(this);
    }

    // The rig starts in Release, where the key does nothing, so the switch to Develop comes first.
    // The key is held for two ticks and let go, so it is not still down in later steps.
    void PressP() {
        SetEnvironment(Common::BuildEnvironment::Develop);
        const int key = Engine::Keyboard::CodeOf("p");
        Engine::Keyboard::SetKey(key, true);
        Tick(2);
        Engine::Keyboard::SetKey(key, false);
        Tick(2);
    }
    bool Ended(PuzzleBase* puzzle) const { return Saw("Puzzle End " + puzzle->Key()); }
    // True leaves the way out to the framework, which pends the puzzle. False means the puzzle
    // keeps the request: it either completes itself or refuses. The two look alike here, so the
    // tests tell them apart by Ended and CanBack.
    bool BackAnswer(PuzzleBase* puzzle) {
        auto t = puzzle->ReqeustToBack();
        Tick();
        EXPECT_TRUE(t.IsCompleted());
        return t.GetResult();
    }

    int hideRequests = 0;
};

TEST_F(JigsawVariantsTest, TheLetterShowsEachBroughtChipAtItsStartAndFinishesOnlyWithAll) {
    auto* letter = MakeJigsaw<LetterChipHandler>("Paper", 4);
    Engine::Image* area = UiTest::MakeImage("DropArea", letter->transform(), {600, 50, 150, 150});
    auto* drop = area->gameObject()->AddComponent<LetterChipInteraction>();
    drop->AllowItems = {"C2", "C3"};
    drop->SetInteractivable(true);
    // MakeJigsaw sets up all four chips; the two listed here are the ones Open is expected to hide
    // until an item with their key arrives.
    drop->m_interactionDatas = {ChipAt(letter, 2), ChipAt(letter, 3)};
    letter->m_interaction = drop;
    Open(letter);
    EXPECT_FALSE(ChipAt(letter, 2)->IsSetUp);
    EXPECT_FALSE(ChipAt(letter, 3)->gameObject()->activeSelf());

    // All the shown chips joined: no finish while two are missing.
    DropBeside(ChipAt(letter, 1), ChipAt(letter, 0), 1, 0);
    EXPECT_FALSE(letter->IsFinished());

    DropItem(drop, "Wrong");  // refused: nothing changes
    EXPECT_FALSE(ChipAt(letter, 2)->IsSetUp || ChipAt(letter, 3)->IsSetUp);
    DropItem(drop, "C3");  // out of order
    EXPECT_TRUE(ChipAt(letter, 3)->IsSetUp);
    EXPECT_NEAR(StartOf(3).x, Pos(ChipAt(letter, 3)).x, 1e-3f);
    EXPECT_TRUE(area->gameObject()->activeSelf());
    EXPECT_TRUE(moments.empty());
    DropItem(drop, "C2");
    EXPECT_NEAR(StartOf(2).x, Pos(ChipAt(letter, 2)).x, 1e-3f);
    EXPECT_FALSE(area->gameObject()->activeSelf());
    // C3 alone sent nothing; the moment belongs to the drop that leaves no chip missing.
    EXPECT_EQ(std::vector<std::string>{"All Item Used"}, moments);

    // Finished: back off and hidden, the backpack bar asked away, the end line, the glide, the
    // moment, then the end (no timeline here).
    PressP();
    EXPECT_FALSE(letter->CanBack());
    EXPECT_FALSE(letter->ShowBackBtn());
    EXPECT_EQ(1, hideRequests);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Paper_End"));
    EXPECT_FALSE(Ended(letter));
    Engine::World::Get().RunFor(1.9f);
    EXPECT_EQ((std::vector<std::string>{"All Item Used", "JigsawFinished"}), moments);
    EXPECT_TRUE(Ended(letter));
}

TEST_F(JigsawVariantsTest, StarChartAHidesBackButKeepsItAllowedThenEnds) {
    auto* chart = MakeJigsaw<StarrySkyChipHandler_A>("Paper", 2);
    Open(chart);
    ASSERT_TRUE(chart->CanBack());  // the row's Current entry is CloseButton
    PressP();
    EXPECT_FALSE(chart->ShowBackBtn());
    EXPECT_TRUE(chart->CanBack());
    Engine::World::Get().RunFor(1.9f);
    EXPECT_TRUE(Ended(chart));
    EXPECT_EQ(std::vector<std::string>{"JigsawFinished"}, moments);
}

TEST_F(JigsawVariantsTest, TheNewspaperLeavesOnBackWhileAssemblingAndCompletesOnBackAfterItsLine) {
    auto* paper = MakeJigsaw<NewspaperChipHandler>("Paper", 2);
    paper->m_delayEnd = 0.5f;
    Open(paper);
    EXPECT_TRUE(BackAnswer(paper));  // assembling: the framework pends it
    PressP();
    // The glide and its moment fit into 1.8 s, and m_delayEnd counts only from there: at 1.8 s the
    // picture is not yet shown as finished, by 1.8 + 0.5 = 2.3 s it is.
    Engine::World::Get().RunFor(1.8f);
    EXPECT_EQ(std::vector<std::string>{"JigsawFinished"}, moments);
    EXPECT_FALSE(paper->IsShownFinished());
    Engine::World::Get().RunFor(0.5f);
    EXPECT_TRUE(paper->IsShownFinished());
    EXPECT_TRUE(paper->ShowBackBtn());
    EXPECT_EQ(PuzzleEnterType::BackButton, paper->enterType());
    EXPECT_FALSE(BackAnswer(paper));  // completes instead
    Engine::World::Get().RunFor(1.0f);
    EXPECT_TRUE(Ended(paper));
}

TEST_F(JigsawVariantsTest, StarChartBCompletesOnAnyEnabledBackAndOpensBackOnTheFirstFlip) {
    auto* chart = MakeJigsaw<StarrySkyChipHandler_B>("Paper", 2);
    Engine::GameObject* current = UiTest::MakeRect("Current", chart->transform(), {0, 0, 10, 10});
    Engine::GameObject* after = UiTest::MakeRect("After", chart->transform(), {0, 0, 10, 10});
    chart->m_current = current;
    chart->m_after = after;
    Open(chart);
    EXPECT_TRUE(chart->IsCurrent());
    EXPECT_FALSE(after->activeSelf());

    PressP();
    Engine::World::Get().RunFor(1.8f);
    EXPECT_EQ(std::vector<std::string>{"JigsawFinished"}, moments);
    // Called directly here; it swaps the current look for the after look, which was hidden when
    // the puzzle opened.
    chart->OnPlayEnd();
    EXPECT_FALSE(current->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    chart->OnFlip();
    EXPECT_FALSE(chart->IsFront());
    EXPECT_FALSE(chart->IsCurrent());
    EXPECT_TRUE(chart->ShowBackBtn());
    // Back was opened by the first flip and stays open with the front showing again, so the
    // request below completes the puzzle.
    chart->OnFlip();
    EXPECT_TRUE(chart->IsFront());
    EXPECT_FALSE(BackAnswer(chart));
    Engine::World::Get().RunFor(1.0f);
    EXPECT_TRUE(Ended(chart));
}

TEST_F(JigsawVariantsTest, StarChartBRefusesBackWhileBackIsOff) {
    auto* chart = MakeJigsaw<StarrySkyChipHandler_B>("Paper", 2);
    Open(chart);
    ASSERT_TRUE(chart->CanBack());
    EXPECT_FALSE(BackAnswer(chart));  // Current and allowed: completes at once, before the picture
    Engine::World::Get().RunFor(1.0f);
    EXPECT_TRUE(Ended(chart));
    EXPECT_FALSE(chart->CanBack());  // Complete turned it off
    // False again, but this time as a refusal, since back is off.
    EXPECT_FALSE(BackAnswer(chart));
}

}  // namespace
