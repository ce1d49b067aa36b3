#pragma once
// Fits the object's rect transform to the screen's safe area once, when created: the anchors
// become the safe area's corners as fractions of the screen; symmetric axes take the same inset
// on both sides. Offsets are left as they are; nothing is recomputed later.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace Basalt::SafeAreaUtility {

class SafeAreaFitter : public Engine::MonoBehaviour {
public:
    using RequiredTransform = Engine::RectTransform;

    bool symmetricX() const { return m_symmetricX; }
    void SetSymmetricX(bool v) { m_symmetricX = v; }
    bool symmetricY() const { return m_symmetricY; }
    void SetSymmetricY(bool v) { m_symmetricY = v; }

    void Awake() override;
    // Applies the safe area now (what creation does).
    void Fit();

private:
    bool m_symmetricX = false;
    bool m_symmetricY = false;
};

}  // namespace Basalt::SafeAreaUtility
