#pragma once
// The tap recogniser: a touch that ends within MaximumTapTime of the last begin and less than
// MaximumTapDistance from where it began raises ClickEvent. One begin time and place serve all
// fingers: a later finger's begin replaces an earlier one's.
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/DomainEvents/ClickEvent.h"
#include "game/Input/Touch/TouchBehaviour.h"

namespace Tarn::Inputs::Touch {

class TapBehaviour : public TouchBehaviour {
public:
    void TouchBegan(const std::shared_ptr<Touch>& touch) override;
    void TouchMoved(const std::shared_ptr<Touch>& touch) override;
    void TouchEnded(const std::shared_ptr<Touch>& touch) override;

    // Seconds of game time; kept in double so that the elapsed time is exact to the frame.
    double m_touchBeganTime = 0;
    Engine::Vector2 m_touchBeganPosition;
    ClickEvent m_touchEventCache;

    static void Reflect(Engine::TypeBuilder<TapBehaviour>& t);
};

}  // namespace Tarn::Inputs::Touch
