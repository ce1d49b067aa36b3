#pragma once
// A haptic effect that plays with a sound: a preset pattern of the haptics package, or one of its
// designed clips. Content writes them inline in the audio setting ({"$type": "PresetVibration",
// "presetType": "LightImpact"}).
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/Haptics.h"
#include "engine/reflection/TypeBuilder.h"

namespace Vix {

class VibrationBase : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VibrationBase"; }
    virtual void Trigger() {}
    // What plays, for logs and the front end ("Preset LightImpact").
    virtual std::string Describe() const { return "nothing"; }
    static void Reflect(Engine::TypeBuilder<VibrationBase>& t);
};

class PresetVibration : public VibrationBase {
public:
    std::string_view GetTypeName() const override { return "PresetVibration"; }
    Engine::HapticPreset presetType = Engine::HapticPreset::Selection;
    void Trigger() override { Engine::Haptics::PlayPreset(presetType); }
    std::string Describe() const override;
    static void Reflect(Engine::TypeBuilder<PresetVibration>& t);
};

class ClipVibration : public VibrationBase {
public:
    std::string_view GetTypeName() const override { return "ClipVibration"; }
    std::shared_ptr<Engine::HapticClip> clip;
    void Trigger() override {
        if (clip) Engine::Haptics::PlayClip(*clip);
    }
    std::string Describe() const override { return "Clip " + (clip ? clip->name() : std::string("none")); }
    static void Reflect(Engine::TypeBuilder<ClipVibration>& t);
};

inline const Engine::AutoRegister<PresetVibration> kPresetVibrationType;
inline const Engine::AutoRegister<ClipVibration> kClipVibrationType;

}  // namespace Vix
