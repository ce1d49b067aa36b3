#pragma once
// The manifest of a bundle folder: every bundle's name, its direct dependencies and its hash, and
// the names that carry a variant. It is the asset "AssetBundleManifest" of the folder's manifest
// bundle (content/FORMAT.md, "Bundles"). Names are checked as catalog names are
// (FileSystem::IsCleanRelativeName) before anything uses them: a record with another name is
// dropped, and so is a dependency on one, each with a log line, so no path is ever built from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/BundleTransfer.h"

namespace Engine {

class AssetBundleManifest : public Object {
public:
    std::string_view GetTypeName() const override { return "AssetBundleManifest"; }

    // Null, logged, for text that does not read as a manifest.
    static std::shared_ptr<AssetBundleManifest> FromJson(std::string_view text, const std::string& source);

    const std::vector<std::string>& GetAllAssetBundles() const { return m_names; }
    const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return m_withVariant; }
    // Names the manifest does not hold give nothing.
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // Every bundle reached through dependencies, nearest first; a cycle ends where it closes and
    // the bundle itself is never listed.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    // All bits set for a name the manifest does not hold.
    Hash128 GetAssetBundleHash(std::string_view name) const;
    bool Contains(std::string_view name) const;

private:
    struct Record {
        std::string name;
        Hash128 hash = Hash128::AllSet();
        std::vector<std::string> dependencies;
    };
    const Record* Find(std::string_view name) const;
    std::vector<Record> m_records;
    std::vector<std::string> m_names;
    std::vector<std::string> m_withVariant;
};

}  // namespace Engine
