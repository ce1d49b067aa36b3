#pragma once
// The shell's own cog menu: the same three links, and a panel it shows and hides.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/Shell/PublisherLinks.h"

namespace QuayDemo {

class CogMenu : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "CogMenu"; }
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();
    void ToggleMenu();

    Engine::Ref<Engine::GameObject> options;
    std::shared_ptr<PublisherLinks> links;
    static void Reflect(Engine::TypeBuilder<CogMenu>& t);
};

}  // namespace QuayDemo
