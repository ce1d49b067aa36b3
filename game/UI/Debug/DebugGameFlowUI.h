#pragma once
// The home screen's debug flow panel: a drop-down of every flow node of the branch; choosing one
// stores a record there and restarts the flow engine. The out-game root switches it by the
// build's DebugGameFlowUI switch.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Dropdown;
}

namespace Tarn::UI {

class DebugGameFlowUI : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Dropdown> m_dropdown;
    std::vector<std::string> m_datas;

    // On refills the list first; then the panel is shown or hidden.
    void Switch(bool on);
    void ResetDatas();
    void TriggerResetDatas() { ResetDatas(); }
    // Bound to the drop-down's value change.
    void OnChangeValue();

    static void Reflect(Engine::TypeBuilder<DebugGameFlowUI>& t);
};

}  // namespace Tarn::UI
