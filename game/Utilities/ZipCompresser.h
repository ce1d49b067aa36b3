#pragma once
// Gzip (RFC 1952) compression of whole files in the persistent data folder. The game only ever
// reads local files: a source named by a URL is refused, never fetched.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Routine.h"

namespace Tarn::Utilities {

class ZipCompresser {
public:
    // Failures are logged as warnings.
    static void CompressToFile(const std::string& compressFileName, const std::string& sourceFilePath);
    static void DecompressToFile(const std::string& compressFileName, const std::string& decompressFileName);
    // The same as a step-wise routine (one yield while the file is read); failures are thrown to
    // whatever runs it.
    static Engine::Routine DecompressToFileAsync(std::string compressFileName,
                                                 std::string decompressFileName);

    // The bytes gzip-compressed / gunzipped (through a 4096-byte buffer); throws
    // std::runtime_error on corrupt data.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);

private:
    static void Decompress(const std::string& compressFileName, const std::string& decompressFileName);
};

}  // namespace Tarn::Utilities
