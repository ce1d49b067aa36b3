#pragma once
// The frame-time label of developer builds: the frame time smoothed over about ten frames, shown
// in milliseconds and frames per second at the top of the screen, sized to the screen's height.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Basalt::Projects {

class FPS : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "FPS"; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI();

    float deltaTime() const { return m_deltaTime; }

    static void Reflect(Engine::TypeBuilder<FPS>& t);

private:
    float m_deltaTime = 0;
};

inline const Engine::RegisterComponent<FPS> kFPSComponent;

}  // namespace Basalt::Projects
