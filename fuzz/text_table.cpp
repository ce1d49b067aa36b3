// The text table read from a content pack, every row's key then looked up for its text, font
// type, display time and voice.
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "framework/Utilities/CsvReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/Languages/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tarn::Languages::LanguageManager;
    TarnFuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto root = TarnFuzz::Scratch() / "pack";
    TarnFuzz::WriteFile(root / "catalog.json",
                        R"({"assets": [{"address": "Languages/TextTable.csv", "path": "t.csv"}]})");
    TarnFuzz::WriteFile(root / "t.csv", text);
    if (!Engine::ContentPack::Mount(root.string())) return 0;
    LanguageManager* languages = LanguageManager::I();
    // The manager is a singleton that outlives one input, so it has to read the newly mounted
    // table before any lookup.
    languages->Reload();
    const Basalt::CsvReader::Table rows = Basalt::CsvReader::Read(text);
    // The same bytes are parsed here a second time just to learn the keys. The cap of 64 rows
    // bounds the work for one input.
    for (size_t r = 0; r < rows.size() && r < 64; ++r) {
        if (rows[r].size() == 0) continue;
        const std::string key(rows[r][0]);
        if (key.empty()) continue;
        for (const char* language : {"en", "zh-TW"}) {
            languages->SetTextLanguage(language);
            (void)languages->GetMessage(key);
        }
        (void)languages->GetFontType(key);
        // The loop above leaves the language at zh-TW, so the time is worked out under that one.
        const float time = languages->CalculateTweenTextTime(key, 1.5f);
        // Written as a negated comparison so that NaN traps too: NaN >= 0 is false, whereas a test
        // for time < 0 would let it through.
        if (!(time >= 0) || std::isinf(time)) __builtin_trap();  // a text must end
        (void)languages->Voice().Play(key, nullptr);
    }
    Engine::Resources::UnloadUnusedAssets();
    Engine::ContentPack::Unmount();
    return 0;
}
