#pragma once
// One scene object of the home screen shown or hidden by the chapter of the stored record.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::UI {

enum class HomeChapterChangeType { CurrentChapter = 0, PassAll_And_StartNewGame = 1 };

class HomeChapterChanger : public Engine::MonoBehaviour {
public:
    HomeChapterChangeType ShowType = HomeChapterChangeType::CurrentChapter;
    std::vector<Common::Chapter> ShowChapter;

    void OnChange(Common::Chapter chapter, bool isNewGame);

    static void Reflect(Engine::TypeBuilder<HomeChapterChanger>& t);
};

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::HomeChapterChangeType> {
    using enum Tarn::UI::HomeChapterChangeType;
    static constexpr EnumEntry<Tarn::UI::HomeChapterChangeType> entries[] = {
        {"CurrentChapter", CurrentChapter},
        {"PassAll_And_StartNewGame", PassAll_And_StartNewGame},
    };
};
}  // namespace Engine
