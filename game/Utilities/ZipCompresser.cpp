/*
 * Packs and unpacks whole files in memory with zlib's gzip framing. The file calls read
 * everything, convert it and only then write, so a failed read or conversion leaves the target
 * untouched. The inner helpers throw. CompressToFile and DecompressToFile turn those exceptions
 * into warnings, whereas the routine lets them out.
 */
#include "game/Utilities/ZipCompresser.h"

#include <zlib.h>

#include <stdexcept>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"

namespace Tarn::Utilities {

namespace {
constexpr int kGzipWindowBits = 15 + 16;  // zlib's window with a gzip header and trailer
constexpr size_t kBufferSize = 4096;

// Only files of the persistent folder are read: a URL would make this a download.
void RequireLocal(const std::string& name) {
    if (name.find("://") != std::string::npos)
        throw std::invalid_argument("Only local files can be decompressed: " + name);
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = Engine::FileSystem::ReadBytes(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path);
    return std::move(*bytes);
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!Engine::FileSystem::WriteBytes(path, bytes)) throw std::runtime_error("Cannot write " + path);
}
}  // namespace

std::vector<uint8_t> ZipCompresser::Compress(std::span<const uint8_t> bytes) {
    // The zeroed stream leaves the allocator hooks null, which makes zlib use its own.
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start compression");
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. With that
    // much room a single Z_FINISH call can complete.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Ends the stream before the result is tested, so the throw below cannot leak zlib's state.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    return out;
}

std::vector<uint8_t> ZipCompresser::Decompress(std::span<const uint8_t> bytes) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK)
        throw std::runtime_error("gzip: cannot start decompression");
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    std::vector<uint8_t> out;
    uint8_t buffer[kBufferSize];
    int rc = Z_OK;
    // Each pass yields at most 4096 bytes: 10000 unpacked bytes come out as 4096, 4096 and 1808.
    while (rc != Z_STREAM_END) {
        z.next_out = buffer;
        z.avail_out = kBufferSize;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // When the input ran out just as the buffer filled, the next inflate makes no progress
            // and returns an error without a message, hence the fallback text. Empty input ends
            // here too.
            std::string why = z.msg ? z.msg : "truncated data";
            inflateEnd(&z);
            throw std::runtime_error("gzip: " + why);
        }
        out.insert(out.end(), buffer, buffer + (kBufferSize - z.avail_out));
        // Input used up with room left in the buffer and no end mark means the stream was cut
        // short. A full buffer may still have output pending, so that case loops again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            throw std::runtime_error("gzip: truncated data");
        }
    }
    inflateEnd(&z);
    return out;
}

void ZipCompresser::CompressToFile(const std::string& compressFileName, const std::string& sourceFilePath) {
    try {
        std::vector<uint8_t> source = ReadAll(sourceFilePath);
        WriteAll(compressFileName, Compress(source));
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(e.what());
    }
}

void ZipCompresser::Decompress(const std::string& compressFileName, const std::string& decompressFileName) {
    RequireLocal(compressFileName);
    std::vector<uint8_t> packed = ReadAll(compressFileName);
    WriteAll(decompressFileName, Decompress(packed));
}

void ZipCompresser::DecompressToFile(const std::string& compressFileName,
                                     const std::string& decompressFileName) {
    try {
        Decompress(compressFileName, decompressFileName);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(e.what());
    }
}

// Both names are taken by value: the coroutine keeps its own copies across the yield, when the
// caller's strings may be gone.
Engine::Routine ZipCompresser::DecompressToFileAsync(std::string compressFileName,
                                                     std::string decompressFileName) {
    RequireLocal(compressFileName);
    co_await Engine::NextFrame{};
    Decompress(compressFileName, decompressFileName);
}

}  // namespace Tarn::Utilities
