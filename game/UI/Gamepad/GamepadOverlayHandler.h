#pragma once
// The gamepad hint overlay of the common UI (a minimal one: it keeps the keys it shows and
// builds one hint row per key that the gamepad settings know). Hidden while a transition or
// the flow hides it.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class GamepadOverlayHandler : public Engine::MonoBehaviour {
public:
    struct Row {
        std::string key, button1Icon, button2Icon, textKey;
    };

    bool IsHideByTransition = false;
    bool IsHideByFlow = false;
    bool IsShown() const { return !IsHideByTransition && !IsHideByFlow; }

    // Nothing when the keys equal the current ones; otherwise keeps a copy and rebuilds the rows
    // (a rebuild still pending is dropped for the new one).
    void Refresh(const std::vector<std::string>& keys);

    const std::vector<std::string>& keys() const { return m_keys; }
    const std::vector<Row>& rows() const { return m_rows; }
    int rebuildCount() const { return m_rebuilds; }

    static void Reflect(Engine::TypeBuilder<GamepadOverlayHandler>& t);

private:
    void Rebuild(int generation);

    std::vector<std::string> m_keys;
    std::vector<Row> m_rows;
    int m_generation = 0;
    int m_rebuilds = 0;
};

}  // namespace Tarn::UI
