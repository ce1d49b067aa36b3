#pragma once
// A quest fulfilled by one shot of all its interactive points.
#include "game/Puzzles/Photography/PhotoQuestBase.h"

namespace Tarn::Puzzles::Photo {

class SimpleSnapQuest : public PhotoQuestBase {
public:
    std::vector<NPKey> npKeys;

    std::string_view GetTypeName() const override { return "SimpleSnapQuest"; }
    QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const override;

    static void Reflect(Engine::TypeBuilder<SimpleSnapQuest>& t);
};

inline const Engine::AutoRegister<SimpleSnapQuest> kSimpleSnapQuestType;

}  // namespace Tarn::Puzzles::Photo
