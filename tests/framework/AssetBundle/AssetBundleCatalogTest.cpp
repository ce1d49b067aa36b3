/*
 * Checks the text form of asset bundle catalogs, the stored version setting, the URL and folder
 * rules, and the packaging and dependency settings. Catalog tests feed text to Load and compare
 * the resulting names, fields and GetText. Config tests work over a temporary data folder and
 * restart the world over that same folder, which separates what is held in memory from what was
 * stored. Platform, application version, editor flag and mounted pack are global engine state, so
 * the order in which a test sets them decides what the path functions return.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/AssetBundle/AssetBundleCatalog.h"
#include "framework/AssetBundle/AssetBundleCatalogGroup.h"
#include "framework/AssetBundle/AssetBundleConfig.h"
#include "framework/AssetBundle/AssetBundleSettings.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Basalt::AssetBundle;

namespace {

// Two different hashes of 32 lowercase hex digits, the form that ToString() writes, so a round
// trip can be compared as text.
const char* kHashA = "00112233445566778899aabbccddeeff";
const char* kHashB = "ffeeddccbbaa99887766554433221100";

// Builds the five lines of one record in file order: name, stage number, hash, CRC, size. There is
// no final LF, so callers add the separators and can also test text that ends without one.
std::string Record(const std::string& name, int stage, const char* hash, uint32_t crc, int size) {
    return name + "\n" + std::to_string(stage) + "\n" + hash + "\n" + std::to_string(crc) + "\n" +
           std::to_string(size);
}

// Keeps the iteration order of the set, so comparing the result checks the order of the records as
// well as their presence.
std::vector<std::string> Names(const AssetBundleCatalogs& set) {
    std::vector<std::string> names;
    for (const auto& r : set) names.push_back(r.AssetBundleName());
    return names;
}

}  // namespace

TEST(AssetBundleCatalogTest, TextRoundTripsInTheWrittenForm) {
    // 4294967295 is the largest 32-bit unsigned value; a CRC read through a signed int would not
    // survive the round trip.
    const std::string written = Record("common/base", 0, kHashA, 92071753, 4096) + "\n" +
                                Record("ui.ja", 2, kHashB, 4294967295u, 3072) + "\n";
    AssetBundleCatalogs set;
    set.Load(written);
    ASSERT_EQ(set.Count(), 2);
    const AssetBundleCatalog* ja = set.GetCatalog("ui.ja");
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->PackageType(), AssetBundlePackageType::Remain);
    EXPECT_EQ(ja->Hash().ToString(), kHashB);
    EXPECT_EQ(ja->Crc(), 4294967295u);
    EXPECT_EQ(ja->FileSize(), 3072.0f);
    EXPECT_EQ(ja->ToString(), Record("ui.ja", 2, kHashB, 4294967295u, 3072));  // the stage as its number
    EXPECT_EQ(set.GetText(), written);
    AssetBundleCatalogs again;
    again.Load(set.GetText());
    EXPECT_EQ(again.GetText(), written);
}

TEST(AssetBundleCatalogTest, LinesAreSplitAtLfOnlyAndEmptyOnesSkipped) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    };
    const std::string a = Record("a", 0, kHashA, 1, 10), b = Record("b", 1, kHashB, 2, 20);
    // Empty lines are dropped first, then each five lines make a record. Lines left over at the
    // end are ignored without an error: "b\n1\n" leaves two and "extra" leaves one, so only "a" is
    // read. A CR is ordinary text, which is why it ends up in the name.
    const std::vector<Case> cases = {
        {"blank lines between and around", "\n\n" + a + "\n\n\n" + b + "\n\n", {"a", "b"}},
        {"no final LF", a + "\n" + b, {"a", "b"}},
        {"exactly five lines", a, {"a"}},
        {"an incomplete last group", a + "\n" + "b\n1\n", {"a"}},
        {"six lines", a + "\nextra", {"a"}},
        {"four lines", "a\n0\n" + std::string(kHashA) + "\n1", {}},
        {"a CR kept in the name", "a\r\n0\n" + std::string(kHashA) + "\n1\n10\n", {"a\r"}},
        {"the later of two equal names", a + "\n" + b + "\n" + Record("a", 3, kHashB, 9, 90), {"a", "b"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        AssetBundleCatalogs set;
        // The old record shows that Load replaces the contents of a set, even when the text holds
        // no record at all.
        set.SetCatalog(AssetBundleCatalog("left over"));
        set.Load(c.text);
        EXPECT_EQ(Names(set), c.names) << c.what;
    }
    AssetBundleCatalogs set;
    set.Load(a + "\n" + b + "\n" + Record("a", 3, kHashB, 9, 90));
    // The later record wins with its CRC of 9, yet "a" still comes before "b", since a repeated
    // name is replaced in its place and not moved to the end.
    EXPECT_EQ(set.GetCatalog("a")->Crc(), 9u);
    EXPECT_EQ(set.GetAllAssetBundleNames(), (std::vector<std::string>{"a", "b"}));  // the old place kept
}

TEST(AssetBundleCatalogTest, NumbersThatDoNotReadStopTheParse) {
    const std::string a = Record("a", 0, kHashA, 1, 10);
    // In order: a stage that is no number, a hash that is not hex, a negative CRC, a CRC followed
    // by a CR, a size that is a word, and a CRC above 4294967295. So a CR that is harmless in a
    // name makes a number unreadable.
    for (const std::string& bad : std::vector<std::string>{
             "b\nx\n" + std::string(kHashA) + "\n1\n1", "b\n0\nnothex\n1\n1",
             "b\n0\n" + std::string(kHashA) + "\n-1\n1", "b\n0\n" + std::string(kHashA) + "\n1\r\n1",
             "b\n0\n" + std::string(kHashA) + "\n1\nbig",
             "b\n0\n" + std::string(kHashA) + "\n99999999999\n1"}) {
        AssetBundleCatalogs set;
        EXPECT_THROW(set.Load(a + "\n" + bad), CatalogFormatError) << bad;
        // Records read before the bad one stay in the set. A caller that must keep its old catalog
        // on failure has to load into a separate set and swap it in afterwards.
        EXPECT_EQ(Names(set), std::vector<std::string>{"a"}) << bad;
    }
}

TEST(AssetBundleCatalogTest, SetOperations) {
    AssetBundleCatalogs set;
    set.SetCatalog(AssetBundleCatalog("x"));
    set.SetCatalog(AssetBundleCatalog("y", AssetBundlePackageType::Future, *Hash128::Parse(kHashA), 5, 1.5f));
    set.SetCatalog(AssetBundleCatalog("z"));
    EXPECT_TRUE(set.Contains("y"));
    EXPECT_TRUE(set.RemoveCatalog("y"));
    EXPECT_FALSE(set.RemoveCatalog("y"));
    EXPECT_EQ(Names(set), (std::vector<std::string>{"x", "z"}));
    // A record made from a name alone writes zeros for its other fields, and a whole size is
    // written without a decimal point.
    EXPECT_EQ(set.GetCatalog("z")->ToString(), "z\n0\n00000000000000000000000000000000\n0\n0");
    // Setting a name that is already there replaces its record.
    set.SetCatalog(AssetBundleCatalog("z", AssetBundlePackageType::Remain, {}, 1, 2));
    EXPECT_EQ(set.GetCatalog("z")->Crc(), 1u);
    EXPECT_EQ(AssetBundleCatalog::SizeText(1.5f), "1.5");
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.GetText(), "");
}

namespace {
// Gives each test its own data folder. The temp member is built before the constructor body runs,
// so Start() can already use its path, and it lives as long as the fixture, so stored preferences
// outlast a Restart().
class AssetBundleConfigTest : public TarnTest::FreshWorld {
protected:
    AssetBundleConfigTest() { Start("1.0"); }
    void Start(const char* version) {
        Engine::FileSystem::SetPersistentDataPath(temp.Path());
        Engine::Application::SetVersion(version);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    }
    // A new process over the same data folder.
    void Restart(const char* version) {
        // The reset comes first, because Start() then sets the data path, the version and the
        // platform anew for the fresh state.
        world().Reset();
        Start(version);
    }
    TarnTest::TempFolder temp;
};
}  // namespace

TEST_F(AssetBundleConfigTest, StoredSettingKeepsItsKeyOrderAndCountsForItsAppVersionOnly) {
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);
    EXPECT_FALSE(AssetBundleConfig::AnyAssetBundleDownloaded());
    AssetBundleConfig::SaveVersion("v7", {"en", "ja"});
    // The whole string is compared, so the order of the keys and the absence of spaces are part of
    // the stored form. SaveVersion also turned the downloaded flag to true.
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString("AssetBundle.Setting"),
        R"({"AssetBundleVersion":"v7","AssetBundleVariants":["en","ja"],"ApplicationVersion":"1.0","AnyAssetBundleDownloaded":true})");
    Restart("1.0");
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "v7");
    // The setting was stored under application version 1.0. Under 1.1 only the asset version is
    // withheld; the variants and the downloaded flag are still returned.
    Restart("1.1");
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);
    EXPECT_EQ(AssetBundleConfig::SavedAssetVariants(), (std::vector<std::string>{"en", "ja"}));
    EXPECT_TRUE(AssetBundleConfig::AnyAssetBundleDownloaded());
}

TEST_F(AssetBundleConfigTest, ClearingTheVersionKeepsTheRestAndDeletingThePreferenceWaitsForANewProcess) {
    AssetBundleConfig::SaveVersion("v7", {"en"});
    AssetBundleConfig::ClearVersion();
    // The version becomes null but its key remains, and the other three values are untouched.
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString("AssetBundle.Setting"),
        R"({"AssetBundleVersion":null,"AssetBundleVariants":["en"],"ApplicationVersion":"1.0","AnyAssetBundleDownloaded":true})");
    AssetBundleConfig::SaveVersion("v8", {});
    AssetBundleConfig::ClearAssetBundlePreferences();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("AssetBundle.Setting"));
    // Only the stored preference is gone. The setting already in memory still answers "v8" until a
    // restart reads the preferences again.
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "v8");
    Restart("1.0");
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);
    EXPECT_FALSE(AssetBundleConfig::AnyAssetBundleDownloaded());
}

TEST_F(AssetBundleConfigTest, UnreadableStoredSettingReadsAsEmpty) {
    // Empty text, broken JSON, an array in place of an object, and known keys with values of the
    // wrong type. Each has to give the same defaults as a missing setting, without an exception.
    for (const char* stored :
         {"", "{not json", "[1,2]", R"({"AssetBundleVersion":5,"AnyAssetBundleDownloaded":"yes"})"}) {
        Engine::PlayerPrefs::SetString("AssetBundle.Setting", stored);
        Engine::PlayerPrefs::Save();
        Restart("1.0");
        EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt) << stored;
        EXPECT_TRUE(AssetBundleConfig::SavedAssetVariants().empty()) << stored;
        EXPECT_FALSE(AssetBundleConfig::AnyAssetBundleDownloaded()) << stored;
    }
}

TEST_F(AssetBundleConfigTest, UrlsAndFolders) {
    // The URL is server, version, "/", platform name, "/". The server part has to bring its own
    // trailing slash, as "S/" does below.
    EXPECT_EQ(
        AssetBundleConfig::GetAssetBundleUrl("https://cdn.example/tarn/", "v3", AssetBundleLoadType::Network),
        "https://cdn.example/tarn/v3/StandaloneLinux/");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleUrl("S/", "V", AssetBundleLoadType::Network), "S/V/Android/");
    // If either the server or the version is empty, the result is empty and not a partial URL.
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleUrl("", "V", AssetBundleLoadType::Network), "");
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleUrl("S/", "", AssetBundleLoadType::Network), "");
    // For the streaming type the server and version arguments play no part.
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleUrl("", "", AssetBundleLoadType::Streaming),
              AssetBundleConfig::GetStreamingURL());
    Engine::Application::SetIsEditor(true);
    EXPECT_EQ(AssetBundleDef::GetPlatformName(), std::nullopt);
    // With the editor flag set there is no platform name, so its segment is empty and two slashes
    // meet. The flag is cleared below before the next platform is tried.
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleUrl("S/", "V", AssetBundleLoadType::Network), "S/V//");
    Engine::Application::SetIsEditor(false);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(AssetBundleDef::GetPlatformName(), "iOS");

    // Mount needs a folder with a catalog; one with empty lists is enough here, as only the
    // folder's path matters to the streaming location.
    ASSERT_TRUE(Engine::FileSystem::WriteText("pack/catalog.json", R"({"assets": [], "scenes": []})"));
    ASSERT_TRUE(Engine::ContentPack::Mount((temp.Path() / "pack").string()));
    const std::string packaged = (temp.Path() / "pack").string() + "/AssetBundles/";
    EXPECT_EQ(AssetBundleDef::GetStreamingAssetBundlesPath(), packaged);
    EXPECT_EQ(AssetBundleConfig::GetStreamingURL(), "file://" + packaged);
    Engine::ContentPack::Unmount();
    // The download folder lies under the persistent data path, so it does not depend on a mounted
    // pack.
    EXPECT_EQ(AssetBundleConfig::GetAssetBundleDownloadPath(), temp.Path().string() + "/AssetBundles/");
    EXPECT_EQ(AssetBundleDef::GetAssetBundleLoadType(), AssetBundleLoadType::Network);
}

TEST(AssetBundleSettingsTest, PackagesKeepNamesUnique) {
    AssetBundlePackage package(AssetBundlePackageType::Remain);
    package.AddAssetBundleNames({"b", "a", "b", "c"});
    package.AddAssetBundleName("a");
    // A repeated name keeps its first place: b, a, b, c and then another a give b, a, c. Sorting
    // happens only on Reorder().
    EXPECT_EQ(package.AssetBundleNames(), (std::vector<std::string>{"b", "a", "c"}));
    package.Reorder();
    EXPECT_EQ(package.AssetBundleNames(), (std::vector<std::string>{"a", "b", "c"}));
    // The predicate picks the names to remove, so "a" and "c" go, "b" stays and the count is 2.
    EXPECT_EQ(package.RemoveWhen([](const std::string& n) { return n != "b"; }), 2);
    package.AddAssetBundleNames({"x", "y"});
    package.RemoveAssetBundleNames(package.AssetBundleNames());  // its own list
    // The list passed in may be the very one that is being emptied; b, x and y must all go, with
    // none skipped as it shrinks.
    EXPECT_TRUE(package.AssetBundleNames().empty());
    EXPECT_EQ(AssetBundlePackage().Type(), AssetBundlePackageType::Initial);
}

TEST(AssetBundleSettingsTest, DependencyRules) {
    AssetBundleDependencySettings rules;
    rules.CommonDependencies = {"common"};
    BundleDependency hall("scenes/hall");
    hall.AddDependency("props/");
    hall.AddDependency("props/");
    EXPECT_EQ(hall.Dependencies.size(), 1u);
    rules.BundleDependencies = {hall};
    struct Case {
        const char* target;
        const char* bundle;
        bool allowed;
    };
    // A pair passes if the bundle name is empty, equals the target, has a common entry in its
    // parent name, or is covered by the rule for the target's parent. The parent is the first two
    // segments: "scenes/hall/a" gives "scenes/hall", which has the rule for "props/", and
    // "x/common/y/z" gives "x/common", which contains "common".
    for (const Case& c : std::vector<Case>{
             {"scenes/hall/a", "", true},
             {"scenes/hall/a", "scenes/hall/a", true},
             {"scenes/hall/a", "common/base", true},
             {"scenes/hall/a", "x/common/y/z", true},  // in the parent name
             {"scenes/hall/a", "props/lamp", true},
             {"scenes/hall/a", "ui.en", false},
             {"scenes/study/a", "props/lamp", false},  // no rule for its parent
             {"scenes/study/a", "scenes/study/a", true},
         })
        EXPECT_EQ(rules.CheckDependency(c.target, c.bundle), c.allowed) << c.target << " -> " << c.bundle;
    // A name of two segments is its own parent, which is why a rule can be keyed by "scenes/hall"
    // itself.
    EXPECT_EQ(AssetBundleDependencySettings::GetParentBundleName("a/b"), "a/b");
    EXPECT_EQ(AssetBundleDependencySettings::GetParentBundleName("a/b/c"), "a/b");
    EXPECT_EQ(AssetBundleHelper::GetGroupName("a/b/c/d"), "a/b");
    EXPECT_EQ(AssetBundleHelper::GetGroupName("a/b"), "a/b");
    EXPECT_EQ(AssetBundleHelper::GetGroupName("a"), "a");
}

TEST(AssetBundleSettingsTest, GroupsCountARecordOnce) {
    AssetBundleCatalogGroup group("scenes/hall");
    AssetBundleCatalog lamp("scenes/hall/lamp", AssetBundlePackageType::Initial, {}, 1, 300);
    group.Add(&lamp);
    group.Add(&lamp);
    group.Add(nullptr);
    // The record was added twice and counts once: 300, not 600. The null pointer is ignored.
    EXPECT_EQ(group.FileSize, 300.0f);
    EXPECT_EQ(group.AssetBundleNames(), std::vector<std::string>{"scenes/hall/lamp"});
    EXPECT_TRUE(group.IsCollapsed);
    EXPECT_EQ(group.PageNum, 1);
    AssetBundleCatalogGroupDrawModel model(AssetBundlePackageType::Remain, &group);
    EXPECT_EQ(model.BundleNameWidth, 400);
    EXPECT_EQ(model.MaxCountPerPage, 20);
}

TEST_F(AssetBundleConfigTest, PackagingSettingsComeFromTheResourcesFolder) {
    // This reads the demo content in the source tree, so a change to its packaging settings must
    // be matched in the values expected below.
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    const AssetBundleSettings* settings = AssetBundleSettings::I();
    ASSERT_EQ(settings->m_packages.size(), 2u);
    EXPECT_EQ(settings->m_packages[1].Type(), AssetBundlePackageType::FirstDownload);
    EXPECT_EQ(settings->m_packages[1].AssetBundleNames(),
              (std::vector<std::string>{"common/props", "scenes/hall/extras"}));
    ASSERT_EQ(settings->m_packagePatterns.size(), 1u);
    EXPECT_EQ(settings->m_packagePatterns[0].Patterns[0].MatchType, PatternMatchType::String);
    const AssetBundleDependencySettings* rules = AssetBundleDependencySettings::I();
    EXPECT_TRUE(rules->CheckDependency("scenes/hall/extras", "common/props"));
    // "ui.en" may use common/base but not common/props, so the demo's common entries must stay
    // narrower than a bare "common", which would match both.
    EXPECT_TRUE(rules->CheckDependency("ui.en", "common/base"));
    EXPECT_FALSE(rules->CheckDependency("ui.en", "common/props"));
    Engine::ContentPack::Unmount();
}
