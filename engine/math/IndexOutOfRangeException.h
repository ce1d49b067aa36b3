#pragma once
// Thrown by the component indexers of the math types for an index outside their components.
#include <stdexcept>

namespace Engine {

class IndexOutOfRangeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
