/*
 * Prepares the views in list order: Init sorts them into the two groups, then gives each its
 * depth, initialises it and connects overlays to the manager. Null entries are skipped but still
 * use up an index.
 */
#include "game/View/ViewSetup.h"

#include "engine/reflection/Registration.h"
#include "game/View/ViewManager.h"

namespace Tarn {

void ViewSetup::OnEnable() {
    m_generalViews.clear();
    m_overlayViews.clear();
    for (const auto& view : views) {
        if (!view) continue;
        if (auto overlay = std::dynamic_pointer_cast<OverlayView>(view))
            m_overlayViews.push_back(overlay);
        else
            m_generalViews.push_back(view);
    }
}

void ViewSetup::Init(ViewManager* manager) {
    OnEnable();
    for (size_t i = 0; i < views.size(); ++i) {
        View* view = views[i].get();
        if (!view) continue;
        // Equal views share the depth of their first entry: the names A, B, A give 0, 1, 0.
        // Without this search an asset listed twice would end up with its later index.
        size_t first = i;
        for (size_t j = 0; j < i; ++j) {
            if (SameView(views[j].get(), view)) {
                first = j;
                break;
            }
        }
        view->cameraDepth = static_cast<int>(first);
        // The depth must be set by now, because Init can create a camera instance and that
        // instance takes it.
        view->Init();
        if (auto* overlay = dynamic_cast<OverlayView*>(view); overlay && manager)
            manager->WatchOverlay(*overlay);
    }
}

std::shared_ptr<View> ViewSetup::Find(std::string_view name) const {
    for (const auto& view : views)
        if (view && view->name() == name) return view;
    return nullptr;
}

void ViewSetup::Reflect(Engine::TypeBuilder<ViewSetup>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("views", &ViewSetup::views);
}

namespace {
const Engine::AutoRegister<ViewSetup> kViewSetupType;
}

}  // namespace Tarn
