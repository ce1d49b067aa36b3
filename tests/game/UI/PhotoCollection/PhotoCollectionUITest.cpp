// The photo-collection screen: opening and reopening, tabs and their counts, the triggers, the
// gamepad's delete, a refused delete, and the preview on the back stack.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Photo/PhotoLinkHandler_FileIO.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_DPadHandler.h"
#include "tests/game/UI/PhotoCollection/PhotoCollectionRig.h"

namespace PhotoCollectionTest {

namespace {

// Adds two readings taken from outside the screen: tab changes counted from its log lines, and the
// path of a photo's file from its link handler.
class PhotoCollectionUITest : public PhotoCollectionRig {
protected:
    // The total since the fixture was built, so a test takes a reading first and checks the
    // difference.
    int TabSwitches() const {
        int n = 0;
        for (const std::string& line : log.Messages())
            if (line.starts_with("[PhotoCollectionUI] tab:")) ++n;
        return n;
    }
    // The cast is to a reference, so a photo with another kind of link handler throws
    // std::bad_cast instead of yielding a wrong path.
    static std::filesystem::path FileOf(const PhotoPtr& photo) {
        return dynamic_cast<const Tarn::PhotographySystem::PhotoLinkHandler_FileIO&>(photo->LinkHandler())
            .Path();
    }
};

TEST_F(PhotoCollectionUITest, TheFirstOpeningWithoutPhotosShowsOneEmptyLandscapeSpread) {
    MakeScreen();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    Open();
    EXPECT_TRUE(screen->isActiveAndEnabled());
    EXPECT_EQ(PhotoType::Landscape, screen->CurrentPhotoType());
    EXPECT_TRUE(landscape->m_rootBook->activeSelf());
    EXPECT_FALSE(egg->m_rootBook->activeSelf());
    EXPECT_EQ(2u, landscape->Papers().size());
    EXPECT_EQ("0/80", TabText(landscapeTab));
    EXPECT_TRUE(landscapeTab->gameObject()->activeSelf());
    // Hidden while it has nothing to count.
    EXPECT_FALSE(eggTab->gameObject()->activeSelf());
    // The whole list is compared, so this fixes the order, tab sound before opening sound, and
    // also that nothing else was played.
    EXPECT_EQ(std::vector<std::string>({"SFX/Collection/Tab", "SFX/Collection/Open"}), sounds);
}

TEST_F(PhotoCollectionUITest, ReopeningShowsTheAlbumAndPageLastShown) {
    // Nine photos at four a page fill two pages and start a third, so page 3 exists to go to.
    TakeLandscapes(9);
    TakeEasterEgg("NPO/A/1");
    MakeScreen();
    Open();
    landscape->ClickGotoPage(3);
    // Lets the page turn finish before hiding, so the page remembered is the one reached.
    RunFor(1);
    screen->Hide();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    Open();
    EXPECT_EQ(3, landscape->CurrentPageNumber);

    // The second half repeats the check for the album: the easter-egg tab is chosen, and the next
    // opening must not fall back to landscape.
    screen->OnClickTab(PhotoType::EasterEgg);
    RunFor(1);
    screen->Hide();
    Open();
    EXPECT_EQ(PhotoType::EasterEgg, screen->CurrentPhotoType());
    EXPECT_TRUE(egg->m_rootBook->activeSelf());
    EXPECT_FALSE(landscape->m_rootBook->activeSelf());
}

TEST_F(PhotoCollectionUITest, TabsShowTheirCountByTheirKind) {
    MakeScreen();
    struct Case {
        TabType type;
        bool hideIfZero;
        std::pair<int, int> number;
        std::string text;
        bool shown;
    };
    // A fraction shows both numbers, a count just the first, and Empty no text. The last two rows
    // differ only in the hide flag: 0 of 80 hides the tab when it is set and shows it when it is
    // not. The text is still written on the hidden tab.
    const Case cases[] = {{TabType::Fraciton, false, {12, 80}, "12/80", true},
                          {TabType::Count, false, {12, 80}, "12", true},
                          {TabType::Empty, false, {12, 80}, "", true},
                          {TabType::Fraciton, true, {0, 80}, "0/80", false},
                          {TabType::Fraciton, false, {0, 80}, "0/80", true}};
    for (const Case& c : cases) {
        landscapeTab->TabType = c.type;
        landscapeTab->IsHideIfZero = c.hideIfZero;
        // The numbers are passed in directly, so no photos have to be taken to reach 12 of 80.
        screen->RefreshTab(PhotoType::Landscape, c.number);
        EXPECT_EQ(c.text, TabText(landscapeTab));
        EXPECT_EQ(c.shown, landscapeTab->gameObject()->activeSelf());
    }
}

TEST_F(PhotoCollectionUITest, ATriggerSwitchesOnceEachTimeItRisesPastTheMiddle) {
    MakeScreen();
    Open();
    // The easter-egg tab is hidden without photos: its trigger does nothing.
    for (float v : {0.0f, 0.9f}) screen->OnRightTrigger(v);
    EXPECT_EQ(PhotoType::Landscape, screen->CurrentPhotoType());
    screen->Hide();

    // Taken while the screen is hidden; the next opening has to bring the tab back.
    TakeEasterEgg("NPO/A/1");
    Open();
    // Read after opening, so any tab line logged by the opening itself is left out of the
    // differences below.
    const int before = TabSwitches();
    // The leading 0 releases the trigger, which was last at 0.9. The step from 0 to 0.6 is the one
    // press; 0.9 and 0.7 stay above the middle, so the count grows by exactly one.
    for (float v : {0.0f, 0.6f, 0.9f, 0.7f}) screen->OnRightTrigger(v);
    EXPECT_EQ(PhotoType::EasterEgg, screen->CurrentPhotoType());
    EXPECT_EQ(before + 1, TabSwitches());
    RunFor(1);
    // The left trigger goes back to landscape, which is the second switch.
    for (float v : {0.0f, 0.8f}) screen->OnLeftTrigger(v);
    EXPECT_EQ(PhotoType::Landscape, screen->CurrentPhotoType());
    RunFor(1);
    // Still held from before: no new press.
    screen->OnRightTrigger(0.9f);
    EXPECT_EQ(PhotoType::Landscape, screen->CurrentPhotoType());
    // Dropping to 0.4 releases the trigger and 0.6 presses it again. This is the third switch,
    // hence before + 3 below, with the held 0.9 adding none.
    for (float v : {0.4f, 0.6f}) screen->OnRightTrigger(v);
    EXPECT_EQ(PhotoType::EasterEgg, screen->CurrentPhotoType());
    EXPECT_EQ(before + 3, TabSwitches());
}

TEST_F(PhotoCollectionUITest, WestArmsTheSelectedPhotosDeleteButtonOnce) {
    TakeLandscapes(2);
    MakeScreen();
    Open();
    ASSERT_NE(nullptr, screen->DPadHandler());
    PhotoCollection_Photo* first = SlotOf(DeviceCacher::GetAllLandscape().front());
    ASSERT_NE(nullptr, first);
    // Sets the selection by hand in place of moving there with the d-pad.
    screen->DPadHandler()->activeSelector()->selecting = first;
    ASSERT_EQ(DeleteState::Default, first->DeleteButton()->GetState());

    screen->OnWestButton();
    EXPECT_EQ(DeleteState::Confirm, first->DeleteButton()->GetState());
    // A second press must not count as the confirming click: the button stays armed and both
    // photos remain.
    screen->OnWestButton();
    RunFor(1);
    EXPECT_EQ(DeleteState::Confirm, first->DeleteButton()->GetState());
    EXPECT_EQ(2, DeviceCacher::GetLandscapeCount());
    // Looks at the last sound alone, because the opening sounds come before it. A delete carried
    // out by the second press would have ended the list with the delete sound.
    EXPECT_EQ(std::vector<std::string>{kConfirmSound},
              std::vector<std::string>(sounds.end() - 1, sounds.end()));
}

TEST_F(PhotoCollectionUITest, ARefusedDeleteLeavesThePhotoTheIndexAndTheView) {
    TakeLandscapes(1);
    MakeScreen();
    Open();
    PhotoPtr photo = DeviceCacher::GetAllLandscape().front();
    PhotoCollection_Photo* slot = SlotOf(photo);
    ASSERT_NE(nullptr, slot);
    // The index cannot be written: its file's place is taken by a folder.
    const std::filesystem::path saved = FileOf(photo);
    const auto settings = Tarn::Common::DeviceRecordHelper::GetSettings(
        Tarn::Branchs::Branch::Production, Tarn::Common::BuildEnvironment::Release);
    const std::filesystem::path index = settings.folder / settings.fileName;
    // Proves that the path really is the index file. With a wrong path, the folder made below
    // would block nothing and the test would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(index));
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    // The first click arms the button and the second confirms, which is when the delete is
    // attempted.
    slot->DeleteButton()->Click();
    slot->DeleteButton()->Click();
    RunFor(1);
    // The refusal has to leave every layer as it was: the record's count, the picture file, the
    // slot's state and full opacity, and the cached texture.
    EXPECT_EQ(1, DeviceCacher::GetLandscapeCount());
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(PhotoState::Photo, slot->GetState());
    EXPECT_FLOAT_EQ(1, slot->m_canvas->alpha());
    EXPECT_TRUE(PhotoBookControllerBase::IsCached(photo->key()));
    EXPECT_TRUE(log.Contains("[PhotoCollectionUI] delete refused"));
}

TEST_F(PhotoCollectionUITest, BackWhileThePreviewShowsClosesThePreviewOnly) {
    TakeEasterEgg("NPO/A/1");
    MakeScreen();
    Open();
    PhotoPtr photo = EggPhoto("NPO/A/1");
    // The returned task is dropped, and running the world for half a second is what lets the
    // preview appear.
    screen->ShowPreview(photo).Forget();
    RunFor(0.5f);
    ASSERT_TRUE(preview->IsPreviewing());
    // While the preview is up the screen refuses to go back itself, so the first back reaches the
    // preview and the second closes the screen.
    EXPECT_FALSE(screen->CanBack());
    EXPECT_FALSE(screen->ShowBackBtn());
    // Compares pointers: the preview shows the same texture object that the albums' loader hands
    // out. The background sprite exists because A1 has a BackgroundPath in the pack.
    EXPECT_EQ(PhotoBookControllerBase::GetTexture(photo).GetResult(),
              preview->m_photoPreviewImage->texture());
    EXPECT_NE(nullptr, preview->m_photoBackground->sprite());

    Tarn::Inputs::BackManager::I()->TryBack().Forget();
    RunFor(0.5f);
    EXPECT_FALSE(preview->IsPreviewing());
    EXPECT_TRUE(screen->isActiveAndEnabled());
    EXPECT_TRUE(screen->CanBack());

    Tarn::Inputs::BackManager::I()->TryBack().Forget();
    RunFor(0.5f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(PhotoCollectionUITest, APreviewOfAPhotoWithoutItsFileDoesNothing) {
    TakeLandscapes(1);
    MakeScreen();
    PhotoPtr photo = DeviceCacher::GetAllLandscape().front();
    // The record still lists the photo while its file is gone, so the preview has to cope with a
    // failed load and not with an unknown photo.
    std::filesystem::remove(FileOf(photo));
    screen->ShowPreview(photo).Forget();
    RunFor(0.5f);
    EXPECT_FALSE(preview->IsPreviewing());
}

}  // namespace

}  // namespace PhotoCollectionTest
