/*
 * Converts between screen pixels and world points through the half width and half height of the
 * view at a given distance ahead of the camera. Both conversions and the ray rest on those
 * extents, so a screen point turned into a world point and back with its z returns to its pixel.
 * The screen size is read from Screen at each call rather than kept.
 */
#pragma once
// A perspective or orthographic camera on its object's transform, looking along its forward,
// for tests of camera and world canvases and the physics raycasters.
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Screen.h"

namespace UiTest {

class TestCamera : public Engine::MonoBehaviour, public Engine::IEventCamera {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float cameraDepth = 0.0f;

    Engine::Ray ScreenPointToRay(Engine::Vector2 sp) const override {
        // The point under the pixel one unit ahead. An orthographic ray starts one unit behind it,
        // in the camera's own plane; a perspective ray starts at the camera and passes through it.
        Engine::Vector3 nearP = ScreenToWorldPoint({sp.x, sp.y, 1.0f});
        if (orthographic) return Engine::Ray(nearP - Forward(), Forward());
        return Engine::Ray(cameraPosition(), nearP - cameraPosition());
    }
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 sp) const override {
        auto [hx, hy] = HalfExtents(sp.z);
        // Pixels 0 to W become -1 to 1 across the view: with W 40, pixel 30 gives 0.5, half of hx
        // to the right of the centre.
        float x = (sp.x / W() * 2 - 1) * hx;
        float y = (sp.y / H() * 2 - 1) * hy;
        return cameraPosition() + cameraRotation() * Engine::Vector3(x, y, sp.z);
    }
    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 wp) const override {
        Engine::Vector3 l = Engine::Quaternion::Inverse(cameraRotation()) * (wp - cameraPosition());
        auto [hx, hy] = HalfExtents(l.z);
        return {(l.x / hx + 1) / 2 * W(), (l.y / hy + 1) / 2 * H(), l.z};
    }
    Engine::Vector3 cameraPosition() const override { return transform()->position(); }
    Engine::Quaternion cameraRotation() const override { return transform()->rotation(); }
    float depth() const override { return cameraDepth; }

private:
    static float W() { return static_cast<float>(Engine::Screen::width()); }
    static float H() { return static_cast<float>(Engine::Screen::height()); }
    Engine::Vector3 Forward() const { return cameraRotation() * Engine::Vector3::forward(); }
    std::pair<float, float> HalfExtents(float z) const {
        // At 60 degrees and z 10 the perspective half height is 10 * tan 30 = 5.77; the
        // orthographic one ignores z.
        float hy = orthographic ? orthographicSize
                                : z * Engine::Mathf::Tan(fieldOfView * 0.5f * Engine::Mathf::Deg2Rad);
        return {hy * W() / H(), hy};
    }
};

}  // namespace UiTest
