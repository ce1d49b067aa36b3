// The star link: taps in order, the finish with its flag, pend and end, the line sounds, a second
// start of its puzzle, and a puzzle already passed at load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/NPs/StarLink.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/Common/PuzzleActivateAction.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/AnimatorFixtures.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using NPs::StarLink;
using Puzzles::ClickHandler;
using TarnTest::kFrame;

namespace {

const std::string kPuzzle = "Puzzle/T/Stars";

// Flow messages and sounds, in order, as short lines.
class Heard {
public:
    Heard() {
        Utilities::DomainEvents::Register<&Heard::OnAction>(this);
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot") lines.push_back("Sound " + i.Key);
        });
    }
    // The sound listener captured this object's pointer, so it has to be cleared before the object
    // is gone.
    ~Heard() {
        Utilities::DomainEvents::Unregister<&Heard::OnAction>(this);
        Vix::VixAudioManager::SetListener(nullptr);
    }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    // Returns the lines as "a, b" and empties the list, so each check covers what came since the
    // last Take, and an empty string means silence.
    std::string Take() {
        std::string all;
        for (const auto& l : lines) all += (all.empty() ? "" : ", ") + l;
        lines.clear();
        return all;
    }
    std::vector<std::string> lines;

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& e) {
        // Leaves out the start that StartPuzzle itself raises, so the lists hold the star link's
        // answers. Puzzle Pending and Puzzle End still come through.
        if (e->Type == Common::ActionType::Puzzle && e->State == Common::ActionState::Start) return;
        lines.push_back(Engine::Format("{0} {1} {2}", Engine::EnumToString(e->Type),
                                       Engine::EnumToString(e->State), e->Value));
    }
    Engine::Lifetime m_life;
};

// Make builds the constellation, StartPuzzle wakes the first star, and Frames lets the click
// performances and the delayed end run.
class StarLinkTest : public TarnTest::FreshWorld {
protected:
    // A constellation of `count` stars S0, S1 ... with their own click sounds.
    void Make(int count) {
        auto* go = Engine::GameObject::Create("Constellation");
        // Kept inactive until its listener, sounds and stars are in place, so StarLink does not
        // start with an empty list.
        go->SetActive(false);
        constellation = TarnTest::AddAnimator(
            go, TarnTest::Controller(
                    {TarnTest::Layer("Base Layer", {TarnTest::State("Idle", 1, true)}, "Idle")},
                    {TarnTest::Parameter("Finish", Engine::AnimatorControllerParameterType::Bool)}));
        auto* listener = go->AddComponent<Puzzles::PuzzleActivateAction>();
        listener->SetPuzzleKey(kPuzzle);
        link = go->AddComponent<StarLink>();
        link->m_puzzleListener = Engine::Ref<Puzzles::PuzzleActivateAction>(listener);
        link->StarLinkStartSound = "SFX/Stars/Start";
        link->StarLinkCrossSound = "SFX/Stars/Line";
        link->FinishFlagKey = "Flag/T/Stars";
        for (int i = 0; i < count; ++i) {
            auto* star = Engine::GameObject::Create(Engine::Format("S{0}", i));
            using Type = Engine::AnimatorControllerParameterType;
            TarnTest::AddAnimator(
                star, TarnTest::Controller(
                          {TarnTest::Layer("Base Layer", {TarnTest::State("Idle", 1, true)}, "Idle")},
                          {TarnTest::Parameter("WaitClick", Type::Trigger),
                           TarnTest::Parameter("Click", Type::Trigger),
                           TarnTest::Parameter("After", Type::Trigger)}));
            star->AddComponent<Engine::BoxCollider>();
            stars.push_back(star->AddComponent<ClickHandler>());
            StarLink::Star s;
            s.ListenStar = Engine::Ref<ClickHandler>(stars.back());
            s.ClickSound = Engine::Format("SFX/Stars/S{0}", i);
            link->m_stars.push_back(s);
        }
        // A second loop, because a star's successor must already exist. For three stars it links
        // S0 to S1 and S1 to S2; the last keeps its default ActiveNext, and with one star nothing
        // is linked.
        for (int i = 0; i + 1 < count; ++i)
            link->m_stars[i].ActiveNext =
                Engine::Ref<Engine::Animator>(stars[i + 1]->GetComponent<Engine::Animator>());
        go->SetActive(true);
        Frames(1);
    }
    static void StartPuzzle() {
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::Puzzle, Common::ActionState::Start, kPuzzle));
    }
    // A star counts when both its handler and its collider are enabled; the result is like "S0
    // S1", or empty when none does.
    std::string Tappable() const {
        std::string names;
        for (ClickHandler* s : stars)
            if (s->enabled() && s->GetComponent<Engine::Collider>()->enabled())
                names += (names.empty() ? "" : " ") + s->gameObject()->name();
        return names;
    }
    static void Frames(int n) { Engine::World::Get().RunFrames(n, kFrame); }

    StarLink* link = nullptr;
    Engine::Animator* constellation = nullptr;
    std::vector<ClickHandler*> stars;
    Heard heard;
};

TEST_F(StarLinkTest, OneStarFinishesAfterItsPerformanceAndEndsThePuzzleSevenSecondsLater) {
    Make(1);
    EXPECT_EQ("", Tappable()) << "no star takes taps before the puzzle starts";
    StartPuzzle();
    // Read without running a frame, so the start message must wake the star before Raise returns.
    EXPECT_EQ("S0", Tappable());
    stars[0]->Click();
    EXPECT_EQ("", Tappable());
    EXPECT_EQ("Sound SFX/Stars/S0", heard.Take());
    // Three frames after the tap fall short of the 0.5 s, and the two further ones below reach it.
    Frames(3);
    EXPECT_EQ("", heard.Take()) << "the click performance lasts 0.5 s";
    Frames(2);
    EXPECT_TRUE(constellation->GetBool("Finish"));
    EXPECT_EQ("Sound SFX/Stars/Start, Flag End Flag/T/Stars, Puzzle Pending Puzzle/T/Stars", heard.Take());
    // Now 59 frames after the tap and still quiet; End has to fall on the 60th or 61st.
    Frames(54);
    EXPECT_EQ("", heard.Take());
    Frames(2);
    EXPECT_EQ("Puzzle End Puzzle/T/Stars", heard.Take());
}

TEST_F(StarLinkTest, StarsWakeInOrderAndATwiceTappedStarReactsOnce) {
    Make(3);
    StartPuzzle();
    stars[1]->Click();  // not woken yet
    EXPECT_EQ("", heard.Take());
    stars[0]->Click();
    stars[0]->Click();
    EXPECT_EQ("Sound SFX/Stars/S0", heard.Take());
    Frames(5);
    EXPECT_EQ("S1", Tappable());
    stars[1]->Click();
    Frames(9);
    stars[2]->Click();
    stars[2]->Click();
    Frames(5);
    // Each double tap gives one sound and the finish comes once. No line sound is in the list: the
    // taps do not play one, PlayStarCrossSound does.
    EXPECT_EQ(
        "Sound SFX/Stars/S1, Sound SFX/Stars/S2, Sound SFX/Stars/Start, Flag End Flag/T/Stars, Puzzle "
        "Pending "
        "Puzzle/T/Stars",
        heard.Take());
}

TEST_F(StarLinkTest, LineSoundsFollowTheStarsAndExtraEventsPlayNothing) {
    Make(2);
    // S0 gets its own line sound, while S1 has none and falls back to the link's shared one.
    link->m_stars[0].StarLinkCrossSound = "SFX/Stars/OwnLine";
    // Each call moves on by one star: calls 1 and 2 sound for S0 and S1, calls 3 and 4 find no
    // star left.
    for (int i = 0; i < 4; ++i) link->PlayStarCrossSound();
    EXPECT_EQ("Sound SFX/Stars/OwnLine, Sound SFX/Stars/Line", heard.Take());
    link->FinishPerform();
    link->PlayStarCrossSound();
    EXPECT_EQ("Sound SFX/Stars/OwnLine", heard.Take()) << "the finish starts the lines over";
}

// Each start of the puzzle used to add another tap handler to every star, doubling sounds,
// finishes and messages on the second start.
TEST_F(StarLinkTest, ASecondStartOfThePuzzleDoublesNothing) {
    Make(1);
    StartPuzzle();
    Frames(5);
    // No tap came in between, so S0 is still waiting when the puzzle starts again.
    StartPuzzle();
    EXPECT_EQ("S0", Tappable()) << "the first star is woken again";
    stars[0]->Click();
    Frames(5);
    // 5 + 57 = 62 frames after the tap, one more than the first test runs to see End, so a doubled
    // End would show up as well.
    Frames(57);
    EXPECT_EQ(
        "Sound SFX/Stars/S0, Sound SFX/Stars/Start, Flag End Flag/T/Stars, Puzzle Pending Puzzle/T/Stars, "
        "Puzzle End Puzzle/T/Stars",
        heard.Take());
}

TEST_F(StarLinkTest, APuzzleSkippedAtLoadShowsTheFinishedConstellationSilently) {
    Make(2);
    Puzzles::PuzzleManager::I()->CurrentPuzzle(kPuzzle);
    Puzzles::PuzzleManager::I()->SkipPuzzle(kPuzzle);
    Utilities::DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});
    EXPECT_TRUE(constellation->GetBool("Finish"));
    // The link goes straight to the finished state: no sound, flag, Pending or End is heard.
    EXPECT_EQ("", heard.Take());
    EXPECT_EQ("", Tappable());
}

TEST_F(StarLinkTest, AnOpenPuzzleAtLoadLeavesTheConstellationAsItIs) {
    Make(1);
    Puzzles::PuzzleManager::I()->CurrentPuzzle(kPuzzle);
    // The same event as in the test above, but the puzzle is current and not skipped, so Finish
    // has to stay false.
    Utilities::DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});
    EXPECT_FALSE(constellation->GetBool("Finish"));
}

}  // namespace
