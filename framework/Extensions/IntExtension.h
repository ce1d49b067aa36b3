#pragma once

namespace IntExtension {

// Calls `action` with 0 .. count - 1 in order; nothing for a count of 0 or less.
template <class F>
void Loop(int count, F&& action) {
    for (int i = 0; i < count; ++i) action(i);
}

}  // namespace IntExtension
