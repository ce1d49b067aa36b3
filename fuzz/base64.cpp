// Base64 text to bytes, and bytes through Base64 and back.
#include "engine/text/Base64.h"

#include <string>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        std::string bytes = Engine::Base64::Decode(input);
        (void)Engine::Base64::Encode(bytes);
    } catch (const Engine::Base64FormatException&) {
    }
    // Any bytes must survive the round trip. This stands outside the try, so a format exception on
    // the encoder's own output escapes and counts as a failure.
    if (Engine::Base64::Decode(Engine::Base64::Encode(input)) != input) __builtin_trap();
    return 0;
}
