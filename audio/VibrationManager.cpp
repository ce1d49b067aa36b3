/*
 * Sends haptic effects to the platform and describes their fields for reflection.
 * TriggerToPlatform is the gate: it drops a null effect or an unsupported platform, then the
 * effect's own Trigger plays a preset or a clip. ContinousVibration goes through the same gate,
 * and pulses only as long as something keeps calling Tick.
 */
#include "audio/VibrationManager.h"

#include "audio/ContinousVibration.h"
#include "audio/VibrationBase.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"

namespace Vix {

void VibrationBase::Reflect(Engine::TypeBuilder<VibrationBase>& t) {
    t.Base<Engine::ScriptableObject>();
}

std::string PresetVibration::Describe() const {
    return "Preset " + Engine::EnumToString(presetType);
}

void PresetVibration::Reflect(Engine::TypeBuilder<PresetVibration>& t) {
    t.Base<VibrationBase>();
    t.Field("presetType", &PresetVibration::presetType);
}

void ClipVibration::Reflect(Engine::TypeBuilder<ClipVibration>& t) {
    t.Base<VibrationBase>();
    t.Field("clip", &ClipVibration::clip);
}

void VibrationManager::Init() {
    Engine::Debug::Log("[VibrationManager] Init");
}

bool VibrationManager::PlatformSupported() {
    using Engine::RuntimePlatform;
    switch (Engine::Application::platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
            return true;
        default:
            return false;
    }
}

void VibrationManager::TriggerToPlatform(const VibrationBase* vibration) {
    if (!vibration || !PlatformSupported()) return;
    // Trigger is not const, so the cast is needed to call it through the const pointer.
    const_cast<VibrationBase*>(vibration)->Trigger();
}

namespace {
std::shared_ptr<PresetVibration> Preset(Engine::HapticPreset preset) {
    auto v = std::make_shared<PresetVibration>();
    v->presetType = preset;
    return v;
}
}  // namespace

// Both presets are built once here and reused for each pulse.
ContinousVibration::ContinousVibration()
    : m_pressVib(Preset(Engine::HapticPreset::Selection)),
      m_releaseVib(Preset(Engine::HapticPreset::LightImpact)) {}

void ContinousVibration::Tick() {
    float now = Engine::Time::time();
    // Frame times are floats: three 60 fps frames add up a hair over 0.05 s and are not "more".
    constexpr float kRounding = 1e-4f;
    // At 60 fps the third frame after a pulse is held back and the fourth, at about 0.067 s,
    // passes.
    if (now - m_previousVibrateTime <= kColdDownTime + kRounding) return;
    m_previousVibrateTime = now;
    VibrationManager::I()->TriggerToPlatform(m_isPrevPop ? m_releaseVib.get() : m_pressVib.get());
    // The flag starts false, so Selection plays first and LightImpact second.
    m_isPrevPop = !m_isPrevPop;
}

}  // namespace Vix

template struct Engine::AutoRegister<Vix::PresetVibration>;
template struct Engine::AutoRegister<Vix::ClipVibration>;
