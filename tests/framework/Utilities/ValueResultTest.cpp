/*
 * Exercises results that are either ready from the start or completed later, and the callbacks
 * hung on them. CallbackResult is the source that a test completes by hand; ValueResult and
 * SyncableValueResult wrap either a plain value or such a source, and AsyncOperationHelper builds
 * the wrappers. The rule running through the tests is that OnCompleted answers in both states,
 * while AddOnComplete serves just a result that is still pending.
 */
#include <gtest/gtest.h>

#include "framework/Utilities/AsyncOperationHelper.h"
#include "framework/Utilities/CallbackResult.h"
#include "framework/Utilities/SyncableValueResult.h"
#include "framework/Utilities/ValueResult.h"

using namespace Basalt::Utilities;

namespace {
// A pending load that Wait finishes on the spot.
class PendingLoad : public ISyncableAsyncResult<int> {
public:
    // The token is issued by m_inner, so RemoveOnComplete has to hand it back to that same object.
    OnCompleteToken AddOnComplete(Callback callback) override {
        return m_inner.AddOnComplete(std::move(callback));
    }
    void RemoveOnComplete(OnCompleteToken token) override { m_inner.RemoveOnComplete(token); }
    bool IsCompleted() const override { return m_inner.IsCompleted(); }
    int Result() const override { return m_inner.Result(); }
    int Wait() override {
        // Complete runs the registered callbacks before it returns, so listeners have seen 77 by
        // the time Wait answers. A second Wait changes nothing, because the first completion
        // stands.
        m_inner.Complete(77);
        return m_inner.Result();
    }

private:
    CallbackResult<int> m_inner;
};
}  // namespace

TEST(ValueResultTest, ReadyValueAnswersAtOnceAndKeepsNoCallbacks) {
    ValueResult<int> ready = 5;
    SyncableValueResult<int> syncable = 6;
    EXPECT_TRUE(ready.IsCompleted());
    EXPECT_EQ(ready.Result(), 5);
    EXPECT_EQ(syncable.Wait(), 6);
    std::vector<int> seen;
    // A ready value answers with token 0 and drops the callback. That is why 5 appears once in the
    // list below, put there by OnCompleted.
    EXPECT_EQ(ready.AddOnComplete([&](int v) { seen.push_back(v); }), 0u);
    ready.OnCompleted([&](int v) { seen.push_back(v); });
    syncable.OnCompleted([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

TEST(ValueResultTest, PendingResultCallsBackOnceWhenItCompletes) {
    auto pending = std::make_shared<CallbackResult<std::string>>();
    ValueResult<std::string> value(pending);
    // Both wrappers refer to the same pending result: a callback added through one is served by
    // the completion the other sees.
    ValueResult<std::string> copy = value;
    std::vector<std::string> seen;
    copy.OnCompleted([&](const std::string& v) { seen.push_back("a:" + v); })
        .OnCompleted([&](const std::string& v) { seen.push_back("b:" + v); });
    auto removed = value.AddOnComplete([&](const std::string& v) { seen.push_back("removed:" + v); });
    value.RemoveOnComplete(removed);
    EXPECT_FALSE(value.IsCompleted());
    EXPECT_TRUE(seen.empty());
    pending->Complete("x");
    pending->Complete("y");  // the first completion wins and nobody is called again
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:x"}));
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_EQ(copy.Result(), "x");
}

TEST(ValueResultTest, HelperOnCompletedAndAsValueResult) {
    auto done = std::make_shared<CallbackResult<int>>();
    done->Complete(3);
    std::vector<int> seen;
    // The helper calls back at once for a finished result and returns the pointer it was given.
    EXPECT_EQ(AsyncOperationHelper::OnCompleted(done, [&](int v) { seen.push_back(v); }), done);
    done->AddOnComplete([&](int v) { seen.push_back(-v); });  // too late: never called
    EXPECT_EQ(seen, (std::vector<int>{3}));

    auto load = std::make_shared<PendingLoad>();
    SyncableValueResult<int> syncable = AsyncOperationHelper::AsValueResult(load);
    syncable.OnCompleted([&](int v) { seen.push_back(v); });
    EXPECT_FALSE(syncable.IsCompleted());
    EXPECT_EQ(syncable.Wait(), 77);
    EXPECT_EQ(seen, (std::vector<int>{3, 77}));
    ValueResult<int> plain = AsyncOperationHelper::AsValueResult(done);
    EXPECT_EQ(plain.Result(), 3);
}

TEST(ValueResultTest, ThrowingCallbackLeavesTheResultCompleted) {
    CallbackResult<int> result;
    result.AddOnComplete([](int) { throw std::runtime_error("listener failed"); });
    // The exception reaches whoever called Complete, yet the value 4 and the completed state
    // remain.
    EXPECT_THROW(result.Complete(4), std::runtime_error);
    EXPECT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), 4);
}
