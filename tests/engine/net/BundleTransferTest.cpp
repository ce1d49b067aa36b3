/*
 * Runs bundle downloads from a loopback server into the on-disk cache, then checks the files left
 * there and the error text each transfer ends with. The fixture points persistent data at a
 * temporary folder, so the cache's relative paths resolve inside it. A started transfer is driven
 * by ticking the world until it reports done. Two plain tests beside these cover the hash text and
 * the processor and platform helpers, without a server.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include "engine/app/DeviceInfo.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/net/BundleTransfer.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/loopback/LoopbackServer.h"

using namespace Engine;
using TarnTest::LoopbackReply;

namespace {

// Members are built before the constructor body runs, so the folder exists when its path is set,
// although it is declared further down. They are destroyed in reverse order, the server before the
// folder.
class BundleTransferTest : public TarnTest::FreshWorld {
protected:
    BundleTransferTest() { FileSystem::SetPersistentDataPath(data.Path()); }
    void RunUntilDone(const std::shared_ptr<BundleTransfer>& t) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The time limit turns a hung transfer into a failed test instead of an endless loop. The
        // short sleep keeps the wait from spinning between frames.
        while (!t->IsDone() && std::chrono::steady_clock::now() < end) {
            world().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(t->IsDone());
    }
    // Starts from 0, zlib's initial CRC value, and covers the whole string in one call.
    static uint32_t Crc(const std::string& s) {
        return static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
    }
    TarnTest::TempFolder data;
    TarnTest::LoopbackServer server;
    Hash128 hash = *Hash128::Parse("00112233445566778899AABBCCDDEEFF");
};

}  // namespace

TEST(Hash128Test, TextIsThirtyTwoLowercaseDigits) {
    auto h = Hash128::Parse("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(h);
    // Two digits make a byte, so the last pair, "FF", lands in bytes[15].
    EXPECT_EQ(h->bytes[15], 0xff);
    EXPECT_EQ(h->ToString(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(Hash128::AllSet().ToString(), std::string(32, 'f'));
    // In turn: empty, too short, a non-hex last digit, and one digit too many.
    for (const char* bad :
         {"", "0011", "00112233445566778899aabbccddeefg", "00112233445566778899aabbccddeeff0"})
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
}

TEST(DevicePlatformTest, ProcessorCountAndFolderNames) {
    DeviceInfo::SetProcessorCount(3);
    EXPECT_EQ(DeviceInfo::processorCount(), 3);
    // A count of 0 must not reach callers, who may divide work by it; at least 1 is read back.
    DeviceInfo::SetProcessorCount(0);
    EXPECT_GE(DeviceInfo::processorCount(), 1);
    EXPECT_EQ(PlatformFolderName(RuntimePlatform::LinuxPlayer), "StandaloneLinux");
    EXPECT_EQ(PlatformFolderName(RuntimePlatform::OSXPlayer), "StandaloneOSX");
    EXPECT_EQ(PlatformFolderName(RuntimePlatform::WindowsPlayer), "StandaloneWindows");
    EXPECT_EQ(PlatformFolderName(RuntimePlatform::IPhonePlayer), "iOS");
    EXPECT_EQ(PlatformFolderName(RuntimePlatform::Android), "Android");
}

TEST_F(BundleTransferTest, FinishedFileLiesInTheCacheUntilDropped) {
    server.Reply("GET", "/ui.en", LoopbackReply::Of(200, "bundle bytes"));
    auto t = BundleTransfer::Start(server.Url("/ui.en"), "ui/panel.en", hash, Crc("bundle bytes"), {});
    RunUntilDone(t);
    EXPECT_EQ(t->Error(), "");
    EXPECT_EQ(t->Progress(), 1.0f);
    const std::string entry = BundleCache::EntryPath("ui/panel.en", hash);
    // The slash in the bundle name becomes a folder level, and the hash is written in lowercase
    // although it was parsed from uppercase.
    EXPECT_EQ(entry, "BundleCache/ui/panel.en/00112233445566778899aabbccddeeff/__data");
    EXPECT_EQ(FileSystem::ReadText(entry), "bundle bytes");
    EXPECT_TRUE(BundleCache::Drop("ui/panel.en", hash));
    // Dropping the entry also takes away the parent folders it leaves empty, here the one for
    // "ui".
    EXPECT_FALSE(FileSystem::Exists("BundleCache/ui"));
}

// The CRC is taken of the bytes as they arrive: a redirect's own page is written, then dropped
// with its bytes' CRC, and only the file that stays is checked.
TEST_F(BundleTransferTest, TheCrcIsOfTheFileThatStaysAfterARedirect) {
    server.Reply("GET", "/moved", LoopbackReply::Of(302, "an old page").Header("Location", server.Url("/b")));
    server.Reply("GET", "/b", LoopbackReply::Of(200, "bundle bytes"));
    auto moved = BundleTransfer::Start(server.Url("/moved"), "b", hash, Crc("bundle bytes"), {});
    RunUntilDone(moved);
    EXPECT_EQ(moved->Error(), "");
    EXPECT_EQ(FileSystem::ReadText(BundleCache::EntryPath("b", hash)), "bundle bytes");
    // This CRC covers both bodies run together. It would match only if the redirect page's bytes
    // were still being counted, so a mismatch is the right outcome.
    auto stale = BundleTransfer::Start(server.Url("/moved"), "c", hash, Crc("an old pagebundle bytes"), {});
    RunUntilDone(stale);
    EXPECT_EQ(stale->Error(), "CRC mismatch");
}

TEST_F(BundleTransferTest, CrcMismatchStatusAndUnsafeNamesEndWithAnError) {
    server.Reply("GET", "/b", LoopbackReply::Of(200, "bundle bytes"));
    // Flipping one bit gives a value sure to differ from the real CRC.
    auto wrong = BundleTransfer::Start(server.Url("/b"), "b", hash, Crc("bundle bytes") ^ 1, {});
    RunUntilDone(wrong);
    EXPECT_EQ(wrong->Error(), "CRC mismatch");
    // A failed check leaves no entry behind, so the next transfer with the same name and hash
    // starts from nothing.
    EXPECT_FALSE(FileSystem::Exists("BundleCache/b"));
    auto unchecked = BundleTransfer::Start(server.Url("/b"), "b", hash, 0, {});  // CRC 0: no check
    RunUntilDone(unchecked);
    EXPECT_EQ(unchecked->Error(), "");
    auto missing = BundleTransfer::Start(server.Url("/none"), "c", hash, 0, {});
    RunUntilDone(missing);
    EXPECT_EQ(missing->Error(), "HTTP status 404");
    // The name would climb out of the cache folder. It is refused inside Start, so the transfer is
    // done before a single frame runs.
    auto unsafe = BundleTransfer::Start(server.Url("/b"), "../b", hash, 0, {});
    EXPECT_TRUE(unsafe->IsDone());
    EXPECT_EQ(unsafe->Error(), "bundle name refused");
    auto remote = BundleTransfer::Start("http://example.org/b", "d", hash, 0, {});  // plain http off loopback
    RunUntilDone(remote);
    EXPECT_FALSE(remote->Error().empty());
    // The unchecked transfer left an entry for "b", so there is something to clear.
    EXPECT_TRUE(BundleCache::Clear());
    EXPECT_FALSE(FileSystem::Exists("BundleCache"));
}
