#pragma once
// The branch's photo quests.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Puzzles::Photo {

class PhotoQuestSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "PhotoQuestSetting"; }

    static void Reflect(Engine::TypeBuilder<PhotoQuestSetting>& t);
};

inline const Engine::AutoRegister<PhotoQuestSetting> kPhotoQuestSettingType;

}  // namespace Tarn::Puzzles::Photo
