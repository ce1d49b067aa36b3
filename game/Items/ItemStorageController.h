#pragma once
// The backpack bar of the in-game UI. Minimal for now: whether the flow allows it and whether it
// shows; the items work adds the slots, dragging and the detail view.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Items {

class ItemStorageController : public Engine::MonoBehaviour {
public:
    void Show();
    void Hide();
    // The flow's display switch: a bar that is not allowed stays hidden even when asked to show.
    void AllowShow(bool isAllow);

    bool IsShown() const { return m_isShown; }
    bool IsAllowed() const { return m_isAllowed; }

    static void Reflect(Engine::TypeBuilder<ItemStorageController>& t);

private:
    bool m_isShown = false;
    bool m_isAllowed = false;
};

}  // namespace Tarn::Items
