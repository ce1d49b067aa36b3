// The dark cabinet's keypad: monitor marks, judgement at full length, the two animations and the
// ending timeline on the puzzle camera.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Lock/DarkCabinetLock.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "tests/AnimatorFixtures.h"
#include "tests/game/Puzzles/Lock/LockRig.h"

using namespace LockTest;

namespace {

// Types codes on a ten-key pad and checks the monitor marks, the sounds, the input lock and the
// ending timeline. Make must run first in each test: it builds the lock with its marks, keys and
// animations and enters it as Current. Type then clicks keys directly, and Lit counts the marks
// that are switched on. Ending builds a timeline, triggers it twice and follows it to the puzzle's
// end, with the wanted camera binding as its parameter.
class DarkCabinetLockTest : public LockRig {
protected:
    void Make() {
        Build({{"Cabinet"}});
        lock = Engine::GameObject::Create("Cabinet")->AddComponent<DarkCabinetLock>();
        lock->SetKey(Key("Cabinet"));
        lock->m_password = "1234";
        for (int i = 0; i < 4; ++i) {
            auto* mark = Child(lock->gameObject(), "Mark" + std::to_string(i))->AddComponent<Engine::Image>();
            marks.push_back(mark);
            lock->m_monitorNumbers.emplace_back(mark);
        }
        // Keys are added in digit order, so keys[n] enters digit n; Type relies on this.
        for (char c : std::string("0123456789")) {
            auto* key = Child(lock->gameObject(), std::string("Key") + c)->AddComponent<PasswordLockButton>();
            keys.push_back(key);
            lock->m_keyboardNumbers.push_back({key, c});
        }
        auto* screen = Child(lock->gameObject(), "Screen");
        animator = TarnTest::AddAnimator(screen, TarnTest::BasicController());
        // Both animations run on one animator, in different states. Their lengths set the waits in
        // the tests.
        lock->m_failedAnimation = {animator, "A", 0};   // 1 s
        lock->m_successAnimation = {animator, "B", 0};  // 0.5 s
        lock->m_failedSound = "SFX/Failed";
        lock->m_unlockSound = "SFX/Unlock";
        EnterAs(lock, PuzzleState::Current);
    }
    // Takes digits only, since '7' - '0' gives index 7 into the ten keys. It sends just the click,
    // so no down or up sound is involved.
    void Type(const std::string& text) {
        for (char c : text) {
            Engine::PointerEventData data;
            keys[static_cast<size_t>(c - '0')]->OnPointerClick(data);
        }
    }
    size_t Lit() const {
        return static_cast<size_t>(std::count_if(
            marks.begin(), marks.end(), [](Engine::Image* m) { return m->gameObject()->activeSelf(); }));
    }
    // Triggers the ending twice with `track` as the name asked for; the timeline has a "Camera"
    // animation track.
    void Ending(const std::string& track, bool bound) {
        Engine::GameObject* cameraObject = puzzleView->camera()->gameObject();
        // An animator already on the camera is reused, so the binding is compared with the one
        // GetComponent finds.
        auto* cameraAnimator = cameraObject->GetComponent<Engine::Animator>();
        if (!cameraAnimator) cameraAnimator = cameraObject->AddComponent<Engine::Animator>();
        auto* director = Child(lock->gameObject(), "Ending")->AddComponent<Engine::PlayableDirector>();
        director->playableAsset = std::make_shared<Engine::TimelineAsset>();
        director->playableAsset->SetDuration(5);
        // Another track comes first, so a binding that simply took the first track would fail.
        // This order also puts the camera track at index 1 below.
        director->playableAsset->AddTrack("Door", Engine::TrackKind::Control);
        director->playableAsset->AddTrack("Camera", Engine::TrackKind::Animation);
        const Engine::TrackAsset* cameraTrack = director->playableAsset->GetOutputTracks()[1];
        lock->playableDirector = director;
        lock->targetTrackName = track;
        lock->TriggerToPlayAnimator();
        lock->TriggerToPlayAnimator();
        EXPECT_TRUE(director->IsPlaying());
        // Without a track of the wanted name the camera track stays unbound, yet the director is
        // still playing.
        EXPECT_EQ(director->GetGenericBinding(cameraTrack), bound ? cameraAnimator : nullptr);
        EXPECT_EQ(PlayedCount("Button"), 1u) << "the second trigger does nothing; the default sound key";
        // The checks at 1.9 s and 2.1 s bracket the 2 s delay; the puzzle's end is looked for 0.6
        // s later.
        Engine::World::Get().RunFor(1.9f);
        EXPECT_FALSE(Saw("OS_Lower Start OS/Cabinet_End"));
        Engine::World::Get().RunFor(0.2f);
        EXPECT_TRUE(Saw("OS_Lower Start OS/Cabinet_End")) << "Complete 2 s after the trigger";
        Engine::World::Get().RunFor(0.6f);
        EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Cabinet"));
    }

    DarkCabinetLock* lock = nullptr;
    std::vector<Engine::Image*> marks;
    std::vector<PasswordLockButton*> keys;
    Engine::Animator* animator = nullptr;
};

TEST_F(DarkCabinetLockTest, AWrongCodeIsJudgedOnTheLastCharacterAndClearsAfterItsAnimation) {
    Make();
    EXPECT_EQ(Lit(), 0u);
    // Three characters are already wrong against 1234, but nothing is judged until the input is as
    // long as the password.
    Type("129");
    EXPECT_EQ(Lit(), 3u);
    EXPECT_FALSE(Played("SFX/Failed"));
    Type("9");
    EXPECT_TRUE(Played("SFX/Failed")) << "judged on the fourth press";
    EXPECT_TRUE(lock->IsEnterLocked());
    Type("55");
    // Half of the 1 s failure animation has run. The later 0.7 s takes the total to 1.2 s, past
    // its end.
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(lock->currentInput(), "1299") << "presses during the failure are ignored";
    EXPECT_EQ(Lit(), 4u) << "the monitor clears only when it ends";
    Engine::World::Get().RunFor(0.7f);
    EXPECT_EQ(Lit(), 0u);
    EXPECT_FALSE(lock->IsEnterLocked());
    // The pad takes input again after a failure, and the old characters no longer count.
    Type("1234");
    EXPECT_TRUE(Played("SFX/Unlock"));
    EXPECT_FALSE(lock->CanBack());
    // This outlasts the 0.5 s success animation, so the pad is locked because it is solved, not
    // because something is still playing.
    Engine::World::Get().RunFor(1.0f);
    Type("1");
    lock->OnDPad({1, 0});
    EXPECT_EQ(lock->currentInput(), "1234") << "a solved pad stays locked";
    EXPECT_EQ(Lit(), 4u);
}

TEST_F(DarkCabinetLockTest, KeySoundsOnlyOverAKey) {
    Make();
    lock->m_btnDownSound = "SFX/Down";
    lock->m_btnUpSound = "SFX/Up";
    Engine::PointerEventData over;
    over.pointerCurrentRaycast.gameObject = keys[3]->gameObject();
    keys[3]->OnPointerDown(over);
    keys[3]->OnPointerUp(over);
    Engine::PointerEventData beside;
    // The pointer is over a mark, not a key. Comparing the whole sound list shows that this press
    // added nothing.
    beside.pointerCurrentRaycast.gameObject = marks[0]->gameObject();
    lock->OnPointerDown(beside);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/Down", "SFX/Up"}));
}

TEST_F(DarkCabinetLockTest, TheEndingBindsTheNamedTrackToThePuzzleCameraAndCompletesTwoSecondsLater) {
    Make();
    Ending("Camera", true);
}

TEST_F(DarkCabinetLockTest, ATimelineWithoutTheNamedTrackStillPlays) {
    Make();
    // The name matches neither Door nor Camera, so nothing may be bound.
    Ending("Elsewhere", false);
}

}  // namespace
