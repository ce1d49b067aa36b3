#pragma once
// A fixture base for tests that want to say so: a fresh world before the test and after it. (Every
// test binary also resets the world after each test.)
#include <gtest/gtest.h>

#include "engine/loop/World.h"

namespace TarnTest {

class FreshWorld : public testing::Test {
protected:
    FreshWorld() { Engine::World::Get().Reset(); }
    ~FreshWorld() override { Engine::World::Get().Reset(); }
    Engine::World& world() { return Engine::World::Get(); }
};

}  // namespace TarnTest
