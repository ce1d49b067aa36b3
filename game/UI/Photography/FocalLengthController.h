#pragma once
// The camera mode's focal-length ruler: its cursor follows the lens between the shortest and the
// longest mark, and it signals when a focal-length change starts and when it has ended (no
// counted step for k_stopBuffer seconds).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"

namespace Engine {
class RectTransform;
}

namespace Tarn::PhotographySystem::PhysicalCamera {
struct FocalLengthChangeEvent;
}

namespace Tarn::UI::Photography {

class FocalLengthController : public Engine::MonoBehaviour {
public:
    static constexpr float k_stopBuffer = 0.1f;
    static constexpr float k_changeThreshold = 0.02f;

    Engine::Ref<Engine::RectTransform> m_lowestFocalUI;
    Engine::Ref<Engine::RectTransform> m_highestFocalUI;
    Engine::Ref<Engine::RectTransform> m_cursor;
    Engine::PersistentEvent<> m_onStartFocalChanging;
    Engine::PersistentEvent<> m_onEndFocalChanging;

    void OnFocalLengthChange(const PhotographySystem::PhysicalCamera::FocalLengthChangeEvent& e);
    void UpdateUITo(float ratio);
    void ActiveChangingFlag(float focal);
    void DeactiveChangingFlag();
    bool isChanging() const { return m_isChanging; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<FocalLengthController>& t);

private:
    bool m_isChanging = false;
    float m_prevChangedTime = 0;
    float m_prevFocal = 0;
};

}  // namespace Tarn::UI::Photography
