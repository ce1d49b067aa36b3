// Linked into every test binary: after each test the world goes back to a fresh process's state,
// so a binary run whole behaves as one process per test.
#include <gtest/gtest.h>

#include "engine/loop/World.h"

namespace {

class FreshWorldListener : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { Engine::World::Get().Reset(); }
};

[[maybe_unused]] const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorldListener());
    return true;
}();

}  // namespace
