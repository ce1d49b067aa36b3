#pragma once
// Failures of the texture and renderer services, thrown where the engine would throw.
#include <stdexcept>

namespace Engine {

// Pixels of a texture that is not readable on the CPU were asked for.
class TextureNotReadableException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A pixel block that does not lie inside the texture.
class TextureRegionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation asked of a kind of object that does not offer it.
class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation left unimplemented for a kind of object.
class NotImplementedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
