// Views and their camera instances, the view setup and the music overrides.
#include <gtest/gtest.h>

#include "audio/BGMManager.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

class ViewInstances : public ViewFixture {};

TEST_F(ViewInstances, CurrentIsMadeHiddenAtTheSavedPoseAndReused) {
    auto view = MakeView("Closeup");
    MakeManager({view});
    ASSERT_EQ(view->belongCameras().size(), 1u);  // Init made it
    ViewCamera* first = view->currentViewCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible);
    // Hiding shows in two places, the flag on the component and the inactive game object, and both
    // have to agree.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(first->gameObject()->name(), "Closeup's camera");
    // No pose has been saved by hiding yet, so these are the template's values: yaw 30 and y = 1.
    EXPECT_NEAR(Yaw(first), 30, 1e-3);
    EXPECT_NEAR(first->transform()->position().y, 1, 1e-5);
    EXPECT_EQ(first->BelongView(), view.get());
    EXPECT_EQ(view->currentViewCamera(), first);
    EXPECT_EQ(first->transform()->parent(), manager->transform());
}

// The first request for a next camera raises the count from 1 to 2; further requests return that
// same second instance. The current camera remains the first one throughout.
TEST_F(ViewInstances, NextAppendsASecondOnceAndCurrentStaysFirst) {
    auto view = MakeView("Panorama", true);
    MakeManager({view});
    ViewCamera* first = view->currentViewCamera();
    ViewCamera* second = view->nextViewCamera();
    ASSERT_NE(second, first);
    EXPECT_EQ(view->belongCameras().size(), 2u);
    EXPECT_EQ(view->nextViewCamera(), second);
    EXPECT_EQ(view->belongCameras().size(), 2u);
    EXPECT_EQ(view->currentViewCamera(), first);
}

TEST_F(ViewInstances, HidingSavesThePoseAndShowingAgainFacesTheSameWay) {
    auto view = MakeView("Panorama", true);
    MakeManager({view});
    ViewCamera* cam = view->currentViewCamera();
    EXPECT_TRUE(view->isVisible());
    // This pose differs from the template's (x = 0, yaw 30), so the later checks can tell a
    // restored pose from a freshly made one.
    cam->transform()->SetPositionAndRotation(Vector3(2, 0, 0), Quaternion::Euler(0, 75, 0));
    view->SetVisible(false);
    // The view gives its instance up at once, although the game object itself lives on until the
    // frame ends. From here on the position can only come from what the view saved.
    EXPECT_TRUE(view->belongCameras().empty());
    EXPECT_FALSE(view->isVisible());
    EXPECT_NEAR(view->GetContextPosition().x, 2, 1e-5);
    Tick();  // the old instance is destroyed at the end of the frame
    view->SetVisible(true);
    ViewCamera* again = view->currentViewCamera();
    // Fatal, because the checks below dereference the pointer.
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_NEAR(Yaw(again), 75, 1e-3);
    EXPECT_NEAR(again->transform()->position().x, 2, 1e-5);
}

TEST_F(ViewInstances, HidingWithoutAnInstanceChangesNothing) {
    auto view = MakeView("Cinema");
    // The override is marked active by hand and the mixer set to match. If hiding went on to
    // restore the music in spite of the missing instance, both the flag and the group would change
    // and the test would see it.
    view->viewAudioProfile.mixerOverrides = {{Common::Chapter::Ch1, "CinemaMusic"}};
    view->viewAudioProfile.isOverriding = true;
    Vix::BGMManager::I()->SetAudioMixerGroup("CinemaMusic");
    view->SetVisible(false);  // never shown: no instance
    EXPECT_TRUE(view->belongCameras().empty());
    EXPECT_TRUE(view->viewAudioProfile.isOverriding);
    EXPECT_EQ(Vix::BGMManager::I()->MixerGroup(), "CinemaMusic");
}

TEST_F(ViewInstances, SetupGivesDepthsByIndexAndSortsOverlays) {
    auto a = MakeView("Panorama", true);
    // A value that the setup has to overwrite: the first view gets its index, 0, whatever was
    // there before.
    a->cameraDepth = 7;
    auto b = MakeView("Closeup");
    auto ui = MakeView<OverlayView>("UI");
    MakeManager({a, b, ui});
    EXPECT_EQ(a->cameraDepth, 0);
    EXPECT_EQ(b->cameraDepth, 1);
    // Overlays are counted in the same sequence as the general views, so the third view gets 2
    // even though it ends up in a list of its own.
    EXPECT_EQ(ui->cameraDepth, 2);
    // The depth must reach the engine camera as well as the field on the view.
    EXPECT_FLOAT_EQ(b->camera()->depth(), 1);
    ASSERT_EQ(setup->generalViews().size(), 2u);
    ASSERT_EQ(setup->overlayViews().size(), 1u);
    EXPECT_EQ(setup->overlayViews()[0].get(), ui.get());
}

TEST_F(ViewInstances, DebugSwitchLogsEveryVisibilityChange) {
    auto view = MakeView("Puzzle");
    MakeManager({view});
    Engine::LogCapture log;
    // The switch is static and so shared by all views; it is turned off again so that later tests
    // do not log. Only the text up to "@ " is compared.
    View::k_isDebug = true;
    view->SetVisible(true);
    View::k_isDebug = false;
    EXPECT_TRUE(log.Contains("Puzzle view setVisible : True @ "));
}

// Showing and hiding with an override for chapter 3 only.
TEST_F(ViewInstances, MusicOverrideFollowsChapterAndVisibility) {
    // The steps run in order on one view, and each begins in the state the previous one left. That
    // is why showing in chapter 3 appears twice in a row: the second time the override is already
    // active.
    struct Step {
        Common::Chapter chapter;
        bool visible;
        const char* group;
    };
    const Step steps[] = {
        {Common::Chapter::Ch3, true, "Chapter3Music"},  // switches once
        {Common::Chapter::Ch3, true, "Chapter3Music"},  // kept
        {Common::Chapter::Ch3, false, "MusicDefault"},  // hiding restores
        {Common::Chapter::Ch3, true, "Chapter3Music"},
        {Common::Chapter::Ch4, true, "MusicDefault"},  // no override in chapter 4: restores
    };
    auto view = MakeView("Panorama");
    view->viewAudioProfile.mixerOverrides = {{Common::Chapter::Ch3, "Chapter3Music"}};
    MakeManager({view});
    // The music manager is shared between tests, and another test leaves it at "CinemaMusic", so
    // the group is reset before the first step.
    Vix::BGMManager::I()->ResetAudioMixerGroup();
    int i = 0;
    for (const Step& s : steps) {
        // The chapter is set first, because the override is chosen during SetVisible.
        SetChapter(s.chapter);
        view->SetVisible(s.visible);
        EXPECT_EQ(Vix::BGMManager::I()->MixerGroup(), s.group) << "step " << i;
        ++i;
    }
    // An active override is not replaced by another group.
    SetChapter(Common::Chapter::Ch3);
    // The last step ended at "MusicDefault", so this call activates the override afresh. Renaming
    // its group afterwards has no effect on the music, since an active override is kept as it is.
    view->SetVisible(true);
    view->viewAudioProfile.mixerOverrides[0].overrideMixerGroup = "Other";
    view->SetVisible(true);
    EXPECT_EQ(Vix::BGMManager::I()->MixerGroup(), "Chapter3Music");
}

TEST_F(ViewInstances, OverlayJoinAndLeaveFocusSwitchTheActiveCamerasRaycasters) {
    auto pano = MakeView("Panorama", true);
    auto ui = MakeView<OverlayView>("UI");
    MakeManager({pano, ui});
    // Asking for the base class finds the PhysicsRaycaster that the template puts on the camera.
    auto* caster = pano->currentViewCamera()->gameObject()->GetComponent<Engine::BaseRaycaster>();
    ASSERT_NE(caster, nullptr);
    // Joining the focus also shows the overlay and turns the raycaster of the active view's camera
    // off; leaving undoes both.
    ui->JoinFocus();
    EXPECT_TRUE(ui->isVisible());
    EXPECT_FALSE(caster->enabled());
    ui->LeaveFocus();
    EXPECT_FALSE(ui->isVisible());
    EXPECT_TRUE(caster->enabled());
}

}  // namespace
}  // namespace ViewTest
