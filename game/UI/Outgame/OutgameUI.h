#pragma once
// The home-screen root (minimal: the exit confirmation).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class OutgameUI : public Engine::MonoBehaviour {
public:
    // Asks on the common dialog whether to leave the game; confirming logs and quits.
    void EnterExited();

    // The exit question shown on the dialog.
    std::string m_exitMessage = "Leave the game?";

    static void Reflect(Engine::TypeBuilder<OutgameUI>& t);
};

}  // namespace Tarn::UI
