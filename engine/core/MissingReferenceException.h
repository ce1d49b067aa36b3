#pragma once
// Thrown by a handle whose object has been destroyed.
#include <stdexcept>

namespace Engine {

// Thrown when a handle to an object that has been destroyed is used.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
