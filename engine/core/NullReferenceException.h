#pragma once
// Thrown by a handle used while empty.
#include <stdexcept>

namespace Engine {

class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
