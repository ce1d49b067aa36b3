#pragma once
// A simple quest that succeeds only once its decoration puzzle is done.
#include "game/Puzzles/Photography/SimpleSnapQuest.h"

namespace Tarn::Puzzles::Photo {

class DecorateQuest : public SimpleSnapQuest {
public:
    std::string statePuzzleKey;

    std::string_view GetTypeName() const override { return "DecorateQuest"; }
    QuestStatus GetStatus(const PhotographySystem::DetectResult& result) const override;

    static void Reflect(Engine::TypeBuilder<DecorateQuest>& t);

protected:
    bool IsDecorated() const;
};

inline const Engine::AutoRegister<DecorateQuest> kDecorateQuestType;

}  // namespace Tarn::Puzzles::Photo
