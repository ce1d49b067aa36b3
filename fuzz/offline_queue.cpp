// Stored offline-queue bytes: decoded, and what decodes encodes back to the same bytes.
#include <stdexcept>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/Analytics/OfflineTrackerEventQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    QuayDemo::Analytics::OfflineTrackerEventQueue queue;
    try {
        queue.Deserialize(input);
    } catch (const std::runtime_error&) {
        if (!queue.Empty()) __builtin_trap();  // a refused input leaves the queue as it was
        return 0;
    }
    if (queue.Serialize() != input) __builtin_trap();
    return 0;
}
