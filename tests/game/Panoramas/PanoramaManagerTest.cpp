/*
 * Runs the panorama manager on scenes built in code and checks what a switch does to its keys, the
 * loaded scenes, the back handle and the events. The fixture loads the demo tables, registers the
 * scenes and hooks two listeners that write to one list, stamped with the frame, so order and
 * timing can be compared. A switch returns a task: tests run frames until it is complete and then
 * call GetResult, which throws if the switch failed. Several tests register a new builder for a
 * scene before loading it, to watch or alter the scene while it is being built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/InputManager.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/Panoramas/PanoramaBackHandle.h"
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Photo/PhotoGameMeta.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/Panoramas/PanoramaRig.h"

using namespace Tarn;
using namespace PanoramaRig;
using Panoramas::PanoramaManager;
using Panoramas::PanoramaScene;

namespace {

// Flow messages are class events: their handlers need a target with a lifetime.
struct ActionLog {
    std::vector<std::string> values;
    void OnAction(const std::shared_ptr<Common::ActionEvent>& e) { values.push_back(e->Value); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    // Ends together with the log, which ties a handler registered for this target to the target's
    // own life.
    Engine::Lifetime life;
};

class PanoramaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        branch = FlowTest::LoadDemo();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // branch and manager without checking them again.
        ASSERT_NE(branch, nullptr);
        RegisterDemoScenes();
        manager = PanoramaManager::I();
        // A scene can register while the manager has no current scene; the dash stands for that
        // case, so the callback never reads through a null pointer.
        manager->OnSceneRegistered.Add(Engine::Callback<>::Make(&kKey, [this] {
            Note("registered " +
                 (manager->CurrentScene() ? manager->CurrentScene()->Scene : std::string("-")));
        }));
        Utilities::DomainEvents::Register<Common::PanoramaSwitchedEvent>(
            Utilities::DomainEvents::Handler<Common::PanoramaSwitchedEvent>::Make(
                &kKey, [this](const Common::PanoramaSwitchedEvent& e) {
                    // The distance is read while the event is being handled, so the note also
                    // shows which audio settings were in force at that moment: 40 for the hall, 25
                    // for the study.
                    Note("switched " + (e.nextPanoramaInfo ? e.nextPanoramaInfo->Key() : std::string("-")) +
                         " max " +
                         std::to_string(
                             static_cast<int>(Vix::VixAudioManager::I()->SpatialSettings().maxDistance)));
                }));
    }
    // The frame goes at the end behind " @", so tests that care only about order can cut it off
    // there, while the same-key test compares it too.
    void Note(const std::string& what) {
        seen.push_back(what + " @" + std::to_string(Engine::Time::frameCount()));
    }
    Engine::Task<void> Switch(const std::string& key, float delay = 0) {
        return manager->SwitchPanorama(key, delay);
    }
    bool BackHandleOnTop() const { return Inputs::BackManager::I()->PeekRaw() == manager->BackHandle(); }

    // Only the address matters: it identifies the owner of the callbacks and handlers. Being
    // static, it can be named by a scene builder that does not capture the fixture.
    static inline const char kKey = 0;
    Branchs::BranchInfo* branch = nullptr;
    PanoramaManager* manager = nullptr;
    std::vector<std::string> seen;
    Engine::LogCapture log;
};

TEST_F(PanoramaManagerTest, FromNothingToAThenB) {
    // One frame of latency keeps the load pending after the call returns, so the keys can be
    // checked before the scene exists.
    Engine::World::Get().SetSceneLoadLatencyFrames(1);
    Engine::Task<void> first = Switch(kHall);
    // The current key moves as soon as the switch is called, ahead of the scene it names.
    EXPECT_EQ(kHall, manager->Current());
    EXPECT_EQ("", manager->Previous());
    EXPECT_EQ(100, manager->LastLoad().Priority());
    Engine::World::Get().RunFrames(4);
    ASSERT_TRUE(first.IsCompleted());
    first.GetResult();
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName(kHallScene).IsValid());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("_Main").IsValid()) << "pulled in beside the hall";
    ASSERT_NE(nullptr, manager->CurrentScene());
    EXPECT_TRUE(BackHandleOnTop());
    // Exactly two notes, in this order: the scene registers first, and the switch is announced
    // once it is there.
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("registered " + kHall, seen[0].substr(0, seen[0].find(" @")));
    EXPECT_EQ("switched " + kHall + " max 40", seen[1].substr(0, seen[1].find(" @")));
    EXPECT_EQ(kHall, PhotographySystem::PhotoGameMeta("", "Ch1").sceneName) << "a shot names its panorama";

    // A to B: both keys move before the load; the hall is inactive before the study loads.
    seen.clear();
    // Starts as true, so the check below also fails if the study's builder never runs.
    bool hallActiveAtStudyBuild = true;
    RegisterScene(kStudyScene, kStudy, [&hallActiveAtStudyBuild](PanoramaScene*) {
        // The root carries the scene's name, so the hall can be looked up from inside the study's
        // builder. A hall that is not found counts as inactive, just like one that is switched
        // off.
        Engine::GameObject* hall = Engine::GameObject::Find(kHallScene);
        hallActiveAtStudyBuild = hall && hall->activeSelf();
    });
    Engine::Task<void> second = Switch(kStudy);
    EXPECT_EQ(kHall, manager->Previous());
    EXPECT_EQ(kStudy, manager->Current());
    // Between the two scenes Current already names the study, but no scene is registered under
    // that key yet, so code running here must expect null.
    EXPECT_EQ(nullptr, manager->CurrentScene());
    Engine::World::Get().RunFrames(4);
    ASSERT_TRUE(second.IsCompleted());
    second.GetResult();
    EXPECT_FALSE(hallActiveAtStudyBuild);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(kHallScene).IsValid());
    // The hall left the registry along with its scene; a count of 2 would mean that the old entry
    // stayed behind.
    EXPECT_EQ(1u, manager->RegisteredCount());
    EXPECT_TRUE(BackHandleOnTop());
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("registered " + kStudy, seen[0].substr(0, seen[0].find(" @")));
    EXPECT_EQ("switched " + kStudy + " max 25", seen[1].substr(0, seen[1].find(" @")));

    // Leaving the chapter: the scene goes, Current is cleared, Previous stays.
    manager->UnloadCurrentScene();
    EXPECT_EQ("", manager->Current());
    EXPECT_EQ(kHall, manager->Previous());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(kStudyScene).IsValid());
    EXPECT_EQ(0u, manager->RegisteredCount());
    manager->UnloadCurrentScene();  // nothing current: only the unused assets go
    EXPECT_EQ(0, log.Count(Engine::LogType::Error));
}

TEST_F(PanoramaManagerTest, SameKeyResetsAtOnceAndRaisesBothEventsAFrameLater) {
    int resets = 0;
    RegisterScene(kHallScene, kHall, [&resets](PanoramaScene* scene) {
        // The builder runs while the root is still inactive, so the listener is in place before
        // the scene's creation hooks run.
        scene->m_onResetScene.Add(Engine::Callback<>::Make(&kKey, [&resets] { ++resets; }));
    });
    Switch(kHall).GetResult();
    Engine::World::Get().Tick();
    seen.clear();
    // Puts the default distance of 500 in place of the hall's 40. The "max 500" expected below
    // then shows that switching to the same key does not apply the panorama's audio settings
    // again.
    Vix::VixAudioManager::I()->ReplaceSpatialSettings(Vix::Audio3DSettings{});
    int frame = Engine::Time::frameCount();
    Engine::Task<void> same = Switch(kHall);
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_EQ(1, resets);
    EXPECT_TRUE(log.Contains("Switch pano same : " + kHall + " -> " + kHall));
    // The reset has run and the task is complete, yet neither event has gone out; callers cannot
    // take a finished task as a sign that listeners were told.
    EXPECT_TRUE(seen.empty());
    Engine::World::Get().RunFrames(2);
    // Two frames were run, but both notes must carry the number of the first one.
    const std::string at = " @" + std::to_string(frame + 1);
    EXPECT_EQ((std::vector<std::string>{"registered " + kHall + at, "switched " + kHall + " max 500" + at}),
              seen);
    // A switch to the same key does not push that key into Previous.
    EXPECT_EQ("", manager->Previous());
}

TEST_F(PanoramaManagerTest, LoadAndDelayTogetherTakeAtLeastTheDelay) {
    struct Case {
        int loadFrames;      // at 0.1 s a frame
        float builtAtLeast;  // seconds after the start
        float builtAtMost;
    };
    // Five frames load in 0.5 s, so the delay of 2 s decides; thirty take 3 s, so the load
    // decides. Load and delay therefore overlap: one after the other they would take 2.5 s and 5
    // s, beyond the upper bounds of 2.25 and 3.25.
    for (const Case& c : {Case{5, 2.0f, 2.25f}, Case{30, 3.0f, 3.25f}}) {
        Engine::World::Get().SetSceneLoadLatencyFrames(c.loadFrames);
        float builtAt = -1;
        const float start = Engine::Time::time();
        // The builder refers to this round's builtAt, so a new one has to replace it in the next
        // round.
        RegisterScene(kHallScene, kHall, [&builtAt](PanoramaScene*) { builtAt = Engine::Time::time(); });
        // Takes the name of the scene, not the panorama key that SwitchPanorama expects.
        Engine::Task<void> t = manager->LoadPanoramaAsync(kHallScene, 2);
        // 40 frames of 0.1 s make 4 s, enough for the slower case.
        Engine::World::Get().RunFrames(40, 0.1f);
        ASSERT_TRUE(t.IsCompleted());
        // The small allowance covers rounding in the summed frame times.
        EXPECT_GE(builtAt - start, c.builtAtLeast - 0.01f) << c.loadFrames;
        EXPECT_LE(builtAt - start, c.builtAtMost) << c.loadFrames;
        // Unloaded so that the next round loads and builds the hall afresh.
        Engine::SceneManager::UnloadScene(kHallScene);
    }
}

TEST_F(PanoramaManagerTest, ASceneOpenedAloneBecomesCurrentAndPullsInTheMainScene) {
    PanoramaManager* before = manager;
    bool mainLoaded = false;
    Engine::SceneManager::RegisterScene("_Main", [&mainLoaded](Engine::Scene) { mainLoaded = true; });
    // Loaded through the scene manager and not through a switch, so the current key checked below
    // comes from the scene's own registration.
    Engine::SceneManager::LoadScene(kStudyScene, Engine::LoadSceneMode::Single);
    EXPECT_EQ(before, PanoramaManager::I()) << "the manager survives a single load";
    EXPECT_EQ(kStudy, manager->Current());
    EXPECT_TRUE(mainLoaded);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("_Main").IsValid());
    EXPECT_TRUE(BackHandleOnTop());

    // A second scene under the same key is refused, but still announced.
    seen.clear();
    RegisterScene("Copy", kStudy);
    Engine::SceneManager::LoadScene("Copy", Engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Error Occurs: Instantiating PanoramaScene " + kStudy + " is already exist."));
    // One note for the refused copy, while the registry still holds one scene for the key.
    EXPECT_EQ(1u, seen.size());
    EXPECT_EQ(1u, manager->RegisteredCount());
    EXPECT_TRUE(BackHandleOnTop());
}

TEST_F(PanoramaManagerTest, FadeSequenceEndsThePanoramaThenRaisesItsActionsByDelay) {
    ActionLog raised;
    std::vector<std::string>& actions = raised.values;
    Utilities::DomainEvents::Register<&ActionLog::OnAction>(&raised);
    RegisterScene(kHallScene, kHall, [](PanoramaScene* scene) {
        // Two entries without delay and one after 2 s: the first two check the order within one
        // call, the third checks the wait.
        for (auto [delay, value] : {std::pair{0.0f, "first"}, {0.0f, "second"}, {2.0f, "third"}}) {
            Common::DelayActionEvent entry;
            entry.Delay = delay;
            entry.Event = std::make_shared<Common::ActionEvent>(Common::ActionType::OS_Lower,
                                                                Common::ActionState::Start, value);
            scene->m_onFadeIn.push_back(entry);
        }
    });
    Switch(kHall).GetResult();
    // The sequence runs twice on the same scene, starting from an active root both times. In the
    // second pass the root is switched off halfway through the wait.
    for (bool deactivate : {false, true}) {
        actions.clear();
        manager->CurrentScene()->gameObject()->SetActive(true);
        manager->CurrentScene()->OnFadeSequence();
        // Raised inside the call itself, before any frame runs: first the action that carries the
        // panorama's key, then the undelayed entries in list order.
        EXPECT_EQ((std::vector<std::string>{kHall, "first", "second"}), actions);
        // Ten frames reach 1 s, inside the 2 s wait; the fifteen that follow bring the total to
        // 2.5 s, past its end.
        Engine::World::Get().RunFrames(10, 0.1f);
        if (deactivate) manager->CurrentScene()->gameObject()->SetActive(false);
        Engine::World::Get().RunFrames(15, 0.1f);
        // With the root inactive the pending "third" never comes, so the list stays at the three
        // actions raised at once.
        if (deactivate)
            EXPECT_EQ(3u, actions.size());
        else
            EXPECT_EQ((std::vector<std::string>{kHall, "first", "second", "third"}), actions);
    }
}

TEST_F(PanoramaManagerTest, LookupsOfTheTable) {
    EXPECT_EQ(kHall, PanoramaManager::GetPanorama(Common::Chapter::Ch1));
    // A chapter without a panorama gives an empty key rather than an error.
    EXPECT_EQ("", PanoramaManager::GetPanorama(Common::Chapter::Ch5));
    EXPECT_EQ(Panoramas::PanoramaMode::Cut, manager->GetMode(kStudy));
    EXPECT_EQ(Panoramas::PanoramaMode::Unknown, manager->GetMode("Panorama/Ch1/Attic"));
    EXPECT_EQ(nullptr, manager->GetPanoramaInfo("Panorama/Ch1/Attic"));
    PanoramaSetting& table = *branch->Panorama;
    // Addresses are compared: GetTransition returns a reference to an entry of the table itself,
    // so a change made to the table shows through it.
    EXPECT_EQ(&table.Cut, &table.GetTransition(kStudy));
    EXPECT_EQ(&table.Common, &table.GetTransition(kHall));
    EXPECT_FLOAT_EQ(0.3f, table.GetTransition(kStudy).FadeIn);
    // An unknown key falls back to the common transition, so callers always get a usable
    // reference; the log then holds a warning that names the key.
    EXPECT_EQ(&table.Common, &table.GetTransition("Panorama/Ch1/Attic"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Panorama/Ch1/Attic"));
}

TEST_F(PanoramaManagerTest, FailedSwitchesLeaveCurrentAsItWas) {
    Engine::Task<void> unknown = Switch("Panorama/Ch1/Attic");
    // An unknown key fails before any frame runs. The call itself does not throw; the failure is
    // kept in the task until GetResult is asked for.
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_THROW(unknown.GetResult(), Engine::InvalidOperationException);

    // The study's scene is not there: the load fails and Current stays empty.
    for (auto& group : branch->Panorama->Groups)
        for (auto& info : group.Infos)
            if (info.Target == "Study") info.Scene.sceneName = "Nowhere";
    // The row for the study still exists and only its scene name leads nowhere, so this failure
    // comes from the load and not from the key lookup.
    Engine::Task<void> missing = manager->SwitchPanorama(kStudy, 0);
    Engine::World::Get().RunFrames(2);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_ANY_THROW(missing.GetResult());
    // A switch moves Current before it loads, as the first test shows, so the empty value here
    // means the failed load put the old one back.
    EXPECT_EQ("", manager->Current());
    EXPECT_EQ("", manager->Previous());

    // Current names a panorama whose scene never registered: the switch fails after the delay.
    manager->SwitchPanorama(kHall, 0).GetResult();
    // Forces a mismatch by hand: the hall is the registered scene, but Current names the study.
    // The switch then finds no scene to leave under the current key.
    manager->SetCurrent(kStudy);
    manager->SetPrevious("before");
    Engine::Task<void> stale = manager->SwitchPanorama(kHall, 0);
    ASSERT_TRUE(stale.IsCompleted());
    try {
        stale.GetResult();
        ADD_FAILURE() << "the switch should fail";
    } catch (const Engine::InvalidOperationException& e) {
        // The key in the message is the one being left, not the hall that was asked for.
        EXPECT_EQ("Not registered panorama with Key : " + kStudy + "!", std::string(e.what()));
    }
    // Both keys keep the values set by hand, so a failed switch does not shift Current into
    // Previous.
    EXPECT_EQ(kStudy, manager->Current());
    EXPECT_EQ("before", manager->Previous());
}

TEST_F(PanoramaManagerTest, BackHandleTakesNoBackAndTurnsSticksAndButtonsIntoEvents) {
    Panoramas::PanoramaBackHandle& handle = *manager->BackHandle();
    EXPECT_EQ(Inputs::BackPriority::View, handle.Priority());
    EXPECT_FALSE(handle.CanBack());
    EXPECT_FALSE(handle.ShowBackBtn());
    std::vector<std::string> raised;
    Engine::Vector2 delta;
    // The returned handler accepts any event type and records just its label, so one helper serves
    // three events and the order of the labels shows which button raised which.
    auto note = [&raised](const char* what) {
        return [&raised, what](const auto&) { raised.push_back(what); };
    };
    using Utilities::DomainEvents;
    DomainEvents::Register<SwitchItemUIEvent>(
        DomainEvents::Handler<SwitchItemUIEvent>::Make(&kKey, note("item")));
    DomainEvents::Register<SwitchCameraUIEvent>(
        DomainEvents::Handler<SwitchCameraUIEvent>::Make(&kKey, note("camera")));
    DomainEvents::Register<OpenIngameUIEvent>(
        DomainEvents::Handler<OpenIngameUIEvent>::Make(&kKey, note("menu")));
    DomainEvents::Register<Inputs::RightStickEvent>(DomainEvents::Handler<Inputs::RightStickEvent>::Make(
        &kKey, [&delta](const Inputs::RightStickEvent& e) { delta = e.RotationDelta; }));
    handle.OnNorthButton();
    handle.OnWestButton();
    handle.OnOptionButton();
    EXPECT_EQ((std::vector<std::string>{"item", "camera", "menu"}), raised);
    // Sets the frame time that the stick is scaled by. With 0.5 s, a stick at (1, -2) gives (0.5,
    // -1) times the sensitivity.
    Engine::World::Get().Tick(0.5f);
    handle.OnRightStick({1, -2});
    const float sensitivity = Inputs::InputManager::setting().rightStickSensitivity;
    EXPECT_FLOAT_EQ(0.5f * sensitivity, delta.x);
    EXPECT_FLOAT_EQ(-1.0f * sensitivity, delta.y);
    // Although CanBack is false, the request completes without running a frame and answers true.
    Engine::Task<bool> request = handle.ReqeustToBack();
    EXPECT_TRUE(request.GetResult());
}

}  // namespace
