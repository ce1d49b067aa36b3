#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "game/Utilities/AssetAddressExtension.h"
#include "game/Utilities/LoadManager.h"

using namespace Engine;
using Tarn::LoadInfo;
using Tarn::LoadManager;
namespace fs = std::filesystem;

namespace {
struct Note : ScriptableObject {
    std::string text;
    static void Reflect(TypeBuilder<Note>& t) {
        t.Base<ScriptableObject>();
        t.Field("text", &Note::text);
    }
};
inline const AutoRegister<Note> kNote;

class LoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tarn-load-" + std::to_string(::getpid()));
        fs::create_directories(root / "notes");
        std::ofstream(root / "catalog.json") << R"({"assets": [
            {"address": "A", "path": "notes/a.json"}, {"address": "B", "path": "notes/b.json"},
            {"address": "C", "path": "notes/c.json"}, {"address": "Bad", "path": "notes/missing.json"}]})";
        for (const char* n : {"a", "b", "c"})
            std::ofstream(root / "notes" / (std::string(n) + ".json"))
                << R"({"$type": "Note", "text": ")" << n << R"("})";
        ASSERT_TRUE(ContentPack::Mount(root.string()));
    }
    void TearDown() override { fs::remove_all(root); }
    static LoadInfo::Completed Record(std::vector<std::string>* log) {
        return [log](const std::shared_ptr<Object>& o) {
            log->push_back(std::dynamic_pointer_cast<Note>(o)->text);
        };
    }
    fs::path root;
};
}  // namespace

TEST_F(LoadManagerTest, InstantLoadsCallBackInsideLoadAndInRequestOrder) {
    LogCapture log;
    std::vector<std::string> order;
    auto* m = LoadManager::I();
    m->Load("A", [&](const std::shared_ptr<Object>& o) {
        order.push_back(std::dynamic_pointer_cast<Note>(o)->text);
        m->Load("C", Record(&order));  // queued behind B
        order.push_back("a-returns");
    });
    EXPECT_EQ((std::vector<std::string>{"a", "a-returns", "c"}), order);
    m->Load("B", Record(&order));
    m->Load("", Record(&order));
    m->Load("Bad", Record(&order));
    m->Load("A");  // no callback: still loads and releases
    m->Load("C", Record(&order));
    EXPECT_EQ((std::vector<std::string>{"a", "a-returns", "c", "b", "c"}), order);
    EXPECT_TRUE(log.Contains(LogType::Error, "下載路徑錯誤: "));
    EXPECT_TRUE(log.Contains(LogType::Error, "下載失敗: Bad"));
    EXPECT_TRUE(log.Contains(LogType::Log, "# 資源管理 => 下載: A"));
    EXPECT_FALSE(m->IsLoading());
    EXPECT_EQ(0, Addressables::ReferenceCount("A"));
}

TEST_F(LoadManagerTest, SlowLoadsKeepOneInFlightAndAThrowingRequesterDoesNotStallTheQueue) {
    LogCapture log;
    Addressables::SetSimulatedLatencyFrames(2);
    std::vector<std::string> order;
    auto* m = LoadManager::I();
    m->Load("A", [](const std::shared_ptr<Object>&) { throw std::runtime_error("requester failed"); });
    m->Load("B", Record(&order));
    EXPECT_TRUE(m->IsLoading());
    EXPECT_EQ(1u, m->QueuedCount());
    World::Get().RunFrames(8);
    EXPECT_EQ((std::vector<std::string>{"b"}), order);
    EXPECT_TRUE(log.Contains(LogType::Exception, "requester failed"));
    EXPECT_FALSE(m->IsLoading());
    Addressables::SetSimulatedLatencyFrames(0);
}

TEST_F(LoadManagerTest, AddressHelpers) {
    auto note = Tarn::AssetAddressExtension::LoadAssetX<Note>("B", "Assets/ExternalResources/B");
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("b", note->text);
    EXPECT_EQ(nullptr, Tarn::AssetAddressExtension::LoadAssetX<Note>("Nope", ""));
    EXPECT_EQ(1, Addressables::ReferenceCount("B"));
    Tarn::AssetAddressExtension::Release(note.get());
    EXPECT_EQ(0, Addressables::ReferenceCount("B"));
    EXPECT_TRUE(Tarn::AssetAddressExtension::IsNullOrEmpty(nullptr));
    AssetReference empty;
    EXPECT_TRUE(Tarn::AssetAddressExtension::IsNullOrEmpty(&empty));
    Task<std::shared_ptr<Note>> failed = Tarn::AssetAddressExtension::LoadAssetAsyncX<Note>("Nope", "");
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.GetResult(), InvalidKeyException);
    Task<std::shared_ptr<Note>> byRef = Tarn::AssetAddressExtension::LoadAssetX<Note>(AssetReference("C"));
    ASSERT_TRUE(byRef.IsCompleted());
    EXPECT_EQ("c", byRef.GetResult()->text);
}
