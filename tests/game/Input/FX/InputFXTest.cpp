/*
 * Taps, drags and mode switches go through the input rig, and the tests read back which click
 * effect was played and what the effect pools hold. There is one pool for ingame and one for
 * outgame. A set-up event chooses the pool that later input plays from, so before the first such
 * event there is no target pool and no effect. Effects are named by a counter in their pool and
 * parented under the common UI's effect root, which is where the tests look for them.
 */
#include <gtest/gtest.h>

#include "game/UI/CommonUI.h"
#include "tests/game/Input/InputRigFixture.h"

using namespace Tarn::Inputs;
using Tarn::Utilities::DomainEvents;
using TarnTest::InputRigFixture;

namespace {
class InputFXTest : public InputRigFixture {
protected:
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        auto* root = Tarn::UI::UIManager::I()->CommonUI()->m_rootInputFX.get();
        // Destroyed children that the transform still lists are left out.
        for (auto* c : root->transform()->Children())
            if (c->gameObject()->IsAlive()) names.push_back(c->gameObject()->name());
        return names;
    }
    // LastPlayed is null until an effect has played, which reads as "none" here.
    std::string Played() const { return fx->LastPlayed() ? fx->LastPlayed()->gameObject()->name() : "none"; }
};
}  // namespace

TEST_F(InputFXTest, NoEffectBeforeTheFirstSetUp) {
    Press(Centre(), Centre(), 2);
    // The click itself still arrives; just the effect is missing.
    EXPECT_EQ(1, probe->clicks);
    EXPECT_EQ("none", Played());
    EXPECT_EQ(nullptr, fx->TargetClickFX());
}

TEST_F(InputFXTest, QuickTapsMakeNewEffectsThenReuseTheOldest) {
    DomainEvents::Raise(Tarn::Common::GameFlowInitCompleteEvent{});
    ASSERT_EQ(&fx->IngameClickFX(), fx->TargetClickFX());
    EXPECT_EQ(FX::InputFXState::Panorama, fx->TargetClickFX()->State());
    std::vector<std::string> played;
    // The taps follow one another so quickly that the earlier effects are still running, so each
    // tap needs a new object.
    for (int i = 0; i < 3; ++i) {
        Press(Centre(), Centre(), 1);
        played.push_back(Played());
    }
    EXPECT_EQ((std::vector<std::string>{"InputFX_01", "InputFX_02", "InputFX_03"}), played);
    Engine::World::Get().RunFor(0.5f);  // all three have ended and are idle again
    EXPECT_EQ(3u, fx->IngameClickFX().IdleCount());
    // With three idle effects the pool takes the one that has waited longest instead of making a
    // fourth.
    Press(Centre(), Centre(), 1);
    EXPECT_EQ("InputFX_01", Played());
    EXPECT_EQ((std::vector<std::string>{"InputFX_01", "InputFX_02", "InputFX_03"}), Children());
}

TEST_F(InputFXTest, SwitchingModesClearsTheOtherPoolAndRenumbers) {
    DomainEvents::Raise(Tarn::Common::GameFlowInitCompleteEvent{});
    Press(Centre(), Centre(), 1);
    Press(Centre(), Centre(), 1);
    Engine::World::Get().RunFor(0.5f);
    DomainEvents::Raise(Tarn::Common::OutgameInitEvent{});
    EXPECT_EQ(FX::InputFXState::Default, fx->TargetClickFX()->State());
    // The pool's idle count and counter are zero as soon as the event returns; the objects under
    // the root are checked after a tick.
    EXPECT_EQ(0u, fx->IngameClickFX().IdleCount());
    EXPECT_EQ(0, fx->IngameClickFX().Counter());
    Tick();
    EXPECT_TRUE(Children().empty());
    Press(Centre(), Centre(), 1);
    EXPECT_EQ("InputFX_01", Played());
    ASSERT_NE(nullptr, fx->LastPlayed());
    // Both pools start their names at InputFX_01, so the child called Outgame is what tells whose
    // effect this is.
    EXPECT_NE(nullptr, fx->LastPlayed()->transform()->Find("Outgame"));
}

TEST_F(InputFXTest, RuleTable) {
    struct Case {
        FX::InputFXEvent event;
        FX::InputFXState state;
        bool plays;
    };
    const Case cases[] = {
        {FX::InputFXEvent::Click, FX::InputFXState::Default, true},
        {FX::InputFXEvent::Click, FX::InputFXState::Panorama, true},
        {FX::InputFXEvent::DragEnd, FX::InputFXState::Default, true},
        {FX::InputFXEvent::DragEnd, FX::InputFXState::Panorama, false},
        {FX::InputFXEvent::ZoomEnd, FX::InputFXState::Default, false},
        {FX::InputFXEvent::ZoomEnd, FX::InputFXState::Panorama, false},
    };
    // No Init and no template: the rule depends on the event and the state alone.
    FX::InputFXHandler pool;
    for (const Case& c : cases) {
        pool.SetState(c.state);
        EXPECT_EQ(c.plays, pool.IsFXPlayable(c.event));
    }
}

TEST_F(InputFXTest, ADragEndShowsOnlyOutgameAndOnlyAboveTheTapDistance) {
    struct Case {
        bool outgame;
        float dragDelta;  // squared pixels
        bool plays;
    };
    // MaximumTapDistance is 3 and is compared with the squared sum as it stands.
    const Case cases[] = {{false, 100, false}, {true, 100, true}, {true, 3, false}, {true, 3.25f, true}};
    // The limit is exclusive: 3 plays nothing and 3.25 plays. As the sum is squared, 3.25 is a
    // drag of about 1.8 pixels.
    for (const Case& c : cases) {
        if (c.outgame)
            DomainEvents::Raise(Tarn::Common::OutgameInitEvent{});
        else
            DomainEvents::Raise(Tarn::Common::GameFlowInitCompleteEvent{});
        auto t = std::make_shared<Touch::Touch>();
        t->position = {100, 100};
        auto end = std::make_shared<DragEndEvent>();
        end->Touch = t;
        end->dragDelta = c.dragDelta;
        // Without this, an effect left at (100, 100) by the case before would pass for one of this
        // drag. A click plays in both modes, so it works for each case.
        fx->PlayClickFX(FX::InputFXEvent::Click, {0, 0});  // a known last effect, at (0, 0)
        Engine::World::Get().RunFor(0.5f);
        DomainEvents::Raise(end);
        // A new effect is recognised by its place: the touch's position, with 10 as z.
        const bool played =
            fx->LastPlayed() && fx->LastPlayed()->transform()->position() == Engine::Vector3(100, 100, 10);
        EXPECT_EQ(c.plays, played) << c.outgame << " " << c.dragDelta;
    }
}

// Runs without the rig fixture, so it makes its own root and destroys it at the end.
TEST(InputFXHandlerTest, WithoutATemplateInitLogsAndThePoolCannotPlay) {
    Engine::LogCapture log;
    FX::InputFXHandler pool;
    auto* root = Engine::GameObject::Create("Root");
    EXPECT_NO_THROW(pool.Init(root->transform(), nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[InputFXHandler] no effect template"));
    EXPECT_FALSE(pool.CanPlay());
    // Playing on such a pool is harmless: it returns null and creates no object under the root.
    EXPECT_EQ(nullptr, pool.Play(FX::InputFXEvent::Click, {1, 2, 3}));
    EXPECT_EQ(0, root->transform()->childCount());
    Engine::Object::Destroy(root);
}

TEST_F(InputFXTest, AMissingTemplateDoesNotStopTheSetUpEvent) {
    Engine::LogCapture log;
    fx->m_fxIngameClick.Base = "";
    // The failure is logged and goes no further, so the event's other handlers are not cut short
    // by an exception.
    EXPECT_NO_THROW(DomainEvents::Raise(Tarn::Common::GameFlowInitCompleteEvent{}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[InputFXHandler] no effect template"));
    Press(Centre(), Centre(), 1);
    EXPECT_EQ(1, probe->clicks);
    EXPECT_EQ("none", Played());
    // The pools are set up independently, so the outgame one stays playable.
    EXPECT_TRUE(fx->m_fxOutgameClick.CanPlay());
}
