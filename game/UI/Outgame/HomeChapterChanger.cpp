/*
 * Activates its own object when the chapter that counts is in ShowChapter and deactivates it
 * otherwise, so an empty list keeps it hidden.
 */
#include "game/UI/Outgame/HomeChapterChanger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"

namespace Tarn::UI {

void HomeChapterChanger::OnChange(Common::Chapter chapter, bool isNewGame) {
    auto listed = [this](Common::Chapter c) {
        return std::find(ShowChapter.begin(), ShowChapter.end(), c) != ShowChapter.end();
    };
    bool shown = false;
    switch (ShowType) {
        case HomeChapterChangeType::CurrentChapter:
            shown = listed(chapter);
            break;
        case HomeChapterChangeType::PassAll_And_StartNewGame:
            // After all chapters are passed, a new game at Ch1 looks for Ch10 in the list here,
            // while CurrentChapter still looks for Ch1.
            shown = listed(isNewGame && Common::DeviceCacher::IsAllPass() ? Common::Chapter::Ch10 : chapter);
            break;
    }
    gameObject()->SetActive(shown);
}

void HomeChapterChanger::Reflect(Engine::TypeBuilder<HomeChapterChanger>& t) {
    t.Field("ShowType", &HomeChapterChanger::ShowType);
    t.Field("ShowChapter", &HomeChapterChanger::ShowChapter);
}

namespace {
const Engine::RegisterComponent<HomeChapterChanger> kHomeChapterChangerComponent;
}

}  // namespace Tarn::UI
