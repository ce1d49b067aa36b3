#pragma once
// Marks the parameterless operations of a puzzle class that solve it at once, for the debug skip
// (RuntimeDebugTool). Put on the class beside its fields; a class derived from it has the same
// operations, found through the registered base chain:
//
//   t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("OnLockCorrect",
//   &PasswordLock::OnLockCorrect)}});
//
// An operation returning a task is awaited by the skip.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {
class TypeInfo;
}

namespace Tarn::Puzzles {

class PuzzleBase;

struct PuzzleSkipAttribute {
    struct Operation {
        std::string name;
        // Called with the puzzle seen as the declaring class.
        std::function<Engine::Task<void>(void*)> invoke;
    };
    std::vector<Operation> operations;

    template <class T, class R>
    static Operation Op(std::string name, R (T::*method)()) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, Engine::Task<void>>,
                      "a skip operation returns nothing or a task");
        return {std::move(name), [method](void* self) -> Engine::Task<void> {
                    T* puzzle = static_cast<T*>(self);
                    if constexpr (std::is_void_v<R>) {
                        (puzzle->*method)();
                        return Engine::Task<void>::CompletedTask();
                    } else {
                        return (puzzle->*method)();
                    }
                }};
    }
};

// One skip operation as found on a puzzle, ready to call.
struct BoundSkipOperation {
    std::string name;
    std::function<Engine::Task<void>()> invoke;
};

// The skip operations of the puzzle's class and of its registered bases, nearest class first;
// none when its class is not registered or declares none.
std::vector<BoundSkipOperation> FindSkipOperations(PuzzleBase& puzzle);

}  // namespace Tarn::Puzzles
