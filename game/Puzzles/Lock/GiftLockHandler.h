#pragma once
// The gift box's rotation puzzle: tapping a slot carries a group of chips round an anchor so
// each lands in another slot; solved when every slot holds its expected chip. Not a puzzle of
// the puzzle framework: it logs "Puzzle end." and stops reacting, and tells the flow nothing.
#include <map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/TweenParamNoDelay.h"
#include "game/Puzzles/Lock/GiftLockAction.h"

namespace Tarn::Puzzles {

class GiftLockChip;
class GiftLockSlot;

class GiftLockHandler : public Engine::MonoBehaviour {
public:
    GiftLockHandler();

    Engine::Ref<Engine::Transform> m_rotateRoot;  // carries the chips through a turn
    Engine::Vector3 m_offset;                     // world lift during the turn
    Tarn::Utilities::TweenParamNoDelay m_param;
    std::vector<Engine::Ref<GiftLockSlot>> m_slots;  // answer order
    std::vector<int> m_answers;

    // A turn is running or the puzzle is solved.
    bool IsLock() const { return m_isLock; }
    bool IsCorrect() const;

    static void Reflect(Engine::TypeBuilder<GiftLockHandler>& t);

protected:
    // Two chips of one index are a content fault: throws Engine::ArgumentException.
    void Awake() override;

private:
    void OnRotate(GiftLockSlot* slot);
    Engine::Task<void> PlayEffect(GiftLockAction action);
    void End();

    std::map<int, Engine::Ref<GiftLockChip>> m_chips;
    bool m_isLock = false;
};

}  // namespace Tarn::Puzzles
