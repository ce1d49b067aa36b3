/*
 * Draws one camera on the CPU. Render picks the target and calls RenderInto, which clears the
 * viewport, gathers and sorts the visible sprites, draws them and then the canvases;
 * RunCameraPasses works on that picture, and a base camera's overlays go on top last. DrawSprite
 * intersects a ray per pixel with the sprite's plane instead of filling triangles. Sprites are
 * blended without a depth test, so the sorted order alone decides which one covers another.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ReusedList.h"
#include "engine/render/RowBands.h"
#include "engine/render/Skybox.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

// Rounds the two edges rather than the size, so viewports that share an edge meet without a gap or
// overlap. On a target 101 wide, halves of 50.5 give 0 to 51 and 51 to 101, widths 51 and 50. The
// intersection keeps the result inside the target and may leave it empty.
PixelRect ViewportOf(const Camera& camera, const Texture& target) {
    Rect pr = camera.pixelRect();
    int x0 = static_cast<int>(std::lround(pr.x)), y0 = static_cast<int>(std::lround(pr.y));
    int x1 = static_cast<int>(std::lround(pr.x + pr.width)),
        y1 = static_cast<int>(std::lround(pr.y + pr.height));
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, target.width(), target.height()});
}

// The camera's own Skybox wins only when it is enabled and has a material; otherwise the
// scene-wide sky is used. The pointer is borrowed and can be null, which callers must check.
const Material* SkyOf(const Camera& camera) {
    if (const Skybox* s = camera.GetComponent<Skybox>())
        if (s->enabled() && s->material()) return s->material().get();
    return RenderSettings::skybox().get();
}

// Bilinear read inside a sprite's rect (texel coordinates), clamped to the rect's texels.
Color SampleSprite(const Texture& tex, const Rect& r, float tx, float ty, bool point) {
    const PixelBuffer& p = tex.pixelBuffer();
    int rx0 = static_cast<int>(r.x), ry0 = static_cast<int>(r.y);
    // Last texel inside both the rect and the picture, inclusive: x 10 with width 16 gives texels
    // 10 to 25. Clamping to it keeps neighbouring sprites on a shared texture from bleeding in.
    int rx1 = std::min(p.width(), static_cast<int>(r.x + r.width)) - 1;
    int ry1 = std::min(p.height(), static_cast<int>(r.y + r.height)) - 1;
    // Nothing of the rect lies on the picture. This must come before the clamps, since std::clamp
    // needs its low bound not to exceed its high bound.
    if (rx1 < rx0 || ry1 < ry0) return Color();
    if (point) {
        int x = std::clamp(static_cast<int>(std::floor(tx)), rx0, rx1);
        int y = std::clamp(static_cast<int>(std::floor(ty)), ry0, ry1);
        return p.Get(x, y);
    }
    // Texel centres sit at half coordinates. At tx 10.5 fx is 10 and texel 10 is read alone; at
    // 11.0 fx is 10.5 and texels 10 and 11 mix evenly. At the rect's left edge both clamped
    // columns are the same texel, so the edge colour is repeated.
    float fx = tx - 0.5f, fy = ty - 0.5f;
    float flx = std::floor(fx), fly = std::floor(fy);
    float wx = fx - flx, wy = fy - fly;
    int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
    int xa = std::clamp(x0, rx0, rx1), xb = std::clamp(x0 + 1, rx0, rx1);
    int ya = std::clamp(y0, ry0, ry1), yb = std::clamp(y0 + 1, ry0, ry1);
    Color bottom = Color::LerpUnclamped(p.Get(xa, ya), p.Get(xb, ya), wx);
    Color top = Color::LerpUnclamped(p.Get(xa, yb), p.Get(xb, yb), wx);
    return Color::LerpUnclamped(bottom, top, wy);
}

}  // namespace

PanoramaView SoftwareRenderer::ViewOf(const Camera& camera) {
    const Transform* t = camera.transform();
    PanoramaView v;
    v.right = t->right();
    v.up = t->up();
    v.forward = t->forward();
    Vector2 tan = camera.ProjectionTangents();
    v.tanX = tan.x;
    v.tanY = tan.y;
    // Normalised device coordinates run from -1 to 1, two units across, so a shift of 0.25 becomes
    // 0.5. DrawSprite doubles the shift the same way, which keeps sky and sprites aligned.
    if (camera.usePhysicalProperties()) v.ndcShift = camera.lensShift() * 2.0f;
    return v;
}

bool SoftwareRenderer::ClearsWhole(const Camera& camera, const Texture& target) {
    if (camera.renderType() != CameraRenderType::Base) return false;
    const PixelRect v = ViewportOf(camera, target);
    if (v.x != 0 || v.y != 0 || v.width != target.width() || v.height != target.height() || v.empty())
        return false;
    // These cases have to agree with the clear in RenderInto. Flags that leave old pixels in place
    // there must answer false here, or a caller could drop a picture that still shows through.
    switch (camera.clearFlags()) {
        case CameraClearFlags::SolidColor:
            return true;
        case CameraClearFlags::Skybox: {
            const Material* sky = SkyOf(camera);
            const std::shared_ptr<Texture> pano = sky ? sky->mainTexture() : nullptr;
            return !pano || PanoramaSampler::Paints(*pano);  // without a picture it clears to its colour
        }
        default:
            return false;
    }
}

// The base camera's passes finish before any overlay is drawn, so they do not alter overlay
// pixels. With no target texture the screen buffer is used, and it must exist because it is
// dereferenced at once.
void SoftwareRenderer::Render(Camera& camera) {
    std::shared_ptr<RenderTexture> target = camera.targetTexture();
    if (!target) target = RenderPipeline::screenBuffer();
    RenderInto(camera, *target, camera.renderType() == CameraRenderType::Overlay);
    RunCameraPasses(camera, target);
    if (camera.renderType() == CameraRenderType::Base) {
        for (const Ref<Camera>& overlay : camera.cameraStack()) {
            Camera* o = overlay.get();
            // Stack entries can be empty or switched off. The base camera itself is skipped too,
            // since drawing it again without a clear would blend its sprites twice.
            if (!o || o == &camera || !o->isActiveAndEnabled()) continue;
            // The stack draws into the base camera's target, whatever the overlay's own is.
            std::shared_ptr<RenderTexture> own = o->targetTexture();
            // Null is passed on as it is when the base draws to the screen. The overlay's own
            // target is put back straight after its draw, so the change lasts for this one call.
            o->SetTargetTexture(camera.targetTexture());
            RenderInto(*o, *target, true);
            o->SetTargetTexture(own);
        }
    }
    // Comes after the last overlay, so a cache that compares updateCount does not keep a
    // half-finished picture.
    target->MarkUpdated();
}

void SoftwareRenderer::RunCameraPasses(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    // Without post-processing, renderer data or a default renderer there is nothing to run, and
    // the copies below are avoided.
    if (!camera.renderPostProcessing() && !camera.rendererData() && !RenderPipeline::defaultRenderer())
        return;
    PixelRect view = ViewportOf(camera, *target);
    if (view.width <= 0 || view.height <= 0) return;
    if (view.x == 0 && view.y == 0 && view.width == target->width() && view.height == target->height()) {
        RenderPipeline::RenderCameraPasses(camera, target);
        return;
    }
    // A camera drawing part of its target works on a picture of its own size, put back after.
    auto picture = RenderTexture::GetTemporary(view.width, view.height, 0, target->format());
    // The passes treat the texture they get as the camera's whole picture. A 400 by 300 view at
    // (400, 0) is copied to (0, 0) of the temporary and afterwards back to (400, 0), leaving the
    // rest of the target untouched.
    Graphics::CopyTexture(*target, 0, 0, view.x, view.y, view.width, view.height, *picture, 0, 0, 0, 0);
    RenderPipeline::RenderCameraPasses(camera, picture);
    Graphics::CopyTexture(*picture, 0, 0, 0, 0, view.width, view.height, *target, 0, 0, view.x, view.y);
    // Released only after the copy back has read it.
    RenderTexture::ReleaseTemporary(picture);
}

void SoftwareRenderer::RenderInto(Camera& camera, Texture& texture, bool overlay) {
    RenderTarget target(texture, ViewportOf(camera, texture));
    if (target.width() <= 0 || target.height() <= 0) return;

    if (!overlay) {
        switch (camera.clearFlags()) {
            case CameraClearFlags::Skybox: {
                const Material* sky = SkyOf(camera);
                std::shared_ptr<Texture> pano = sky ? sky->mainTexture() : nullptr;
                if (pano) {
                    // A sky material without these properties gets white and 1, which leave the
                    // panorama's colours as they are.
                    Color tint = sky->HasProperty("_Tint") ? sky->GetColor("_Tint") : Color::white();
                    float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
                    PanoramaSampler::Draw(*pano, ViewOf(camera), texture.pixelBuffer(), target.viewport(),
                                          tint * exposure, sky->GetFloat("_Rotation"));
                    if (DrawList::recording()) {
                        const PixelRect v = target.viewport();
                        DrawnElement e;
                        e.kind = DrawnElement::Kind::Panorama;
                        e.rect = e.clip = Rect(static_cast<float>(v.x), static_cast<float>(v.y),
                                               static_cast<float>(v.width), static_cast<float>(v.height));
                        e.sprite = pano->name();
                        e.color = tint;
                        DrawList::Add(std::move(e), camera.gameObject());
                    }
                } else {
                    target.Clear(camera.backgroundColor());
                }
                break;
            }
            case CameraClearFlags::SolidColor:
                target.Clear(camera.backgroundColor());
                break;
            default:
                break;
        }
    }

    // Sprites in the culling mask, back to front within each sorting layer and order.
    struct Item {
        const SpriteRenderer* renderer;
        float distance;
    };
    struct ItemsTag;
    ReusedList<Item, ItemsTag> kept;
    std::vector<Item>& items = *kept;
    const Vector3 eye = camera.transform()->position(), forward = camera.transform()->forward();
    for (Renderer* r : Renderer::All()) {
        // DrawSprite dereferences the sprite and its texture unchecked, so renderers lacking
        // either must be dropped here.
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (!sr || !sr->IsAlive() || !sr->isActiveAndEnabled() || !sr->sprite() || !sr->sprite()->texture())
            continue;
        if (!LayerMask::Contains(camera.cullingMask(), sr->gameObject()->layer())) continue;
        // Depth along the view direction, not straight-line distance: from an eye at the origin
        // looking along z, a sprite centred at (3, 0, 10) gets 10. Sprites side by side on a plane
        // facing the camera therefore tie.
        items.push_back({sr, Vector3::Dot(sr->bounds().center - eye, forward)});
    }
    // The sort must be stable: items equal in layer, order and depth keep the order in which
    // Renderer::All() lists them, so they do not swap places between frames while that order
    // holds.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayerID() != b.renderer->sortingLayerID())
            return a.renderer->sortingLayerID() < b.renderer->sortingLayerID();
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        return a.distance > b.distance;
    });
    for (const Item& it : items) DrawSprite(camera, target, *it.renderer);

    // Drawn after the sprites, so canvases cover them.
    CanvasRendererRegistry::DrawAll(target, &camera);
}

// Finds the viewport box the quad can touch, then for each pixel in it intersects the view ray
// with the sprite's plane and turns the hit into a texel. The box only limits the work; the rect
// test in the loop decides what is painted.
void SoftwareRenderer::DrawSprite(const Camera& camera, RenderTarget& target,
                                  const SpriteRenderer& renderer) {
    const Sprite& sprite = *renderer.sprite();
    const Texture& tex = *sprite.texture();
    const Matrix4x4 m = renderer.transform()->localToWorldMatrix();
    // p0 is the pivot in world space, as the pivot is the sprite's local origin; a and b are the
    // world images of one local unit along x and y.
    const Vector3 p0 = m.MultiplyPoint3x4(Vector3::zero());
    const Vector3 a = m.MultiplyVector(Vector3::right()), b = m.MultiplyVector(Vector3::up());
    const Vector3 n = Vector3::Cross(a, b);
    // Builds ua and ub so that a dot with them gives local coordinates even under uneven scale or
    // skew: ua·a is 1 and ua·b is 0, and the reverse for ub. With a = (2, 0, 0) and b = (0, 1, 0),
    // ua is (0.5, 0, 0), so a hit one world unit to the right is local x 0.5.
    const Vector3 bn = Vector3::Cross(b, n), na = Vector3::Cross(n, a);
    const float da = Vector3::Dot(a, bn), db = Vector3::Dot(b, na);
    if (std::fabs(da) < 1e-12f || std::fabs(db) < 1e-12f) return;  // collapsed to a line
    const Vector3 ua = bn / da, ub = na / db;

    // Screen box of the quad; a corner at or behind the near plane takes the whole viewport.
    PixelRect vp = target.viewport();
    PixelRect box{0, 0, target.width(), target.height()};
    bool allInFront = true, anyInFront = false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector2& v : sprite.vertices()) {
        Vector3 s = camera.WorldToScreenPoint(m.MultiplyPoint3x4(Vector3(v.x, v.y, 0)));
        // Written as a negated test so that a NaN depth also counts as not in front and the box
        // stays the whole viewport.
        if (!(s.z > camera.nearClipPlane() * 0.5f)) allInFront = false;
        if (s.z > 0) anyInFront = true;
        minX = std::min(minX, s.x - vp.x), maxX = std::max(maxX, s.x - vp.x);
        minY = std::min(minY, s.y - vp.y), maxY = std::max(maxY, s.y - vp.y);
    }
    // A quad wholly behind the eye shows nowhere (and would otherwise cost a test per pixel).
    if (!anyInFront) return;
    if (allInFront) {
        // Padded against rounding: minX 10.4 and maxX 20.2 start the box at 9 with width 13, so
        // pixels 9 to 21 are tested. Intersecting with the old box keeps it inside the viewport.
        box = PixelRect{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                        static_cast<int>(std::ceil(maxX - minX)) + 3,
                        static_cast<int>(std::ceil(maxY - minY)) + 3}
                  .Intersect(box);
    }
    if (box.empty()) return;
    // Recorded rects are in target coordinates, so the viewport offset is added back. The rect is
    // the projected box of the corners, the clip the pixels about to be visited.
    if (DrawList::recording()) {
        DrawnElement e;
        e.rect =
            Rect(minX + static_cast<float>(vp.x), minY + static_cast<float>(vp.y), maxX - minX, maxY - minY);
        const PixelRect c = box;
        e.clip = Rect(static_cast<float>(c.x + vp.x), static_cast<float>(c.y + vp.y),
                      static_cast<float>(c.width), static_cast<float>(c.height));
        e.sprite = sprite.name().empty() ? "(sprite)" : sprite.name();
        e.color = renderer.color();
        e.alpha = renderer.color().a;
        DrawList::Add(std::move(e), renderer.gameObject());
    }

    const Rect rect = sprite.rect();
    const Vector2 pivot = sprite.pivot();
    const float ppu = sprite.pixelsPerUnit();
    const bool point = tex.filterMode == FilterMode::Point;
    const Color tint = renderer.color();
    const Transform* ct = camera.transform();
    const Vector3 eye = ct->position(), right = ct->right(), up = ct->up(), forward = ct->forward();
    const Vector2 tan = camera.ProjectionTangents();
    const Vector2 shift = camera.usePhysicalProperties() ? camera.lensShift() * 2.0f : Vector2();
    const float orthoH = camera.orthographicSize(), orthoW = orthoH * camera.aspect();
    const float nearZ = camera.nearClipPlane(), farZ = camera.farClipPlane();

    // Rows of the box fill in bands; each pixel reads the sprite and blends into itself only.
    RowBands::Run(box.height, [&](int firstRow, int endRow) {
        for (int y = box.y + firstRow; y < box.y + endRow; ++y) {
            // Uses the pixel's centre: row 0 of 100 gives -0.99, not -1.
            float ndcY = (static_cast<float>(y) + 0.5f) * 2.0f / static_cast<float>(target.height()) - 1.0f;
            for (int x = box.x; x < box.xMax(); ++x) {
                float ndcX =
                    (static_cast<float>(x) + 0.5f) * 2.0f / static_cast<float>(target.width()) - 1.0f;
                Vector3 origin = eye, dir = forward;
                // Orthographic rays are parallel and start at different points; perspective rays
                // share the eye and differ in direction.
                if (camera.orthographic())
                    origin = eye + right * (ndcX * orthoW) + up * (ndcY * orthoH);
                else
                    dir = forward + right * ((ndcX + shift.x) * tan.x) + up * ((ndcY + shift.y) * tan.y);
                float denom = Vector3::Dot(dir, n);
                // The ray runs along the sprite's plane, seen edge-on, so there is no single hit
                // to divide for.
                if (std::fabs(denom) < 1e-12f) continue;
                // dir has a unit forward component, so t is the view depth.
                float t = Vector3::Dot(p0 - origin, n) / denom;
                // Near and far are tested per pixel, so a quad crossing either plane is cut along
                // it instead of vanishing whole.
                if (t < nearZ || t > farZ) continue;
                Vector3 rel = origin + dir * t - p0;
                float lx = Vector3::Dot(rel, ua), ly = Vector3::Dot(rel, ub);
                if (renderer.flipX()) lx = -lx;
                if (renderer.flipY()) ly = -ly;
                // From local units to texels, measured from the pivot: rect.x 32, pivot.x 8, lx
                // 0.05 and 100 pixels per unit give 45. The test below excludes the far edge, so a
                // width of 16 accepts 32 up to but not including 48.
                float tx = rect.x + pivot.x + lx * ppu, ty = rect.y + pivot.y + ly * ppu;
                if (tx < rect.x || tx >= rect.x + rect.width || ty < rect.y || ty >= rect.y + rect.height)
                    continue;
                target.BlendPixel(x, y, SampleSprite(tex, rect, tx, ty, point) * tint);
            }
        }
    });
}

}  // namespace Engine
