/*
 * Runs a page of link buttons with gamepad focus and back handling. Init stores the return
 * callback, builds a gamepad target for each button that is set, gives them to a selector and
 * hides the page. Stick, d-pad and trigger input then goes to that selector, while the link
 * methods all pass their address to Open. A back press runs the return callback, and OnDestroy
 * takes the page off the back stack before dropping the selector.
 */
#include "game/UI/Outgame/AboutUsController.h"

#include <algorithm>

#include "engine/app/Links.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/reflection/Registration.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/UI/Gamepad/UIGamepadButton.h"

namespace Tarn::UI {

namespace {

// Whether the target is on the back stack (popping an absent one only warns).
bool OnStack(const Inputs::BackManager* back, const Inputs::IBackTarget* target) {
    // The local copy ensures that begin and end come from the same container.
    const auto stack = back->backableStack();
    return std::find(stack.begin(), stack.end(), target) != stack.end();
}

}  // namespace

// Defined here, where the selector and button target types are complete; the header only
// forward-declares them, and unique_ptr needs the full type to delete its object.
AboutUsController::AboutUsController() = default;
AboutUsController::~AboutUsController() = default;

void AboutUsController::Init(std::function<void()> returnMenu) {
    // An empty callback becomes a no-op, since OnBackStart calls it unchecked and an empty
    // std::function would throw.
    m_returnMenu = returnMenu ? std::move(returnMenu) : [] {};
    // A repeated Init starts over. The selector was given raw pointers to the targets, so it goes
    // before the list that owns them is cleared.
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
    m_dPadTargets.clear();
    std::vector<Inputs::ITarnSelectable*> targets;
    for (const auto& ref : m_linkButtons) {
        // Unset references are skipped: with three entries and the first unset, two targets are
        // made and the second button is the starting one.
        if (Engine::Button* button = ref.get()) {
            m_dPadTargets.push_back(std::make_unique<UIGamepadButton>(button));
            // The pointer stays valid when m_dPadTargets grows, because only the unique_ptr moves,
            // not the object it owns.
            targets.push_back(m_dPadTargets.back().get());
        }
    }
    // With no usable button there is no selector, which is why the input methods test for null;
    // front() on an empty list would be undefined.
    if (!targets.empty())
        m_dPadSelect = std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.front());
    gameObject()->SetActive(false);
}

void AboutUsController::Open(const char* what, const std::string& url) {
    // The result only changes the log text; a refused link leaves the page as it is.
    const bool opened = Engine::Links::Open(url);
    Engine::Debug::Log(std::string("[Home] about: ") + what + (opened ? " opened" : " refused"));
}

void AboutUsController::OpenFB() {
    Open("Facebook", m_urlFB);
}
void AboutUsController::OpenDiscord() {
    Open("Discord", m_urlDiscord);
}
void AboutUsController::OpenTwitter() {
    Open("Twitter", m_urlTwitter);
}
void AboutUsController::OpenMedium() {
    Open("Medium", m_urlMedium);
}
void AboutUsController::OpenIG() {
    Open("Instagram", m_urlIG);
}
void AboutUsController::OpenMail() {
    Open("mail", m_urlMail);
}
void AboutUsController::OpenStudio() {
    Open("studio", m_urlStudio);
}

void AboutUsController::OnRightStick(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnRightStick(vec);
}
void AboutUsController::OnLeftStick(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnLeftStick(vec);
}
void AboutUsController::OnDPad(Engine::Vector2 vec) {
    if (m_dPadSelect) m_dPadSelect->OnDPad(vec);
}
void AboutUsController::OnTrigger() {
    if (m_dPadSelect) m_dPadSelect->OnTrigger();
}

Engine::Task<void> AboutUsController::OnEnter() {
    // Focus returns to the default target on each entry, not to the link used last.
    if (m_dPadSelect) m_dPadSelect->MoveToDefault();
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> AboutUsController::OnBackStart() {
    m_returnMenu();
    return Engine::Task<void>::CompletedTask();
}

void AboutUsController::OnDestroy() {
    // The stack refers to this page by pointer, so the page must be off it before it goes away.
    // The manager can be destroyed first, hence the check.
    if (!Inputs::BackManager::IsDestroyed())
        if (Inputs::BackManager* back = Inputs::BackManager::I(); OnStack(back, this))
            back->Pop_Function(this);
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
}

void AboutUsController::Reflect(Engine::TypeBuilder<AboutUsController>& t) {
    t.Field("m_urlFB", &AboutUsController::m_urlFB);
    t.Field("m_urlDiscord", &AboutUsController::m_urlDiscord);
    t.Field("m_urlTwitter", &AboutUsController::m_urlTwitter);
    t.Field("m_urlMedium", &AboutUsController::m_urlMedium);
    t.Field("m_urlIG", &AboutUsController::m_urlIG);
    t.Field("m_urlMail", &AboutUsController::m_urlMail);
    t.Field("m_urlStudio", &AboutUsController::m_urlStudio);
    t.Field("m_linkButtons", &AboutUsController::m_linkButtons);
    // The registered names are plain strings, so renaming a method in C++ does not change them.
    t.Method("OpenFB", &AboutUsController::OpenFB);
    t.Method("OpenDiscord", &AboutUsController::OpenDiscord);
    t.Method("OpenTwitter", &AboutUsController::OpenTwitter);
    t.Method("OpenMedium", &AboutUsController::OpenMedium);
    t.Method("OpenIG", &AboutUsController::OpenIG);
    t.Method("OpenMail", &AboutUsController::OpenMail);
    t.Method("OpenStudio", &AboutUsController::OpenStudio);
}

namespace {
// The base and interface names are listed by hand, so a change to the class's bases has to be
// repeated here.
const Engine::RegisterTypeNames<AboutUsController> kAboutUsControllerNames({"AboutUsController", "MonoBehaviour", "Behaviour", "Component", "Object", "IBackTarget", "IGamepadInputReciever"});
const Engine::RegisterComponent<AboutUsController> kAboutUsControllerComponent;
}

}  // namespace Tarn::UI
