/*
 * Checks how gyroscope rates become motion events, and what stops them: the handler's switch, a
 * Motion lock or the rotate behaviour's own switch. An injected rate stays in force, so every
 * frame run afterwards can raise an event.
 */
#include <gtest/gtest.h>

#include "tests/game/Input/InputRigFixture.h"

using namespace Tarn::Inputs;
using TarnTest::InputRigFixture;

namespace {
class MotionTest : public InputRigFixture {};
}  // namespace

TEST_F(MotionTest, TheRateIsTheDeltaOfEveryFrameWhateverTheFrameRate) {
    motion->SetEnabled(true);
    EXPECT_TRUE(Engine::Input::gyro().enabled());
    Engine::Input::gyro().InjectRotationRate({1, -2, 0.5f});
    for (float dt : {1.0f / 30.0f, 1.0f / 120.0f}) {
        recorder.log.clear();
        Frames(3, dt);
        // No factor of dt is applied, so both frame rates log the same three lines. The rate 1, -2
        // is negated and scaled by 1.25; with the sensitivity set to 2 below it gives -2, 4.
        EXPECT_EQ((std::vector<std::string>(3, "motion -1.250 2.500")), recorder.log) << dt;
    }
    rotate->SetSensitivity(2);
    recorder.log.clear();
    Tick();
    EXPECT_EQ((std::vector<std::string>{"motion -2.000 4.000"}), recorder.log);
    EXPECT_EQ(rotate, motion->RotateBehaviour());
}

TEST_F(MotionTest, DisabledMotionOrAMotionLockRaisesNothing) {
    Engine::Input::gyro().InjectRotationRate({1, 0, 0});
    motion->SetEnabled(false);  // the fixture's Init(false) did the same
    Frames(2);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(Engine::Input::gyro().enabled());  // the gyroscope stays on

    motion->SetEnabled(true);
    InputLock lock(LockType::Motion);
    manager->AddLock(lock);
    Frames(2);
    EXPECT_TRUE(recorder.log.empty());
    manager->RemoveLock(lock);
    Tick();
    EXPECT_EQ(1u, recorder.Count("motion"));

    // A disabled rotate behaviour under an enabled handler decides itself: nothing.
    recorder.log.clear();
    rotate->SetEnabled(false);
    Tick();
    EXPECT_TRUE(recorder.log.empty());
}

TEST(RotateBehaviourTest, QuaternionHelpers) {
    using Engine::Quaternion;
    const Quaternion q = Quaternion::Euler({0, 90, 0});
    const Quaternion d = Motion::RotateBehaviour::GetDeltaRotation(q, q);
    // q and -q are the same rotation, so only the size of w matters.
    EXPECT_NEAR(1, std::abs(d.w), 1e-5f);
    const Quaternion c = Motion::RotateBehaviour::ConvertRotation({1, 2, 3, 4});
    // x and y are kept, z and w change sign.
    EXPECT_EQ(Quaternion(1, 2, -3, -4), c);
}
