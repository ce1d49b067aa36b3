/*
 * Turns lip-sync frames into sprite changes. UpdateLipSync reduces a frame to a phoneme name,
 * empty when too quiet, and calls Show only when that name changes.
 */
#include "engine/audio/LipSyncSprite.h"

#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void LipSyncSpriteShape::Reflect(TypeBuilder<LipSyncSpriteShape>& t) {
    t.Field("phoneme", &LipSyncSpriteShape::phoneme);
    t.Field("sprite", &LipSyncSpriteShape::sprite);
}

void LipSyncSprite::Reflect(TypeBuilder<LipSyncSprite>& t) {
    t.Field("restSprite", &LipSyncSprite::restSprite);
    t.Field("shapes", &LipSyncSprite::shapes);
    t.Field("minVolume", &LipSyncSprite::minVolume);
}

void LipSyncSprite::Awake() {
    Show(restSprite);
}

void LipSyncSprite::UpdateLipSync(const LipSyncFrame& frame) {
    ++m_count;
    m_volume = frame.volume;
    const std::string_view name = frame.volume >= minVolume ? frame.DominantName() : std::string_view();
    // The first frame goes through even when its name equals the initial empty m_shape.
    if (name == m_shape && m_count > 1) return;
    m_shape.assign(name);
    std::shared_ptr<Sprite> sprite = restSprite;
    // The first matching shape wins. A phoneme without one shows restSprite, while m_shape still
    // holds its name.
    if (!m_shape.empty())
        for (const LipSyncSpriteShape& s : shapes)
            if (s.phoneme == m_shape) {
                sprite = s.sprite;
                break;
            }
    Show(sprite);
}

void LipSyncSprite::Show(const std::shared_ptr<Sprite>& sprite) {
    m_shown = sprite;
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

}  // namespace Engine
