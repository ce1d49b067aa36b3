/*
 * Checks the components that keep labels and pictures in step with the chosen language, by
 * building small game objects, running a frame and reading back what the text or image shows. The
 * fixture mounts the demo pack, then hands over a setting, fonts and text tables made in code, so
 * the expected strings do not hang on the pack's own texts. The tests switch language through the
 * manager and look for the effect on the components. Material names carry language and font type,
 * so one string comparison tells which font was applied. The singular and plural key pair is
 * tested without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Languages/LanguageChangerBase.h"
#include "game/Languages/LanguageFormatChanger.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/LanguagePair.h"
#include "game/Languages/LanguageSpriteChangerBase.h"
#include "game/Languages/LanguageTextChanger.h"
#include "game/Languages/VoiceLanguageFontChanger.h"
#include "game/Settings/StartupSettings.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/game/Languages/TextTables.h"

namespace {

using namespace Tarn;
using Languages::LanguageFont;
using Languages::LanguageFontType;
using Languages::LanguageManager;

// English and Japanese of the test's own, each with its own OS and Choice fonts (a face and
// two materials per font, named after the language and type).
class LanguageChangersTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        // Redirected into the temporary folder before anything below runs, so that stored choices
        // do not carry over from one test to another.
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
        const std::shared_ptr<Engine::Font> face =
            Engine::Font::LoadFromFile(std::string(TARN_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
        ASSERT_NE(face, nullptr);
        auto setting = std::make_shared<Languages::LanguageSetting>();
        setting->DefaultLanguage = "English";
        for (const char* key : {"English", "Japanese"}) {
            Languages::LanguageInfo& info = setting->Infos.emplace_back();
            info.Key = key;
            // The key doubles as the only device language name, so each info answers to exactly
            // one name.
            info.Languages = {key};
            info.Path = "Test/TypeSettings/";
            // Only these two types get a font. The Default type is left without one on purpose,
            // because the first test needs a key whose type has no font.
            for (LanguageFontType type : {LanguageFontType::OS, LanguageFontType::Choice}) {
                LanguageFont font;
                const std::string name = std::string(key) + "/" + Engine::EnumToString(type);
                font.FontAsset = face;
                font.Material = std::make_shared<Engine::Material>(name);
                font.Shadow = std::make_shared<Engine::Material>(name + "/Shadow");
                texts.SetFont(key, type, font);
            }
        }
        texts.Use(setting).Folder("Test/TypeSettings/");
        // "Hello" is of a type with a font and "Pick" of one without, which gives the tests both
        // outcomes of a font lookup.
        texts.AddIn("English", "Hello", LanguageFontType::OS, "Hello")
            .AddIn("Japanese", "Hello", LanguageFontType::OS, "こんにちは")
            .AddIn("English", "Pick", LanguageFontType::Default, "Pick one")
            .AddIn("Japanese", "Pick", LanguageFontType::Default, "一つ選ぶ")
            .Apply("English");
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    // The Text is added before the changer, so the changer finds it on its own object. The caller
    // can still set the key and flags on the returned component before the first frame runs.
    template <class C>
    C* Label(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::Text>();
        return go->AddComponent<C>();
    }
    static Engine::Text* TextOf(Engine::Component* c) {
        return c->gameObject()->GetComponent<Engine::Text>();
    }
    static std::string MaterialOf(Engine::Component* c) {
        // The fixture passes the expected name to the Material constructor, and it is read back
        // here as the shader name, for example "English/OS/Shadow". A text without a material
        // reads as "none" instead of crashing the comparison.
        const auto& m = TextOf(c)->material();
        return m ? m->shaderName() : "none";
    }

    Engine::LogCapture log;
    TarnTest::TempFolder m_data;
    TarnTest::TextTables texts;
};

TEST_F(LanguageChangersTest, ALabelShowsItsKeyInItsFontAndRefreshesOnEveryLoad) {
    auto* plain = Label<Languages::LanguageTextChanger>("Plain");
    plain->Key = "Hello";
    auto* shadowed = Label<Languages::LanguageTextChanger>("Shadowed");
    shadowed->Key = "Hello";
    shadowed->IsShadow = true;
    auto* rich = Label<Languages::LanguageRichTextChanger>("Rich");
    rich->Key = "Pick";
    rich->FontType = LanguageFontType::Choice;  // its own type, not the key's
    // All the fields are set before this frame, so the labels show their first text with the final
    // key, shadow flag and font type.
    world().RunFrames(1);
    EXPECT_EQ(TextOf(plain)->text(), "Hello");
    EXPECT_EQ(MaterialOf(plain), "English/OS");
    EXPECT_EQ(MaterialOf(shadowed), "English/OS/Shadow");
    EXPECT_EQ(TextOf(rich)->text(), "Pick one");
    EXPECT_EQ(MaterialOf(rich), "English/Choice");

    // No frame runs between the change and the checks, so the labels must refresh during the call
    // itself.
    LanguageManager::I()->ChangeLanguage("Japanese");
    EXPECT_EQ(TextOf(plain)->text(), "こんにちは");
    EXPECT_EQ(MaterialOf(plain), "Japanese/OS");
    EXPECT_EQ(MaterialOf(shadowed), "Japanese/OS/Shadow");
    EXPECT_EQ(TextOf(rich)->text(), "一つ選ぶ");
    EXPECT_EQ(MaterialOf(rich), "Japanese/Choice");

    // A key of a type the language has no font for keeps the label's font.
    plain->Key = "Pick";
    // Asks for the refresh by hand, as no language change follows the new key. "Pick" is of type
    // Default, so the text changes while the OS font from "Hello" stays.
    plain->UpdateText();
    EXPECT_EQ(TextOf(plain)->text(), "一つ選ぶ");
    EXPECT_EQ(MaterialOf(plain), "Japanese/OS");

    Engine::Object::Destroy(plain->gameObject());
    // Gives the destruction a frame to complete before the next change. A handler still registered
    // for the dead label would then be called on freed memory.
    world().RunFrames(1);
    LanguageManager::I()->ChangeLanguage("English");  // no handler left behind
    EXPECT_EQ(TextOf(shadowed)->text(), "Hello");
}

TEST_F(LanguageChangersTest, AFormatPerLanguageSetsSizeAndSpacing) {
    auto* label = Label<Languages::LanguageTextChanger>("Formatted");
    label->Key = "Hello";
    auto* format = label->gameObject()->AddComponent<Languages::LanguageFormatChanger>();
    Languages::LanguageFormatInfo japanese;
    japanese.Key = "Japanese";
    // In order: size, auto sizing, smallest and largest size, then character, word, line and
    // paragraph spacing, as the checks after the change show.
    japanese.Format = {30, true, 12, 40, 2, 4, 50, 6};
    format->m_infos = {japanese};
    Engine::Text* text = TextOf(label);
    // A known size set before the first frame, so the check for English can tell "left alone" from
    // "set to some default".
    text->SetFontSize(20);
    world().RunFrames(1);
    EXPECT_EQ(text->fontSize(), 20) << "English has no format: unchanged";
    EXPECT_FALSE(text->enableAutoSizing());

    LanguageManager::I()->ChangeLanguage("Japanese");
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_TRUE(text->enableAutoSizing());
    EXPECT_FLOAT_EQ(text->fontSizeMin(), 12);
    EXPECT_FLOAT_EQ(text->fontSizeMax(), 40);
    EXPECT_FLOAT_EQ(text->characterSpacing(), 2);
    EXPECT_FLOAT_EQ(text->wordSpacing(), 4);
    // Line spacing is the one value that does not come back as given: 50 is read as a percentage
    // on top of a single line, 1 + 50 / 100 = 1.5.
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.5f);
    EXPECT_FLOAT_EQ(text->paragraphSpacing(), 6);
}

TEST_F(LanguageChangersTest, APictureOverrideShowsForItsLanguageAndTheDefaultOtherwise) {
    auto picture = [](int w, int h, const char* name) {
        auto t = std::make_shared<Engine::Texture2D>(w, h);
        t->SetName(name);
        return t;
    };
    // The two sizes differ, so the size check below fails if the image keeps the 40 x 20 of the
    // default picture.
    std::shared_ptr<Engine::Texture2D> plain = picture(40, 20, "Plain"),
                                       japanese = picture(60, 30, "Japanese");
    const Engine::Resources::Loader previous = Engine::Resources::CurrentLoader();
    // Answers just the two sign paths and passes the rest to the former loader, since other assets
    // are still requested while this one is installed. It captures the local textures by reference
    // and so must not outlive this function.
    Engine::Resources::SetLoader(
        [&](std::string_view path, std::string_view type) -> std::shared_ptr<Engine::Object> {
            if (path == "Test/Sign") return plain;
            if (path == "Test/Sign_JP") return japanese;
            return previous(path, type);
        });
    Engine::GameObject* go = Engine::GameObject::Create("Sign");
    auto* image = go->AddComponent<Engine::Image>();
    auto* sign = go->AddComponent<Languages::LanguageSpriteChangerBase>();
    sign->DefaultSpritePath = "Test/Sign";
    sign->Override = {{"Japanese", "Test/Sign_JP"}};
    sign->Show();
    world().RunFrames(1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->texture(), plain);
    LanguageManager::I()->ChangeLanguage("Japanese");
    EXPECT_EQ(image->sprite()->texture(), japanese);
    // Compares the sprite pointers, not the textures: both sprites may show the same picture, but
    // the image must not hold the loaded asset itself.
    EXPECT_NE(image->sprite(), sign->SpriteAsset()) << "the image shows a copy";
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Engine::Vector2(60, 30)) << "at its native size";
    LanguageManager::I()->ChangeLanguage("English");
    EXPECT_EQ(image->sprite()->texture(), plain);
    // The sign goes first, while the loader that knows its paths is still in place.
    Engine::Object::Destroy(go);
    world().RunFrames(1);
    Engine::Resources::SetLoader(previous);
}

TEST_F(LanguageChangersTest, AVoiceLabelTakesTheVoiceLanguagesFont) {
    Engine::GameObject* go = Engine::GameObject::Create("Voice");
    go->AddComponent<Engine::Text>();
    auto* voice = go->AddComponent<Languages::VoiceLanguageFontChanger>();
    voice->FontType = LanguageFontType::Choice;
    voice->IsShadow = true;
    world().RunFrames(1);
    EXPECT_EQ(MaterialOf(voice), "English/Choice/Shadow");
    // Changes the voice language alone. The label must move to the Japanese font while the text
    // language remains English, which shows that it does not listen to the wrong one of the two
    // settings.
    LanguageManager::I()->ChangeVoiceLanguage("Japanese");
    EXPECT_EQ(MaterialOf(voice), "Japanese/Choice/Shadow");
    EXPECT_EQ(LanguageManager::I()->Language(), "English") << "the texts stay";
}

TEST(LanguagePairTest, OneIsSingularAndTwoOrMorePlural) {
    const Languages::LanguagePair pair{"Photo/One", "Photo/Many"};
    // The border lies between 1 and 2. Zero takes the singular key as well, so an empty count
    // reads "Photo/One".
    const std::pair<int, const char*> cases[] = {
        {0, "Photo/One"}, {1, "Photo/One"}, {2, "Photo/Many"}, {7, "Photo/Many"}};
    for (const auto& [amount, key] : cases) EXPECT_EQ(pair.GetKey(amount), key) << amount;
}

}  // namespace
