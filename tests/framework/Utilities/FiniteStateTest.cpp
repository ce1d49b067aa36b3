/*
 * Drives a state holder through ticks and transition requests and checks its state, entering flag
 * and enter time. A request only waits; the next tick applies it, raises the flag until the tick
 * after, and notes the game time.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "framework/Utilities/FiniteState.h"

namespace {
enum class Look { Idle, Seek, Done };
}

TEST(FiniteStateTest, EnteringAndTransitTable) {
    struct Step {
        const char* action;  // "tick" or "transit"
        Look arg;
        Look current;
        bool entering;
    };
    // All rows act on one holder, so their order matters. The second request for Done leaves the
    // flag true because only a tick changes it; the tick that follows enters Done again.
    const Step steps[] = {
        {"none", Look::Idle, Look::Idle, false},  // new holder
        {"tick", Look::Idle, Look::Idle, true},   // first tick enters the initial state
        {"tick", Look::Idle, Look::Idle, false},
        {"transit", Look::Seek, Look::Idle, false},  // not applied before the tick
        {"transit", Look::Done, Look::Idle, false},  // the later request wins
        {"tick", Look::Idle, Look::Done, true},
        {"transit", Look::Done, Look::Done, true},  // same state again
        {"tick", Look::Idle, Look::Done, true},
        {"tick", Look::Idle, Look::Done, false},
    };
    Basalt::FiniteState<Look> fsm(Look::Idle);
    int i = 0;
    for (const auto& s : steps) {
        std::string a = s.action;
        if (a == "tick") fsm.Tick();
        if (a == "transit") fsm.Transit(s.arg);
        EXPECT_EQ(s.current, fsm.Current()) << "step " << i;
        EXPECT_EQ(s.entering, fsm.Entering()) << "step " << i;
        ++i;
    }
}

TEST(FiniteStateTest, EnterTimeIsGameTimeOfTheEnteringTick) {
    Basalt::FiniteState<Look> fsm(Look::Idle);
    EXPECT_EQ(0.0f, fsm.EnterTime());
    Engine::World::Get().Tick(0.5f);
    fsm.Tick();
    EXPECT_FLOAT_EQ(0.5f, fsm.EnterTime());
    Engine::World::Get().Tick(0.5f);
    // Asking for the current state still counts as entering it, so the time moves from 0.5 to 1.0.
    fsm.Transit(Look::Idle);
    fsm.Tick();
    EXPECT_FLOAT_EQ(1.0f, fsm.EnterTime());
    Engine::World::Get().Tick(0.25f);
    // Takes the present game time, 1.0 + 0.25, at once and without a tick of the holder.
    fsm.ResetEnterTime();
    EXPECT_FLOAT_EQ(1.25f, fsm.EnterTime());
    EXPECT_EQ(Look::Idle, fsm.Current());
}
