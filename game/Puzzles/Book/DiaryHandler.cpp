#include "game/Puzzles/Book/DiaryHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

void DiaryHandler::Init() {
    PuzzleItemInteraction::Init();
    m_page = 0;
}

bool DiaryHandler::IsShow() const {
    return gameObject()->activeSelf();
}

void DiaryHandler::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void DiaryHandler::OnLeftButtonPress() {
    if (m_page > 0) --m_page;
}

void DiaryHandler::OnRightButtonPress() {
    ++m_page;
}

void DiaryHandler::TriggerClose() {
    if (CloseEvent.Count() > 0) {
        CloseEvent.Invoke();
        return;
    }
    // Nobody owns the diary: it leaves as a book puzzle of its own would.
    OnBackStart().Forget();
}

void DiaryHandler::Reflect(Engine::TypeBuilder<DiaryHandler>& t) {
    t.Base<PuzzleItemInteraction>();
}

namespace {
const Engine::RegisterComponent<DiaryHandler> kDiaryHandlerComponent;
}  // namespace

}  // namespace Tarn::Puzzles
