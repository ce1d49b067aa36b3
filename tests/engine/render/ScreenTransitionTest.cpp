// Screen transitions: the effect list, timing on the game clock, the end state and the blends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTransition.h"
#include "tests/FreshWorld.h"

namespace {

using Engine::AudioListener;
using Engine::Camera;
using Engine::Color;
using Engine::GameObject;
using Engine::PixelBuffer;
using Engine::ScreenTransitions;

class ScreenTransitionTest : public TarnTest::FreshWorld {
protected:
    // Builds a camera with an audio listener on the same object. The listener's enabled state is
    // set separately from the object's active state, because a finished transition has to switch
    // both.
    static Camera* Cam(const char* name, bool listening) {
        auto* go = GameObject::Create(name);
        go->AddComponent<AudioListener>()->SetEnabled(listening);
        return go->AddComponent<Camera>();
    }
};

TEST_F(ScreenTransitionTest, EffectsAndAuthoringNames) {
    EXPECT_EQ(ScreenTransitions::EffectNames().size(), 25u);
    EXPECT_EQ(ScreenTransitions::AuthoringNames().size(), 26u);
    // Names match in full: the short form without its prefix is not an effect, and neither is
    // every name that carries the prefix.
    EXPECT_TRUE(ScreenTransitions::IsEffect("TransitionSimple"));
    EXPECT_FALSE(ScreenTransitions::IsEffect("Simple"));
    EXPECT_FALSE(ScreenTransitions::IsEffect("TransitionGradient"));
    EXPECT_EQ(ScreenTransitions::BlendOf("TransitionFadeToColor"), Engine::TransitionBlend::FadeToColor);
    EXPECT_EQ(ScreenTransitions::BlendOf("TransitionCube"), Engine::TransitionBlend::CrossFade);
}

TEST_F(ScreenTransitionTest, PlaysOnTheScaledClockAndEndsWithCamerasAndListenersSwapped) {
    Camera* from = Cam("From", true);
    Camera* to = Cam("To", false);
    // The destination starts switched off with its listener disabled, so the checks at the end can
    // only pass if the transition turned both on.
    to->gameObject()->SetActive(false);
    Engine::Time::SetTimeScale(0.5f);
    auto task = ScreenTransitions::Play("TransitionWipe", from, to, 1);
    ASSERT_EQ(ScreenTransitions::Records().size(), 1u);
    // Current points at the record itself, not at a copy, while the transition is playing.
    EXPECT_EQ(ScreenTransitions::Current(), &ScreenTransitions::Records()[0]);
    world().RunFor(1.0f);  // half a second of game time
    EXPECT_FALSE(task.IsCompleted());
    // Half a game second of a one-second transition is 0.5. The tolerance leaves room for time
    // advancing in whole frames.
    EXPECT_NEAR(ScreenTransitions::Records()[0].progress, 0.5f, 0.05f);
    // In total 2.1 seconds at half speed make 1.05 seconds of game time, just past the end of the
    // transition.
    world().RunFor(1.1f);
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(task.IsCompleted());
    // The record outlives the transition: it stays in the list with its final progress, while
    // Current goes back to null.
    const auto& rec = ScreenTransitions::Records()[0];
    EXPECT_EQ(rec.name, "TransitionWipe");
    EXPECT_EQ(rec.source.get(), from);
    EXPECT_EQ(rec.destination.get(), to);
    EXPECT_FLOAT_EQ(rec.progress, 1);
    EXPECT_TRUE(rec.completed);
    EXPECT_EQ(ScreenTransitions::Current(), nullptr);
    EXPECT_FALSE(from->gameObject()->activeSelf());
    EXPECT_TRUE(to->gameObject()->activeSelf());
    EXPECT_FALSE(from->GetComponent<AudioListener>()->enabled());
    EXPECT_TRUE(to->GetComponent<AudioListener>()->enabled());
}

TEST_F(ScreenTransitionTest, UnknownNameFails) {
    // Play itself does not throw for an unknown name. The failure is carried by the returned task
    // and comes out of GetResult, and no record is added. The null cameras play no part, as the
    // name is refused first.
    auto task = ScreenTransitions::Play("TransitionGradient", nullptr, nullptr, 1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::invalid_argument);
    EXPECT_TRUE(ScreenTransitions::Records().empty());
}

TEST_F(ScreenTransitionTest, BlendsMixTheTwoPictures) {
    // Only pixel 0 is set and compared: red in the outgoing picture, blue in the incoming one.
    PixelBuffer a(2, 1, Engine::PixelLayout::RGBA8), b(2, 1, Engine::PixelLayout::RGBA8);
    a.Set(0, 0, Color(1, 0, 0, 1));
    b.Set(0, 0, Color(0, 0, 1, 1));
    const Color white(1, 1, 1, 1);
    struct Case {
        Engine::TransitionBlend blend;
        float progress;
        Color expected;
    };
    // FadeToColor runs in two halves, first picture to colour, then colour to second picture. At
    // 0.25 it is halfway through the first half, so red is mixed evenly with white to (1, 0.5,
    // 0.5); at 0.5 only white shows. Cut holds the first picture until progress reaches 1, so 0.9
    // is still red.
    const Case cases[] = {
        {Engine::TransitionBlend::CrossFade, 0.5f, Color(0.5f, 0, 0.5f, 1)},
        {Engine::TransitionBlend::FadeToColor, 0.5f, white},
        {Engine::TransitionBlend::FadeToColor, 0.25f, Color(1, 0.5f, 0.5f, 1)},
        {Engine::TransitionBlend::FadeToColor, 1, Color(0, 0, 1, 1)},
        {Engine::TransitionBlend::Cut, 0.9f, Color(1, 0, 0, 1)},
        {Engine::TransitionBlend::Cut, 1, Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        Color got = ScreenTransitions::Blend(c.blend, a, b, c.progress, white).Get(0, 0);
        // The pictures hold bytes, so 0.5 cannot come back exactly; the nearest steps are 127 /
        // 255 and 128 / 255.
        EXPECT_NEAR(got.r, c.expected.r, 0.01f) << c.progress;
        EXPECT_NEAR(got.g, c.expected.g, 0.01f) << c.progress;
        EXPECT_NEAR(got.b, c.expected.b, 0.01f) << c.progress;
    }
}

}  // namespace
