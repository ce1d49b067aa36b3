#pragma once
// The characters' kind manager.
#include "game/NPs/NPManagerBase.h"

namespace Tarn {

class NPCManager : public NPManagerBase {
public:
    explicit NPCManager(const NPFlowQueries* flow) : NPManagerBase(Settings::BaseType::NPC, flow) {}
};

}  // namespace Tarn
