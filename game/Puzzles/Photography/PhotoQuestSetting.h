#pragma once
// The branch's photo quests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Puzzles/Photography/PhotoQuestBase.h"

namespace Tarn::Puzzles::Photo {

class PhotoQuestSetting : public Engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<PhotoQuestBase>> quests;

    std::string_view GetTypeName() const override { return "PhotoQuestSetting"; }
    // The key of every quest, in list order.
    std::vector<std::string> AllKeys() const;

    static void Reflect(Engine::TypeBuilder<PhotoQuestSetting>& t);
};

inline const Engine::AutoRegister<PhotoQuestSetting> kPhotoQuestSettingType;

}  // namespace Tarn::Puzzles::Photo
