#pragma once
// The languages of the game: one info per language key (the device languages that choose it, its
// voice set, where its type setting lives, its display name), the text replacements, the text
// speed and the text-time table shared by all languages.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/VoiceType.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/Reflection.h"
#include "game/Languages/LanguageFontType.h"

namespace Tarn::Languages {

struct LanguageInfo {
    std::string Key;
    // Device languages by their English names ("English", "ChineseTraditional").
    std::vector<std::string> Languages;
    Vix::VoiceType Voice = Vix::VoiceType::EN;
    // Resources folder of the type setting; joined to the key with another "/".
    std::string Path = "Languages/TypeSettings/";
    std::string RelateSheetName;
    std::string DisplayName;

    // Key when the device language is listed, else "".
    std::string GetKey(std::string_view systemLanguage) const;

    static void Reflect(Engine::TypeBuilder<LanguageInfo>& t);
};

// Every occurrence of From becomes To in texts of the listed font types.
struct LanguageReplaceInfo {
    std::string From;
    std::string To;
    std::vector<LanguageFontType> FontTypes;

    static void Reflect(Engine::TypeBuilder<LanguageReplaceInfo>& t);
};

// Display times are scaled by SpeedPercent; Min and Max are carried for the authoring tools only.
struct LanguageTextTime {
    int SpeedPercent = 100;
    int MinPercent = 1;
    int MaxPercent = 200;
    bool IsDebug = false;

    static void Reflect(Engine::TypeBuilder<LanguageTextTime>& t);
};

class LanguageSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "LanguageSetting"; }

    // Authoring data of the table import; not read by the game.
    std::string SpreadsheetID;
    std::string TextSettingSheetName;
    std::string FontTypeSettingSheetName;
    std::string TranslateSheetName = "Translate";
    std::shared_ptr<Engine::TextAsset> FontTypeSetting;
    std::shared_ptr<Engine::TextAsset> CommonCharacters;

    std::string DefaultLanguage;
    // Key and seconds per text, for every language.
    std::shared_ptr<Engine::TextAsset> TextSetting;
    std::vector<LanguageInfo> Infos;
    std::vector<LanguageReplaceInfo> Replaces;
    LanguageTextTime TextTime;

    std::vector<std::string> AllKeys() const;
    void AddInfo() { Infos.emplace_back(); }
    void Sort();

    // The first info with this key, or null.
    const LanguageInfo* Find(std::string_view key) const;
    // The first info listing the device language, or null.
    const LanguageInfo* FindBySystemLanguage(std::string_view systemLanguage) const;

    static void Reflect(Engine::TypeBuilder<LanguageSetting>& t);
};

inline const Engine::AutoRegister<LanguageSetting> kLanguageSettingType;

}  // namespace Tarn::Languages
