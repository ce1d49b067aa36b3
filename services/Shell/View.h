#pragma once
// A view of the shell (the loading view, the update view): found by its id, its error labels
// emptied and hidden whenever it is deactivated.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "services/Shell/PublisherLinks.h"

namespace QuayDemo {

class Controller;

enum class ViewId { Loading = 0, UpdateGame = 1 };

class View : public Engine::MonoBehaviour {
public:
    // The game has a View of its own; content names this one by its namespace.
    static constexpr std::string_view kTypeName = "QuayDemo.View";
    std::string_view GetTypeName() const override { return kTypeName; }
    void Awake() override;
    void OnDisable() override;

    void OnTosClicked();
    void OnPrivacyPolicyClicked();

    std::vector<Engine::Ref<Engine::Text>> errorTexts;
    Engine::Ref<Controller> controller;
    ViewId viewId = ViewId::Loading;
    std::shared_ptr<PublisherLinks> links;

    static void Reflect(Engine::TypeBuilder<View>& t);
};

}  // namespace QuayDemo
