// Reads, seeks and writes of the scramble stream over fuzzed bytes. The first bytes steer: a
// write of whole groups at a group start must read back as written; everything else may throw
// std::out_of_range but never touches memory outside its buffers.
#include <sstream>
#include <stdexcept>
#include <vector>

#include "framework/Security/AesCustomEncryptionStream.h"
#include "fuzz/FuzzSupport.h"

using namespace Basalt::Security;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int seek = data[0];
    const int count = data[1];
    const bool trace = data[2] & 1;
    std::vector<uint8_t> body(data + 3, data + size);
    MemoryStream inner(body);
    std::ostringstream log;
    AesCustomEncryptionStream stream(inner, trace ? &log : nullptr);
    std::vector<uint8_t> buffer(static_cast<size_t>(count));
    try {
        stream.Seek(seek % (static_cast<int>(body.size()) + 1), SeekOrigin::Begin);
        (void)stream.Read(buffer, 0, count);
    } catch (const std::out_of_range&) {
    }
    // Whole groups written at 0 read back.
    const int whole = static_cast<int>(body.size()) / AesCustomEncryptionStream::PaddingSize *
                      AesCustomEncryptionStream::PaddingSize;
    MemoryStream out;
    AesCustomEncryptionStream writer(out);
    writer.Write(body, 0, whole);
    out.SetPosition(0);
    std::vector<uint8_t> back(static_cast<size_t>(whole));
    if (writer.Read(back, 0, whole) != whole) __builtin_trap();
    if (!std::equal(back.begin(), back.end(), body.begin())) __builtin_trap();
    return 0;
}
