/*
 * Builds a board from pattern text and keeps scene objects in step with it. Awake indexes the
 * prefabs, Start creates the board, the node copies and the stick objects, and Update passes key
 * presses to the board before redrawing. A node's metadata holds its scene object, while stick
 * views are matched to the stick list by index. Presses on a stick come back through TriggerStick.
 */
#include "game/Puzzles/StarBox/Prototype/StarboxView.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/render/LineRenderer.h"
#include "game/Puzzles/StarBox/Prototype/StickBehavior.h"

namespace Tarn::Puzzles::StarBox::Prototype {

namespace {
const Engine::RegisterComponent<StarboxView> kStarboxViewComponent;
const Engine::RegisterComponent<StickBehavior> kStickBehaviorComponent;
}  // namespace

void StarboxView::Pair::Reflect(Engine::TypeBuilder<Pair>& t) {
    t.Field("Type", &Pair::Type);
    t.Field("prefab", &Pair::prefab);
}

void StickBehavior::OnPointerDown(Engine::PointerEventData&) {
    // Start creates the stick objects directly under the view, so the parent is where the view is
    // looked up; under any other parent the press is ignored.
    Engine::Transform* parent = transform()->parent();
    if (StarboxView* view = parent ? parent->GetComponent<StarboxView>() : nullptr) view->TriggerStick(this);
}

void StarboxView::Awake() {
    m_prefabDict.clear();
    // If two pairs name the same type, the later one wins.
    for (const Pair& pair : pairs) m_prefabDict[pair.Type] = pair.prefab;
}

void StarboxView::Start() {
    std::vector<std::vector<int>> rows;
    // A pattern that fails to parse leaves m_starbox null, so one check covers both failures, and
    // Update does nothing from then on.
    if (StarBox::ParsePattern(boxPattern, rows)) m_starbox = StarBox::Create(rows, sticks);
    if (!m_starbox) {
        Engine::Debug::LogError("[StarboxView] the pattern makes no board", this);
        return;
    }
    const int height = m_starbox->row();
    for (int x = 0; x < m_starbox->col(); ++x) {
        for (int y = 0; y < height; ++y) {
            Node& node = m_starbox->data()[y][x];
            auto it = m_prefabDict.find(node.type);
            // A type with no prefab gets no object and no metadata, and PlaceNodes skips such
            // nodes.
            if (it == m_prefabDict.end() || !it->second) continue;
            Engine::GameObject* copy = Engine::Instantiate(it->second.get(), transform());
            if (!copy) continue;
            // Rows count downward but scene y goes up, hence the flip: with 3 rows, row 0 lands at
            // y = 3 and row 2 at y = 1.
            copy->transform()->SetPositionAndRotation(
                {static_cast<float>(x), static_cast<float>(height - y), 0}, Engine::Quaternion::identity());
            node.metadata = std::make_shared<ViewData>();
            node.metadata->instance = copy;
        }
    }
    // Even a null stick gets a view, which keeps index i the same in both lists.
    for (size_t i = 0; i < sticks.size(); ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("stick", transform());
        auto* line = go->AddComponent<Engine::LineRenderer>();
        line->SetWidth(0.1f, 0.1f);
        go->AddComponent<StickBehavior>();
        auto* collider = go->AddComponent<Engine::BoxCollider2D>();
        m_stickViewDatas.push_back({go, line, collider});
    }
    RepaintSticks();
}

void StarboxView::Update() {
    if (!m_starbox) return;
    // Each key has its own check, so several pressed in one frame are applied in this order, with
    // a tick after each turn.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) {
        m_starbox->RotateCounterClockwise();
        m_starbox->Tick();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) {
        m_starbox->RotateClockwise();
        m_starbox->Tick();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        m_starbox->SetSticks(sticks);
        m_starbox->Tick();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) m_starbox->Tick();
    // Redrawing every frame also shows the result of a stick press, since TriggerStick itself
    // draws nothing.
    PlaceNodes();
    RepaintSticks();
}

// Needs a board: Update tests for null before calling.
void StarboxView::PlaceNodes() {
    const int height = m_starbox->row();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < m_starbox->col(); ++x) {
            const Node& node = m_starbox->data()[y][x];
            if (!node.metadata) continue;
            if (Engine::GameObject* go = node.metadata->instance.get())
                go->transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(height - y), 0});
        }
}

void StarboxView::RepaintSticks() {
    if (!m_starbox) return;
    const float height = static_cast<float>(m_starbox->row());
    // Stops at the shorter list, in case sticks changed size after Start made the views.
    for (size_t i = 0; i < m_stickViewDatas.size() && i < sticks.size(); ++i) {
        const StickViewData& view = m_stickViewDatas[i];
        const Stick* stick = sticks[i].get();
        Engine::GameObject* go = view.gameObject.get();
        if (!stick || !go) continue;
        // With height 3, a start of (0,1) and a direction of (1,0) give a = (0,2) and b = (1,2),
        // so the collider offset is (0.5,2).
        const Engine::Vector3 a{stick->startPoint.x, height - stick->startPoint.y, 0};
        const Engine::Vector3 b{stick->startPoint.x + stick->direction.x,
                                height - stick->startPoint.y - stick->direction.y, 0};
        // The line gets transformed points, while the collider offset stays in the stick object's
        // local space.
        if (Engine::LineRenderer* line = view.renderer.get())
            line->SetPositions({go->transform()->TransformPoint(a), go->transform()->TransformPoint(b)});
        if (Engine::BoxCollider2D* collider = view.collider.get())
            collider->SetOffset({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
}

void StarboxView::TriggerStick(const StickBehavior* stick) {
    if (!m_starbox) return;
    for (size_t i = 0; i < m_stickViewDatas.size(); ++i) {
        Engine::GameObject* go = m_stickViewDatas[i].gameObject.get();
        // Matching by component address recovers the list index that TriggerAuto takes; an unknown
        // stick falls through with no effect.
        if (go && go->GetComponent<StickBehavior>() == stick) {
            m_starbox->TriggerAuto(static_cast<int>(i));
            return;
        }
    }
}

void StarboxView::Reflect(Engine::TypeBuilder<StarboxView>& t) {
    t.Field("boxPattern", &StarboxView::boxPattern);
    t.Field("sticks", &StarboxView::sticks);
    t.Field("pairs", &StarboxView::pairs);
}

}  // namespace Tarn::Puzzles::StarBox::Prototype
