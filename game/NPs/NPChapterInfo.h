#pragma once
// An interactive point's part in one chapter: its default line and its ordered steps.
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/NPs/NPStep.h"

namespace Tarn {

struct NPChapterInfo {
    NPChapterInfo() = default;
    explicit NPChapterInfo(Common::Chapter chapter) : Chapter(chapter) {}

    Common::Chapter Chapter = Common::Chapter::Unknown;
    std::string OS;
    std::vector<NPStep> Actions;

    static void Reflect(Engine::TypeBuilder<NPChapterInfo>& t);
};

}  // namespace Tarn
