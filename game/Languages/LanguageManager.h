#pragma once
// The game's texts by key in the current text language, and the text and voice language choice.
// Minimal for now: no text tables are loaded, so a key reads as itself; the languages work adds
// the tables.
#include <string>
#include <string_view>

#include "framework/Utilities/Singleton.h"

namespace Tarn::Languages {

class LanguageManager : public Basalt::Singleton<LanguageManager> {
public:
    // Empty text (with a warning) for an empty key; otherwise the key's text, the key itself
    // while no table holds it.
    std::string GetMessage(std::string_view key) const;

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

    std::string m_textLanguage = "en";
};

}  // namespace Tarn::Languages
