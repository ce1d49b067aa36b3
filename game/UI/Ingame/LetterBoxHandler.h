#pragma once
// The black bars above and below the picture: shown around cinemas and scripted moments.
// Minimal for now: it keeps whether it shows and for what, and logs each change.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class LetterBoxHandler : public Engine::MonoBehaviour {
public:
    void Show(bool isCinema);
    void Hide();

    bool IsShown() const { return m_isShown; }
    bool IsCinema() const { return m_isCinema; }

    static void Reflect(Engine::TypeBuilder<LetterBoxHandler>& t);

private:
    bool m_isShown = false;
    bool m_isCinema = false;
};

}  // namespace Tarn::UI
