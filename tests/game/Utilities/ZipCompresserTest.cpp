// Gzip files in the persistent folder: round trips, and sources that are not local files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Utilities/ZipCompresser.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using Tarn::Utilities::ZipCompresser;

// Runs the gzip helper on relative paths that resolve inside a temporary persistent folder. One
// test packs a text, checks the packed bytes and unpacks it again; the other feeds sources that
// must be refused. The file-to-file calls report a refusal as a logged warning and return
// normally, while the in-memory Decompress throws.
class ZipCompresserTest : public TarnTest::FreshWorld {
protected:
    // m_temp is constructed before this body runs, so its path is ready here.
    ZipCompresserTest() { Engine::FileSystem::SetPersistentDataPath(m_temp.Path()); }
    TarnTest::TempFolder m_temp;
};

TEST_F(ZipCompresserTest, AFileComesBackFromItsGzipCopy) {
    std::string text;
    // The lines add up to 31890 bytes.
    for (int i = 0; i < 3000; ++i) text += "photo " + std::to_string(i) + "\n";  // more than one buffer
    ASSERT_TRUE(Engine::FileSystem::WriteText("Save/index.json", text));
    ZipCompresser::CompressToFile("Save/index.json.gz", "Save/index.json");
    auto packed = Engine::FileSystem::ReadBytes("Save/index.json.gz");
    ASSERT_TRUE(packed);
    ASSERT_GE(packed->size(), 2u);
    EXPECT_EQ((*packed)[0], 0x1f) << "a gzip member";
    EXPECT_EQ((*packed)[1], 0x8b);
    EXPECT_LT(packed->size(), text.size());
    ZipCompresser::DecompressToFile("Save/index.json.gz", "Save/restored.json");
    EXPECT_EQ(Engine::FileSystem::ReadText("Save/restored.json"), text);
}

TEST_F(ZipCompresserTest, URLsMissingAndCorruptSourcesAreRefusedWithAWarning) {
    Engine::LogCapture log;
    ZipCompresser::DecompressToFile("https://example.com/photos.gz", "out.bin");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Only local files can be decompressed"));
    ZipCompresser::DecompressToFile("missing.gz", "out.bin");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Cannot read missing.gz"));
    ASSERT_TRUE(Engine::FileSystem::WriteText("bad.gz", "not gzip at all"));
    ZipCompresser::DecompressToFile("bad.gz", "out.bin");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "gzip:"));
    auto cut = ZipCompresser::Compress(std::vector<uint8_t>(100, 7));
    // Half a member still opens like gzip but has lost its end, so this covers truncation, where
    // bad.gz covers a wrong start.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(ZipCompresser::Decompress(cut), std::runtime_error);
    // All three refused file calls named this target, and none may leave it behind.
    EXPECT_FALSE(Engine::FileSystem::Exists("out.bin"));
}

}  // namespace
