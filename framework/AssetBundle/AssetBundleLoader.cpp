/*
 * Keeps one shared entry per base name, and both kinds of load work through it: the dependencies
 * are walked first, each is opened or joined to an open already in flight, and the main bundle
 * comes last. An asynchronous open puts its bundle into the entry from a completion callback, and
 * the load result counts those callbacks down. The variant name chosen for an entry stays fixed
 * until the entry is closed. Closing first settles the load result held by the entry. The walks
 * share one static list without a lock, so two threads must not walk at the same time.
 */
#include "framework/AssetBundle/AssetBundleLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"
#include "framework/AssetBundle/AssetBundleDownloadService.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

namespace Basalt::AssetBundle {

namespace {
constexpr std::string_view kTag = "[AssetBundleLoader] - ";

void LogError(const std::string& text) {
    Logger::LogError(LogType::AssetBundle, std::string(kTag) + text);
}

// A record leaves the first table when its bundle is closed or fails to open, while the second
// table keeps its records through that.
struct MonitorTables {
    std::map<std::string, AssetBundleLoadInfo> loaded;
    std::map<std::string, AssetBundleLoadInfo> allUsed;
};

// The tables are allocated once and not destroyed at exit, so late callers can still reach them.
// The reset assigns empty tables to the same object, which keeps references to the maps valid.
MonitorTables& Tables() {
    static MonitorTables* t = new MonitorTables();
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { *t = MonitorTables(); });
    return *t;
}
}  // namespace

// ---------------------------------------------------------------- AssetBundleLoadResult

std::shared_ptr<AssetBundleLoadResult> AssetBundleLoadResult::Create(
    std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>> requests, const EntryPtr& mainEntry) {
    // The constructor is private, so make_shared cannot reach it; the result must still be owned
    // by a shared_ptr for weak_ptr and shared_from_this to work.
    std::shared_ptr<AssetBundleLoadResult> result(new AssetBundleLoadResult());
    result->m_requests = std::move(requests);
    result->m_mainEntry = mainEntry;
    // The callbacks hold the result weakly, so a pending open does not keep alive a result that
    // nobody wants any more.
    std::weak_ptr<AssetBundleLoadResult> weak = result;
    for (const auto& request : result->m_requests) {
        if (request->isDone()) continue;
        ++result->m_waitingCount;
        // Added after the entry's own step, so the entry holds its bundle when this runs.
        request->AddCompleted([weak, request] {
            auto self = weak.lock();
            if (!self) return;
            // The first failure completes the whole result with null. A failed open does not lower
            // the count, so with two pending opens and one failure the count stops at 1 and
            // success is not reported later.
            if (!request->assetBundle()) {
                self->Complete(false);
                return;
            }
            if (--self->m_waitingCount == 0) self->Complete(true);
        });
    }
    if (result->m_waitingCount == 0) result->Complete(true);
    return result;
}

// Completion happens once; later calls return at the first line. The main bundle is read from the
// entry, so the result is null if the entry is gone or holds no bundle, even on success.
void AssetBundleLoadResult::Complete(bool success) {
    if (m_isCompleted) return;
    auto entry = m_mainEntry.lock();
    m_result = success && entry ? entry->AssetBundle : nullptr;
    // Set before the callbacks run, so a callback that calls Wait gets the result at once instead
    // of finishing the requests again.
    m_isCompleted = true;
    // Iterates over a copy because a callback may add or remove callbacks, which would invalidate
    // iterators into the member list.
    auto callbacks = m_onComplete;
    for (auto& [token, callback] : callbacks) callback(m_result);
}

BundlePtr AssetBundleLoadResult::Wait() {
    if (m_isCompleted) return m_result;
    // Finishing a request can run callbacks that drop the last outside owner, so this reference
    // keeps the object alive until the return.
    auto keep = shared_from_this();
    for (const auto& request : m_requests) request->Finish();
    return m_result;
}

// Tokens count up from 1 and are not reused, so removing one callback cannot hit another that was
// added later.
Utilities::OnCompleteToken AssetBundleLoadResult::AddOnComplete(Callback callback) {
    const auto token = m_nextToken++;
    m_onComplete.emplace_back(token, std::move(callback));
    return token;
}

void AssetBundleLoadResult::RemoveOnComplete(Utilities::OnCompleteToken token) {
    std::erase_if(m_onComplete, [token](const auto& p) { return p.first == token; });
}

// ---------------------------------------------------------------- AssetBundleLoader

AssetBundleLoader::AssetBundleLoader(std::string loadingPath, ManifestPtr manifest,
                                     VariantSelector variantSelector)
    : m_loadingPath(std::move(loadingPath)),
      m_manifest(std::move(manifest)),
      m_variantSelector(std::move(variantSelector)) {
    if (!m_manifest) return;
    // Variants of one bundle share an entry: "ui.en" and "ui.ja" both reduce to "ui", and the
    // second is skipped. The separate order list is needed because the map sorts by name.
    for (const auto& name : m_manifest->GetAllAssetBundles()) {
        std::string base = GetAssetBundleNameWithoutVariant(name);
        if (m_entries.count(base)) continue;
        m_entries.emplace(base, std::make_shared<AssetBundleEntry>(base));
        m_order.push_back(base);
    }
}

std::vector<EntryPtr>& AssetBundleLoader::WorkSet() {
    static std::vector<EntryPtr>* set = new std::vector<EntryPtr>();
    return *set;
}

// Cuts at the last dot, so "ui.en" gives "ui"; a name without a dot comes back unchanged.
std::string AssetBundleLoader::GetAssetBundleNameWithoutVariant(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string AssetBundleLoader::GetAssetBundleNameWithVariant(const std::string& name) const {
    if (!m_variantSelector) return name;
    auto chosen = m_variantSelector(name);
    return chosen ? *chosen : name;
}

// Asks the selector only while no name is stored. Later walks and opens then use the same variant
// even if the selector's answer changes, until Close clears the name.
const std::string& AssetBundleLoader::FixVariant(AssetBundleEntry& entry) const {
    if (entry.AssetBundleNameWithVariant.empty())
        entry.AssetBundleNameWithVariant = GetAssetBundleNameWithVariant(entry.AssetBundleName());
    return entry.AssetBundleNameWithVariant;
}

EntryPtr AssetBundleLoader::GetEntry(const std::string& name) const {
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second;
}

// Adds an entry before descending into it, so shared and circular dependencies are visited once.
// If a needs b and c, and b needs c, a walk from a adds b, then c, and skips the second c.
// Dependencies with no entry are ignored.
void AssetBundleLoader::Walk(const EntryPtr& entry) const {
    if (!m_manifest) return;
    auto& set = WorkSet();
    for (const auto& dep : m_manifest->GetDirectDependencies(FixVariant(*entry))) {
        EntryPtr found = GetEntry(GetAssetBundleNameWithoutVariant(dep));
        if (!found) continue;
        if (std::find(set.begin(), set.end(), found) != set.end()) continue;
        set.push_back(found);
        Walk(found);
    }
}

std::vector<EntryPtr> AssetBundleLoader::GetAllDependencies(const EntryPtr& entry) const {
    auto& set = WorkSet();
    set.clear();
    // The start entry goes in first so that a cycle leading back to it ends there; it is taken out
    // again after the walk.
    set.push_back(entry);
    Walk(entry);
    std::erase(set, entry);
    // Copied before clearing because the list is shared with the next walk.
    std::vector<EntryPtr> out = set;
    set.clear();
    return out;
}

// Checks the base name, the variant already fixed and the variant the selector would pick now,
// since the last two can differ after a change of selection. Without a download service nothing is
// blocked.
bool AssetBundleLoader::Blocked(const AssetBundleEntry& entry) const {
    auto* service = AssetBundleDownloadService::I();
    if (!service) return false;
    const bool downloading =
        service->IsDownloadingBundle(entry.AssetBundleName()) ||
        (!entry.AssetBundleNameWithVariant.empty() &&
         service->IsDownloadingBundle(entry.AssetBundleNameWithVariant)) ||
        service->IsDownloadingBundle(GetAssetBundleNameWithVariant(entry.AssetBundleName()));
    if (downloading) LogError("Now downloading AssetBundles. AssetBundle load request is blocked.");
    return downloading;
}

std::optional<std::string> AssetBundleLoader::FileOf(const std::string& nameWithVariant) const {
    if (!Engine::FileSystem::IsCleanRelativeName(nameWithVariant)) {
        LogError("Refused AssetBundle name that is not a plain relative path.");
        return std::nullopt;
    }
    return m_loadingPath + nameWithVariant;
}

BundlePtr AssetBundleLoader::OpenSync(const EntryPtr& entry) const {
    if (entry->AssetBundle) return entry->AssetBundle;
    if (entry->CreateRequest) {
        // A local copy is needed because the completion callback clears the entry's own pointer
        // while Finish is being called.
        auto request = entry->CreateRequest;
        request->Finish();
        return request->assetBundle();
    }
    if (Blocked(*entry)) return nullptr;
    const std::string name = FixVariant(*entry);
    auto file = FileOf(name);
    if (!file) return nullptr;
    // Recorded under the name with variant before the file is opened, so the time covers the open;
    // a failure removes the record again.
    AssetBundleMonitor::StartLoad(name);
    BundlePtr bundle = Engine::AssetBundle::LoadFromFile(*file);
    if (bundle) {
        AssetBundleMonitor::LoadComplete(name);
        entry->AssetBundle = bundle;
    } else {
        AssetBundleMonitor::Unload(name);
    }
    return bundle;
}

// Returns null as soon as one dependency fails, without opening the main bundle. Dependencies
// opened before that stay open.
BundlePtr AssetBundleLoader::Load(const std::string& name) {
    EntryPtr entry = GetEntry(name);
    if (!entry) {
        LogError("Unknown AssetBundle name. " + name);
        return nullptr;
    }
    // An asynchronous load of the same bundle is finished and its result returned, rather than
    // opening the files a second time.
    if (entry->LoadingRequest) return entry->LoadingRequest->Wait();
    for (const auto& dep : GetAllDependencies(entry))
        if (!OpenSync(dep)) return nullptr;
    return OpenSync(entry);
}

// Returns false when the open is refused. True means the bundle is already open, with nothing
// added to the list, or that its request was added for the caller to wait on.
bool AssetBundleLoader::StartOpen(
    const EntryPtr& entry, std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>>& list) const {
    if (entry->AssetBundle) return true;
    if (!entry->CreateRequest) {
        if (Blocked(*entry)) return false;
        const std::string name = FixVariant(*entry);
        auto file = FileOf(name);
        if (!file) return false;
        AssetBundleMonitor::StartLoad(name);
        auto request = Engine::AssetBundle::LoadFromFileAsync(*file);
        entry->CreateRequest = request;
        // The request outlives its callback's need for the entry, so the entry is held weakly; the
        // monitor is updated even when the entry is gone.
        std::weak_ptr<AssetBundleEntry> weak = entry;
        request->AddCompleted([weak, request, name] {
            if (request->assetBundle())
                AssetBundleMonitor::LoadComplete(name);
            else
                AssetBundleMonitor::Unload(name);
            auto e = weak.lock();
            if (!e) return;
            if (request->assetBundle()) e->AssetBundle = request->assetBundle();
            // Clears the pointer only if it still refers to this request, so a newer open is left
            // alone.
            if (e->CreateRequest == request) e->CreateRequest.reset();
        });
    }
    list.push_back(entry->CreateRequest);
    return true;
}

Utilities::SyncableValueResult<BundlePtr> AssetBundleLoader::LoadAsync(const std::string& name) {
    using Result = Utilities::SyncableValueResult<BundlePtr>;
    EntryPtr entry = GetEntry(name);
    if (!entry) {
        LogError("Unknown AssetBundle name. " + name);
        return Result(BundlePtr());
    }
    // The result stays on the entry after it completes, so repeated calls share it until the entry
    // is unloaded.
    if (entry->LoadingRequest)
        return Result(
            std::static_pointer_cast<Utilities::ISyncableAsyncResult<BundlePtr>>(entry->LoadingRequest));
    std::vector<std::shared_ptr<Engine::AssetBundleCreateRequest>> list;
    for (const auto& dep : GetAllDependencies(entry))
        if (!StartOpen(dep, list)) return Result(BundlePtr());
    if (!StartOpen(entry, list)) return Result(BundlePtr());
    auto result = AssetBundleLoadResult::Create(std::move(list), entry);
    entry->LoadingRequest = result;
    return Result(std::static_pointer_cast<Utilities::ISyncableAsyncResult<BundlePtr>>(result));
}

// Forces the entry's asynchronous load to its end and then forgets it. The throw covers a Wait
// that returns before the result is complete, so an unfinished load is not dropped.
void AssetBundleLoader::UnStandby(AssetBundleEntry& entry) const {
    if (!entry.LoadingRequest) return;
    auto request = entry.LoadingRequest;
    request->Wait();
    if (!request->IsCompleted()) throw std::logic_error("invalid recursive load request.");
    entry.LoadingRequest.reset();
}

// The load is settled first because it may still be about to put a bundle into the entry. The
// monitor record is removed under the name it was opened with, and clearing that name lets the
// next open choose a variant afresh.
void AssetBundleLoader::Close(AssetBundleEntry& entry) const {
    UnStandby(entry);
    if (entry.AssetBundle) {
        AssetBundleMonitor::Unload(entry.AssetBundleNameWithVariant.empty()
                                       ? entry.AssetBundleName()
                                       : entry.AssetBundleNameWithVariant);
        entry.AssetBundle->Unload(false);
        entry.AssetBundle.reset();
    }
    entry.AssetBundleNameWithVariant.clear();
}

void AssetBundleLoader::Unload(const std::string& name) {
    EntryPtr entry = GetEntry(name);
    if (!entry) return;
    // Loads of other bundles may depend on this one, so the load results of all entries are
    // settled before it closes. Its own dependencies stay open.
    for (const auto& base : m_order) UnStandby(*m_entries.at(base));
    Close(*entry);
}

void AssetBundleLoader::UnloadAll() {
    for (const auto& base : m_order) Close(*m_entries.at(base));
}

// With "ui" to stay and "ui" needing "shared", both are kept and an open "map" is closed. Unknown
// names are ignored.
void AssetBundleLoader::SafeUnload(const std::vector<std::string>& stayAssetBundleNames) {
    auto& set = WorkSet();
    set.clear();
    for (const auto& name : stayAssetBundleNames) {
        EntryPtr entry = GetEntry(name);
        if (!entry || std::find(set.begin(), set.end(), entry) != set.end()) continue;
        set.push_back(entry);
        Walk(entry);
    }
    // Copied and cleared before the Wait calls below, whose callbacks may start another walk on
    // the shared list.
    const std::vector<EntryPtr> stay = set;
    set.clear();
    std::vector<EntryPtr> closing;
    for (const auto& base : m_order) {
        const EntryPtr& entry = m_entries.at(base);
        if (std::find(stay.begin(), stay.end(), entry) != stay.end()) continue;
        if (entry->AssetBundle || (entry->LoadingRequest && entry->LoadingRequest->Wait()))
            closing.push_back(entry);
    }
    for (const auto& entry : closing) Close(*entry);
}

// ---------------------------------------------------------------- AssetBundleMonitor

std::map<std::string, AssetBundleLoadInfo>& AssetBundleMonitor::LoadedAB() {
    return Tables().loaded;
}

std::map<std::string, AssetBundleLoadInfo>& AssetBundleMonitor::AllUsedAB() {
    return Tables().allUsed;
}

void AssetBundleMonitor::StartLoad(const std::string& name) {
    LoadedAB()[name] = AssetBundleLoadInfo{name, Engine::Time::realtimeSinceStartup(), 0};
}

// A load started at 10.0 and completed at 10.25 gets a LoadTime of 0.25. If the record was removed
// meanwhile nothing is stored, and emplace leaves an earlier entry in the second table as it was.
void AssetBundleMonitor::LoadComplete(const std::string& name) {
    auto it = LoadedAB().find(name);
    if (it == LoadedAB().end()) return;
    it->second.LoadTime = Engine::Time::realtimeSinceStartup() - it->second.StartTime;
    AllUsedAB().emplace(name, it->second);
}

void AssetBundleMonitor::Unload(const std::string& name) {
    LoadedAB().erase(name);
}

}  // namespace Basalt::AssetBundle
