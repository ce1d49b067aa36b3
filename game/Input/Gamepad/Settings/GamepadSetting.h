#pragma once
// Gamepad layer and hint-overlay settings: the overlay's hint rows, which hint keys each
// receiver type shows (optionally gated by a puzzle-state flag), and the button icons by brand.
// Icons are image addresses in the content pack.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Inputs {

struct GamepadOverlayData {
    std::string Key, Button1, Button2, Type, TextKey;
    static void Reflect(Engine::TypeBuilder<GamepadOverlayData>& t);
};

struct DisplayKey {
    std::string key;
    bool constrainByDataTableFlag = false;
    std::string dataTableFlagKey;
    bool flagValue = false;
    static void Reflect(Engine::TypeBuilder<DisplayKey>& t);
};

struct GamepadRecieverPair {
    // The simple name of a receiver class or interface.
    std::string recieverType;
    std::vector<DisplayKey> displayKeys;
    static void Reflect(Engine::TypeBuilder<GamepadRecieverPair>& t);
};

struct BrandSpritePair {
    std::string brandName;
    std::string sprite;
    static void Reflect(Engine::TypeBuilder<BrandSpritePair>& t);
};

struct GamepadButtonData {
    std::string buttonName;
    std::string defaultSprite;
    std::vector<BrandSpritePair> brandSpritePairs;
    static void Reflect(Engine::TypeBuilder<GamepadButtonData>& t);
};

class GamepadSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GamepadSetting"; }

    std::vector<GamepadOverlayData> OverlayKeys;
    std::vector<GamepadRecieverPair> recieverPairs;
    std::vector<std::string> gamepadNameList;
    std::vector<GamepadButtonData> buttonSpriteDatas;

    static void Reflect(Engine::TypeBuilder<GamepadSetting>& t);
};

}  // namespace Tarn::Inputs
