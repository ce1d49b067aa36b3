// The view manager: the active view, transitions, camera stacks and the view-changed watch.
#include <gtest/gtest.h>

#include "engine/render/ScreenTransition.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewChangedEvent.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

class ViewManagerTest : public ViewFixture {};

// Looks the camera up on each call, since hiding a view drops its instance and the next showing
// makes another.
Engine::Camera* CameraOf(View& v) {
    return v.currentViewCamera()->Camera();
}

// Compares addresses, so a different camera with equal settings does not count.
bool InStack(View& base, Engine::Camera* overlay) {
    for (const auto& c : CameraOf(base)->cameraStack())
        if (c.get() == overlay) return true;
    return false;
}

TEST_F(ViewManagerTest, InitMakesDefaultActiveAndShowsViewsByTheirOwnFlag) {
    auto pano = MakeView("Panorama", true);
    auto closeup = MakeView("Closeup");
    // Capturing starts before MakeManager so that output from Init is included. Making the default
    // view active is not a transition, hence no "[View]" line is expected.
    Engine::LogCapture log;
    MakeManager({pano, closeup});
    EXPECT_EQ(manager->activeView(), pano.get());
    EXPECT_TRUE(pano->isVisible());
    EXPECT_FALSE(closeup->isVisible());
    EXPECT_FALSE(manager->isTransitionPlaying());
    EXPECT_FALSE(log.Contains("[View]"));
}

TEST_F(ViewManagerTest, TransitionSwitchesAtOnceLogsAndTellsTransitionEndOnce) {
    // Even with an empty type and a duration of 0 the transition is not finished inside the call:
    // the active view changes at once, while completion, the end notice and the final visibility
    // are checked after two frames.
    UseTransitions("Transition/Common/Cut", {{"Cut", "", 0}});
    auto a = MakeView("Panorama", true);
    auto b = MakeView("Closeup");
    MakeManager({a, b});
    std::vector<std::string> ends;
    manager->transitionEnd().Subscribe(
        [&](const Engine::Ref<View>& v) { ends.push_back(ViewName(v.get())); });

    Engine::LogCapture log;
    auto task = manager->TransitionTo(b.get());
    EXPECT_EQ(manager->activeView(), b.get());
    EXPECT_TRUE(log.Contains("[View] Panorama -> Closeup with Transition/Common/Cut"));
    EXPECT_TRUE(manager->isTransitionPlaying());
    EXPECT_TRUE(ends.empty());
    Tick(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ends, std::vector<std::string>{"Closeup"});
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());

    manager->TransitionTo(a.get()).Forget();
    Tick(2);
    EXPECT_EQ(ends.size(), 1u);  // only the first transition after subscribing
}

TEST_F(ViewManagerTest, TransitionDefaultSkipsTheSameViewOnlyWhenAsked) {
    UseTransitions("Transition/Common/Cut", {{"Cut", "", 0}});
    auto pano = MakeView("Panorama", true);
    MakeManager({pano});
    Engine::LogCapture log;
    // Panorama is both the active view and Default, so with true the task comes back already
    // completed and nothing is logged. With false the same call runs a full transition from the
    // view to itself.
    auto skipped = manager->TransitionDefault(true);
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_FALSE(log.Contains("[View]"));
    EXPECT_FALSE(manager->isTransitionPlaying());

    auto same = manager->TransitionDefault(false);
    EXPECT_TRUE(log.Contains("[View] Panorama -> Panorama with Transition/Common/Cut"));
    Tick(2);
    EXPECT_TRUE(same.IsCompleted());
    // A transition from a view to itself must leave one instance, not two.
    EXPECT_EQ(pano->belongCameras().size(), 1u);
}

TEST_F(ViewManagerTest, VisibleOverlayFollowsTheActiveViewsStack) {
    UseTransitions("Transition/Common/Cut", {{"Cut", "", 0}});
    auto a = MakeView("Panorama", true);
    auto b = MakeView("Closeup");
    auto ui = MakeView<OverlayView>("UI");
    MakeManager({a, b, ui});
    int rebuilds = 0;
    // Subscribed after MakeManager, so the count starts at 0 whatever Init did.
    manager->afterCameraStackUpdated().Subscribe([&](const Engine::Rx::Unit&) { ++rebuilds; });

    // Showing the overlay updates the stack once (count 1), and the transition to Closeup once
    // more (count 2). The overlay has to move along because each base camera has a stack of its
    // own.
    ui->SetVisible(true);
    Engine::Camera* overlay = ui->camera();
    EXPECT_TRUE(InStack(*a, overlay));
    EXPECT_EQ(overlay->renderType(), Engine::CameraRenderType::Overlay);
    EXPECT_EQ(rebuilds, 1);

    manager->TransitionTo(b.get()).Forget();
    Tick(2);
    EXPECT_TRUE(InStack(*b, overlay));
    EXPECT_EQ(rebuilds, 2);

    ui->SetVisible(false);
    EXPECT_TRUE(CameraOf(*b)->cameraStack().empty());
}

// Keeps the view names in order of arrival, so one comparison checks both the number of events and
// their sequence.
struct ViewChanges {
    std::vector<std::string> seen;
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnChanged(const ViewChangedEvent& e) { seen.push_back(ViewName(e.View.get())); }
};

TEST_F(ViewManagerTest, WatchRaisesOneEventPerFrameThatSawAChange) {
    UseTransitions("Transition/Common/Cut", {{"Cut", "", 0}});
    auto a = MakeView("Panorama", true);
    auto b = MakeView("Closeup");
    MakeManager({a, b});
    ViewChanges changes;
    // The registration holds the address of `changes`, a local, so it is removed again before the
    // test ends.
    Utilities::DomainEvents::Register<&ViewChanges::OnChanged>(&changes);
    Tick();  // first check: none -> Panorama
    manager->TransitionTo(b.get()).Forget();
    Tick();
    // The change back to Panorama falls in a later frame than the one to Closeup, so the two are
    // reported separately.
    manager->TransitionTo(a.get()).Forget();
    Tick();
    // Nothing changed since the previous frame, so this one adds no event: four frames give three
    // names.
    Tick();
    Utilities::DomainEvents::Unregister<&ViewChanges::OnChanged>(&changes);
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"Panorama", "Closeup", "Panorama"}));
}

TEST_F(ViewManagerTest, DummyHandlerSwitchesWithoutTouchingCameras) {
    auto a = MakeView("Panorama", true);
    auto b = MakeView("Closeup");
    // No transition table is needed with this handler: the task is completed when TransitionTo
    // returns, without a frame in between.
    MakeManager({a, b}, std::make_shared<DummyTransitionHandler>());
    auto task = manager->TransitionTo(b.get());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(manager->activeView(), b.get());
    // Visibility stays as Init left it, so the active view, Closeup, is hidden while Panorama is
    // still shown.
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(manager->GetNextTransitionDuration(), 0);
}

}  // namespace
}  // namespace ViewTest
