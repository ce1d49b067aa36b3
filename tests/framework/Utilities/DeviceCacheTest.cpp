#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "framework/Utilities/DeviceCache.h"
#include "tests/TempFolder.h"

using Basalt::DeviceCache;
using Engine::LogCapture;
using Engine::LogType;
using Engine::PlayerPrefs;

namespace {
struct Sample {
    int count = 0;
    std::string label;
    std::vector<float> values;
    friend bool operator==(const Sample&, const Sample&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sample, count, label, values)
Sample Nine() {
    return Sample{9, "nine", {9.0f}};
}
}  // namespace

class DeviceCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FileSystem::SetPersistentDataPath(m_folder.Path()); }
    TarnTest::TempFolder m_folder;
};

TEST_F(DeviceCacheTest, StoresObjectsAsBase64OfTheirJsonAndFlushes) {
    const Sample s{3, "資源", {0.5f}};
    DeviceCache::Set("sample", s);
    EXPECT_EQ(Engine::Base64::Decode(PlayerPrefs::GetString("sample")),
              R"({"count":3,"label":"資源","values":[0.5]})");
    PlayerPrefs::Reload();  // Set flushed the store to the device
    EXPECT_EQ(DeviceCache::Get<Sample>("sample"), s);
    EXPECT_EQ(DeviceCache::Get<Sample>("sample", Nine()), s);
    DeviceCache::Set("42", s);
    EXPECT_EQ((DeviceCache::Get<Sample, int>(42)), s);
}

TEST_F(DeviceCacheTest, MissingAndEmptyEntriesGiveDefaults) {
    EXPECT_EQ(DeviceCache::Get<Sample>("missing"), Sample{});
    EXPECT_EQ(DeviceCache::Get<Sample>("missing", Nine()), Nine());
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(DeviceCache::Get<Sample>("empty", Nine()), Sample{});  // the type's default, not the given one
    DeviceCache::Set("gone", Nine());
    DeviceCache::DeleteKey("gone");
    EXPECT_EQ(DeviceCache::Get<Sample>("gone"), Sample{});
}

TEST_F(DeviceCacheTest, CorruptEntriesAreLoggedAndReadAsDefault) {
    const std::string cases[] = {
        "not base64!",
        Engine::Base64::Encode(std::string_view("{ not json")),
        Engine::Base64::Encode(std::string_view(R"({"count":"three","label":"x","values":[]})")),
        Engine::Base64::Encode(std::string_view("[1,2]")),
    };
    for (const auto& stored : cases) {
        PlayerPrefs::SetString("bad", stored);
        LogCapture log;
        EXPECT_EQ(DeviceCache::Get<Sample>("bad"), Sample{}) << stored;
        EXPECT_EQ(DeviceCache::Get<Sample>("bad", Nine()), Nine()) << stored;
        EXPECT_EQ(log.Count(LogType::Error), 2u) << stored;
        EXPECT_TRUE(log.Contains(LogType::Error,
                                 "[DeviceCache] stored entry bad is unreadable, using the default: "));
        EXPECT_EQ(PlayerPrefs::GetString("bad"), stored);  // the entry itself is left alone
    }
}

TEST_F(DeviceCacheTest, IntAndBoolEntries) {
    DeviceCache::SetBool("flag", true);
    EXPECT_EQ(DeviceCache::GetInt("flag"), 1);
    EXPECT_TRUE(DeviceCache::GetBool("flag"));
    DeviceCache::SetInt("negative", -5);
    EXPECT_FALSE(DeviceCache::GetBool("negative", true));
    EXPECT_EQ(DeviceCache::GetInt("missing"), 0);
    EXPECT_TRUE(DeviceCache::GetBool("missing", true));
    DeviceCache::DeleteKey("flag");
    EXPECT_FALSE(DeviceCache::GetBool("flag"));
    PlayerPrefs::Reload();  // only Set flushes
    EXPECT_EQ(DeviceCache::GetInt("negative"), 0);
}
