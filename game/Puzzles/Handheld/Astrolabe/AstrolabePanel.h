#pragma once
// One dial of the astrolabe. Dragged round its centre it turns with the pointer and reads 88
// (no date) while held; released, it snaps to the nearest of its `partition` positions and
// reports that position's result, 1 .. partition. A looping turn sound plays while it moves.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeRules.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Engine {
class Transform;
}
namespace Tarn::Utilities {
class SoundSwitch;
class SoundSwitchDeltaTicker;
}  // namespace Tarn::Utilities

namespace Tarn::Puzzles {

class AstrolabePanel : public Engine::MonoBehaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public UI::ICursorHoverable {
public:
    static constexpr float k_degreeEplision = 1.0f;
    static constexpr int k_impossibleAnswer = 88;

    AstrolabePanel();
    ~AstrolabePanel() override;

    std::string datatableKey;
    Engine::Ref<Engine::Transform> centerReference;
    float dragMultipier = 0.3f;
    Engine::Ref<Utilities::SoundSwitch> soundSwitch;
    float rotSpeed = 0.2f;
    int partition = 12;

    void Init();
    bool initialized() const { return m_initialized; }
    Engine::Rx::Observable<int> resultObservable() const { return m_rotateResultSubject.AsObservable(); }
    Engine::Rx::Observable<float> rotateObservable() const { return m_rotateDegreeSubject.AsObservable(); }
    int currentResult() const { return m_currentResult; }
    float currentRotationZ() const { return m_currentRotationZ; }
    float sumDelta() const { return m_sumDelta; }
    void SnapDegree(int& slotIndex, float& targetDegree) const;
    void SetRotatationZ(float z);
    void SaveDatatableValue();

    // The drag as the handlers run it, for callers without a pointer.
    void BeginTurn();
    void TurnBy(float degree);
    void EndTurn();

    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<AstrolabePanel>& t);

private:
    bool m_initialized = false;
    bool m_turning = false;
    std::unique_ptr<Utilities::SoundSwitchDeltaTicker> m_ticker;
    Engine::Rx::Subject<float> m_rotateDeltaSubject;
    Engine::Rx::Subject<int> m_rotateResultSubject;
    Engine::Rx::Subject<float> m_rotateDegreeSubject;
    float m_sumDelta = 0;
    float m_currentRotationZ = 0;
    Engine::Tween m_tween;
    int m_currentResult = 1;
};

}  // namespace Tarn::Puzzles
