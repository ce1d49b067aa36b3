#pragma once
// How one interactive point came out of the framing test: captured, or not.
#include "engine/core/Ref.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::PhotographySystem {

class NPDetectResult {
public:
    NPDetectResult(NPHandlerBase* handler, bool success);

    Engine::Ref<NPHandlerBase> npHandler;
    bool isSuccess = false;
};

}  // namespace Tarn::PhotographySystem
