// Objects of registered types to bytes and back, through files of the persistent folder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files/FileSystem.h"
#include "game/Photography/PhotoOS.h"
#include "game/Puzzles/Photography/NPKey.h"
#include "game/Utilities/BinaryAssetFileSystem.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using Tarn::Utilities::BinaryAssetFileSystem;

class BinaryAssetFileSystemTest : public TarnTest::FreshWorld {
protected:
    // The tests use relative paths such as Cache/key.bin, which resolve in the persistent folder,
    // so that folder is moved to a temporary one. m_temp is a member and therefore exists before
    // this body runs.
    BinaryAssetFileSystemTest() { Engine::FileSystem::SetPersistentDataPath(m_temp.Path()); }
    TarnTest::TempFolder m_temp;
};

TEST_F(BinaryAssetFileSystemTest, AnObjectComesBackFromItsFile) {
    Tarn::Puzzles::Photo::NPKey key{"NPO/Ch1/Window"};
    // Nothing here creates the Cache folder first, so the write has to.
    ASSERT_TRUE(BinaryAssetFileSystem::SerializeObjectToFile(key, "Cache/key.bin"));
    auto back =
        BinaryAssetFileSystem::DeserializeObjectFromFile<Tarn::Puzzles::Photo::NPKey>("Cache/key.bin");
    EXPECT_EQ(back.npKey, "NPO/Ch1/Window");
}

TEST_F(BinaryAssetFileSystemTest, OtherTypesMissingFilesAndCorruptBytesThrow) {
    using Tarn::PhotographySystem::PhotoOS;
    // These bytes are valid for an NPKey, so the first throw comes from the requested type alone.
    auto bytes = BinaryAssetFileSystem::SerializeObject(Tarn::Puzzles::Photo::NPKey{"NPO/Ch1/Window"});
    EXPECT_THROW(BinaryAssetFileSystem::DeserializeObject<PhotoOS>(bytes), std::runtime_error);
    EXPECT_THROW(BinaryAssetFileSystem::DeserializeObjectFromFile<PhotoOS>("missing.bin"),
                 std::runtime_error);
    // Losing the last three bytes leaves a proper beginning with a cut end, unlike the three stray
    // bytes tried last.
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(BinaryAssetFileSystem::DeserializeObject<Tarn::Puzzles::Photo::NPKey>(bytes),
                 std::runtime_error);
    EXPECT_THROW(BinaryAssetFileSystem::DeserializeObject<PhotoOS>({1, 2, 3}), std::runtime_error);
}

}  // namespace
