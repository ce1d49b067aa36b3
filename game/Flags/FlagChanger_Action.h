#pragma once
// Calls EnableAction when the flag turns true and DisableAction when it turns false.
#include "engine/ui/PersistentEvent.h"
#include "game/Flags/FlagChangerBase.h"

namespace Tarn::Flag {

class FlagChanger_Action : public FlagChangerBase {
public:
    Engine::PersistentEvent<> EnableAction;
    Engine::PersistentEvent<> DisableAction;

    void UpdateTarget(bool isTrue) override;

    static void Reflect(Engine::TypeBuilder<FlagChanger_Action>& t);
};

}  // namespace Tarn::Flag
