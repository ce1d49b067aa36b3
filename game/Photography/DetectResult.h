#pragma once
// The judgement of one snapshot: its kind and, for a shot of interactive points, the handlers it
// captured (absent in None).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Photography/ResultType.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::PhotographySystem {

struct DetectResult {
    ResultType resultType = ResultType::Unknown;
    std::optional<std::vector<Engine::Ref<NPHandlerBase>>> successNPs;

    // Unknown, without a list.
    static DetectResult None() { return {}; }

    // "NP_Contains : NPO/Ch1/Window, NPO/Ch1/Door"; the list part is empty without handlers.
    std::string ToString() const;
};

}  // namespace Tarn::PhotographySystem
