#pragma once
// A look whose success unlocks an achievement.
#include <string>

#include "game/NPs/NPCameraLookBase.h"

namespace Tarn::NPs {

class NPCameraLookAchievement : public NPCameraLookBase {
public:
    std::string m_achievementKey;

    void OnSuccess() override;

    static void Reflect(Engine::TypeBuilder<NPCameraLookAchievement>& t);
};

}  // namespace Tarn::NPs
