/*
 * Builds its whole environment on disk before each test: the constructor writes setting assets and
 * a catalogue into one temporary folder, mounts it as a content pack, points the save path at
 * another, and starts the photo services on top. A test then takes photos, calls MakeScreen and
 * Open, and reads the outcome through the lookup helpers or the recorded sounds, updates and log.
 * MakeScreen has to come before Open and SlotOf, because the screen pointer is null until then.
 * Much of the state is static and outlives a fixture, so both the constructor and the destructor
 * clear it.
 */
#pragma once
// The photo-collection screen built in code over a fresh save store: a landscape album with
// four-slot pages, an easter-egg album with page data for groups A (three photos) and B (two),
// the two tabs, the preview, and a catalogue that also holds group C, which has no pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileFaults.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Controller/Book/AutoFlip_Tarn.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoManager.h"
#include "game/UI/Common/PhotoCollection/EasterEggBookController.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_PageNumber.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_Tab.h"
#include "game/UI/Common/PhotoCollection/LandscapeBookController.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionPreview.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_DeleteButton.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/UI/Widgets/ImageAlphaCollider.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace PhotoCollectionTest {

using namespace Tarn::UI;
using Tarn::Common::DeviceCacher;
using Tarn::Controllers::BookPageNumberGroup;
using Tarn::Controllers::BookPageType;
using Tarn::PhotographySystem::Photo;
using Tarn::PhotographySystem::PhotoType;
using PhotoPtr = std::shared_ptr<Photo>;

// Shared with the tests, which compare the recorded sound keys with the same strings that MakeSlot
// puts on the delete button.
inline constexpr const char* kConfirmSound = "SFX/Photo/DeleteConfirm";
inline constexpr const char* kDeleteSound = "SFX/Photo/Delete";

class PhotoCollectionRig : public TarnTest::FreshWorld {
protected:
    // The save path is set first, so the reset photo record begins in this test's empty folder and
    // not in one left by another test.
    PhotoCollectionRig() {
        Engine::FileSystem::SetPersistentDataPath(m_save.Path());
        DeviceCacher::Reset();
        // The texture cache is static and is looked up by photo key. A texture left from an
        // earlier test could otherwise answer for a new photo or spoil a check of the cached
        // count.
        PhotoBookControllerBase::ClearTextureCache();
        {
            // A 2 x 2 picture for the NP backgrounds.
            Engine::Texture2D bg(2, 2);
            // Encoding a real texture gives a valid PNG. The stream is a temporary, so the file is
            // closed and complete when the statement ends, well before the pack is mounted.
            auto png = Engine::ImageConversion::EncodeToPNG(bg);
            std::ofstream(m_pack.Path() / "bg.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        // Maps an address to its JSON. Each "$ref" names another key of this map: BranchSetting
        // leads to Production, which leads to Photo. Renaming a key therefore means changing its
        // references too. The capacity of 80 is the second number in tab texts such as "0/80", and
        // A1 is the one entry with a background picture.
        const std::map<std::string, std::string> assets = {
            {"Settings/Game/GameSetting.asset",
             R"({"$type": "GameSetting", "Debugger": {"$ref": "Debugger"}})"},
            {"Debugger", R"({"$type": "DebuggerSetting", "Mode": "Production"})"},
            {"Settings/BranchSetting.asset",
             R"({"$type": "BranchSetting", "Infos": [{"Branch": "Production", "Path": "Production"}]})"},
            {"Production", R"({"$type": "BranchInfo", "Photo": {"$ref": "Photo"}})"},
            {"Photo", R"({"$type": "PhotoSetting", "landscapeCapacity": 80, "Groups": [
                 {"Group": "A", "Infos": [
                    {"Target": "A1", "NP": "NPO/A/1", "Chapter": "Ch1", "BackgroundPath": "Sprites/BG"},
                    {"Target": "A2", "NP": "NPO/A/2", "Chapter": "Ch1"},
                    {"Target": "A3", "NP": "NPO/A/3", "Chapter": "Ch1"}]},
                 {"Group": "B", "Infos": [{"Target": "B1", "NP": "NPO/B/1", "Chapter": "Ch1"},
                                          {"Target": "B2", "NP": "NPO/B/2", "Chapter": "Ch1"}]},
                 {"Group": "C", "Infos": [{"Target": "C1", "NP": "NPO/C/1", "Chapter": "Ch1"}]}]})"},
        };
        // The picture's entry opens the list, so every entry added in the loop can start with a
        // comma. The closing brackets are added when the catalogue is written.
        std::string catalog = R"({"assets": [{"address": "Sprites/BG", "path": "bg.png"})";
        int n = 0;
        // The map is walked in key order, so Debugger becomes a0.json, Photo a1.json and
        // Production a2.json. These names matter only inside the catalogue, because assets refer
        // to each other by address; adding an asset may renumber the files without harm.
        for (const auto& [address, json] : assets) {
            std::string path = "a" + std::to_string(n++) + ".json";
            std::ofstream(m_pack.Path() / path) << json;
            catalog += R"(,{"address": ")" + address + R"(", "path": ")" + path + R"("})";
        }
        std::ofstream(m_pack.Path() / "catalog.json") << catalog << "]}";
        // EXPECT and not ASSERT, because ASSERT contains a return that a constructor does not
        // allow. A failed mount is reported, but construction goes on.
        EXPECT_TRUE(Engine::ContentPack::Mount(m_pack.Path().string()));
        DeviceCacher::Init(Tarn::Branchs::Branch::Production, Tarn::Common::BuildEnvironment::Release, true);
        // The flow is set to Ch1, the chapter that every photo entry in the PhotoSetting asset
        // names.
        DeviceCacher::SetFlowData(Tarn::Branchs::Branch::Production,
                                  std::make_shared<Tarn::Common::FlowData>(Tarn::Common::Chapter::Ch1), true);
        Tarn::PhotoManager::I()->Init();
        // This callback and the next one capture the fixture by raw pointer, so the destructor has
        // to detach both before the vectors they fill are gone.
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
        // Stores a copy of each event, so the list keeps the values as they were when the event
        // was raised.
        m_updates = Tarn::Utilities::DomainEvents::RegisterAsObservable<PhotoUpdateEvent>().Subscribe(
            [this](const std::shared_ptr<PhotoUpdateEvent>& e) { updates.push_back(*e); });
    }
    // The order matters. Listeners go first, so nothing raised during teardown is recorded. The
    // world is emptied while the record and the pack are still there for its objects, and the
    // static caches and the pack follow. The temporary folders are members, so they still exist
    // until this body has finished.
    ~PhotoCollectionRig() override {
        m_updates.Dispose();
        Vix::VixAudioManager::SetListener(nullptr);
        Engine::World::Get().Reset();
        PhotoBookControllerBase::ClearTextureCache();
        Engine::FileFaults::Clear();
        DeviceCacher::Reset();
        Engine::ContentPack::Unmount();
    }

    static void Tick(int frames = 1) { Engine::World::Get().RunFrames(frames); }
    static void RunFor(float seconds) { Engine::World::Get().RunFor(seconds); }

    // ---- photos
    // Taken and written: the pictures are in their files when these return.
    void TakeLandscapes(int n) {
        // Every photo is saved from the same small picture, so the photos differ as records and
        // not in what they show.
        for (int i = 0; i < n; ++i) DeviceCacher::SaveLandscape(&m_picture);
        DeviceCacher::FinishPhotoWrites();
    }
    // The key is one of the NP values in the PhotoSetting asset, such as "NPO/B/2", and is what
    // EggPhoto later searches for.
    void TakeEasterEgg(const std::string& np) {
        DeviceCacher::SaveEasterEgg(&m_picture, np);
        DeviceCacher::FinishPhotoWrites();
    }
    // Searches the easter eggs that exist now and returns the first with this key, or null when
    // none was taken. The result is the record's own object, so it can be compared by pointer with
    // what a slot holds.
    static PhotoPtr EggPhoto(const std::string& np) {
        for (const PhotoPtr& p : DeviceCacher::GetAllExistEasterEggs())
            if (p->npKey() == np) return p;
        return nullptr;
    }

    // ---- parts
    static Engine::GameObject* Rect(const std::string& name, Engine::Transform* parent) {
        // Each part gets a RectTransform as its transform, which is what makes the static_cast in
        // MakeAlbum valid. A null parent makes a root object.
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    }
    // The background sits on the slot object itself, while the picture has a child of its own with
    // the canvas group. Hiding or fading the picture thus leaves the empty slot's background
    // visible.
    static PhotoCollection_Photo* MakeSlot(Engine::Transform* parent, int i, bool withDelete) {
        auto* go = Rect("Slot" + std::to_string(i), parent);
        auto* slot = go->AddComponent<PhotoCollection_Photo>();
        slot->m_photoBG = go->AddComponent<Engine::Image>();
        auto* photo = Rect("Photo", go->transform());
        slot->m_canvas = photo->AddComponent<Engine::CanvasGroup>();
        slot->m_rawImage = photo->AddComponent<Engine::RawImage>();
        // Both times are short against the waits in the tests: a load fade of 0.2 seconds is over
        // within RunFor(0.5f) and within the full second that Open waits.
        slot->m_paramLoad.Time = 0.2f;
        slot->m_paramDelete.Time = 0.2f;
        // Without this the slot's button reference stays unset, as on the easter-egg pages that
        // MakeScreen builds. Code that calls DeleteButton() on a slot needs a page made with the
        // flag on.
        if (withDelete) {
            auto* del = Rect("Delete", go->transform());
            auto* button = del->AddComponent<PhotoCollection_DeleteButton>();
            button->m_default = Rect("Default", del->transform());
            button->m_confirm = Rect("Confirm", del->transform());
            button->m_confirmSound = kConfirmSound;
            button->m_deleteSound = kDeleteSound;
            slot->m_btnDel = button;
        }
        return slot;
    }
    // P can be any page component that has the side, collider and slot list filled in here. The
    // description page uses the same path with zero slots, so the loop adds nothing to it.
    template <class P = PhotoCollection_Page>
    static P* MakePage(Engine::Transform* parent, const std::string& name, BookPageType side, int slots,
                       bool withDelete) {
        auto* go = Rect(name, parent);
        go->AddComponent<Engine::Image>();
        auto* page = go->AddComponent<P>();
        page->m_type = side;
        auto* hit = Rect("Hit", go->transform());
        hit->AddComponent<Engine::Image>();
        page->Collider = hit->AddComponent<::ImageAlphaCollider>();
        // Slots are appended in index order from 0, and that order is the one in which tests read
        // them back, so slot 0 receives the first photo.
        for (int i = 0; i < slots; ++i) page->m_slots.emplace_back(MakeSlot(go->transform(), i, withDelete));
        return page;
    }
    // C is the album controller and Button the type of its page-number buttons. The controller
    // sits on the outer object and the book on a child, so an album's book can be hidden through
    // m_rootBook while the controller's own object stays active.
    template <class C, class Button>
    C* MakeAlbum(Engine::Transform* parent, const std::string& name) {
        auto* go = Rect(name, parent);
        auto* bookObject = Rect("Book", go->transform());
        static_cast<Engine::RectTransform*>(bookObject->transform())->SetSizeDelta({1000, 600});
        auto* album = go->AddComponent<C>();
        album->m_book = bookObject->AddComponent<Engine::PageCurlBook>();
        album->m_flipper = bookObject->AddComponent<::AutoFlip_Tarn>();
        // A turn of 0.2 seconds ends well inside the one-second waits that tests use after going
        // to a page.
        album->m_flipper->PageFilpTime = 0.2f;
        album->m_rootBook = bookObject;
        album->m_soundTurnPage = "SFX/Book/Turn";
        auto* row = Rect("PageNumbers", go->transform());
        auto* group = row->AddComponent<BookPageNumberGroup>();
        // A template for the page buttons. It is fully wired and then switched off, so the
        // template itself does not appear in the row as a button.
        auto* prefab = Rect("Button", row->transform());
        auto* button = prefab->AddComponent<Button>();
        button->m_rootCurrent = Rect("On", prefab->transform());
        button->m_rootNotCurrent = Rect("Off", prefab->transform());
        button->m_objRedPoint = Rect("Red", prefab->transform());
        prefab->SetActive(false);
        group->m_prefab = button;
        album->m_pageNumber = group;
        return album;
    }
    // The Text under the label child is what TabText reads. Any type other than Landscape gets the
    // easter-egg object name.
    template <class T>
    T* MakeTab(Engine::Transform* parent, PhotoType type, TabType tabType, bool hideIfZero) {
        auto* go = Rect(type == PhotoType::Landscape ? "TabLandscape" : "TabEasterEgg", parent);
        auto* tab = go->AddComponent<T>();
        tab->PhotoType = type;
        tab->TabType = tabType;
        tab->IsHideIfZero = hideIfZero;
        Rect("Label", go->transform())->AddComponent<Engine::Text>();
        return tab;
    }

    // The whole screen, initialised as the Common UI root does it.
    PhotoCollectionUI* MakeScreen() {
        // Parts are built from the root down, and everything hangs under this one object, so
        // searches that start at the screen reach both albums and both tabs.
        auto* root = Rect("Collection", nullptr);
        screen = root->AddComponent<PhotoCollectionUI>();
        screen->m_soundOpen = "SFX/Collection/Open";
        screen->m_soundClose = "SFX/Collection/Close";
        screen->m_soundClickTab = "SFX/Collection/Tab";
        landscape = MakeAlbum<LandscapeBookController, Tarn::Controllers::BookPageNumber>(root->transform(),
                                                                                          "Landscape");
        // Switching off the shared parent hides the template pages without touching their own
        // active flags. SlotOf looks at active objects, so it does not return a template's slot.
        // With four slots a page, nine landscapes need three pages (4 + 4 + 1).
        auto* templates = Rect("Templates", landscape->transform());
        landscape->m_prefabLeftPage =
            MakePage(templates->transform(), "Left", BookPageType::LeftPage, 4, true);
        landscape->m_prefabRightPage =
            MakePage(templates->transform(), "Right", BookPageType::RightPage, 4, true);
        templates->SetActive(false);
        egg = MakeAlbum<EasterEggBookController, EasterEgg_PageNumber>(root->transform(), "EasterEgg");
        auto* eggTemplates = Rect("Templates", egg->transform());
        // The slot counts mirror the number of Infos per group in the PhotoSetting asset: three
        // for A and two for B. Change both places together.
        for (auto [group, slots] : {std::pair<const char*, int>{"A", 3}, {"B", 2}}) {
            EasterEgg_PageData data;
            data.Group = group;
            data.PhotoPage = MakePage(eggTemplates->transform(), std::string(group) + "Photos",
                                      BookPageType::LeftPage, slots, false);
            auto* desc = MakePage<EasterEgg_DescPage>(eggTemplates->transform(), std::string(group) + "Desc",
                                                      BookPageType::RightPage, 0, false);
            desc->Content = Rect("Content", desc->transform())->AddComponent<Engine::Text>();
            data.DescPage = desc;
            egg->m_pageDatas.push_back(data);
        }
        eggTemplates->SetActive(false);
        // The two tabs differ in what they do at zero: this one stays visible and reads "0/80",
        // while the easter-egg tab below hides until there is a photo to count.
        landscapeTab =
            MakeTab<PhotoCollection_Tab>(root->transform(), PhotoType::Landscape, TabType::Fraciton, false);
        eggTab = MakeTab<EasterEgg_Tab>(root->transform(), PhotoType::EasterEgg, TabType::Count, true);
        eggTab->m_objRedPoint = Rect("Red", eggTab->transform());
        auto* previewObject = Rect("Preview", root->transform());
        preview = previewObject->AddComponent<PhotoCollectionPreview>();
        preview->m_photoBackground =
            Rect("Background", previewObject->transform())->AddComponent<Engine::Image>();
        preview->m_photoPreviewImage =
            Rect("Picture", previewObject->transform())->AddComponent<Engine::RawImage>();
        // The albums and the preview are assigned by hand. The tabs are not: their place under the
        // root and their PhotoType are all that ties them to the screen here.
        screen->m_landscape = landscape;
        screen->m_easterEgg = egg;
        screen->m_preview = preview;
        // Comes last, when every reference above is filled in. The screen's object is inactive
        // afterwards, so a test has to call Open before it looks at anything shown.
        screen->Init();
        return screen;
    }
    // Opened and left to settle (slots loaded and faded in, the d-pad rebuilt).
    void Open() {
        // Works for reopening as well as for the first opening, since nothing is built here.
        screen->Show();
        RunFor(1);
    }

    // The slots in reading order of the album's pages, by paper.
    static std::vector<PhotoCollection_Page*> ReadingOrder(PhotoBookControllerBase* album) {
        // Takes papers in built order and the front of each before its back. Sides with no object
        // or no photo page component are skipped, so the result holds photo pages alone and its
        // indices are not paper indices.
        std::vector<PhotoCollection_Page*> pages;
        for (const auto& paper : album->BuiltPapers())
            for (const auto& side : {paper.Front, paper.Back})
                if (Engine::GameObject* go = side.get())
                    if (auto* p = go->GetComponent<PhotoCollection_Page>()) pages.push_back(p);
        return pages;
    }
    // Counts slots that hold a photo record, whether or not its texture has arrived. Unset slot
    // references are skipped.
    static int Filled(PhotoCollection_Page* page) {
        int n = 0;
        for (const auto& slot : page->Slots())
            if (slot && slot->Photo()) ++n;
        return n;
    }
    // The slot showing a photo, or none.
    PhotoCollection_Photo* SlotOf(const PhotoPtr& photo) const {
        // Compares pointers, so the argument has to be the record's own object and not an equal
        // copy. A null argument matches the first slot without a photo instead of returning none.
        for (auto* slot : screen->gameObject()->GetComponentsInChildren<PhotoCollection_Photo>(false))
            if (slot->Photo() == photo) return slot;
        return nullptr;
    }
    // Page numbers start at 1 and are checked up to 12; a button above that would not be reported.
    // Numbers without a button are skipped.
    std::vector<int> ActiveButtons(PhotoBookControllerBase* album) const {
        std::vector<int> on;
        for (int k = 1; k <= 12; ++k)
            if (auto* b = album->PageNumber()->Get(k); b && b->gameObject()->activeSelf()) on.push_back(k);
        return on;
    }
    // The search includes inactive objects, because tests also read the text of a tab that has
    // just been hidden.
    std::string TabText(PhotoCollection_Tab* tab) const {
        return tab->gameObject()->GetComponentInChildren<Engine::Text>(true)->text();
    }
    // The count of the last update of that kind (and group), -1 without one.
    int LastUpdate(PhotoUpdateType type, const std::string& group = "") const {
        // Walks from the newest event back, so the first match is the latest. Type and group must
        // both match. The fallback is -1 because 0 is a real count.
        for (auto it = updates.rbegin(); it != updates.rend(); ++it)
            if (it->Type == type && it->StringValue == group) return it->IntValue;
        return -1;
    }

    // Declared first and so destroyed last, after the updates vector that its callback fills. That
    // is why the destructor disposes of it explicitly.
    Engine::Rx::Subscription m_updates;
    // Saves and assets have separate folders, so a test can delete photo files without damaging
    // the pack.
    TarnTest::TempFolder m_save;
    TarnTest::TempFolder m_pack;
    Engine::Texture2D m_picture{4, 2};
    // Captures from construction on, so messages logged while the screen is built or opened are
    // included.
    Engine::LogCapture log;
    std::vector<std::string> sounds;
    std::vector<PhotoUpdateEvent> updates;
    // This pointer and the ones below are set by MakeScreen and stay null in tests that build
    // single parts. The rig deletes none of the objects; they leave with the world's reset.
    PhotoCollectionUI* screen = nullptr;
    LandscapeBookController* landscape = nullptr;
    EasterEggBookController* egg = nullptr;
    PhotoCollection_Tab* landscapeTab = nullptr;
    EasterEgg_Tab* eggTab = nullptr;
    PhotoCollectionPreview* preview = nullptr;
};

}  // namespace PhotoCollectionTest
