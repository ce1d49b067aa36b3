#pragma once
// A mouth drawn from lip-sync frames: each frame shows the sprite of its strongest phoneme while
// the line is loud enough, else the resting mouth, on the SpriteRenderer of its object (when it
// has one). Whatever feeds it frames (a binder listening to the voice) decides which line it follows.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/LipSyncData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Engine {

class Sprite;

struct LipSyncSpriteShape {
    std::string phoneme;
    std::shared_ptr<Sprite> sprite;
    static void Reflect(TypeBuilder<LipSyncSpriteShape>& t);
};

class LipSyncSprite : public MonoBehaviour {
public:
    std::shared_ptr<Sprite> restSprite;
    std::vector<LipSyncSpriteShape> shapes;
    // Below this loudness the mouth rests whatever the weights say.
    float minVolume = 0.05f;

    void UpdateLipSync(const LipSyncFrame& frame);
    // The phoneme shown now, "" at rest.
    const std::string& Shape() const { return m_shape; }
    float Volume() const { return m_volume; }
    int FrameCount() const { return m_count; }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_shown; }

    void Awake() override;
    static void Reflect(TypeBuilder<LipSyncSprite>& t);

private:
    void Show(const std::shared_ptr<Sprite>& sprite);

    std::string m_shape;
    float m_volume = 0;
    int m_count = 0;
    std::shared_ptr<Sprite> m_shown;
};

}  // namespace Engine
