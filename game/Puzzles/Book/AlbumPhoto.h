#pragma once
// One photo slot of an album page: the item that fills it, and the effect that plays once the
// page is complete.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Animator;
}

namespace Tarn::Puzzles {

class AlbumPhoto : public Engine::MonoBehaviour {
public:
    std::string ItemKey;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_paramPlay = "Play";

    bool IsSetUp() const { return m_isSetUp; }
    void Show(bool isShow);
    void SetAnimator(bool isPlay);
    void PlayAnimator() { SetAnimator(true); }
    void StopAnimator() { SetAnimator(false); }

    static void Reflect(Engine::TypeBuilder<AlbumPhoto>& t);

private:
    bool m_isSetUp = false;
};

}  // namespace Tarn::Puzzles
