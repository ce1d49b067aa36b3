#pragma once
// All views of the game, in order; the order gives the camera depths.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/View/OverlayView.h"
#include "game/View/View.h"

namespace Tarn {

class ViewManager;

class ViewSetup : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "ViewSetup"; }

    std::vector<std::shared_ptr<View>> views;

    // Sets each view's depth to its index, runs its Init and forwards overlay changes to the
    // manager (from after their own Init).
    void Init(ViewManager* manager);
    // Sorts `views` into general and overlay views (done on load; call again after editing).
    void OnEnable();
    const std::vector<std::shared_ptr<View>>& generalViews() const { return m_generalViews; }
    const std::vector<std::shared_ptr<OverlayView>>& overlayViews() const { return m_overlayViews; }
    // The first view of this name; null when none.
    std::shared_ptr<View> Find(std::string_view name) const;

    static void Reflect(Engine::TypeBuilder<ViewSetup>& t);

private:
    std::vector<std::shared_ptr<View>> m_generalViews;
    std::vector<std::shared_ptr<OverlayView>> m_overlayViews;
};

}  // namespace Tarn
