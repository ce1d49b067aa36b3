/*
 * Makes archives as strings in memory, in layers: a tar writer at the bottom, a bundle of an index
 * and its assets above it, and the manifest and text bundles as bundles of a single asset. The
 * index and the archive members are both generated from the same list, and an asset's position in
 * it is the only link between the two. The tar layer does not check what it is given, which is
 * what lets a test write a broken archive. Only WriteFile touches the disk.
 */
#pragma once
// Bundle files made in tests: a plain ustar writer (so a test can also write what the packing
// tool never would: links, devices, sizes that lie, cut archives), the bundle layout (index.json
// first, then assets/0, assets/1, ...), the manifest bundle and a folder of bundles.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace TarnTest {

// The constructor is not explicit, so a member can be written as a braced name and contents, as
// BundleFile does.
struct TarMember {
    TarMember(std::string n, std::string b, char t = '0', std::optional<size_t> size = std::nullopt,
              std::string l = "")
        : name(std::move(n)), bytes(std::move(b)), type(t), headerSize(size), link(std::move(l)) {}
    std::string name;
    std::string bytes;
    char type = '0';                   // '0' file, '1' hard link, '2' symlink, '3'/'4' devices, '5' folder
    std::optional<size_t> headerSize;  // the size written in the header, when it should lie
    std::string link;
};

// Writes each member as a header block of 512 bytes, then its data padded to a whole block.
// Passing false for `endBlocks` leaves off the closing blocks, as in an archive cut short.
inline std::string TarBytes(const std::vector<TarMember>& members, bool endBlocks = true) {
    std::string out;
    for (const auto& m : members) {
        // Zeroed first, so the fields not written below and the ends of short strings are NUL.
        char h[512] = {};
        // Holds at most 99 characters and the NUL; a longer name is cut, since the prefix field is
        // not used.
        std::snprintf(h, 100, "%s", m.name.c_str());
        std::snprintf(h + 100, 8, "%07o", 0644);
        std::snprintf(h + 108, 8, "%07o", 0);
        std::snprintf(h + 116, 8, "%07o", 0);
        // Eleven octal digits and a NUL fill the field: 1000 bytes are written as 00000001750. A
        // given `headerSize` wins over the real size, and types other than '0' default to 0.
        std::snprintf(h + 124, 12, "%011zo", m.headerSize.value_or(m.type == '0' ? m.bytes.size() : 0));
        std::snprintf(h + 136, 12, "%011o", 0);
        h[156] = m.type;
        std::snprintf(h + 157, 100, "%s", m.link.c_str());
        // Six bytes, to take in the NUL after "ustar"; the version that follows has none.
        std::memcpy(h + 257, "ustar", 6);
        std::memcpy(h + 263, "00", 2);
        // The checksum counts its own field as spaces, so it must be summed after every other
        // field is written. A field changed later would make it wrong.
        std::memset(h + 148, ' ', 8);
        unsigned sum = 0;
        for (unsigned char c : h) sum += c;
        std::snprintf(h + 148, 8, "%06o", sum);
        h[155] = ' ';
        out.append(h, 512);
        // Only '0' members carry data; `bytes` on other types is ignored. The data keeps its real
        // length even when the header claims another.
        const std::string& data = m.type == '0' ? m.bytes : std::string();
        out += data;
        // The outer remainder keeps whole blocks from gaining an extra one: 700 bytes get 324 of
        // padding, 512 or 0 bytes get none.
        out.append((512 - data.size() % 512) % 512, '\0');
    }
    if (endBlocks) out.append(1024, '\0');
    return out;
}

struct BundleAsset {
    std::string address;
    std::string type;
    std::string bytes;
};

// The path number is the asset's position, which BundleFile must repeat when it names the members.
inline std::string IndexJson(const std::vector<BundleAsset>& assets) {
    nlohmann::json index = {{"assets", nlohmann::json::array()}};
    for (size_t i = 0; i < assets.size(); ++i)
        index["assets"].push_back({{"address", assets[i].address},
                                   {"path", "assets/" + std::to_string(i)},
                                   {"type", assets[i].type},
                                   {"size", assets[i].bytes.size()}});
    return index.dump();
}

inline std::string BundleFile(const std::vector<BundleAsset>& assets) {
    std::vector<TarMember> members{{"index.json", IndexJson(assets)}};
    for (size_t i = 0; i < assets.size(); ++i)
        members.push_back({"assets/" + std::to_string(i), assets[i].bytes});
    return TarBytes(members);
}

struct ManifestRecord {
    std::string name;
    std::vector<std::string> dependencies;
};

inline std::string ManifestJson(const std::vector<ManifestRecord>& records) {
    nlohmann::json doc = {{"AssetBundles", nlohmann::json::array()},
                          {"AssetBundlesWithVariant", nlohmann::json::array()}};
    for (const auto& r : records) {
        // Every record gets the same hash, so records differ only by name and dependencies.
        doc["AssetBundles"].push_back({{"name", r.name},
                                       {"hash", "00112233445566778899aabbccddeeff"},
                                       {"dependencies", r.dependencies}});
        // The search starts at the second character, so a leading dot does not make a variant:
        // "ui.hd" is listed, ".hidden" is not.
        if (r.name.find('.', 1) != std::string::npos) doc["AssetBundlesWithVariant"].push_back(r.name);
    }
    return doc.dump();
}

inline std::string ManifestBundle(const std::vector<ManifestRecord>& records) {
    return BundleFile({{"AssetBundleManifest", "AssetBundleManifest", ManifestJson(records)}});
}

// Only the size is chosen; the pixels are whatever a new texture holds.
inline std::string PngBytes(int w, int h) {
    Engine::Texture2D t(w, h);
    auto png = Engine::ImageConversion::EncodeToPNG(t);
    return std::string(png.begin(), png.end());
}

// Replaces an existing file. The stream is a temporary, closed at the end of the statement, so the
// file can be read on return.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A text bundle holding "<name>.txt" with the text "<name>", for loader tests.
inline std::string TextBundle(const std::string& name) {
    return BundleFile({{"Bundles/" + name + ".txt", "TextAsset", name}});
}

}  // namespace TarnTest
