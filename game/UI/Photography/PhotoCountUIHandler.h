/*
 * Holds a count and a capacity that are set in one step and shown in another:
 * UpdateCountAndCapacity stores them, and UpdateText brings the label up to date when the caller
 * or an animation asks for it.
 */
#pragma once
// One photo counter of the camera-mode HUD: its label and its add and full animations.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/AnimationTrigger.h"
#include "game/UI/Photography/CapacityColorSetting.h"
#include "game/UI/Photography/DisplayType.h"

namespace Engine {
class Text;
}

namespace Tarn::UI::Photography {

class PhotoCountUIHandler : public Engine::MonoBehaviour {
public:
    DisplayType m_displayType = DisplayType::Count;
    Common::AnimationTrigger addAnim;
    Common::AnimationTrigger fullAnim;
    Engine::Ref<Engine::Text> countText;
    // Searched from the front, so put the range that should win an overlap first.
    std::vector<CapacityColorSetting> m_capacityColorSettings;

    void UpdateCountAndCapacity(int count, int capacity);
    void UpdateText();
    void UpdateCountText();
    void UpdateCapacityText();
    // Neither refreshes the label.
    Engine::Task<void> PlayAdd();
    Engine::Task<void> PlayFull();

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }

    static void Reflect(Engine::TypeBuilder<PhotoCountUIHandler>& t);

private:
    // Neither number is reflected; both are 0 until the first UpdateCountAndCapacity.
    int m_capacity = 0;
    int m_count = 0;
};

}  // namespace Tarn::UI::Photography
