/*
 * Gives the engine's math types their JSON form by way of a float array. Get copies the components
 * out, the shared detail functions read or write the array by name or position, and Set builds the
 * value again. The order of the names, of Get and of Set must agree for each type, since only the
 * index ties them together. Quaternion is written out by hand because it accepts one more input
 * form.
 */
#pragma once
// Engine math types as field values: JSON objects with their component names ({"x":1,"y":2})
// or arrays ([1, 2]); quaternions also read three-element arrays as Euler degrees.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

namespace detail {
// Reads up to `n` floats named by `names` (object form) or by position (array form); absent
// components keep their values. Throws JsonException on any other shape.
void ReadFloats(const Json& in, float* values, const char* const* names, int n, std::string_view typeName);
void WriteFloats(Json& out, const float* values, const char* const* names, int n);
int JsonArrayLength(const Json& in);
}  // namespace detail

// The part common to the tuple codecs. A tuple has no plain text form, so FromText throws whatever
// the text is.
template <class V, int N>
struct FloatTupleCodec {
    static constexpr FieldKind kind = FieldKind::Nested;
    static void FromText(V&, std::string_view) { detail::ThrowInvalidCastFromString(TypeName<V>()); }
};

// FromJson fills the array from `v` before reading, which is what lets absent components keep
// their values: (1, 2, 3) read from {"y":5} becomes (1, 5, 3). Set runs only after ReadFloats has
// returned, so a bad component throws and leaves `v` as it was, even if earlier components were
// already read into the array.
#define TARN_FLOAT_CODEC(Type, N, ...)                          \
    template <>                                                 \
    struct FieldCodec<Type> : FloatTupleCodec<Type, N> {        \
        static constexpr const char* kNames[N] = {__VA_ARGS__}; \
        static std::string DisplayName() { return #Type; }      \
        static void ToJson(const Type& v, Json& out) {          \
            float f[N];                                         \
            Get(v, f);                                          \
            detail::WriteFloats(out, f, kNames, N);             \
        }                                                       \
        static void FromJson(Type& v, const Json& in) {         \
            float f[N];                                         \
            Get(v, f);                                          \
            detail::ReadFloats(in, f, kNames, N, #Type);        \
            Set(v, f);                                          \
        }                                                       \
        static void Get(const Type& v, float* f);               \
        static void Set(Type& v, const float* f);               \
    };

// These names are the keys in stored JSON, and their order is the meaning of the array form;
// changing either changes how existing content is read.
TARN_FLOAT_CODEC(Vector2, 2, "x", "y")
TARN_FLOAT_CODEC(Vector3, 3, "x", "y", "z")
TARN_FLOAT_CODEC(Vector4, 4, "x", "y", "z", "w")
TARN_FLOAT_CODEC(Color, 4, "r", "g", "b", "a")
TARN_FLOAT_CODEC(Rect, 4, "x", "y", "width", "height")
#undef TARN_FLOAT_CODEC

inline void FieldCodec<Vector2>::Get(const Vector2& v, float* f) {
    f[0] = v.x, f[1] = v.y;
}
inline void FieldCodec<Vector2>::Set(Vector2& v, const float* f) {
    v = {f[0], f[1]};
}
inline void FieldCodec<Vector3>::Get(const Vector3& v, float* f) {
    f[0] = v.x, f[1] = v.y, f[2] = v.z;
}
inline void FieldCodec<Vector3>::Set(Vector3& v, const float* f) {
    v = {f[0], f[1], f[2]};
}
inline void FieldCodec<Vector4>::Get(const Vector4& v, float* f) {
    f[0] = v.x, f[1] = v.y, f[2] = v.z, f[3] = v.w;
}
inline void FieldCodec<Vector4>::Set(Vector4& v, const float* f) {
    v = {f[0], f[1], f[2], f[3]};
}
inline void FieldCodec<Color>::Get(const Color& v, float* f) {
    f[0] = v.r, f[1] = v.g, f[2] = v.b, f[3] = v.a;
}
inline void FieldCodec<Color>::Set(Color& v, const float* f) {
    v = {f[0], f[1], f[2], f[3]};
}
inline void FieldCodec<Rect>::Get(const Rect& v, float* f) {
    // The last two are sizes, not a second corner, in line with the names "width" and "height".
    f[0] = v.x, f[1] = v.y, f[2] = v.width, f[3] = v.height;
}
inline void FieldCodec<Rect>::Set(Rect& v, const float* f) {
    v = Rect(f[0], f[1], f[2], f[3]);
}

template <>
struct FieldCodec<Quaternion> : FloatTupleCodec<Quaternion, 4> {
    static constexpr const char* kNames[4] = {"x", "y", "z", "w"};
    static std::string DisplayName() { return "Quaternion"; }
    static void ToJson(const Quaternion& q, Json& out) {
        float f[4] = {q.x, q.y, q.z, q.w};
        detail::WriteFloats(out, f, kNames, 4);
    }
    static void FromJson(Quaternion& q, const Json& in) {
        // Must come before the general read, which would take three numbers as x, y and z and keep
        // the old w. So [0, 90, 0] becomes Euler(0, 90, 0), while [0, 0, 0, 1] sets the four
        // components directly.
        if (detail::JsonArrayLength(in) == 3) {
            float e[3] = {0, 0, 0};
            detail::ReadFloats(in, e, kNames, 3, "Quaternion");
            q = Quaternion::Euler(e[0], e[1], e[2]);
            return;
        }
        // Starting from the current components lets a partial object or a shorter array change
        // only what it names. The result is not normalised here.
        float f[4] = {q.x, q.y, q.z, q.w};
        detail::ReadFloats(in, f, kNames, 4, "Quaternion");
        q = Quaternion(f[0], f[1], f[2], f[3]);
    }
};

}  // namespace Engine
