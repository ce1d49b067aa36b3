/*
 * Tracks the existing cameras and converts points between world, camera, normalised device,
 * viewport and screen space. A world point goes through ToCameraSpace, CameraToNdc and the 0..1
 * viewport to pixelRect, and the reverse calls undo each step. Along that path z stays the
 * distance in front of the camera. ProjectionTangents is the common source of the perspective
 * shape, so the point conversions and projectionMatrix agree only while both use it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
// Holds raw pointers in creation order; the constructor and destructor keep it in step with the
// live objects.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace

Camera::Camera() {
    Registry().push_back(this);
    RenderPipeline::Install();
}

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Camera* Camera::main() {
    // With several enabled cameras tagged MainCamera, the one created first wins.
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// ---- projection

float Camera::FocalLengthToFieldOfView(float focalLength, float sensorSize) {
    if (focalLength <= 0) return 180.0f;
    // Half the sensor over the focal length is the tangent of the half angle: 50 with a sensor of
    // 24 gives 2 * atan(0.24), about 27 degrees.
    return 2.0f * std::atan(sensorSize / (2.0f * focalLength)) * Mathf::Rad2Deg;
}

float Camera::FieldOfViewToFocalLength(float fieldOfView, float sensorSize) {
    // Inverse of the function above: 90 degrees with a sensor of 24 gives 12. An angle of 0 would
    // divide by zero.
    return sensorSize * 0.5f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

float Camera::HorizontalToVerticalFieldOfView(float horizontalFieldOfView, float aspectRatio) {
    // The aspect ratio scales tangents, not angles: 90 degrees horizontal at aspect 2 gives 2 *
    // atan(0.5), about 53.1, and not 45.
    return 2.0f * std::atan(std::tan(horizontalFieldOfView * 0.5f * Mathf::Deg2Rad) / aspectRatio) *
           Mathf::Rad2Deg;
}

float Camera::VerticalToHorizontalFieldOfView(float verticalFieldOfView, float aspectRatio) {
    return 2.0f * std::atan(std::tan(verticalFieldOfView * 0.5f * Mathf::Deg2Rad) * aspectRatio) *
           Mathf::Rad2Deg;
}

// Half the view's width and height at depth 1. Take a 36 x 24 sensor, focal length 50 and aspect
// 2: the sensor aspect is 1.5, so Fill fits horizontally and gives (0.36, 0.18), while Overscan
// fits vertically and gives (0.48, 0.24).
Vector2 Camera::ProjectionTangents() const {
    float a = aspect();
    if (!m_usePhysicalProperties) {
        float ty = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        return {ty * a, ty};
    }
    // Keeps the divisions below finite when the focal length is zero or negative.
    float f = m_focalLength > 0 ? m_focalLength : 1e-6f;
    float sw = m_sensorSize.x, sh = m_sensorSize.y;
    GateFitMode fit = m_gateFit;
    float sensorAspect = sh != 0 ? sw / sh : 1.0f;
    // Fill keeps the view inside the sensor, overscan the sensor inside the view.
    if (fit == GateFitMode::Fill) fit = a > sensorAspect ? GateFitMode::Horizontal : GateFitMode::Vertical;
    if (fit == GateFitMode::Overscan)
        fit = a > sensorAspect ? GateFitMode::Vertical : GateFitMode::Horizontal;
    switch (fit) {
        case GateFitMode::Horizontal: {
            float tx = sw / (2.0f * f);
            return {tx, tx / a};
        }
        case GateFitMode::None:
            // Both tangents come from the sensor, so the picture is stretched when its aspect
            // differs from the view's.
            return {sw / (2.0f * f), sh / (2.0f * f)};
        case GateFitMode::Vertical:
        default: {
            float ty = sh / (2.0f * f);
            return {ty * a, ty};
        }
    }
}

float Camera::fieldOfView() const {
    if (!m_usePhysicalProperties) return m_fieldOfView;
    // Derived from the gate fit, so with physical properties it can change with the aspect or
    // sensor size while m_fieldOfView stays the same.
    return 2.0f * std::atan(ProjectionTangents().y) * Mathf::Rad2Deg;
}

void Camera::SetFieldOfView(float degrees) {
    m_fieldOfView = degrees;
    // Solved for the sensor's height, which matches a vertical gate fit.
    if (m_usePhysicalProperties) m_focalLength = FieldOfViewToFocalLength(degrees, m_sensorSize.y);
}

float Camera::aspect() const {
    // A positive m_aspect overrides the viewport's shape; otherwise an empty viewport counts as
    // square to avoid dividing by zero.
    if (m_aspect > 0) return m_aspect;
    Rect pr = pixelRect();
    return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

// ---- viewport

int Camera::targetWidth() const {
    return m_targetTexture ? m_targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
    return m_targetTexture ? m_targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // The edges are clamped, not the size: x = -0.25 with width 0.5 becomes 0 to 0.25, which is
    // 200 pixels of an 800-pixel target.
    float x0 = Clamp01(m_rect.x), x1 = Clamp01(m_rect.x + m_rect.width);
    float y0 = Clamp01(m_rect.y), y1 = Clamp01(m_rect.y + m_rect.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

// ---- conversions

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    const Transform* t = transform();
    // The inverse of FromCameraSpace: translation comes off before rotation. The transform's scale
    // plays no part, and forward is +z.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::CameraToNdc(Vector3 v) const {
    if (m_orthographic) {
        float size = m_orthographicSize;
        return {v.x / (size * aspect()), v.y / size, v.z};
    }
    Vector2 tan = ProjectionTangents();
    Vector2 shift = m_usePhysicalProperties ? m_lensShift : Vector2();
    // With both tangents 1 and no shift, (1, 0, 2) maps to x = 0.5. Depth 0 has no finite result,
    // and a point behind the camera comes out mirrored with a negative z, so callers must check z.
    return {v.x / (v.z * tan.x) - 2.0f * shift.x, v.y / (v.z * tan.y) - 2.0f * shift.y, v.z};
}

Vector3 Camera::NdcToCamera(float ndcX, float ndcY, float z) const {
    if (m_orthographic) {
        float size = m_orthographicSize;
        return {ndcX * size * aspect(), ndcY * size, z};
    }
    Vector2 tan = ProjectionTangents();
    Vector2 shift = m_usePhysicalProperties ? m_lensShift : Vector2();
    // Must stay the exact inverse of CameraToNdc, lens shift included, or screen points no longer
    // convert back to the same world point.
    return {(ndcX + 2.0f * shift.x) * tan.x * z, (ndcY + 2.0f * shift.y) * tan.y * z, z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector3 ndc = CameraToNdc(ToCameraSpace(position));
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, ndc.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    return FromCameraSpace(NdcToCamera(position.x * 2.0f - 1.0f, position.y * 2.0f - 1.0f, position.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect pr = pixelRect();
    // An empty viewport yields 0 on that axis instead of a division by zero.
    return {pr.width != 0 ? (position.x - pr.x) / pr.width : 0,
            pr.height != 0 ? (position.y - pr.y) / pr.height : 0, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect pr = pixelRect();
    return {pr.x + position.x * pr.width, pr.y + position.y * pr.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The ray starts on the near plane, and the z passed in is ignored.
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, m_near});
    if (m_orthographic) return Ray(origin, transform()->forward());
    // In perspective the direction runs from the camera through that point, so the near distance
    // must not be zero or the direction vanishes.
    return Ray(origin, origin - transform()->position());
}

Vector3 Camera::cameraPosition() const {
    return transform()->position();
}
Quaternion Camera::cameraRotation() const {
    return transform()->rotation();
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // The flip makes the view look down -z, unlike ToCameraSpace: a point 5 units ahead has z = -5
    // here and +5 there.
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (m_orthographic) {
        float s = m_orthographicSize;
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, m_near, m_far);
    }
    Matrix4x4 p = Matrix4x4::Perspective(fieldOfView(), a, m_near, m_far);
    Vector2 tan = ProjectionTangents();
    // Perspective supplies the depth terms; these two scales are replaced because a gate fit of
    // None has a width that the vertical angle and aspect do not give.
    p.m00 = 1.0f / tan.x;
    p.m11 = 1.0f / tan.y;
    if (m_usePhysicalProperties) {
        // Positive here because z is flipped in the view matrix; after the divide by depth it
        // becomes the subtraction made in CameraToNdc.
        p.m02 = 2.0f * m_lensShift.x;
        p.m12 = 2.0f * m_lensShift.y;
    }
    return p;
}

void Camera::Render() {
    SoftwareRenderer::Render(*this);
}

}  // namespace Engine
