#pragma once
// Stands in for the baked lip-sync player's sprite component: it takes each lip-sync sample
// passed to it and keeps the last (tests read it); drawing the mouth shape comes with the player.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Engine {

struct LipSyncSample {
    int viseme = 0;
    float weight = 0;
};

class LipSyncSprite : public MonoBehaviour {
public:
    void UpdateLipSync(const LipSyncSample& sample) {
        m_last = sample;
        ++m_count;
    }
    const LipSyncSample& LastSample() const { return m_last; }
    int SampleCount() const { return m_count; }

    static void Reflect(TypeBuilder<LipSyncSprite>&) {}

private:
    LipSyncSample m_last;
    int m_count = 0;
};

}  // namespace Engine
