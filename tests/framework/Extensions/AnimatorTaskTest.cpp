// A task awaiting an animator state: the animator helpers are routines, run through AwaitRoutine.
#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "framework/Extensions/AnimatorExtension.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;

namespace {

struct Door : MonoBehaviour {
    Ref<Animator> animator;
    float openedAt = -1;
    // A member task: it ends with the door, and its routine runs on the door.
    Task<void> OpenAsync() {
        co_await AwaitRoutine(this, AnimatorExtension::Play(animator, "Long", {}));
        openedAt = Time::time();
    }
};

}  // namespace

TEST(AnimatorTaskTest, TaskAwaitsAnAnimatorStateAndEndsWithItsComponent) {
    for (bool destroyEarly : {false, true}) {
        GameObject* go = GameObject::Create("door");
        auto* door = go->AddComponent<Door>();
        door->animator = AddAnimator(go, BasicController());
        World::Get().Tick(kFrame);
        const float start = Time::time();
        Task<void> open = door->OpenAsync();
        if (destroyEarly) Object::Destroy(go);
        World::Get().RunFor(3, kFrame);
        ASSERT_TRUE(open.IsCompleted());
        EXPECT_EQ(destroyEarly, open.IsCanceled());
        if (!destroyEarly) {
            EXPECT_FLOAT_EQ(start + kFrame + 2.0f, door->openedAt);  // "Long" lasts 2 s
        }
    }
}
