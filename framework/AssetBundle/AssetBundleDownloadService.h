#pragma once
// Brings the bundles of one content version into the download folder: fetches a catalog (from
// the content server or the packaged folder), prepares a request for every bundle that is
// missing or changed, downloads them a few at a time (largest first, polled once per frame),
// moves each finished file into the download folder and rewrites the local "catalog.txt" after
// every file, and records the version once everything arrived.
//
// Names from a catalog are checked before any file is touched (Engine::FileSystem::
// IsCleanRelativeName); a record with another name is refused with a log line. Bundles are data:
// nothing in them is ever run. Transfers go through the web layer (https with certificate checks,
// plain http to loopback only, file: inside the packaged folder only), so a stalled server ends
// as an error by its time-outs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Coroutine.h"
#include "engine/async/Routine.h"
#include "engine/net/BundleTransfer.h"
#include "engine/net/WebOptions.h"
#include "framework/AssetBundle/AssetBundleCatalog.h"
#include "framework/AssetBundle/AssetBundleConfig.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt::AssetBundle {

struct RequestCatalogModel {
    std::string Server;
    std::string Version;
    AssetBundleLoadType LoadType = AssetBundleLoadType::Network;
};

// One bundle to download; the manifest request has no record.
class RequestSet {
public:
    RequestSet(const AssetBundleCatalog& catalog, AssetBundleLoadType loadType);
    explicit RequestSet(std::string assetBundleName);

    const std::string& AssetBundleName() const { return m_assetBundleName; }
    const std::optional<AssetBundleCatalog>& Catalog() const { return m_catalog; }
    AssetBundleLoadType LoadType() const { return m_loadType; }
    Hash128 Hash() const { return m_catalog ? m_catalog->Hash() : Hash128::AllSet(); }
    uint32_t Crc() const { return m_catalog ? m_catalog->Crc() : 0; }
    float FileSize() const { return m_catalog ? m_catalog->FileSize() : 0.0f; }

    std::shared_ptr<Engine::BundleTransfer> Request;

private:
    std::string m_assetBundleName;
    std::optional<AssetBundleCatalog> m_catalog;
    AssetBundleLoadType m_loadType = AssetBundleLoadType::Network;
};

class IDownloadProgress {
public:
    virtual ~IDownloadProgress() = default;
    virtual float Progress() const = 0;
    virtual int TotalAssetAmount() const = 0;
    virtual int DownloadedAssetAmount() const = 0;
    virtual float TotalAssetSize() const = 0;
    virtual float DownloadedAssetSize() const = 0;
};

class DownloadProgress : public IDownloadProgress {
public:
    DownloadProgress(int totalAmount, float totalSize) : m_totalAmount(totalAmount), m_totalSize(totalSize) {}
    float Progress() const override;
    int TotalAssetAmount() const override { return m_totalAmount; }
    int DownloadedAssetAmount() const override { return m_downloadedAmount; }
    float TotalAssetSize() const override { return m_totalSize; }
    float DownloadedAssetSize() const override { return m_downloadedSize + ProgressAssetSize; }
    void OnFinish(float size) {
        ++m_downloadedAmount;
        m_downloadedSize += size;
    }

    // The in-flight share of the latest pass.
    float ProgressAssetSize = 0;

private:
    int m_totalAmount = 0;
    int m_downloadedAmount = 0;
    float m_totalSize = 0;
    float m_downloadedSize = 0;
};

class AssetBundleDownloadService : public MonoSingleton<AssetBundleDownloadService> {
public:
    using CatalogCallback = std::function<void(bool)>;
    using CompleteCallback = std::function<void(bool)>;
    using ProgressCallback = std::function<void(const IDownloadProgress&)>;

    void Awake() override;
    void OnDestroy() override;

    // A routine for the caller to run on the frame loop; onCatalogLoaded is called once.
    Engine::Routine DownloadCatalogs(RequestCatalogModel requestModel, CatalogCallback onCatalogLoaded);
    bool PrepareDownload(AssetBundlePackageType packageType, const std::vector<std::string>& variants);
    bool PrepareLoadFromStreaming(AssetBundlePackageType packageType,
                                  const std::optional<std::vector<std::string>>& targetBundleNames,
                                  const std::vector<std::string>& variants);
    float FetchDownloadSize() const;
    void StartDownload(CompleteCallback onComplete, ProgressCallback onProgress);
    void StopDownload();
    void ClearDownloadCaches();
    std::vector<std::string> GetLocalNotExistBundleNames(const std::vector<std::string>& names) const;
    std::string GetDownloadURL(AssetBundleLoadType loadType) const;

    void RemoveUnusedLocalCatalogs(const AssetBundleCatalogs& remoteCatalogs);
    bool UpdateCatalogFile();
    bool ProcessRequest(std::vector<RequestSet>& requests, DownloadProgress& progress);
    bool SaveAssetBundleFile(const std::string& name, const Hash128& hash);
    void Reset();

    const std::string& DownloadingAssetBundleName() const { return m_downloadingAssetBundleName; }
    bool IsDownloading() const { return m_downloadCoroutine.IsRunning(); }
    // True while a running download still has `name` to fetch (queued or in transfer): its file in
    // the download folder is about to be replaced, so it must not be opened meanwhile.
    bool IsDownloadingBundle(std::string_view name) const;
    int MaxDownloadRequest() const { return m_maxDownloadRequest; }
    const std::vector<RequestSet>& Requests() const { return m_requests; }
    const AssetBundleCatalogs& LocalCatalogs() const { return m_localCatalogs; }
    const AssetBundleCatalogs* StreamingCatalogs() const { return m_streamingCatalogs.get(); }
    const AssetBundleCatalogs* RemoteCatalogs() const { return m_remoteCatalogs.get(); }
    const std::string& DownloadPath() const { return m_downloadPath; }

    // The limits of every transfer (catalog and bundles); the packaged folder is added to the
    // folders a file: address may read. The app's settings and tests narrow them.
    static Engine::WebOptions& TransferOptions();

    static void Reflect(Engine::TypeBuilder<AssetBundleDownloadService>&);

private:
    Engine::Routine ProcessDownload(CompleteCallback onComplete, ProgressCallback onProgress);
    Engine::WebOptions OptionsForTransfer() const;
    bool IsSafeName(const std::string& name) const;
    static bool VariantAllowed(const std::string& name, const std::vector<std::string>& variants,
                               std::string* base);

    bool m_isLoadFromStreaming = false;
    int m_maxDownloadRequest = AssetBundleConfig::MIN_DOWNLOAD_REQUEST;
    std::string m_assetVersion;
    std::vector<std::string> m_variants;
    std::string m_downloadURL;
    std::string m_downloadPath;
    Engine::Coroutine m_downloadCoroutine;
    AssetBundleCatalogs m_localCatalogs;
    std::unique_ptr<AssetBundleCatalogs> m_streamingCatalogs;
    std::unique_ptr<AssetBundleCatalogs> m_remoteCatalogs;
    std::vector<RequestSet> m_requests;
    std::string m_downloadingAssetBundleName;
};

inline const Engine::RegisterComponent<AssetBundleDownloadService> kAssetBundleDownloadServiceComponent;

}  // namespace Basalt::AssetBundle
