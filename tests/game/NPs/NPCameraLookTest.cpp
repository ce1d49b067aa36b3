// Looking at a target: the progress, its hooks and sounds, the flags, the puzzle look, the searcher.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/NPs/NPCameraLookAchievement.h"
#include "game/NPs/NPCameraLookHandler.h"
#include "game/NPs/NPCameraPuzzleHandler.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPOHandler.h"
#include "game/NPs/NPSearcher.h"
#include "game/NPs/NPSearcherTester.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/AnimatorFixtures.h"
#include "tests/game/View/ViewFixture.h"

using namespace Tarn;
using Engine::Quaternion;
using Engine::Vector3;
using NPs::NPCameraLookBase;

namespace {

// Frame counts in these tests rest on this step. A look fills in 0.2 s, so it takes one frame to
// enter Idle and then four rising frames of a quarter each.
constexpr float kDt = 0.05f;

// Every flow message and every audio instruction, as short lines.
class Recorder {
public:
    // Listens on two channels and writes both into one list, so the order between a flow message
    // and a sound can be compared as well as their content.
    Recorder() {
        Utilities::DomainEvents::Register<&Recorder::OnAction>(this);
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            // Other audio operations are dropped so that they cannot upset the exact comparisons.
            // An instruction without a key is written as its operation name alone.
            if (i.Operation == "PlayLoop" || i.Operation == "StopLoop" || i.Operation == "PlayOneShot")
                lines.push_back(i.Operation + (i.Key.empty() ? "" : " " + i.Key));
        });
    }
    ~Recorder() {
        Utilities::DomainEvents::Unregister<&Recorder::OnAction>(this);
        // The listener captures this object, so it is removed before the recorder dies; a later
        // sound would otherwise write into freed memory.
        Vix::VixAudioManager::SetListener(nullptr);
    }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    // Joins what came since the last call and empties the list, so two calls in a row give the
    // second one an empty text. Tests also call it just to discard what the setup produced.
    std::string Take() {
        std::string all;
        for (const auto& l : lines) all += (all.empty() ? "" : ", ") + l;
        lines.clear();
        return all;
    }
    std::vector<std::string> lines;

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& e) {
        // Type and state are written as their numeric values, as in "140/10 Flag/Look/Seen", so
        // renumbering either enum changes the expected texts.
        lines.push_back(
            Engine::Format("{0}/{1} {2}", static_cast<int>(e->Type), static_cast<int>(e->State), e->Value));
    }
    Engine::Lifetime m_life;
};

// The handler with its hooks written down.
class TracedLook : public NPs::NPCameraLookHandler {
public:
    // Must be set before the component first runs, because the hooks write through it without a
    // check. AddLook does so while the object is still inactive.
    std::vector<std::string>* trace = nullptr;
    // Each override notes its name and then calls the base, so the real behaviour, sounds and
    // messages included, still happens while the order is recorded.
    void OnResetProgress() override {
        trace->push_back("reset");
        NPCameraLookHandler::OnResetProgress();
    }
    void OnProgressUp() override {
        trace->push_back("up");
        NPCameraLookHandler::OnProgressUp();
    }
    void OnProgressDown() override {
        trace->push_back("down");
        NPCameraLookHandler::OnProgressDown();
    }
    void OnSuccess() override {
        trace->push_back("success");
        NPCameraLookHandler::OnSuccess();
    }
};

class NPCameraLookTest : public ViewTest::ViewFixture {
protected:
    void SetUp() override {
        panorama = ViewTest::MakeView("Panorama", true);
        closeup = ViewTest::MakeView("Closeup");
        MakeManager({panorama, closeup});
        // The views and their manager come first because the target is placed relative to the
        // active view's camera. It ends up 10 units along +z, straight ahead at yaw 0.
        Tick();
        targetGo = Engine::GameObject::Create("Portrait");
        targetGo->transform()->SetPosition(CameraPos() + Vector3(0, 0, 10));
        Face(0);
    }

    Vector3 CameraPos() const { return manager->activeView()->camera()->transform()->position(); }
    // Turns the active camera `yaw` degrees away from the target.
    void Face(float yaw) {
        // The rotation is replaced, not added to, so Face(60) followed by Face(0) looks straight
        // at the target again. Pitch is always zero here.
        manager->activeView()->camera()->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    }

    template <class T = TracedLook>
    T* AddLook(bool active = true) {
        auto* go = Engine::GameObject::Create("Look");
        // The object is inactive while its fields are filled, so the look does not start half
        // configured. With `active` false the caller can set more fields and must activate it
        // afterwards.
        go->SetActive(false);
        auto* look = go->AddComponent<T>();
        look->target = Engine::Ref<Engine::Transform>(targetGo->transform());
        // The trace member exists only on TracedLook, so this block must not be compiled for the
        // other handler types.
        if constexpr (std::is_same_v<T, TracedLook>) {
            look->trace = &trace;
            look->progressingSoundKey = "SFX/Look/Loop";
            look->finishSoundKey = "SFX/Look/Finish";
            look->successKey = "Flag/Look/Seen";
            look->animEndKey = "Flag/Look/AnimEnd";
        }
        go->SetActive(active);
        return look;
    }
    static void Frames(int n) { Engine::World::Get().RunFrames(n, kDt); }

    std::shared_ptr<View> panorama, closeup;
    Engine::GameObject* targetGo = nullptr;
    std::vector<std::string> trace;
    Recorder rec;
};

TEST_F(NPCameraLookTest, SearcherMeasuresPitchAndYawAndWrapsDegrees) {
    NPs::NPSearcher searcher{Engine::Ref<Engine::Transform>(targetGo->transform())};
    manager->activeView()->camera()->transform()->SetRotation(Quaternion::Euler(-20, 350, 0));
    Common::RotationDegree d = searcher.GetRotationDifferenceInDegrees();
    EXPECT_NEAR(-20, d.pitch, 1e-3);
    EXPECT_NEAR(-10, d.yaw, 1e-3) << "350 is 10 to the left, not 350 to the right";
    // Pitch and yaw combine as a right triangle: 20 squared plus 10 squared is 500, so the
    // magnitude is about 22.4 degrees.
    EXPECT_NEAR(std::sqrt(500.0f), d.magnitude, 1e-3);

    // Both ends of the range are kept as they are, so 180 and -180 are not folded into one
    // another. Past them whole turns are removed: 181 - 360 = -179, 725 - 720 = 5 and -540 + 360 =
    // -180.
    struct Case {
        float in, out;
    } cases[] = {{180, 180}, {181, -179}, {-180, -180}, {-181, 179}, {725, 5}, {-540, -180}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.out, NPs::NPSearcher::AdjustDegreesTo180Range(c.in)) << c.in;
}

TEST_F(NPCameraLookTest, BelowTheThresholdRaisesAndFromItOnLowers) {
    // The sign of the angle does not matter, and 40 itself already counts as looking away.
    struct Case {
        float yaw;
        bool rises;
    } cases[] = {{39, true}, {-39, true}, {40, false}, {90, false}};
    for (const Case& c : cases) {
        TracedLook* look = AddLook();
        // The previous case leaves the camera turned, by as much as 90 degrees, so it is put back
        // before progress is built up.
        Face(0);
        Frames(3);  // enters Idle, then two rising frames
        const float before = look->progress();
        // A drop from zero could not be seen, so the case stops here if nothing was gained.
        ASSERT_GT(before, 0);
        Face(c.yaw);
        Frames(1);
        if (c.rises)
            EXPECT_GT(look->progress(), before) << c.yaw;
        else
            EXPECT_LT(look->progress(), before) << c.yaw;
        // The old look is removed before the next case so that two of them never run side by side.
        Engine::Object::Destroy(look->gameObject());
        Frames(1);
    }
}

TEST_F(NPCameraLookTest, FullProgressFinishesOnItsFrameAndSucceedsOnTheNext) {
    TracedLook* look = AddLook();
    Frames(1);  // Idle
    EXPECT_EQ(NPCameraLookBase::State::Idle, look->currentState());
    rec.Take();
    // Three rising frames make 0.15 s, or three quarters of the way; the loop is started once and
    // not again on each frame.
    Frames(3);
    EXPECT_LT(look->progress(), 1.0f);
    EXPECT_EQ("PlayLoop SFX/Look/Loop", rec.Take());
    Frames(1);  // 0.2 s of looking
    EXPECT_FLOAT_EQ(1.0f, look->progress());
    // No finish animation: it ends at once, so its flag comes with the finish.
    EXPECT_EQ("StopLoop SFX/Look/Loop, 140/10 Flag/Look/AnimEnd, PlayOneShot SFX/Look/Finish", rec.Take());
    // Reaching full progress and succeeding are separate steps, one frame apart. Code that reacts
    // to the success key must not expect it together with the finish sound.
    EXPECT_NE("success", trace.back());
    Frames(1);
    EXPECT_EQ(NPCameraLookBase::State::Success, look->currentState());
    EXPECT_EQ("140/10 Flag/Look/Seen", rec.Take());
    EXPECT_EQ("success", trace.back());
    Face(90);
    Frames(5);
    EXPECT_FLOAT_EQ(1.0f, look->progress()) << "nothing runs after the success";
    EXPECT_EQ("", rec.Take());
}

TEST_F(NPCameraLookTest, TheAnimationEndFlagWaitsForTheFinishAnimation) {
    auto* animGo = Engine::GameObject::Create("Frame");
    Engine::Animator* animator = TarnTest::AddAnimator(animGo, TarnTest::BasicController());
    // Created inactive because the two animations below have to be in place before the look
    // starts.
    TracedLook* look = AddLook(false);
    look->progressAnimation = {Engine::Ref<Engine::Animator>(animator), "A", 0};
    look->finishAnimation = {Engine::Ref<Engine::Animator>(animator), "Long", 0};
    look->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    // Together with the three frames above this makes five, which is Idle plus four rising frames,
    // so the progress is now full and the finish animation has begun.
    Frames(2);
    rec.Take();
    Frames(1);
    EXPECT_EQ("140/10 Flag/Look/Seen", rec.Take()) << "the finish animation (2 s) still plays";
    // 50 frames of 0.05 s are 2.5 s, enough to outlast the 2 s animation. Here the animation flag
    // arrives after the success flag, the reverse of a look without a finish animation.
    Frames(50);
    EXPECT_EQ("140/10 Flag/Look/AnimEnd", rec.Take());
}

TEST_F(NPCameraLookTest, ALookLimitedToAnotherViewStaysAtZero) {
    auto* animGo = Engine::GameObject::Create("Frame");
    Engine::Animator* animator = TarnTest::AddAnimator(animGo, TarnTest::BasicController());
    TracedLook* look = AddLook(false);
    look->progressAnimation = {Engine::Ref<Engine::Animator>(animator), "A", 0};
    look->viewLimited = true;
    look->targetView = closeup;
    look->gameObject()->SetActive(true);
    Frames(4);
    EXPECT_EQ(0.0f, look->progress());
    EXPECT_EQ(NPCameraLookBase::State::Idle, look->currentState());
    EXPECT_EQ((std::vector<std::string>{"reset", "reset", "reset", "reset"}), trace) << "a reset every frame";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    // The progress animation is shown but held at its first moment, since its time follows the
    // progress, which stays at zero.
    EXPECT_EQ(0.0f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_EQ("", rec.Take()) << "no loop";

    // The same look limited to the view that is active does progress.
    look->targetView = ViewTest::MakeView("Panorama");
    Frames(2);
    EXPECT_GT(look->progress(), 0.0f);
}

TEST_F(NPCameraLookTest, TurningAwayAndBackStopsAndRestartsTheLoop) {
    TracedLook* look = AddLook();
    Frames(2);  // Idle, then the first rise
    Face(60);
    Frames(1);
    Face(0);
    Frames(1);
    // The first reset belongs to entering Idle. Turning 60 degrees away for one frame lowers the
    // progress without resetting it.
    EXPECT_EQ((std::vector<std::string>{"reset", "up", "down", "up"}), trace);
    EXPECT_EQ("PlayLoop SFX/Look/Loop, StopLoop SFX/Look/Loop, PlayLoop SFX/Look/Loop", rec.Take());
    EXPECT_TRUE(look->IsProgressSoundPlaying());
    look->SetEnabled(false);
    // No frame runs between disabling and this check, so the stop has to come from the disabling
    // itself; otherwise the loop would go on sounding with nothing left to end it.
    EXPECT_EQ("StopLoop SFX/Look/Loop", rec.Take()) << "disabling stops the loop";
}

TEST_F(NPCameraLookTest, APuzzleLookCompletesOnceAndStartsOverWhenEnabledAgain) {
    auto* look = AddLook<NPs::NPCameraPuzzleHandler>(false);
    look->puzzleKey = "Puzzle/Ch1/Look";
    look->gameObject()->SetActive(true);
    // Far more frames than the look needs, so a message repeated after completion would show up in
    // the text below.
    Frames(20);
    EXPECT_EQ("250/10 Puzzle/Ch1/Look", rec.Take());
    EXPECT_FALSE(look->enabled());

    look->SetEnabled(true);
    // Read before a frame has run: enabling clears the progress at once.
    EXPECT_EQ(0.0f, look->progress());
    Frames(1);
    EXPECT_EQ(NPCameraLookBase::State::Idle, look->currentState()) << "it starts over from Idle";
    Frames(20);
    EXPECT_EQ("250/10 Puzzle/Ch1/Look", rec.Take());
}

TEST_F(NPCameraLookTest, AnAchievementLookUnlocksItsAchievement) {
    using namespace Mox::Achievement;
    auto setting = std::make_shared<AchievementSetting>();
    AchievementInfo row;
    row.Key = "Achievement/T/Look";
    setting->Infos = {row};
    auto unlocker = std::make_shared<DummyAchievementUnlocker>(setting.get());
    AchievementManager::I()->Init(setting, unlocker);
    // Both the result of Get and the value it fills in have to be true for the achievement to
    // count as unlocked.
    auto unlocked = [&] {
        bool isTrigger = false;
        return unlocker->Get("Achievement/T/Look", isTrigger) && isTrigger;
    };
    auto* look = AddLook<NPs::NPCameraLookAchievement>(false);
    look->m_achievementKey = "Achievement/T/Look";
    look->gameObject()->SetActive(true);
    // Idle plus four rising frames: the progress is full, but the success step has not run yet.
    Frames(5);
    EXPECT_FALSE(unlocked());
    Frames(1);
    EXPECT_TRUE(unlocked()) << "on the frame after the full progress";
}

TEST_F(NPCameraLookTest, TheTesterNeedsAnEntityAndAnInit) {
    auto* tester = Engine::GameObject::Create("Tester")->AddComponent<NPSearcherTester>();
    {
        // The capture has its own block so that the errors provoked here are separate from the
        // capture opened near the end.
        Engine::LogCapture log;
        tester->GetDegree();
        tester->Init();
        ASSERT_EQ(2u, log.Count(Engine::LogType::Error));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                                 "NPSearcher has not been initialized. Please call the Init method first."));
        EXPECT_TRUE(log.Contains(
            Engine::LogType::Error,
            "Non-player entity has not been assigned. Please assign a non-player entity in the Inspector."));
    }
    tester->nonPlayerEntity = Engine::Ref<NPHandlerBase>(targetGo->AddComponent<NPOHandler>());
    // Init is repeated because the first attempt had no entity to work with; assigning one
    // afterwards is not enough by itself.
    tester->Init();
    Face(30);
    Engine::LogCapture log;
    tester->GetDegree();
    EXPECT_TRUE(log.Contains("Rotation difference in degrees: 30"));
}

}  // namespace
