/*
 * Checks that injected gyroscope samples wait for the next frame, hold over later frames, and are
 * cleared by Reset.
 */
#include <gtest/gtest.h>

#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"

using namespace Engine;

TEST(GyroscopeTest, AnInjectedSampleIsReadFromTheNextFrameAndStays) {
    Gyroscope& g = Input::gyro();
    g.Reset();
    EXPECT_FALSE(g.enabled());
    g.SetEnabled(true);
    g.InjectRotationRate({1, 2, 3});
    g.InjectAttitude(Quaternion::Euler({0, 90, 0}));
    // The sample is not visible yet: the rate stays zero until a tick takes it over, so it cannot
    // change within a frame.
    EXPECT_EQ(Vector3::zero(), g.rotationRate());
    World::Get().Tick();
    EXPECT_EQ(Vector3(1, 2, 3), g.rotationRate());
    World::Get().RunFrames(3);
    EXPECT_EQ(Vector3(1, 2, 3), g.rotationRate());
    EXPECT_NEAR(Quaternion::Euler({0, 90, 0}).y, g.attitude().y, 1e-6f);
    g.Reset();
    EXPECT_EQ(Vector3::zero(), g.rotationRate());
    EXPECT_EQ(Quaternion::identity(), g.attitude());
}
