// View transitions: key resolution, the one-at-a-time handler and the effect dispatch.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ScreenTransition.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/Main.h"
#include "game/Transitions/FlowTarget.h"
#include "game/Transitions/TransitionHelper.h"
#include "game/Transitions/TransitionKeyHandler.h"
#include "tests/TempFolder.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

using GameFlow::GameFlowAction;
using GameFlow::GameFlowType;

// Follows a view change from choosing a transition key to the effect that plays and the cameras
// left afterwards. The key tests fill the override tables and the flow state by hand and ask the
// key handler directly. The playing tests start transitions through the view manager, step the
// world frame by frame, and read the returned tasks, the views' visibility and the recorded screen
// transitions. UseTransitions has to come before the manager is asked for a transition, as it
// supplies the default key and the effect rows.
class TransitionTest : public ViewFixture {
protected:
    TarnTest::TempFolder m_data;

    // The flow as the key handler reads it: `prev` completed last, the current step is the demo's
    // node 10201 (its first action: Panorama "Panorama/Ch1/Study").
    void SetFlow(GameFlowType prevType, const std::string& prevValue) {
        // Main's start-up opens the save store.
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        GameFlow::GameFlowBase* flow = Main::I()->Gameflow();
        ASSERT_NE(flow, nullptr);
        auto prev = std::make_shared<GameFlowAction>();
        prev->Type = prevType;
        prev->Value = prevValue;
        flow->PrevAction = prev;
        flow->CurrentStepId = std::make_shared<GameFlow::GameFlowId>(10201);
    }
    // Both traces write to the same key, flow after view, so a matching flow override replaces a
    // matching view override, and the default survives only if neither matches.
    static std::string Resolve(const View* from, const View* to) {
        TransitionKeyHandler keys;
        std::string key = keys.defaultTransitionKey();
        keys.TraceViewTransition(from, to, key);
        keys.TraceFlowTransitionCurrent(from, to, key);
        return key;
    }
};

TEST_F(TransitionTest, KeyResolution) {
    auto table = UseTransitions("Transition/Common/Default", {});
    auto pano = MakeView("Panorama"), closeup = MakeView("Closeup"), cinema = MakeView("Cinema"),
         puzzle = MakeView("Puzzle"), other = MakeView("Other");
    // Cinema has two rows, so the lookup has to match the destination as well as the source.
    table->viewOverrides = {{cinema, puzzle, "Transition/Common/ToPuzzle"},
                            {cinema, pano, "Transition/Common/ViewKey"},
                            {pano, closeup, "Transition/Common/Fade"}};
    // The destination here is the first action of the step that SetFlow makes current, and the
    // source is its previous action.
    table->flowOverrides = {{{GameFlowType::Cinema, "Cinema/Ch1/Open"},
                             {GameFlowType::Panorama, "Panorama/Ch1/Study"},
                             "Transition/Common/FlowKey"}};
    SetFlow(GameFlowType::Cinema, "Cinema/Ch1/Open");

    struct Case {
        const char* what;
        View* from;
        View* to;
        const char* key;
    };
    // Cinema to Panorama matches the ViewKey row first, then the flow override turns it into
    // FlowKey. Cinema to Puzzle keeps ToPuzzle, because "Puzzle" does not occur in the destination
    // action's type name, Panorama.
    const Case cases[] = {
        {"no override", closeup.get(), pano.get(), "Transition/Common/Default"},
        {"view override", pano.get(), closeup.get(), "Transition/Common/Fade"},
        {"second row from one view", cinema.get(), pano.get(), "Transition/Common/FlowKey"},
        {"first row from one view", cinema.get(), puzzle.get(), "Transition/Common/ToPuzzle"},
        {"no row to that view", cinema.get(), other.get(), "Transition/Common/Default"},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolve(c.from, c.to), c.key) << c.what;

    // The flow override needs the views' names inside the action types' names.
    table->viewOverrides.clear();
    Engine::LogCapture log;
    EXPECT_EQ(Resolve(cinema.get(), pano.get()), "Transition/Common/FlowKey");
    EXPECT_TRUE(log.Contains(
        "[TransitionKeyHandler] Cinema/Ch1/Open -> Panorama/Ch1/Study with Transition/Common/FlowKey"));
    // Closeup is not part of "Cinema", so the source fails to match; on the next line it is the
    // destination that does not fit "Panorama".
    EXPECT_EQ(Resolve(closeup.get(), pano.get()), "Transition/Common/Default");
    EXPECT_EQ(Resolve(cinema.get(), closeup.get()), "Transition/Common/Default");
    // A previous action the override does not name.
    SetFlow(GameFlowType::Cinema, "Cinema/Ch1/Other");
    EXPECT_EQ(Resolve(cinema.get(), pano.get()), "Transition/Common/Default");
}

TEST_F(TransitionTest, FlowTargetsListTheFlowsActionsOfTheirType) {
    UseTransitions("", {});
    EXPECT_EQ((FlowTarget{GameFlowType::Cinema, ""}.allFlowTargets()),
              std::vector<std::string>{"Cinema/Ch1/Open"});
    // A type with no actions in the flow gives a single placeholder entry, not an empty list.
    EXPECT_EQ((FlowTarget{GameFlowType::GameFlow, ""}.allFlowTargets()),
              std::vector<std::string>{"No Action"});
}

TEST_F(TransitionTest, SameViewTransitionLeavesOneFreshInstanceAndSavesTheOldPose) {
    UseTransitions("Transition/Common/Fade", {{"Fade", "TransitionFadeToColor", 1}});
    auto pano = MakeView("Panorama", true);
    MakeManager({pano});
    ViewCamera* old = pano->currentViewCamera();
    // Turning the live camera to 120 sets it apart from the stored pose at 30, so the checks below
    // can tell which of the two was used.
    old->transform()->SetRotation(Quaternion::Euler(0, 120, 0));
    // Dropping earlier records makes entry 0 the transition started below.
    Engine::ScreenTransitions::ClearRecords();

    auto task = manager->TransitionTo(pano.get());
    Tick();
    // Both instances exist while the fade plays: the old one is its source, and the new one,
    // appended at index 1, its destination.
    ASSERT_EQ(pano->belongCameras().size(), 2u);
    ViewCamera* fresh = pano->belongCameras()[1].get();
    EXPECT_NEAR(Yaw(fresh), 30, 1e-3);  // the saved (template) pose
    ASSERT_EQ(Engine::ScreenTransitions::Records().size(), 1u);
    const auto& rec = Engine::ScreenTransitions::Records()[0];
    EXPECT_EQ(rec.name, "TransitionFadeToColor");
    EXPECT_EQ(rec.source.get(), old->Camera());
    EXPECT_EQ(rec.destination.get(), fresh->Camera());
    EXPECT_FLOAT_EQ(rec.time, 1);
    // The listener moves to the new camera as the fade starts, so the two overlapping instances
    // are not both listening.
    EXPECT_TRUE(fresh->gameObject()->GetComponent<Engine::AudioListener>()->enabled());
    EXPECT_FALSE(old->gameObject()->GetComponent<Engine::AudioListener>()->enabled());

    Engine::World::Get().RunFor(1.1f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_EQ(pano->belongCameras().size(), 1u);
    EXPECT_EQ(pano->currentViewCamera(), fresh);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    // The old instance's 120 is now the stored pose, although the fresh camera had already opened
    // at 30.
    EXPECT_NEAR(pano->context().rotation.eulerAngles().y, 120, 1e-3);
    EXPECT_TRUE(Engine::ScreenTransitions::Records()[0].completed);
}

TEST_F(TransitionTest, RequestsWhileOnePlaysAreServedOnePerCompletedTransition) {
    UseTransitions("Transition/Common/Slow", {{"Slow", "TransitionCube", 0.5f}});
    auto a = MakeView("Panorama", true), b = MakeView("Closeup"), c = MakeView("Puzzle");
    MakeManager({a, b, c});
    auto* handler = manager->transitionHandler();
    auto first = manager->TransitionTo(b.get());
    Tick();
    auto second = manager->TransitionTo(c.get());
    auto third = manager->TransitionTo(a.get());
    EXPECT_EQ(manager->activeView(), a.get());  // the later call wins at once

    // Frame by frame: while the first plays, the others wait; once it ends the flag reads false
    // until the next frame's check hands the handler to the second.
    int frames = 0;
    // Single frames stop the loop right where the first task completes, before the handler passes
    // to the second; a longer run would step over that gap. The cap of 100 keeps a stuck
    // transition from hanging the test.
    while (!first.IsCompleted() && frames < 100) {
        Tick();
        ++frames;
    }
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(handler->IsPlaying());
    Tick();
    EXPECT_TRUE(handler->IsPlaying());
    // 0.6 s covers the second 0.5 s effect but not the third, which can only start after it.
    Engine::World::Get().RunFor(0.6f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(third.IsCompleted());
    Engine::World::Get().RunFor(0.7f);
    EXPECT_TRUE(third.IsCompleted());
    const auto& recs = Engine::ScreenTransitions::Records();
    ASSERT_EQ(recs.size(), 3u);
    // The third request went back to the first view, so that one alone ends up visible.
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
}

TEST_F(TransitionTest, UnknownKeyWarnsAndCutsOnTheNextFrame) {
    UseTransitions("Transition/Common/Missing", {});
    auto a = MakeView("Panorama", true), b = MakeView("Closeup");
    MakeManager({a, b});
    Engine::LogCapture log;
    auto task = manager->TransitionTo(b.get());
    // The key is looked up inside the call, so the warning is there before any frame runs, while
    // the cut itself waits for the next one.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Can not get the transition info, set it as DEFAULT"));
    EXPECT_FALSE(b->isVisible());
    Tick();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());
}

// Effect names: exact, with the prefix; the gradient is authorable but not playable.
TEST_F(TransitionTest, EffectDispatchByExactName) {
    struct Case {
        const char* type;
        float duration;
        bool fails;
    };
    const Case cases[] = {
        {"TransitionSimple", 0.2f, false},
        {"Simple", 0.2f, true},
        {"TransitionGradient", 1, true},
        {"TransitionGradient", 0, false},  // a cut: the name is not looked at
    };
    for (const Case& c : cases) {
        // Each case needs a new world, so that the views and manager of the previous one do not
        // carry over.
        Engine::World::Get().Reset();
        UseTransitions("Transition/Common/Row", {{"Row", c.type, c.duration}});
        auto a = MakeView("Panorama", true), b = MakeView("Closeup");
        MakeManager({a, b});
        auto task = manager->TransitionTo(b.get());
        // Half a second outlasts the 0.2 s effect. The one second gradient also completes in that
        // time, because it fails instead of playing.
        Engine::World::Get().RunFor(0.5f);
        ASSERT_TRUE(task.IsCompleted()) << c.type;
        EXPECT_EQ(task.IsFaulted(), c.fails) << c.type << " " << c.duration;
        EXPECT_FALSE(manager->isTransitionPlaying()) << c.type;  // cleared on failure too
        if (c.fails) {
            try {
                // GetResult rethrows the exception held by the faulted task; its text quotes the
                // type name as written in the table.
                task.GetResult();
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("Transition type : \"") + c.type + "\" not found");
            }
            EXPECT_TRUE(b->isVisible());  // the destination was shown, the source stays
            EXPECT_TRUE(a->isVisible());
        } else {
            EXPECT_TRUE(b->isVisible());
            EXPECT_FALSE(a->isVisible());
        }
    }
}

TEST_F(TransitionTest, AFailedTransitionDoesNotHoldTheNextOne) {
    // The Cut row has no effect name, which is fine at zero duration because the name is then not
    // looked at.
    UseTransitions("Transition/Common/Bad", {{"Bad", "Nope", 0.3f}, {"Cut", "", 0}});
    auto a = MakeView("Panorama", true), b = MakeView("Closeup");
    MakeManager({a, b});
    auto bad = manager->TransitionTo(b.get());
    Tick();
    EXPECT_TRUE(bad.IsFaulted());
    // The default key is changed on the live table, and the next request picks it up without a new
    // manager.
    auto table = Settings::SettingManager::I()->Branch()->Transition;
    table->defaultTransitionKey = "Transition/Common/Cut";
    auto next = manager->TransitionTo(a.get());
    Tick(2);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(next.IsFaulted());
}

TEST_F(TransitionTest, TableIsCheckedForUnknownEffectsWhenFirstRead) {
    // Besides the misspelt name, the gradient row is reported too, even though its zero duration
    // would make it play as a plain cut.
    UseTransitions(
        "Transition/Common/Ok",
        {{"Ok", "TransitionWipe", 1}, {"Typo", "TransitionWipes", 1}, {"Gradient", "TransitionGradient", 0}});
    TransitionHandler handler;
    Engine::LogCapture log;
    // Asking for the valid row alone checks the whole table, so both warnings concern rows that
    // were not requested.
    EXPECT_EQ(handler.GetTransitionParam("Transition/Common/Ok").TransitionType, "TransitionWipe");
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Transition/Common/Typo"), std::string::npos);
    EXPECT_NE(warnings[1].find("TransitionGradient"), std::string::npos);
    // Emptying the log first means that any warning found below comes from the second read.
    log.Clear();
    handler.GetTransitionParam("Transition/Common/Ok");
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());  // once, at the first read
}

TEST_F(TransitionTest, ParamsAndAuthoringNames) {
    // The fallback has no duration and no effect name, so it plays as a cut.
    EXPECT_FALSE(TransitionParam::DEFAULT.durationMoreThanZero());
    EXPECT_TRUE(TransitionParam::DEFAULT.TransitionType.empty());
    const auto& names = TransitionParam::getTransitionTypes();
    // The list is what authors can choose from, so it includes the gradient although playing it
    // fails. Adding or removing an effect name changes this count.
    EXPECT_EQ(names.size(), 26u);
    EXPECT_NE(std::find(names.begin(), names.end(), "TransitionGradient"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TransitionSimple"), names.end());
}

}  // namespace
}  // namespace ViewTest
