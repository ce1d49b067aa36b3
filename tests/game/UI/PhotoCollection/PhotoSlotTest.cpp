// Photo slots and the delete button: filling a page, easter-egg backgrounds, textures that come
// too late, photos shown again, and the delete button's clicks.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Photography/PhotoEasterEggHelper.h"
#include "tests/game/UI/PhotoCollection/PhotoCollectionRig.h"

namespace PhotoCollectionTest {

namespace {

// Works on a single page of four slots without a screen or a running album. No album loads
// textures here, so a slot stays in Loading until a test hands it one, which makes the order of
// events fully controllable.
class PhotoSlotTest : public PhotoCollectionRig {
protected:
    PhotoSlotTest() {
        page = MakePage(Rect("Album", nullptr)->transform(), "Page", BookPageType::LeftPage, 4, true);
        // The page is initialised before a test uses its slots. Slot 0 is the one most tests work
        // with.
        page->Init();
        slot = page->Slots()[0].get();
    }
    // Gets the texture through the albums' static loader, as a stand-alone step that a test can
    // place before or after other changes to the slot.
    static std::shared_ptr<Engine::Texture2D> Loaded(const PhotoPtr& p) {
        return PhotoBookControllerBase::GetTexture(p).GetResult();
    }
    PhotoCollection_Page* page = nullptr;
    PhotoCollection_Photo* slot = nullptr;
};

TEST_F(PhotoSlotTest, AFourSlotPageGivenTwoPhotosEmptiesTheOtherTwo) {
    TakeLandscapes(2);
    page->SetPhotos(DeviceCacher::GetAllLandscape(), PhotoType::Landscape);
    // Two photos for four slots: 0 and 1 wait for textures, while 2 and 3 fall back to the base
    // picture. No texture has arrived, so the picture child is hidden in all four.
    const PhotoState expected[] = {PhotoState::Loading, PhotoState::Loading, PhotoState::Basemap,
                                   PhotoState::Basemap};
    for (int i = 0; i < 4; ++i) {
        PhotoCollection_Photo* s = page->Slots()[static_cast<size_t>(i)].get();
        EXPECT_EQ(expected[i], s->GetState()) << i;
        EXPECT_FALSE(s->m_canvas->gameObject()->activeSelf()) << i;
        // The delete button is offered as soon as a slot has a landscape photo, even before its
        // texture is there.
        EXPECT_EQ(i < 2 ? DeleteState::Default : DeleteState::Unknown, s->DeleteButton()->GetState()) << i;
    }
}

TEST_F(PhotoSlotTest, AnEasterEggSlotShowsItsPointsBackgroundOnlyWithAPhoto) {
    TakeEasterEgg("NPO/A/1");
    // The sprite is set before Init is called again, because the slot has to return to this one
    // once it is emptied.
    auto own = std::make_shared<Engine::Sprite>();
    slot->m_photoBG->SetSprite(own);
    slot->Init();
    slot->SetPhoto(EggPhoto("NPO/A/1"));
    auto background = Tarn::PhotographySystem::PhotoEasterEggHelper::GetEasterEggPhotoBackground("NPO/A/1");
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(background, slot->m_photoBG->sprite());
    // An easter egg cannot be deleted from its slot, even though this page was built with delete
    // buttons.
    EXPECT_EQ(DeleteState::Unknown, slot->DeleteButton()->GetState());
    // Passing a type instead of a photo empties the slot.
    slot->SetPhoto(PhotoType::EasterEgg);
    EXPECT_EQ(own, slot->m_photoBG->sprite());
}

TEST_F(PhotoSlotTest, ATextureForASlotEmptiedMeanwhileIsIgnored) {
    TakeLandscapes(1);
    PhotoPtr photo = DeviceCacher::GetAllLandscape().front();
    // Plays a late load in order: the photo is set, the slot is emptied, and then the texture
    // arrives. It must not bring the picture back.
    slot->SetPhoto(photo);
    slot->SetPhoto(PhotoType::Landscape);
    slot->SetPhoto(Loaded(photo), false);
    EXPECT_EQ(PhotoState::Basemap, slot->GetState());
    EXPECT_EQ(nullptr, slot->m_rawImage->texture());
    EXPECT_FALSE(slot->m_canvas->gameObject()->activeSelf());
}

TEST_F(PhotoSlotTest, TheSamePhotoAgainKeepsItsTextureUnlessRetaken) {
    TakeLandscapes(1);
    PhotoPtr photo = DeviceCacher::GetAllLandscape().front();
    slot->SetPhoto(photo);
    // With the flag on, the texture fades in: opacity is 0 at once and reaches 1 after the
    // 0.2-second fade.
    slot->SetPhoto(Loaded(photo), true);
    EXPECT_EQ(PhotoState::Photo, slot->GetState());
    EXPECT_FLOAT_EQ(0, slot->m_canvas->alpha());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(1, slot->m_canvas->alpha());

    // Setting the same photo again neither reloads it nor restarts the fade. Marking it dirty
    // below is what sends the slot back to Loading.
    slot->SetPhoto(photo);
    EXPECT_EQ(PhotoState::Photo, slot->GetState());
    EXPECT_FLOAT_EQ(1, slot->m_canvas->alpha());
    EXPECT_TRUE(slot->m_canvas->gameObject()->activeSelf());

    photo->SetIsDirty(true);
    slot->SetPhoto(photo);
    EXPECT_EQ(PhotoState::Loading, slot->GetState());
}

TEST_F(PhotoSlotTest, APhotoWhoseFileIsGoneKeepsTheEmptySlot) {
    TakeLandscapes(1);
    PhotoPtr photo = DeviceCacher::GetAllLandscape().front();
    // Removes the files but keeps the folder and the record, so the photo is still known and
    // merely cannot be read.
    for (const auto& entry : std::filesystem::directory_iterator(m_save.Path() / "Photo"))
        std::filesystem::remove(entry.path());
    slot->SetPhoto(photo);
    EXPECT_EQ(PhotoState::Basemap, slot->GetState());
    LandscapeBookController* album = Rect("Book", nullptr)->AddComponent<LandscapeBookController>();
    // An explicit load must not change the outcome either: the slot stays empty, and the failure
    // leaves no entry in the cache.
    album->LoadPhoto(Engine::Ref<PhotoCollection_Photo>(slot), false).Forget();
    EXPECT_EQ(PhotoState::Basemap, slot->GetState());
    EXPECT_EQ(0u, PhotoBookControllerBase::CachedCount());
}

TEST_F(PhotoSlotTest, TheDeleteButtonArmsThenDeletesThenDoesNothing) {
    PhotoCollection_DeleteButton* button = slot->DeleteButton();
    int deletes = 0;
    // Puts a counter behind the button, so the test sees how often a delete is requested without
    // any photo being involved.
    button->Init([&] { ++deletes; });
    button->SetActive(true, false);
    ASSERT_EQ(DeleteState::Default, button->GetState());
    EXPECT_TRUE(button->m_default->activeSelf());

    button->Click();
    EXPECT_EQ(DeleteState::Confirm, button->GetState());
    EXPECT_TRUE(button->m_confirm->activeSelf());
    EXPECT_FALSE(button->m_default->activeSelf());
    EXPECT_EQ(std::vector<std::string>{kConfirmSound}, sounds);
    EXPECT_EQ(0, deletes);

    button->Click();
    EXPECT_EQ(DeleteState::Delete, button->GetState());
    EXPECT_FALSE(button->m_confirm->activeSelf());
    EXPECT_EQ(std::vector<std::string>({kConfirmSound, kDeleteSound}), sounds);
    EXPECT_EQ(1, deletes);

    // After the delete has been requested, further clicks are swallowed: no sound and no second
    // callback, so a hasty extra click cannot request it twice.
    button->Click();
    EXPECT_EQ(DeleteState::Delete, button->GetState());
    EXPECT_EQ(2u, sounds.size());
    EXPECT_EQ(1, deletes);
}

}  // namespace

}  // namespace PhotoCollectionTest
