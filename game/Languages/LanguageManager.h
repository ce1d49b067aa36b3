#pragma once
// The game's texts by key in the current text language. Minimal for now: no text tables are
// loaded, so a key reads as itself; the languages work adds the tables, voices and events.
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

private:
    friend class Basalt::Singleton<LanguageManager>;
    LanguageManager();

    std::string m_textLanguage = "en";
};

}  // namespace Tarn::Languages
