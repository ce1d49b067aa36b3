#pragma once
// Test texts: rows served on top of the type settings the resources folder holds (every
// language), with their display seconds added to the text-time table, and optionally a
// language setting of the test's own. Restores the loader and the setting when it ends.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Languages/LanguageTypeSetting.h"
#include "game/Settings/SettingManager.h"

namespace TarnTest {

class TextTables {
public:
    using FontType = Tarn::Languages::LanguageFontType;

    TextTables() = default;
    ~TextTables() {
        if (m_applied) Engine::Resources::SetLoader(m_previous);
        if (Tarn::Settings::GameSetting* game = Tarn::Settings::SettingManager::I()->Game()) {
            if (m_ownSetting)
                game->Language = m_packSetting;
            else if (game->Language && m_packTimes)
                game->Language->TextSetting = m_packTimes;
        }
    }
    TextTables(const TextTables&) = delete;
    TextTables& operator=(const TextTables&) = delete;

    // One row in every language; a time of 0 leaves the key out of the text-time table.
    TextTables& Add(const std::string& key, FontType type, const std::string& text, float time = 0) {
        m_rows[type] += Quote(key) + "," + Quote(text) + "\n";
        if (time != 0) m_times += Engine::Format("{0},{1}\n", Quote(key), time);
        return *this;
    }
    // A text-time row of its own; 0 lets the voice line's length decide.
    TextTables& Time(const std::string& key, float seconds) {
        m_times += Engine::Format("{0},{1}\n", Quote(key), seconds);
        return *this;
    }
    // A line of the message table as it stands, in every language.
    TextTables& AddLine(FontType type, const std::string& line) {
        m_rows[type] += line + "\n";
        return *this;
    }
    // A row of one language only.
    TextTables& AddIn(const std::string& language, const std::string& key, FontType type,
                      const std::string& text) {
        m_languageRows[language][type] += Quote(key) + "," + Quote(text) + "\n";
        return *this;
    }
    // The font of a type in one language's type setting.
    TextTables& SetFont(const std::string& language, FontType type, Tarn::Languages::LanguageFont font) {
        m_fonts[language][type] = std::move(font);
        return *this;
    }
    // Where the served type settings are (the infos' Path); the pack's folder by default.
    TextTables& Folder(std::string folder) {
        m_folder = std::move(folder);
        return *this;
    }
    // The test's own language setting in place of the pack's.
    TextTables& Use(std::shared_ptr<Tarn::Languages::LanguageSetting> setting) {
        m_setting = std::move(setting);
        return *this;
    }
    // Installs the tables and reloads the current language (or loads `language`).
    void Apply(const std::string& language = {}) {
        m_previous = Engine::Resources::CurrentLoader();
        m_applied = true;
        Tarn::Settings::GameSetting* game = Tarn::Settings::SettingManager::I()->Game();
        if (game) {
            if (m_setting) {
                m_packSetting = game->Language;
                m_ownSetting = true;
                game->Language = m_setting;
            }
            if (game->Language) {
                if (!m_ownSetting) m_packTimes = game->Language->TextSetting;
                const std::shared_ptr<Engine::TextAsset>& times = game->Language->TextSetting;
                // The test's rows first: the first row of a key wins.
                game->Language->TextSetting =
                    std::make_shared<Engine::TextAsset>(m_times + (times ? times->text() : std::string()));
            }
        }
        Engine::Resources::SetLoader(
            [this, previous = m_previous](std::string_view path,
                                          std::string_view type) -> std::shared_ptr<Engine::Object> {
                std::shared_ptr<Engine::Object> base = previous ? previous(path, type) : nullptr;
                const std::string_view folder = m_folder;
                if (type != "LanguageTypeSetting" || !path.starts_with(folder)) return base;
                return Merge(std::string(path.substr(folder.size())),
                             std::dynamic_pointer_cast<Tarn::Languages::LanguageTypeSetting>(base));
            });
        Tarn::Languages::LanguageManager* languages = Tarn::Languages::LanguageManager::I();
        if (language.empty())
            languages->Reload();
        else
            languages->SetLanguage(language);
    }

    static std::string Quote(const std::string& field) {
        std::string out = "\"";
        for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out + "\"";
    }

private:
    std::shared_ptr<Engine::Object> Merge(const std::string& language,
                                          std::shared_ptr<Tarn::Languages::LanguageTypeSetting> base) {
        auto merged = std::make_shared<Tarn::Languages::LanguageTypeSetting>();
        if (base) merged->Infos = base->Infos;
        auto infoOf = [&](FontType type) -> Tarn::Languages::LanguageTypeInfo& {
            for (auto& info : merged->Infos)
                if (info.Type == type) return info;
            merged->Infos.emplace_back().Type = type;
            return merged->Infos.back();
        };
        auto add = [&](FontType type, const std::string& rows) {
            auto& info = infoOf(type);
            std::string text = info.Message ? info.Message->text() : std::string();
            if (!text.empty() && text.back() != '\n') text += '\n';
            info.Message = std::make_shared<Engine::TextAsset>(text + rows);
        };
        // A language's own rows first: the first row of a key wins.
        if (auto it = m_languageRows.find(language); it != m_languageRows.end())
            for (const auto& [type, rows] : it->second) add(type, rows);
        for (const auto& [type, rows] : m_rows) add(type, rows);
        if (auto it = m_fonts.find(language); it != m_fonts.end())
            for (const auto& [type, font] : it->second) infoOf(type).Font = font;
        return merged;
    }

    Engine::Resources::Loader m_previous;
    std::map<FontType, std::string> m_rows;
    std::map<std::string, std::map<FontType, std::string>> m_languageRows;
    std::map<std::string, std::map<FontType, Tarn::Languages::LanguageFont>> m_fonts;
    std::string m_folder = "Languages/TypeSettings/";
    std::string m_times;
    std::shared_ptr<Tarn::Languages::LanguageSetting> m_setting;
    std::shared_ptr<Tarn::Languages::LanguageSetting> m_packSetting;
    std::shared_ptr<Engine::TextAsset> m_packTimes;
    bool m_ownSetting = false;
    bool m_applied = false;
};

}  // namespace TarnTest
