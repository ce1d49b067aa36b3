#pragma once
// The asset-bundle system's constants, folders and URLs, and the stored record of the last
// complete download ("AssetBundle.Setting": a JSON object of AssetBundleVersion,
// AssetBundleVariants, ApplicationVersion and AnyAssetBundleDownloaded, in that order).
//
// The stored record and the app version are read once per process, at first use. The version
// counts only while the app version it was stored with is the running one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AssetBundle/AssetBundleTypes.h"

namespace Basalt::AssetBundle {

struct AssetBundleSettingSet {
    std::optional<std::string> AssetBundleVersion;
    std::vector<std::string> AssetBundleVariants;
    std::optional<std::string> ApplicationVersion;
    bool AnyAssetBundleDownloaded = false;

    std::string ToJson() const;
    // An empty set for text that does not read.
    static AssetBundleSettingSet FromJson(std::string_view text);
};

class AssetBundleConfig {
public:
    static constexpr int MIN_DOWNLOAD_REQUEST = 2;
    static constexpr int MAX_DOWNLOAD_REQUEST = 10;
    static constexpr std::string_view SETTING_KEY = "AssetBundle.Setting";
    static constexpr std::string_view CATALOG_FILE_NAME = "catalog.txt";

    static std::optional<std::string> SavedAssetVersion();
    static std::vector<std::string> SavedAssetVariants();
    static bool AnyAssetBundleDownloaded();
    static void SaveVersion(const std::string& version, const std::vector<std::string>& variants);
    static void SaveSetting();
    static void ClearVersion();
    static void ClearAssetBundlePreferences();

    static std::string GetAssetBundleUrl(std::string_view server, std::string_view version,
                                         AssetBundleLoadType loadType);
    static std::string GetStreamingURL();
    static std::string GetAssetBundleDownloadPath();
    // The download folder relative to the persistent data folder, where files are written.
    static constexpr std::string_view kDownloadFolder = "AssetBundles/";
};

class AssetBundleDef {
public:
    static constexpr std::string_view ASSETBUNDLE_LOAD_TYPE_KEY = "AssetBundleLoadType";

    static std::optional<std::string> GetPlatformName();
    static std::string GetStreamingAssetBundlesPath();
    static AssetBundleLoadType GetAssetBundleLoadType() { return AssetBundleLoadType::Network; }
    static void SetAssetBundleLoadType(AssetBundleLoadType) {}
};

}  // namespace Basalt::AssetBundle
