#pragma once
// A transfer: one scripted sequence of steps, looked up by "Transfer/<group>/<target>", played
// without the player's input when IsLockInput asks for it. IsTransferEnd false leaves the end
// to a Transfer_End step or an animation event.
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"
#include "game/Transfer/TransferStep.h"

namespace Tarn {

class TransferInfo : public Settings::InfoBase {
public:
    TransferInfo() : InfoBase(Settings::BaseType::Transfer) {}

    std::vector<TransferStep> Steps;
    bool IsLockInput = false;
    bool IsTransferEnd = true;

    static void Reflect(Engine::TypeBuilder<TransferInfo>& t);
};

}  // namespace Tarn
