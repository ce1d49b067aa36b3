/*
 * Finds a chapter's steps by target key, scanning them in list order, and reflects the fields of
 * the three records that make up an entry.
 */
#include "game/Common/Active/ActiveInfo.h"

#include "game/Common/Active/ActiveGroup.h"

namespace Tarn::Common {

void ActiveTarget::Reflect(Engine::TypeBuilder<ActiveTarget>& t) {
    t.Field("Type", &ActiveTarget::Type);
    t.Field("Key", &ActiveTarget::Key);
}

void ActiveStep::Reflect(Engine::TypeBuilder<ActiveStep>& t) {
    t.Field("Target", &ActiveStep::Target);
    t.Field("Current", &ActiveStep::Current);
    t.Field("After", &ActiveStep::After);
}

void ActiveInfo::Reflect(Engine::TypeBuilder<ActiveInfo>& t) {
    t.Field("Chapter", &ActiveInfo::Chapter);
    t.Field("Default", &ActiveInfo::Default);
    t.Field("Steps", &ActiveInfo::Steps);
}

const ActiveStep* ActiveInfo::GetCurrentInfo(std::string_view key) const {
    for (const ActiveStep& step : Steps)
        if (step.Target.Key == key) return &step;
    return nullptr;
}

// With steps for keys a, b and c, key b gives the step of c, key c gives null and an unlisted key
// gives the step of a. The pointer refers into Steps, so changing that vector can leave it
// dangling.
const ActiveStep* ActiveInfo::GetNextStepInfo(std::string_view key) const {
    for (size_t i = 0; i < Steps.size(); ++i)
        if (Steps[i].Target.Key == key) return i + 1 < Steps.size() ? &Steps[i + 1] : nullptr;
    return Steps.empty() ? nullptr : &Steps.front();
}

}  // namespace Tarn::Common
