/*
 * Streams a value's components as plain decimals into the stream gtest supplies, so a failed
 * comparison shows numbers. The overloads sit in the same namespace as the math types because the
 * lookup searches there, and they are inline because several test files include this header.
 */
#pragma once
// Readable gtest failure messages for the math types (found by argument-dependent lookup).
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << v.x << ", " << v.y;
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << v.x << ", " << v.y << ", " << v.z;
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << v.x << ", " << v.y << ", " << v.z << ", " << v.w;
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << q.x << ", " << q.y << ", " << q.z << ", " << q.w << " (euler " << q.eulerAngles().x << ", "
        << q.eulerAngles().y << ", " << q.eulerAngles().z << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
}
// The int casts make a byte-sized channel print as a number; streamed directly, 65 would appear as
// the letter A.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a);
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << r.ToString();
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    *os << "\n" << m.ToString();
}

}  // namespace Engine
