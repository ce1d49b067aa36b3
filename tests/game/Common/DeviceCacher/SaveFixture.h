#pragma once
// A fresh persistent data folder and a fresh save store for every test, and a look at what the
// save file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/FileSystem.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/text/Base64.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "tests/TempFolder.h"

namespace TarnTest {

class SaveFixture : public ::testing::Test {
protected:
    using Branch = Tarn::Branchs::Branch;
    using Env = Tarn::Common::BuildEnvironment;

    SaveFixture() {
        Engine::FileSystem::SetPersistentDataPath(m_temp.Path());
        Tarn::Common::DeviceCacher::Reset();
    }
    ~SaveFixture() override {
        Engine::FileBasedPrefs::SetWriter(nullptr);
        Tarn::Common::DeviceCacher::Reset();
    }

    // A restart of the game: everything in memory is gone, the files stay.
    static void Restart() { Tarn::Common::DeviceCacher::Reset(); }

    static std::filesystem::path SaveFile(Branch branch = Branch::Production, Env env = Env::Release) {
        auto settings = Tarn::Common::DeviceRecordHelper::GetSettings(branch, env);
        return settings.folder / settings.fileName;
    }

    // The stored value under `key` as it is decoded for reading (Base64 undone), read from disk.
    static std::optional<std::string> StoredJson(const std::string& key, Branch branch = Branch::Production,
                                                 Env env = Env::Release) {
        Engine::FileBasedPrefs prefs(Tarn::Common::DeviceRecordHelper::GetSettings(branch, env));
        auto text = prefs.GetString(key);
        if (!text) return std::nullopt;
        return Engine::Base64::Decode(*text);
    }

    static std::optional<int> StoredInt(const std::string& key, Branch branch = Branch::Production,
                                        Env env = Env::Release) {
        return Engine::FileBasedPrefs(Tarn::Common::DeviceRecordHelper::GetSettings(branch, env)).GetInt(key);
    }

    TempFolder m_temp;
};

}  // namespace TarnTest
