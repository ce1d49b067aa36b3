#pragma once
// The steps of one chapter (Unknown: every chapter without an entry of its own) and the group
// shown before the first target has started.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Active/ActiveStep.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::Common {

struct ActiveInfo {
    ::Tarn::Common::Chapter Chapter = ::Tarn::Common::Chapter::Unknown;
    Engine::Ref<ActiveGroup> Default;
    std::vector<ActiveStep> Steps;

    // The first step whose target key is key, or null.
    const ActiveStep* GetCurrentInfo(std::string_view key) const;
    // The step after the step of key; the first step when no step has key; null after the last.
    const ActiveStep* GetNextStepInfo(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<ActiveInfo>& t);
};

}  // namespace Tarn::Common
