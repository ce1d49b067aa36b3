#pragma once
// The runtime's argument and state errors, as typed exceptions: callers that the original would
// have failed with one of these get the same class here instead of undefined behaviour.
#include <stdexcept>
#include <string>

namespace Engine {

class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Also what an indexer throws for an index outside the list.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// A lookup by a key that the table or map does not hold.
class KeyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that a caller needs is not there.
class FileNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
