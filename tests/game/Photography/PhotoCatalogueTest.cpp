/*
 * Checks how photographed points lead to catalogue entries, how the photo manager indexes that
 * catalogue and how a shot is written as text. The fixture builds a setting with two groups, in
 * which one target is repeated and one point belongs to both groups. A shot holds handlers whose
 * keys are matched with the NP of the rows, and the entries found are compared by keys such as
 * Photo/Ch1/Clock, made from group and target. The helper works on the setting directly, while the
 * manager first has to be given it through Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photo/PhotoManager.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Photography/DetectResult.h"
#include "game/Photography/PhotoEasterEggHelper.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using Tarn::PhotographySystem::DetectResult;
using Tarn::PhotographySystem::PhotoEasterEggHelper;
using Tarn::PhotographySystem::ResultType;

namespace {

// The target becomes the last part of the entry's key, while np is the key of the point that a
// shot is matched by. Several rows may share one np.
PhotoInfo Row(const std::string& target, const std::string& np) {
    PhotoInfo info(target);
    info.NP = np;
    return info;
}

PhotoGroup Group(const std::string& name, std::vector<PhotoInfo> rows) {
    PhotoGroup group;
    group.Group = name;
    group.Infos = std::move(rows);
    return group;
}

// Two groups; the door has two entries, and the first group repeats its clock row.
class PhotoCatalogueTest : public TarnTest::FreshWorld {
protected:
    PhotoCatalogueTest() {
        // The third row gives the key Photo/Ch1/Clock a second time but with another point. The
        // first row wins, so NPO/Ch1/Other leads to no entry.
        setting.Groups.push_back(Group("Ch1", {Row("Clock", "NPO/Ch1/Clock"), Row("Door", "NPO/Ch1/Door"),
                                               Row("Clock", "NPO/Ch1/Other")}));
        // An entry's key follows its group and not its point: the window's point says Ch1, yet the
        // entry is Photo/Ch2/Window.
        setting.Groups.push_back(
            Group("Ch2", {Row("Window", "NPO/Ch1/Window"), Row("Door2", "NPO/Ch1/Door")}));
    }

    Engine::Ref<NPHandlerBase> Handler(const std::string& key) {
        auto* np = Engine::GameObject::Create(key)->AddComponent<NPOHandler>();
        np->SetKey(key);
        return Engine::Ref<NPHandlerBase>(np);
    }

    DetectResult Shot(ResultType type, const std::vector<std::string>& keys) {
        // Starts with an empty list rather than no list at all, because the loop below pushes
        // through the optional, which must hold a value.
        DetectResult result{type, std::vector<Engine::Ref<NPHandlerBase>>{}};
        for (const auto& key : keys) result.successNPs->push_back(Handler(key));
        return result;
    }

    std::vector<std::string> Entries(const DetectResult& result, bool expected) {
        // The output starts with a null entry. If the helper left old contents in place, it would
        // come back as "<stale>" and fail the comparison, also when nothing is found.
        std::vector<const PhotoInfo*> entries{nullptr};
        EXPECT_EQ(PhotoEasterEggHelper::TryGetEasterEggEntries(&setting, result, entries), expected);
        std::vector<std::string> keys;
        for (const PhotoInfo* info : entries) keys.push_back(info ? info->Key() : "<stale>");
        return keys;
    }

    PhotoSetting setting;
};

TEST_F(PhotoCatalogueTest, EntriesOfAShotFollowTheCatalogueNotTheCapture) {
    using V = std::vector<std::string>;
    // The window was captured first, but the clock comes first in the setting, and that order
    // decides.
    EXPECT_EQ(Entries(Shot(ResultType::NP_Contains, {"NPO/Ch1/Window", "NPO/Ch1/Clock"}), true),
              (V{"Photo/Ch1/Clock", "Photo/Ch2/Window"}));
    // Every entry of one point, including the one in another group.
    EXPECT_EQ(Entries(Shot(ResultType::NP_Contains, {"NPO/Ch1/Door"}), true),
              (V{"Photo/Ch1/Door", "Photo/Ch2/Door2"}));
    // The repeated clock row (another point) is not in the catalogue.
    EXPECT_EQ(Entries(Shot(ResultType::NP_Contains, {"NPO/Ch1/Other"}), false), V{});
}

TEST_F(PhotoCatalogueTest, OnlyAShotOfPointsYieldsEntries) {
    // The window does have an entry, so here and in the next case the kind of shot alone rules it
    // out. The two cases after that have the right kind but no list, or a point that no row names.
    EXPECT_TRUE(Entries(Shot(ResultType::Scenary_Success, {"NPO/Ch1/Window"}), false).empty());
    EXPECT_TRUE(Entries(Shot(ResultType::Unknown, {"NPO/Ch1/Window"}), false).empty());
    EXPECT_TRUE((Entries(DetectResult{ResultType::NP_Contains, std::nullopt}, false).empty()));
    EXPECT_TRUE(Entries(Shot(ResultType::NP_Contains, {"NPO/Ch9/Nothing"}), false).empty());
}

TEST_F(PhotoCatalogueTest, ManagerIndexesKeysAndIcons) {
    auto current = std::make_shared<Engine::Sprite>();
    auto notCurrent = std::make_shared<Engine::Sprite>();
    // Assigned before Init, which builds the icon index from the groups.
    setting.Groups[1].Icon_Current = current;
    setting.Groups[1].Icon_NotCurrent = notCurrent;
    PhotoManager& manager = *PhotoManager::I();

    ASSERT_TRUE(manager.Init(setting));

    ASSERT_NE(manager.GetGroup("Photo/Ch2/Window"), nullptr);
    EXPECT_EQ(*manager.GetGroup("Photo/Ch2/Window"), "Ch2");
    // A key outside the catalogue gives null, so callers must check before reading the group name.
    EXPECT_EQ(manager.GetGroup("Photo/Landscape/20260101"), nullptr);
    // Five rows, of which two share a key, leave 4 entries.
    EXPECT_EQ(manager.Groups.size(), 4u);  // the repeated row once
    ASSERT_NE(manager.GetIcons("Ch2"), nullptr);
    EXPECT_EQ(*manager.GetIcons("Ch2"), (PhotoManager::IconList{current, notCurrent}));
    // Icons are indexed by group name, so the full key of an entry finds nothing.
    EXPECT_EQ(manager.GetIcons("Photo/Ch2/Window"), nullptr);
}

TEST_F(PhotoCatalogueTest, RepeatedGroupNameFailsInitAndKeepsTheIcons) {
    PhotoManager& manager = *PhotoManager::I();
    ASSERT_TRUE(manager.Init(setting));
    // The row itself is new and only the group name clashes, so the name alone makes Init fail.
    setting.Groups.push_back(Group("Ch1", {Row("Lamp", "NPO/Ch1/Lamp")}));
    setting.Load(true);

    EXPECT_FALSE(manager.Init(setting));

    // The icons of Ch1 and Ch2 from the first Init are still there after the failed one.
    EXPECT_EQ(manager.Icons.size(), 2u);
}

TEST_F(PhotoCatalogueTest, EntryWithoutBackgroundHasNoSprite) {
    EXPECT_EQ(setting.Groups[0].Infos[0].LoadSprite(), nullptr);
    // Null here means an entry without a background, and on the next line a point without an
    // entry; the result does not tell the two apart.
    EXPECT_EQ(PhotoEasterEggHelper::GetEasterEggPhotoBackground(&setting, "NPO/Ch1/Clock"), nullptr);
    EXPECT_EQ(PhotoEasterEggHelper::GetEasterEggPhotoBackground(&setting, "NPO/Ch9/Nothing"), nullptr);
}

TEST(DetectResultTest, TextFormNamesTheKindAndTheCapturedKeys) {
    EXPECT_EQ(DetectResult::None().ToString(), "Unknown : ");
    EXPECT_EQ((DetectResult{ResultType::Scenary_Success, std::nullopt}.ToString()), "Scenary_Success : ");
    // This test has no fixture, so it resets the world itself before creating objects.
    Engine::World::Get().Reset();
    auto* a = Engine::GameObject::Create("A")->AddComponent<NPOHandler>();
    a->SetKey("NPO/Ch1/Window");
    auto* b = Engine::GameObject::Create("B")->AddComponent<NPOHandler>();
    b->SetKey("NPO/Ch1/Door");
    DetectResult result{ResultType::NP_Contains,
                        std::vector<Engine::Ref<NPHandlerBase>>{Engine::Ref<NPHandlerBase>(a),
                                                                Engine::Ref<NPHandlerBase>(b)}};
    // The keys come from the handlers and not from the object names, in list order, with a comma
    // between them and none at the end.
    EXPECT_EQ(result.ToString(), "NP_Contains : NPO/Ch1/Window, NPO/Ch1/Door");
}

}  // namespace
