/*
 * Writes JSON assets into a temporary folder, mounts that folder as a content pack and assembles a
 * Common root whose opening, credits and collection are loaded from it by address. The
 * constructor's order matters: files before the mount, the root's fields before its activation,
 * and attaching to the UIManager last. A test class derives from the fixture and starts with a
 * root that has already run one frame. The destructor unmounts the pack while the folder object
 * still exists.
 */
#pragma once
// A tiny content pack for the Common root's screens (an opening of three cards, credits of three
// pages, a photo collection) and a Common root built in code over it, with the message dialog.
#include <fstream>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/Input/InputManager.h"
#include "game/UI/CommonUI.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/game/UI/DialogFixture.h"

namespace TarnTest {

// Three pages with every timing at its default; the roll's stop line meets the upper marker
// after `rollUnits` of travel.
inline std::string CreditTemplate(int rollUnits) {
    // A page with a placeholder name, which the lambda below copies three times under different
    // names.
    std::string page =
        R"({"name": "P", "layer": "UI", "components": [{"$type": "CanvasGroup"}, {"$type": "CreditPage"}]})";
    auto named = [&page](const char* n) {
        // The search includes the quotes, so it finds the name "P" and not the P inside
        // CreditPage. Replacing those three characters gives "A", "B" or "C".
        std::string p = page;
        p.replace(p.find("\"P\""), 3, std::string("\"") + n + "\"");
        return p;
    };
    // The references are paths below the root object, such as Pages/A or Roll/StopLine, so
    // renaming a child means changing its path too. StopLine starts rollUnits below the roll and
    // Upper is given no offset, which makes rollUnits the distance to travel.
    return std::string(R"({"name": "Credits", "layer": "UI",
  "components": [
    {"$type": "CreditHandler",
     "m_pages": [{"$object": "Pages/A", "$component": "CreditPage"}, {"$object": "Pages/B", "$component": "CreditPage"},
                 {"$object": "Pages/C", "$component": "CreditPage"}],
     "m_mask": {"$object": "Mask", "$component": "MaskHandler"},
     "m_rootBg": {"$object": "Bg"}, "m_roll": {"$object": "Roll"}, "m_stopLine": {"$object": "Roll/StopLine"},
     "m_triggerUpper": {"$object": "Upper"},
     "m_thanks": {"$object": "Thanks", "$component": "CanvasGroup"},
     "m_skip": {"$object": "Skip", "$component": "CanvasGroup"},
     "m_keyGoHome": "Text/Credit/Skip", "m_bgmTheme": "Music/Theme", "m_bgmSecond": "Music/Second",
     "m_timeBgmFadeOut": 2, "m_creditEndAchievement": "Achievement/Credits"}],
  "children": [
    {"name": "Bg", "layer": "UI"},
    {"name": "Pages", "layer": "UI", "children": [)") +
           named("A") + "," + named("B") + "," + named("C") + R"(]},
    {"name": "Roll", "layer": "UI", "children": [{"name": "StopLine", "layer": "UI", "transform": {"position": [0, -)" +
           std::to_string(rollUnits) + R"(, 0]}}]},
    {"name": "Upper", "layer": "UI"},
    {"name": "Thanks", "layer": "UI", "components": [{"$type": "CanvasGroup"}]},
    {"name": "Skip", "layer": "UI", "components": [{"$type": "CanvasGroup"}]},
    {"name": "Mask", "layer": "UI", "components": [{"$type": "MaskHandler", "m_mask": {"$object": "Mask/Image"}}],
     "children": [{"name": "Image", "layer": "UI", "components": [{"$type": "Image"}]}]}
  ]})";
}

// Shared base for the tests of the Common root. Its work is done in the constructor, so derived
// constructors and SetUp can already use common.
class CommonUIFixture : public FreshWorld {
protected:
    // Seconds the demo's roll travels at 1080 lines without a main camera: 5 × 540 units a second.
    static constexpr int kRollUnitsPerSecond = 5 * 540;
    static constexpr int kRollSeconds = 10;

    CommonUIFixture() {
        const auto& root = pack.Path();
        // An ofstream does not create folders, so the ui folder must exist before the files are
        // opened.
        std::filesystem::create_directories(root / "ui");
        // Each stream here is a temporary that is flushed and closed at the end of its statement,
        // so the files are complete when the pack is mounted.
        std::ofstream(root / "catalog.json") << R"({"assets": [
            {"address": "Test/Opening", "path": "ui/opening.json"},
            {"address": "Test/Credit", "path": "ui/credit.json"},
            {"address": "Test/Collection", "path": "ui/collection.json"},
            {"address": "Settings/Game/GameSetting.asset", "path": "ui/game.json"}]})";
        std::ofstream(root / "ui" / "game.json")
            << R"({"$type": "GameSetting", "Debugger": {"$type": "DebuggerSetting"}})";
        std::ofstream(root / "ui" / "opening.json") << R"({"name": "Opening", "layer": "UI",
          "components": [{"$type": "OpeningHandler", "m_mask": {"$object": "Mask", "$component": "MaskHandler"},
            "m_groups": [{"$object": "A", "$component": "CanvasGroup"}, {"$object": "B", "$component": "CanvasGroup"},
                         {"$object": "C", "$component": "CanvasGroup"}]}],
          "children": [
            {"name": "Mask", "components": [{"$type": "MaskHandler", "m_mask": {"$object": "Mask/Image"}}],
             "children": [{"name": "Image", "components": [{"$type": "Image"}]}]},
            {"name": "A", "components": [{"$type": "CanvasGroup"}]},
            {"name": "B", "components": [{"$type": "CanvasGroup"}]},
            {"name": "C", "components": [{"$type": "CanvasGroup"}]}]})";
        std::ofstream(root / "ui" / "credit.json") << CreditTemplate(kRollUnitsPerSecond * kRollSeconds);
        // The template is saved inactive, so the loaded collection starts closed.
        std::ofstream(root / "ui" / "collection.json")
            << R"({"name": "Collection", "active": false, "components": [{"$type": "PhotoCollectionUI"}]})";
        // An EXPECT, because GoogleTest's fatal ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(Engine::ContentPack::Mount(root.string()));
        // The roll speed depends on the screen height: half of 1080 is the 540 in
        // kRollUnitsPerSecond. Another resolution would change how long the roll takes.
        Engine::Screen::SetResolution(1920, 1080);

        Engine::GameObject::Create("Input")->AddComponent<Tarn::Inputs::InputManager>();
        commonObject = Engine::GameObject::Create("CommonUI");
        // Inactive until the mask, dialog, three parent objects and addresses are set, since
        // activation runs the root's own setup, which uses the mask and the dialog.
        commonObject->SetActive(false);
        common = commonObject->AddComponent<Tarn::UI::CommonUI>();
        auto* maskObject = Engine::GameObject::Create("Mask", commonObject->transform());
        auto* mask = maskObject->AddComponent<Tarn::UI::MaskHandler>();
        mask->m_mask =
            Engine::GameObject::Create("Image", maskObject->transform())->AddComponent<Engine::Image>();
        common->Mask = mask;
        common->m_dialog = MakeDialog(commonObject, false);
        // Empty parents for the loaded screens. Tests count their children to see whether a screen
        // was loaded once or has been removed.
        common->m_rootOpening = Engine::GameObject::Create("Opening", commonObject->transform());
        common->m_rootCredit = Engine::GameObject::Create("Credit", commonObject->transform());
        common->m_rootCollection = Engine::GameObject::Create("Collection", commonObject->transform());
        // These addresses must match the entries in catalog.json above.
        common->m_pathOpening = "Test/Opening";
        common->m_pathCredit = "Test/Credit";
        common->m_pathCollection = "Test/Collection";
        commonObject->SetActive(true);
        Tarn::UI::UIManager::I()->AttachRoot(Tarn::UI::UIType::Common, common);
        world().Tick();
    }
    // A destructor body runs before the members are destroyed, so the pack is unmounted while the
    // folder object is still there.
    ~CommonUIFixture() override { Engine::ContentPack::Unmount(); }

    TempFolder pack;
    // Plain pointers to objects of the test world; the fixture does not delete them.
    Engine::GameObject* commonObject = nullptr;
    Tarn::UI::CommonUI* common = nullptr;
};

}  // namespace TarnTest
