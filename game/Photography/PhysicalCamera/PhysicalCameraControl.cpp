/*
 * Turns dial, zoom and focus requests into changes of one OpticalCameraData record, reached
 * through the optical camera. Reads go through Data(), which falls back to defaults, and writes
 * through MutableData(), which gives null without an optical camera. Awake looks for that camera
 * and registers the dial handlers, then Start copies the authored focal length into the record.
 * SetFocusObject fixes a plane and a target distance, and Update eases the record's focus distance
 * toward that target. The shutter, f-number and focal-length setters drop near-equal requests
 * before any balancing or camera move.
 */
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Photography/PhysicalCamera/FStopChangeEvent.h"
#include "game/Photography/PhysicalCamera/FStopChangeTrigger.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Photography/PhysicalCamera/ISOChangeEvent.h"
#include "game/Photography/PhysicalCamera/ISOChangeTrigger.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"
#include "game/Photography/PhysicalCamera/OpticalCameraData.h"
#include "game/Photography/PhysicalCamera/ShutterChangeEvent.h"
#include "game/Photography/PhysicalCamera/ShutterChangeTrigger.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCameraControl {

using PhysicalCamera::FocalLengthChangeEvent;
using PhysicalCamera::FStopChangeEvent;
using PhysicalCamera::ISOChangeEvent;
using PhysicalCamera::OpticalCameraBase;
using PhysicalCamera::OpticalCameraData;
using PhysicalCamera::ShutterChangeEvent;
using Utilities::DomainEvents;

namespace {
const Engine::RegisterComponent<PhysicalCameraControl> kPhysicalCameraControlComponent;
// The dial items whose requests this component applies.
const Engine::RegisterComponent<PhysicalCamera::ISOChangeTrigger> kISOChangeTriggerComponent;
const Engine::RegisterComponent<PhysicalCamera::ShutterChangeTrigger> kShutterChangeTriggerComponent;
const Engine::RegisterComponent<PhysicalCamera::FStopChangeTrigger> kFStopChangeTriggerComponent;
}  // namespace

// Just the two switches and the optical camera are reflected; the focus object, its plane and the
// target distance are runtime state.
void PhysicalCameraControl::Reflect(Engine::TypeBuilder<PhysicalCameraControl>& t) {
    t.Field("m_LockExposure", &PhysicalCameraControl::m_LockExposure);
    t.Field("m_DollyZoom", &PhysicalCameraControl::m_DollyZoom);
    t.Field("m_opticalCamera", &PhysicalCameraControl::m_opticalCamera);
}

// ---- the record

const OpticalCameraData& PhysicalCameraControl::Data() const {
    // Static, so the returned reference stays valid after the call. Without an optical camera the
    // getters then report ISO 200, 0.005 s, f/16 and 18 mm.
    static const OpticalCameraData kDefaults;
    auto* optical = m_opticalCamera.get();
    return optical ? optical->cameraData() : kDefaults;
}

OpticalCameraData* PhysicalCameraControl::MutableData() {
    auto* optical = m_opticalCamera.get();
    // Null rather than the defaults, so that no setter can write to the record shared by all
    // instances.
    return optical ? &optical->cameraData() : nullptr;
}

OpticalCameraBase* PhysicalCameraControl::OpticalCamera() const {
    return m_opticalCamera.get();
}

void PhysicalCameraControl::SetOpticalCamera(OpticalCameraBase* camera) {
    m_opticalCamera = camera;
}

Engine::Camera* PhysicalCameraControl::Camera() const {
    auto* optical = m_opticalCamera.get();
    return optical ? optical->activeCamera() : nullptr;
}

bool PhysicalCameraControl::IsUsingPhysicalProperties() const {
    auto* camera = Camera();
    return camera && camera->usePhysicalProperties();
}

int PhysicalCameraControl::ISO() const {
    return Data().iso();
}
float PhysicalCameraControl::ShutterSpeed() const {
    return Data().shutterSpeed();
}
float PhysicalCameraControl::FStop() const {
    return Data().aperture();
}
float PhysicalCameraControl::FocalLength() const {
    return Data().focalLength();
}
float PhysicalCameraControl::CurrentRealFocusDistance() const {
    return Data().focusDistance();
}

// Diameter = focal length / f-number, so 18 mm at f/16 gives 1.125 mm. The render camera's focal
// length is preferred; the record's stands in when there is no camera.
float PhysicalCameraControl::ActualAperture() const {
    auto* camera = Camera();
    const float focal = camera ? camera->focalLength() : Data().focalLength();
    return focal / Data().aperture();
}

float PhysicalCameraControl::ApertureArea() const {
    return CalculateApertureArea(ActualAperture());
}

// Measured from the current position to a plane fixed in the world, so it changes as the camera
// moves, unlike the stored target distance.
float PhysicalCameraControl::FocusDistance() const {
    return m_FocalPlane.GetDistanceToPoint(transform()->position());
}

float PhysicalCameraControl::SensorDiagonal() const {
    auto* camera = Camera();
    if (!camera) return 0;
    const Engine::Vector2 s = camera->sensorSize();
    return std::sqrt(s.x * s.x + s.y * s.y);
}

float PhysicalCameraControl::HorizontalFOV() const {
    auto* camera = Camera();
    return camera ? CalculateFieldOfView(camera->sensorSize().x) : 0;
}

float PhysicalCameraControl::VerticalFOV() const {
    auto* camera = Camera();
    return camera ? CalculateFieldOfView(camera->sensorSize().y) : 0;
}

// ---- lens formulas

float PhysicalCameraControl::CalculateFieldOfView(float sensorSize) const {
    // A 36 mm wide sensor behind an 18 mm lens gives 2 × atan(36 / 36) = 90 degrees.
    return 2.0f * std::atan(sensorSize / (2.0f * Data().focalLength())) * Engine::Mathf::Rad2Deg;
}

// The inverse of CalculateFieldOfView for the sensor's width: 90 degrees on 36 mm gives 18 /
// tan(45°) = 18 mm. Without a camera the width is taken as 36 mm.
float PhysicalCameraControl::CalculateFocalLength(float fieldOfView) const {
    auto* camera = Camera();
    const float width = camera ? camera->sensorSize().x : 36.0f;
    return (width / 2.0f) / std::tan(fieldOfView * Engine::Mathf::Deg2Rad / 2.0f);
}

float PhysicalCameraControl::CalculateApertureArea(float diameter) {
    const float r = diameter / 2.0f;
    return Engine::Mathf::PI * r * r;
}

// Undoes CalculateApertureArea. The result is a diameter, so callers divide the focal length by it
// to get an f-number.
float PhysicalCameraControl::CalculateApertureFromArea(float area) {
    return 2.0f * std::sqrt(area / Engine::Mathf::PI);
}

bool PhysicalCameraControl::ApproximatelyEqual(float a, float b) {
    return Engine::Mathf::Approximately(a, b);
}

// ---- setters

void PhysicalCameraControl::SetISO(int iso) {
    // The exposure lock plays no part here: a new ISO leaves shutter and aperture as they are.
    if (OpticalCameraData* data = MutableData()) data->SetIso(iso);
}

void PhysicalCameraControl::SetShutterSpeed(float newShutterSpeed) {
    OpticalCameraData* record = MutableData();
    if (!record) return;
    OpticalCameraData& data = *record;
    const float current = data.shutterSpeed();
    if (ApproximatelyEqual(newShutterSpeed, current)) return;
    if (m_LockExposure) {
        // The same light through a different time: scale the opening's area by t / t'.
        const float diameter = CalculateApertureFromArea(ApertureArea() * current / newShutterSpeed);
        // Back from diameter to f-number. Going from 0.005 s to 0.01 s at 18 mm and f/16 halves
        // the area, the diameter drops from 1.125 to about 0.795 mm, and the f-number becomes
        // about 22.6.
        data.SetAperture(data.focalLength() / diameter);
    }
    data.SetShutterSpeed(newShutterSpeed);
}

void PhysicalCameraControl::SetFStop(float newFStop) {
    OpticalCameraData* record = MutableData();
    if (!record) return;
    OpticalCameraData& data = *record;
    if (ApproximatelyEqual(newFStop, data.aperture())) return;
    if (m_LockExposure) {
        // The time scales by old area / new area: f/16 to f/8 opens four times the area, so 0.005
        // s becomes 0.00125 s. This has to come before SetAperture, because ApertureArea() reads
        // the f-number still in the record.
        const float newArea = CalculateApertureArea(data.focalLength() / newFStop);
        data.SetShutterSpeed(data.shutterSpeed() * ApertureArea() / newArea);
    }
    data.SetAperture(newFStop);
}

void PhysicalCameraControl::SetFocalLength(float newFocalLength) {
    OpticalCameraData* record = MutableData();
    if (!record) return;
    OpticalCameraData& data = *record;
    const float current = data.focalLength();
    if (ApproximatelyEqual(newFocalLength, current)) return;
    if (m_DollyZoom && HasFocusObject()) {
        // Zooming in walks back so the focused object keeps its size on screen.
        Engine::Transform* t = transform();
        // With the focus plane 4 units ahead, 18 to 36 mm gives 4 × (1 - 2) = -4: the camera backs
        // off to 8 units, twice the distance for twice the focal length. Zooming out gives a
        // positive factor and moves it forward.
        t->SetPosition(t->position() + t->forward() * (FocusDistance() * (1.0f - newFocalLength / current)));
    }
    data.SetFocalLength(newFocalLength);
    // Raised after the record is written, so a handler that reads FocalLength() gets the new
    // value. A near-equal request has returned earlier and raises nothing.
    DomainEvents::Raise(FocalLengthChangeEvent{newFocalLength});
}

void PhysicalCameraControl::SetFocusObject(Engine::Transform* focusObject) {
    m_FocusObject = focusObject;
    // Nothing under the centre: keep converging on the last plane.
    if (!focusObject) return;
    // The normal points back at the camera, which makes the distance positive for an object in
    // front: 5 units ahead gives 5.
    m_FocalPlane.SetNormalAndPosition(-transform()->forward(), focusObject->position());
    // Taken once per call; moving the camera or the object later does not change the target until
    // the next call with an object.
    m_targetFocusDistance = FocusDistance();
}

// ---- lifecycle

void PhysicalCameraControl::Awake() {
    // Unwired, it drives the optical camera on its own object.
    if (!m_opticalCamera) m_opticalCamera = GetComponent<OpticalCameraBase>();
    // Each registration passes this object to the bus and is matched by an Unregister in
    // OnDestroy; a handler added here needs its counterpart there.
    DomainEvents::Register<&PhysicalCameraControl::OnISOChange>(this);
    DomainEvents::Register<&PhysicalCameraControl::OnShutterChange>(this);
    DomainEvents::Register<&PhysicalCameraControl::OnFStopChange>(this);
}

void PhysicalCameraControl::OnDestroy() {
    DomainEvents::Unregister<&PhysicalCameraControl::OnISOChange>(this);
    DomainEvents::Unregister<&PhysicalCameraControl::OnShutterChange>(this);
    DomainEvents::Unregister<&PhysicalCameraControl::OnFStopChange>(this);
}

void PhysicalCameraControl::Start() {
    if (!m_opticalCamera) {
        Engine::Debug::LogWarning(
            "PhysicalCameraControl: no optical camera, the dials and zoom change nothing", this);
        return;
    }
    // The record takes the lens the camera was authored with.
    if (auto* camera = Camera()) SetFocalLength(camera->focalLength());
}

void PhysicalCameraControl::Update() {
    OpticalCameraData* record = MutableData();
    if (!record) return;
    OpticalCameraData& data = *record;
    // At 60 frames per second the step is 0.05, so a focus at 0 with the target at 10 moves to 0.5
    // in the first frame. The upper clamp makes a frame longer than a third of a second land on
    // the target instead of overshooting.
    const float step = std::clamp(3.0f * Engine::Time::deltaTime(), 0.0f, 1.0f);
    data.SetFocusDistance(data.focusDistance() + (m_targetFocusDistance - data.focusDistance()) * step);
}

void PhysicalCameraControl::OnISOChange(const ISOChangeEvent& e) {
    SetISO(e.targetISO);
}

// Dial requests use the public setter, so the near-equal check and the exposure lock apply to them
// as to direct calls.
void PhysicalCameraControl::OnShutterChange(const ShutterChangeEvent& e) {
    SetShutterSpeed(e.targetShutterSpeed);
}

void PhysicalCameraControl::OnFStopChange(const FStopChangeEvent& e) {
    SetFStop(e.targetFStop);
}

}  // namespace Tarn::PhotographySystem::PhysicalCameraControl
