/*
 * Checks that the device identifier is created once, stored as a file in the data folder and read
 * back later, and that device facts can be overridden.
 */
#include <gtest/gtest.h>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using Engine::DeviceInfo;
using Engine::FileSystem;

class DeviceInfoTest : public TarnTest::FreshWorld {
protected:
    // The temp folder member is already built when this body runs, so the identifier file lands in
    // a folder of the test's own.
    DeviceInfoTest() { FileSystem::SetPersistentDataPath(temp.Path()); }
    TarnTest::TempFolder temp;
};

TEST_F(DeviceInfoTest, TheUniqueIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    std::string id = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(FileSystem::ReadText(DeviceInfo::kIdentifierFile), id);

    world().Reset();
    // The path is set again after a reset so that the lookup finds the same folder and the file
    // written before.
    FileSystem::SetPersistentDataPath(temp.Path());
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);  // the next process reads it back

    world().Reset();
    FileSystem::SetPersistentDataPath(temp.Path());
    // Text of the wrong form is not accepted as an identifier; a new one is made and a warning
    // logged.
    FileSystem::WriteText(DeviceInfo::kIdentifierFile, "not an id");
    Engine::LogCapture log;
    std::string fresh = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stored device identifier unreadable"));
}

TEST_F(DeviceInfoTest, FactsAreSettableAndTheCacheFolderDefaultsInsideTheDataFolder) {
    EXPECT_EQ(DeviceInfo::temporaryCachePath(), temp.Path() / "Cache");
    DeviceInfo::SetDeviceModel("Pixel Test");
    DeviceInfo::SetTemporaryCachePath(temp.Path() / "elsewhere");
    DeviceInfo::SetDeviceUniqueIdentifier("fixed");
    EXPECT_EQ(DeviceInfo::deviceModel(), "Pixel Test");
    EXPECT_EQ(DeviceInfo::temporaryCachePath(), temp.Path() / "elsewhere");
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "fixed");
    // An identifier set by hand is answered directly and does not create the file.
    EXPECT_FALSE(FileSystem::Exists(DeviceInfo::kIdentifierFile));
}
