#include "framework/AssetBundle/AssetBundleConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/assets/ContentPack.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/Utilities/DirectoryHelper.h"

namespace Basalt::AssetBundle {

namespace {
struct ConfigState {
    bool loaded = false;
    std::string appVersion;
    AssetBundleSettingSet setting;
};
// One per process; a fresh world stands for a new process.
ConfigState& State() {
    static ConfigState s;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s = ConfigState(); });
    if (!s.loaded) {
        s.loaded = true;
        s.appVersion = Engine::Application::version();
        s.setting =
            AssetBundleSettingSet::FromJson(Engine::PlayerPrefs::GetString(AssetBundleConfig::SETTING_KEY));
    }
    return s;
}
}  // namespace

std::string AssetBundleSettingSet::ToJson() const {
    nlohmann::ordered_json j;
    j["AssetBundleVersion"] = AssetBundleVersion ? nlohmann::ordered_json(*AssetBundleVersion) : nullptr;
    j["AssetBundleVariants"] = AssetBundleVariants;
    j["ApplicationVersion"] = ApplicationVersion ? nlohmann::ordered_json(*ApplicationVersion) : nullptr;
    j["AnyAssetBundleDownloaded"] = AnyAssetBundleDownloaded;
    return j.dump();
}

AssetBundleSettingSet AssetBundleSettingSet::FromJson(std::string_view text) {
    AssetBundleSettingSet s;
    if (text.empty()) return s;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return s;
    auto text_of = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    s.AssetBundleVersion = text_of("AssetBundleVersion");
    s.ApplicationVersion = text_of("ApplicationVersion");
    if (auto it = j.find("AssetBundleVariants"); it != j.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_string()) s.AssetBundleVariants.push_back(v.get<std::string>());
    if (auto it = j.find("AnyAssetBundleDownloaded"); it != j.end() && it->is_boolean())
        s.AnyAssetBundleDownloaded = it->get<bool>();
    return s;
}

std::optional<std::string> AssetBundleConfig::SavedAssetVersion() {
    auto& s = State();
    if (s.setting.ApplicationVersion && *s.setting.ApplicationVersion == s.appVersion)
        return s.setting.AssetBundleVersion;
    return std::nullopt;
}

std::vector<std::string> AssetBundleConfig::SavedAssetVariants() {
    return State().setting.AssetBundleVariants;
}

bool AssetBundleConfig::AnyAssetBundleDownloaded() {
    return State().setting.AnyAssetBundleDownloaded;
}

void AssetBundleConfig::SaveVersion(const std::string& version, const std::vector<std::string>& variants) {
    auto& s = State();
    s.setting.AssetBundleVersion = version;
    s.setting.AssetBundleVariants = variants;
    s.setting.ApplicationVersion = s.appVersion;
    s.setting.AnyAssetBundleDownloaded = true;
    SaveSetting();
}

void AssetBundleConfig::SaveSetting() {
    Engine::PlayerPrefs::SetString(SETTING_KEY, State().setting.ToJson());
    Engine::PlayerPrefs::Save();
}

void AssetBundleConfig::ClearVersion() {
    State().setting.AssetBundleVersion.reset();
    SaveSetting();
}

void AssetBundleConfig::ClearAssetBundlePreferences() {
    State();  // the in-memory copy is read before the stored one goes
    Engine::PlayerPrefs::DeleteKey(SETTING_KEY);
    Engine::PlayerPrefs::Save();
}

std::string AssetBundleConfig::GetAssetBundleUrl(std::string_view server, std::string_view version,
                                                 AssetBundleLoadType loadType) {
    if (loadType == AssetBundleLoadType::Streaming) return GetStreamingURL();
    if (server.empty() || version.empty()) return {};
    return std::string(server) + std::string(version) + "/" + AssetBundleDef::GetPlatformName().value_or("") +
           "/";
}

std::string AssetBundleConfig::GetStreamingURL() {
    const std::string folder = AssetBundleDef::GetStreamingAssetBundlesPath();
    if (folder.find("://") != std::string::npos) return folder;
    return "file://" + folder;
}

std::string AssetBundleConfig::GetAssetBundleDownloadPath() {
    // Files are written through the file layer's persistent folder; a device without one of its
    // own data folders names that one.
    auto folder = DirectoryHelper::PersistentDataPathInternal();
    return (folder ? *folder : Engine::FileSystem::PersistentDataPath().string()) + "/AssetBundles/";
}

std::optional<std::string> AssetBundleDef::GetPlatformName() {
    if (Engine::Application::isEditor()) return std::nullopt;
    const std::string_view name = Engine::PlatformFolderName(Engine::Application::platform());
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

std::string AssetBundleDef::GetStreamingAssetBundlesPath() {
    std::string folder = Engine::ContentPack::Folder();
    // A plain folder is made absolute so that its file: URL names it wherever the game runs from.
    if (folder.find("://") == std::string::npos && !folder.empty()) {
        std::error_code ec;
        auto absolute = std::filesystem::absolute(folder, ec);
        if (!ec) folder = absolute.lexically_normal().string();
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    }
    return folder + "/AssetBundles/";
}

}  // namespace Basalt::AssetBundle
