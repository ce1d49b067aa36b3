#pragma once
// A look that solves a puzzle: success completes it through the flow, once, and switches the
// component off (enabling it again starts a new look).
#include <string>

#include "game/NPs/NPCameraLookBase.h"

namespace Tarn::NPs {

class NPCameraPuzzleHandler : public NPCameraLookBase {
public:
    std::string puzzleKey;

    void OnSuccess() override;

    static void Reflect(Engine::TypeBuilder<NPCameraPuzzleHandler>& t);
};

}  // namespace Tarn::NPs
