/*
 * Pairs a handler with its framing verdict, storing both as given without checking them.
 */
#include "game/Photography/NPDetectResult.h"

#include "game/NPs/NPHandlerBase.h"

namespace Tarn::PhotographySystem {

NPDetectResult::NPDetectResult(NPHandlerBase* handler, bool success)
    : npHandler(handler), isSuccess(success) {}

}  // namespace Tarn::PhotographySystem
