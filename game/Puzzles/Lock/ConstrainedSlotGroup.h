#pragma once
// A switch: a position stepped inside [x, y] of m_moveRange that bounces at both ends (from 0 in
// (0, 2): 1, 2, 1, 0, 1 ...). Each position is mirrored to its puzzle-state row when it has one.
// A step never marks the group as tweening, so a click during a running step starts the next
// one at once and the moves add up. It reports a possible answer after every step.
#include <string>

#include "game/Puzzles/Lock/SlotGroupBase.h"

namespace Tarn::Puzzles {

class ConstrainedSlotGroup : public SlotGroupBase {
public:
    struct MoveRange {
        int x = 0;
        int y = 0;
        static void Reflect(Engine::TypeBuilder<MoveRange>& t);
    };

    int answerMove = 0;
    MoveRange m_moveRange;
    int m_move = 0;
    int moveDir = 1;
    std::string m_datatableKey;

    bool IsCorrect() const override { return m_move == answerMove; }
    Engine::Task<void> Roll(int direction) override;
    virtual Engine::Task<void> Override_Roll(int direction);

    static void Reflect(Engine::TypeBuilder<ConstrainedSlotGroup>& t);

private:
    void Save() const;
};

}  // namespace Tarn::Puzzles
