/*
 * Slides a prop from its placed position to that position plus an offset. Both ends are taken
 * once, and playing or resetting makes sure of that first, so callers need not call Init
 * themselves.
 */
#include "game/Puzzles/Book/AlbumItemSceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumItemSceneObject> kAlbumItemSceneObjectComponent;
}  // namespace

namespace Tarn::Puzzles {

void AlbumItemSceneObject::Init() {
    // A second capture after a slide would make the prop drift: from x 10 with offset 5 it ends at
    // 15, and measuring again there would give 20.
    if (m_isInit) return;
    m_isInit = true;
    m_startPos = transform()->localPosition();
    m_endPos = m_startPos + m_offsetPos;
}

void AlbumItemSceneObject::PlayAnimation() {
    Init();
    // An unfinished slide is ended first, so two tweens never pull on the same transform.
    if (m_tweener.IsActive()) m_tweener.Kill();
    PuzzleSoundExt::PlayOneShot(m_sound);
    transform()->SetLocalPosition(m_startPos);
    Engine::Ref<AlbumItemSceneObject> self(this);
    m_tweener = Engine::PathTweens::DOLocalMove(transform(), m_endPos, m_param.Time)
                    .SetDelay(m_param.Delay)
                    .SetEase(m_param.Curve)
                    .SetTarget(gameObject())
                    .OnComplete([self] {
                        // Clears the handle only if the prop still exists when the slide ends.
                        if (self) self->m_tweener = {};
                    });
}

void AlbumItemSceneObject::Reset() {
    Init();
    transform()->SetLocalPosition(m_startPos);
}

void AlbumItemSceneObject::Reflect(Engine::TypeBuilder<AlbumItemSceneObject>& t) {
    t.Base<Items::ItemSceneObject>();
    t.Field("m_offsetPos", &AlbumItemSceneObject::m_offsetPos);
    t.Field("m_param", &AlbumItemSceneObject::m_param);
    t.Field("m_sound", &AlbumItemSceneObject::m_sound);
}

}  // namespace Tarn::Puzzles
