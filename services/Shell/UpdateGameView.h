#pragma once
// Asks the player to update: its one action opens the store page of this application.
#include <memory>

#include "services/Shell/AppUpdateSettings.h"
#include "services/Shell/View.h"

namespace QuayDemo {

class UpdateGameView : public View {
public:
    UpdateGameView() { viewId = ViewId::UpdateGame; }
    // Its own name, not the base's.
    static constexpr std::string_view kTypeName = "UpdateGameView";
    std::string_view GetTypeName() const override { return kTypeName; }
    void UpdateMyApp();
    std::shared_ptr<AppUpdateSettings> _appUpdateSettings;
    static void Reflect(Engine::TypeBuilder<UpdateGameView>& t);
};

}  // namespace QuayDemo
