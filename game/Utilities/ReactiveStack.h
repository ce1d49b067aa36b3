#pragma once
// A reactive collection used as a stack: the last element is the top, and every push and pop
// is published as the collection's add and remove. Items are never empty handles: an empty one
// on top reads as an empty stack.
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/rx/ReactiveCollection.h"

namespace Tarn {

template <class T>
class ReactiveStack : public Engine::Rx::ReactiveCollection<T> {
public:
    virtual void Push(T item) { this->Add(std::move(item)); }

    // The top, or nothing when the stack is empty.
    std::optional<T> Peek() const {
        if (this->Count() < 1) return std::nullopt;
        const T& top = (*this)[this->Count() - 1];
        if constexpr (requires { top == nullptr; }) {
            if (top == nullptr) return std::nullopt;
        }
        return top;
    }
    // Removes and returns the top; throws when there is none.
    T Pop() {
        std::optional<T> top = Peek();
        if (!top) throw Engine::ArgumentOutOfRangeException("Stack is empty and you are trying to pop");
        this->RemoveAt(this->Count() - 1);
        return std::move(*top);
    }
};

}  // namespace Tarn
