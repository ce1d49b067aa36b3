#pragma once
// A simple quest that only counts while its flag is set.
#include "game/Puzzles/Photography/SimpleSnapQuest.h"

namespace Tarn::Puzzles::Photo {

class FlagCheckingSnapQuest : public SimpleSnapQuest {
public:
    std::string flag;

    std::string_view GetTypeName() const override { return "FlagCheckingSnapQuest"; }
    QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const override;

    static void Reflect(Engine::TypeBuilder<FlagCheckingSnapQuest>& t);
};

inline const Engine::AutoRegister<FlagCheckingSnapQuest> kFlagCheckingSnapQuestType;

}  // namespace Tarn::Puzzles::Photo
