#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Common/FieldSync.h"
#include "game/Common/TextureSetter.h"
#include "tests/AnimatorFixtures.h"

using namespace Tarn::Common;

namespace {

// Two components with fields of the same and of different types.
struct Dial : Engine::MonoBehaviour {
    int value = 0;
    float ratio = 0;
    static void Reflect(Engine::TypeBuilder<Dial>& t) {
        t.Field("value", &Dial::value);
        t.Field("ratio", &Dial::ratio);
    }
};
struct Gauge : Engine::MonoBehaviour {
    int shown = -1;
    static void Reflect(Engine::TypeBuilder<Gauge>& t) { t.Field("shown", &Gauge::shown); }
};
const Engine::RegisterComponent<Dial> kDial;
const Engine::RegisterComponent<Gauge> kGauge;

class AnimationTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = Engine::GameObject::Create("Door");
        trigger.animator = TarnTest::AddAnimator(go, TarnTest::BasicController());
        Engine::World::Get().Tick(TarnTest::kFrame);
    }
    void TearDown() override { Engine::Object::Destroy(go); }
    Engine::GameObject* go = nullptr;
    AnimationTrigger trigger;
};

TEST_F(AnimationTriggerTest, PlayAwaitCompletesAfterOneRunOfTheState) {
    trigger.state = "A";
    Engine::Task<void> played = trigger.PlayAwait();
    Engine::World::Get().RunFor(0.75f);
    EXPECT_FALSE(played.IsCompleted());
    Engine::World::Get().RunFor(0.5f);
    EXPECT_TRUE(played.IsCompleted());
}

TEST_F(AnimationTriggerTest, PlayAwaitCompletesWhenTheAnimatorLeavesTheStateEarly) {
    trigger.state = "Four";
    Engine::Task<void> played = trigger.PlayAwait();
    Engine::World::Get().RunFor(0.5f);
    trigger.animator->Play("B");
    Engine::World::Get().RunFor(0.25f);
    EXPECT_TRUE(played.IsCompleted());
}

TEST_F(AnimationTriggerTest, NothingPlaysOnADisabledAnimatorOrWithoutAState) {
    trigger.state = "A";
    trigger.animator->SetEnabled(false);
    EXPECT_FALSE(trigger.PlaySingle());
    EXPECT_TRUE(trigger.PlayAwait().IsCompleted());
    trigger.animator->SetEnabled(true);
    trigger.state.clear();
    EXPECT_FALSE(trigger.PlaySingle());
    trigger.state = "A";
    EXPECT_TRUE(trigger.PlaySingle());
}

class FieldSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = Engine::GameObject::Create("Sync");
        go->SetActive(false);
        dial = go->AddComponent<Dial>();
        gauge = go->AddComponent<Gauge>();
        sync = go->AddComponent<FieldSync>();
        sync->toListen = dial;
        sync->listenFieldName = "value";
        sync->toSync = gauge;
        sync->syncFieldName = "shown";
        sync->checkInterval = 10;
    }
    void TearDown() override { Engine::Object::Destroy(go); }
    Engine::GameObject* go = nullptr;
    Dial* dial = nullptr;
    Gauge* gauge = nullptr;
    FieldSync* sync = nullptr;
};

TEST_F(FieldSyncTest, CopiesAtStartThenAChangeAtMostOneIntervalLateAndNeverAnUnchangedValue) {
    dial->value = 3;
    go->SetActive(true);
    Engine::World::Get().Tick(TarnTest::kFrame);
    EXPECT_EQ(gauge->shown, 3);
    // Another writer's value stays while the listened one is unchanged.
    gauge->shown = 100;
    Engine::World::Get().RunFor(10.5f);
    EXPECT_EQ(gauge->shown, 100);
    dial->value = 7;
    Engine::World::Get().RunFor(9.0f);
    EXPECT_EQ(gauge->shown, 100) << "read only on the interval";
    Engine::World::Get().RunFor(1.25f);
    EXPECT_EQ(gauge->shown, 7);
    // The interval belongs to the component.
    Engine::Object::Destroy(sync);
    dial->value = 9;
    Engine::World::Get().RunFor(20.0f);
    EXPECT_EQ(gauge->shown, 7);
}

TEST_F(FieldSyncTest, FaultyWiringNamesItsFault) {
    struct Case {
        const char* name;
        bool assigned;
        const char* listenField;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"unassigned", false, "value", "Components are not assigned!"},
        {"unknown field", true, "nothing", "Fields are not found!"},
        {"other type", true, "ratio", "Field types don't match!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sync->toSync = c.assigned ? Engine::Ref<Engine::Component>(gauge) : nullptr;
        sync->listenFieldName = c.listenField;
        try {
            sync->InitializeFields();
            ADD_FAILURE() << "no error";
        } catch (const FieldSyncException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(TextureSetterTest, KeepsItsTextureOnTheRenderersOwnMaterial) {
    Engine::GameObject* go = Engine::GameObject::Create("Screen");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    auto shared = std::make_shared<Engine::Material>();
    renderer->SetSharedMaterial(shared);
    auto* setter = go->AddComponent<TextureSetter>();
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    setter->targetTexture = texture;
    Engine::World::Get().Tick(TarnTest::kFrame);
    EXPECT_EQ(renderer->material()->mainTexture(), texture);
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the shared material stays as it was";
    renderer->SetMaterial(std::make_shared<Engine::Material>());
    Engine::World::Get().Tick(TarnTest::kFrame);
    EXPECT_EQ(renderer->material()->mainTexture(), texture);

    // Outside play the shared material takes it.
    Engine::Application::SetIsPlaying(false);
    auto authored = std::make_shared<Engine::Material>();
    renderer->SetSharedMaterial(authored);
    setter->SetTexture();
    Engine::Application::SetIsPlaying(true);
    EXPECT_EQ(authored->mainTexture(), texture);
    Engine::Object::Destroy(go);
}

}  // namespace
