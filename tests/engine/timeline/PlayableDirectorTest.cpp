/*
 * Plays a timeline frame by frame and checks what its clips and listeners hear. The fixture wires
 * a director to a timeline with one control clip, whose component records the calls it receives,
 * and counts the stopped notifications. Tests then advance the world in quarter seconds and
 * compare the log and the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

struct Recorder : MonoBehaviour, ITimeControl {
    std::vector<std::string> calls;
    void SetTime(double t) override {
        // Records hundredths of a second; adding 0.5 before the cast rounds a value such as 24.999
        // to 25 instead of cutting it to 24.
        calls.push_back("time " + std::to_string(static_cast<int>(t * 100 + 0.5)));
    }
    void OnControlTimeStart() override { calls.push_back("start"); }
    void OnControlTimeStop() override { calls.push_back("stop"); }
};

class PlayableDirectorTest : public TarnTest::FreshWorld {
protected:
    PlayableDirectorTest() {
        auto* go = GameObject::Create("director");
        director = go->AddComponent<PlayableDirector>();
        clipOwner = GameObject::Create("clip")->AddComponent<Recorder>();
        timeline = std::make_shared<TimelineAsset>();
        auto& control = timeline->AddTrack("Control", TrackKind::Control);
        // The clip covers 0.5 to 1.0 on the timeline, well inside the 1.5 duration, so its stop
        // and the director's stop fall in different frames.
        control.clips.push_back({0.5, 0.5, clipOwner});
        timeline->SetDuration(1.5);
        director->playableAsset = timeline;
        director->stopped.Add(Callback<PlayableDirector*>::Make(&stoppedCount, [this](PlayableDirector* d) {
            EXPECT_EQ(d, director);
            ++stoppedCount;
        }));
    }
    PlayableDirector* director = nullptr;
    Recorder* clipOwner = nullptr;
    std::shared_ptr<TimelineAsset> timeline;
    int stoppedCount = 0;
};

}  // namespace

TEST_F(PlayableDirectorTest, ClipsHearStartTimeAndStopAsTheTimeCrossesThemThenTheDirectorStops) {
    director->Play();
    world().RunFrames(10, 0.25f);  // 0.25 .. 1.5 and past the end
    // Times are relative to the clip's start: director times 0.5, 0.75 and 1.0 arrive as 0, 25 and
    // 50. The end itself is still sent before the stop.
    EXPECT_EQ(clipOwner->calls, (std::vector<std::string>{"start", "time 0", "time 25", "time 50", "stop"}));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(PlayableDirectorTest, StopInsideAClipStopsItAndNotifiesOnce) {
    director->Play();
    world().RunFrames(3, 0.25f);  // 0.75: inside the clip
    director->Stop();
    // The second Stop finds the director already stopped and must not notify again.
    director->Stop();
    EXPECT_EQ(clipOwner->calls.back(), "stop");
    EXPECT_EQ(stoppedCount, 1);
    world().RunFrames(4, 0.25f);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(PlayableDirectorTest, AClipWhoseComponentIsGoneIsSkipped) {
    Object::Destroy(clipOwner->gameObject());
    // The tick lets the destruction go through first, so the director begins with a clip whose
    // component is already gone.
    world().Tick(0.01f);
    director->Play();
    world().RunFrames(8, 0.25f);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(PlayableDirectorTest, BindingsKeyOnTheTrackAndReadNullOnceTheAnimatorIsGone) {
    // The track's address is the key of the binding, so the pointer must be to the track inside
    // the timeline and not to a copy.
    const TrackAsset* animation = &timeline->AddTrack("Camera", TrackKind::Animation);
    auto* animator = GameObject::Create("camera")->AddComponent<Animator>();
    director->SetGenericBinding(animation, animator);
    EXPECT_EQ(director->GetGenericBinding(animation), animator);
    // The first track is the control track from the fixture, which has no binding.
    EXPECT_EQ(director->GetGenericBinding(timeline->GetOutputTracks().front()), nullptr);
    Object::Destroy(animator);
    world().Tick(0.01f);
    EXPECT_EQ(director->GetGenericBinding(animation), nullptr);
}
