// The two photo albums: the landscape album's paper arithmetic and its page buttons, the
// easter-egg album's spreads by group and its red points, and the run-wide texture cache.
#include <gtest/gtest.h>

#include "tests/game/UI/PhotoCollection/PhotoCollectionRig.h"

namespace PhotoCollectionTest {

namespace {

// Runs the landscape and the easter-egg album on the rig's screen and looks at the papers, page
// buttons, red points and cached textures that result. A test takes photos into the device store,
// builds the screen, and either opens it or calls RefreshData and CreatePaper directly. Whether
// photos are taken before or after the screen is made matters for the red points. The texture
// cache is static and shared by both albums, so its tests ask the book base class and not one
// album.
class PhotoAlbumTest : public PhotoCollectionRig {};

// The table agrees with four photos a page and a last page counted from zero, in whole-number
// division. For 9 photos the last page is 8 / 4 = 2, and 2 / 2 + 2 gives 3 papers; for 80 it is
// 19, which gives 11. A new paper is due at 9 and 17, one past each full spread of eight.
TEST(PhotoAlbumPaperTest, PapersAreTheLastPageOverTwoPlusTwo) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {8, 2}, {9, 3}, {16, 3}, {17, 4}, {24, 4}, {80, 11}};
    for (auto [photos, papers] : cases)
        EXPECT_EQ(papers, LandscapeBookController::PaperCount(photos)) << photos << " photos";
}

// Nine photos fill two pages of four and put one on the third, so the second spread exists with an
// empty right page. With no photos there is still one empty spread and its button.
TEST_F(PhotoAlbumTest, LandscapePagesFillInReadingOrderWithAButtonPerSpread) {
    struct Case {
        int photos;
        std::vector<int> filled;
        std::vector<int> buttons;
    };
    const Case cases[] = {{0, {0, 0}, {1}}, {9, {4, 4, 1, 0}, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photos);
        // The photos live in the device store and not in the screen, so those of the case before
        // must go first, or the counts would add up.
        DeviceCacher::DeleteAllLandscape();
        TakeLandscapes(c.photos);
        MakeScreen();
        Open();
        std::vector<int> filled;
        for (PhotoCollection_Page* page : ReadingOrder(landscape)) filled.push_back(Filled(page));
        EXPECT_EQ(c.filled, filled);
        EXPECT_EQ(c.buttons, ActiveButtons(landscape));
        EXPECT_EQ(static_cast<size_t>(LandscapeBookController::PaperCount(c.photos)),
                  landscape->Papers().size());
        Engine::Object::Destroy(screen->gameObject());
        Tick();
    }
}

// The ninth photo is alone on the second spread. Deleting it takes the papers from 3 to 2, so the
// page the reader stands on disappears and the book has to go back to page 1.
TEST_F(PhotoAlbumTest, DeletingTheLastSpreadsOnlyPhotoDropsItsPagesAndButtonAndTurnsBack) {
    TakeLandscapes(9);
    MakeScreen();
    Open();
    landscape->ClickGotoPage(3);
    RunFor(1);
    ASSERT_EQ(3, landscape->CurrentPageNumber);
    const std::vector<PhotoCollection_Page*> pages = ReadingOrder(landscape);
    // Pages 3 and 4 are held by Ref, which turns empty when its object is destroyed; the plain
    // pointers in the list could not tell.
    Engine::Ref<PhotoCollection_Page> lastLeft(pages[2]), lastRight(pages[3]);
    // Kept in a variable because its key is asked for again after the photo has left the store.
    PhotoPtr ninth = DeviceCacher::GetAllLandscape().back();
    PhotoCollection_Photo* slot = SlotOf(ninth);
    ASSERT_NE(nullptr, slot);
    ASSERT_TRUE(PhotoBookControllerBase::IsCached(ninth->key()));

    slot->DeleteButton()->Click();
    slot->DeleteButton()->Click();
    RunFor(1);

    EXPECT_EQ(8, DeviceCacher::GetLandscapeCount());
    // The texture must leave the cache along with the photo.
    EXPECT_FALSE(PhotoBookControllerBase::IsCached(ninth->key()));
    EXPECT_EQ(2u, landscape->Papers().size());
    EXPECT_EQ(1, landscape->CurrentPageNumber);
    EXPECT_EQ(std::vector<int>{1}, ActiveButtons(landscape));
    EXPECT_FALSE(lastLeft);
    EXPECT_FALSE(lastRight);
    EXPECT_EQ("8/80", TabText(landscapeTab));
}

// Group B is taken first and stands alone; when A follows, it must go in front of B, and the
// second CreatePaper must rebuild the book in that order.
TEST_F(PhotoAlbumTest, SpreadsFollowTheCatalogueWhicheverGroupWasTakenFirst) {
    TakeEasterEgg("NPO/B/1");
    MakeScreen();
    screen->RefreshData(PhotoType::EasterEgg);
    egg->CreatePaper();
    ASSERT_EQ(1u, egg->Groups().size());
    EXPECT_EQ("B", egg->Groups()[0].first);
    EXPECT_EQ("Paper_B_Left", egg->BuiltPapers()[0].Back->name());

    TakeEasterEgg("NPO/A/1");
    screen->RefreshData(PhotoType::EasterEgg);
    egg->CreatePaper();
    ASSERT_EQ(2u, egg->Groups().size());
    EXPECT_EQ("A", egg->Groups()[0].first);
    EXPECT_EQ("B", egg->Groups()[1].first);
    // A group's spread is the back of one paper and the front of the next, so two groups need
    // three papers: A lies between papers 0 and 1, B between papers 1 and 2.
    ASSERT_EQ(3u, egg->BuiltPapers().size());
    EXPECT_EQ("Paper_A_Left", egg->BuiltPapers()[0].Back->name());
    EXPECT_EQ("Paper_A_Right", egg->BuiltPapers()[1].Front->name());
    EXPECT_EQ("Paper_B_Left", egg->BuiltPapers()[1].Back->name());
    EXPECT_EQ("Paper_B_Right", egg->BuiltPapers()[2].Front->name());
}

TEST_F(PhotoAlbumTest, AGroupOfThreeShowsItsDescriptionAndOfTwoDoesNot) {
    for (const char* np : {"NPO/A/1", "NPO/A/2", "NPO/A/3", "NPO/B/1", "NPO/B/2"}) TakeEasterEgg(np);
    MakeScreen();
    screen->RefreshData(PhotoType::EasterEgg);
    egg->CreatePaper();
    // The description sits on a group's right page, which is the front of the following paper:
    // paper 1 for group A and paper 2 for group B.
    auto desc = [&](size_t paper) {
        return egg->BuiltPapers()[paper].Front->GetComponent<EasterEgg_DescPage>();
    };
    EXPECT_TRUE(desc(1)->Content->gameObject()->activeSelf());
    EXPECT_FALSE(desc(2)->Content->gameObject()->activeSelf());
    // Two of the three groups' pages exist, so the album is not complete.
    EXPECT_FALSE(log.Contains("Collected all the photos"));
}

// The screen is made before the photo is taken, so the photo counts as new. One photo raises three
// marks, on the group's page button, the tab and the icon.
TEST_F(PhotoAlbumTest, ANewEasterEggRaisesRedPointsUntilItsSpreadIsLeft) {
    MakeScreen();
    TakeEasterEgg("NPO/A/1");
    screen->LoadDataAndUpdateRedPoints();
    EXPECT_EQ(1, LastUpdate(PhotoUpdateType::EasterEgg_PageNumber, "A"));
    EXPECT_EQ(1, LastUpdate(PhotoUpdateType::EasterEgg_Tab));
    EXPECT_EQ(1, LastUpdate(PhotoUpdateType::EasterEgg_Icon));

    Open();
    screen->OnClickTab(PhotoType::EasterEgg, false);
    RunFor(1);
    // Opening the tab and looking at the spread does not clear the marks.
    EXPECT_TRUE(eggTab->m_objRedPoint->activeSelf());
    EXPECT_TRUE(egg->PageNumber()->Get(1)->m_objRedPoint->activeSelf());

    // Switching to the other album counts as leaving the spread. The marks drop to 0, and the
    // group's recorded value becomes 1 for the one photo seen.
    screen->OnClickTab(PhotoType::Landscape, false);
    EXPECT_EQ(0, LastUpdate(PhotoUpdateType::EasterEgg_PageNumber, "A"));
    EXPECT_EQ(0, LastUpdate(PhotoUpdateType::EasterEgg_Icon));
    EXPECT_FALSE(eggTab->m_objRedPoint->activeSelf());
    EXPECT_EQ(1, egg->RecordedRedPoint("A"));
}

TEST_F(PhotoAlbumTest, ASnapshotThatFirstLoadsTheCollectionRaisesNoRedPoint) {
    // The photo is saved before the collection is first loaded: it counts as seen.
    TakeEasterEgg("NPO/A/1");
    MakeScreen();
    screen->LoadDataAndUpdateRedPoints();
    EXPECT_EQ(0, LastUpdate(PhotoUpdateType::EasterEgg_Icon));
    EXPECT_EQ(0, LastUpdate(PhotoUpdateType::EasterEgg_PageNumber, "A"));
}

TEST_F(PhotoAlbumTest, ARetakenPhotoReloadsOnlyItsOwnTexture) {
    TakeEasterEgg("NPO/A/1");
    TakeEasterEgg("NPO/B/1");
    PhotoPtr a = EggPhoto("NPO/A/1"), b = EggPhoto("NPO/B/1");
    // Takes the result straight from the task, so the load has to be finished when GetTexture
    // returns.
    auto first = [](const PhotoPtr& p) { return PhotoBookControllerBase::GetTexture(p).GetResult(); };
    auto oldA = first(a);
    auto oldB = first(b);
    ASSERT_TRUE(oldA && oldB);
    // An unchanged photo must give the very same texture, not an equal copy loaded again.
    EXPECT_EQ(oldA, first(a));

    // The new width of 6 is what shows that the texture was read from the retaken photo.
    Engine::Texture2D retake(6, 2);
    DeviceCacher::SaveEasterEgg(&retake, "NPO/A/1");
    ASSERT_TRUE(a->IsDirty());
    auto newA = first(a);
    EXPECT_NE(oldA, newA);
    EXPECT_EQ(6, newA->width());
    // The old texture is destroyed although oldA still points to it; the pointer remains usable
    // for asking just that.
    EXPECT_FALSE(oldA->IsAlive());
    EXPECT_FALSE(a->IsDirty());
    EXPECT_EQ(oldB, first(b));
    // The retake replaces its cache entry and adds none, so two photos still mean two textures.
    EXPECT_EQ(2u, PhotoBookControllerBase::CachedCount());
}

TEST_F(PhotoAlbumTest, PhotosTheCatalogueOrThePagesDoNotCoverAreLeftOut) {
    TakeEasterEgg("NPO/A/1");
    TakeEasterEgg("NPO/C/1");
    MakeScreen();
    // Group C has no pages in this album.
    ASSERT_EQ(1u, egg->Groups().size());
    EXPECT_TRUE(log.Contains("group \"C\" has no pages or icons"));

    // A photo whose key left the catalogue.
    Tarn::PhotoManager::I()->Groups.erase(EggPhoto("NPO/A/1")->key());
    egg->LoadData();
    EXPECT_TRUE(egg->Groups().empty());
    EXPECT_TRUE(log.Contains("in no catalogue group"));
    egg->CreatePaper();
    // One paper remains even with no groups, in line with one paper more than there are spreads.
    EXPECT_EQ(1u, egg->BuiltPapers().size());
}

}  // namespace

}  // namespace PhotoCollectionTest
