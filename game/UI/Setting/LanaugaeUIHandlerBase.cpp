/*
 * Builds a menu of languages and runs it by click and by gamepad. Init gets the language list,
 * generates the buttons, marks the current language and only then builds the gamepad selector over
 * the finished buttons. A click leads to OnValueChange, which moves the mark and hands the key to
 * ChangeLanguage. Show and Hidden put the menu on the back stack and take it off, and stick, pad
 * and trigger input is passed on to the selector.
 */
#include "game/UI/Setting/LanaugaeUIHandlerBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Setting/LanguageUIHandler.h"
#include "game/UI/Setting/VoiceLanguageUIHandler.h"

namespace Tarn::UI {

namespace {
// Checks for destruction before asking for the instance, since Hidden may run while the game shuts
// down. Callers must expect null.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
}  // namespace

LanaugaeUIHandlerBase::LanaugaeUIHandlerBase() = default;
LanaugaeUIHandlerBase::~LanaugaeUIHandlerBase() = default;

void LanaugaeUIHandlerBase::Init() {
    if (m_inited) return;
    // Set before the work starts, so a repeated call cannot generate the buttons or the selector
    // twice.
    m_inited = true;
    // Languages already set on the component take precedence; the list from the game settings only
    // fills an empty one.
    if (m_infos.empty())
        if (Settings::GameSetting* game = Settings::SettingManager::I()->Game(); game && game->Language)
            m_infos = game->Language->Infos;
    if (AutoGenerateMenu) GenerateButtons();
    // Goes through the same path as a click, so ChangeLanguage is also called with the current key
    // and not just the mark set.
    OnValueChange(GetLanguageKey());
    std::vector<Inputs::ITarnSelectable*> targets;
    // The selector is given pointers to the elements of m_navigateButtons, so GenerateButtons must
    // be finished first and the container must not grow afterwards.
    for (UIGamepadButton& b : m_navigateButtons) targets.push_back(&b);
    m_dPadSelect =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets.front());
}

void LanaugaeUIHandlerBase::GenerateButtons() {
    LanguageChoiceButton* prefab = m_langaugeButtonPrefab.get();
    Engine::Transform* group = m_langaugeButtonGroup.get();
    if (!prefab || !group) return;
    // Without a layout group on the group the buttons stack down from the template's place, one
    // template height apart.
    auto* prefabRect = dynamic_cast<Engine::RectTransform*>(prefab->transform());
    const bool stack = prefabRect && !group->gameObject()->GetComponent<Engine::LayoutGroup>();
    for (const Languages::LanguageInfo& info : m_infos) {
        // A language that already has a selection, whether set up beforehand or made earlier in
        // this loop, gets no second button. Keys a, b, a give two buttons.
        bool known = false;
        for (const Selection& s : m_selections) known = known || s.LanguageKey == info.Key;
        if (known) continue;
        LanguageChoiceButton* button = Engine::Instantiate(prefab, group);
        if (!button) continue;
        button->gameObject()->SetName("Language_" + info.Key);
        // The copy is switched on explicitly, so the template itself can be kept inactive.
        button->gameObject()->SetActive(true);
        if (stack)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform())) {
                Engine::Vector2 p = prefabRect->anchoredPosition();
                // Counts the buttons made so far, so skipped languages leave no gap. With the
                // template at y -20 and a height of 60, the buttons land at -20, -80 and -140.
                p.y -= prefabRect->sizeDelta().y * static_cast<float>(m_generated.size());
                rect->SetAnchoredPosition(p);
            }
        if (Engine::Text* label = button->Text.get()) label->SetText(info.DisplayName);
        if (auto* click = button->gameObject()->GetComponent<Engine::Button>()) {
            static const char kClick = 0;
            // The listener needs its own copy of the key because it is called long after this loop
            // has ended.
            const std::string key = info.Key;
            click->onClick().AddListener(
                Engine::Callback<>::Make(this, &kClick, [this, key] { OnValueChange(key); }));
        }
        m_selections.push_back(Selection{info.Key, button->SelectImage});
        UIGamepadButton target(button->SelectImage.get());
        target.pointerHandle = button->PointHandle;
        m_navigateButtons.push_back(target);
        m_generated.emplace_back(button);
    }
}

// Clears all marks before setting one, so at most one stays lit. A key without a selection leaves
// none lit but is still passed to ChangeLanguage.
void LanaugaeUIHandlerBase::OnValueChange(const std::string& languageKey) {
    for (const Selection& s : m_selections)
        if (Engine::Image* mark = s.Selected.get()) mark->SetEnabled(false);
    for (const Selection& s : m_selections)
        if (s.LanguageKey == languageKey)
            if (Engine::Image* mark = s.Selected.get()) {
                mark->SetEnabled(true);
                // The first match that has an image ends the search; a match without one does not.
                break;
            }
    ChangeLanguage(languageKey);
}

// The flag keeps pushes and pops in pairs, however often Show or Hidden is called.
void LanaugaeUIHandlerBase::Show() {
    if (m_isShow) return;
    m_isShow = true;
    if (Inputs::BackManager* back = Back()) back->Push(this);
}

void LanaugaeUIHandlerBase::Hidden() {
    if (!m_isShow) return;
    // Cleared before OnClose runs, so a handler that calls Hidden again returns at once instead of
    // closing twice.
    m_isShow = false;
    if (Inputs::BackManager* back = Back()) back->Pop(this);
    if (OnClose) OnClose();
}

Engine::Task<void> LanaugaeUIHandlerBase::OnEnter() {
    // Each entry starts from the default target again, not from where the player last left off.
    if (m_dPadSelect) m_dPadSelect->MoveToDefault();
    return Engine::Task<void>::CompletedTask();
}

// Hidden does all its work at once, so the answer is ready without waiting.
Engine::Task<bool> LanaugaeUIHandlerBase::ReqeustToBack() {
    Hidden();
    return Engine::Task<bool>::FromResult(true);
}

// The selector is made in Init, so input that arrives earlier is dropped here and in the three
// handlers below.
void LanaugaeUIHandlerBase::OnRightStick(Engine::Vector2 v) {
    if (m_dPadSelect) m_dPadSelect->OnRightStick(v);
}
void LanaugaeUIHandlerBase::OnLeftStick(Engine::Vector2 v) {
    if (m_dPadSelect) m_dPadSelect->OnLeftStick(v);
}
void LanaugaeUIHandlerBase::OnDPad(Engine::Vector2 v) {
    if (m_dPadSelect) m_dPadSelect->OnDPad(v);
}
void LanaugaeUIHandlerBase::OnTrigger() {
    if (m_dPadSelect) m_dPadSelect->OnTrigger();
}

void LanaugaeUIHandlerBase::OnDestroy() {
    if (m_dPadSelect) m_dPadSelect->Dispose();
}

// The navigation targets are left out because GenerateButtons fills them at run time. The two
// methods are exposed by name, so renaming one also affects whatever refers to it by that string.
void LanaugaeUIHandlerBase::Reflect(Engine::TypeBuilder<LanaugaeUIHandlerBase>& t) {
    t.Field("m_langaugeButtonPrefab", &LanaugaeUIHandlerBase::m_langaugeButtonPrefab);
    t.Field("m_langaugeButtonGroup", &LanaugaeUIHandlerBase::m_langaugeButtonGroup);
    t.Field("AutoGenerateMenu", &LanaugaeUIHandlerBase::AutoGenerateMenu);
    t.Field("m_infos", &LanaugaeUIHandlerBase::m_infos);
    t.Field("m_selections", &LanaugaeUIHandlerBase::m_selections);
    t.Method("OnLanguangeConfirmClicked", &LanaugaeUIHandlerBase::OnLanguangeConfirmClicked);
    t.Method("OnValueChange", &LanaugaeUIHandlerBase::OnValueChange);
}

void Selection::Reflect(Engine::TypeBuilder<Selection>& t) {
    t.Field("LanguageKey", &Selection::LanguageKey);
    t.Field("Selected", &Selection::Selected);
}

void LanguageChoiceButton::Reflect(Engine::TypeBuilder<LanguageChoiceButton>& t) {
    t.Field("SelectImage", &LanguageChoiceButton::SelectImage);
    t.Field("Text", &LanguageChoiceButton::Text);
    t.Field("PointHandle", &LanguageChoiceButton::PointHandle);
}

namespace {
const Engine::RegisterComponent<LanguageChoiceButton> kLanguageChoiceButtonComponent;
// The two concrete menus are registered here, alongside the base they share; the base itself is
// not registered as a component.
const Engine::RegisterComponent<LanguageUIHandler> kLanguageUIHandlerComponent;
const Engine::RegisterComponent<VoiceLanguageUIHandler> kVoiceLanguageUIHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
