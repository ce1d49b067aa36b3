/*
 * Declares a quest kind that adds no data of its own, only its grading.
 */
#pragma once
// A quest fulfilled by any successful shot.
#include "game/Puzzles/Photography/PhotoQuestBase.h"

namespace Tarn::Puzzles::Photo {

class SceneryQuest : public PhotoQuestBase {
public:
    std::string_view GetTypeName() const override { return "SceneryQuest"; }
    QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const override;

    static void Reflect(Engine::TypeBuilder<SceneryQuest>& t);
};

// Being inline, this is one object however many files include the header.
inline const Engine::AutoRegister<SceneryQuest> kSceneryQuestType;

}  // namespace Tarn::Puzzles::Photo
