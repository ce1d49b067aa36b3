#pragma once
// The game's texts by key in the current text language, and the text and voice language choice.
// Minimal for now: one text table of the pack (TextTableAddress, CSV) gives each key its font
// type, its own display time, its voice length and its text per language (a column per
// language key); the languages work replaces it with the real tables and voices.
#include <map>
#include <string>
#include <string_view>

#include "framework/Utilities/Singleton.h"
#include "game/Languages/LanguageFontType.h"
#include "game/Languages/VoiceHandler.h"

namespace Tarn::Languages {

class LanguageManager : public Basalt::Singleton<LanguageManager> {
public:
    // Empty text (with a warning) for an empty key; otherwise the key's text, the key itself
    // while no table holds it.
    std::string GetMessage(std::string_view key) const;
    // The font type of the key's row; Default for a key without one.
    LanguageFontType GetFontType(std::string_view key) const;
    // Seconds the key's text holds on screen: the row's own time when above 0, else the voice
    // length when above 0, else 3 s; scaled by the text speed.
    float CalculateTweenTextTime(std::string_view key, float voiceLength) const;
    VoiceHandler& Voice() { return m_voiceHandler; }

    static constexpr const char* kTextTableAddress = "Languages/TextTable.csv";
    static constexpr float kDefaultTextTime = 3.0f;

    // One key's row: the texts by language key.
    struct TextRow {
        LanguageFontType FontType = LanguageFontType::Default;
        float Time = 0;   // seconds; 0 or less: from the voice or the default
        float Voice = 0;  // the voice line's length in seconds; 0: no voice
        std::map<std::string, std::string, std::less<>> Texts;
    };
    // The key's row (the table is read on first use), or null.
    const TextRow* FindRow(std::string_view key) const;
    // Adds or replaces a row over the table (tests and tools).
    void SetRow(std::string key, TextRow row);
    // Text speed: display times are multiplied by it (1 by default).
    float TextSpeedScale = 1.0f;

    // The key of the current text language.
    const std::string& TextLanguage() const { return m_textLanguage; }
    void SetTextLanguage(std::string key) { m_textLanguage = std::move(key); }

    // Reloads the current text language's tables (none yet).
    void Reload();

    // The text language of the first entry listing the device language, else the default one.
    void ChangeLanguageBySystem(std::string_view systemLanguage);
    // Nothing when the key is the current one; an empty key means the default language.
    // Otherwise reloads the texts, stores the choice and raises LanguageChangedEvent.
    void ChangeLanguage(std::string_view key);
    // The stored voice language, else the voice of the text language's entry, else the text
    // language itself.
    std::string VoiceLanguage() const;
    // Stores the voice language and raises VoiceLanguageChangedEvent when it changes.
    void ChangeVoiceLanguage(std::string_view key);

private:
    friend class Basalt::Singleton<LanguageManager>;
    LanguageManager();

    void ReadTable() const;

    std::string m_textLanguage = "en";
    mutable std::map<std::string, TextRow, std::less<>> m_rows;
    mutable bool m_isTableRead = false;
    std::map<std::string, TextRow, std::less<>> m_codeRows;
    VoiceHandler m_voiceHandler;
};

}  // namespace Tarn::Languages
