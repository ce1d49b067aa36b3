#pragma once
// The objects' kind manager.
#include "game/NPs/NPManagerBase.h"

namespace Tarn {

class NPOManager : public NPManagerBase {
public:
    explicit NPOManager(const NPFlowQueries* flow) : NPManagerBase(Settings::BaseType::NPO, flow) {}
};

}  // namespace Tarn
