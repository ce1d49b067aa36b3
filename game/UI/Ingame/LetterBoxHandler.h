#pragma once
// The black bars above and below the picture around cut-scene moments: the upper one slides down
// from the top edge, the lower one up from the bottom edge. The common height is fixed; the
// cinema height is chosen when the handler is created so that a 16:9 picture fills the space
// between the bars on screens taller than 16:9. A new show or hide cuts the running slide where
// it is and slides on from there.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class RectTransform;
}

namespace Tarn::UI {

class LetterBoxHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::RectTransform> m_upper;
    Engine::Ref<Engine::RectTransform> m_lower;
    // Seconds a bar of the common height takes to slide.
    float m_moveTime = 1;
    Engine::Ease m_easing = Engine::Ease::OutSine;
    float m_heightUnit = 60;
    float m_heightCinema = 60;

    void Show(bool isCinema);
    void Hide();
    // Both bars as wide as the screen and barHeight high, with a margin of 2 each way.
    void SetSize(float barHeight);
    void ResetPosition();
    void KillPlayingTween();

    bool IsShown() const;
    // The upper bar's height and how far it has slid in.
    float UpperHeight() const;
    float UpperOffset() const;

    static void Reflect(Engine::TypeBuilder<LetterBoxHandler>& t);

protected:
    void Awake() override;

private:
    Engine::Tween m_playingTween;
};

}  // namespace Tarn::UI
