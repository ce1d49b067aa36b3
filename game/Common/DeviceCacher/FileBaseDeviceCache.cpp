/*
 * Keeps one open store per save file and turns typed records into stored text and back: an object
 * becomes JSON, the JSON becomes Base64, and that goes under a key. Open gives the store of a
 * path, and Init makes one of them current for callers that name none. Read reverses Write, and
 * deals with text it cannot decode by copying the file aside.
 */
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"

#include <map>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"
#include "engine/text/Base64.h"

namespace Tarn::Common {
namespace {

struct Stores {
    // Stores are held by pointer, so a reference from Open stays valid while others are added,
    // until CloseAll or a world reset. The current pointer owns nothing and is cleared before the
    // map.
    std::map<std::string, std::unique_ptr<FileBaseDeviceCache::Store>> open;
    FileBaseDeviceCache::Store* current = nullptr;
};

Stores& S() {
    static Stores stores;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
        stores.current = nullptr;
        stores.open.clear();
    });
    return stores;
}

}  // namespace

FileBaseDeviceCache::Settings FileBaseDeviceCache::DefaultSettings() {
    return Settings{Engine::FileSystem::PersistentDataPath(), "DeviceCache", true, true};
}

FileBaseDeviceCache::Store& FileBaseDeviceCache::Open(const Settings& settings) {
    // Normalizing makes "a/./b" and "a/b" share one store. It works on the text alone and does not
    // resolve links.
    const std::string path = (settings.folder / settings.fileName).lexically_normal().string();
    auto& slot = S().open[path];
    // The settings count only when the store is first made; a later Open of the same path ignores
    // its flags.
    if (!slot) slot = std::make_unique<Store>(settings);
    return *slot;
}

void FileBaseDeviceCache::Init(const Settings& settings) {
    S().current = &Open(settings);
}

void FileBaseDeviceCache::Init() {
    Init(DefaultSettings());
}

FileBaseDeviceCache::Store& FileBaseDeviceCache::Current() {
    if (!S().current) Init();
    return *S().current;
}

void FileBaseDeviceCache::CloseAll() {
    S().current = nullptr;
    S().open.clear();
}

// An object whose JSON is {} is stored as "e30=".
std::string FileBaseDeviceCache::Encode(const Engine::TypeInfo& type, const void* obj) {
    return Engine::Base64::Encode(Engine::JsonUtility::ToJson(type, obj));
}

bool FileBaseDeviceCache::Write(Store& store, std::string_view key, const Engine::TypeInfo& type,
                                const void* obj) {
    // The texts of a record are built in storage kept from the last write, so that rewriting
    // a large record (the photo index) allocates nothing. A record written while another is
    // being encoded (from a serialization hook) gets storage of its own.
    struct Scratch {
        std::string json, text;
        bool busy = false;
    };
    static Scratch scratch;
    if (scratch.busy) return store.SetString(key, Encode(type, obj));
    // Clears the flag even when encoding throws; left set, it would send every later write down
    // the allocating path.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(scratch.busy);
    // AppendJson adds to the end, so the last record's JSON must go first; clearing keeps the
    // storage.
    scratch.json.clear();
    type.AppendJson(obj, scratch.json);
    Engine::Base64::EncodeInto(scratch.json, scratch.text);
    return store.SetString(key, scratch.text);
}

bool FileBaseDeviceCache::Decode(std::string_view text, const Engine::TypeInfo& type, void* obj,
                                 std::string* error) {
    std::string json;
    try {
        json = Engine::Base64::Decode(text);
    } catch (const Engine::Base64FormatException& e) {
        if (error) *error = std::string("not Base64: ") + e.what();
        return false;
    }
    // The JSON reader refuses text that is not UTF-8.
    return Engine::JsonUtility::TryFromJsonStrict(json, type, obj, error);
}

bool FileBaseDeviceCache::Read(Store& store, std::string_view key, const Engine::TypeInfo& type, void* obj) {
    if (!store.HasKey(key)) return false;
    std::optional<std::string> text = store.GetString(key);
    std::string why;
    if (text) {
        // Empty text counts as no record: no copy and no error line.
        if (text->empty()) return false;
        if (Decode(*text, type, obj, &why)) return true;
    } else {
        why = "a number where a record belongs";
    }
    // The copy comes before Forget, while the damaged value is still in place. Callers get false
    // here just as for an absent key.
    auto copy = store.KeepAside();
    store.Forget(key);
    if (!copy) {
        // Saving now would drop the damaged value for good.
        store.MakeReadOnly(
            Engine::Format("its {0} could not be read as {1} ({2}) and the file could not be copied aside",
                           key, type.Name(), why));
        return false;
    }
    Engine::Debug::LogError(
        Engine::Format("[FileBaseDeviceCache] {0} in {1} could not be read as {2} ({3}); the default is "
                       "used. The damaged file is kept at {4}.",
                       key, store.FilePath().string(), type.Name(), why, copy->string()));
    return false;
}

}  // namespace Tarn::Common
