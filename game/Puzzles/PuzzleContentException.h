#pragma once
// A puzzle template or row that the puzzle framework cannot work with (a content error).
#include <stdexcept>

namespace Tarn::Puzzles {

class PuzzleContentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarn::Puzzles
