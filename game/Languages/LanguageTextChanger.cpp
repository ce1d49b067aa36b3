/*
 * Keeps labels and pictures matched to the text language, and one kind of label matched to the
 * voice language. The components apply the current language once at start-up, then subscribe to a
 * domain event whose handler applies it again, and unsubscribe in OnDestroy. A text changer works
 * in layers: first the font, then the base class applies the format set for the language, and last
 * the message is written. LanguageManager supplies the language, fonts and messages, so it is
 * asked again on every refresh.
 */
#include "game/Languages/LanguageTextChanger.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/Languages/LanguageFormatChanger.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/LanguageSpriteChangerBase.h"
#include "game/Languages/VoiceLanguageFontChanger.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Languages {

using Utilities::DomainEvents;

namespace {
// The face and the look (plain or shadowed material) of a language font on a label.
void SetFont(Engine::Text* label, const LanguageFont& font, bool isShadow) {
    // A font entry with no face changes nothing, so the label keeps both its face and its
    // material.
    if (!label || !font.FontAsset) return;
    label->SetFont(font.FontAsset);
    if (font.Material) label->SetMaterial(isShadow ? font.Shadow : font.Material);
}
}  // namespace

// ---- LanguageChangerBase

void LanguageChangerBase::Start() {
    // UpdateText is virtual, so this first refresh already runs the derived class's version. It
    // does not wait for an event, since the tables may have been loaded before this object
    // started.
    Init();
    UpdateText(nullptr);
    DomainEvents::Register<&LanguageChangerBase::OnLanguage>(this);
    m_registered = true;
}

void LanguageChangerBase::OnDestroy() {
    // An object destroyed before its Start ran has no handler to take back; the flag keeps the two
    // calls paired.
    if (m_registered) DomainEvents::Unregister<&LanguageChangerBase::OnLanguage>(this);
    m_registered = false;
}

// Both references get the same label, or null when the object has none, which is why users test
// them. The flag is set even when no label is found, so the search is made once and a label added
// later is not picked up.
void LanguageChangerBase::Init() {
    m_isInit = true;
    Engine::Text* label = gameObject() ? gameObject()->GetComponent<Engine::Text>() : nullptr;
    m_text = label;
    m_textMesh = label;
}

void LanguageChangerBase::UpdateText(const std::shared_ptr<LanguageEvent>&) {
    // A refresh can be asked for before Start has run, so the label is looked up on demand here
    // and in UpdateFont.
    if (!m_isInit) Init();
    // The format changer is an optional neighbour on the same object; without one the label keeps
    // its own size and spacing.
    if (LanguageFormatChanger* format =
            gameObject() ? gameObject()->GetComponent<LanguageFormatChanger>() : nullptr)
        format->LoadFormat(LanguageManager::I()->Language());
}

// A null font leaves the label as it is. The unload comes last, when the label has already been
// given its new face and this call no longer needs the old one.
void LanguageChangerBase::UpdateFont(const LanguageFont* font) {
    if (!m_isInit) Init();
    if (font) SetFont(m_textMesh.get(), *font, IsShadow);
    Engine::Resources::UnloadUnusedAssets();
}

void LanguageChangerBase::Reflect(Engine::TypeBuilder<LanguageChangerBase>& t) {
    t.Field("IsShadow", &LanguageChangerBase::IsShadow);
}

void LanguageFontChanger::UpdateText(const std::shared_ptr<LanguageEvent>& e) {
    // The font type is a fixed field here, whereas LanguageTextChanger derives it from its key.
    UpdateFont(LanguageManager::I()->GetFont(FontType));
    LanguageChangerBase::UpdateText(e);
}

void LanguageFontChanger::Reflect(Engine::TypeBuilder<LanguageFontChanger>& t) {
    t.Base<LanguageChangerBase>();
    t.Field("FontType", &LanguageFontChanger::FontType);
}

void LanguageRichTextChanger::UpdateText(const std::shared_ptr<LanguageEvent>& e) {
    LanguageFontChanger::UpdateText(e);
    if (Engine::Text* label = m_textMesh.get()) label->SetText(LanguageManager::I()->GetMessage(Key));
}

void LanguageRichTextChanger::Reflect(Engine::TypeBuilder<LanguageRichTextChanger>& t) {
    t.Base<LanguageFontChanger>();
    t.Field("Key", &LanguageRichTextChanger::Key);
}

void LanguageTextChanger::UpdateText(const std::shared_ptr<LanguageEvent>& e) {
    LanguageManager* languages = LanguageManager::I();
    // The key decides the font type and the type decides the font, so changing Key can change the
    // face as well as the words.
    UpdateFont(languages->GetFont(languages->GetFontType(Key)));
    LanguageChangerBase::UpdateText(e);
    const std::string message = languages->GetMessage(Key);
    if (Engine::Text* label = m_text.get()) label->SetText(message);
    // Init stores one label in both references, so the comparison stops the same text from being
    // set twice.
    if (Engine::Text* label = m_textMesh.get(); label && label != m_text.get()) label->SetText(message);
}

void LanguageTextChanger::Reflect(Engine::TypeBuilder<LanguageTextChanger>& t) {
    t.Base<LanguageChangerBase>();
    t.Field("Key", &LanguageTextChanger::Key);
}

// ---- LanguageFormatChanger

void LanguageFormat::Reflect(Engine::TypeBuilder<LanguageFormat>& t) {
    t.Field("FontSize", &LanguageFormat::FontSize);
    t.Field("AutoSize", &LanguageFormat::AutoSize);
    t.Field("AutoSizeMin", &LanguageFormat::AutoSizeMin);
    t.Field("AutoSizeMax", &LanguageFormat::AutoSizeMax);
    t.Field("CharacterSpacing", &LanguageFormat::CharacterSpacing);
    t.Field("WordSpacing", &LanguageFormat::WordSpacing);
    t.Field("LineSpacing", &LanguageFormat::LineSpacing);
    t.Field("ParagraphSpacing", &LanguageFormat::ParagraphSpacing);
}

void LanguageFormatInfo::Reflect(Engine::TypeBuilder<LanguageFormatInfo>& t) {
    t.Field("Key", &LanguageFormatInfo::Key);
    t.Field("Format", &LanguageFormatInfo::Format);
}

// The first entry with the language's key wins and later duplicates are ignored. With no matching
// entry the label keeps the values it has, including those of a previously applied language.
void LanguageFormatChanger::LoadFormat(std::string_view languageKey) {
    const LanguageFormatInfo* found = nullptr;
    for (const LanguageFormatInfo& info : m_infos)
        if (info.Key == languageKey) {
            found = &info;
            break;
        }
    Engine::Text* label = gameObject() ? gameObject()->GetComponent<Engine::Text>() : nullptr;
    if (!found || !label) return;
    const LanguageFormat& f = found->Format;
    // The stored size is fractional but the label takes whole numbers; halves round away from
    // zero, so 24.5 becomes 25.
    label->SetFontSize(static_cast<int>(std::lround(f.FontSize)));
    label->SetEnableAutoSizing(f.AutoSize);
    label->SetFontSizeMin(f.AutoSizeMin);
    label->SetFontSizeMax(f.AutoSizeMax);
    label->SetCharacterSpacing(f.CharacterSpacing);
    label->SetWordSpacing(f.WordSpacing);
    // The stored value is a percentage added to normal spacing, while the label takes a factor: 20
    // gives 1.2, 0 gives 1.0 and -10 gives 0.9.
    label->SetLineSpacing(1.0f + f.LineSpacing / 100.0f);
    label->SetParagraphSpacing(f.ParagraphSpacing);
}

void LanguageFormatChanger::Reflect(Engine::TypeBuilder<LanguageFormatChanger>& t) {
    t.Field("m_infos", &LanguageFormatChanger::m_infos);
}

// ---- LanguageSpriteChangerBase

void SpriteLanguage::Reflect(Engine::TypeBuilder<SpriteLanguage>& t) {
    t.Field("Language", &SpriteLanguage::Language);
    t.Field("ResourcesSpritePath", &SpriteLanguage::ResourcesSpritePath);
}

void LanguageSpriteChangerBase::Start() {
    // Only the subscription is left to do, because Awake has already shown the picture.
    DomainEvents::Register<&LanguageSpriteChangerBase::OnLanguage>(this);
    m_registered = true;
}

void LanguageSpriteChangerBase::OnDestroy() {
    if (m_registered) DomainEvents::Unregister<&LanguageSpriteChangerBase::OnLanguage>(this);
    m_registered = false;
    // The reference is dropped before the unload, as a sprite still held here would count as used.
    m_spriteAsset.reset();
    Engine::Resources::UnloadUnusedAssets();
}

void LanguageSpriteChangerBase::Show() {
    const std::string& language = LanguageManager::I()->Language();
    std::string path = DefaultSpritePath;
    // The first override naming the language wins; with none, the default path stays.
    for (const SpriteLanguage& entry : Override)
        if (entry.Language == language) {
            path = entry.ResourcesSpritePath;
            break;
        }
    std::shared_ptr<Engine::Sprite> sprite = Engine::Resources::Load<Engine::Sprite>(path);
    // A path may hold a bare texture instead of a sprite. It is then wrapped whole with a centred
    // pivot: a 256 by 128 texture gets the rectangle 0, 0, 256, 128 and its pivot at 128, 64.
    if (!sprite)
        if (auto texture = Engine::Resources::Load<Engine::Texture2D>(path))
            sprite = Engine::Sprite::Create(texture,
                                            Engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                         static_cast<float>(texture->height())),
                                            Engine::Vector2(0.5f, 0.5f));
    m_spriteAsset = sprite;
    // The component shows a separate sprite built on the same texture, rectangle, pivot, scale and
    // border, while m_spriteAsset keeps the loaded one. When nothing was loaded the copy is null,
    // and that null is passed on to the component.
    std::shared_ptr<Engine::Sprite> copy =
        sprite ? Engine::Sprite::Create(sprite->texture(), sprite->rect(), sprite->normalizedPivot(),
                                        sprite->pixelsPerUnit(), 0, Engine::SpriteMeshType::Tight,
                                        sprite->border())
               : nullptr;
    Engine::GameObject* go = gameObject();
    if (!go) return;
    // An image takes precedence, and the sprite renderer is looked for only without one. Only the
    // image is resized to the sprite, so a size set by hand on it does not last.
    if (Engine::Image* image = go->GetComponent<Engine::Image>()) {
        image->SetSprite(copy);
        image->SetNativeSize();
    } else if (Engine::SpriteRenderer* renderer = go->GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(copy);
    }
}

void LanguageSpriteChangerBase::Reflect(Engine::TypeBuilder<LanguageSpriteChangerBase>& t) {
    t.Field("DefaultSpritePath", &LanguageSpriteChangerBase::DefaultSpritePath);
    t.Field("Override", &LanguageSpriteChangerBase::Override);
}

// ---- VoiceLanguageFontChanger

void VoiceLanguageFontChanger::Start() {
    Engine::Text* label = gameObject() ? gameObject()->GetComponent<Engine::Text>() : nullptr;
    m_text = label;
    m_textMesh = label;
    // The event reports changes only, so the voice language already in force is applied here
    // first.
    ApplyFont(LanguageManager::I()->VoiceLanguage());
    DomainEvents::Register<&VoiceLanguageFontChanger::OnVoiceLanguage>(this);
    m_registered = true;
}

void VoiceLanguageFontChanger::OnDestroy() {
    if (m_registered) DomainEvents::Unregister<&VoiceLanguageFontChanger::OnVoiceLanguage>(this);
    m_registered = false;
}

void VoiceLanguageFontChanger::ApplyFont(std::string_view language) {
    // The language comes from the caller, which lets the event handler use the key it was sent.
    // When there is no font for that language and type, the label keeps its present one.
    std::optional<LanguageFont> font = LanguageManager::I()->GetFontByLanguage(language, FontType);
    if (font) SetFont(m_textMesh.get(), *font, IsShadow);
}

void VoiceLanguageFontChanger::Reflect(Engine::TypeBuilder<VoiceLanguageFontChanger>& t) {
    t.Field("FontType", &VoiceLanguageFontChanger::FontType);
    t.Field("IsShadow", &VoiceLanguageFontChanger::IsShadow);
}

namespace {
// These objects are never used by name; constructing them at program start registers the
// components.
const Engine::RegisterComponent<LanguageChangerBase> kLanguageChangerBaseComponent;
const Engine::RegisterComponent<LanguageFontChanger> kLanguageFontChangerComponent;
const Engine::RegisterComponent<LanguageRichTextChanger> kLanguageRichTextChangerComponent;
const Engine::RegisterComponent<LanguageTextChanger> kLanguageTextChangerComponent;
const Engine::RegisterComponent<LanguageFormatChanger> kLanguageFormatChangerComponent;
const Engine::RegisterComponent<LanguageSpriteChangerBase> kLanguageSpriteChangerBaseComponent;
const Engine::RegisterComponent<VoiceLanguageFontChanger> kVoiceLanguageFontChangerComponent;
}  // namespace

}  // namespace Tarn::Languages
