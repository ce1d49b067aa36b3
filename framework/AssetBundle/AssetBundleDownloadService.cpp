#include "framework/AssetBundle/AssetBundleDownloadService.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/app/DeviceInfo.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"
#include "engine/net/WebRequest.h"
#include "engine/reflection/Registration.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

template struct Engine::RegisterComponent<Basalt::AssetBundle::AssetBundleDownloadService>;

namespace Basalt::AssetBundle {

namespace {
constexpr std::string_view kTag = "[AssetBundleDownloadService] - ";

std::string Local(const std::string& name) {
    return std::string(AssetBundleConfig::kDownloadFolder) + name;
}

void Log(const std::string& text) {
    Logger::Log(LogType::AssetBundle, std::string(kTag) + text);
}
void LogError(const std::string& text) {
    Logger::LogError(LogType::AssetBundle, std::string(kTag) + text);
}
std::string Frame() {
    return std::to_string(Engine::Time::frameCount());
}

// A name as it may be shown in a log line: control characters written as \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Engine::WebOptions DefaultOptions() {
    Engine::WebOptions o;
    o.maxBodyBytes = std::size_t(1) << 30;
    o.connectTimeoutMs = 10000;
    o.lowSpeedBytesPerSecond = 1;
    o.lowSpeedSeconds = 20;
    return o;
}
}  // namespace

RequestSet::RequestSet(const AssetBundleCatalog& catalog, AssetBundleLoadType loadType)
    : m_assetBundleName(catalog.AssetBundleName()), m_catalog(catalog), m_loadType(loadType) {}

RequestSet::RequestSet(std::string assetBundleName) : m_assetBundleName(std::move(assetBundleName)) {}

float DownloadProgress::Progress() const {
    if (!(m_totalSize > 0)) return 0.0f;
    return std::clamp(DownloadedAssetSize() / m_totalSize, 0.0f, 1.0f);
}

void AssetBundleDownloadService::Reflect(Engine::TypeBuilder<AssetBundleDownloadService>&) {}

Engine::WebOptions& AssetBundleDownloadService::TransferOptions() {
    static Engine::WebOptions options = DefaultOptions();
    [[maybe_unused]] static const bool reset =
        Engine::WorldReset::Register([] { options = DefaultOptions(); });
    return options;
}

Engine::WebOptions AssetBundleDownloadService::OptionsForTransfer() const {
    Engine::WebOptions o = TransferOptions();
    const std::string packaged = AssetBundleDef::GetStreamingAssetBundlesPath();
    if (packaged.find("://") == std::string::npos) o.fileFolders.push_back(packaged);
    return o;
}

void AssetBundleDownloadService::Awake() {
    MonoSingleton::Awake();
    if (IsDuplicate()) return;
    m_maxDownloadRequest =
        std::clamp(Engine::DeviceInfo::processorCount(), AssetBundleConfig::MIN_DOWNLOAD_REQUEST,
                   AssetBundleConfig::MAX_DOWNLOAD_REQUEST);
    m_downloadPath = AssetBundleConfig::GetAssetBundleDownloadPath();
    if (auto text = Engine::FileSystem::ReadText(Local(std::string(AssetBundleConfig::CATALOG_FILE_NAME)))) {
        try {
            m_localCatalogs.Load(*text);
        } catch (const CatalogFormatError& e) {
            // What read before the fault is kept; the rest is fetched again.
            LogError(std::string("Local AssetBundle Catalog could not be read: ") + e.what());
        }
    }
}

void AssetBundleDownloadService::OnDestroy() {
    MonoSingleton::OnDestroy();
    StopDownload();
}

bool AssetBundleDownloadService::IsSafeName(const std::string& name) const {
    if (Engine::FileSystem::IsCleanRelativeName(name)) return true;
    LogError("Refused AssetBundle name that is not a plain relative path: '" + Printable(name) + "'");
    return false;
}

Engine::Routine AssetBundleDownloadService::DownloadCatalogs(RequestCatalogModel requestModel,
                                                             CatalogCallback onCatalogLoaded) {
    if (IsDownloading()) {
        LogError("AssetBundles are already downloading. Aborting initialization request");
        onCatalogLoaded(false);
        co_return;
    }
    AssetBundleConfig::ClearVersion();
    m_assetVersion = requestModel.Version;
    m_downloadURL = AssetBundleConfig::GetAssetBundleUrl(requestModel.Server, requestModel.Version,
                                                         requestModel.LoadType);
    Log("AssetBundle Download URL: " + m_downloadURL);
    Reset();
    Log("Start downloading AssetBundle Catalog at frame " + Frame());
    if (!Engine::FileSystem::Exists(AssetBundleConfig::kDownloadFolder))
        Engine::FileSystem::CreateDirectory(AssetBundleConfig::kDownloadFolder);

    auto request = Engine::WebRequest::Get(m_downloadURL + std::string(AssetBundleConfig::CATALOG_FILE_NAME),
                                           OptionsForTransfer());
    while (!request->IsDone()) co_await Engine::NextFrame{};
    const Engine::WebResult result = request->Result();
    request.reset();
    if (!result.Succeeded()) {
        const std::string error =
            result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error;
        LogError("AssetBundle Catalog download failed with error: " + error);
        onCatalogLoaded(false);
        co_return;
    }
    Log("Finish downloading AssetBundle Catalog at frame " + Frame());
    // Read into a set of its own first: a catalog that does not read changes no set.
    auto loaded = std::make_unique<AssetBundleCatalogs>();
    try {
        loaded->Load(result.body);
    } catch (const CatalogFormatError& e) {
        LogError(std::string("AssetBundle Catalog could not be read: ") + e.what());
        onCatalogLoaded(false);
        co_return;
    }
    if (requestModel.LoadType == AssetBundleLoadType::Streaming) {
        m_streamingCatalogs = std::move(loaded);
    } else {
        m_remoteCatalogs = std::move(loaded);
        if (requestModel.LoadType == AssetBundleLoadType::Network)
            RemoveUnusedLocalCatalogs(*m_remoteCatalogs);
    }
    onCatalogLoaded(true);
}

void AssetBundleDownloadService::RemoveUnusedLocalCatalogs(const AssetBundleCatalogs& remoteCatalogs) {
    const std::vector<std::string> names = m_localCatalogs.GetAllAssetBundleNames();
    for (const auto& name : names) {
        if (remoteCatalogs.Contains(name)) continue;
        m_localCatalogs.RemoveCatalog(name);
        if (IsSafeName(name)) Engine::FileSystem::Delete(Local(name));
    }
    UpdateCatalogFile();
}

bool AssetBundleDownloadService::UpdateCatalogFile() {
    // Rewritten after every file: atomic, but not flushed to the device, as the bundle files it
    // lists are not either; a catalog lost to a power cut only means downloading again.
    if (!Engine::FileSystem::WriteTextUnflushed(Local(std::string(AssetBundleConfig::CATALOG_FILE_NAME)),
                                                m_localCatalogs.GetText())) {
        LogError("Failed to Save AssetBundle Catalog");
        return false;
    }
    return true;
}

bool AssetBundleDownloadService::VariantAllowed(const std::string& name,
                                                const std::vector<std::string>& variants, std::string* base) {
    const size_t dot = name.find('.', 1);
    if (dot == std::string::npos) {
        if (base) *base = name;
        return true;
    }
    if (base) *base = name.substr(0, dot);
    const std::string variant = name.substr(dot + 1);
    return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

namespace {
void SortLargestFirst(std::vector<RequestSet>& requests) {
    std::stable_sort(requests.begin(), requests.end(),
                     [](const RequestSet& a, const RequestSet& b) { return a.FileSize() > b.FileSize(); });
}
}  // namespace

bool AssetBundleDownloadService::PrepareDownload(AssetBundlePackageType packageType,
                                                 const std::vector<std::string>& variants) {
    m_variants = variants;
    m_requests.clear();
    const AssetBundleCatalogs* source = m_remoteCatalogs ? m_remoteCatalogs.get() : m_streamingCatalogs.get();
    if (!source) return false;
    for (const auto& record : *source) {
        if (static_cast<int32_t>(record.PackageType()) > static_cast<int32_t>(packageType)) continue;
        if (!VariantAllowed(record.AssetBundleName(), variants, nullptr)) continue;
        const AssetBundleCatalog* local = m_localCatalogs.GetCatalog(record.AssetBundleName());
        if (local && local->Crc() == record.Crc()) continue;
        if (!IsSafeName(record.AssetBundleName())) continue;
        const AssetBundleCatalog* packaged =
            m_streamingCatalogs ? m_streamingCatalogs->GetCatalog(record.AssetBundleName()) : nullptr;
        const bool fromPack = packaged && packaged->Crc() == record.Crc();
        m_requests.emplace_back(record,
                                fromPack ? AssetBundleLoadType::Streaming : AssetBundleLoadType::Network);
    }
    if (auto manifest = AssetBundleDef::GetPlatformName()) m_requests.emplace_back(*manifest);
    SortLargestFirst(m_requests);
    return true;
}

bool AssetBundleDownloadService::PrepareLoadFromStreaming(
    AssetBundlePackageType packageType, const std::optional<std::vector<std::string>>& targetBundleNames,
    const std::vector<std::string>& variants) {
    if (!m_streamingCatalogs) return false;
    m_variants = variants;
    m_isLoadFromStreaming = true;
    m_requests.clear();
    auto targeted = [&](const std::string& name) {
        return !targetBundleNames || std::find(targetBundleNames->begin(), targetBundleNames->end(), name) !=
                                         targetBundleNames->end();
    };
    for (const auto& record : *m_streamingCatalogs) {
        if (static_cast<int32_t>(record.PackageType()) > static_cast<int32_t>(packageType)) continue;
        std::string base;
        if (!VariantAllowed(record.AssetBundleName(), variants, &base)) continue;
        if (!targeted(base)) continue;
        const AssetBundleCatalog* local = m_localCatalogs.GetCatalog(record.AssetBundleName());
        if (local && local->Crc() == record.Crc()) continue;
        if (!IsSafeName(record.AssetBundleName())) continue;
        m_requests.emplace_back(record, AssetBundleLoadType::Streaming);
    }
    if (auto manifest = AssetBundleDef::GetPlatformName()) m_requests.emplace_back(*manifest);
    SortLargestFirst(m_requests);
    return true;
}

float AssetBundleDownloadService::FetchDownloadSize() const {
    float size = 0;
    for (const auto& r : m_requests) size += r.FileSize();
    return size;
}

void AssetBundleDownloadService::StartDownload(CompleteCallback onComplete, ProgressCallback onProgress) {
    if (IsDownloading()) {
        LogError("DownloadService either not initialized or already downloading");
        onComplete(false);
        return;
    }
    if (m_requests.empty()) {
        onComplete(true);
        return;
    }
    auto handle = StartCoroutine(ProcessDownload(std::move(onComplete), std::move(onProgress)));
    // A download that ended within its first step has forgotten its handle already.
    if (handle.IsRunning()) m_downloadCoroutine = handle;
}

Engine::Routine AssetBundleDownloadService::ProcessDownload(CompleteCallback onComplete,
                                                            ProgressCallback onProgress) {
    Log("Start download AssetBundle at frame " + Frame());
    float total = 0;
    for (const auto& r : m_requests) total += r.FileSize();
    auto progress = std::make_shared<DownloadProgress>(static_cast<int>(m_requests.size()), total);
    while (true) {
        if (m_requests.empty()) {
            UpdateCatalogFile();
            if (!m_isLoadFromStreaming) AssetBundleConfig::SaveVersion(m_assetVersion, m_variants);
            Log("Finish download AssetBundle at frame " + Frame());
            m_downloadCoroutine = {};  // this routine ends by itself; Reset must not stop it
            Reset();
            onComplete(true);
            co_return;
        }
        if (!ProcessRequest(m_requests, *progress)) {
            m_downloadingAssetBundleName.clear();
            m_downloadCoroutine = {};
            StopDownload();
            onComplete(false);
            co_return;
        }
        onProgress(*progress);
        co_await Engine::NextFrame{};
    }
}

bool AssetBundleDownloadService::ProcessRequest(std::vector<RequestSet>& requests,
                                                DownloadProgress& progress) {
    progress.ProgressAssetSize = 0;
    size_t i = 0;
    while (i < requests.size() && i < static_cast<size_t>(m_maxDownloadRequest)) {
        RequestSet& r = requests[i];
        m_downloadingAssetBundleName = r.AssetBundleName();
        if (!r.Request) {
            r.Request =
                Engine::BundleTransfer::Start(GetDownloadURL(r.LoadType()) + r.AssetBundleName(),
                                              r.AssetBundleName(), r.Hash(), r.Crc(), OptionsForTransfer());
            Log(Engine::Format("Start downloading file '{0}' at frame {1}", r.AssetBundleName(), Frame()));
            ++i;
        } else if (r.Request->IsDone()) {
            const std::string name = r.AssetBundleName();
            if (!r.Request->Error().empty()) {
                Logger::LogError(std::string(kTag) + "Download failed for file " + name +
                                 " with error: " + r.Request->Error());
                return false;
            }
            const Hash128 hash = r.Hash();
            const float size = r.FileSize();
            const std::optional<AssetBundleCatalog> record = r.Catalog();
            r.Request.reset();
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            if (!SaveAssetBundleFile(name, hash)) {
                Logger::LogError(std::string(kTag) + "Download failed for file " + name +
                                 " with error: asset save failed");
                return false;
            }
            if (record) {
                m_localCatalogs.SetCatalog(*record);
                UpdateCatalogFile();
            }
            Log(Engine::Format("Finish downloading file '{0}' at frame {1}", name, Frame()));
            progress.OnFinish(size);
        } else {
            progress.ProgressAssetSize += r.FileSize() * r.Request->Progress();
            ++i;
        }
    }
    return true;
}

bool AssetBundleDownloadService::SaveAssetBundleFile(const std::string& name, const Hash128& hash) {
    const std::string destination = Local(name);
    auto fail = [&] {
        LogError("Failed to Save AssetBundle at Path: " + m_downloadPath + Printable(name));
        return false;
    };
    if (!IsSafeName(name)) return fail();
    const auto full = Engine::FileSystem::Resolve(destination);
    if (!full) return fail();
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(*full, ec)) ||
        std::filesystem::exists(std::filesystem::symlink_status(*full, ec))) {
        if (!Engine::FileSystem::Delete(destination)) return fail();
    } else {
        const size_t slash = destination.rfind('/');
        if (!Engine::FileSystem::CreateDirectory(destination.substr(0, slash))) return fail();
    }
    if (!Engine::FileSystem::Move(Engine::BundleCache::EntryPath(name, hash), destination)) return fail();
    Engine::BundleCache::Drop(name, hash);
    return true;
}

bool AssetBundleDownloadService::IsDownloadingBundle(std::string_view name) const {
    if (name.empty()) return false;
    if (m_downloadingAssetBundleName == name) return true;
    if (!IsDownloading()) return false;
    for (const auto& r : m_requests)
        if (r.AssetBundleName() == name) return true;
    return false;
}

void AssetBundleDownloadService::StopDownload() {
    for (auto& r : m_requests) {
        if (!r.Request) continue;
        r.Request->Abort();
        r.Request.reset();
    }
    m_requests.clear();
    Reset();
}

void AssetBundleDownloadService::Reset() {
    if (m_downloadCoroutine.IsRunning()) StopCoroutine(m_downloadCoroutine);
    m_downloadCoroutine = {};
    m_downloadingAssetBundleName.clear();
    for (auto& r : m_requests)
        if (r.Request) r.Request->Abort();
    m_requests.clear();
    m_isLoadFromStreaming = false;
}

void AssetBundleDownloadService::ClearDownloadCaches() {
    std::string folder(AssetBundleConfig::kDownloadFolder);
    folder.pop_back();
    if (Engine::FileSystem::Exists(folder)) Engine::FileSystem::Delete(folder);
    Engine::BundleCache::Clear();
    m_localCatalogs.Clear();
    UpdateCatalogFile();
    AssetBundleConfig::ClearVersion();
}

std::vector<std::string> AssetBundleDownloadService::GetLocalNotExistBundleNames(
    const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (!m_localCatalogs.Contains(n) && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    if (names.empty()) return names;
    return out;
}

std::string AssetBundleDownloadService::GetDownloadURL(AssetBundleLoadType loadType) const {
    return loadType == AssetBundleLoadType::Streaming ? AssetBundleConfig::GetStreamingURL() : m_downloadURL;
}

}  // namespace Basalt::AssetBundle
