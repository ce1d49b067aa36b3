/*
 * Writes a reflected object as a marker, its type's full name, a zero byte and a CBOR body, and
 * reads it back. Pack and Unpack must agree on this layout byte for byte. Unpack checks marker,
 * name and body in that order and touches the target object only after all three pass. The file
 * methods just move the finished bytes to and from disk.
 */
#include "game/Utilities/BinaryAssetFileSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/files/FileSystem.h"
#include "engine/reflection/FieldCodec.h"

namespace Tarn::Utilities {

namespace {
// Written and compared from this one constant; changing it makes bytes written earlier unreadable.
constexpr std::string_view kMagic = "TARNBIN1";
}

std::vector<uint8_t> BinaryAssetFileSystem::Pack(const Engine::TypeInfo& type, const void* object) {
    Engine::Json tree;
    Engine::detail::WriteObjectJson(type, object, tree);
    std::string header(kMagic);
    header += type.FullName();
    std::vector<uint8_t> out;
    for (char c : header) out.push_back(static_cast<uint8_t>(c));
    // The zero ends the name. For a type named A.B the marker takes bytes 0 to 7, the name 8 to
    // 10, the zero 11, and the body starts at 12.
    out.push_back(0);
    std::vector<uint8_t> body = Engine::Json::to_cbor(tree);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void BinaryAssetFileSystem::Unpack(const Engine::TypeInfo& type, void* object,
                                   const std::vector<uint8_t>& bytes) {
    std::string_view typeName = type.FullName();
    // The size is tested first because std::equal reads as many bytes as the marker has.
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        throw std::runtime_error("Not a binary asset");
    auto nameBegin = bytes.begin() + static_cast<std::ptrdiff_t>(kMagic.size());
    auto nameEnd = std::find(nameBegin, bytes.end(), uint8_t{0});
    if (nameEnd == bytes.end()) throw std::runtime_error("Not a binary asset");
    std::string stored(nameBegin, nameEnd);
    // The match is exact, so renaming a type shuts out its older bytes.
    if (stored != typeName)
        throw std::runtime_error("Binary asset holds " + stored + ", not " + std::string(typeName));
    Engine::Json tree;
    // Only parsing is wrapped, turning the library's exception into the runtime_error callers
    // expect; errors from ReadObjectJson pass through unchanged.
    try {
        tree = Engine::Json::from_cbor(nameEnd + 1, bytes.end());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("Corrupt binary asset: ") + e.what());
    }
    Engine::detail::ReadObjectJson(type, object, tree);
}

bool BinaryAssetFileSystem::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Engine::FileSystem::WriteBytes(path, bytes);
}

std::vector<uint8_t> BinaryAssetFileSystem::ReadFile(const std::string& path) {
    auto bytes = Engine::FileSystem::ReadBytes(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path);
    return std::move(*bytes);
}

}  // namespace Tarn::Utilities
