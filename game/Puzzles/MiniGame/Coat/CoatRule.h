#pragma once
// The coat's rule without a scene: pockets open one by one, each once, and whichever is opened
// last holds the pointer, whatever the order.
namespace Tarn::Puzzles::CoatRule {

class Pockets {
public:
    explicit Pockets(int count = 0) : m_count(count) {}

    struct Opened {
        int count = 0;              // pockets open after this one
        bool holdsPointer = false;  // this one was the last
    };
    // One more pocket opened (the caller refuses a pocket opened before).
    Opened Open() {
        ++m_opened;
        Opened o{m_opened, false};
        if (m_opened == m_count && !m_pointerFound) {
            m_pointerFound = true;
            o.holdsPointer = true;
        }
        return o;
    }
    int count() const { return m_count; }
    int opened() const { return m_opened; }
    bool pointerFound() const { return m_pointerFound; }

private:
    int m_count = 0;
    int m_opened = 0;
    bool m_pointerFound = false;
};

}  // namespace Tarn::Puzzles::CoatRule
