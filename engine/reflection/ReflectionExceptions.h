#pragma once
// Failures of the reflection registry and the text and JSON conversions built on it. Format
// errors of number texts reuse Engine::FormatException (engine/core/Format.h).
#include <stdexcept>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace Engine {

// ArgumentException (engine/core/Exceptions.h): a text or argument that names nothing valid
// (enumeration parse, unknown field or method).

// A value asked for as a type it is not (typed field access, wrong JSON token kind).
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number text outside the range of its target type.
class OverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value that cannot be read into or written from its target.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
