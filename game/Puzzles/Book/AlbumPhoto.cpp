/*
 * Keeps a photo's visibility and its set-up flag in step, and runs its effect by switching the
 * animator's object on or off. The parameterless play and stop methods are what reflection
 * exposes.
 */
#include "game/Puzzles/Book/AlbumPhoto.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumPhoto> kAlbumPhotoComponent;
}  // namespace

namespace Tarn::Puzzles {

void AlbumPhoto::Show(bool isShow) {
    m_isSetUp = isShow;
    gameObject()->SetActive(isShow);
}

void AlbumPhoto::SetAnimator(bool isPlay) {
    Engine::Animator* animator = m_animator.get();
    // A slot without an animator simply has no effect.
    if (!animator) return;
    animator->gameObject()->SetActive(isPlay);
    // The object is activated first, so the trigger reaches an active animator.
    if (isPlay) animator->SetTrigger(m_paramPlay);
}

void AlbumPhoto::Reflect(Engine::TypeBuilder<AlbumPhoto>& t) {
    t.Field("ItemKey", &AlbumPhoto::ItemKey);
    t.Field("m_animator", &AlbumPhoto::m_animator);
    t.Field("m_paramPlay", &AlbumPhoto::m_paramPlay);
    t.Method("PlayAnimator", &AlbumPhoto::PlayAnimator);
    t.Method("StopAnimator", &AlbumPhoto::StopAnimator);
}

}  // namespace Tarn::Puzzles
