#pragma once
// A photo quest: a puzzle of the flow (its key) that a snapshot can fulfil, with the moment a
// success is reported. The kinds grade a snapshot in GetStatus.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Photography/DetectResult.h"
#include "game/Puzzles/Photography/NPKey.h"
#include "game/Puzzles/Photography/QuestStatus.h"
#include "game/Puzzles/Photography/SendResultTime.h"

namespace Tarn::Puzzles::Photo {

class PhotoQuestBase : public Engine::ScriptableObject {
public:
    std::string key;
    SendResultTime sendResultTime = SendResultTime::Default;

    virtual QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const = 0;

    // Every key of npKeys equals the key of a captured handler; false for an empty list.
    static bool ContainsAll(const std::vector<NPKey>& npKeys, const PhotographySystem::DetectResult& result);
    // Some key of npKeys is captured.
    static bool ContainsAny(const std::vector<NPKey>& npKeys, const PhotographySystem::DetectResult& result);

    static void Reflect(Engine::TypeBuilder<PhotoQuestBase>& t);
};

}  // namespace Tarn::Puzzles::Photo
