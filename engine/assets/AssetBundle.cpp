/*
 * Opens tar archives of assets and decodes their contents on demand. ReadArchive checks the index
 * first and copies each accepted member into an entry; LoadFromMemory wraps those entries in a
 * bundle, and LoadFromFile feeds it a file's bytes. Lookups go through Find to Decoded, which
 * caches objects by address. The asynchronous forms queue an operation that a frame hook later
 * finishes by calling the same synchronous methods. Pending operations, the hook and the open
 * count live in one shared state that a world reset replaces.
 */
#include "engine/assets/AssetBundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// A `hook` of 0 means no frame hook is installed yet. `open` goes up when a bundle is made and
// down when it is unloaded, or destroyed while still open.
struct BundleState {
    std::vector<std::shared_ptr<BundleOperation>> pending;
    int hook = 0;
    int open = 0;
};

BundleState& Bundles() {
    // The state is on the heap and is not destroyed at program exit, so a bundle released by a
    // late static destructor can still reach the count.
    static BundleState* s = new BundleState();
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        // Replacing the state drops the queued operations and sets `hook` back to 0, so the next
        // Schedule installs a new hook.
        delete s;
        s = new BundleState();
    });
    return *s;
}

void Refuse(const std::string& source, const std::string& why) {
    Debug::LogError("[AssetBundle] " + source + ": " + why);
}

// Reads the current member's data into `out`, at most `size` bytes; false when the archive ends
// before `size` bytes or holds more.
bool ReadData(archive* a, size_t size, std::string& out) {
    out.assign(size, '\0');
    // One call may deliver fewer bytes than asked for, so reading goes on until `size` is reached,
    // the data ends (0) or an error occurs (negative).
    size_t got = 0;
    while (got < size) {
        la_ssize_t n = archive_read_data(a, out.data() + got, size - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != size) return false;
    // Asking for one byte more must yield 0; a 1 means the member is longer than stated.
    char extra = 0;
    return archive_read_data(a, &extra, 1) == 0;
}

// A hard link in a tar can carry the regular file type, so the link targets are tested as well.
bool IsRegularFile(archive_entry* e) {
    return archive_entry_filetype(e) == AE_IFREG && archive_entry_hardlink(e) == nullptr &&
           archive_entry_symlink(e) == nullptr;
}

// One accepted line of the index. `read` is set once its archive member has been taken, and
// `order` is its position among the accepted entries.
struct IndexEntry {
    std::string address;
    std::string type;
    size_t size = 0;
    bool read = false;
    size_t order = 0;
};

// A document of the wrong shape fails the whole bundle, while a faulty entry is logged and left
// out so the rest still load.
bool ReadIndex(const std::string& text, const std::string& source,
               std::map<std::string, IndexEntry>& byPath) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Refuse(source, std::string("index.json is malformed JSON: ") + e.what());
        return false;
    }
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array()) {
        Refuse(source, "index.json must be {\"assets\": [...]}");
        return false;
    }
    std::set<std::string> addresses;
    size_t order = 0;
    for (const auto& a : json["assets"]) {
        // The contains tests come first because reading a key of a const json object requires it
        // to exist. The unsigned test turns away sizes such as -1 and 12.5.
        if (!a.is_object() || !a.contains("address") || !a["address"].is_string() || !a.contains("path") ||
            !a["path"].is_string() || !a.contains("size") || !a["size"].is_number_unsigned()) {
            Refuse(source,
                   "an index entry needs \"address\" and \"path\" texts and a \"size\"; it is skipped");
            continue;
        }
        IndexEntry e;
        e.address = a["address"].get<std::string>();
        const std::string path = a["path"].get<std::string>();
        const auto size = a["size"].get<uint64_t>();
        // The type is optional and stays empty when absent or not a text.
        if (a.contains("type") && a["type"].is_string()) e.type = a["type"].get<std::string>();
        if (e.address.empty() || path.empty() || path == "index.json") {
            Refuse(source, "an index entry with an empty address or path is skipped");
            continue;
        }
        // Compared in 64 bits, before the cast to size_t below could cut the number down.
        if (size > AssetBundle::kMaxEntryBytes) {
            Refuse(source, "'" + e.address + "' is larger than a bundle entry may be; skipped");
            continue;
        }
        if (!addresses.insert(e.address).second || byPath.count(path)) {
            Refuse(source, "'" + e.address + "' is listed twice; the first entry is used");
            continue;
        }
        e.size = static_cast<size_t>(size);
        // Skipped entries use up no number: of three entries with the second refused, the others
        // get 0 and 1.
        e.order = order++;
        byPath.emplace(path, std::move(e));
    }
    return true;
}

// An empty name or "Object" takes anything. Otherwise the names must match, a GameObject may stand
// for "Prefab", or reflection must show that the asset's runtime type derives from the wanted one;
// a type unknown to reflection fails that last test.
bool TypeAccepts(const Object& asset, std::string_view typeName) {
    if (typeName.empty() || typeName == "Object") return true;
    const std::string_view actual = asset.GetTypeName();
    if (actual == typeName) return true;
    if (typeName == "Prefab" && actual == "GameObject") return true;
    const TypeInfo* want = FindType(typeName);
    const TypeInfo* have = FindType(typeid(asset));
    return want && have && have->IsA(*want);
}

void Schedule(std::shared_ptr<BundleOperation> op);

}  // namespace

// Friends of BundleOperation reach its frame count through here.
struct BundleOperations {
    static void Tick() {
        BundleState& s = Bundles();
        // Works on a copy because finishing an operation runs callbacks, and those may queue more
        // and reallocate the list. Newly queued operations wait for the next tick.
        auto pending = s.pending;
        for (auto& op : pending) {
            if (op->m_done) continue;
            // The count drops before the test, so an operation with 1 frame left finishes in this
            // tick and one with 3 in the third.
            if (--op->m_framesLeft <= 0) op->Finish();
        }
        // The state is fetched again since a callback may have reset the world, which would leave
        // `s` pointing at a deleted object.
        std::erase_if(Bundles().pending, [](const auto& op) { return op->m_done; });
    }
};

namespace {
void Schedule(std::shared_ptr<BundleOperation> op) {
    BundleState& s = Bundles();
    // Installed with the first queued operation and shared by all later ones.
    if (!s.hook) s.hook = World::Get().AddHook(FramePhase::AfterUpdate, [] { BundleOperations::Tick(); });
    s.pending.push_back(std::move(op));
}
}  // namespace

// Lets code outside this source reach Schedule, which has internal linkage.
void BundleOperation::Queue(std::shared_ptr<BundleOperation> op) {
    Schedule(std::move(op));
}

void BundleOperation::Finish() {
    if (m_done) return;
    // The result is produced before `m_done` is set and the callbacks run, so a callback sees a
    // completed operation.
    Run();
    m_done = true;
    // The list is moved out first, so callbacks can use the operation freely; one that adds
    // another callback has it called at once, because `m_done` is already true.
    auto callbacks = std::move(m_completed);
    m_completed.clear();
    for (auto& cb : callbacks) {
        // An exception from one callback is logged and the remaining ones still run.
        try {
            cb();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void BundleOperation::AddCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (m_done) {
        callback();
        return;
    }
    m_completed.push_back(std::move(callback));
}

void AssetBundleCreateRequest::Run() {
    m_bundle =
        m_fromMemory ? AssetBundle::LoadFromMemory(m_bytes, m_path) : AssetBundle::LoadFromFile(m_path);
    // The bundle's entries hold their own copies of the members, so the archive bytes are no
    // longer needed.
    m_bytes.clear();
}

void AssetBundleRequest::Run() {
    // A bundle unloaded while the request was waiting gives an empty result.
    if (!m_bundle || !m_bundle->IsOpen()) return;
    if (m_withSubAssets)
        m_assets = m_bundle->LoadAssetWithSubAssets(m_name, m_typeName);
    else if (auto a = m_bundle->LoadAsset(m_name, m_typeName))
        m_assets.push_back(std::move(a));
}

// Returns false only when the archive or its index is unusable. Faulty or absent members are
// logged and left out, so `out` can hold fewer entries than the index lists.
bool AssetBundle::ReadArchive(const std::string& bytes, const std::string& source, std::vector<Entry>& out) {
    out.clear();
    archive* a = archive_read_new();
    // No compression filter is enabled, so the tar has to be uncompressed.
    archive_read_support_format_tar(a);
    // Frees the reader on every way out of the function.
    struct Closer {
        archive* a;
        ~Closer() { archive_read_free(a); }
    } closer{a};
    if (archive_read_open_memory(a, bytes.data(), bytes.size()) != ARCHIVE_OK) {
        Refuse(source, "not a bundle archive");
        return false;
    }
    archive_entry* e = nullptr;
    // The index has to lead because the members are read in one forward pass and each is checked
    // against it.
    if (archive_read_next_header(a, &e) != ARCHIVE_OK ||
        std::string_view(archive_entry_pathname(e) ? archive_entry_pathname(e) : "") != "index.json") {
        Refuse(source, "not a bundle archive (its first member must be index.json)");
        return false;
    }
    // The size is limited before ReadData allocates a buffer of that length. The negative test
    // precedes the cast, which would turn -1 into a huge number.
    if (!IsRegularFile(e) || !archive_entry_size_is_set(e) || archive_entry_size(e) < 0 ||
        static_cast<uint64_t>(archive_entry_size(e)) > kMaxIndexBytes) {
        Refuse(source, "index.json is not a regular file of a readable size");
        return false;
    }
    std::string indexText;
    if (!ReadData(a, static_cast<size_t>(archive_entry_size(e)), indexText)) {
        Refuse(source, "index.json runs past the end of the archive");
        return false;
    }
    std::map<std::string, IndexEntry> byPath;
    if (!ReadIndex(indexText, source, byPath)) return false;
    std::vector<std::pair<size_t, Entry>> read;
    int r = ARCHIVE_OK;
    // A warning still comes with a usable header; any other result ends the loop. Members skipped
    // with `continue` need no reading, as the next header call moves past their data.
    while ((r = archive_read_next_header(a, &e)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
        const char* rawName = archive_entry_pathname(e);
        const std::string name = rawName ? rawName : "";
        auto it = byPath.find(name);
        if (it == byPath.end()) {
            Refuse(source, "member '" + name + "' is not named by the index; not read");
            continue;
        }
        IndexEntry& ie = it->second;
        if (!IsRegularFile(e)) {
            Refuse(source, "member '" + name + "' is not a regular file; not read");
            continue;
        }
        if (ie.read) {
            Refuse(source, "member '" + name + "' appears twice; the first one is used");
            continue;
        }
        // The index sizes were already held to kMaxEntryBytes, so requiring equality also limits
        // the buffer allocated for the member.
        if (!archive_entry_size_is_set(e) || archive_entry_size(e) < 0 ||
            static_cast<uint64_t>(archive_entry_size(e)) != ie.size) {
            Refuse(source, "member '" + name + "' is not of the size the index gives; not read");
            continue;
        }
        Entry entry{ie.address, ie.type, {}};
        if (!ReadData(a, ie.size, entry.bytes)) {
            Refuse(source, "member '" + name + "' runs past the end of the archive; not read");
            // After a failed read the position in the archive cannot be relied on, so reading
            // stops, and the members read so far are kept.
            break;
        }
        ie.read = true;
        read.emplace_back(ie.order, std::move(entry));
    }
    if (r == ARCHIVE_FATAL) Refuse(source, "the archive ends early");
    for (const auto& [path, ie] : byPath)
        if (!ie.read) Refuse(source, "'" + ie.address + "' is named by the index but not in the archive");
    // Puts the entries in index order whatever the archive order, which decides the order of names
    // and which entry Find meets first. An index of A, B with members stored as B, A still gives
    // A, B.
    std::sort(read.begin(), read.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [order, entry] : read) out.push_back(std::move(entry));
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& bytes,
                                                         const std::string& source) {
    std::vector<Entry> entries;
    if (!ReadArchive(bytes, source, entries)) return nullptr;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_source = source;
    bundle->m_entries = std::move(entries);
    bundle->m_open = true;
    // The object is named after the last part of its source: "packs/ui.bundle" becomes
    // "ui.bundle".
    bundle->SetName(std::filesystem::path(source).filename().string());
    Bundles().open += 1;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    // The error_code form reports a file system failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("[AssetBundle] " + path + ": no bundle file there");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // The stream is in a failed state when the file could not be opened. An empty file gets past
    // this and is refused by ReadArchive, which finds no index.json.
    if (!in) {
        Debug::LogError("[AssetBundle] " + path + ": the file could not be read");
        return nullptr;
    }
    return LoadFromMemory(ss.str(), path);
}

// The path is not looked at until the operation runs, so a missing file shows up as a null bundle
// on completion.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto op = std::make_shared<AssetBundleCreateRequest>();
    op->m_path = path;
    Schedule(op);
    return op;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes,
                                                                           const std::string& source) {
    auto op = std::make_shared<AssetBundleCreateRequest>();
    op->m_path = source;
    // The request owns the bytes, so the caller's buffer need not last until it runs.
    op->m_bytes = std::move(bytes);
    op->m_fromMemory = true;
    Schedule(op);
    return op;
}

AssetBundle::~AssetBundle() {
    // An unloaded bundle has already been taken off the count.
    if (m_open) Bundles().open -= 1;
}

int AssetBundle::OpenCount() {
    return Bundles().open;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : m_entries) out.push_back(e.address);
    return out;
}

bool AssetBundle::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

// Exact addresses are tried over all entries before file names, so an address "Icon" wins over an
// earlier "UI/Icon.png". Without such an entry, "Icon.png" and "Icon" both find "UI/Icon.png". The
// pointer is good until Unload clears the entries.
const AssetBundle::Entry* AssetBundle::Find(std::string_view name) const {
    if (!m_open || name.empty()) return nullptr;
    for (const auto& e : m_entries)
        if (e.address == name) return &e;
    for (const auto& e : m_entries) {
        std::filesystem::path p(e.address);
        if (p.filename().string() == name || p.stem().string() == name) return &e;
    }
    return nullptr;
}

std::shared_ptr<Object> AssetBundle::Decoded(const Entry& entry) {
    // Repeated loads share one object. A destroyed one is no longer alive and is decoded afresh,
    // and a failed decode is not cached, so the next request tries again.
    if (auto it = m_loaded.find(entry.address); it != m_loaded.end() && it->second->IsAlive())
        return it->second;
    // The manifest bundle's one asset has no extension; it is known by its type.
    std::shared_ptr<Object> asset = entry.type == "AssetBundleManifest"
                                        ? AssetBundleManifest::FromJson(entry.bytes, m_source)
                                        : ContentPack::Decode(entry.bytes, entry.address, entry.type);
    if (asset) m_loaded[entry.address] = asset;
    return asset;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, std::string_view typeName) {
    const Entry* entry = Find(name);
    if (!entry) return nullptr;
    auto asset = Decoded(*entry);
    if (!asset) return nullptr;
    // A texture asked for as a sprite gets one made over its full area with a central pivot: 64 by
    // 32 gives Rect(0, 0, 64, 32). It is kept by address, so later requests return the same
    // sprite.
    if (typeName == "Sprite") {
        if (auto texture = std::dynamic_pointer_cast<Texture2D>(asset)) {
            auto& sprite = m_sprites[entry->address];
            if (!sprite) {
                sprite = Sprite::Create(
                    texture,
                    Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                    Vector2(0.5f, 0.5f));
                sprite->SetName(texture->name());
            }
            return sprite;
        }
    }
    // A mismatch returns null without a log line, and the decoded asset stays cached for a request
    // of another type.
    return TypeAccepts(*asset, typeName) ? asset : nullptr;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAssetWithSubAssets(std::string_view name,
                                                                         std::string_view typeName) {
    std::vector<std::shared_ptr<Object>> out;
    const Entry* entry = Find(name);
    if (!entry) return out;
    auto asset = Decoded(*entry);
    if (!asset) return out;
    // For a texture, "Texture2D" gives just the texture, "Sprite" just its sprite, and an empty
    // name or "Object" gives both, texture first.
    if (TypeAccepts(*asset, typeName)) out.push_back(asset);
    if (std::dynamic_pointer_cast<Texture2D>(asset) &&
        (typeName.empty() || typeName == "Object" || typeName == "Sprite"))
        if (auto sprite = LoadAsset(name, "Sprite")) out.push_back(sprite);
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                std::string_view typeName) {
    auto op = std::make_shared<AssetBundleRequest>();
    // Keeps the bundle alive while the request exists; this needs the bundle to be owned by a
    // shared_ptr, as LoadFromMemory arranges.
    op->m_bundle = shared_from_this();
    // The names are copied because the caller's text may be gone by the time the request runs.
    op->m_name = std::string(name);
    op->m_typeName = std::string(typeName);
    Schedule(op);
    return op;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetWithSubAssetsAsync(std::string_view name,
                                                                             std::string_view typeName) {
    auto op = LoadAssetAsync(name, typeName);
    // Setting the flag after queueing is in time, since Schedule only stores the operation and Run
    // comes with a later tick.
    op->m_withSubAssets = true;
    return op;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_open) return;
    // Closing first makes Find fail from here on, and keeps a second Unload or the destructor from
    // lowering the count again.
    m_open = false;
    Bundles().open -= 1;
    m_entries.clear();
    if (unloadAllLoadedObjects) {
        // The maps still own the objects during these loops and let go of them only below. Without
        // the flag the objects are merely released, so those held elsewhere live on.
        for (auto& [address, asset] : m_loaded) Object::Destroy(asset.get());
        for (auto& [address, sprite] : m_sprites) Object::Destroy(sprite.get());
    }
    m_loaded.clear();
    m_sprites.clear();
}

}  // namespace Engine
