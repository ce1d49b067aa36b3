#pragma once
// A decoration quest whose targets do not count at all before the decoration is done.
#include "game/Puzzles/Photography/DecorateQuest.h"

namespace Tarn::Puzzles::Photo {

class HiddenTargetQuest : public DecorateQuest {
public:
    std::string_view GetTypeName() const override { return "HiddenTargetQuest"; }
    QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const override;

    static void Reflect(Engine::TypeBuilder<HiddenTargetQuest>& t);
};

inline const Engine::AutoRegister<HiddenTargetQuest> kHiddenTargetQuestType;

}  // namespace Tarn::Puzzles::Photo
