#pragma once
// The radio dial's cursor (not the software cursor): it glides to the centre of the band the
// band knob picks, then stands where the tuning knob puts it inside that band.
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Transform;
}

namespace Tarn::Puzzles::Radio {

class CursorHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> leftEndpoint;
    Engine::Ref<Engine::Transform> rightEndpoint;
    int totalIntervals = 10;
    float intervalMoveDuration = 0.2f;
    Engine::Ease intervalMoveEase = Engine::Ease::OutSine;
    Engine::Rx::ReactiveProperty<int> activeIntervalIndex{0};
    Engine::Rx::ReactiveProperty<float> channelPosition{0.5f};

    void Init();
    // Glides to the band's centre; ends when the glide ends or is cut short.
    Engine::Task<void> UpdateIntervalIndex(int index);
    void UpdateChannelPosition(float channel01);
    float currentChannel01() const { return m_currentChannel; }
    int currentIntervalIndex() const { return m_currentIntervalIndex; }
    Engine::Rx::Observable<float> onChannelUpdated() const { return m_onChannelUpdated.AsObservable(); }

    static void Reflect(Engine::TypeBuilder<CursorHandler>& t);

private:
    Engine::Task<void> ChangeBand(int index);
    Engine::Vector3 PointAt(float fraction) const;

    int m_currentIntervalIndex = 0;
    float m_currentChannel = 0;
    Engine::Rx::Subject<float> m_onChannelUpdated;
    bool m_initialised = false;
};

}  // namespace Tarn::Puzzles::Radio
