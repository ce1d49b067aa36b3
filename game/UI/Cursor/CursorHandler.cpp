/*
 * Picks the cursor picture anew each late frame and places the image at the active mouse. Init
 * must run first: it subscribes to the events and opens the gate that LateUpdate checks, while
 * Start caches the image's transform and builds the target map. Each frame casts for the hovered
 * object, moves the highlight, measures the rest time, chooses a CursorInfo and then writes the
 * image. Events only set flags that the next frame reads.
 */
#include "game/UI/Cursor/CursorHandler.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/ListPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/DebugConsole.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Highlight/ITarnHighlightUI.h"
#include "game/Input/InputManager.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Cursor/CursorSetting.h"
#include "game/UI/Cursor/ICursorHoverable.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

using Highlight = Inputs::Highlight::ITarnHighlightUI;
using Utilities::DomainEvents;

CursorHandler::CursorHandler()
    : m_dragEventReciever(std::make_unique<CursorDragReciever>()),
      m_coverCaster(std::make_unique<CursorHoverCaster>()) {}

CursorHandler::~CursorHandler() = default;

const CursorSetting& CursorHandler::setting() {
    // Static, so the returned reference and the pointers taken into it stay valid.
    static const CursorSetting kEmpty;
    Settings::GameSetting* game =
        Settings::SettingManager::I() ? Settings::SettingManager::I()->Game() : nullptr;
    if (game && game->Cursor) return *game->Cursor;
    return kEmpty;
}

void CursorHandler::Init() {
    if (m_inited) return;
    m_inited = true;
    // Stays off until a frame with an active mouse has decided whether the image shows.
    if (Engine::Image* image = m_cursorImage.get()) image->SetEnabled(false);
    DomainEvents::Register<&CursorHandler::OnAction>(this);
    // The callback only brings later changes, so the present state is read here.
    forceDisplayHardwareCursor = Engine::DebugConsole::panelVisible();
    Engine::DebugConsole::PanelVisibilityChanged().Add(
        Engine::Callback<bool>::Bind<&CursorHandler::OnConsoleVisibility>(this));
}

void CursorHandler::Start() {
    ApplyHardwareCursorRule();
    // Until this is cached, InternalUpdate falls back on the image's own transform.
    if (Engine::Image* image = m_cursorImage.get()) m_cursorImgTransform = image->rectTransform();
    BuildCursorMap();
}

void CursorHandler::LateUpdate() {
    if (m_inited) InternalUpdate();
}

void CursorHandler::BuildCursorMap() {
    m_cursorMap.clear();
    for (const CursorInfo& info : setting().CursorInfos) {
        // The map keeps pointers into the settings' CursorInfos, so that list must not be changed
        // or replaced without building the map again.
        for (CursorTarget target : info.Targets) {
            // A target listed twice is a settings slip: the first picture stays, the rest of the
            // map is still built.
            if (!m_cursorMap.emplace(target, &info).second)
                Engine::Debug::LogError("CursorHandler: cursor target " +
                                        std::string(Engine::EnumName(target).value_or("?")) +
                                        " is listed in more than one CursorInfo; the first is kept");
        }
    }
}

void CursorHandler::ApplyHardwareCursorRule() const {
    Engine::Cursor::SetVisible(setting().displayHardwareCursor || forceDisplayHardwareCursor);
}

void CursorHandler::OnConsoleVisibility(bool visible) {
    // Only the flag changes here; the system cursor follows when ApplyHardwareCursorRule next
    // runs, at a left press.
    forceDisplayHardwareCursor = visible;
}

void CursorHandler::OnAction(const std::shared_ptr<Common::ActionEvent>& action) {
    if (!action) return;
    if (action->Type != Common::ActionType::LetterBox_Common &&
        action->Type != Common::ActionType::LetterBox_Cinema)
        return;
    // Any state other than Start counts as the letter box being gone.
    m_isLetterBoxShow = action->State == Common::ActionState::Start;
}

void CursorHandler::InternalUpdate() {
    const CursorSetting& s = setting();
    m_currentCursor = &s.Default;
    Inputs::InputManager* input = Inputs::InputManager::I();
    Engine::Mouse* mouse = input ? input->ActiveMouse() : nullptr;
    // Without a mouse the image, the highlight and the rest count stay as the last frame left
    // them.
    if (!mouse) return;

    Engine::GameObject* hit = nullptr;
    m_coverCaster->TryGetMouseHoverObject(mouse, hit);
    // Over empty space nothing is called, so the last object keeps its highlight until another one
    // is hit.
    if (hit) ChangeHighlight(hit);

    const Engine::Vector2 position = mouse->position();
    // Must come before the image is written, as it decides m_stayCursorHide for this frame.
    CheckStay(position, Engine::Time::deltaTime());

    if (hit) {
        ApplyHoverTarget(hit);
        lastCastedObject = hit;
    }
    // A hovered object that asks for Hide keeps its picture even during a drag.
    if (m_dragEventReciever->IsDragging && !m_currentCursor->Contains(CursorTarget::Hide))
        m_currentCursor = &s.Drag;
    // The edges count as inside: on a 1920 wide screen x = 1920 keeps its picture and x = 1921
    // hides it.
    if (position.x < 0 || position.y < 0 || position.x > static_cast<float>(Engine::Screen::width()) ||
        position.y > static_cast<float>(Engine::Screen::height()))
        m_currentCursor = &s.Hide;

    const Engine::ButtonControl left = mouse->leftButton();
    const std::shared_ptr<Engine::Sprite>& sprite =
        left.isPressed ? m_currentCursor->Pressed : m_currentCursor->Default;
    if (Engine::Image* image = m_cursorImage.get()) {
        // A CursorInfo without a sprite for the present button state switches the image off.
        image->SetEnabled(!m_stayCursorHide && !s.displayHardwareCursor && !m_isLetterBoxShow && sprite);
        if (image->sprite() != sprite) image->SetSprite(sprite);
        Engine::Transform* t = m_cursorImgTransform ? m_cursorImgTransform : image->transform();
        // Placing the image goes through its parents' matrices: skip it while the pointer rests.
        if (t && (!m_followed || position != m_followedPosition)) {
            m_followed = true;
            m_followedPosition = position;
            // World z is set to 0 first, then local z, so the image ends in its parent's plane.
            // Under an unrotated, unscaled parent at z = 100 the first step gives local z = -100,
            // and the second brings it back to 0.
            t->SetPosition({position.x, position.y, 0});
            Engine::Vector3 local = t->localPosition();
            local.z = 0;
            t->SetLocalPosition(local);
        }
    }
    // This is where a change of forceDisplayHardwareCursor after Start reaches the system cursor.
    if (left.wasPressedThisFrame) ApplyHardwareCursorRule();
    ReportKind();
}

// The developer's trace of what the cursor shows, on change only.
void CursorHandler::ReportKind() {
    const CursorSetting& s = setting();
    std::string kind;
    // Tested first, since resting hides the image whichever picture was chosen. The next three are
    // recognised by address within the settings, and pictures from the map by their first target.
    if (m_stayCursorHide)
        kind = "hidden at rest";
    else if (m_currentCursor == &s.Default)
        kind = "Default";
    else if (m_currentCursor == &s.Drag)
        kind = "Drag";
    else if (m_currentCursor == &s.Hide)
        kind = "Hide";
    else if (m_currentCursor && !m_currentCursor->Targets.empty())
        kind = std::string(Engine::EnumName(m_currentCursor->Targets.front()).value_or("?"));
    if (kind == m_lastKind) return;
    m_lastKind = kind;
    Engine::Debug::Log("[Cursor] " + kind);
}

void CursorHandler::ApplyHoverTarget(Engine::GameObject* hit) {
    // The search also climbs the parents, so a label inside a hoverable button finds the button;
    // the object really hit is still passed on, letting the hoverable tell its parts apart.
    auto* hoverable = hit->GetComponentInParent<ICursorHoverable>();
    if (!hoverable) return;
    auto found = m_cursorMap.find(hoverable->GetCursorTarget(hit));
    // A target that no CursorInfo lists shows the default picture.
    m_currentCursor = found != m_cursorMap.end() ? found->second : &setting().Default;
}

namespace {
// The highlightable components of an object's direct children, its direct parent and itself.
void CollectHighlights(Engine::GameObject* go, std::vector<Highlight*>& out) {
    auto add = [&out](Engine::GameObject* g) {
        for (const auto& c : g->Components())
            if (c->IsAlive())
                if (auto* h = dynamic_cast<Highlight*>(c.get())) out.push_back(h);
    };
    Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) add(t->GetChild(i)->gameObject());
    if (Engine::Transform* parent = t->parent()) add(parent->gameObject());
    add(go);
}
}  // namespace

void CursorHandler::ChangeHighlight(Engine::GameObject* hit) {
    // The second test matters when nothing was cast before or the old object is gone: a null hit
    // would then equal the null reference.
    if (hit == m_prevCasted.get() && m_prevCasted) return;
    auto list = Engine::ListPool<Highlight*>::Get();
    if (Engine::GameObject* prev = m_prevCasted.get()) {
        CollectHighlights(prev, *list);
        // Old ones go off before new ones go on, because the two sets can overlap. Moving from a
        // child to its parent, both objects are in both sets and must end up lit.
        for (Highlight* h : *list) h->SetHighlight(false);
        list->clear();
    }
    if (hit) {
        CollectHighlights(hit, *list);
        for (Highlight* h : *list) h->SetHighlight(true);
    }
    m_prevCasted = hit;
}

void CursorHandler::CheckStay(Engine::Vector2 position, float dt) {
    // Cleared every frame, so the cursor returns in the very frame the pointer moves or a button
    // is pressed.
    m_stayCursorHide = false;
    const float distance = (position - m_previousPosition).magnitude();
    // A frame without time has no speed to measure; counting it as movement resets the rest,
    // which is what the division would give for any motion.
    const bool resting = dt > 0 && distance / dt < m_mouseMoveThreshold;
    if (!IsButtonPressed() && resting) {
        m_stayCountTime += dt;
        // Strictly more than the threshold: with 5, a count of exactly 5 still shows the cursor.
        if (m_stayCountTime > m_moveStayHideThreshold) m_stayCursorHide = true;
    } else {
        m_stayCountTime = 0;
    }
    m_previousPosition = position;
}

bool CursorHandler::IsButtonPressed() {
    Inputs::InputManager* input = Inputs::InputManager::I();
    if (!input) return false;
    Engine::Mouse* mouse = input->ActiveMouse();
    if (!mouse) return false;
    switch (input->inputDevice()) {
        case Inputs::InputDevice::Gamepad: {
            Inputs::GamepadHandler* handler = input->gamepadHandler();
            // The handler's own pad is preferred; the system's current one serves only when there
            // is no handler.
            Engine::Gamepad* pad = handler ? handler->currentGamepad() : Engine::Gamepad::current();
            if (!pad) return false;
            for (const Engine::GamepadControl& c : pad->allButtons())
                if (c.state.wasPressedThisFrame) return true;
            const Engine::Vector2 l = pad->leftStick(), r = pad->rightStick();
            // There is no dead zone here: any reading other than exactly 0 counts as input and
            // restarts the rest count.
            return l.x != 0 || l.y != 0 || r.x != 0 || r.y != 0;
        }
        case Inputs::InputDevice::Mouse:
            // Only the frame of the press counts, so a button held without moving does not stop
            // the rest count.
            return mouse->leftButton().wasPressedThisFrame || mouse->rightButton().wasPressedThisFrame ||
                   mouse->middleButton().wasPressedThisFrame || mouse->scroll().y != 0;
    }
    // For any other device only pointer movement ends the rest.
    return false;
}

void CursorHandler::Reflect(Engine::TypeBuilder<CursorHandler>& t) {
    t.Field("m_cursorImage", &CursorHandler::m_cursorImage);
    t.Field("m_moveStayHideThreshold", &CursorHandler::m_moveStayHideThreshold);
}

}  // namespace Tarn::UI
