#pragma once
// A bar through the box that can be pulled out in steps (0 fully in, -2 fully out). It lies on
// the segment startPoint .. startPoint + direction in board units and stops any fall whose path
// between two cell centres meets or touches it.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::StarBox {

class Stick {
public:
    static constexpr int kpullDir = -1;
    static constexpr int kpushDir = 1;
    static constexpr int k_maxMove = 0;
    static constexpr int k_minMove = -2;

    Engine::Vector2 startPoint;
    Engine::Vector2 direction;
    int currentMove = 0;
    int autoDirection = -1;

    int prevInputDir() const { return m_prevValidInputDir; }

    bool Pull();
    bool Push();
    // One step of autoDirection, turning back at either end; false (nothing moved) only for an
    // authored step too wide to fit either way.
    bool Auto();
    // Straight to a position; the last step stays what it was.
    bool Set(int targetMove);
    // Places the stick where its view already shows it (a drag released at step -move).
    bool SetMoveInternal(int targetMove) { return Set(targetMove); }
    std::shared_ptr<Stick> Clone() const;

    bool IsIntendInputInvalid(int step) const;
    static bool IsIntendMoveInvalid(int move) { return move < k_minMove || move > k_maxMove; }

    bool Block(Engine::Vector2 from, Engine::Vector2 to) const;
    static bool IsIntersect(Engine::Vector2 p1, Engine::Vector2 q1, Engine::Vector2 p2, Engine::Vector2 q2);
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int Orientation(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r);
    static bool OnSegment(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r);

    static void Reflect(Engine::TypeBuilder<Stick>& t);

private:
    void InputInternal(int step);
    Engine::Vector2 Unit() const;

    int m_prevValidInputDir = 0;
};

}  // namespace Tarn::Puzzles::StarBox
