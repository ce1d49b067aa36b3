#pragma once
// Unlocks an achievement when its reels show a special combination (checked after each of their
// steps).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Lock/SlotLockAnswer.h"

namespace Tarn::Puzzles {

class SlotLockAchievement : public Engine::MonoBehaviour {
public:
    std::string achievementName;
    std::vector<SlotLockAnswer> answers;

    void Start() override;
    void CheckAnswer();

    static void Reflect(Engine::TypeBuilder<SlotLockAchievement>& t);
};

}  // namespace Tarn::Puzzles
