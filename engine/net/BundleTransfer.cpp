/*
 * Fetches a bundle into its own cache folder and judges the outcome lazily. Start prepares the
 * folder, clears an old file and launches the web request; nothing here is called back when that
 * request ends. The verdict is made by Settle, which IsDone and Error run first, so a caller has
 * to poll one of them. Settling happens once: m_settled guards it, m_error keeps the outcome, and
 * a failure removes the cache entry.
 */
#include "engine/net/BundleTransfer.h"

#include <zlib.h>

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/files/FileSystem.h"

namespace Engine {
namespace fs = std::filesystem;

Hash128 Hash128::AllSet() {
    Hash128 h;
    h.bytes.fill(0xff);
    return h;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    // The length test also bounds the loop below, whose last read is at index 2 * 15 + 1 = 31.
    if (text.size() != 32) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash128 h;
    for (size_t i = 0; i < 16; ++i) {
        int hi = digit(text[2 * i]), lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        h.bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return h;
}

std::string Hash128::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    for (uint8_t b : bytes) {
        s += kHex[b >> 4];
        s += kHex[b & 15];
    }
    return s;
}

namespace BundleCache {
std::string EntryPath(std::string_view name, const Hash128& hash) {
    return std::string(kFolder) + "/" + std::string(name) + "/" + hash.ToString() + "/__data";
}
bool Drop(std::string_view name, const Hash128& hash) {
    if (!FileSystem::IsCleanRelativeName(name)) return false;
    if (!FileSystem::Delete(std::string(kFolder) + "/" + std::string(name) + "/" + hash.ToString()))
        return false;
    // The name's folders go too once nothing else is in them.
    std::string folder = std::string(kFolder) + "/" + std::string(name);
    // For the name "a/b" this tries BundleCache/a/b, then BundleCache/a, and stops at BundleCache
    // itself, whose length equals kFolder's. The first folder that still holds something, or
    // cannot be read or removed, ends the climb without changing the result.
    while (folder.size() > kFolder.size()) {
        auto path = FileSystem::Resolve(folder);
        std::error_code ec;
        if (!path || !fs::is_empty(*path, ec) || ec || !fs::remove(*path, ec)) break;
        folder.erase(folder.rfind('/'));
    }
    return true;
}
bool Clear() {
    return FileSystem::Delete(kFolder);
}
}  // namespace BundleCache

std::optional<uint32_t> FileCrc32(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> buffer(1 << 16);
    while (in) {
        // The last read usually comes up short and sets the stream's fail state, yet gcount still
        // reports its bytes, so they are added before the loop ends.
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize n = in.gcount();
        if (n > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(n));
    }
    if (in.bad()) return std::nullopt;
    return static_cast<uint32_t>(crc);
}

std::shared_ptr<BundleTransfer> BundleTransfer::Start(std::string url, std::string name, Hash128 hash,
                                                      uint32_t crc, WebOptions options) {
    auto t = std::shared_ptr<BundleTransfer>(new BundleTransfer());
    t->m_name = std::move(name);
    t->m_hash = hash;
    t->m_crc = crc;
    // The name becomes part of a path, so it is tested before any folder is made. A refused
    // transfer is returned already settled and has no m_request.
    if (!FileSystem::IsCleanRelativeName(t->m_name)) {
        t->m_settled = true;
        t->m_error = "bundle name refused";
        return t;
    }
    const std::string entry = BundleCache::EntryPath(t->m_name, hash);
    auto path = FileSystem::Resolve(entry);
    std::error_code ec;
    // The request opens its file without creating folders, so the parent must exist first.
    if (path) fs::create_directories(path->parent_path(), ec);
    if (!path || ec) {
        t->m_settled = true;
        t->m_error = "bundle cache not writable";
        return t;
    }
    // A file from an earlier transfer must not stand in for this one's result. A missing file is
    // no error to remove, and ec is not looked at again.
    fs::remove(*path, ec);
    t->m_request = WebRequest::GetToFile(std::move(url), *path, std::move(options));
    return t;
}

void BundleTransfer::Settle() {
    // A transfer settled by Start or Abort keeps the error it has.
    if (m_settled || !m_request || !m_request->IsDone()) return;
    m_settled = true;
    const WebResult& r = m_request->Result();
    if (!r.error.empty()) {
        m_error = r.error;
    } else if (!r.Succeeded()) {
        m_error = "HTTP status " + std::to_string(r.status);
    } else if (m_crc != 0) {
        // The transfer took the CRC of the bytes as it wrote them: the file is not read back.
        auto path = FileSystem::Resolve(BundleCache::EntryPath(m_name, m_hash));
        // The CRC comes from the request's result, so the file's presence is tested separately.
        std::error_code ec;
        std::optional<uint32_t> crc;
        if (path && fs::is_regular_file(*path, ec)) crc = static_cast<uint32_t>(r.fileCrc32);
        if (!crc)
            m_error = "bundle file unreadable";
        else if (*crc != m_crc)
            m_error = "CRC mismatch";
    }
    if (!m_error.empty()) BundleCache::Drop(m_name, m_hash);
}

bool BundleTransfer::IsDone() {
    Settle();
    return m_settled;
}

float BundleTransfer::Progress() const {
    // This does not settle: the request may already report 1 while the CRC is still unjudged, so
    // completion has to be read from IsDone.
    if (m_settled) return 1.0f;
    return m_request ? m_request->Progress() : 0.0f;
}

const std::string& BundleTransfer::Error() {
    Settle();
    return m_error;
}

void BundleTransfer::Abort() {
    if (m_settled) return;
    // The request closes and removes its part file before Drop deletes the folder that holds it. A
    // request that had ended but was not yet settled loses its stored file too.
    if (m_request) m_request->Abort();
    m_settled = true;
    m_error = "aborted";
    BundleCache::Drop(m_name, m_hash);
}

}  // namespace Engine
