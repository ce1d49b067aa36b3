#pragma once
// A canvas draws the graphics under it. A root canvas in overlay mode (or camera mode without a
// camera) covers the screen, one canvas unit per pixel divided by the scale factor; in camera
// mode it stands at the plane distance in front of its camera, filling the view; in world mode
// it is placed like any object. Graphics draw in hierarchy order (later siblings on top); a
// graphic belongs to its nearest enabled canvas.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Graphic;
class IEventCamera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public MonoBehaviour {
public:
    using RequiredTransform = RectTransform;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    // Null when none was set or the camera object is gone.
    IEventCamera* worldCamera() const;
    void SetWorldCamera(IEventCamera* camera);
    // A nested canvas without overrideSorting sorts with the canvas it sits in.
    int sortingOrder() const;
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int sortingLayerID() const { return 0; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v) { m_overrideSorting = v; }
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d);
    float scaleFactor() const { return m_scaleFactor; }
    // Non-positive factors are refused.
    void SetScaleFactor(float f);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_referencePixelsPerUnit = v; }

    RectTransform* rectTransform() const { return static_cast<RectTransform*>(transform()); }
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Order in which root canvases draw: by hierarchy, later on top.
    int renderOrder() const;
    // True when it draws like an overlay (overlay mode, or camera mode without a camera).
    bool IsOverlay() const;

    // Scene data: the sorting order and whether a nested canvas sorts on its own; the render mode
    // and the camera of a camera-mode canvas (for a world canvas, the camera its events use).
    static void Reflect(TypeBuilder<Canvas>& t);

    // The graphics this canvas draws, in draw order (first drawn first).
    const std::vector<Graphic*>& graphics() const;

    // Brings root canvases up to the screen and their cameras now (it also happens every frame).
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects, in hierarchy order.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { SyncRootGeometry(); }
    void SyncRootGeometry();

    // Used while the root canvas rebuilds the draw order.
    void AddDrawn(Graphic* g, int depth, uint64_t build) const;

private:
    friend class Graphic;
    void RebuildDrawOrderIfNeeded() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    InterfaceRef<IEventCamera> m_camera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;

    bool m_syncedOverlay = false;
    uint64_t m_syncedScreen = 0;
    uint64_t m_syncedTree = 0;
    float m_syncedScale = 0;
    mutable std::vector<Graphic*> m_graphics;
    mutable uint64_t m_drawVersion = 0;  // hierarchy version the draw order was built at (roots)
    mutable uint64_t m_drawBuild = 0;    // build that filled m_graphics
    mutable uint64_t m_rootBuild = 0;    // latest build of the draw order (roots)
};

template <>
struct EnumInfo<RenderMode> {
    using enum RenderMode;
    static constexpr EnumEntry<RenderMode> entries[] = {
        {"ScreenSpaceOverlay", ScreenSpaceOverlay},
        {"ScreenSpaceCamera", ScreenSpaceCamera},
        {"WorldSpace", WorldSpace},
    };
};

}  // namespace Engine
