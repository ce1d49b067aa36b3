#pragma once
// A transfer: one scripted sequence of steps, looked up by "Transfer/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class TransferInfo : public Settings::InfoBase {
public:
    TransferInfo() : InfoBase(Settings::BaseType::Transfer) {}

    static void Reflect(Engine::TypeBuilder<TransferInfo>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
