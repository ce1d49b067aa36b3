/*
 * Moves small float tuples between JSON and a plain array, so that the math codecs share one set
 * of shape checks and error texts.
 */
#include "engine/reflection/MathCodecs.h"

#include <nlohmann/json.hpp>

#include "engine/reflection/ReflectionExceptions.h"

namespace Engine::detail {

int JsonArrayLength(const Json& in) {
    // -1 keeps "not an array" apart from an empty array, which gives 0.
    return in.is_array() ? static_cast<int>(in.size()) : -1;
}

void ReadFloats(const Json& in, float* values, const char* const* names, int n, std::string_view typeName) {
    auto read = [&](const Json& v, int i) {
        if (!v.is_number()) throw JsonException(Format("{0}.{1} must be a number.", typeName, names[i]));
        values[i] = v.get<float>();
    };
    if (in.is_array()) {
        // Too many numbers is an error, too few is not: for n = 3, [7] sets values[0] and leaves
        // the other two alone.
        if (static_cast<int>(in.size()) > n)
            throw JsonException(Format("{0} takes at most {1} numbers.", typeName, n));
        for (int i = 0; i < static_cast<int>(in.size()); ++i) read(in[i], i);
        return;
    }
    if (in.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = in.find(names[i]);
            if (it != in.end()) read(*it, i);
        }
        return;
    }
    throw JsonException(Format("{0} must be an object or an array of numbers.", typeName));
}

void WriteFloats(Json& out, const float* values, const char* const* names, int n) {
    out = Json::object();
    for (int i = 0; i < n; ++i) out[names[i]] = values[i];
}

}  // namespace Engine::detail
