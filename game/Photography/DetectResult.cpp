/*
 * Builds a one-line text from the result type and the captured handlers' keys; an absent list and
 * an empty one read the same.
 */
#include "game/Photography/DetectResult.h"

#include "engine/core/Format.h"
#include "game/NPs/NPHandlerBase.h"

namespace Tarn::PhotographySystem {

std::string DetectResult::ToString() const {
    std::string keys;
    if (successNPs) {
        for (const auto& np : *successNPs) {
            if (!keys.empty()) keys += ", ";
            keys += np ? np->Key() : std::string();
        }
    }
    return Engine::Format("{0} : {1}", Engine::EnumTryFormat(resultType).value_or("Unknown"), keys);
}

}  // namespace Tarn::PhotographySystem
