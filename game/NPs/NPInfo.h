#pragma once
// An interactive point (a character or an object), looked up by "NPC/<group>/<target>" or
// "NPO/<group>/<target>". Its kind is its table's: the table's sync step sets it, so the
// parameterless form (needed to read rows from an asset) starts as Unknown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Conditions/ConditionalCusror.h"
#include "game/Common/Conditions/ConditionalSound.h"
#include "game/NPs/NPChapterInfo.h"
#include "game/NPs/NPDisplayMode.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class NPInfo : public Settings::InfoBase {
public:
    explicit NPInfo(Settings::BaseType type = Settings::BaseType::Unknown) : InfoBase(type) {}
    NPInfo(Settings::BaseType type, std::string target) : InfoBase(type, std::move(target)) {}

    Common::ConditionalSound Sound;
    Common::ConditionalCusror Cursor;
    NPDisplayMode DisplayMode = NPDisplayMode::StepManagement;
    std::vector<NPChapterInfo> Infos;

    // The first entry of the chapter, or null.
    const NPChapterInfo* GetChapterInfo(Common::Chapter chapter) const;
    // The first step of the chapter's entry of this type and key (exact match), or null.
    const NPStep* GetStep(Common::Chapter chapter, NPStepType type, std::string_view key) const;
    bool IsTargetStep(Common::Chapter chapter, NPStepType type, std::string_view key) const {
        return GetStep(chapter, type, key) != nullptr;
    }

    static void Reflect(Engine::TypeBuilder<NPInfo>& t);
};

}  // namespace Tarn
