/*
 * Serves a game's content from a folder on disk. A catalog maps addresses and scene names to
 * files, and decoders chosen by file extension turn their bytes into engine objects. Addressed
 * loads go through RunLoad, which shares one object per address, counts references and detects
 * assets that refer to themselves; path loads look under the pack's resources folder and have
 * their own cache. Both routes, and the field codecs at the end, meet in one PackState, which
 * Mount fills and Unmount empties. Nested references re-enter RunLoad while the outer asset is
 * still being decoded, so much of the ordering here exists to survive re-entry.
 */
#include "engine/assets/ContentPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/LipSyncData.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "engine/video/VideoClip.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The cache entry of one address. A count of 0 does not free the asset: strong stays set until
// UnloadUnusedAssets drops it, and weak still finds the object afterwards if someone else holds
// it.
struct CachedAsset {
    std::shared_ptr<Object> strong;  // held while loads are outstanding, until unloaded
    std::weak_ptr<Object> weak;
    int references = 0;
};

// Content nested deeper than this is refused: hand-made trees and settings stay far below it,
// and reading deeper data would recurse without bound.
constexpr size_t kMaxJsonDepth = 256;
// Settings assets that refer to assets that refer to assets...: a chain this long is a mistake.
constexpr size_t kMaxReferenceChain = 64;

// What the mounted pack and its loads share. Unmount clears the parts that belong to one pack;
// decoders, latencyFrames and hook outlive it and go only with a world reset.
struct PackState {
    std::string folder;
    bool mounted = false;
    std::map<std::string, std::string, std::less<>> assets;  // address -> path in the pack
    std::map<std::string, std::string, std::less<>> scenes;
    std::map<std::string, ContentPack::Decoder> decoders;
    std::map<std::string, CachedAsset, std::less<>> cache;  // by address
    std::map<const Object*, std::string> addressOf;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> resources;  // by path
    std::vector<std::shared_ptr<AssetOperationState>> pending;
    int latencyFrames = 0;
    int hook = 0;
    std::vector<std::string> loading;            // addresses being read, outermost first
    std::set<std::string, std::less<>> inCycle;  // refused: they refer to themselves
    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> sprites;  // images asked for as sprites
};

PackState& State() {
    // Held by pointer so that a world reset can swap in a fresh state. A reference returned from
    // here dangles after a reset, so fetch it anew instead of storing it. The fresh state has no
    // decoders and hook 0: built-in decoders come back by themselves, while custom ones must be
    // registered again.
    static PackState* s = new PackState();
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        delete s;
        s = new PackState();
    });
    return *s;
}

// Paths in a catalog stay inside the pack.
bool SafeRelative(const std::string& p) {
    // Works on the text alone and does not touch the disk. A ".." part is refused wherever it
    // stands, so "a/../b" fails too, although it would end up inside the pack.
    fs::path path(p);
    if (p.empty() || path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Binary mode keeps the bytes as they are on disk, which images and sounds need. An empty file
// counts as read: the result is true and out is empty.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// The nesting depth of a JSON value (a scalar is 0), counted without recursion.
size_t JsonDepth(const Json& root) {
    // For {"a": [1]} the root is popped at depth 0 and makes deepest 1, the array at depth 1 makes
    // it 2, and the scalar adds nothing, so the result is 2. An empty object counts as 1.
    size_t deepest = 0;
    std::vector<std::pair<const Json*, size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [json, depth] = stack.back();
        stack.pop_back();
        if (!json->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        // Stops at the first level past the limit, so the result is at most 257, which is all
        // RefuseDeep needs to know.
        if (deepest > kMaxJsonDepth) return deepest;
        for (const Json& child : *json) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// True means the value was refused and the error is already logged, so callers just return.
// Exactly 256 levels still pass.
bool RefuseDeep(const Json& json, const std::string& source) {
    if (JsonDepth(json) <= kMaxJsonDepth) return false;
    Debug::LogError("[Content] " + source + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                    " levels; not read");
    return true;
}

std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

// The files being read on this thread, innermost last. Reading pushes and pops, and ReadingFile
// looks at the back.
thread_local std::vector<std::string> t_reading;

// A material ({"shader": name}) or a render texture ({"width": w, "height": h}) shared by
// address, so a camera, a book and the images showing its pages hold the same one.
std::shared_ptr<Object> DecodeRenderAsset(const Json& json, const std::string& typeName,
                                          const std::string& source) {
    // Expects one of the two type names that DecodeJson sends here; anything but "Material" is
    // treated as a render texture. A missing shader, or one that is not a string, falls back to
    // "Default" without an error.
    if (typeName == "Material") {
        auto shader = json.find("shader");
        auto material = std::make_shared<Material>(shader != json.end() && shader->is_string()
                                                       ? shader->get<std::string>()
                                                       : std::string("Default"));
        material->SetName(Stem(source));
        TypeOf<Material>();
        return material;
    }
    // Missing, textual and fractional sizes become 0, which the range check below then refuses, so
    // 512.0 is rejected while 512 is accepted.
    auto size = [&](const char* name) {
        auto it = json.find(name);
        return it != json.end() && it->is_number_integer() ? it->get<long long>() : 0LL;
    };
    const long long width = size("width"), height = size("height");
    constexpr long long kMaxSide = 4096;
    // The check is made on long long before the casts to int. Otherwise a width of 4294967297
    // could wrap to 1 and pass.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Debug::LogError("[Content] " + source +
                        ": a render texture needs a width and a height from 1 to 4096");
        return nullptr;
    }
    auto texture = std::make_shared<RenderTexture>(static_cast<int>(width), static_cast<int>(height));
    texture->SetName(Stem(source));
    texture->Create();
    TypeOf<RenderTexture>();
    return texture;
}

// Chooses the kind of asset from "$type": absent or "GameObject" gives a Prefab, "Material" and
// "RenderTexture" have their own reader, and Sprite and the ScriptableObject types are filled
// through reflection. Bad content is logged and gives null, which RunLoad turns into a failed
// load.
std::shared_ptr<Object> DecodeJson(const std::string& bytes, std::string_view, const std::string& source) {
    Json json;
    try {
        json = Json::parse(bytes);
    } catch (const std::exception& e) {
        Debug::LogError("[Content] " + source + ": malformed JSON: " + e.what());
        return nullptr;
    }
    if (!json.is_object()) {
        Debug::LogError("[Content] " + source + ": an asset file must hold a JSON object");
        return nullptr;
    }
    // Must come before the prefab and reflection branches, since reading a deeply nested value
    // recurses.
    if (RefuseDeep(json, source)) return nullptr;
    auto typeIt = json.find("$type");
    bool isTree = typeIt == json.end() || (typeIt->is_string() && *typeIt == "GameObject");
    if (isTree) {
        // The JSON is moved into the prefab, so json and typeIt are spent after this line and the
        // branch has to return. The file's stem is used as a name only if the prefab has none of
        // its own.
        auto prefab = std::make_shared<Prefab>(std::make_shared<const Json>(std::move(json)), source);
        if (prefab->name().empty()) prefab->SetName(Stem(source));
        return prefab;
    }
    // Reached when "$type" is present but not a string, such as 5: isTree is false then, and
    // get<std::string>() below would throw outside a try block.
    if (!typeIt->is_string()) {
        Debug::LogError("[Content] " + source + ": \"$type\" must be a type name");
        return nullptr;
    }
    std::string typeName = typeIt->get<std::string>();
    if (typeName == "Material" || typeName == "RenderTexture")
        return DecodeRenderAsset(json, typeName, source);
    const TypeInfo* type = FindType(typeName);
    if (!type) {
        Debug::LogError("[Content] " + source + ": unknown asset type '" + typeName + "'");
        return nullptr;
    }
    // Handled ahead of the ScriptableObject test below, which admits settings types only.
    if (type == &TypeOf<Sprite>()) {
        // A sprite asset: a rect of an image named by address.
        auto sprite = std::make_shared<Sprite>();
        sprite->SetName(Stem(source));
        try {
            type->ReadJson(sprite.get(), json);
        } catch (const std::exception& e) {
            Debug::LogError("[Content] " + source + ": " + e.what());
            return nullptr;
        }
        return sprite;
    }
    const TypeInfo& base = TypeOf<ScriptableObject>();
    if (!type->IsA(base) || !type->CanCreate()) {
        Debug::LogError("[Content] " + source + ": '" + typeName + "' is not a settings asset type");
        return nullptr;
    }
    // The object is created through its TypeInfo, so raw points to the registered type and
    // ReadJson must be given that pointer. UpcastTo yields the ScriptableObject part, whose
    // address may differ under multiple inheritance.
    std::shared_ptr<void> raw = type->Create();
    auto* so = static_cast<ScriptableObject*>(type->UpcastTo(base, raw.get()));
    // Shares ownership with raw but points at the Object part. The object is therefore still
    // destroyed the way Create arranged, whichever pointer is dropped last.
    std::shared_ptr<Object> asset(raw, static_cast<Object*>(so));
    so->SetName(Stem(source));
    try {
        // Lets ContentPack::ReadingFile name this file while the fields are read. It ends with the
        // try block, also when ReadJson throws, so the stack stays balanced.
        ContentPack::Reading reading(source);
        type->ReadJson(raw.get(), json);
    } catch (const std::exception& e) {
        Debug::LogError("[Content] " + source + ": " + e.what());
        return nullptr;
    }
    return asset;
}

std::shared_ptr<Object> DecodeText(const std::string& bytes, std::string_view, const std::string& source) {
    auto t = std::make_shared<TextAsset>(bytes);
    t->SetName(Stem(source));
    return t;
}

std::shared_ptr<Object> DecodePng(const std::string& bytes, std::string_view, const std::string& source) {
    // The 1 by 1 texture is just a target for LoadImage. It is dropped when the bytes cannot be
    // read as an image.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!ImageConversion::LoadImage(*texture, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        Debug::LogError("[Content] " + source + ": not a readable PNG image");
        return nullptr;
    }
    texture->SetName(Stem(source));
    return texture;
}

// Short sounds as WAV, music as Ogg Vorbis; both through the clip decoder.
std::shared_ptr<Object> DecodeAudio(const std::string& bytes, std::string_view, const std::string& source) {
    return AudioClip::Decode(bytes, source);
}

// A voice clip's baked mouth (engine/audio/LipSyncData.h).
std::shared_ptr<Object> DecodeLipSync(const std::string& bytes, std::string_view, const std::string& source) {
    return LipSyncData::Decode(bytes, source);
}

// Cinema clips; their pictures are decoded while they play.
std::shared_ptr<Object> DecodeVideo(const std::string& bytes, std::string_view, const std::string& source) {
    return VideoClip::Decode(bytes, source);
}

// Label fonts (TrueType or OpenType), named after their file.
std::shared_ptr<Object> DecodeFont(const std::string& bytes, std::string_view, const std::string& source) {
    return Font::LoadFromMemory(std::vector<unsigned char>(bytes.begin(), bytes.end()), Stem(source));
}

void EnsureDecoders(PackState& s) {
    // Fills the table only while it is empty. Code that adds a decoder must therefore call this
    // first, or its single entry would keep the built-in ones out. Keys include the dot and match
    // by exact case, so ".PNG" finds nothing here.
    if (!s.decoders.empty()) return;
    TypeOf<Sprite>();  // sprite assets are read by type name
    s.decoders[".png"] = DecodePng;
    for (const char* ext : {".wav", ".ogg"}) s.decoders[ext] = DecodeAudio;
    s.decoders[".lipsync"] = DecodeLipSync;
    for (const char* ext : {".webm", ".ogv", ".mp4"}) s.decoders[ext] = DecodeVideo;
    for (const char* ext : {".json", ".asset", ".prefab"}) s.decoders[ext] = DecodeJson;
    for (const char* ext : {".txt", ".csv", ".bytes"}) s.decoders[ext] = DecodeText;
    for (const char* ext : {".ttf", ".otf"}) s.decoders[ext] = DecodeFont;
}

std::shared_ptr<Object> LoadResource(std::string_view path);

// An image asked for from the resources folder as a sprite: one sprite over it, kept by path.
std::shared_ptr<Object> ResourceAs(std::string_view path, std::shared_ptr<Object> asset,
                                   std::string_view typeName) {
    // Hands the asset back unchanged unless a sprite is wanted and the asset is an image. Null
    // passes through as null, and a sprite asset read from JSON as itself.
    if (typeName != "Sprite") return asset;
    auto texture = std::dynamic_pointer_cast<Texture2D>(asset);
    if (!texture) return asset;
    PackState& s = State();
    // Sprites share the map with the plain assets. The image at "icons/star" has its sprite under
    // "icons/star#Sprite", so asking for both gives two entries that do not clash.
    const std::string key = std::string(path) + "#Sprite";
    if (auto it = s.resources.find(key); it != s.resources.end()) return it->second;
    auto sprite = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Vector2(0.5f, 0.5f));
    sprite->SetName(texture->name());
    s.resources.emplace(key, sprite);
    return sprite;
}

// Compares names first and falls back on reflection for base types. If either type is unknown to
// reflection, the answer is no.
bool OfType(const Object& asset, std::string_view typeName) {
    if (typeName.empty() || typeName == "Object") return true;
    if (asset.GetTypeName() == typeName || (typeName == "Prefab" && asset.GetTypeName() == "GameObject"))
        return true;
    const TypeInfo* want = FindType(typeName);
    const TypeInfo* have = FindType(typeid(asset));
    return want && have && have->IsA(*want);
}

// Treats the path as a single resource first and as a folder second. If both ui.png and a folder
// ui exist, "ui" gives just the image.
std::vector<std::shared_ptr<Object>> LoadAllResources(std::string_view path, std::string_view typeName) {
    std::vector<std::shared_ptr<Object>> out;
    PackState& s = State();
    if (!s.mounted) return out;
    auto keep = [&](std::string_view p, std::shared_ptr<Object> asset) {
        if (!asset) return;
        if (typeName == "Sprite" || typeName.empty() || typeName == "Object") {
            // A pointer that differs from asset means ResourceAs made or found a sprite over an
            // image. A request for "Sprite" then gets the sprite alone, and one for "Object" or
            // for no type gets the image followed by its sprite. Other assets fall through to
            // OfType.
            if (auto sprite = ResourceAs(p, asset, "Sprite"); sprite != asset) {
                if (typeName != "Sprite") out.push_back(asset);
                out.push_back(sprite);
                return;
            }
        }
        if (OfType(*asset, typeName)) out.push_back(std::move(asset));
    };
    if (auto single = LoadResource(path)) {
        keep(path, single);
        return out;
    }
    // An empty path means the whole resources folder: "resources/" loses its trailing slash and
    // becomes "resources".
    std::string rel = "resources/" + std::string(path);
    while (!rel.empty() && rel.back() == '/') rel.pop_back();
    if (!SafeRelative(rel)) return out;
    fs::path folder = fs::path(s.folder) / rel;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<std::string> files;
    // The error_code forms keep a folder that cannot be read from throwing; the walk ends and what
    // was found so far is used. An error inside the loop skips one file, because increment sets ec
    // anew.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path inside = fs::relative(it->path(), fs::path(s.folder) / "resources", ec);
        if (ec) continue;
        if (!s.decoders.count(inside.extension().string())) continue;
        // Stored the way LoadResource expects it, relative to resources, without extension and
        // with forward slashes: resources/ui/star.png becomes "ui/star".
        files.push_back((inside.parent_path() / inside.stem()).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It also puts equal
    // names side by side for unique: ui/star.png and ui/star.json are both "ui/star", and
    // LoadResource finds one asset for them.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const auto& f : files) keep(f, LoadResource(f));
    return out;
}

// Finds the extension by trying each decoder's in the map's sorted order, so with star.json and
// star.png present "star" is the JSON one. The first file that exists decides: if it cannot be
// decoded the result is null and no other extension is tried. Failures are not cached, so asking
// again reads the file again.
std::shared_ptr<Object> LoadResource(std::string_view path) {
    PackState& s = State();
    if (!s.mounted) return nullptr;
    if (auto it = s.resources.find(path); it != s.resources.end()) return it->second;
    std::string rel = "resources/" + std::string(path);
    if (!SafeRelative(rel)) return nullptr;
    EnsureDecoders(s);
    for (const auto& [ext, decoder] : s.decoders) {
        fs::path file = fs::path(s.folder) / (rel + ext);
        if (!fs::is_regular_file(file)) continue;
        auto asset = ContentPack::LoadFile(rel + ext, "");
        if (asset) s.resources.emplace(std::string(path), asset);
        return asset;
    }
    return nullptr;
}

// The message is logged before it is moved into op.error. The changed status also keeps Finish
// from running the operation again.
void Fail(AssetOperationState& op, std::string message) {
    Debug::LogError(message);
    op.status = AsyncOperationStatus::Failed;
    op.error = std::move(message);
}

// An image asked for as a sprite: one sprite over the whole image (pivot at the centre, 100
// pixels per unit), made once per address and kept while someone holds it. It shares the
// image's address and reference count.
std::shared_ptr<Object> SpriteOver(PackState& s, const std::string& address, std::shared_ptr<Object> asset) {
    // Anything that is not an image is returned as it came, and the caller's accept check decides
    // about it.
    auto texture = std::dynamic_pointer_cast<Texture2D>(asset);
    if (!texture) return asset;
    std::weak_ptr<Sprite>& slot = s.sprites[address];
    std::shared_ptr<Sprite> sprite = slot.lock();
    // The texture differs when the image was loaded again while someone still held the old sprite.
    // That sprite shows the old image, so a new one takes over the slot.
    if (!sprite || sprite->texture() != texture) {
        sprite = Sprite::Create(
            texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f));
        sprite->SetName(texture->name());
        slot = sprite;
        // Lets AddressOf and Release work with the sprite's pointer just as with the image's.
        s.addressOf[sprite.get()] = address;
    }
    return sprite;
}

// Completes one load at once: look up the address, reuse or read the asset, convert it to a sprite
// if asked, check its type, then take a reference. Decoding may call back into it for referenced
// assets, so state that spans the LoadFile call must bear changes made by inner loads.
void RunLoad(AssetOperationState& op) {
    PackState& s = State();
    auto pathIt = s.assets.find(op.key);
    if (op.key.empty() || pathIt == s.assets.end()) {
        Fail(op, "[Content] No asset found for address '" + op.key + "'");
        return;
    }
    CachedAsset& cached = s.cache[op.key];  // map nodes stay put while nested loads add entries
    // An object that is still held somewhere is reused even if its count is 0. One that has been
    // destroyed but is still referenced is read afresh.
    std::shared_ptr<Object> asset = cached.weak.lock();
    if (!asset || !asset->IsAlive()) {
        // An address already being read refers back to itself: every asset of the loop is
        // refused, as none of them can be completed.
        if (auto at = std::find(s.loading.begin(), s.loading.end(), op.key); at != s.loading.end()) {
            // With a, b and c being read and c referring to b, the text is "b -> c -> b". Only b
            // and c are marked as part of the loop; a is outside it and merely gets no asset for
            // its reference.
            std::string chain;
            for (auto it = at; it != s.loading.end(); ++it) {
                chain += *it + " -> ";
                s.inCycle.insert(*it);
            }
            Fail(op, "[Content] assets refer to themselves: " + chain + op.key);
            return;
        }
        // Tested before the address is pushed, so 64 assets may be open at once and the 65th is
        // refused.
        if (s.loading.size() >= kMaxReferenceChain) {
            Fail(op, "[Content] The asset at '" + op.key + "' is referred to through more than " +
                         std::to_string(kMaxReferenceChain) + " assets: " + s.loading.front() +
                         " -> ... -> " + op.key);
            return;
        }
        s.loading.push_back(op.key);
        try {
            asset = ContentPack::LoadFile(pathIt->second, op.typeName);
        } catch (...) {
            // Without this a decoder that throws would leave its address in the list, and the next
            // load of it would be reported as a loop.
            s.loading.pop_back();
            throw;
        }
        s.loading.pop_back();
        // The asset may have been decoded although a reference inside it was refused. It is
        // dropped here, as each member of the loop finishes, and so is not cached half complete.
        if (s.inCycle.erase(op.key) > 0) asset.reset();
        if (s.loading.empty()) s.inCycle.clear();
        if (!asset) {
            Fail(op, "[Content] The asset at '" + op.key + "' could not be loaded");
            return;
        }
        // Recorded before the type check, so an asset refused for its type can still be found
        // while someone holds it. The strong pointer and the count wait until the check has
        // passed.
        cached.weak = asset;
        s.addressOf[asset.get()] = op.key;
    }
    if (op.typeName == TypeName<Sprite>()) asset = SpriteOver(s, op.key, std::move(asset));
    if (op.accept && !op.accept(asset.get())) {
        const Object& loaded = *asset;
        const TypeInfo* actual = FindType(typeid(loaded));
        Fail(op, "[Content] The asset at '" + op.key + "' is a " +
                     std::string(actual ? actual->Name() : asset->GetTypeName()) + ", not a " + op.typeName);
        return;
    }
    // Only a successful load takes a reference, and each one does: two loads of an address give a
    // count of 2 and need two releases.
    cached.strong = asset;
    cached.references += 1;
    op.result = asset;
    op.status = AsyncOperationStatus::Succeeded;
}

void TickPending() {
    PackState& s = State();
    // Works on a copy, because Finish runs callbacks that may start new loads or unmount the pack,
    // and both change s.pending. The copied pointers also keep the operations alive meanwhile.
    auto pending = s.pending;
    for (auto& op : pending) {
        if (op->status != AsyncOperationStatus::None) continue;
        // With a latency of 3 the counter goes 2, 1, 0 and the load runs on the third tick. Loads
        // started by a callback are not in the copy and get their first tick in the next frame.
        if (--op->framesLeft <= 0) Addressables::Finish(op);
    }
    std::erase_if(s.pending, [](const auto& op) { return op->status != AsyncOperationStatus::None; });
}

}  // namespace

// Returns false, with the reason logged, if the catalog cannot be used as a whole. Faulty single
// entries are logged and skipped, and the rest of the pack is still mounted.
bool ContentPack::Mount(const std::string& folder) {
    PackState& s = State();
    EnsureDecoders(s);
    std::string text;
    fs::path catalog = fs::path(folder) / "catalog.json";
    if (!ReadFile(catalog, text)) {
        Debug::LogError("[Content] no catalog.json in '" + folder + "'");
        return false;
    }
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        Debug::LogError("[Content] " + catalog.string() + ": malformed JSON: " + e.what());
        return false;
    }
    if (!json.is_object()) {
        Debug::LogError("[Content] " + catalog.string() + ": the catalog must be a JSON object");
        return false;
    }
    // Comes after the catalog has been read and checked, so a failed Mount leaves the previous
    // pack in place.
    Unmount();
    s.folder = folder;
    // Fills one map from one catalog list. A list that is absent is no error, as a pack may have
    // no scenes.
    auto readList = [&](const char* key, const char* nameKey, auto& map) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_array()) {
            Debug::LogError(std::string("[Content] catalog: \"") + key + "\" must be an array");
            return;
        }
        for (const Json& e : *it) {
            // The contains tests must stand before the [] accesses: e is const, and [] on a const
            // JSON object requires the key to exist.
            if (!e.is_object() || !e.contains(nameKey) || !e.contains("path") || !e[nameKey].is_string() ||
                !e["path"].is_string()) {
                Debug::LogError(std::string("[Content] catalog: an entry of \"") + key + "\" needs \"" +
                                nameKey + "\" and \"path\" texts");
                continue;
            }
            std::string name = e[nameKey].get<std::string>();
            std::string path = e["path"].get<std::string>();
            if (!SafeRelative(path)) {
                Debug::LogError("[Content] catalog: '" + path + "' is not a path inside the pack");
                continue;
            }
            if (!map.emplace(name, path).second)
                Debug::LogWarning("[Content] catalog: '" + name +
                                  "' is listed twice; the first entry is used");
        }
    };
    readList("assets", "address", s.assets);
    readList("scenes", "name", s.scenes);
    s.mounted = true;
    // The loaders capture nothing and ask State() on each call, so they follow a later Mount.
    // After Unmount they stay set but yield nothing, since LoadResource checks mounted.
    Resources::SetLoader([](std::string_view path, std::string_view typeName) {
        return ResourceAs(path, LoadResource(path), typeName);
    });
    Resources::SetAllLoader(LoadAllResources);
    for (const auto& [name, path] : s.scenes) {
        // A copy for the lambda to own, because the map entry is gone after the next Unmount.
        std::string file = path;
        SceneManager::RegisterScene(name, [file](Scene) {
            std::string bytes;
            fs::path full = fs::path(State().folder) / file;
            if (!ReadFile(full, bytes)) {
                Debug::LogError("[Content] scene file '" + file + "' could not be read");
                return;
            }
            Json scene;
            try {
                scene = Json::parse(bytes);
            } catch (const std::exception& e) {
                Debug::LogError("[Content] " + file + ": malformed JSON: " + e.what());
                return;
            }
            if (RefuseDeep(scene, file)) return;
            // A scene that is not an object yields end() here, so the test below covers a wrong
            // top level, missing roots and roots that are not an array.
            auto roots = scene.is_object() ? scene.find("roots") : scene.end();
            if (roots == scene.end() || !roots->is_array()) {
                Debug::LogError("[Content] " + file + ": a scene file is {\"roots\": [...]}");
                return;
            }
            // The pointers refer into scene, which must stay alive and unchanged until BuildTrees
            // returns. All roots are passed in one call.
            std::vector<const Json*> trees;
            for (const Json& r : *roots) trees.push_back(&r);
            detail::BuildTrees(trees, nullptr, file);
        });
    }
    // Added once and kept through Unmount. A second hook would tick pending loads twice a frame
    // and halve the simulated latency.
    if (!s.hook) s.hook = World::Get().AddHook(FramePhase::AfterUpdate, TickPending);
    return true;
}

// Objects still held elsewhere live on, but they lose their address: AddressOf gives an empty text
// for them and Release does nothing.
void ContentPack::Unmount() {
    PackState& s = State();
    s.assets.clear();
    s.scenes.clear();
    s.cache.clear();
    s.addressOf.clear();
    s.sprites.clear();
    s.resources.clear();
    s.pending.clear();
    s.mounted = false;
    s.folder.clear();
}

bool ContentPack::IsMounted() {
    return State().mounted;
}
const std::string& ContentPack::Folder() {
    return State().folder;
}

void ContentPack::RegisterDecoder(const std::string& extension, Decoder decoder) {
    PackState& s = State();
    // The built-in decoders must be in place before the new entry, see EnsureDecoders; this order
    // also lets a custom decoder replace a built-in one. The extension needs its dot, because
    // lookups use what fs::path::extension returns.
    EnsureDecoders(s);
    s.decoders[extension] = std::move(decoder);
}

// Reads from the pack folder without caching or counting; RunLoad and LoadResource add that. The
// path is used as given, as both callers pass paths that went through SafeRelative.
std::shared_ptr<Object> ContentPack::LoadFile(const std::string& relativePath,
                                              std::string_view requestedType) {
    PackState& s = State();
    EnsureDecoders(s);
    std::string ext = fs::path(relativePath).extension().string();
    auto it = s.decoders.find(ext);
    if (it == s.decoders.end()) {
        Debug::LogError("[Content] " + relativePath + ": no reader for '" + ext + "' files");
        return nullptr;
    }
    std::string bytes;
    if (!ReadFile(fs::path(s.folder) / relativePath, bytes)) {
        Debug::LogError("[Content] " + relativePath + ": the file could not be read");
        return nullptr;
    }
    return it->second(bytes, requestedType, relativePath);
}

// Like LoadFile, but for bytes the caller already has. No file is opened: source supplies the
// extension that picks the decoder, and the name used for messages and for the asset.
std::shared_ptr<Object> ContentPack::Decode(const std::string& bytes, const std::string& source,
                                            std::string_view requestedType) {
    PackState& s = State();
    EnsureDecoders(s);
    std::string ext = fs::path(source).extension().string();
    auto it = s.decoders.find(ext);
    if (it == s.decoders.end()) {
        Debug::LogError("[Content] " + source + ": no reader for '" + ext + "' files");
        return nullptr;
    }
    return it->second(bytes, requestedType, source);
}

std::string ContentPack::PathOf(std::string_view address) {
    auto& a = State().assets;
    auto it = a.find(address);
    return it == a.end() ? std::string() : it->second;
}

// Comes out in sorted order, as the map keeps its keys sorted.
std::vector<std::string> ContentPack::Addresses() {
    std::vector<std::string> out;
    for (const auto& [address, path] : State().assets) out.push_back(address);
    return out;
}

// ---------------------------------------------------------------- Addressables

std::shared_ptr<AssetOperationState> Addressables::StartLoad(std::string_view key, std::string_view typeName,
                                                             bool (*accept)(const Object*)) {
    auto op = std::make_shared<AssetOperationState>();
    op->key = std::string(key);
    op->typeName = std::string(typeName);
    op->accept = accept;
    PackState& s = State();
    // Without latency the load is finished before the state is returned, so the caller must look
    // at its status and not count on a later callback.
    if (s.latencyFrames > 0) {
        op->framesLeft = s.latencyFrames;
        s.pending.push_back(op);
    } else {
        Finish(op);
    }
    return op;
}

void Addressables::Finish(const std::shared_ptr<AssetOperationState>& state) {
    // Makes a second call harmless, for instance from TickPending after something else has
    // finished the load.
    if (state->status != AsyncOperationStatus::None) return;
    RunLoad(*state);
    // Taken out of the state first, so a callback that adds to completed does not disturb the
    // loop. The clear gives the moved-from list a known empty content.
    auto callbacks = std::move(state->completed);
    state->completed.clear();
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            // One failing callback must not keep the others from running.
            Debug::LogException(e);
        }
    }
}

bool Addressables::Exists(std::string_view key) {
    return State().assets.count(key) > 0;
}

// The released flag makes repeated calls count once. A failed load took no reference, so nothing
// is given back for it.
void Addressables::ReleaseState(const std::shared_ptr<AssetOperationState>& state) {
    if (!state || state->released) return;
    state->released = true;
    if (state->status != AsyncOperationStatus::Succeeded) return;
    auto it = State().cache.find(state->key);
    // The count stops at 0, and the asset stays in memory until UnloadUnusedAssets.
    if (it != State().cache.end() && it->second.references > 0) it->second.references -= 1;
}

// Counts by object and not by operation, so unlike ReleaseState each call gives back one
// reference. Null and objects without an address are ignored.
void Addressables::Release(const Object* asset) {
    std::string address = AddressOf(asset);
    if (address.empty()) return;
    auto it = State().cache.find(address);
    if (it != State().cache.end() && it->second.references > 0) it->second.references -= 1;
}

std::string Addressables::AddressOf(const Object* asset) {
    if (!asset) return {};
    auto& map = State().addressOf;
    auto it = map.find(asset);
    return it == map.end() ? std::string() : it->second;
}

int Addressables::ReferenceCount(std::string_view key) {
    auto it = State().cache.find(key);
    return it == State().cache.end() ? 0 : it->second.references;
}

GameObject* Addressables::InstantiateSync(std::string_view key, Transform* parent) {
    auto prefab = LoadAssetSync<Prefab>(key);
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(*prefab, parent);
    // The instance does not need the load's reference, so it is given back at once. The cache
    // still holds the prefab until UnloadUnusedAssets, which spares repeated calls from reading
    // the file again.
    Release(prefab.get());
    return go;
}

SceneLoadHandle Addressables::LoadSceneAsync(std::string_view key, LoadSceneMode mode, bool activateOnLoad,
                                             int priority) {
    return SceneLoadHandle(World::Get().LoadSceneAsync(key, mode, activateOnLoad, priority));
}

void Addressables::SetSimulatedLatencyFrames(int frames) {
    // Negative values mean 0, so loads finish at once. Loads already waiting keep the frame count
    // they started with.
    State().latencyFrames = frames < 0 ? 0 : frames;
}

void ResourceRequest::Run() {
    m_asset = Resources::Load(m_path, m_typeName);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, std::string_view typeName) {
    auto op = std::make_shared<ResourceRequest>();
    // The views are copied into strings, since the queued request outlives this call.
    op->m_path = std::string(path);
    op->m_typeName = std::string(typeName);
    BundleOperation::Queue(op);
    return op;
}

void Resources::UnloadUnusedAssets() {
    PackState& s = State();
    for (auto& [address, cached] : s.cache) {
        if (cached.references > 0) continue;
        // The entry itself stays, so weak can still find an asset that is in use elsewhere and
        // RunLoad does not make a second copy.
        cached.strong.reset();
    }
    // A use count of 1 means that this map is the sole holder.
    std::erase_if(s.resources, [](const auto& kv) { return kv.second.use_count() == 1; });
    // Has to follow the loop above, because weak shows an asset as gone only after strong is
    // dropped. The keys are raw pointers, and memory that is reused could otherwise give a new
    // object an old address.
    std::erase_if(s.addressOf, [&](const auto& kv) {
        auto it = s.cache.find(kv.second);
        return it == s.cache.end() || it->second.weak.expired();
    });
}

// ---------------------------------------------------------------- field codecs

namespace detail {

// Sorts the JSON of a shared field into none, address or inline object. The text receives the
// address, or the type name of an inline object that has one; without "$type" it is left
// untouched. An empty string and an empty "$ref" both mean none, and "$ref" is looked at first, so
// it wins over "$type" in the same object.
SharedJsonKind ClassifyShared(const Json& in, std::string& text) {
    if (in.is_null()) return SharedJsonKind::Null;
    if (in.is_string()) {
        text = in.get<std::string>();
        return text.empty() ? SharedJsonKind::Null : SharedJsonKind::Address;
    }
    if (in.is_object()) {
        if (auto it = in.find("$ref"); it != in.end()) {
            if (it->is_null()) return SharedJsonKind::Null;
            if (!it->is_string()) throw JsonException("\"$ref\" must be an address");
            text = it->get<std::string>();
            return text.empty() ? SharedJsonKind::Null : SharedJsonKind::Address;
        }
        if (auto it = in.find("$type"); it != in.end()) {
            if (!it->is_string()) throw JsonException("\"$type\" must be a type name");
            text = it->get<std::string>();
        }
        return SharedJsonKind::Inline;
    }
    ThrowJsonExpected(in, "an object, an address or null");
}

// Loads at once, bypassing StartLoad and its simulated latency, because the field being read needs
// its value now. Called while another asset is decoded, it makes RunLoad see the outer addresses,
// which is how loops are found. A failure is logged there.
std::shared_ptr<Object> LoadAssetForField(const std::string& address, std::string_view typeName) {
    auto op = std::make_shared<AssetOperationState>();
    op->key = address;
    op->typeName = std::string(typeName);
    RunLoad(*op);
    return op->result;
}

// Turns a type name from content into a type that may stand in the declared field: known, derived
// from the declared type and creatable. Otherwise it throws, and DecodeJson reports the exception
// with the file's name.
const TypeInfo& InlineTypeFor(const TypeInfo& declared, const std::string& name) {
    const TypeInfo* t = FindType(name);
    if (!t) throw JsonException("unknown type '" + name + "'");
    if (!t->IsA(declared)) throw JsonException("'" + name + "' is not a " + std::string(declared.Name()));
    if (!t->CanCreate()) throw JsonException("'" + name + "' cannot be created");
    return *t;
}

void ReadInline(const TypeInfo& type, void* obj, const Json& in) {
    type.ReadJson(obj, in);
}

void WriteInline(const TypeInfo& type, const void* obj, bool writeTypeName, Json& out) {
    // Written to a separate value first, so that "$type" can go into out ahead of the fields. If
    // the type writes nothing, fields stays null, the loop runs zero times and out is still an
    // empty object.
    Json fields;
    type.WriteJson(obj, fields);
    out = Json::object();
    if (writeTypeName) out["$type"] = std::string(type.Name());
    for (auto& [key, value] : fields.items()) out[key] = value;
}

// The form that ClassifyShared and ReadAssetReference read back: "ui/star" becomes {"$ref":
// "ui/star"}.
void WriteAddress(const std::string& address, Json& out) {
    out = Json::object();
    out["$ref"] = address;
}

void WriteNull(Json& out) {
    out = nullptr;
}

// An asset reference in content: the address text, {"$ref": address}, or null for none.
std::string ReadAssetReference(const Json& in) {
    // Only extracts the address and loads nothing. An object needs a "$ref" that is a string;
    // anything else but null throws.
    if (in.is_string()) return in.get<std::string>();
    if (in.is_object()) {
        auto it = in.find("$ref");
        if (it != in.end() && it->is_string()) return it->get<std::string>();
    }
    if (!in.is_null()) throw JsonException("an asset reference is an address or {\"$ref\": address}");
    return {};
}

std::string AddressOf(const Object* obj) {
    return Addressables::AddressOf(obj);
}

const TypeInfo* RegisteredDynamicType(const std::type_info& type) {
    return FindType(type);
}

}  // namespace detail

std::string_view ContentPack::ReadingFile() {
    // The view points into the stack's own string. Copy it if it is needed after that Reading ends
    // or while another one begins, as a growing vector may move its strings.
    return t_reading.empty() ? std::string_view() : std::string_view(t_reading.back());
}

ContentPack::Reading::Reading(std::string file) {
    t_reading.push_back(std::move(file));
}

ContentPack::Reading::~Reading() {
    // Removes whatever is last, so Reading objects must end in reverse order of their creation, as
    // nested scopes do.
    t_reading.pop_back();
}

}  // namespace Engine
