#pragma once
// What a finished web request gives back. `error` is empty when a reply arrived (whatever its
// status); otherwise it is one of our own short texts, which never carry the address.
#include <string>

namespace Engine {

struct WebResult {
    long status = 0;    // the HTTP status; 200 for a file read; 0 when nothing answered
    std::string body;   // the reply of a transfer to memory
    std::string error;  // empty when a reply arrived
    // The CRC-32 (zlib's) of the bytes a transfer to a file wrote, taken as they arrived.
    unsigned long fileCrc32 = 0;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace Engine
