// One visit of a puzzle: entry state, enter type and back flags, its lines, and its reports.
#include <gtest/gtest.h>

#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/UI/Common/BackUIHandler.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Puts a puzzle into a state through the manager, calls OnTransitionStart and, where needed,
// OnTransitionEnd by hand, and then reads the puzzle's getters and the reports that Saw finds. The
// state has to be set before OnTransitionStart, because the visit is judged by the state at that
// call. Delayed reports are checked by running the world's clock to just before and just after the
// wait. Tests that loop over rows reset the world and build again for each row, so the puzzle
// pointer from the previous row must not be used again.
const char kKey = 0;

// Makes Complete callable from the tests and answers back requests from a flag, so a test can play
// both the solving and the refusing puzzle.
class Solvable : public PuzzleBase {
public:
    using PuzzleBase::Complete;
    // Read when the request is answered, so it can be set at any time before the puzzle tries to
    // leave.
    bool refuse = false;
    // Awaits nothing, so the waits measured in these tests do not come from here.
    Engine::Task<bool> ReqeustToBack() override { co_return !refuse; }
};

class PuzzleBaseTest : public PuzzleRig {
protected:
    // The key is set after AddComponent and before any transition call, since the key links the
    // component to its row in the plan.
    Solvable* Make(const std::string& target) {
        auto* go = Engine::GameObject::Create(target);
        auto* p = go->AddComponent<Solvable>();
        p->SetKey(Key(target));
        return p;
    }
    // Brings the puzzle to a state through the manager's own calls rather than by writing it. A
    // value outside the four cases leaves the state as it was.
    void SetState(const std::string& target, PuzzleState state) {
        switch (state) {
            case PuzzleState::Before:
                // Before has no call of its own here: the whole manager is initialised again, so
                // target plays no part.
                manager->Init(true);
                break;
            case PuzzleState::Current:
                manager->CurrentPuzzle(Key(target));
                break;
            case PuzzleState::After:
                manager->PassPuzzle(Key(target));
                break;
            case PuzzleState::Skip:
                // The skip is made from Current, so this case passes through two states before the
                // puzzle is entered.
                manager->CurrentPuzzle(Key(target));
                manager->SkipPuzzle(Key(target));
                break;
            default:
                break;
        }
    }
};

TEST_F(PuzzleBaseTest, EntryTableOfBackFlagsAndButtonStyle) {
    using E = PuzzleEnterType;
    // The three values of enter apply to Before, Current and After in that order. The fields from
    // type onwards are the expected results.
    struct Case {
        const char* name;
        PuzzleEnterData enter;
        bool previousVisit;  // entered once before as Current with CloseButton
        PuzzleState state;
        E type;
        bool flags;  // ShowBackBtn and CanBack
        UI::BackButtonStyle style;
    };
    // The last three rows hold the less obvious rules. With NoEntry the type changes and the style
    // falls back to Default, but the flags stay true from the earlier CloseButton visit. A skipped
    // puzzle keeps type, flags and style of its last visit. With no earlier visit it reports
    // Hidden and false, even though all three of its enter values are BackButton.
    const std::vector<Case> cases = {
        {"before back button",
         {E::BackButton, E::Hidden, E::Hidden},
         false,
         PuzzleState::Before,
         E::BackButton,
         true,
         UI::BackButtonStyle::Default},
        {"current close",
         {E::Hidden, E::CloseButton, E::Hidden},
         false,
         PuzzleState::Current,
         E::CloseButton,
         true,
         UI::BackButtonStyle::Cross},
        {"current semi",
         {E::Hidden, E::SemiTransparent, E::Hidden},
         false,
         PuzzleState::Current,
         E::SemiTransparent,
         true,
         UI::BackButtonStyle::Cross},
        {"current hidden",
         {E::Hidden, E::Hidden, E::Hidden},
         false,
         PuzzleState::Current,
         E::Hidden,
         false,
         UI::BackButtonStyle::Default},
        {"after auto",
         {E::Hidden, E::Hidden, E::AutoBack},
         false,
         PuzzleState::After,
         E::AutoBack,
         false,
         UI::BackButtonStyle::Default},
        {"after no entry keeps flags",
         {E::Hidden, E::CloseButton, E::NoEntry},
         true,
         PuzzleState::After,
         E::NoEntry,
         true,
         UI::BackButtonStyle::Default},
        {"skip keeps the last visit",
         {E::Hidden, E::CloseButton, E::Hidden},
         true,
         PuzzleState::Skip,
         E::CloseButton,
         true,
         UI::BackButtonStyle::Cross},
        {"skip of a fresh puzzle",
         {E::BackButton, E::BackButton, E::BackButton},
         false,
         PuzzleState::Skip,
         E::Hidden,
         false,
         UI::BackButtonStyle::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Get().Reset();
        Plan row{"P"};
        row.enter = c.enter;
        Build({row});
        Solvable* p = Make("P");
        // The earlier visit must run on the same component, because the rows that use it check
        // what the component carries over to the next entry.
        if (c.previousVisit) {
            SetState("P", PuzzleState::Current);
            p->OnTransitionStart();
        }
        SetState("P", c.state);
        p->OnTransitionStart();
        EXPECT_EQ(p->enterState(), c.state);
        EXPECT_EQ(p->enterType(), c.type);
        EXPECT_EQ(p->ShowBackBtn(), c.flags);
        EXPECT_EQ(p->CanBack(), c.flags);
        EXPECT_EQ(UI::BackUIHandler::GetButtonStyle(p), c.style);
    }
}

TEST_F(PuzzleBaseTest, StartAndPendLinesByStateThenPendingAfterExitClick) {
    struct Case {
        PuzzleState state;
        std::string start, pend;
    };
    // An empty string means that no line is expected, which holds only for Skip.
    for (const Case& c : std::vector<Case>{{PuzzleState::Before, "OS/P_BeforeStart", "OS/P_BeforeEnd"},
                                           {PuzzleState::Current, "OS/P_Start", "OS/P_Pending"},
                                           {PuzzleState::After, "OS/P_AfterStart", "OS/P_AfterEnd"},
                                           {PuzzleState::Skip, "", ""}}) {
        SCOPED_TRACE(Engine::EnumToString(c.state));
        Engine::World::Get().Reset();
        Build({{"P"}});
        Solvable* p = Make("P");
        SetState("P", c.state);
        p->OnTransitionStart();
        p->OnTransitionEnd();
        if (!c.start.empty()) EXPECT_TRUE(Saw("OS_Lower Start " + c.start));
        back->Push(p);
        Tick();
        // The task is kept but not awaited. No time is run before the next check, so the pend line
        // has to start with the back press itself and not after the exit wait.
        auto backed = back->TryBack();
        if (!c.pend.empty()) EXPECT_TRUE(Saw("OS_Lower Start " + c.pend));
        if (c.state == PuzzleState::Skip) {
            EXPECT_EQ(bus->seen.size(), 0u) << "no line for a skipped puzzle";
            continue;  // its back flags are off
        }
        EXPECT_FALSE(Saw("Puzzle Pending Puzzle/T/P"));
        // The two runs bracket the 0.3 s wait: 0.2 s in total is too early for the report, 0.4 s
        // is past it.
        Engine::World::Get().RunFor(0.2f);
        EXPECT_FALSE(Saw("Puzzle Pending Puzzle/T/P")) << "Exit_Click is 0.3 s";
        Engine::World::Get().RunFor(0.2f);
        EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/P"));
        EXPECT_FALSE(p->ShowBackBtn());
    }
}

TEST_F(PuzzleBaseTest, CompleteReportsEndAfterExitAutoWithBackOff) {
    Build({{"P"}});
    Solvable* p = Make("P");
    SetState("P", PuzzleState::Current);
    p->OnTransitionStart();
    back->Push(p);
    Tick();
    ASSERT_TRUE(p->CanBack());
    p->Complete();
    EXPECT_TRUE(Saw("OS_Lower Start OS/P_End"));
    EXPECT_FALSE(p->ShowBackBtn());
    EXPECT_FALSE(p->CanBack()) << "a solved puzzle cannot be backed out of";
    back->TryBack().Forget();  // during the wait
    // After 0.4 s the end must still be unreported, and after 0.6 s in total it must be there, so
    // the wait has to end between the two.
    Engine::World::Get().RunFor(0.4f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/P"));
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/P"));
    // A further second gives the back press made during the wait time to show up as a pending
    // report, which would turn a solved puzzle into an abandoned one.
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(Saw("Puzzle Pending Puzzle/T/P"));
}

TEST_F(PuzzleBaseTest, AutoBackLeavesByItselfUnlessItsRequestAnswersFalse) {
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refusing" : "accepting");
        Engine::World::Get().Reset();
        Plan row{"P"};
        // Only the value for Current is replaced, as that is the state the puzzle is entered in.
        row.enter.Current = PuzzleEnterType::AutoBack;
        Build({row});
        Solvable* p = Make("P");
        p->refuse = refuse;
        SetState("P", PuzzleState::Current);
        p->OnTransitionStart();
        p->OnTransitionEnd();
        // Nothing is pushed on the back stack and TryBack is not called, so a report within this
        // second comes from the puzzle's own doing.
        Engine::World::Get().RunFor(1);
        EXPECT_EQ(Saw("Puzzle Pending Puzzle/T/P"), !refuse);
        // A refusal holds back the spoken line as well as the report, not just one of them.
        EXPECT_EQ(Saw("OS_Lower Start OS/P_Pending"), !refuse);
    }
}

TEST_F(PuzzleBaseTest, GamepadNorthAndOptionRaiseTheirUIEvents) {
    Build({{"P"}});
    Solvable* p = Make("P");
    int north = 0, option = 0;
    // The address of kKey identifies the handlers; its value is not used.
    Utilities::DomainEvents::Register<SwitchItemUIEvent>(
        Utilities::DomainEvents::Handler<SwitchItemUIEvent>::Make(
            &kKey, [&](const SwitchItemUIEvent&) { ++north; }));
    Utilities::DomainEvents::Register<OpenIngameUIEvent>(
        Utilities::DomainEvents::Handler<OpenIngameUIEvent>::Make(
            &kKey, [&](const OpenIngameUIEvent&) { ++option; }));
    p->OnNorthButton();
    p->OnOptionButton();
    // West is pressed as a control: it must raise neither event, so both counters stay at 1.
    p->OnWestButton();
    EXPECT_EQ(north, 1);
    EXPECT_EQ(option, 1);
    EXPECT_EQ(p->Priority(), Inputs::BackPriority::View);
}

}  // namespace
