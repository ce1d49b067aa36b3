#pragma once
// A list a drawing pass keeps between frames, so a steady frame allocates nothing for it. A pass
// that runs inside itself (a blurred copy of the screen drawn while the screen is being drawn)
// gets a list of its own for the inner run.
#include <vector>

namespace Engine {

template <class T, class Tag>
class ReusedList {
public:
    ReusedList() : m_list(s_depth++ == 0 ? Kept() : m_own) { m_list.clear(); }
    ~ReusedList() { --s_depth; }
    ReusedList(const ReusedList&) = delete;
    ReusedList& operator=(const ReusedList&) = delete;
    std::vector<T>& operator*() { return m_list; }
    std::vector<T>* operator->() { return &m_list; }

private:
    static std::vector<T>& Kept() {
        static thread_local std::vector<T> kept;
        return kept;
    }
    static inline thread_local int s_depth = 0;
    std::vector<T> m_own;
    std::vector<T>& m_list;
};

}  // namespace Engine
