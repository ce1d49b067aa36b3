/*
 * Describes the settings types to the reflection layer and registers GamepadSetting with it. The
 * strings are the field names the builder sees, so renaming a C++ member does not change them.
 */
#include "game/Input/Gamepad/Settings/GamepadSetting.h"

#include "engine/reflection/Reflection.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Inputs {

void GamepadOverlayData::Reflect(Engine::TypeBuilder<GamepadOverlayData>& t) {
    t.Field("Key", &GamepadOverlayData::Key);
    t.Field("Button1", &GamepadOverlayData::Button1);
    t.Field("Button2", &GamepadOverlayData::Button2);
    t.Field("Type", &GamepadOverlayData::Type);
    t.Field("TextKey", &GamepadOverlayData::TextKey);
}

// The collector reads dataTableFlagKey and flagValue only when constrainByDataTableFlag is set;
// otherwise the key shows without a table lookup.
void DisplayKey::Reflect(Engine::TypeBuilder<DisplayKey>& t) {
    t.Field("key", &DisplayKey::key);
    t.Field("constrainByDataTableFlag", &DisplayKey::constrainByDataTableFlag);
    t.Field("dataTableFlagKey", &DisplayKey::dataTableFlagKey);
    t.Field("flagValue", &DisplayKey::flagValue);
}

// Rows are matched by recieverType, and the order of displayKeys is the order in which the keys
// reach the overlay.
void GamepadRecieverPair::Reflect(Engine::TypeBuilder<GamepadRecieverPair>& t) {
    t.Field("recieverType", &GamepadRecieverPair::recieverType);
    t.Field("displayKeys", &GamepadRecieverPair::displayKeys);
}

// The brand is searched for inside the gamepad's name, so part of that name is enough; an empty
// brand would match every name.
void BrandSpritePair::Reflect(Engine::TypeBuilder<BrandSpritePair>& t) {
    t.Field("brandName", &BrandSpritePair::brandName);
    t.Field("sprite", &BrandSpritePair::sprite);
}

// The pairs are tried in order, and defaultSprite serves when none matches.
void GamepadButtonData::Reflect(Engine::TypeBuilder<GamepadButtonData>& t) {
    t.Field("buttonName", &GamepadButtonData::buttonName);
    t.Field("defaultSprite", &GamepadButtonData::defaultSprite);
    t.Field("brandSpritePairs", &GamepadButtonData::brandSpritePairs);
}

void GamepadSetting::Reflect(Engine::TypeBuilder<GamepadSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("OverlayKeys", &GamepadSetting::OverlayKeys);
    t.Field("recieverPairs", &GamepadSetting::recieverPairs);
    t.Field("gamepadNameList", &GamepadSetting::gamepadNameList);
    t.Field("buttonSpriteDatas", &GamepadSetting::buttonSpriteDatas);
}

namespace {
// Constructed during static initialization, so the type is registered without a call from
// elsewhere.
const Engine::AutoRegister<GamepadSetting> kGamepadSettingType;
}

}  // namespace Tarn::Inputs
