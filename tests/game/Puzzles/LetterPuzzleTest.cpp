// Letters: envelopes turned over and emptied tap by tap, the close that completes the puzzle,
// its one reading moment, the cursor hands, and Letter4Handler's final stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "game/Items/ItemRepository.h"
#include "game/Puzzles/Letter/Letter4Handler.h"
#include "game/Puzzles/Letter/LetterReceiving.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Builds letters in code, taps through them, and checks envelope states, given items, cursor hands
// and recorded events. MakeLetter comes first, AddEnvelope then hangs envelopes under the reading
// group, and Open hands the manager a state before Init and the visit, so the content must be in
// place by then. After that TriggerNextStep stands for a tap, and RunFor or Tick moves the world
// on so that turns, fades and delayed work can finish. Audio events collect in moments, where
// ReadMoments counts the reading moment.
const std::string kItem = "Item/Ch1/Key";

class LetterPuzzleTest : public DragPuzzleRig {
public:
    // Repeated names are kept, so a later count of 1 proves that the moment was not raised twice.
    void OnPuzzleAudio(const std::shared_ptr<Utilities::AudioEventSenderBase>& e) {
        moments.push_back(e->eventName);
    }

protected:
    using LetterState = LetterReceiving::LetterState;

    void SetUp() override {
        // Read with the close button hidden; the letter opens it when it may be closed.
        Plan row{"Letter"};
        // No entry is CloseButton, so a test that later reads CloseButton from enterType sees a
        // change made during the run, not the row's own value.
        row.enter = {PuzzleEnterType::BackButton, PuzzleEnterType::Hidden, PuzzleEnterType::BackButton};
        BuildCanvas({row});
        Utilities::DomainEvents::Register<&LetterPuzzleTest::OnPuzzleAudio>(this);
        // The repository is reached through a shared accessor, so an item given in one test could
        // otherwise still be held in the next and make Held true before the first tap.
        Items::ItemRepository::I()->Clear();
    }
    // DomainEvents was given this in SetUp. Without the matching Unregister, an event raised after
    // the fixture is gone would call into a dead object.
    ~LetterPuzzleTest() override {
        Utilities::DomainEvents::Unregister<&LetterPuzzleTest::OnPuzzleAudio>(this);
    }

    Engine::CanvasGroup* Group(const std::string& name, Engine::Transform* parent) {
        return UiTest::MakeRect(name, parent, {0, 0, 100, 100})->AddComponent<Engine::CanvasGroup>();
    }
    // The type parameter lets a derived handler such as Letter4Handler get the same groups, times
    // and cursor areas as the plain letter.
    template <class L = LetterReceiving>
    L* MakeLetter() {
        L* letter = MakePuzzle<L>("Letter");
        letter->m_current = Group("Reading", letter->transform());
        letter->m_after = Group("Solved", letter->transform());
        // Both times are shorter than the waits in the tests, which run 0.5 s after a turn and 0.2
        // s after a page fade. Raising either value means raising those waits too.
        letter->m_paramFlip.Time = 0.2f;
        letter->m_paramFade.Time = 0.1f;
        auto* tap = UiTest::MakeRect("Tap", letter->transform(), {0, 0, 10, 10})
                        ->template AddComponent<LetterCursorHoverableBehaviour>();
        // SetHoverObjectType picks the hand from this type, so the tap area and the exit area need
        // different ones.
        tap->m_type = LetterCursorType::Trigger;
        auto* exit = UiTest::MakeRect("Exit", letter->transform(), {0, 0, 10, 10})
                         ->template AddComponent<LetterCursorHoverableBehaviour>();
        exit->m_type = LetterCursorType::Exit;
        letter->m_cursorTrigger = tap;
        letter->m_cursorExit = exit;
        return letter;
    }
    // An envelope with one piece per entry: {item key, with an After page}.
    LetterEnvelope* AddEnvelope(LetterReceiving* letter, const std::string& name,
                                std::vector<std::pair<std::string, bool>> pieces) {
        // Envelopes are children of the reading group, so switching m_current off hides them with
        // it.
        Engine::GameObject* go = UiTest::MakeRect(name, letter->m_current->transform(), {0, 0, 100, 100});
        auto* e = go->AddComponent<LetterEnvelope>();
        e->m_front = Group(name + "Front", go->transform());
        e->m_back = Group(name + "Back", go->transform());
        int i = 0;
        for (auto& [item, withAfter] : pieces) {
            EnvelopeItem piece;
            piece.Item = item;
            // Both pages hang under the back side, so they can only show while the back is active,
            // that is, once the envelope has turned.
            piece.Before = Group(name + "In" + std::to_string(i), e->m_back->transform());
            // A null After makes the tap give the item instead of showing a page: {kItem, true}
            // gives nothing, {kItem, false} gives kItem.
            if (withAfter) piece.After = Group(name + "Out" + std::to_string(i), e->m_back->transform());
            e->m_items.push_back(piece);
            ++i;
        }
        // The order of adding is the reading order: the first envelope starts as Front, and a
        // second one waits as Shake.
        letter->m_envelopes.emplace_back(e);
        return e;
    }
    void Open(LetterReceiving* letter, PuzzleState state = PuzzleState::Current) {
        // The manager is told first, so Init and the visit already find the state. A state other
        // than Current or After leaves the manager untouched.
        if (state == PuzzleState::Current) manager->CurrentPuzzle(letter->Key());
        if (state == PuzzleState::After) manager->PassPuzzle(letter->Key());
        letter->Init();
        Visit(letter);
    }
    // Null entries in the player's list are skipped, not read.
    static bool Held(const std::string& key) {
        auto& items = Items::ItemRepository::I()->GetPlayerItems();
        return std::any_of(items.begin(), items.end(),
                           [&](const Items::ItemData* d) { return d && d->Key() == key; });
    }
    // Runs one frame before reading the result, so the request has a chance to finish. Asking can
    // change the letter: in the Wait state the request itself starts the exit, though the answer
    // is still false.
    bool BackAnswer(PuzzleBase* puzzle) {
        auto t = puzzle->ReqeustToBack();
        Tick();
        return t.GetResult();
    }
    long ReadMoments() const {
        return std::count(moments.begin(), moments.end(), "Start Read Letter With Delay");
    }
    // Reads the two-envelope letter through to its end.
    void ReadThrough(LetterReceiving* letter, LetterEnvelope* a, LetterEnvelope* b) {
        // Five taps fit only this shape: a turn and two pieces for A, a turn and one piece for B.
        // Another layout needs another sequence.
        letter->TriggerNextStep();  // A turns over
        // A tap made while the envelope is still turning is dropped, so the turn has to end before
        // the next one.
        Engine::World::Get().RunFor(0.5f);
        letter->TriggerNextStep();  // its page
        Engine::World::Get().RunFor(0.2f);
        letter->TriggerNextStep();  // its last piece, an item
        // No wait is needed here: a last piece without an After page ends A within the tap, and B
        // is ready for the next.
        letter->TriggerNextStep();  // B turns over
        Engine::World::Get().RunFor(0.5f);
        letter->TriggerNextStep();  // its only piece
        Tick();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(EnvelopeState::End, a->GetEnvelopeState());
        ASSERT_EQ(EnvelopeState::End, b->GetEnvelopeState());
    }

    std::vector<std::string> moments;
};

TEST_F(LetterPuzzleTest, ATwoEnvelopeLetterGivesItsPiecesTapByTapAndRefusesBackWhileRead) {
    LetterReceiving* letter = MakeLetter();
    LetterEnvelope* a = AddEnvelope(letter, "A", {{kItem, true}, {kItem, false}});
    LetterEnvelope* b = AddEnvelope(letter, "B", {{"", false}});
    Open(letter);
    EXPECT_EQ(LetterState::Click, letter->GetLetterState());
    EXPECT_EQ(EnvelopeState::Front, a->GetEnvelopeState());
    // B shakes because its turn has not come; it becomes Front only when A ends.
    EXPECT_EQ(EnvelopeState::Shake, b->GetEnvelopeState());
    EXPECT_EQ(UI::CursorTarget::Puzzle_Finger, letter->m_cursorTrigger->CursorTarget);
    EXPECT_FALSE(BackAnswer(letter));

    letter->TriggerNextStep();
    EXPECT_EQ(EnvelopeState::Back, a->GetEnvelopeState());
    letter->TriggerNextStep();  // during the turn: nothing
    EXPECT_EQ(EnvelopeState::Back, a->GetEnvelopeState());
    // The pointer is still 0, so the tap during the turn was not stored up to take a piece later.
    EXPECT_EQ(0, a->Pointer());
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(EnvelopeState::Before, a->GetEnvelopeState());
    EXPECT_FALSE(a->m_front->gameObject()->activeSelf());
    EXPECT_TRUE(a->m_back->gameObject()->activeSelf());

    // A page with both an After and an item shows the page and gives nothing.
    letter->TriggerNextStep();
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(a->m_items[0].After->gameObject()->activeSelf());
    EXPECT_NEAR(1, a->m_items[0].After->alpha(), 1e-3f);
    // This first piece carries kItem as well. Finding nothing held here ties the item seen after
    // the next tap to the second piece.
    EXPECT_FALSE(Held(kItem));
    EXPECT_EQ(1, a->Pointer());

    // The last piece without an After gives its item and ends A; B turns up at once.
    letter->TriggerNextStep();
    EXPECT_TRUE(Held(kItem));
    EXPECT_EQ(EnvelopeState::End, a->GetEnvelopeState());
    EXPECT_EQ(EnvelopeState::Front, b->GetEnvelopeState());
    // The letter's pointer counts finished envelopes, so 1 now selects B.
    EXPECT_EQ(1, letter->Pointer());
    EXPECT_FALSE(BackAnswer(letter));

    letter->TriggerNextStep();
    Engine::World::Get().RunFor(0.5f);
    letter->TriggerNextStep();
    EXPECT_EQ(EnvelopeState::End, b->GetEnvelopeState());
    EXPECT_EQ(LetterState::Wait, letter->GetLetterState());
    EXPECT_EQ(PuzzleEnterType::CloseButton, letter->enterType());
    EXPECT_TRUE(letter->ShowBackBtn());
    EXPECT_EQ(UI::CursorTarget::Puzzle_Return, letter->m_cursorExit->CursorTarget);

    // Closed before the delayed moment: it fires now, once, and the pending one is dropped.
    EXPECT_FALSE(BackAnswer(letter));
    EXPECT_EQ(LetterState::Exit, letter->GetLetterState());
    EXPECT_EQ(1, ReadMoments());
    // Three seconds outlast the moment's delay, which lies near 2.5 s, so a pending one left alive
    // would raise the count to 2.
    Engine::World::Get().RunFor(3.0f);
    EXPECT_EQ(1, ReadMoments());
    EXPECT_TRUE(Saw("Puzzle End " + letter->Key()));
}

TEST_F(LetterPuzzleTest, TheReadingMomentFiresOnceWhenItsDelayComesBeforeTheClose) {
    LetterReceiving* letter = MakeLetter();
    LetterEnvelope* a = AddEnvelope(letter, "A", {{kItem, true}, {kItem, false}});
    LetterEnvelope* b = AddEnvelope(letter, "B", {{"", false}});
    Open(letter);
    ReadThrough(letter, a, b);
    // The two checks bracket the delay: nothing yet after 2.4 s, one moment after a further 0.2 s.
    Engine::World::Get().RunFor(2.4f);
    EXPECT_EQ(0, ReadMoments());
    Engine::World::Get().RunFor(0.2f);
    EXPECT_EQ(1, ReadMoments());
    // The moment has already been raised, so the exit must not raise it again, while the puzzle
    // still ends.
    letter->TriggerExit();
    Engine::World::Get().RunFor(2.0f);
    EXPECT_EQ(1, ReadMoments());
    EXPECT_TRUE(Saw("Puzzle End " + letter->Key()));
}

TEST_F(LetterPuzzleTest, CursorHandsFollowTheEntryAndEnvelopeStates) {
    auto* c = UiTest::MakeRect("Hand", canvas->transform(), {0, 0, 1, 1})
                  ->AddComponent<LetterCursorHoverableBehaviour>();
    struct Case {
        LetterCursorType type;
        PuzzleState puzzle;
        EnvelopeState envelope;
        UI::CursorTarget shown;
    };
    using UI::CursorTarget;
    // The exit hand appears at End in the Current state, and in After whatever the envelope shows,
    // which the Init row covers. The trigger hand goes from finger on Front to grab on Back and
    // Before, then to Unknown at End.
    for (const Case& k : std::vector<Case>{
             {LetterCursorType::Exit, PuzzleState::Current, EnvelopeState::End, CursorTarget::Puzzle_Return},
             {LetterCursorType::Exit, PuzzleState::Current, EnvelopeState::Before, CursorTarget::Unknown},
             {LetterCursorType::Exit, PuzzleState::After, EnvelopeState::Init, CursorTarget::Puzzle_Return},
             {LetterCursorType::Trigger, PuzzleState::Current, EnvelopeState::Front,
              CursorTarget::Puzzle_Finger},
             {LetterCursorType::Trigger, PuzzleState::Current, EnvelopeState::Back,
              CursorTarget::Puzzle_Grab},
             {LetterCursorType::Trigger, PuzzleState::Current, EnvelopeState::Before,
              CursorTarget::Puzzle_Grab},
             {LetterCursorType::Trigger, PuzzleState::Current, EnvelopeState::End, CursorTarget::Unknown},
             {LetterCursorType::Unknown, PuzzleState::Current, EnvelopeState::Front, CursorTarget::Unknown},
         }) {
        c->m_type = k.type;
        // No row expects Hide, so a call that leaves the target alone fails instead of passing on
        // the value of the row before.
        c->CursorTarget = CursorTarget::Hide;
        c->SetHoverObjectType(k.puzzle, k.envelope);
        EXPECT_EQ(k.shown, c->CursorTarget)
            << static_cast<int>(k.type) << " " << static_cast<int>(k.envelope);
    }
}

TEST_F(LetterPuzzleTest, EnteredSolvedTheLetterLeavesAtOnceOnExit) {
    LetterReceiving* letter = MakeLetter();
    AddEnvelope(letter, "A", {{"", false}});
    Open(letter, PuzzleState::After);
    EXPECT_EQ(UI::CursorTarget::Puzzle_Return, letter->m_cursorExit->CursorTarget);
    EXPECT_TRUE(letter->m_after->gameObject()->activeSelf());
    EXPECT_FALSE(letter->m_current->gameObject()->activeSelf());
    // No tap comes first: a solved letter can leave straight from its entry. It reports Pending,
    // where a letter read to its end reports Puzzle End, and it raises no reading moment.
    letter->TriggerExit();
    EXPECT_EQ(LetterState::Exit, letter->GetLetterState());
    Engine::World::Get().RunFor(1.0f);
    EXPECT_TRUE(Saw("Puzzle Pending " + letter->Key()));
    EXPECT_EQ(0, ReadMoments());
}

TEST_F(LetterPuzzleTest, Letter4HandlerOpensCloseOnlyAfterTheFinalStackHasFadedIn) {
    auto* letter = MakeLetter<Letter4Handler>();
    // The two 0.3 s runs below bracket this fade: at 0.3 s the close is still hidden, at 0.6 s it
    // is shown.
    letter->m_timeFadeAfter = 0.5f;
    LetterEnvelope* a = AddEnvelope(letter, "A", {{kItem, true}, {kItem, false}});
    LetterEnvelope* b = AddEnvelope(letter, "B", {{"", false}});
    Open(letter);
    ReadThrough(letter, a, b);
    // The same five taps leave a plain letter in Wait. This handler puts Final in between, so one
    // more tap is needed.
    EXPECT_EQ(LetterState::Final, letter->GetLetterState());
    EXPECT_EQ(UI::CursorTarget::NPO_Finger, letter->m_cursorTrigger->CursorTarget);
    EXPECT_FALSE(letter->ShowBackBtn());
    EXPECT_FALSE(BackAnswer(letter));

    letter->TriggerNextStep();  // the stack
    // Wait is set by the tap itself, before the fade is over, so this state alone does not tell
    // that the letter can be closed; ShowBackBtn does.
    EXPECT_EQ(LetterState::Wait, letter->GetLetterState());
    EXPECT_FALSE(letter->m_current->gameObject()->activeSelf());
    EXPECT_TRUE(letter->m_after->gameObject()->activeSelf());
    Engine::World::Get().RunFor(0.3f);
    EXPECT_FALSE(letter->ShowBackBtn());
    Engine::World::Get().RunFor(0.3f);
    EXPECT_TRUE(letter->ShowBackBtn());
    EXPECT_EQ(PuzzleEnterType::CloseButton, letter->enterType());
    Engine::World::Get().RunFor(3.0f);
    EXPECT_EQ(0, ReadMoments());  // its own end sets no delayed moment
    // With no moment raised so far, the close raises it, which gives the count of 1 below.
    EXPECT_FALSE(BackAnswer(letter));
    EXPECT_EQ(1, ReadMoments());
}

TEST_F(LetterPuzzleTest, ALetterWithoutEnvelopesOrAnEmptyEnvelopeIsToldAndStops) {
    LetterReceiving* empty = MakeLetter();
    Open(empty);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "has no envelopes"));
    empty->TriggerNextStep();
    // Without an envelope the letter never leaves Init, so neither taps nor back requests move it
    // on.
    EXPECT_EQ(LetterState::Init, empty->GetLetterState());
    EXPECT_FALSE(BackAnswer(empty));
    // The first letter is destroyed and a frame run before a second one is made under the same
    // key.
    Engine::Object::Destroy(empty->gameObject());
    Tick();

    LetterReceiving* letter = MakeLetter();
    LetterEnvelope* hollow = AddEnvelope(letter, "Hollow", {});
    Open(letter);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "envelope Hollow has no pieces"));
    letter->TriggerNextStep();
    Engine::World::Get().RunFor(0.5f);
    // The hollow envelope still turns over, but with no piece to take it stays at Before. End is
    // never reached, so the back request keeps answering false.
    letter->TriggerNextStep();
    letter->TriggerNextStep();
    EXPECT_EQ(EnvelopeState::Before, hollow->GetEnvelopeState());
    EXPECT_FALSE(BackAnswer(letter));
}

}  // namespace
