// The resource system, resource units, packages, the resource loader and the fixed tables, over a
// mounted pack whose resources folder holds templates and sprites and whose packaged folder holds
// bundles.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/AssetBundle/AssetBundleSystem.h"
#include "framework/Resource/ResourceSystem.h"
#include "framework/Resource/ResourceUnit.h"
#include "framework/Resource/SpriteResource.h"
#include "framework/Utilities/CoroutineManager.h"
#include "tests/framework/AssetBundle/BundleFolderFixture.h"

namespace ResourceDemo {
// Each value has a template file of the same name under Rooms.
enum class Room { Hall, Study, Attic };
// Only A has a file; B is there to show what a table does with a missing template.
enum class Pair { A, B };
// An empty component, named by "$type" in Templates/Lamp.prefab, so a load can ask for a template
// by its component.
struct Lamp : Engine::MonoBehaviour {};
}  // namespace ResourceDemo

namespace Engine {
// Gives the resource classes the text of each value. The texts serve as keys and file names, so
// "Study" has to match Rooms/Study.prefab, and their order is the order of a unit's list.
template <>
struct EnumInfo<ResourceDemo::Room> {
    using enum ResourceDemo::Room;
    static constexpr EnumEntry<ResourceDemo::Room> entries[] = {
        {"Hall", Hall}, {"Study", Study}, {"Attic", Attic}};
};
template <>
struct EnumInfo<ResourceDemo::Pair> {
    using enum ResourceDemo::Pair;
    static constexpr EnumEntry<ResourceDemo::Pair> entries[] = {{"A", A}, {"B", B}};
};
}  // namespace Engine

using namespace Basalt;
using Basalt::Resource::ResourceSystem;
using ResourceDemo::Lamp;
using ResourceDemo::Pair;
using ResourceDemo::Room;

namespace {

// A listener for the lists, its identity the lambda's own type.
template <class... A, class F>
Engine::Callback<A...> On(F fn) {
    // The function template is instantiated once per lambda type, and each instance has its own
    // static. Two call sites therefore get different addresses, while one site run twice gets the
    // same address again.
    static const char key = 0;
    return Engine::Callback<A...>::Make(&key, std::move(fn));
}

// Writes a complete content pack to disk and mounts it before each test body. Tests rely on these
// exact names and counts, so a file added to Rooms, Sprites or Twice can change their results.
class ResourceTest : public TarnTest::BundleFolderFixture {
protected:
    ResourceTest() {
        const auto res = pack.Path() / "resources";
        for (const char* name : {"Hall", "Study", "Attic"})
            TarnTest::WriteFile(res / "Rooms" / (std::string(name) + ".prefab"),
                                R"({"name": ")" + std::string(name) + "\"}");
        TarnTest::WriteFile(res / "Templates/Lamp.prefab",
                            R"({"name": "Lamp", "components": [{"$type": "Lamp"}]})");
        TarnTest::WriteFile(res / "Pairs/A.prefab", R"({"name": "A"})");
        // Names made of digits let a sprite be fetched by number as well as by text.
        for (const char* name : {"7", "12"})
            TarnTest::WriteFile(res / "Sprites" / (std::string(name) + ".png"), TarnTest::PngBytes(2, 2));
        // Sprites are keyed by file name without the folder, so these two clash on "7". The 8
        // comes after them and shows whether loading went on past the clash.
        TarnTest::WriteFile(res / "Twice/7.png", TarnTest::PngBytes(1, 1));
        TarnTest::WriteFile(res / "Twice/a/7.png", TarnTest::PngBytes(1, 1));
        TarnTest::WriteFile(res / "Twice/b/8.png", TarnTest::PngBytes(1, 1));
        TarnTest::WriteFile(res / "Text/Note.txt", "note");
        const auto bundles = pack.Path() / "AssetBundles";
        // "common" is a prefix of "commons" on purpose, for the marking test. It is also a
        // dependency of the other two, so it can be open on their behalf.
        WriteFolder(bundles, {{"common", {}}, {"commons", {"common"}}, {"ui", {"common"}}});
        // The stream is a temporary and closes at the end of this statement, so the catalogue is
        // fully written before the mount reads the pack.
        std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [], "scenes": []})";
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    }
    ResourceSystem* System() { return ResourceSystem::I(); }
    // The result tells whether the condition came true, so a test can wrap the wait in ASSERT_TRUE
    // and stop there if it did not.
    bool RunUntil(const std::function<bool()>& done) { return TickUntil(done); }
};

// ---------------------------------------------------------------- the resource system

TEST_F(ResourceTest, AComponentAndItsTemplateShareOneCacheEntry) {
    Engine::LogCapture log;
    auto asLamp = System()->Load<Lamp>("Templates/Lamp");
    auto asTemplate = System()->Load<Engine::Prefab>("Templates/Lamp");
    ASSERT_TRUE(asLamp);
    // Asking for a component returns the template that carries it, not the component, which is why
    // the two results can be the same pointer.
    EXPECT_EQ(asLamp, asTemplate);
    EXPECT_EQ(System()->CacheCount(), 1u);
    // The bundle name is empty here, so the key starts with the slash that would follow it.
    EXPECT_TRUE(System()->Cached("/Templates/Lamp.prefab"));
    // Loaded once: the fallback line (kept with its wording) shows once, although it succeeded.
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const auto& e) {
                                return e.message.find(
                                           "[ResourceSystem] - Failed to load asset 'Templates/Lamp' from "
                                           "bundle '', load it form Resources instead.") != std::string::npos;
                            }),
              1);
    // A template whose root lacks the component is not served as that component.
    EXPECT_FALSE(System()->Load<Lamp>("Rooms/Hall"));
    // The refusal concerns the component only; the same path is still served as a plain object.
    EXPECT_TRUE(System()->Load<Engine::GameObject>("Rooms/Hall"));
}

TEST_F(ResourceTest, CacheKeysAndTypeNames) {
    // A key is the bundle, a slash, the path, a dot and the type name. Components and GameObject
    // both end in "prefab", so they meet in one entry, while a sprite and a texture at the same
    // path would stay apart.
    EXPECT_EQ(ResourceSystem::GetCacheKey<Engine::Sprite>("", "ui/icon"), "/ui/icon.Sprite");
    EXPECT_EQ(ResourceSystem::GetCacheKey<Lamp>("ui", "Lamp"), "ui/Lamp.prefab");
    EXPECT_EQ(ResourceSystem::GetCacheKey<Engine::GameObject>("ui", "Lamp"), "ui/Lamp.prefab");
    EXPECT_TRUE(ResourceSystem::IsPrefab<Lamp>());
    EXPECT_FALSE(ResourceSystem::IsPrefab<Engine::Texture2D>());
}

TEST_F(ResourceTest, MissingAssetsAreLoggedAndNotCached) {
    Engine::LogCapture log;
    EXPECT_FALSE(System()->Load<Engine::TextAsset>("Text/Nothing"));
    EXPECT_TRUE(log.Contains("[ResourceSystem] - Failed to load asset 'Text/Nothing' from Resources."));
    // A folder that yields nothing gives a false result, not an empty list.
    EXPECT_FALSE(System()->LoadAll<Engine::Sprite>("Nowhere"));
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[ResourceSystem] - Failed to load asset 'Nowhere', the asset didn't exist in the project"));
    // Failures leave no entry behind, so a later request cannot be answered with a remembered
    // miss.
    EXPECT_EQ(System()->CacheCount(), 0u);
}

TEST_F(ResourceTest, BundleLoadsAreCachedAndAPrefixMarkKeepsTheLongerBundle) {
    auto* rs = System();
    ASSERT_TRUE(rs->Load<Engine::TextAsset>("common", "common"));
    ASSERT_TRUE(rs->Load<Engine::TextAsset>("commons", "commons"));
    ASSERT_TRUE(rs->Load<Engine::TextAsset>("ui", "ui"));
    EXPECT_EQ(rs->LoadedAssetBundles(), (std::vector<std::string>{"common", "commons", "ui"}));
    // Cleaning up takes three steps in this order: reset all marks, mark what is still needed,
    // then Clear(false) drops the entries left unmarked.
    rs->ResetAssetCacheReferences();
    // Marking compares the start of the keys, so "common" also marks "commons/commons.TextAsset".
    // Of the three entries only the one from ui is dropped, which leaves 2.
    rs->MarkAssetBundle("common");
    EXPECT_TRUE(rs->IsMarked("commons/commons.TextAsset"));
    rs->Clear(false);
    EXPECT_EQ(rs->CacheCount(), 2u);
    EXPECT_FALSE(rs->Cached("ui/ui.TextAsset"));
    EXPECT_FALSE(Basalt::AssetBundle::AssetBundleMonitor::LoadedAB().count("ui"));

    // Nothing is marked after this reset, so the sweep empties the cache. An open count of 0 shows
    // that bundles opened as dependencies are released too.
    rs->ResetAssetCacheReferences();
    rs->Clear(false);
    EXPECT_EQ(rs->CacheCount(), 0u);
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 0);
}

TEST_F(ResourceTest, AsyncLoadsCallBackAndAThrowingCallbackStillCaches) {
    auto* rs = System();
    std::shared_ptr<Engine::TextAsset> note;
    rs->LoadAsync<Engine::TextAsset>("Text/Note", [&](std::shared_ptr<Engine::TextAsset> t) { note = t; });
    ASSERT_TRUE(RunUntil([&] { return note != nullptr; }));
    EXPECT_EQ(note->text(), "note");

    bool called = false;
    rs->LoadAsync<Engine::TextAsset>("ui", "ui", [&](std::shared_ptr<Engine::TextAsset>) {
        // Set before the throw, so the wait below can end. The asset must be in the cache although
        // its callback failed, and the exception must not escape from the tick.
        called = true;
        throw std::runtime_error("callback fault");
    });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(rs->Cached("ui/ui.TextAsset"));

    Engine::LogCapture log;
    // The optional separates "not called yet" from "called with null". A failed load must still
    // call back, or its caller would wait for ever.
    std::optional<bool> none;
    rs->LoadAsync<Engine::TextAsset>("ui", "nothing",
                                     [&](std::shared_ptr<Engine::TextAsset> t) { none = !t; });
    ASSERT_TRUE(RunUntil([&] { return none.has_value(); }));
    EXPECT_TRUE(*none);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "[ResourceSystem] - Failed to load asset 'nothing' from bundle 'ui' async, the asset "
                     "didn't exist in the project."));
}

// ---------------------------------------------------------------- units, packages, the loader

TEST_F(ResourceTest, AnEnumerationFillsAUnitThatLoadsFromItsRoot) {
    ResourceUnit unit;
    unit.Initialize<Room>("Rooms/");
    EXPECT_EQ(unit.Name, "Room");
    ASSERT_EQ(unit.Resources().size(), 3u);
    // Filling from an enumeration uses the value's name as both key and path; the root "Rooms/" is
    // kept apart and joined on loading.
    for (const auto& [key, object] : unit.Resources()) EXPECT_EQ(key, object.Path);
    unit.Load();
    EXPECT_TRUE(unit.IsLoaded());
    for (Room r : {Room::Hall, Room::Study, Room::Attic}) ASSERT_TRUE(unit.Get(r));
    EXPECT_EQ(unit.Get(Room::Study)->name(), "Study");
    unit.Add("Hall", "Elsewhere");  // a present key is ignored
    EXPECT_EQ(unit.Resources()[0].second.Path, "Hall");
    // Drops the loaded templates but keeps the three entries, so the unit can be loaded again
    // without being filled again.
    unit.Clear();
    EXPECT_FALSE(unit.IsLoaded());
    EXPECT_FALSE(unit.Get(Room::Hall));
    EXPECT_EQ(unit.Resources().size(), 3u);
}

TEST_F(ResourceTest, WholeUnitLoadingReportsProgressBeforeEachObject) {
    ResourceUnit unit;
    unit.Initialize<Room>("Rooms/");
    // Makes four objects, so each progress step is a quarter.
    unit.Add("Lamp", "../Templates/Lamp");  // a path with no template there still counts
    std::vector<std::string> events;
    unit.OnLoadStart.Add(On([&] { events.push_back("start"); }));
    // std::to_string writes six decimals, and the first four characters keep two of them: 0.250000
    // becomes "0.25".
    unit.OnLoadProgress.Add(On<float>([&](float p) { events.push_back(std::to_string(p).substr(0, 4)); }));
    unit.OnLoadComplete.Add(On([&] { events.push_back("complete"); }));
    bool called = false;
    CoroutineManager::I()->Run(unit.LoadAsync([&] { called = true; }));
    ASSERT_TRUE(RunUntil([&] { return unit.IsLoaded(); }));
    EXPECT_TRUE(called);
    // Progress is the number of objects already done divided by 4, reported before the next one
    // starts. It therefore ends at 0.75, and "complete" takes the place of 1.00.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "0.00", "0.25", "0.50", "0.75", "complete"}));
    EXPECT_TRUE(unit.Get(Room::Attic));
    // The entry that could not be loaded gives null, yet the unit as a whole counts as loaded.
    EXPECT_FALSE(unit.Get("Lamp"));

    events.clear();
    bool again = false;
    // A loaded unit calls back inside Run, before any tick, and raises none of its events.
    CoroutineManager::I()->Run(unit.LoadAsync([&] { again = true; }));
    EXPECT_TRUE(again);
    EXPECT_TRUE(events.empty());
}

TEST_F(ResourceTest, TheLoaderLoadsAUnitOnceUntilItsListIsCleared) {
    auto unit = std::make_shared<ResourceUnit>();
    unit->Initialize<Room>("Rooms/");
    int starts = 0, loadings = 0, unloadings = 0, done = 0;
    unit->OnLoadStart.Add(On([&] { ++starts; }));
    auto* loader = ResourceLoader::I();
    loader->OnLoading.Add(On<const std::string&>([&](const std::string& text) {
        EXPECT_EQ(text, "Loading...");
        ++loadings;
    }));
    loader->OnUnloading.Add(On([&] { ++unloadings; }));
    // The unit is listed twice but must start only once.
    loader->Load(ResourceLoader::Units{unit, unit}, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    loader->Load(unit, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 2; }));
    // Two Load calls raise the loader's own events twice, while the unit started once: the second
    // call found it already loaded.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(loadings, 2);
    EXPECT_EQ(unloadings, 2);
    // Unloads the units and forgets that they were loaded, so the next Load starts the unit a
    // second time.
    loader->ClearResource();
    EXPECT_FALSE(unit->IsLoaded());
    loader->Load(unit, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 3; }));
    EXPECT_EQ(starts, 2);
    // The listener holds references to locals of this test while the loader is shared, so it has
    // to be dropped before the test ends.
    loader->Clear();
    loader->Load(unit, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 4; }));
    EXPECT_EQ(loadings, 3);  // the dropped listener heard nothing more
}

TEST_F(ResourceTest, PackagesLoadTheirSelectionsAndAnEmptyPreloadCompletesAtOnce) {
    auto rooms = std::make_shared<ResourceUnit>();
    rooms->Initialize<Room>("Rooms/");
    ResourcePackage package;
    package.Resource().push_back({rooms, "Study"});
    package.Load();
    EXPECT_TRUE(package.IsLoaded());
    // The package loads just the key it lists. It counts as loaded itself, while the unit does
    // not, because Hall and Attic are still missing.
    EXPECT_TRUE(rooms->Get(Room::Study));
    EXPECT_FALSE(rooms->Get(Room::Hall));
    EXPECT_FALSE(rooms->IsLoaded());
    package.Clear();
    EXPECT_FALSE(rooms->Get(Room::Study));

    bool called = false;
    // LoadAsync works from the preload list, which is empty here although the package still lists
    // "Study". It therefore finishes inside Run without a tick.
    CoroutineManager::I()->Run(package.LoadAsync([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(package.IsLoaded());
    package.PreResources().push_back({rooms, std::string(ResourceUnit::All)});
    CoroutineManager::I()->Run(package.LoadAsync(nullptr));
    // With something to preload, the flag first drops back to false and rises again only after
    // some ticks. The null callback must be accepted.
    EXPECT_FALSE(package.IsLoaded());
    ASSERT_TRUE(RunUntil([&] { return package.IsLoaded(); }));
    // Selecting All loads the unit as a whole, so unlike after "Study" the unit is loaded too.
    EXPECT_TRUE(rooms->IsLoaded());
}

// ---------------------------------------------------------------- sprite and template tables

TEST_F(ResourceTest, SpritesByNameOrNumberAndDuplicateNamesStopTheLoad) {
    SpriteResource sprites("Sprites");
    sprites.Load();
    EXPECT_EQ(sprites.Count(), 2u);
    ASSERT_TRUE(sprites.Get(7));
    // The number is only another way to write the name: 7 and "7" reach the same sprite.
    EXPECT_EQ(sprites.Get(7), sprites.Get("7"));
    EXPECT_FALSE(sprites.Get(8));
    sprites.Clear();
    EXPECT_FALSE(sprites.Get(7));

    Engine::LogCapture log;
    SpriteResource twice("Twice");
    // The duplicate is logged and not thrown to the caller, and what was read before it stays
    // available.
    twice.Load();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "[SpriteResource] - An item with the same key has already been added. Key: 7"));
    EXPECT_EQ(twice.Count(), 1u);  // the first 7; the load stopped before 8
    SpriteResource none("NoSuchFolder");
    // A missing folder gives an empty table and no exception.
    none.Load();
    EXPECT_EQ(none.Count(), 0u);
}

// A table needs only its root folder from the derived class; a path is that root, a slash and the
// value's name.
class Pairs : public BaseResource<Pair> {
public:
    Pairs() { m_root = "Pairs"; }
};

TEST_F(ResourceTest, TemplateTablesLoadFolderSlashNameAndStoreMissingOnesAsNone) {
    Pairs table;
    EXPECT_FALSE(table.Get(Pair::A));  // before any load
    // Clearing a table that was never loaded must do no harm, and paths can be asked for without
    // loading.
    table.Clear();
    EXPECT_EQ(table.PathOf(Pair::B), "Pairs/B");
    table.Load();
    auto a = table.Get(Pair::A);
    ASSERT_TRUE(a);
    // The missing template does not stop the load; its value simply reads as null.
    EXPECT_FALSE(table.Get(Pair::B));
    Pairs later;
    bool called = false;
    CoroutineManager::I()->Run(later.LoadAsync([&] { called = true; }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    // The second table gets the very same object, so tables share loaded templates and do not hold
    // copies.
    EXPECT_EQ(later.Get(Pair::A), a);
    table.Clear();
    EXPECT_FALSE(table.Get(Pair::A));
}

}  // namespace
