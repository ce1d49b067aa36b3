#pragma once
// The publisher's pages the shell, the settings screen and the rating prompt link to.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace QuayDemo {

class PublisherLinks : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "PublisherLinks"; }
    std::string termsUrl;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    static void Reflect(Engine::TypeBuilder<PublisherLinks>& t);
};

inline const Engine::AutoRegister<PublisherLinks> kPublisherLinksType;

}  // namespace QuayDemo
