// Composite format strings and single-value format patterns, over awkward values.
#include "engine/core/Format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Fifteen arguments, so "{14}" is the last valid index and "{15}" is out of range.
    const Engine::FormatArg values[] = {INT64_MIN, INT32_MIN, -1,      0,    UINT64_MAX,
                                        1e307,     -DBL_MAX,  DBL_MIN, NAN,  -INFINITY,
                                        2.5f,      FLT_MAX,   "text",  true, 'c'};
    try {
        (void)Engine::FormatV(input, values);
    } catch (const Engine::FormatException&) {
    }
    // Here the whole input is the pattern for one value. The try is inside the loop, so a pattern
    // refused for one value is still tried on the rest.
    for (const auto& value : values) {
        try {
            (void)Engine::FormatValue(value, input);
        } catch (const Engine::FormatException&) {
        }
    }
    return 0;
}
