#pragma once
// The game's entry component, the one Main of the process. It owns the main controller; other
// code reaches the flow engine through Gameflow. Minimal for now: the creation hook makes the
// controller; the main-road work adds the start-up steps.
#include <memory>
#include <string>

#include "framework/Utilities/MonoSingleton.h"
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

class Main : public Basalt::MonoSingleton<Main> {
public:
    // "# 資源管理 => " + log at information level; always on.
    static void DebugLog_Resource(const std::string& log);

    void Awake() override;

    GameFlowController* Controller() const { return m_controller.get(); }
    // The controller's flow engine; null before the creation hook ran.
    GameFlow::GameFlowBase* Gameflow() const { return m_controller ? m_controller->GameFlow() : nullptr; }

private:
    std::unique_ptr<GameFlowController> m_controller;
};

}  // namespace Tarn
