#pragma once
// A prop lying on an album page: a pick-up item that slides the last stretch into place, with
// its sound, whenever a page turn ends with it in view, and waits at its start otherwise.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/TweenParam.h"
#include "game/Items/ItemSceneObject.h"

namespace Tarn::Puzzles {

class AlbumItemSceneObject : public Items::ItemSceneObject {
public:
    Engine::Vector3 m_offsetPos;
    Utilities::TweenParam m_param;
    std::string m_sound;

    void Init();
    void PlayAnimation();
    void Reset();
    // Forgets the running slide without stopping it.
    void StopAnimation() { m_tweener = {}; }
    bool IsSliding() const { return m_tweener.IsActive(); }

    static void Reflect(Engine::TypeBuilder<AlbumItemSceneObject>& t);

private:
    Engine::Vector3 m_startPos;
    Engine::Vector3 m_endPos;
    Engine::Tween m_tweener;
    bool m_isInit = false;
};

}  // namespace Tarn::Puzzles
