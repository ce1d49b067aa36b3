#pragma once
// The game's texts by key in the current text language, the fonts of its font types, and the
// text and voice language choice. A language's texts come from its type setting (resources
// folder, info Path + "/" + key): one headerless message table per font type, parsed into one
// display table per load; display times come from the settings' text-time table.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Utilities/Singleton.h"
#include "game/Languages/LanguageAssetLoader.h"
#include "game/Languages/LanguageFontType.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Languages/LanguageTypeSetting.h"
#include "game/Languages/VoiceHandler.h"

namespace Tarn::Languages {

class LanguageManager : public Basalt::Singleton<LanguageManager> {
public:
    static constexpr float TIME_TEXT_SHOW = 3.0f;

    // The text language key. Setting it loads that language's tables without storing the choice
    // and without LanguageChangedEvent.
    const std::string& Language() const { return m_language; }
    void SetLanguage(std::string key);
    // Display name of the loaded language's info.
    const std::string& DisplayName() const { return m_displayName; }
    // The stored voice language, else "Japanese" for Japanese texts and "English" for the rest.
    // A stored key no info names (an old or edited save) reads as the default language.
    std::string VoiceLanguage() const;
    void SetVoiceLanguage(std::string_view key);
    // The voice language's display name; both Chinese ones are "中文".
    std::string VoiceLanguageDisplayName() const;
    VoiceHandler& Voice() { return m_voiceHandler; }

    const LanguageInfo* GetLanguageInfo(std::string_view key) const;
    static std::string GetTypeSettingPath(std::string_view path, std::string_view key);
    static std::string GetMessagePath(std::string_view path, std::string_view key, LanguageFontType type);
    // The key's type setting from the resources folder, or null.
    std::shared_ptr<LanguageTypeSetting> LoadMessageAsset(std::string_view key) const;

    // Empty text (with a warning) for an empty key; the key itself when it is not loaded;
    // otherwise its text after the replacements of its font type.
    std::string GetMessage(std::string_view key) const;
    bool IsContainsKey(std::string_view key) const;
    // Whether the last load gave any texts.
    bool HasTexts() const { return !m_displays.empty(); }
    // Default for a key that is not loaded.
    LanguageFontType GetFontType(std::string_view key) const;
    // The loaded language's font of the type, or null.
    const LanguageFont* GetFont(LanguageFontType type) const;
    // The font of the type in another language's type setting, without loading that language;
    // none (logged) when the language or its type is not configured.
    std::optional<LanguageFont> GetFontByLanguage(std::string_view langKey, LanguageFontType type) const;
    // Seconds the key's text holds: its table time when above 0, else the voice length when
    // above 0, else 3 s; times SpeedPercent / 100.
    float CalculateTweenTextTime(std::string_view key, float voiceTime) const;

    // The first info listing the device language, else the default language.
    void ChangeLanguageBySystem(std::string_view systemLanguage);
    // Nothing for the current key; otherwise loads the key (the default one when empty), stores
    // the key as given, and raises LanguageChangedEvent after the load's LanguageEvent.
    void ChangeLanguage(std::string_view key);
    // A text language read from the save: a key no info names is logged and replaced by the
    // default language (stored too), so a stale save cannot leave the game without texts.
    void ChangeStoredLanguage(std::string_view key);
    void Reload();
    void ChangeVoiceLanguageBySystem(std::string_view systemLanguage);
    // Nothing for the current voice language; otherwise stores the key (the default one when
    // empty) and raises VoiceLanguageChangedEvent with what was stored.
    void ChangeVoiceLanguage(std::string_view key);

    // Loaded keys containing the fragment (all of them without one), in load order.
    std::vector<std::string> GetTextKeys(std::optional<std::string_view> fragment) const;

private:
    friend class Basalt::Singleton<LanguageManager>;
    LanguageManager();

    void LoadData(const std::string& key, bool isReload);
    std::shared_ptr<const LanguageSetting> Setting() const;

    StringMap<LanguageDisplay> m_displays;
    std::vector<std::string> m_keyOrder;
    std::unordered_map<LanguageFontType, LanguageFont> m_fonts;
    // The settings of the last load (replacements and text speed are read per lookup).
    std::shared_ptr<const LanguageSetting> m_setting;
    std::string m_default = "English";
    std::string m_language = "ChineseTraditional";
    std::string m_displayName;
    VoiceHandler m_voiceHandler;
};

}  // namespace Tarn::Languages
