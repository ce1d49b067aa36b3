#pragma once
// The branch's chapters: which panoramas each one has and how they are tinted.
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/ChapterInfo.h"

namespace Tarn::Common {

class ChapterSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "ChapterSetting"; }

    std::vector<ChapterInfo> Infos;

    static void Reflect(Engine::TypeBuilder<ChapterSetting>& t);
};

inline const Engine::AutoRegister<ChapterSetting> kChapterSettingType;

}  // namespace Tarn::Common
