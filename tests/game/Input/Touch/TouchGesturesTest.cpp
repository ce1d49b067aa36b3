/*
 * Checks the touch layer from engine fingers to recognised gestures: taps, drags, pinches and the
 * records they are computed from. Tests on the rig set finger state and run a frame after each
 * change, since that is when the touch handler reads it and raises events; the results are read
 * from the recorder's log. Other tests work directly on a record, the pool or the tap recogniser.
 * Records are shared by pointer and a record's delta depends on its earlier updates, so the number
 * and order of updates matter to the expected values.
 */
#include <gtest/gtest.h>

#include "game/Common/Resolution/ResolutionChangeEvent.h"
#include "game/Input/Touch/InputExtension.h"
#include "game/Input/Touch/TouchPool.h"
#include "tests/game/Input/InputRigFixture.h"

using namespace Tarn::Inputs;
using Engine::Vector2;
using TarnTest::InputRigFixture;

namespace {
class TouchGesturesTest : public InputRigFixture {};
}  // namespace

TEST_F(TouchGesturesTest, TapEdgeTable) {
    struct Case {
        const char* name;
        float seconds;  // from the begin to the end
        float dx;       // distance of the end from the begin
        int clicks;
    };
    // Both limits are exclusive: 2.9 px still clicks and 3 px does not, 0.99 s still clicks and
    // 1.0 s does not.
    const Case cases[] = {
        {"quick and still", 0.5f, 0, 1}, {"under 3 px", 0.5f, 2.9f, 1}, {"3 px exactly", 0.5f, 3, 0},
        {"0.99 s", 0.99f, 0, 1},         {"1.0 s", 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        recorder.log.clear();
        probe->clicks = 0;
        // Two frames: the begin, then the end after c.seconds.
        Engine::Input::BeginTouch(0, Centre());
        Tick(0.01f);
        Engine::Input::EndTouch(0, Centre() + Vector2(c.dx, 0));
        // The length of this frame is the duration of the press, because the begin was recorded in
        // the frame before. If that frame's 0.01 s counted as well, the 0.99 s case would reach
        // 1.0 s and not click.
        Tick(c.seconds);
        EXPECT_EQ(static_cast<size_t>(c.clicks), recorder.Count("click")) << c.name;
        EXPECT_EQ(c.clicks, probe->clicks) << c.name;
    }
}

TEST_F(TouchGesturesTest, OneBeginTimeAndPlaceForAllFingers) {
    // Finger 0 down far away; finger 1 down later at the centre; finger 0 lifts at its own place:
    // measured from finger 1's begin it is far, so no click; finger 1's lift clicks.
    Engine::Input::BeginTouch(0, Corner());
    Tick();
    Engine::Input::MoveTouch(0, Corner());
    Engine::Input::BeginTouch(1, Centre());
    Tick();
    Engine::Input::EndTouch(0, Corner());
    Engine::Input::MoveTouch(1, Centre());
    Tick();
    EXPECT_EQ(0u, recorder.Count("click"));
    Engine::Input::EndTouch(1, Centre());
    Tick();
    EXPECT_EQ(1u, recorder.Count("click"));
    // Finger 1's begin replaced the one stored position, and finger 0's lift did not bring its own
    // back.
    EXPECT_EQ(tap->m_touchBeganPosition, Centre());
}

TEST_F(TouchGesturesTest, VerticalDragPitchTable) {
    // 540 px up on a 1080 px screen turns aspectFov / 2 = 30 degrees when made in one move.
    // After the first move a record's delta spans its last two updates, so the same 540 px in
    // ten moves sums to 54 + 9 x 108 px = 57 degrees.
    struct Case {
        int moves;
        float pitch;
        float dragDelta;
    };
    // dragDelta sums the squared length of each delta. One move gives 540 x 540 = 291600; ten
    // moves give 54 x 54 + 9 x 108 x 108 = 2916 + 104976 = 107892.
    for (const Case& c : {Case{1, 30, 540 * 540}, Case{10, 57, 54 * 54 + 9 * 108 * 108}}) {
        recorder.log.clear();
        Engine::Input::BeginTouch(0, {960, 100});
        Tick();
        const float step = 540.0f / static_cast<float>(c.moves);
        for (int i = 1; i <= c.moves; ++i) {
            Engine::Input::MoveTouch(0, {960, 100 + step * static_cast<float>(i)});
            Tick();
        }
        Engine::Input::EndTouch(0);
        Tick();
        float pitch = 0, yaw = 0;
        for (const auto& l : recorder.log)
            if (l.rfind("drag ", 0) == 0) {
                // A line reads "drag yaw pitch". stof stops at the space, so the text from index 5
                // gives the yaw, and the text after the last space gives the pitch.
                yaw += std::stof(l.substr(5));
                pitch += std::stof(l.substr(l.rfind(' ') + 1));
            }
        EXPECT_NEAR(c.pitch, pitch, 0.01f) << c.moves;
        EXPECT_NEAR(0, yaw, 0.0001f);
        ASSERT_EQ(1u, recorder.Count("dragEnd"));
        // The end must be the last line logged; index 8 is where the number after "dragEnd "
        // starts.
        EXPECT_NEAR(c.dragDelta, std::stof(recorder.log.back().substr(8)), 1.0f);
    }
}

TEST_F(TouchGesturesTest, UnderADragLockTheEndStillArrives) {
    InputLock lock(LockType::Drag);
    manager->AddLock(lock);
    Engine::Input::BeginTouch(0, {100, 100});
    Tick();
    Engine::Input::MoveTouch(0, {200, 100});
    Tick();
    Engine::Input::EndTouch(0);
    Tick();
    EXPECT_EQ(0u, recorder.Count("drag "));
    ASSERT_EQ(1u, recorder.Count("dragEnd"));
    // The lock holds back the rotation but not the measuring: 100 px squared is 10000.
    EXPECT_EQ("dragEnd 10000", recorder.log.back());
}

TEST_F(TouchGesturesTest, ADragStartedOutsideTheTargetLayersNeverRotates) {
    drag->targetLayers = 1 << 8;  // the box is on layer 0
    Engine::Input::BeginTouch(0, Centre());
    Tick();
    Engine::Input::MoveTouch(0, Centre() + Vector2(300, 0));
    Tick();
    Engine::Input::EndTouch(0);
    Tick();
    EXPECT_EQ(0u, recorder.Count("drag "));
    // Unlike a locked drag, one refused at its start measures nothing: the end still arrives, but
    // with 0 in spite of the 300 px.
    EXPECT_EQ((std::vector<std::string>{"dragEnd 0"}), recorder.log);
    // Started on nothing: it rotates.
    recorder.log.clear();
    Engine::Input::BeginTouch(0, Corner());
    Tick();
    Engine::Input::MoveTouch(0, Corner() + Vector2(30, 0));
    Tick();
    EXPECT_EQ(1u, recorder.Count("drag "));
}

TEST_F(TouchGesturesTest, ATwoFingerSpreadZoomsAndEndsOnce) {
    Engine::Input::BeginTouch(0, {900, 540});
    Engine::Input::BeginTouch(1, {1020, 540});
    Tick();
    // The fingers start 120 px apart and each moves out 20 px a frame, so the gap grows by 40 px a
    // frame to 320 px.
    for (int i = 1; i <= 5; ++i) {
        Engine::Input::MoveTouch(0, {900 - 20.0f * static_cast<float>(i), 540});
        Engine::Input::MoveTouch(1, {1020 + 20.0f * static_cast<float>(i), 540});
        Tick();
    }
    EXPECT_GE(recorder.Count("zoom "), 4u);
    EXPECT_EQ(0u, recorder.Count("drag "));  // two fingers: no rotation
    Engine::Input::EndTouch(0);
    Tick();
    // The zoom ends when the last finger lifts, not the first.
    EXPECT_EQ(0u, recorder.Count("zoomEnd"));
    Engine::Input::EndTouch(1);
    Tick();
    EXPECT_EQ(1u, recorder.Count("zoomEnd"));
    for (const auto& l : recorder.log) {
        if (l.rfind("zoom ", 0) == 0) {
            EXPECT_GE(std::stof(l.substr(5)), 0.0f) << l;
        }
    }
}

TEST_F(TouchGesturesTest, AFingerLostWithoutAnEndEndsInTheFirstFrameItIsMissing) {
    std::vector<std::string> phases;
    // Listens for the touch layer's own end event, which Recorder does not log. It lives on the
    // stack, so it has to be unregistered before the test returns.
    struct Watch {
        std::vector<std::string>* out;
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        void OnEnd(const Touch::TouchEndEvent& e) {
            out->push_back("end " + std::to_string(e.touch->fingerId));
        }
    } watch{&phases, {}};
    Tarn::Utilities::DomainEvents::Register<&Watch::OnEnd>(&watch);
    Engine::Input::BeginTouch(3, Centre());
    Tick();
    Engine::Input::MoveTouch(3, Centre());
    Tick();
    EXPECT_TRUE(phases.empty());
    // No Ended phase is delivered this way, so the handler has to notice by itself that finger 3
    // is missing.
    Engine::Input::Reset();  // the engine forgets the finger
    Tick();
    EXPECT_EQ((std::vector<std::string>{"end 3"}), phases);
    Tick();
    // A further frame without the finger must not raise the end again.
    EXPECT_EQ(1u, phases.size());
    Tarn::Utilities::DomainEvents::Unregister<&Watch::OnEnd>(&watch);
}

TEST_F(TouchGesturesTest, RecordsFromEngineTouches) {
    // x = -10 on a 1920 px screen is stored at 1910; Stationary is stored as Moved; after the
    // first move the delta spans the last two updates.
    Touch::Touch t;
    Engine::Touch e;
    e.fingerId = 0;
    e.phase = Engine::TouchPhase::Began;
    e.position = {-10, 20};
    t.SetWithTouchData(e, 1, 0.1f);
    EXPECT_EQ(Vector2(1910, 20), t.position);
    EXPECT_EQ(Vector2(0, 0), t.deltaPosition);
    e.phase = Engine::TouchPhase::Stationary;
    // The same place as the wrapped first one, 10 px higher. Had the first x been kept at -10, the
    // delta's x would be 1920 here and not 0.
    e.position = {1920 - 10 + 0.0f, 30};
    t.SetWithTouchData(e, 2, 0.1f);
    EXPECT_EQ(Touch::TouchPhase::Moved, t.phase);
    EXPECT_EQ(Vector2(0, 10), t.deltaPosition);
    e.position = {1910, 40};
    t.SetWithTouchData(e, 3, 0.1f);
    // y went 20, 30, 40, so the delta is 40 - 20 and not 40 - 30.
    EXPECT_EQ(Vector2(0, 20), t.deltaPosition);
    EXPECT_EQ(3u, t.updateTick);
    Touch::Touch fresh;
    fresh.pressure = 5;
    fresh.Reset();
    EXPECT_EQ(1, fresh.maximumPossiblePressure);
    EXPECT_EQ(-1, fresh.fingerId);
    struct P {
        float pressure, max, normalized;
    };
    // The ratio of pressure to maximum is held between 0.001 and 1: 0 of 1 gives 0.001 and 3 of 1
    // gives 1. A maximum of 0 gives the lower limit too.
    for (P p : {P{0.5f, 1, 0.5f}, P{0, 1, 0.001f}, P{3, 1, 1}, P{1, 0, 0.001f}}) {
        fresh.pressure = p.pressure;
        fresh.maximumPossiblePressure = p.max;
        EXPECT_FLOAT_EQ(p.normalized, fresh.normalizedPressure());
    }
    EXPECT_EQ(manager, Touch::Touch::manager());
}

TEST_F(TouchGesturesTest, WithoutAnActiveMouseTheMouseRecordStaysOut) {
    // The rig sets no gamepad handler on the manager, unlike the fixture of the mouse switcher
    // tests. The button is down, yet no touch is counted, and SetWithMouseData reports false.
    Engine::Input::SetMouseButton(0, true);
    Tick();
    EXPECT_EQ(0, touch->TouchCount());
    EXPECT_FALSE(touch->mouseTouchLeft->SetWithMouseData(1, 0.1f, Touch::Touch::MouseType::Left));
}

TEST(TouchPoolTest, EndedRecordsAreDroppedButStayValidForTheirHolders) {
    Touch::TouchPool pool;
    EXPECT_EQ(16u, pool.freeTouches.size());
    auto a = pool.FindOrCreateTouch(4);
    EXPECT_EQ(a, pool.FindOrCreateTouch(4));
    // Sixteen records are made in advance. The first call for finger 4 takes one and the second
    // finds it again, so 15 are left.
    EXPECT_EQ(15u, pool.freeTouches.size());
    a->phase = Touch::TouchPhase::Ended;
    a->position = {7, 8};
    pool.FreeEndedTouches();
    EXPECT_EQ(nullptr, pool.FindTouch(4));
    // The ended record does not go back to the free list. If it were handed out again, the next
    // finger would overwrite the values that `a` still reads.
    EXPECT_EQ(15u, pool.freeTouches.size());
    EXPECT_EQ(Vector2(7, 8), a->position);  // the holder keeps its last values
    // `a` keeps the old record alive, so its address cannot be reused and a different pointer
    // means a different record.
    EXPECT_NE(a, pool.FindOrCreateTouch(4));
}

TEST(InputExtensionTest, ToTouchMakesAnEndedRecordOfThePointer) {
    Engine::PointerEventData e;
    e.position = {5, 6};
    e.delta = {1, 2};
    auto t = Tarn::InputExtension::ToTouch(e);
    EXPECT_EQ(Vector2(5, 6), t->position);
    EXPECT_EQ(Vector2(1, 2), t->deltaPosition);
    EXPECT_EQ(-1, t->fingerId);
    EXPECT_EQ(Touch::TouchPhase::Ended, t->phase);
}

TEST_F(TouchGesturesTest, TheDragFollowsAResolutionChange) {
    // The screen itself stays at 1920 x 1080, so the recogniser's copy can have taken these
    // numbers only from the event.
    Tarn::Utilities::DomainEvents::Raise(Tarn::Resolution::ResolutionChangeEvent{{1000, 500}});
    EXPECT_EQ(Vector2(1000, 500), drag->CurrentResolution);
}

TEST_F(TouchGesturesTest, AClickHandlerThatEndsAnotherTapLeavesTheLaterHandlersTheirOwnTouch) {
    // The first handler ends a second tap on the same recogniser during the raise; the second
    // handler must still read the touch of the raise it is in.
    using Tarn::Inputs::Touch::Touch;
    struct Handlers {
        Tarn::Inputs::Touch::TapBehaviour* tap = nullptr;
        std::shared_ptr<Touch> nested;
        std::vector<int> seen;
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        void First(const Tarn::Inputs::ClickEvent&) {
            // Emptied before the inner call: the nested raise reaches this handler again, finds
            // null and goes no deeper.
            if (auto t = std::exchange(nested, nullptr)) tap->TouchEnded(t);
        }
        void Second(const Tarn::Inputs::ClickEvent& e) { seen.push_back(e.Touch->fingerId); }
    } h;
    auto touchAt = [this](int finger) {
        auto t = std::make_shared<Touch>();
        t->fingerId = finger;
        // Ending where the recogniser's touch began makes the distance 0 px, and the begin time is
        // set to now below, so both touches pass as taps.
        t->position = tap->m_touchBeganPosition;
        return t;
    };
    h.tap = tap;
    h.nested = touchAt(7);
    tap->m_touchBeganTime = Engine::Time::timeAsDouble();
    // First has to be registered before Second, so that the nested tap is over before the outer
    // raise reaches Second.
    Tarn::Utilities::DomainEvents::Register<&Handlers::First>(&h);
    Tarn::Utilities::DomainEvents::Register<&Handlers::Second>(&h);
    tap->TouchEnded(touchAt(1));
    // Second hears 7 from the nested raise, then 1 once the outer raise goes on. If both raises
    // shared one event object, the outer one would show 7 again.
    EXPECT_EQ((std::vector<int>{7, 1}), h.seen);
    Tarn::Utilities::DomainEvents::Unregister<&Handlers::First>(&h);
    Tarn::Utilities::DomainEvents::Unregister<&Handlers::Second>(&h);
}
