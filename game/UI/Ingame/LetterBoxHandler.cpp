#include "game/UI/Ingame/LetterBoxHandler.h"

#include "engine/core/Debug.h"

namespace Tarn::UI {

void LetterBoxHandler::Show(bool isCinema) {
    m_isShown = true;
    m_isCinema = isCinema;
    Engine::Debug::Log(isCinema ? "[LetterBox] Show (cinema)" : "[LetterBox] Show");
}

void LetterBoxHandler::Hide() {
    m_isShown = false;
    m_isCinema = false;
    Engine::Debug::Log("[LetterBox] Hide");
}

void LetterBoxHandler::Reflect(Engine::TypeBuilder<LetterBoxHandler>&) {}

}  // namespace Tarn::UI
