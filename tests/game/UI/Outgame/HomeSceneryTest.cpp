// The home screen's scenery: the objects of each area while the root moves and after, the
// background material by progress, and the chapter objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Image.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/UI/Outgame/HomeAreaChanger.h"
#include "game/UI/Outgame/HomeBackgroundChanger.h"
#include "game/UI/Outgame/HomeChapterChanger.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn;
using Common::Chapter;
using UI::HomeArea;

// Checks the home scenery on small hand-built objects, without booting the game or mounting a
// pack. The area tests hand the changer a task they complete themselves, so they can look at the
// objects in the middle of a move and after it. The background tests store a record, run the
// changer's Init and PerformChange, and read the image's material and the active state of two
// chapter objects.
class HomeAreaChangerTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        auto* root = Engine::GameObject::Create("Areas");
        for (const char* name : {"Sea", "Lighthouse", "Lamp", "Shelf"})
            objects[name] = Engine::GameObject::Create(name, root->transform());
        changer = root->AddComponent<UI::HomeAreaChanger>();
        // Targets are looked up by name, so the objects must be created before this is called; an
        // unknown name would add an empty entry to the map.
        auto pair = [this](HomeArea area, std::initializer_list<const char*> names) {
            UI::HomeAreaData data;
            data.Area = area;
            for (const char* n : names) data.Targets.emplace_back(objects[n]);
            return data;
        };
        // Sea belongs to both Menu and Setting, which makes it the object that must be listed once
        // and stay shown through a move between them. About is left without a pair on purpose for
        // the second test.
        changer->m_pairs = {pair(HomeArea::Menu, {"Sea", "Lighthouse"}),
                            pair(HomeArea::Setting, {"Sea", "Lamp"}), pair(HomeArea::Chapter, {"Shelf"})};
        changer->Init();
        // Ends a move that never began, which puts the objects in their resting state for the
        // menu.
        changer->OnTweenEnd(HomeArea::Menu);
    }
    // Names are listed in a fixed order, not in the order of the pairs, so the tests can compare
    // plain strings.
    std::string ShownNames() {
        std::string out;
        for (const char* n : {"Sea", "Lighthouse", "Lamp", "Shelf"})
            if (objects[n]->activeSelf()) out += std::string(out.empty() ? "" : " ") + n;
        return out;
    }

    std::map<std::string, Engine::GameObject*> objects;
    UI::HomeAreaChanger* changer = nullptr;
};

TEST_F(HomeAreaChangerTest, BothAreasShowDuringAMoveAndTheNewOneAfter) {
    EXPECT_EQ(changer->All().size(), 4u) << "each object once";
    EXPECT_EQ(ShownNames(), "Sea Lighthouse");
    // Stands in for the root's tween: the move lasts until the test sets the result.
    Engine::TaskCompletionSource<void> move;
    Engine::Task<void> change = changer->OnChange(HomeArea::Setting, move.GetTask());
    // During the move the objects of both areas are shown: Lamp joins and Lighthouse stays until
    // the end.
    EXPECT_EQ(ShownNames(), "Sea Lighthouse Lamp");
    // The current area changes when the move starts, not when it ends.
    EXPECT_EQ(changer->Current(), HomeArea::Setting);
    move.TrySetResult();
    // The checks come after a tick, so they hold whether the waiting change resumes at once or in
    // the next frame.
    world().Tick();
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(ShownNames(), "Sea Lamp");
}

// An area without a pair has no objects to add during the move, but once there it shows all four,
// Lamp and Shelf included.
TEST_F(HomeAreaChangerTest, AnAreaWithoutAPairShowsEverythingOnceTheMoveEnds) {
    Engine::TaskCompletionSource<void> move;
    Engine::Task<void> change = changer->OnChange(HomeArea::About, move.GetTask());
    EXPECT_EQ(ShownNames(), "Sea Lighthouse") << "only the menu's own objects while moving";
    move.TrySetResult();
    world().Tick();
    EXPECT_EQ(ShownNames(), "Sea Lighthouse Lamp Shelf");
    // This call takes no move to wait for and leaves the chapter area's objects at once.
    changer->OnChange_Chapter();
    EXPECT_EQ(ShownNames(), "Shelf");
}

class HomeBackgroundChangerTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
        auto* root = Engine::GameObject::Create("Background");
        image = root->AddComponent<Engine::Image>();
        background = root->AddComponent<UI::HomeBackgroundChanger>();
        background->m_defaultMaterial = std::make_shared<Engine::Material>("Default");
        ch1 = std::make_shared<Engine::Material>("Ch1");
        ch10 = std::make_shared<Engine::Material>("Ch10");
        // Chapters 1 and 10 alone have a material; a record in another chapter falls back to the
        // default one.
        background->m_pairs = {{Chapter::Ch1, ch1}, {Chapter::Ch10, ch10}};
        background->m_targets = {Engine::Ref<Engine::Image>(image)};
        // The objects are made below the background's own object, where the changer must find them
        // although they are inactive.
        auto chapterObject = [root](const char* name, UI::HomeChapterChangeType type, Chapter c) {
            auto* go = Engine::GameObject::Create(name, root->transform());
            go->SetActive(false);  // hidden ones are set too
            auto* changer = go->AddComponent<UI::HomeChapterChanger>();
            changer->ShowType = type;
            changer->ShowChapter = {c};
            return go;
        };
        lamp = chapterObject("Lamp", UI::HomeChapterChangeType::CurrentChapter, Chapter::Ch1);
        dawn = chapterObject("Dawn", UI::HomeChapterChangeType::PassAll_And_StartNewGame, Chapter::Ch10);
    }
    // Init is run again after each new record on the same component. A later record must therefore
    // also undo what an earlier one showed, such as the lamp after 20101.
    void Record(int32_t id) {
        Common::DeviceCacher::SetFlowData(
            Branchs::Branch::Production,
            std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(id)));
        background->Init();
        background->PerformChange();
    }

    TarnTest::TempFolder m_data;
    Engine::Image* image = nullptr;
    UI::HomeBackgroundChanger* background = nullptr;
    std::shared_ptr<Engine::Material> ch1, ch10;
    Engine::GameObject* lamp = nullptr;
    Engine::GameObject* dawn = nullptr;
};

TEST_F(HomeBackgroundChangerTest, TheMaterialAndObjectsFollowTheRecordAndTheLastChapter) {
    Record(10101);  // a fresh game, the last chapter never passed
    EXPECT_EQ(image->material(), ch1);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(dawn->activeSelf());

    Record(20101);  // a chapter without a pair
    EXPECT_EQ(image->material(), background->m_defaultMaterial);
    EXPECT_FALSE(lamp->activeSelf());

    // Passing the last chapter is enough to count as all passed: chapters 1 to 9 are not stored as
    // passed here.
    Common::DeviceCacher::SavePassChapter(Branchs::Branch::Production, Chapter::Ch10);
    Record(10101);  // all passed and a fresh game at chapter 1
    // The record is still in chapter 1, but all passed together with a fresh game selects chapter
    // 10's material. The next record, 10201, is no longer fresh and goes back to chapter 1's.
    EXPECT_EQ(image->material(), ch10);
    EXPECT_TRUE(lamp->activeSelf()) << "a current-chapter object goes by the record's chapter alone";
    EXPECT_TRUE(dawn->activeSelf());

    Record(10201);  // all passed, but a game under way: its own chapter
    EXPECT_EQ(image->material(), ch1);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(dawn->activeSelf());
}

}  // namespace
