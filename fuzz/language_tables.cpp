// A message table and a text-time table through a language load, then every row's key looked up
// with the replacements of its font type and its display time computed. The input is the message
// table, then a 0x1f byte, then the text-time table (all of it is the message table without one).
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/loop/World.h"
#include "framework/Utilities/CsvReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/Languages/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tarn::Languages::LanguageManager;
    TarnFuzz::Quiet();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\x1f');
    const std::string_view messages = input.substr(0, cut);
    const std::string_view times = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    const auto root = TarnFuzz::Scratch() / "pack";
    TarnFuzz::WriteFile(root / "catalog.json", R"({"assets": [
        {"address": "Settings/Game/GameSetting.asset", "path": "game.json"},
        {"address": "Settings/Game/LanguageSetting.asset", "path": "language.json"},
        {"address": "M.csv", "path": "m.csv"}, {"address": "T.csv", "path": "t.csv"}]})");
    TarnFuzz::WriteFile(root / "game.json",
                        R"({"$type": "GameSetting", "Language": {"$ref": "Settings/Game/LanguageSetting.asset"}})");
    TarnFuzz::WriteFile(root / "language.json", R"({"$type": "LanguageSetting", "DefaultLanguage": "English",
        "TextSetting": {"$ref": "T.csv"}, "Infos": [{"Key": "English", "Languages": ["English"]}],
        "Replaces": [{"From": "a", "To": "aa", "FontTypes": ["Paper"]}, {"From": "aa", "To": "", "FontTypes": ["Paper"]},
                     {"From": "\"", "To": "''", "FontTypes": ["Paper", "OS"]}]})");
    // The same table twice: every key of the second is a duplicate.
    TarnFuzz::WriteFile(root / "resources/Languages/TypeSettings/English.json",
                        R"({"$type": "LanguageTypeSetting", "Infos": [
        {"Type": "Paper", "Message": {"$ref": "M.csv"}}, {"Type": "Unknown", "Message": {"$ref": "M.csv"}},
        {"Type": "OS", "Message": null}]})");
    TarnFuzz::WriteFile(root / "m.csv", messages);
    TarnFuzz::WriteFile(root / "t.csv", times);
    if (!Engine::ContentPack::Mount(root.string())) return 0;
    LanguageManager* languages = LanguageManager::I();
    languages->SetLanguage("English");
    const Basalt::CsvReader::Table rows = Basalt::CsvReader::Read(messages);
    for (size_t r = 0; r < rows.size() && r < 64; ++r) {
        if (rows[r].size() == 0) continue;
        const std::string key(rows[r][0]);
        (void)languages->GetMessage(key);
        (void)languages->GetFontType(key);
        for (float voice : {0.0f, 1.5f, std::numeric_limits<float>::max()}) {
            const float time = languages->CalculateTweenTextTime(key, voice);
            if (!(time >= 0) || std::isinf(time)) __builtin_trap();  // a text must end
        }
    }
    (void)languages->GetTextKeys(std::string_view("a"));
    Engine::ContentPack::Unmount();
    Engine::World::Get().Reset();
    return 0;
}
