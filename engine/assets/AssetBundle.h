#pragma once
// Bundle files: an uncompressed tar archive whose first member, index.json, names the assets and
// the member holding each one's bytes (content/FORMAT.md, "Bundles"). Opening reads the index and
// the members it names; nothing else of the archive is taken: a member the index does not name,
// one of another size than the index says, a member that is not a regular file (a link, a device,
// a folder) or one that runs past the end of the archive is refused with a log line. Assets decode
// through the content pack's decoders by their address's extension, so every content reader
// serves bundles too.
//
// Asynchronous opens and loads finish on a later frame (or at once through Finish); their
// completion callbacks run on the main thread in the order they were added. Closing a bundle
// keeps every object loaded from it alive for whoever holds it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {

class AssetBundle;

// A pending operation: done at a later frame, or now through Finish.
class BundleOperation {
public:
    virtual ~BundleOperation() = default;
    bool isDone() const { return m_done; }
    // Runs the operation now when it is still pending; the callbacks run before it returns.
    void Finish();
    // Called once when the operation is done (at once, when it is done already).
    void AddCompleted(std::function<void()> callback);
    // Puts an operation on the frame loop's list: it finishes on the next frame.
    static void Queue(std::shared_ptr<BundleOperation> op);

protected:
    virtual void Run() = 0;

private:
    friend struct BundleOperations;
    bool m_done = false;
    int m_framesLeft = 1;
    std::vector<std::function<void()>> m_completed;
};

class AssetBundleCreateRequest : public BundleOperation {
public:
    // The opened bundle, or null when the file could not be opened (after isDone).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }

private:
    friend class AssetBundle;
    void Run() override;
    std::string m_path;
    std::string m_bytes;
    bool m_fromMemory = false;
    std::shared_ptr<AssetBundle> m_bundle;
};

class AssetBundleRequest : public BundleOperation {
public:
    // The asset (the first one, for a load with sub-assets), or null.
    std::shared_ptr<Object> asset() const { return m_assets.empty() ? nullptr : m_assets.front(); }
    const std::vector<std::shared_ptr<Object>>& allAssets() const { return m_assets; }

private:
    friend class AssetBundle;
    void Run() override;
    std::shared_ptr<AssetBundle> m_bundle;
    std::string m_name;
    std::string m_typeName;
    bool m_withSubAssets = false;
    std::vector<std::shared_ptr<Object>> m_assets;
};

class AssetBundle : public Object, public std::enable_shared_from_this<AssetBundle> {
public:
    // Entries bigger than this are refused: bundles hold game assets, not archives of archives.
    static constexpr size_t kMaxEntryBytes = 256u << 20;
    static constexpr size_t kMaxIndexBytes = 4u << 20;

    // A bundle file on disk; null, logged, when it is missing or not a readable bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // A bundle from bytes already in memory; `source` names it in log lines.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& bytes,
                                                       const std::string& source = "memory");
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(
        std::string bytes, const std::string& source = "memory");

    std::string_view GetTypeName() const override { return "AssetBundle"; }

    // The addresses of the assets, in index order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // The asset named by its address, its file name or its file name without extension; `typeName`
    // is the requested type without namespace ("" or "Object" for any). An image asked for as a
    // Sprite gives one sprite over the whole image. Null when absent, undecodable or of another
    // type (no message for an absent one: callers log their own).
    std::shared_ptr<Object> LoadAsset(std::string_view name, std::string_view typeName);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, TypeName<T>()));
    }
    // The asset with its sub-assets of the type: an image holds its texture and its sprite.
    std::vector<std::shared_ptr<Object>> LoadAssetWithSubAssets(std::string_view name,
                                                                std::string_view typeName);

    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, std::string_view typeName);
    std::shared_ptr<AssetBundleRequest> LoadAssetWithSubAssetsAsync(std::string_view name,
                                                                    std::string_view typeName);

    // Closes the bundle: its bytes go; objects loaded from it stay alive while held, unless
    // `unloadAllLoadedObjects` marks them destroyed as well.
    void Unload(bool unloadAllLoadedObjects);
    bool IsOpen() const { return m_open; }
    const std::string& Source() const { return m_source; }

    // Open bundles of the process (for inspection and tests).
    static int OpenCount();

    struct Entry {
        std::string address;
        std::string type;
        std::string bytes;
    };
    // Reads an archive into entries; false (logged) when the archive or its index does not read.
    static bool ReadArchive(const std::string& bytes, const std::string& source, std::vector<Entry>& out);

    ~AssetBundle() override;

private:
    AssetBundle() = default;
    const Entry* Find(std::string_view name) const;
    std::shared_ptr<Object> Decoded(const Entry& entry);

    std::string m_source;
    bool m_open = false;
    std::vector<Entry> m_entries;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> m_loaded;  // by address
    std::map<std::string, std::shared_ptr<Object>, std::less<>> m_sprites;
};

}  // namespace Engine
