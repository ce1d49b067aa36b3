#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/rx/Subject.h"
#include "game/Utilities/DragAsDeltaObservable.h"

using Engine::World;
using Tarn::DragAsDeltaObservable::AsDragListenObservable;

namespace {
constexpr float kDt = 1.0f / 60.0f;
}

TEST(DragAsDeltaObservableTest, FirstMoveOfEachWindowThenZeroWhileResting) {
    Engine::Rx::Subject<float> drag;
    std::vector<float> out;
    auto s = AsDragListenObservable(drag.AsObservable(), 0.1f).Subscribe([&](float v) { out.push_back(v); });
    World::Get().Tick(kDt);
    drag.OnNext(3);  // a delta of 3, then 5, in the first window
    World::Get().Tick(kDt);
    drag.OnNext(5);
    World::Get().RunFrames(4, kDt);  // the window of 0.1 s (6 frames) closes
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(3.0f, out[0]);
    World::Get().RunFrames(54, kDt);  // the rest of the second: one 0 per window
    EXPECT_EQ((std::vector<float>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}), out);
    s.Dispose();
    World::Get().RunFrames(12, kDt);
    EXPECT_EQ(10u, out.size());
}

TEST(DragAsDeltaObservableTest, AtMostOneValuePerFrameWhateverTheWindow) {
    Engine::Rx::Subject<float> drag;
    std::vector<int> frames;
    // A window shorter than a frame still yields one value per frame.
    auto s = AsDragListenObservable(drag.AsObservable(), 0.005f).Subscribe([&](float) {
        frames.push_back(Engine::Time::frameCount());
    });
    for (int i = 0; i < 5; ++i) {
        drag.OnNext(1);
        World::Get().Tick(kDt);
    }
    ASSERT_EQ(5u, frames.size());
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i - 1] + 1, frames[i]);
}
