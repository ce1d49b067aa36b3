#pragma once
// Bundle files fetched over the web layer into a cache of their own, inside the persistent data
// folder at "BundleCache/<name>/<hash>/__data". A finished transfer whose CRC-32 is asked for
// (not 0) is checked against the file; a mismatch ends it with an error and leaves nothing in the
// cache. Names must pass FileSystem::IsCleanRelativeName; others are refused before anything is
// fetched or written.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebOptions.h"
#include "engine/net/WebRequest.h"

namespace Engine {

// A 128-bit content hash. Its text is 32 lowercase hexadecimal digits, the bytes in order.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 AllSet();
    // 32 hexadecimal digits of either case; nothing otherwise.
    static std::optional<Hash128> Parse(std::string_view text);
    std::string ToString() const;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

namespace BundleCache {
// The cache folder, relative to the persistent data folder.
inline constexpr std::string_view kFolder = "BundleCache";
// Where a finished transfer of (name, hash) lies, relative to the persistent data folder.
std::string EntryPath(std::string_view name, const Hash128& hash);
// Drops one entry; true when nothing of it is left.
bool Drop(std::string_view name, const Hash128& hash);
// Drops the whole cache.
bool Clear();
}  // namespace BundleCache

// The CRC-32 (zlib's) of a file; nothing when it cannot be read.
std::optional<uint32_t> FileCrc32(const std::filesystem::path& file);

class BundleTransfer {
public:
    // Starts a GET of `url` into the cache entry of (name, hash). A refused name or address ends
    // the transfer at once with an error text.
    static std::shared_ptr<BundleTransfer> Start(std::string url, std::string name, Hash128 hash,
                                                 uint32_t crc, WebOptions options);

    bool IsDone();
    // 0 to 1.
    float Progress() const;
    // Empty once done without a fault; otherwise a short text (never the address).
    const std::string& Error();
    void Abort();

    const std::string& Name() const { return m_name; }
    const Hash128& Hash() const { return m_hash; }

private:
    void Settle();
    std::string m_name;
    Hash128 m_hash;
    uint32_t m_crc = 0;
    std::shared_ptr<WebRequest> m_request;
    bool m_settled = false;
    std::string m_error;
};

}  // namespace Engine
