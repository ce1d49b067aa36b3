#pragma once
// A light switch: each tap (past the click counter) turns the camera to the lamp, then flips it,
// tells the flow to set or clear its flag, plays its sound and may show a line chosen by another
// flag. It takes its state from the flag when it starts and keeps it itself afterwards.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/NPs/FlagSituationOS.h"
#include "game/NPs/NPOHandler.h"

namespace Tarn {

class LampButton : public NPOHandler {
public:
    std::string m_flagKey;
    Engine::Ref<Engine::GameObject> m_on;
    Engine::Ref<Engine::GameObject> m_off;
    std::string m_onSound;
    std::string m_offSound;
    bool m_isShowOS_On = true;
    bool m_isShowOS_Off = false;
    FlagSituationOS m_situation;

    void Start() override;
    void UpdateView(bool isOn);
    // Its own road in place of the manager's: no step action and no ClickEvent.
    void InvokeClickEvent() override;
    bool IsOn() const { return m_isOn; }

    static void Reflect(Engine::TypeBuilder<LampButton>& t);

private:
    void Toggle();
    bool m_isOn = false;
};

}  // namespace Tarn
