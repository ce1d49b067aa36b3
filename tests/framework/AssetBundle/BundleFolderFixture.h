#pragma once
// A folder of real bundle files with its manifest bundle ("StandaloneLinux"), over the bundle
// version fixture's data folder, logger and world.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "framework/AssetBundle/AssetBundleLoader.h"
#include "tests/BundleBytes.h"
#include "tests/framework/AssetBundle/BundleVersionFixture.h"

namespace TarnTest {

class BundleFolderFixture : public BundleVersionFixture {
protected:
    // Writes one text bundle per record (its asset "<name>.txt" reads "<name>") and the manifest.
    static void WriteFolder(const std::filesystem::path& folder, const std::vector<ManifestRecord>& records,
                            const std::vector<std::string>& leaveOut = {}) {
        std::filesystem::create_directories(folder);
        for (const auto& r : records) {
            if (std::find(leaveOut.begin(), leaveOut.end(), r.name) != leaveOut.end()) continue;
            WriteFile(folder / r.name, TextBundle(r.name));
        }
        WriteFile(folder / "StandaloneLinux", ManifestBundle(records));
    }
    static Basalt::AssetBundle::ManifestPtr ManifestOf(const std::vector<ManifestRecord>& records) {
        return Engine::AssetBundleManifest::FromJson(ManifestJson(records), "test manifest");
    }
    static std::string Dir(const std::filesystem::path& folder) { return folder.string() + "/"; }
    // The text of the bundle's one asset, or "" when it is not open.
    static std::string TextOf(const Basalt::AssetBundle::BundlePtr& bundle) {
        if (!bundle || !bundle->IsOpen() || bundle->GetAllAssetNames().empty()) return "";
        auto text = bundle->LoadAsset<Engine::TextAsset>(bundle->GetAllAssetNames().front());
        return text ? text->text() : "";
    }

    TempFolder bundles;
};

}  // namespace TarnTest
