/*
 * Matches quest keys against the handlers a snapshot captured, for the quest kinds to build their
 * grading on.
 */
#include "game/Puzzles/Photography/PhotoQuestBase.h"

#include <algorithm>

#include "game/NPs/NPHandlerBase.h"

namespace Tarn::Puzzles::Photo {

namespace {
// A result without a handler list captures nothing, and empty references in the list are skipped.
bool Captured(const std::string& npKey, const PhotographySystem::DetectResult& result) {
    if (!result.successNPs) return false;
    return std::any_of(result.successNPs->begin(), result.successNPs->end(),
                       [&npKey](const Engine::Ref<NPHandlerBase>& np) { return np && np->Key() == npKey; });
}
}  // namespace

bool PhotoQuestBase::ContainsAll(const std::vector<NPKey>& npKeys,
                                 const PhotographySystem::DetectResult& result) {
    // std::all_of is true for an empty range, so without this check a quest with no keys would
    // succeed on every shot.
    if (npKeys.empty()) return false;
    return std::all_of(npKeys.begin(), npKeys.end(),
                       [&result](const NPKey& k) { return Captured(k.npKey, result); });
}

bool PhotoQuestBase::ContainsAny(const std::vector<NPKey>& npKeys,
                                 const PhotographySystem::DetectResult& result) {
    // An empty list gives false here without a check of its own.
    return std::any_of(npKeys.begin(), npKeys.end(),
                       [&result](const NPKey& k) { return Captured(k.npKey, result); });
}

void PhotoQuestBase::Reflect(Engine::TypeBuilder<PhotoQuestBase>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("key", &PhotoQuestBase::key);
    t.Field("sendResultTime", &PhotoQuestBase::sendResultTime);
}

}  // namespace Tarn::Puzzles::Photo
