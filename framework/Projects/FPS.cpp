/*
 * Smooths the frame time in Update and prints it in OnGUI, which is added as a GUI drawer in
 * OnEnable and removed in OnDisable.
 */
#include "framework/Projects/FPS.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Screen.h"

template struct Engine::RegisterComponent<Basalt::Projects::FPS>;

namespace Basalt::Projects {

void FPS::OnEnable() {
    Engine::GUI::AddDrawer(Engine::Action::Bind<&FPS::OnGUI>(this));
}

void FPS::OnDisable() {
    Engine::GUI::RemoveDrawer(Engine::Action::Bind<&FPS::OnGUI>(this));
}

void FPS::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s. The value starts at 0, so the first readings are too low.
    m_deltaTime += (Engine::Time::deltaTime() - m_deltaTime) * 0.1f;
}

void FPS::OnGUI() {
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    Engine::GUIStyle style;
    style.alignment = Engine::TextAnchor::UpperCenter;
    // Integer arithmetic: a height of 1080 gives 2160 / 50 = 43.
    style.fontSize = h * 2 / 50;
    style.color = Engine::Color(0, 0, 0.5f, 1);
    const float ms = m_deltaTime * 1000.0f;
    const float fps = 1.0f / m_deltaTime;
    Engine::GUI::Label(Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)),
                       Engine::Format("{0:0.0} ms ({1:0.} fps)", ms, fps), style);
}

void FPS::Reflect(Engine::TypeBuilder<FPS>&) {}

}  // namespace Basalt::Projects
