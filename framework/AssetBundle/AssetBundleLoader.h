#pragma once
// Opens the bundle files of one bundle folder with every bundle they depend on, synchronously or
// asynchronously, and closes them again (one, all, or all but a set and what that set needs).
// Dependencies come from the folder's manifest; a variant bundle ("ui.en") opens under the name
// the variant selector picks for its base name ("ui"). The monitor records which bundles are
// loading or open and how long each first load took.
//
// A bundle the download service still has to fetch is never opened (its file is about to be
// replaced), whatever its place in the download; a name that is not a plain relative path is never
// turned into a path, so nothing outside the folder is opened.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/Utilities/ISyncableAsyncResult.h"
#include "framework/Utilities/SyncableValueResult.h"

namespace Basalt::AssetBundle {

using BundlePtr = std::shared_ptr<Engine::AssetBundle>;
using ManifestPtr = std::shared_ptr<Engine::AssetBundleManifest>;

class AssetBundleLoadResult;

// One base name of the folder: the variant it opened under, the open bundle, the open in flight
// and the last asynchronous load that had it as its main bundle.
class AssetBundleEntry {
public:
    explicit AssetBundleEntry(std::string name) : m_name(std::move(name)) {}
    const std::string& AssetBundleName() const { return m_name; }

    std::string AssetBundleNameWithVariant;
    BundlePtr AssetBundle;
    std::shared_ptr<Engine::AssetBundleCreateRequest> CreateRequest;
    std::shared_ptr<AssetBundleLoadResult> LoadingRequest;

    friend bool operator==(const AssetBundleEntry& a, const AssetBundleEntry& b) {
        return a.m_name == b.m_name;
    }

private:
    std::string m_name;
};

using EntryPtr = std::shared_ptr<AssetBundleEntry>;

// The result of one asynchronous load of a bundle with its dependencies.
class AssetBundleLoadResult : public Utilities::ISyncableAsyncResult<BundlePtr>,
                              public std::enable_shared_from_this<AssetBundleLoadResult> {
public:
    // Counts the opens not yet done and waits for them; completes at once when none is pending.
    static std::shared_ptr<AssetBundleLoadResult> Create(
        std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>> requests, const EntryPtr& mainEntry);

    BundlePtr Wait() override;
    Utilities::OnCompleteToken AddOnComplete(Callback callback) override;
    void RemoveOnComplete(Utilities::OnCompleteToken token) override;
    bool IsCompleted() const override { return m_isCompleted; }
    BundlePtr Result() const override { return m_result; }

private:
    AssetBundleLoadResult() = default;
    void Complete(bool success);

    std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>> m_requests;
    std::weak_ptr<AssetBundleEntry> m_mainEntry;
    int m_waitingCount = 0;
    bool m_isCompleted = false;
    BundlePtr m_result;
    std::vector<std::pair<Utilities::OnCompleteToken, Callback>> m_onComplete;
    Utilities::OnCompleteToken m_nextToken = 1;
};

class AssetBundleLoader {
public:
    using VariantSelector = std::function<std::optional<std::string>(const std::string& baseName)>;

    // `loadingPath` ends in "/"; a bundle file is the folder + the name with variant.
    AssetBundleLoader(std::string loadingPath, ManifestPtr manifest, VariantSelector variantSelector);

    BundlePtr Load(const std::string& name);
    Utilities::SyncableValueResult<BundlePtr> LoadAsync(const std::string& name);
    void Unload(const std::string& name);
    void UnloadAll();
    void SafeUnload(const std::vector<std::string>& stayAssetBundleNames);

    EntryPtr GetEntry(const std::string& name) const;
    // The entry's dependencies, depth first in the order met; the entry itself is not among them.
    std::vector<EntryPtr> GetAllDependencies(const EntryPtr& entry) const;
    const std::string& FixVariant(AssetBundleEntry& entry) const;
    static std::string GetAssetBundleNameWithoutVariant(const std::string& name);
    std::string GetAssetBundleNameWithVariant(const std::string& name) const;

    const std::string& LoadingPath() const { return m_loadingPath; }
    const ManifestPtr& Manifest() const { return m_manifest; }

private:
    // The process-wide work set of the dependency walks, in the order entries were added.
    static std::vector<EntryPtr>& WorkSet();
    void Walk(const EntryPtr& entry) const;
    bool Blocked(const AssetBundleEntry& entry) const;
    BundlePtr OpenSync(const EntryPtr& entry) const;
    bool StartOpen(const EntryPtr& entry,
                   std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>>& list) const;
    void UnStandby(AssetBundleEntry& entry) const;
    void Close(AssetBundleEntry& entry) const;
    // The file of a name with variant; nothing for a name that is not a plain relative path.
    std::optional<std::string> FileOf(const std::string& nameWithVariant) const;

    std::string m_loadingPath;
    ManifestPtr m_manifest;
    VariantSelector m_variantSelector;
    std::map<std::string, EntryPtr> m_entries;
    std::vector<std::string> m_order;  // base names in manifest order
};

struct AssetBundleLoadInfo {
    std::string Name;
    float StartTime = 0;
    float LoadTime = 0;
};

// The tables are process-wide; the component only shows them.
class AssetBundleMonitor : public Engine::MonoBehaviour {
public:
    static void StartLoad(const std::string& name);
    static void LoadComplete(const std::string& name);
    static void Unload(const std::string& name);

    // Bundles loading or open, by name with variant.
    static std::map<std::string, AssetBundleLoadInfo>& LoadedAB();
    // The first completed load of every bundle opened in the process.
    static std::map<std::string, AssetBundleLoadInfo>& AllUsedAB();
};

}  // namespace Basalt::AssetBundle
